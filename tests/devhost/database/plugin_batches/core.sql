-- The run dispatch and the host boundary: a run refused while the plug-in's version row is
-- missing, the same run installed, and external commands: a row that does not exist, one without a
-- dispatcher procedure, one whose dispatcher names the configuration browse, one whose dispatcher
-- names no browse number.
-- Recorded from the plug-in by RecordedCorpusTest; do not edit.
-- Set-up: the user's settings, and the plug-in's version row renamed away.
INSERT INTO TabHGlob (Legislativa, RadaPrijemZmetku) VALUES (0, N'PZN')
INSERT INTO TabUziv (LoginName, Jmeno, Jazyk, Jazyk2) VALUES (SUSER_SNAME(), N'Správce', 1, -1)
INSERT INTO TabUserCfg (LoginName, SadaIkonek) VALUES (SUSER_SNAME(), 2)
GO
UPDATE TabPluginInfo SET NazevSys = N'Provozmat-' WHERE NazevSys = N'Provozmat'
GO
-- A run in the employee browse: refused, the plug-in is not installed.
SELECT Jazyk, Jazyk2 FROM TabUziv WHERE LoginName = SUSER_SNAME()
GO
SELECT SadaIkonek FROM [OrvianSystem]..TabUserCfg WHERE LoginName = SUSER_SNAME()
GO
SELECT Legislativa FROM TabHGlob
GO
IF EXISTS(SELECT*FROM TabPluginInfo WHERE NazevSys=N'Provozmat')
SELECT VerzePluginu, CAST(ZmenyOK AS INT) FROM TabPluginInfo WHERE NazevSys=N'Provozmat'
ELSE
SELECT N'000000000000', CAST(0 AS INT)
GO
-- Set-up: the version row back.
UPDATE TabPluginInfo SET NazevSys = N'Provozmat' WHERE NazevSys = N'Provozmat-'
GO
-- The same run in a new host process: nothing to do for command 0.
SELECT Jazyk, Jazyk2 FROM TabUziv WHERE LoginName = SUSER_SNAME()
GO
SELECT SadaIkonek FROM [OrvianSystem]..TabUserCfg WHERE LoginName = SUSER_SNAME()
GO
SELECT Legislativa FROM TabHGlob
GO
IF EXISTS(SELECT*FROM TabPluginInfo WHERE NazevSys=N'Provozmat')
SELECT VerzePluginu, CAST(ZmenyOK AS INT) FROM TabPluginInfo WHERE NazevSys=N'Provozmat'
ELSE
SELECT N'000000000000', CAST(0 AS INT)
GO
-- An external command whose row does not exist: refused.
SELECT Jazyk, Jazyk2 FROM TabUziv WHERE LoginName = SUSER_SNAME()
GO
IF EXISTS(SELECT*FROM TabPluginInfo WHERE NazevSys=N'Provozmat')
SELECT VerzePluginu, CAST(ZmenyOK AS INT) FROM TabPluginInfo WHERE NazevSys=N'Provozmat'
ELSE
SELECT N'000000000000', CAST(0 AS INT)
GO
SELECT CAST(CAST(GUID AS UNIQUEIDENTIFIER) AS NVARCHAR(36))
FROM TabExtKom WHERE ID=999
GO
-- Set-up: an external command of the employee browse whose GUID no action has.
INSERT INTO TabExtKom (GUID, IdBrowse, Popis) VALUES (CAST(CAST(N'{5D1C2B3A-4E5F-4A6B-8C7D-9E0F1A2B3C4D}' AS UNIQUEIDENTIFIER) AS BINARY(16)), 86, N'Bez dispečera')
GO
-- The command without a dispatcher procedure: the current browse's actions.
SELECT Jazyk, Jazyk2 FROM TabUziv WHERE LoginName = SUSER_SNAME()
GO
IF EXISTS(SELECT*FROM TabPluginInfo WHERE NazevSys=N'Provozmat')
SELECT VerzePluginu, CAST(ZmenyOK AS INT) FROM TabPluginInfo WHERE NazevSys=N'Provozmat'
ELSE
SELECT N'000000000000', CAST(0 AS INT)
GO
SELECT CAST(CAST(GUID AS UNIQUEIDENTIFIER) AS NVARCHAR(36))
FROM TabExtKom WHERE ID=14
GO
IF OBJECT_ID(N'dbo.epx_Provozmat_5D1C2B3A4E5F4A6B8C7D9E0F1A2B3C4D', N'P') IS NULL SELECT 0 ELSE SELECT 1
GO
-- Set-up: a dispatcher procedure naming the configuration browse.
CREATE PROCEDURE dbo.epx_Provozmat_5D1C2B3A4E5F4A6B8C7D9E0F1A2B3C4D
AS
SELECT N'{00000000-0000-0000-0000-000000000001}', N'hvw_LCDKonfigurace7EK'
GO
-- The command with the dispatcher.
SELECT Jazyk, Jazyk2 FROM TabUziv WHERE LoginName = SUSER_SNAME()
GO
IF EXISTS(SELECT*FROM TabPluginInfo WHERE NazevSys=N'Provozmat')
SELECT VerzePluginu, CAST(ZmenyOK AS INT) FROM TabPluginInfo WHERE NazevSys=N'Provozmat'
ELSE
SELECT N'000000000000', CAST(0 AS INT)
GO
SELECT CAST(CAST(GUID AS UNIQUEIDENTIFIER) AS NVARCHAR(36))
FROM TabExtKom WHERE ID=14
GO
IF OBJECT_ID(N'dbo.epx_Provozmat_5D1C2B3A4E5F4A6B8C7D9E0F1A2B3C4D', N'P') IS NULL SELECT 0 ELSE SELECT 1
GO
EXEC [dbo].[epx_Provozmat_5D1C2B3A4E5F4A6B8C7D9E0F1A2B3C4D]
GO
-- Set-up: the dispatcher names a browse that is no number.
ALTER PROCEDURE dbo.epx_Provozmat_5D1C2B3A4E5F4A6B8C7D9E0F1A2B3C4D
AS
SELECT N'', N'Přehled'
GO
-- The command refused.
SELECT Jazyk, Jazyk2 FROM TabUziv WHERE LoginName = SUSER_SNAME()
GO
IF EXISTS(SELECT*FROM TabPluginInfo WHERE NazevSys=N'Provozmat')
SELECT VerzePluginu, CAST(ZmenyOK AS INT) FROM TabPluginInfo WHERE NazevSys=N'Provozmat'
ELSE
SELECT N'000000000000', CAST(0 AS INT)
GO
SELECT CAST(CAST(GUID AS UNIQUEIDENTIFIER) AS NVARCHAR(36))
FROM TabExtKom WHERE ID=14
GO
IF OBJECT_ID(N'dbo.epx_Provozmat_5D1C2B3A4E5F4A6B8C7D9E0F1A2B3C4D', N'P') IS NULL SELECT 0 ELSE SELECT 1
GO
EXEC [dbo].[epx_Provozmat_5D1C2B3A4E5F4A6B8C7D9E0F1A2B3C4D]
GO
