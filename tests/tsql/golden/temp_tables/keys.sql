-- The keys of #tables and table variables: a primary key or unique constraint written with the
-- table rejects duplicates, one dropped later stops doing so, one added later starts, and a column
-- altered under a key keeps it.
CREATE TABLE #k (ID INT IDENTITY(1,1) NOT NULL PRIMARY KEY, Code NVARCHAR(10) NOT NULL UNIQUE, N INT NULL);
INSERT INTO #k (Code, N) VALUES (N'a', 1), (N'b', 2);
INSERT INTO #k (Code, N) VALUES (N'a', 3);
SET IDENTITY_INSERT #k ON;
INSERT INTO #k (ID, Code, N) VALUES (1, N'c', 4);
SET IDENTITY_INSERT #k OFF;
SELECT ID, Code, N FROM #k ORDER BY ID;
GO
-- A composite key: a pair may repeat one of its parts, never both.
CREATE TABLE #pair (A INT NOT NULL, B INT NOT NULL, CONSTRAINT PK_pair PRIMARY KEY (A, B));
INSERT INTO #pair VALUES (1, 1), (1, 2), (2, 1);
INSERT INTO #pair VALUES (1, 2);
SELECT COUNT(*) AS pairs FROM #pair;
GO
-- Dropping the key: duplicates are taken; adding it back while they are there fails, once they
-- are gone it holds again.
ALTER TABLE #pair DROP CONSTRAINT PK_pair;
INSERT INTO #pair VALUES (1, 2);
SELECT COUNT(*) AS pairs FROM #pair;
ALTER TABLE #pair ADD CONSTRAINT PK_pair PRIMARY KEY (A, B);
GO
DELETE FROM #pair WHERE A = 1 AND B = 2;
INSERT INTO #pair VALUES (1, 2);
ALTER TABLE #pair ADD CONSTRAINT PK_pair PRIMARY KEY (A, B);
INSERT INTO #pair VALUES (2, 1);
SELECT A, B FROM #pair ORDER BY A, B;
GO
-- A column altered under the unique key keeps its rows and the key.
ALTER TABLE #k ALTER COLUMN N BIGINT NULL;
INSERT INTO #k (Code, N) VALUES (N'b', 5);
INSERT INTO #k (Code, N) VALUES (N'd', 5);
SELECT ID, Code, N FROM #k ORDER BY ID;
GO
-- A unique index made on a #table, and dropped.
CREATE TABLE #x (V INT NULL);
CREATE UNIQUE INDEX UX_x ON #x (V);
INSERT INTO #x VALUES (1), (2);
INSERT INTO #x VALUES (1);
DROP INDEX UX_x ON #x;
INSERT INTO #x VALUES (1);
SELECT COUNT(*) AS rows_of_x FROM #x;
GO
-- A table variable's key.
DECLARE @v TABLE (ID INT NOT NULL PRIMARY KEY);
INSERT INTO @v VALUES (1), (2);
INSERT INTO @v VALUES (2);
SELECT COUNT(*) AS rows_of_v FROM @v;
GO
-- A #table with a key made inside a transaction that is rolled back is gone; made again, it has
-- its key.
BEGIN TRANSACTION;
CREATE TABLE #r (ID INT NOT NULL PRIMARY KEY);
INSERT INTO #r VALUES (1);
ROLLBACK TRANSACTION;
SELECT OBJECT_ID(N'tempdb..#r') AS gone;
CREATE TABLE #r (ID INT NOT NULL PRIMARY KEY);
INSERT INTO #r VALUES (1), (1);
SELECT COUNT(*) AS rows_of_r FROM #r;
GO
