-- Schemas: one name in two schemas names two objects; schema.name finds the one, a bare name dbo's.
-- Constraints are named within their table's schema.
CREATE SCHEMA Sklad
GO
CREATE TABLE Sklad.Polozka (ID INT NOT NULL CONSTRAINT PK_Polozka PRIMARY KEY, Nazev NVARCHAR(20) NOT NULL)
CREATE TABLE Polozka (ID INT NOT NULL CONSTRAINT PK_Polozka PRIMARY KEY, Cena INT NULL)
GO
INSERT INTO Sklad.Polozka VALUES (1, N'šroub')
INSERT INTO dbo.Polozka VALUES (1, 10)
SELECT s.ID, s.Nazev, d.Cena FROM Sklad.Polozka s JOIN Polozka d ON d.ID = s.ID
SELECT n = COUNT(*) FROM provozmat.Sklad.Polozka
GO
-- messages name the table with its schema
INSERT INTO Sklad.Polozka VALUES (1, N'matice')
GO
INSERT INTO Sklad.Polozka VALUES (2, NULL)
GO
-- a schema that does not exist, or exists already; CREATE SCHEMA begins its batch
SELECT * FROM Jiny.Polozka
GO
CREATE TABLE Jiny.Polozka (ID INT)
GO
CREATE PROCEDURE Jiny.Nic AS SELECT 1
GO
CREATE SCHEMA Sklad
GO
SELECT 1
CREATE SCHEMA Pozde
GO
-- views, procedures and functions of the schema
CREATE VIEW Sklad.vPolozky AS SELECT ID, Nazev FROM Sklad.Polozka
GO
CREATE PROCEDURE Sklad.Pridej @id INT, @nazev NVARCHAR(20) AS INSERT INTO Sklad.Polozka VALUES (@id, @nazev)
GO
CREATE FUNCTION Sklad.Dvakrat (@x INT) RETURNS INT AS BEGIN RETURN @x * 2 END
GO
EXEC Sklad.Pridej 2, N'matice'
SELECT ID, Nazev, Sklad.Dvakrat(ID) AS Dvakrat FROM Sklad.vPolozky ORDER BY ID
GO
EXEC Pridej 3, N'podložka'
GO
SELECT dbo.Dvakrat(1)
GO
-- tables of the schema: keys across it, ALTER TABLE, indexes, IDENTITY_INSERT, TRUNCATE, SELECT INTO,
-- sp_rename of an index
CREATE TABLE Sklad.Pohyb (ID INT IDENTITY(1,1) PRIMARY KEY, IDPolozky INT NOT NULL CONSTRAINT FK_Pohyb_Polozka REFERENCES Sklad.Polozka (ID))
ALTER TABLE Sklad.Pohyb ADD Mnozstvi INT NULL
CREATE INDEX IX_Pohyb ON Sklad.Pohyb (IDPolozky)
GO
INSERT INTO Sklad.Pohyb (IDPolozky, Mnozstvi) VALUES (2, 5)
INSERT INTO Sklad.Pohyb (IDPolozky, Mnozstvi) VALUES (9, 5)
GO
SET IDENTITY_INSERT Sklad.Pohyb ON
INSERT INTO Sklad.Pohyb (ID, IDPolozky) VALUES (10, 1)
SET IDENTITY_INSERT Sklad.Pohyb OFF
SELECT ID, IDPolozky, Mnozstvi FROM Sklad.Pohyb ORDER BY ID
TRUNCATE TABLE Sklad.Pohyb
EXEC sp_rename 'Sklad.Pohyb.IX_Pohyb', 'IX_Pohyb2', 'INDEX'
DROP INDEX Sklad.Pohyb.IX_Pohyb2
SELECT n = COUNT(*) FROM Sklad.Pohyb
DROP TABLE Sklad.Pohyb
GO
-- a trigger belongs to its table's schema
CREATE TRIGGER trPolozka ON Sklad.Polozka AFTER INSERT AS SELECT 1
GO
SELECT name, SCHEMA_NAME(schema_id) AS s, OBJECT_NAME(parent_object_id) AS parent FROM sys.objects WHERE type = 'TR'
DISABLE TRIGGER Sklad.trPolozka ON Sklad.Polozka
SELECT name, is_disabled FROM sys.triggers
DROP TRIGGER Sklad.trPolozka
SELECT n = COUNT(*) FROM sys.triggers
GO
SELECT ID, Nazev INTO Sklad.Kopie FROM Sklad.Polozka
SELECT TABLE_SCHEMA, TABLE_NAME FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = 'Kopie'
GO
-- the catalog: sys.schemas, schema_id and uid, the INFORMATION_SCHEMA views, the metadata functions
SELECT name, schema_id, principal_id FROM sys.schemas ORDER BY schema_id
SELECT o.name, o.type, SCHEMA_NAME(o.schema_id) AS s FROM sys.objects o ORDER BY s, o.name
SELECT name FROM sysobjects WHERE uid = SCHEMA_ID('Sklad') AND xtype = 'V'
SELECT TABLE_SCHEMA, TABLE_NAME, TABLE_TYPE FROM INFORMATION_SCHEMA.TABLES ORDER BY TABLE_SCHEMA, TABLE_NAME
SELECT ROUTINE_SCHEMA, ROUTINE_NAME FROM INFORMATION_SCHEMA.ROUTINES ORDER BY ROUTINE_NAME
SELECT SCHEMA_ID('Sklad'), SCHEMA_NAME(5), SCHEMA_ID('sklad'), SCHEMA_ID('Nic'), SCHEMA_NAME(99)
SELECT same = CASE WHEN OBJECT_ID('Sklad.Polozka') = OBJECT_ID('provozmat.Sklad.Polozka') AND OBJECT_ID('Sklad.Polozka') <> OBJECT_ID('Polozka') THEN 1 ELSE 0 END, OBJECT_ID('Sklad.Nic'), OBJECT_NAME(OBJECT_ID('[Sklad].[vPolozky]'))
GO
-- a schema is dropped only when empty; the system schemas never
DROP SCHEMA Sklad
GO
DROP SCHEMA Nic
GO
DROP SCHEMA dbo
GO
DROP VIEW Sklad.vPolozky
DROP PROCEDURE Sklad.Pridej
DROP FUNCTION Sklad.Dvakrat
DROP TABLE Sklad.Kopie
DROP TABLE Sklad.Polozka
DROP SCHEMA Sklad
SELECT SCHEMA_ID('Sklad'), n = COUNT(*) FROM sys.objects WHERE name = 'PK_Polozka'
GO
