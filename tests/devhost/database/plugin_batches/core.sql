-- The run dispatch and the host boundary: server time, browse numbers of the plug-in's views, the
-- user's icon set, legislation and language, the installed version, and the external-command route.
INSERT INTO TabHGlob (Legislativa, RadaPrijemZmetku) VALUES (0, N'PZN')
INSERT INTO TabUziv (LoginName, Jmeno, Jazyk, Jazyk2) VALUES (N'sa', N'Správce', 1, -1)
INSERT INTO TabUserCfg (LoginName, SadaIkonek) VALUES (N'sa', 2)
-- The installed version removed, so that the run sees the plug-in not installed, then installed.
DELETE FROM TabPluginInfo WHERE NazevSys = N'Provozmat'
GO
SELECT getdate()
GO
SELECT Cislo FROM TabObecnyPrehled WHERE NazevSys=N'hvw_LCDKonfigurace7EK'
GO
SELECT Cislo FROM TabObecnyPrehled WHERE NazevSys=N'hvw__Neexistuje7EK'
GO
SELECT SadaIkonek FROM OrvianSystem..TabUserCfg WHERE LoginName = SUSER_SNAME()
GO
SELECT SadaIkonek FROM [Orvian System]..TabUserCfg WHERE LoginName = SUSER_SNAME()
GO
SELECT Legislativa FROM TabHGlob
GO
SELECT Jazyk, Jazyk2 FROM TabUziv WHERE LoginName = SUSER_SNAME()
GO
IF EXISTS(SELECT*FROM TabPluginInfo WHERE NazevSys=N'Provozmat')
SELECT VerzePluginu, CAST(ZmenyOK AS INT) FROM TabPluginInfo WHERE NazevSys=N'Provozmat'
ELSE
SELECT N'000000000000', CAST(0 AS INT)
GO
INSERT INTO TabPluginInfo (NazevSys, VerzePluginu, ZmenyOK) VALUES (N'Provozmat', N'020020260826', 1)
GO
IF EXISTS(SELECT*FROM TabPluginInfo WHERE NazevSys=N'Provozmat')
SELECT VerzePluginu, CAST(ZmenyOK AS INT) FROM TabPluginInfo WHERE NazevSys=N'Provozmat'
ELSE
SELECT N'000000000000', CAST(0 AS INT)
GO
SELECT CAST(CAST(GUID AS UNIQUEIDENTIFIER) AS NVARCHAR(36))
FROM TabExtKom WHERE ID=3
GO
SELECT CAST(CAST(GUID AS UNIQUEIDENTIFIER) AS NVARCHAR(36))
FROM TabExtKom WHERE ID=999
GO
IF OBJECT_ID(N'dbo.epx_Provozmat_08F33C7282174C66BA8A0F9FFF941D25', N'P') IS NULL SELECT 0 ELSE SELECT 1
GO
-- A dispatcher procedure as another module installs one: the text for the action and the browse.
CREATE PROCEDURE dbo.epx_Provozmat_08F33C7282174C66BA8A0F9FFF941D25
AS
SELECT N'{08F33C72-8217-4C66-BA8A-0F9FFF941D25}', N'hvw_LCDKonfigurace7EK'
GO
IF OBJECT_ID(N'dbo.epx_Provozmat_08F33C7282174C66BA8A0F9FFF941D25', N'P') IS NULL SELECT 0 ELSE SELECT 1
GO
EXEC dbo.epx_Provozmat_08F33C7282174C66BA8A0F9FFF941D25
GO
