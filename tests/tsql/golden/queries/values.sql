CREATE TABLE t_v (Kod VARCHAR(5) NOT NULL, Nazev NVARCHAR(20) NULL)
INSERT t_v VALUES ('a', N'první'), ('b', N'druhý')
GO
-- a table value constructor as a derived table: each column takes the rows' combined type
SELECT v.a, v.b, v.c FROM (VALUES (1, 'x', 1.5), (2, 'yy', NULL), (3000000000, N'z', 2)) AS v (a, b, c)
ORDER BY v.a
GO
-- joined to a table (text compares with the collation), grouped, and in a subquery
SELECT t.Kod, t.Nazev, v.Poradi FROM t_v t JOIN (VALUES ('A', 1), ('b ', 2), ('c', 3)) AS v (Kod, Poradi)
    ON v.Kod = t.Kod ORDER BY v.Poradi
SELECT v.n, COUNT(*) AS pocet FROM (VALUES (1), (2), (2)) AS v (n) GROUP BY v.n ORDER BY v.n
SELECT Kod FROM t_v WHERE Kod IN (SELECT x FROM (VALUES ('b'), ('c')) AS v (x))
GO
-- expressions and variables in the rows; NULL alone is an int
DECLARE @d INT = 40
SELECT a, b FROM (VALUES (@d + 2, NULL), (LEN(N'abc'), NULL)) AS v (a, b) ORDER BY a
GO
-- the rows' values meet in one type: a text that is no number fails as in a UNION
SELECT a FROM (VALUES (1), ('x')) AS v (a)
GO
-- every column needs a name, the rows one length, the column list the table's width
SELECT * FROM (VALUES (1, 2)) AS v
GO
SELECT * FROM (VALUES (1, 2), (3)) AS v (a, b)
GO
SELECT * FROM (VALUES (1, 2)) AS v (a)
GO
SELECT * FROM (VALUES (1)) AS v (a, b)
GO
-- DEFAULT belongs to INSERT ... VALUES only
SELECT * FROM (VALUES (DEFAULT)) AS v (a)
GO
