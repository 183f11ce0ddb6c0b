CREATE TABLE Vysledky (ID INT IDENTITY(1,1) PRIMARY KEY, Kod VARCHAR(10) NOT NULL, Cislo NUMERIC(5,1) NULL)
GO
CREATE PROCEDURE p_rows @n INT AS
SELECT 'a' AS Kod, @n AS Cislo
SELECT 'b', @n + 1
PRINT 'done'
GO
-- the rows of every result set of the procedure, converted to the columns' types; one row count,
-- and the procedure's result sets are not results of the batch
INSERT INTO Vysledky (Kod, Cislo) EXEC p_rows 5
SELECT @@ROWCOUNT AS inserted, SCOPE_IDENTITY() AS last_id
SELECT ID, Kod, Cislo FROM Vysledky ORDER BY ID
GO
-- EXEC of a string; a table variable as the target
DECLARE @t TABLE (Kod VARCHAR(10), Cislo INT)
DECLARE @s NVARCHAR(100) = N'SELECT ''x'', 1 UNION ALL SELECT ''y'', 2'
INSERT @t EXEC (@s)
SELECT Kod, Cislo FROM @t ORDER BY Kod
GO
-- a result set of another width is 213 and nothing is inserted
INSERT Vysledky (Kod) EXEC p_rows 1
SELECT COUNT(*) AS n FROM Vysledky
GO
-- the store rules apply to each value: too long a text is 8152
INSERT Vysledky (Kod, Cislo) EXECUTE (N'SELECT ''příliš dlouhý kód'', 1')
SELECT COUNT(*) AS n FROM Vysledky
GO
-- an INSERT ... EXEC inside the procedure another one calls is 8164
CREATE PROCEDURE p_nested AS
DECLARE @x TABLE (Kod VARCHAR(10), Cislo INT)
INSERT @x EXEC p_rows 1
SELECT Kod, Cislo FROM @x
GO
INSERT Vysledky (Kod, Cislo) EXEC p_nested
SELECT COUNT(*) AS n FROM Vysledky
GO
