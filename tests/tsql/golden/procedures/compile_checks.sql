-- A procedure whose SELECT both assigns variables and returns values is not created (141), wherever
-- the SELECT stands in its body, as such a batch does not run.
CREATE PROCEDURE mixes AS
BEGIN
    DECLARE @a int
    IF 1 = 1
    BEGIN TRY
        SELECT @a = 1, 2 AS b
    END TRY
    BEGIN CATCH
    END CATCH
END
GO
EXEC mixes
GO
DECLARE @a int
SELECT @a = 1, 2 AS b
GO
-- Assigning alone and returning alone are fine.
CREATE PROCEDURE separate AS
BEGIN
    DECLARE @a int
    SELECT @a = 1
    SELECT @a AS a, 2 AS b
END
GO
EXEC separate
GO
-- The other checks made when a procedure or function is created, as when a batch is compiled: a
-- batch with any of these runs nothing.
CREATE PROCEDURE tooManyArguments AS
    RAISERROR('%d', 16, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21)
GO
EXEC tooManyArguments
GO
SELECT 1
RAISERROR('%d', 16, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21)
GO
RAISERROR('%d and %d', 16, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20)
GO
CREATE FUNCTION longText () RETURNS text AS BEGIN RETURN 'x' END
GO
CREATE FUNCTION longUnicodeText () RETURNS NTEXT AS BEGIN RETURN N'x' END
GO
CREATE PROCEDURE mixedCursor AS
BEGIN
    DECLARE c INSENSITIVE CURSOR FORWARD_ONLY FOR SELECT 1
END
GO
DECLARE c SCROLL CURSOR LOCAL FOR SELECT 1
GO
DECLARE c INSENSITIVE SCROLL CURSOR FOR SELECT 1 FOR READ ONLY
DEALLOCATE c
SELECT 'the ISO form alone' AS r
GO
SELECT 1
SELECT CONVERT(date, '20200102', 999)
GO
SELECT CONVERT(varchar(10), CAST('20200102' AS date), 200)
GO
SELECT CONVERT(varchar(10), CAST('20200102' AS date), 23) AS iso, DATEPART(day, CONVERT(date, '20200102', 112)) AS d
GO
