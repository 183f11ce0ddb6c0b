CREATE TABLE Zdroj (ID INT IDENTITY(10, 2) NOT NULL CONSTRAINT PK_Zdroj PRIMARY KEY,
    Nazev NVARCHAR(20) NOT NULL, Cena NUMERIC(9,2) NULL, Kod VARCHAR(5) NOT NULL)
CREATE TABLE Druh (Kod VARCHAR(5) NOT NULL, Popis NVARCHAR(30) NULL)
INSERT Zdroj (Nazev, Cena, Kod) VALUES (N'šroub', 1.5, 'x'), (N'matice', NULL, 'y'), (N'podložka', 0.25, 'z')
INSERT Druh VALUES ('x', N'kov')
GO
-- the new table takes each column's name, type and nullability; an identity column selected on its
-- own stays an identity column, and the next value follows the copied ones
SELECT ID, Nazev, Cena, Kod INTO Kopie FROM Zdroj WHERE Kod <> 'y' ORDER BY ID
SELECT @@ROWCOUNT AS copied
INSERT Kopie (Nazev, Kod) VALUES (N'nový', 'n')
SELECT ID, Nazev, Cena, Kod FROM Kopie ORDER BY ID
SELECT COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH AS len, NUMERIC_PRECISION AS prec,
    NUMERIC_SCALE AS scale, IS_NULLABLE, COLUMNPROPERTY(OBJECT_ID(TABLE_NAME), COLUMN_NAME, 'IsIdentity') AS ident
FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'Kopie' ORDER BY ORDINAL_POSITION
GO
-- with a join the identity column is a plain NOT NULL column; constants are NOT NULL, computed
-- values and CAST nullable, ISNULL with a NOT NULL replacement NOT NULL, the outer side of a join
-- nullable, and a bare NULL an int
SELECT z.ID, N'pevný' AS Pevny, 1 AS Jedna, z.Cena * 2 AS Dvojnasobek, CAST(z.Kod AS VARCHAR(10)) AS Kod,
    ISNULL(z.Cena, 0) AS Cena, d.Kod AS DruhKod, NULL AS Nic
INTO Odvozena
FROM Zdroj z LEFT JOIN Druh d ON d.Kod = z.Kod
SELECT COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH AS len, NUMERIC_PRECISION AS prec,
    NUMERIC_SCALE AS scale, IS_NULLABLE, COLUMNPROPERTY(OBJECT_ID(TABLE_NAME), COLUMN_NAME, 'IsIdentity') AS ident
FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'Odvozena' ORDER BY ORDINAL_POSITION
SELECT * FROM Odvozena ORDER BY ID
GO
-- a #table from a UNION (no identity); it lives on for the session
SELECT ID, Kod INTO #Sjednoceni FROM Zdroj UNION ALL SELECT 0, Kod FROM Druh
SELECT ID, Kod FROM #Sjednoceni ORDER BY ID
GO
INSERT #Sjednoceni (ID, Kod) VALUES (99, 'q')
SELECT COUNT(*) AS n FROM #Sjednoceni
GO
-- a name that is taken is 2714 and nothing is written
SELECT ID INTO Kopie FROM Zdroj
SELECT COUNT(*) AS n FROM Kopie
GO
-- a failure while the rows are copied leaves no table behind
SELECT CAST(Nazev AS INT) AS n INTO Nepovedena FROM Zdroj
GO
SELECT OBJECT_ID('Nepovedena') AS id
GO
-- every column needs a name of its own
SELECT ID, 1 INTO Bezejmenna FROM Zdroj
GO
SELECT ID, ID INTO Dvojita FROM Zdroj
GO
-- INTO belongs to the first SELECT of a UNION, and to no subquery
SELECT ID FROM Zdroj UNION SELECT ID INTO Spatne FROM Zdroj
GO
SELECT * FROM (SELECT ID INTO Spatne FROM Zdroj) AS x
GO
