-- A #table dropped and made again gets another storage table: every statement bound to the old one
-- binds again before it next runs, wherever the table was dropped and made. #Log, made after #T,
-- keeps the new #T from taking the old one's place.
DECLARE @i int = 0, @n int
WHILE @i < 3
BEGIN
    IF OBJECT_ID('tempdb..#T') IS NOT NULL DROP TABLE #T;
    CREATE TABLE #T (ID int);
    IF OBJECT_ID('tempdb..#Log') IS NULL CREATE TABLE #Log (i int, n int);
    INSERT INTO #T VALUES (@i), (@i + 10);
    SELECT @n = COUNT(*) FROM #T;
    INSERT #Log SELECT @i, @n + MAX(ID) FROM #T;
    SET @i = @i + 1
END
SELECT i, n FROM #Log ORDER BY i
GO
-- The loop's condition reads a #table the loop makes again (@rounds ends the loop should the
-- condition fail).
CREATE TABLE #Steps (n int)
GO
DECLARE @rounds int = 0
WHILE (SELECT COUNT(*) FROM #Steps) < 3
BEGIN
    SET @rounds = @rounds + 1
    IF @rounds > 5 BREAK
    SELECT n INTO #Next FROM #Steps
    INSERT #Next SELECT COUNT(*) FROM #Next
    DROP TABLE #Steps
    SELECT n INTO #Steps FROM #Next
    DROP TABLE #Next
END
SELECT n FROM #Steps ORDER BY n
GO
-- GOTO back over the statement that makes the table.
DECLARE @round int = 0
again:
IF OBJECT_ID('tempdb..#G') IS NOT NULL DROP TABLE #G
SELECT @round AS v INTO #G
IF OBJECT_ID('tempdb..#After') IS NULL CREATE TABLE #After (x int)
UPDATE #Log SET n = n + 100 * (SELECT v FROM #G) WHERE i = @round
SET @round = @round + 1
IF @round < 3 GOTO again
SELECT v FROM #G
SELECT i, n FROM #Log ORDER BY i
GO
-- A #table of an earlier batch, made again in an IF branch: the batch's statements were bound to
-- the old table before it ran.
CREATE TABLE #U (A int)
CREATE TABLE #Later (x int)
INSERT #U VALUES (1)
GO
IF OBJECT_ID('tempdb..#U') IS NOT NULL
BEGIN
    DROP TABLE #U
    CREATE TABLE #U (A int)
END
INSERT #U VALUES (2)
SELECT A FROM #U
GO
-- A procedure drops its caller's #U and makes its own: its statements use the new table, and once
-- it ends the caller's statements find no #U at all.
CREATE PROCEDURE dbo.RemakeU
AS
DROP TABLE #U
CREATE TABLE #U (A int)
INSERT #U VALUES (3)
SELECT inside = A FROM #U
GO
EXEC RemakeU
SELECT A FROM #U
GO
-- A procedure's RETURN reads a #table the procedure makes.
CREATE PROCEDURE dbo.CountsOwn
AS
CREATE TABLE #Own (x int)
INSERT #Own VALUES (1), (2)
RETURN (SELECT COUNT(*) FROM #Own)
GO
DECLARE @r int
EXEC @r = CountsOwn
SELECT r = @r
GO
-- A rollback takes the new table away and brings the old one back: a statement bound to the new
-- table inside the transaction reads the old one after it.
CREATE TABLE #R (a int)
INSERT #R VALUES (1)
GO
DECLARE @k int = 0
WHILE @k < 2
BEGIN
    BEGIN TRAN
    IF @k = 0
    BEGIN
        DROP TABLE #R
        CREATE TABLE #Other (x int)
        CREATE TABLE #R (a int)
        INSERT #R VALUES (2)
    END
    SELECT k = @k, a FROM #R
    ROLLBACK
    SET @k = @k + 1
END
GO
-- A cursor reads the #table as it is when it is opened, not as it was when it was declared.
CREATE TABLE #C (v int)
CREATE TABLE #AfterC (v int)
INSERT #C VALUES (1)
GO
DECLARE @v int
DECLARE k CURSOR LOCAL FOR SELECT v FROM #C
DROP TABLE #C
CREATE TABLE #C (v int)
INSERT #C VALUES (2)
OPEN k
FETCH NEXT FROM k INTO @v
SELECT fetched = @v
CLOSE k
DEALLOCATE k
GO
