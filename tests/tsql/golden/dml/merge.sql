CREATE TABLE TabExtHlasky (
    ID INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
    GUID BINARY(16) NOT NULL,
    Jazyk INT NOT NULL,
    Hlaska NVARCHAR(MAX) NULL,
    Skupina NVARCHAR(30) NULL,
    CONSTRAINT UQ_TabExtHlasky_GUID_Jazyk UNIQUE (GUID, Jazyk)
)
INSERT INTO TabExtHlasky (GUID, Jazyk, Hlaska, Skupina)
VALUES (0x11111111111111111111111111111111, 1, N'stará', N'Orvian Core'),
       (0x22222222222222222222222222222222, 1, N'druhá', NULL)
GO
-- the translations' form: literal rows in a CTE merged by their key; the matched row is updated,
-- the other one inserted; one row count for both
WITH IMP (GUID, Jazyk, Hlaska, Skupina) AS ( 
SELECT 0x11111111111111111111111111111111, 1, N'nová', N'Orvian Core' UNION ALL SELECT 0x33333333333333333333333333333333, 1, N'třetí', N'Provozmat') 
 MERGE INTO TabExtHlasky AS TRG USING IMP ON TRG.GUID=IMP.GUID AND TRG.Jazyk=IMP.Jazyk
 WHEN MATCHED THEN UPDATE SET Hlaska=IMP.Hlaska, Skupina=IMP.Skupina
 WHEN NOT MATCHED THEN INSERT (GUID, Jazyk, Hlaska, Skupina) VALUES (IMP.GUID, IMP.Jazyk, IMP.Hlaska, IMP.Skupina);
SELECT @@ROWCOUNT AS merged, SCOPE_IDENTITY() AS last_id
SELECT ID, Jazyk, Hlaska, Skupina FROM TabExtHlasky ORDER BY ID
GO
CREATE TABLE Sklad (Kod VARCHAR(10) NOT NULL CONSTRAINT PK_Sklad PRIMARY KEY,
    Mnozstvi NUMERIC(9,2) NOT NULL DEFAULT 0, Zmeneno INT NULL CONSTRAINT CK_Sklad_Zmeneno CHECK (Zmeneno < 10))
INSERT Sklad (Kod, Mnozstvi) VALUES ('A', 1), ('B', 2), ('C', 3)
GO
-- VALUES as the source (keys compare without case); a condition on WHEN MATCHED; the rows the
-- source lacks are deleted
MERGE Sklad AS t
USING (VALUES ('a', 10.5), ('b', 2), ('D', 4.25)) AS s (Kod, Mnozstvi)
ON t.Kod = s.Kod
WHEN MATCHED AND t.Mnozstvi <> s.Mnozstvi THEN UPDATE SET Mnozstvi = s.Mnozstvi, Zmeneno = 1
WHEN NOT MATCHED BY TARGET THEN INSERT (Kod, Mnozstvi) VALUES (s.Kod, s.Mnozstvi)
WHEN NOT MATCHED BY SOURCE THEN DELETE;
SELECT Kod, Mnozstvi, Zmeneno FROM Sklad ORDER BY Kod
GO
-- the first WHEN MATCHED whose condition holds acts; NOT MATCHED BY SOURCE may update, reading only
-- the target
MERGE INTO Sklad
USING (SELECT 'A' AS Kod, 0 AS Mnozstvi UNION ALL SELECT 'B', 5) AS s
ON Sklad.Kod = s.Kod
WHEN MATCHED AND s.Mnozstvi = 0 THEN DELETE
WHEN MATCHED THEN UPDATE SET Mnozstvi = Sklad.Mnozstvi + s.Mnozstvi
WHEN NOT MATCHED BY SOURCE AND Zmeneno IS NULL THEN UPDATE SET Zmeneno = 2;
SELECT Kod, Mnozstvi, Zmeneno FROM Sklad ORDER BY Kod
GO
-- a target row matched by two source rows is 8672; the statement changes nothing, the batch goes on
MERGE Sklad USING (VALUES ('E', 1), ('B', 1), ('b', 2)) AS s (Kod, Mnozstvi) ON Sklad.Kod = s.Kod
WHEN MATCHED THEN UPDATE SET Mnozstvi = s.Mnozstvi
WHEN NOT MATCHED THEN INSERT (Kod) VALUES (s.Kod);
SELECT @@ERROR AS error, @@ROWCOUNT AS merged
SELECT Kod, Mnozstvi FROM Sklad ORDER BY Kod
GO
-- two source rows for one target row are fine while neither changes it
MERGE Sklad USING (VALUES ('B', 1), ('b', 2)) AS s (Kod, Mnozstvi) ON Sklad.Kod = s.Kod
WHEN MATCHED AND s.Mnozstvi > 5 THEN DELETE;
GO
-- NOT NULL, CHECK and keys hold as in INSERT and UPDATE, and a failure undoes the whole statement
MERGE Sklad USING (VALUES ('F', NULL), ('B', 1)) AS s (Kod, M) ON Sklad.Kod = s.Kod
WHEN MATCHED THEN UPDATE SET Mnozstvi = 0
WHEN NOT MATCHED THEN INSERT (Kod, Mnozstvi) VALUES (s.Kod, s.M);
MERGE Sklad USING (SELECT 'D' AS Kod) AS s ON Sklad.Kod = s.Kod
WHEN MATCHED THEN UPDATE SET Zmeneno = 10;
MERGE Sklad USING (SELECT 'D' AS Kod) AS s ON Sklad.Kod = s.Kod
WHEN MATCHED THEN UPDATE SET Kod = 'B';
SELECT Kod, Mnozstvi, Zmeneno FROM Sklad ORDER BY Kod
GO
-- a deleted row's key may be taken by an inserted row of the same statement; DEFAULT VALUES
MERGE Sklad USING (VALUES ('B', 1), ('X', 0)) AS s (Kod, Smaz) ON Sklad.Kod = s.Kod
WHEN MATCHED AND s.Smaz = 1 THEN DELETE
WHEN NOT MATCHED THEN INSERT (Kod, Mnozstvi, Zmeneno) VALUES (s.Kod, DEFAULT, 3);
SELECT Kod, Mnozstvi, Zmeneno FROM Sklad ORDER BY Kod
GO
CREATE TABLE Cisla (ID INT IDENTITY(5, 5) PRIMARY KEY, Kod VARCHAR(10) NOT NULL DEFAULT 'nic')
GO
MERGE Cisla USING (SELECT 1 AS x) AS s ON 1 = 0
WHEN NOT MATCHED THEN INSERT DEFAULT VALUES;
SELECT ID, Kod, SCOPE_IDENTITY() AS last_id FROM Cisla
GO
-- a table variable as the target, a table as the source
DECLARE @t TABLE (Kod VARCHAR(10) PRIMARY KEY, Pocet INT NOT NULL)
INSERT @t VALUES ('A', 1), ('D', 5)
MERGE @t AS t USING Sklad AS s ON t.Kod = s.Kod
WHEN MATCHED THEN UPDATE SET Pocet = t.Pocet + 1
WHEN NOT MATCHED THEN INSERT VALUES (s.Kod, 1);
SELECT Kod, Pocet FROM @t ORDER BY Kod
GO
-- foreign keys: a deleted row still referred to, and an inserted row referring to nothing, are 547
CREATE TABLE Pohyb (ID INT PRIMARY KEY, Kod VARCHAR(10) CONSTRAINT FK_Pohyb_Sklad REFERENCES Sklad (Kod))
INSERT Pohyb VALUES (1, 'D')
GO
MERGE Sklad USING (SELECT 'X' AS Kod) AS s ON Sklad.Kod = s.Kod
WHEN MATCHED THEN UPDATE SET Mnozstvi = 1
WHEN NOT MATCHED BY SOURCE THEN DELETE;
MERGE Pohyb USING (VALUES (2, 'Q')) AS s (ID, Kod) ON Pohyb.ID = s.ID
WHEN NOT MATCHED THEN INSERT VALUES (s.ID, s.Kod);
SELECT Kod, Mnozstvi FROM Sklad ORDER BY Kod
GO
-- the clauses the server refuses before anything of the batch runs
MERGE Sklad USING (SELECT 'A' AS Kod) AS s ON Sklad.Kod = s.Kod
WHEN MATCHED AND s.Kod = 'A' THEN UPDATE SET Zmeneno = 1
WHEN MATCHED THEN UPDATE SET Zmeneno = 2;
GO
MERGE Sklad USING (SELECT 'A' AS Kod) AS s ON Sklad.Kod = s.Kod
WHEN NOT MATCHED AND s.Kod = 'A' THEN INSERT (Kod) VALUES (s.Kod)
WHEN NOT MATCHED THEN INSERT (Kod) VALUES ('Z');
GO
MERGE Sklad USING (SELECT 'A' AS Kod) AS s ON Sklad.Kod = s.Kod
WHEN MATCHED THEN DELETE
WHEN MATCHED AND s.Kod = 'A' THEN UPDATE SET Zmeneno = 2;
GO
MERGE Sklad AS t USING (SELECT 'A' AS Kod) AS s ON t.Kod = s.Kod
WHEN NOT MATCHED THEN INSERT (Kod) VALUES (t.Kod);
GO
MERGE Sklad AS t USING (SELECT 'A' AS Kod) AS s ON t.Kod = s.Kod
WHEN NOT MATCHED BY SOURCE AND s.Kod = 'A' THEN DELETE;
GO
MERGE Sklad AS s USING (SELECT 'A' AS Kod) AS s ON s.Kod = s.Kod
WHEN MATCHED THEN DELETE;
GO
MERGE Sklad USING (SELECT 'A' AS Kod) AS s ON Sklad.Kod = s.Kod
WHEN MATCHED AND COUNT(*) > 1 THEN DELETE;
GO
MERGE Sklad USING (SELECT 'A' AS Kod) AS s ON Sklad.Kod = s.Kod
WHEN MATCHED THEN UPDATE SET Nic = 1;
GO
MERGE Sklad USING (SELECT 'A' AS Kod) AS s ON Sklad.Kod = s.Kod
WHEN MATCHED THEN DELETE
GO
