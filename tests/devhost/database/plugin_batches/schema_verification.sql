-- Schema verification of the plug-in's tables and procedures: the same version installed
-- silently on a database whose tables and procedures were changed behind the installation's
-- back; the catalogue queries it asks and the statements it runs for each kind of difference.
-- Recorded from the plug-in by RecordedCorpusTest; do not edit.
-- Set-up: a column dropped, a column's type and the computed column changed, a default dropped,
-- a check added and disabled, the foreign key disabled, a surplus column, key and index, a
-- trigger of the plug-in's table and of the host, and two of the plug-in's procedures: one
-- dropped, one changed.
ALTER TABLE KTab_KontrolniPostupHodnoty7EK DROP COLUMN Poznamka255
ALTER TABLE KTab_KontrolniPostupHodnoty7EK ADD Poznamka255 AS (SUBSTRING(REPLACE(SUBSTRING([Poznamka],1,100),(NCHAR(13) + NCHAR(10)),NCHAR(32)),1,100))
ALTER TABLE KTab_KontrolniPostupHodnoty7EK DROP COLUMN CisloOrganizace
ALTER TABLE KTab_KontrolniPostupPolozka7EK ALTER COLUMN TextDotazu NVARCHAR(30) NULL
ALTER TABLE KTab_KontrolniPostupPolozka7EK DROP CONSTRAINT DF__KTab_KontrolniPostupPolozka7EK__Typ
ALTER TABLE KTab_KontrolniPostupPolozka7EK ADD CONSTRAINT CK__KTab_KontrolniPostupPolozka7EK__Typ CHECK (Typ IN (1,2))
ALTER TABLE KTab_KontrolniPostupPolozka7EK NOCHECK CONSTRAINT CK__KTab_KontrolniPostupPolozka7EK__Typ
ALTER TABLE KTab_KontrolniPostupPolozka7EK NOCHECK CONSTRAINT FK__KTab_KontrolniPostupPolozka7EK__IDKP
ALTER TABLE KTab_KontrolniPostupPolozka7EK ADD Poradi INT NULL
ALTER TABLE KTab_KontrolniPostupPolozka7EK ADD CONSTRAINT UQ__KTab_KontrolniPostupPolozka7EK__TextDotazu UNIQUE (TextDotazu)
CREATE INDEX IX_Polozka_IDKP ON KTab_KontrolniPostupPolozka7EK (IDKP) INCLUDE (TextDotazu)
INSERT INTO KTab_KontrolniPostupHlavicka7EK (IDPracoviste) VALUES (1)
INSERT INTO KTab_KontrolniPostupPolozka7EK (IDKP, TextDotazu, Typ) VALUES (1, N'Průměr', 1)
GO
CREATE TRIGGER dbo.TR_KTab_KontrolniPostupPolozka7EK_Zmena ON KTab_KontrolniPostupPolozka7EK AFTER UPDATE AS
UPDATE p SET DatZmeny = GETDATE() FROM KTab_KontrolniPostupPolozka7EK p INNER JOIN inserted i ON i.ID = p.ID
GO
CREATE TRIGGER et_KTab_KontrolniPostupPolozka7EK ON KTab_KontrolniPostupPolozka7EK AFTER INSERT AS SET NOCOUNT ON
GO
DROP PROCEDURE dbo.KEP_SkutecnyCasZamestnance
GO
ALTER PROCEDURE dbo.KEP_UkonciPomocnikaProIDLogZahajeni @IDLogLCD INT, @IDZam INT = NULL
AS
SET NOCOUNT ON
RETURN 1
GO
-- The installation.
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
SELECT Jazyk FROM TabUziv UNION SELECT Jazyk2 FROM TabUziv
GO
SELECT Legislativa FROM TabHGlob
GO
IF EXISTS(SELECT*FROM TabPluginInfo WHERE NazevSys=N'Provozmat')
SELECT VerzePluginu, CAST(ZmenyOK AS INT) FROM TabPluginInfo WHERE NazevSys=N'Provozmat'
ELSE
SELECT N'000000000000', CAST(0 AS INT)
GO
DECLARE @VerzePluginu NVARCHAR(12), @NazevSys NVARCHAR(100)
SET @VerzePluginu = N'020020260826'
SET @NazevSys = N'Provozmat'
IF EXISTS(SELECT*FROM TabPluginInfo WHERE NazevSys=@NazevSys)
UPDATE TabPluginInfo SET
VerzePluginu=@VerzePluginu,
NazevObjektu=N'go',
NazevVerejny=N'Terminatek',
ZmenyOK=0
WHERE NazevSys=@NazevSys
ELSE
INSERT TabPluginInfo(VerzePluginu,NazevSys,NazevObjektu,NazevVerejny,ZmenyOK)
VALUES(@VerzePluginu,@NazevSys,N'go',N'Terminatek',0)
IF COLUMNPROPERTY(OBJECT_ID(N'dbo.TabPluginInfo',N'U'),N'DatumInstalace',N'AllowsNull')IS NOT NULL
EXEC sp_executesql N'UPDATE TabPluginInfo SET DatumInstalace = GETDATE() WHERE NazevSys=@NazevSys', N'@NazevSys NVARCHAR(100)', @NazevSys
GO
SELECT DB_NAME()
GO
/* Změnové skripty */
GO
IF OBJECT_ID(N'dbo.TabTriggeryZakazane', N'U') IS NULL
CREATE TABLE dbo.TabTriggeryZakazane(
ID INT IDENTITY(1,1) NOT NULL,
Tabulka SYSNAME NOT NULL,
Triger SYSNAME NOT NULL,
Datum DATETIME NULL CONSTRAINT DF__TabTriggeryZakazane__Datum DEFAULT GETDATE())
IF NOT EXISTS(SELECT*FROM dbo.TabTriggeryZakazane)
INSERT dbo.TabTriggeryZakazane(Tabulka, Triger)
SELECT OBJECT_NAME(parent_id), name FROM sys.triggers WHERE parent_class = 1 AND is_disabled = 1
GO
DECLARE @cmd NVARCHAR(MAX)
DECLARE @ErrMsg NVARCHAR(4000)
BEGIN TRY
DECLARE Trig CURSOR LOCAL FAST_FORWARD
FOR SELECT N'DISABLE TRIGGER ' + QUOTENAME(Triger) + N' ON ' + QUOTENAME(Tabulka) FROM TabTriggeryZakazane WHERE Triger IN (SELECT name FROM sys.triggers WHERE is_disabled = 0)
OPEN Trig
FETCH NEXT FROM Trig INTO @cmd
WHILE @@FETCH_STATUS = 0
BEGIN
EXEC(@cmd)
FETCH NEXT FROM Trig INTO @cmd
END
CLOSE Trig
DEALLOCATE Trig
TRUNCATE TABLE TabTriggeryZakazane
END TRY
BEGIN CATCH
SET @ErrMsg = N'Chyba prikazu: "' + ISNULL(@cmd, N'') + N'", Cislo: ' + CAST(ERROR_NUMBER() AS NVARCHAR(10)) + N', Hlaska: ' + ERROR_MESSAGE()
RAISERROR(N'%s', 16, 1, @ErrMsg)
END CATCH
GO
/* Kontrola externích atributů */
GO
SELECT name FROM syscolumns WHERE id = OBJECT_ID(N'dbo.TabUzivAtr') AND name IN(N'HromadneZmenyAtr',N'JeKonverzeSQLSkript',N'GenerujVazbu',N'VazbaTypMoje',N'VazbaNazevMoje',N'VazbaNazevMojeSys',N'VazbaTypCizi',N'VazbaNazevCizi',N'VazbaNazevCiziSys')
GO
BEGIN TRANSACTION
GO
BEGIN TRANSACTION
DECLARE @Externi BIT, @DatPorizeni DATETIME, @Autor NVARCHAR(128)
SET @Externi = 1
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
IF @Externi = 1
BEGIN
EXEC dbo.hp_ExterniTabulka N'TabCisZam',N'_VstupniKodLCD',N'NVARCHAR(20)'
IF @@ERROR<>0 GOTO CHYBAROLLBACK
END
IF NOT EXISTS(SELECT*FROM TabUzivAtr WHERE NazevTabulkySys=N'TabCisZam' AND NazevAtrSys=N'_VstupniKodLCD')
INSERT TabUzivAtr(NazevTabulkySys,NazevAtrSys,Externi) VALUES(N'TabCisZam',N'_VstupniKodLCD',@Externi)
IF @@ERROR<>0 GOTO CHYBAROLLBACK
UPDATE TabUzivAtr SET
NazevAtrVer=N'Vstupní kód LCD',
NazevAtrVerZkr=NULL,
TypAtr=N'NVARCHAR(20)',
MaskaAtr=NULL,
VerejnyAtr=0,
SirkaSloupceAtr=0,
SumovatAtr=0,
PoznamkaAtr=NULL,
DefiniceAtr=NULL,
ExtEd_BrowseID=NULL,
ExtEd_Atr=NULL,
ExtEd_PrimaEditace=0,
ExtEd_Zalozka=NULL,
ExtEd_Poradi=1,
Skupina=N'Terminatek',
ExtEd_Podminka=NULL,
ProcPruhAtr=0,
BarvaAtr=0,
KonverzeAtr=NULL,
TiskAtr=0,
BublinaAtr=NULL,
StavAtr=0,
Kopirovat=0,
Obrazek=0,
HromadneZmenyAtr=0,
GenerujVazbu=0,
VazbaTypMoje=0,
VazbaNazevMoje=NULL,
VazbaNazevMojeSys=NULL,
VazbaTypCizi=0,
VazbaNazevCizi=NULL,
VazbaNazevCiziSys=NULL,
JeKonverzeSQLSkript=0
WHERE NazevTabulkySys=N'TabCisZam' AND NazevAtrSys=N'_VstupniKodLCD'
COMMIT
RETURN
CHYBAROLLBACK:
ROLLBACK
GO
BEGIN TRANSACTION
DECLARE @Externi BIT, @DatPorizeni DATETIME, @Autor NVARCHAR(128)
SET @Externi = 1
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
IF @Externi = 1
BEGIN
EXEC dbo.hp_ExterniTabulka N'TabCPraco',N'_SdruzeniOperaci',N'BIT'
IF @@ERROR<>0 GOTO CHYBAROLLBACK
END
IF NOT EXISTS(SELECT*FROM TabUzivAtr WHERE NazevTabulkySys=N'TabCPraco' AND NazevAtrSys=N'_SdruzeniOperaci')
INSERT TabUzivAtr(NazevTabulkySys,NazevAtrSys,Externi) VALUES(N'TabCPraco',N'_SdruzeniOperaci',@Externi)
IF @@ERROR<>0 GOTO CHYBAROLLBACK
UPDATE TabUzivAtr SET
NazevAtrVer=N'Sdružení operací',
NazevAtrVerZkr=NULL,
TypAtr=N'BIT',
MaskaAtr=NULL,
VerejnyAtr=1,
SirkaSloupceAtr=0,
SumovatAtr=0,
PoznamkaAtr=NULL,
DefiniceAtr=NULL,
ExtEd_BrowseID=NULL,
ExtEd_Atr=NULL,
ExtEd_PrimaEditace=0,
ExtEd_Zalozka=NULL,
ExtEd_Poradi=1,
Skupina=N'Terminatek',
ExtEd_Podminka=NULL,
ProcPruhAtr=0,
BarvaAtr=0,
KonverzeAtr=NULL,
TiskAtr=1,
BublinaAtr=NULL,
StavAtr=0,
Kopirovat=0,
Obrazek=0,
HromadneZmenyAtr=0,
GenerujVazbu=0,
VazbaTypMoje=0,
VazbaNazevMoje=NULL,
VazbaNazevMojeSys=NULL,
VazbaTypCizi=0,
VazbaNazevCizi=NULL,
VazbaNazevCiziSys=NULL,
JeKonverzeSQLSkript=0
WHERE NazevTabulkySys=N'TabCPraco' AND NazevAtrSys=N'_SdruzeniOperaci'
COMMIT
RETURN
CHYBAROLLBACK:
ROLLBACK
GO
BEGIN TRANSACTION
DECLARE @Externi BIT, @DatPorizeni DATETIME, @Autor NVARCHAR(128)
SET @Externi = 1
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
IF @Externi = 1
BEGIN
EXEC dbo.hp_ExterniTabulka N'TabRadyPrikazu',N'_PolozkaKusovnikuZLCD',N'BIT'
IF @@ERROR<>0 GOTO CHYBAROLLBACK
END
IF NOT EXISTS(SELECT*FROM TabUzivAtr WHERE NazevTabulkySys=N'TabRadyPrikazu' AND NazevAtrSys=N'_PolozkaKusovnikuZLCD')
INSERT TabUzivAtr(NazevTabulkySys,NazevAtrSys,Externi) VALUES(N'TabRadyPrikazu',N'_PolozkaKusovnikuZLCD',@Externi)
IF @@ERROR<>0 GOTO CHYBAROLLBACK
UPDATE TabUzivAtr SET
NazevAtrVer=N'Položka kusovníku z LCD',
NazevAtrVerZkr=NULL,
TypAtr=N'BIT',
MaskaAtr=NULL,
VerejnyAtr=1,
SirkaSloupceAtr=0,
SumovatAtr=0,
PoznamkaAtr=NULL,
DefiniceAtr=NULL,
ExtEd_BrowseID=NULL,
ExtEd_Atr=NULL,
ExtEd_PrimaEditace=0,
ExtEd_Zalozka=NULL,
ExtEd_Poradi=1,
Skupina=N'Terminatek',
ExtEd_Podminka=NULL,
ProcPruhAtr=0,
BarvaAtr=0,
KonverzeAtr=NULL,
TiskAtr=1,
BublinaAtr=NULL,
StavAtr=0,
Kopirovat=0,
Obrazek=0,
HromadneZmenyAtr=0,
GenerujVazbu=0,
VazbaTypMoje=0,
VazbaNazevMoje=NULL,
VazbaNazevMojeSys=NULL,
VazbaTypCizi=0,
VazbaNazevCizi=NULL,
VazbaNazevCiziSys=NULL,
JeKonverzeSQLSkript=0
WHERE NazevTabulkySys=N'TabRadyPrikazu' AND NazevAtrSys=N'_PolozkaKusovnikuZLCD'
COMMIT
RETURN
CHYBAROLLBACK:
ROLLBACK
GO
BEGIN TRANSACTION
DECLARE @Externi BIT, @DatPorizeni DATETIME, @Autor NVARCHAR(128)
SET @Externi = 1
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
IF @Externi = 1
BEGIN
EXEC dbo.hp_ExterniTabulka N'TabRadyPrikazu',N'_ZjednuduseniEvidenceLCD',N'BIT'
IF @@ERROR<>0 GOTO CHYBAROLLBACK
END
IF NOT EXISTS(SELECT*FROM TabUzivAtr WHERE NazevTabulkySys=N'TabRadyPrikazu' AND NazevAtrSys=N'_ZjednuduseniEvidenceLCD')
INSERT TabUzivAtr(NazevTabulkySys,NazevAtrSys,Externi) VALUES(N'TabRadyPrikazu',N'_ZjednuduseniEvidenceLCD',@Externi)
IF @@ERROR<>0 GOTO CHYBAROLLBACK
UPDATE TabUzivAtr SET
NazevAtrVer=N'Zjednodušení zobrazení na LCD',
NazevAtrVerZkr=NULL,
TypAtr=N'BIT',
MaskaAtr=NULL,
VerejnyAtr=1,
SirkaSloupceAtr=0,
SumovatAtr=0,
PoznamkaAtr=NULL,
DefiniceAtr=NULL,
ExtEd_BrowseID=NULL,
ExtEd_Atr=NULL,
ExtEd_PrimaEditace=0,
ExtEd_Zalozka=NULL,
ExtEd_Poradi=1,
Skupina=N'Terminatek',
ExtEd_Podminka=NULL,
ProcPruhAtr=0,
BarvaAtr=0,
KonverzeAtr=NULL,
TiskAtr=1,
BublinaAtr=NULL,
StavAtr=0,
Kopirovat=0,
Obrazek=0,
HromadneZmenyAtr=0,
GenerujVazbu=0,
VazbaTypMoje=0,
VazbaNazevMoje=NULL,
VazbaNazevMojeSys=NULL,
VazbaTypCizi=0,
VazbaNazevCizi=NULL,
VazbaNazevCiziSys=NULL,
JeKonverzeSQLSkript=0
WHERE NazevTabulkySys=N'TabRadyPrikazu' AND NazevAtrSys=N'_ZjednuduseniEvidenceLCD'
COMMIT
RETURN
CHYBAROLLBACK:
ROLLBACK
GO
BEGIN TRANSACTION
DECLARE @Externi BIT, @DatPorizeni DATETIME, @Autor NVARCHAR(128)
SET @Externi = 1
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
IF @Externi = 1
BEGIN
EXEC dbo.hp_ExterniTabulka N'TabUmisteni',N'_UmisteniProPrijemZVyroby',N'BIT'
IF @@ERROR<>0 GOTO CHYBAROLLBACK
END
IF NOT EXISTS(SELECT*FROM TabUzivAtr WHERE NazevTabulkySys=N'TabUmisteni' AND NazevAtrSys=N'_UmisteniProPrijemZVyroby')
INSERT TabUzivAtr(NazevTabulkySys,NazevAtrSys,Externi) VALUES(N'TabUmisteni',N'_UmisteniProPrijemZVyroby',@Externi)
IF @@ERROR<>0 GOTO CHYBAROLLBACK
UPDATE TabUzivAtr SET
NazevAtrVer=N'Umístění pro příjem z výroby',
NazevAtrVerZkr=NULL,
TypAtr=N'BIT',
MaskaAtr=NULL,
VerejnyAtr=1,
SirkaSloupceAtr=0,
SumovatAtr=0,
PoznamkaAtr=NULL,
DefiniceAtr=NULL,
ExtEd_BrowseID=NULL,
ExtEd_Atr=NULL,
ExtEd_PrimaEditace=0,
ExtEd_Zalozka=NULL,
ExtEd_Poradi=1,
Skupina=N'Terminatek',
ExtEd_Podminka=NULL,
ProcPruhAtr=0,
BarvaAtr=0,
KonverzeAtr=NULL,
TiskAtr=1,
BublinaAtr=NULL,
StavAtr=0,
Kopirovat=0,
Obrazek=0,
HromadneZmenyAtr=0,
GenerujVazbu=0,
VazbaTypMoje=0,
VazbaNazevMoje=NULL,
VazbaNazevMojeSys=NULL,
VazbaTypCizi=0,
VazbaNazevCizi=NULL,
VazbaNazevCiziSys=NULL,
JeKonverzeSQLSkript=0
WHERE NazevTabulkySys=N'TabUmisteni' AND NazevAtrSys=N'_UmisteniProPrijemZVyroby'
COMMIT
RETURN
CHYBAROLLBACK:
ROLLBACK
GO
BEGIN TRANSACTION
DECLARE @Externi BIT, @DatPorizeni DATETIME, @Autor NVARCHAR(128)
SET @Externi = 1
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
IF @Externi = 1
BEGIN
EXEC dbo.hp_ExterniTabulka N'TabUmisteni',N'_UmisteniProPrijemZmetku',N'BIT'
IF @@ERROR<>0 GOTO CHYBAROLLBACK
END
IF NOT EXISTS(SELECT*FROM TabUzivAtr WHERE NazevTabulkySys=N'TabUmisteni' AND NazevAtrSys=N'_UmisteniProPrijemZmetku')
INSERT TabUzivAtr(NazevTabulkySys,NazevAtrSys,Externi) VALUES(N'TabUmisteni',N'_UmisteniProPrijemZmetku',@Externi)
IF @@ERROR<>0 GOTO CHYBAROLLBACK
UPDATE TabUzivAtr SET
NazevAtrVer=N'Umístění pro příjem zmetků',
NazevAtrVerZkr=NULL,
TypAtr=N'BIT',
MaskaAtr=NULL,
VerejnyAtr=1,
SirkaSloupceAtr=0,
SumovatAtr=0,
PoznamkaAtr=NULL,
DefiniceAtr=NULL,
ExtEd_BrowseID=NULL,
ExtEd_Atr=NULL,
ExtEd_PrimaEditace=0,
ExtEd_Zalozka=NULL,
ExtEd_Poradi=1,
Skupina=N'Terminatek',
ExtEd_Podminka=NULL,
ProcPruhAtr=0,
BarvaAtr=0,
KonverzeAtr=NULL,
TiskAtr=1,
BublinaAtr=NULL,
StavAtr=0,
Kopirovat=0,
Obrazek=0,
HromadneZmenyAtr=0,
GenerujVazbu=0,
VazbaTypMoje=0,
VazbaNazevMoje=NULL,
VazbaNazevMojeSys=NULL,
VazbaTypCizi=0,
VazbaNazevCizi=NULL,
VazbaNazevCiziSys=NULL,
JeKonverzeSQLSkript=0
WHERE NazevTabulkySys=N'TabUmisteni' AND NazevAtrSys=N'_UmisteniProPrijemZmetku'
COMMIT
RETURN
CHYBAROLLBACK:
ROLLBACK
GO
BEGIN TRANSACTION
DECLARE @Externi BIT, @DatPorizeni DATETIME, @Autor NVARCHAR(128)
SET @Externi = 1
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
IF @Externi = 1
BEGIN
EXEC dbo.hp_ExterniTabulka N'TabPrikaz',N'_puvodniZadaneMnozstvi',N'NUMERIC(19,6)'
IF @@ERROR<>0 GOTO CHYBAROLLBACK
END
IF NOT EXISTS(SELECT*FROM TabUzivAtr WHERE NazevTabulkySys=N'TabPrikaz' AND NazevAtrSys=N'_puvodniZadaneMnozstvi')
INSERT TabUzivAtr(NazevTabulkySys,NazevAtrSys,Externi) VALUES(N'TabPrikaz',N'_puvodniZadaneMnozstvi',@Externi)
IF @@ERROR<>0 GOTO CHYBAROLLBACK
UPDATE TabUzivAtr SET
NazevAtrVer=N'Původní zadané množství',
NazevAtrVerZkr=NULL,
TypAtr=N'NUMERIC(19,6)',
MaskaAtr=NULL,
VerejnyAtr=1,
SirkaSloupceAtr=0,
SumovatAtr=0,
PoznamkaAtr=NULL,
DefiniceAtr=NULL,
ExtEd_BrowseID=NULL,
ExtEd_Atr=NULL,
ExtEd_PrimaEditace=0,
ExtEd_Zalozka=NULL,
ExtEd_Poradi=1,
Skupina=N'Terminatek',
ExtEd_Podminka=NULL,
ProcPruhAtr=0,
BarvaAtr=0,
KonverzeAtr=NULL,
TiskAtr=1,
BublinaAtr=NULL,
StavAtr=0,
Kopirovat=0,
Obrazek=0,
HromadneZmenyAtr=0,
GenerujVazbu=0,
VazbaTypMoje=0,
VazbaNazevMoje=NULL,
VazbaNazevMojeSys=NULL,
VazbaTypCizi=0,
VazbaNazevCizi=NULL,
VazbaNazevCiziSys=NULL,
JeKonverzeSQLSkript=0
WHERE NazevTabulkySys=N'TabPrikaz' AND NazevAtrSys=N'_puvodniZadaneMnozstvi'
COMMIT
RETURN
CHYBAROLLBACK:
ROLLBACK
GO
IF @@TRANCOUNT > 0 COMMIT TRANSACTION
GO
/* Kontrola tabulek */
GO
SELECT name FROM sysobjects WHERE name IN(N'KTab_LCDKonfigurace7EK',N'KTab_LCDTerminal7EK',N'KTab_KontrolniPostupHlavicka7EK',N'KTab_KontrolniPostupPolozka7EK',N'KTab_KontrolniPostupHodnoty7EK') AND xtype='U'
GO
/* Kontrola jednotlivých atributů */
GO
SELECT sysobjects.name,
syscolumns.name,
systypes.name,
COLUMNPROPERTY(sysobjects.id,syscolumns.name,'IsIdentity'),
syscolumns.isnullable,
syscolumns.prec,
syscolumns.xprec,
syscolumns.scale
FROM sysobjects
JOIN syscolumns ON sysobjects.id=syscolumns.id
JOIN systypes ON syscolumns.xusertype=systypes.xusertype
WHERE syscolumns.iscomputed=0 and sysobjects.xtype='U' AND sysobjects.name IN(N'KTab_LCDKonfigurace7EK',N'KTab_LCDTerminal7EK',N'KTab_KontrolniPostupHlavicka7EK',N'KTab_KontrolniPostupPolozka7EK',N'KTab_KontrolniPostupHodnoty7EK')
ORDER BY sysobjects.name
GO
SELECT sysobjects.name,
syscolumns.name,
systypes.name,
COLUMNPROPERTY(sysobjects.id,syscolumns.name,'IsIdentity'),
syscolumns.isnullable,
syscolumns.prec,
syscolumns.xprec,
syscolumns.scale,
substring(text,    1,2000) + '|',
substring(text, 2001,2000) + '|'
FROM sysobjects
JOIN syscolumns ON sysobjects.id=syscolumns.id
JOIN systypes ON syscolumns.xusertype=systypes.xusertype
JOIN syscomments ON syscolumns.id=syscomments.id AND syscolumns.colid=syscomments.number
WHERE syscolumns.iscomputed=1 and sysobjects.xtype='U' AND sysobjects.name IN(N'KTab_LCDKonfigurace7EK',N'KTab_LCDTerminal7EK',N'KTab_KontrolniPostupHlavicka7EK',N'KTab_KontrolniPostupPolozka7EK',N'KTab_KontrolniPostupHodnoty7EK')
ORDER BY sysobjects.name
GO
SELECT COUNT(*) FROM [KTab_KontrolniPostupPolozka7EK] WHERE [Poradi] IS NOT NULL
GO
/* Kontrola unikátních klíčů */
GO
SELECT sysobjects.name, o2.name FROM sysobjects, sysobjects o2 WHERE sysobjects.xtype IN('UQ','PK') AND o2.id = sysobjects.parent_obj AND o2.name IN(N'KTab_LCDKonfigurace7EK',N'KTab_LCDTerminal7EK',N'KTab_KontrolniPostupHlavicka7EK',N'KTab_KontrolniPostupPolozka7EK',N'KTab_KontrolniPostupHodnoty7EK')
GO
/* Kontrola integritních omezení */
GO
SELECT sysobjects.name,
syscomments.text,
OBJECTPROPERTY(sysobjects.id,'CnstIsDisabled'),
o2.name
FROM sysobjects,syscomments,sysobjects o2
WHERE sysobjects.id=syscomments.id
AND sysobjects.xtype IN('D','C')
AND o2.id=sysobjects.parent_obj
AND o2.name IN(N'KTab_LCDKonfigurace7EK',N'KTab_LCDTerminal7EK',N'KTab_KontrolniPostupHlavicka7EK',N'KTab_KontrolniPostupPolozka7EK',N'KTab_KontrolniPostupHodnoty7EK')
GO
/* Kontrola cizích klíčů */
GO
SELECT OBJECTPROPERTY(constid,'CnstIsDisabled'),
OBJECT_NAME(constid),
OBJECT_NAME(rkeyid),
COL_NAME(rkeyid,rkey1),
COL_NAME(rkeyid,rkey2),
COL_NAME(rkeyid,rkey3),
COL_NAME(rkeyid,rkey4),
COL_NAME(rkeyid,rkey5),
COL_NAME(rkeyid,rkey6),
COL_NAME(rkeyid,rkey7),
COL_NAME(rkeyid,rkey8),
COL_NAME(rkeyid,rkey9),
COL_NAME(rkeyid,rkey10),
COL_NAME(rkeyid,rkey11),
COL_NAME(rkeyid,rkey12),
COL_NAME(rkeyid,rkey13),
COL_NAME(rkeyid,rkey14),
COL_NAME(rkeyid,rkey15),
COL_NAME(rkeyid,rkey16),
OBJECT_NAME(fkeyid)
FROM sysreferences
JOIN sysobjects ON fkeyid=id WHERE name IN(N'KTab_LCDKonfigurace7EK',N'KTab_LCDTerminal7EK',N'KTab_KontrolniPostupHlavicka7EK',N'KTab_KontrolniPostupPolozka7EK',N'KTab_KontrolniPostupHodnoty7EK')
GO
/* Kontrola triggerů */
GO
SELECT o2.name + sys.objects.name,
sys.sql_modules.definition,
OBJECTPROPERTY(sys.objects.object_id,'ExecIsTriggerDisabled'),
sys.objects.name
FROM sys.objects
JOIN sys.sql_modules ON sys.objects.object_id = sys.sql_modules.object_id
JOIN sys.objects o2 ON o2.object_id = sys.objects.parent_object_id
AND sys.objects.type='TR'
AND o2.name IN(N'KTab_LCDKonfigurace7EK',N'KTab_LCDTerminal7EK',N'KTab_KontrolniPostupHlavicka7EK',N'KTab_KontrolniPostupPolozka7EK',N'KTab_KontrolniPostupHodnoty7EK')
AND sys.objects.name NOT LIKE N'et_'+o2.name+N'%' 
AND sys.objects.name NOT LIKE N'et_ntf_'+o2.name+N'%' 
GO
/* Kontrola indexů */
GO
SELECT name
,OBJECT_NAME(object_id)
,INDEXPROPERTY(object_id,name,'IsClustered')
,INDEXPROPERTY(object_id,name,'IsUnique')
,ISNULL(filter_definition,'')
,INDEX_COL(OBJECT_NAME(object_id),index_id,1)
,INDEX_COL(OBJECT_NAME(object_id),index_id,2)
,INDEX_COL(OBJECT_NAME(object_id),index_id,3)
,INDEX_COL(OBJECT_NAME(object_id),index_id,4)
,INDEX_COL(OBJECT_NAME(object_id),index_id,5)
,INDEX_COL(OBJECT_NAME(object_id),index_id,6)
,INDEX_COL(OBJECT_NAME(object_id),index_id,7)
,INDEX_COL(OBJECT_NAME(object_id),index_id,8)
,object_id
,index_id
FROM sys.indexes
WHERE
index_id > 0
AND INDEXPROPERTY(object_id,name,'IsStatistics') = 0
AND name LIKE N'I%'
AND OBJECT_NAME(object_id) LIKE N'KTab%'
GO
SELECT COL_NAME(object_id, column_id)
FROM sys.index_columns
WHERE object_id = 394
AND index_id = 2
AND is_included_column = 1
ORDER BY index_column_id
GO
SELECT COL_NAME(object_id, column_id)
FROM sys.index_columns
WHERE object_id = 394
AND index_id = 3
AND is_included_column = 1
ORDER BY index_column_id
GO
SELECT COL_NAME(object_id, column_id)
FROM sys.index_columns
WHERE object_id = 394
AND index_id = 4
AND is_included_column = 1
ORDER BY index_column_id
GO
SELECT COL_NAME(object_id, column_id)
FROM sys.index_columns
WHERE object_id = 394
AND index_id = 5
AND is_included_column = 1
ORDER BY index_column_id
GO
SELECT COL_NAME(object_id, column_id)
FROM sys.index_columns
WHERE object_id = 394
AND index_id = 6
AND is_included_column = 1
ORDER BY index_column_id
GO
SELECT COL_NAME(object_id, column_id)
FROM sys.index_columns
WHERE object_id = 394
AND index_id = 7
AND is_included_column = 1
ORDER BY index_column_id
GO
SELECT COL_NAME(object_id, column_id)
FROM sys.index_columns
WHERE object_id = 394
AND index_id = 8
AND is_included_column = 1
ORDER BY index_column_id
GO
SELECT COL_NAME(object_id, column_id)
FROM sys.index_columns
WHERE object_id = 402
AND index_id = 3
AND is_included_column = 1
ORDER BY index_column_id
GO
BEGIN TRANSACTION
GO
ALTER TABLE [KTab_KontrolniPostupHodnoty7EK] DROP COLUMN [Poznamka255]
GO
DROP TRIGGER [TR_KTab_KontrolniPostupPolozka7EK_Zmena]
GO
ALTER TABLE [KTab_KontrolniPostupPolozka7EK] DROP CONSTRAINT [CK__KTab_KontrolniPostupPolozka7EK__Typ]
GO
ALTER TABLE [KTab_KontrolniPostupPolozka7EK] DROP CONSTRAINT [UQ__KTab_KontrolniPostupPolozka7EK__TextDotazu]
GO
ALTER TABLE [KTab_KontrolniPostupPolozka7EK] DROP COLUMN [Poradi]
GO
ALTER TABLE [KTab_KontrolniPostupHodnoty7EK] ADD [CisloOrganizace] INT NULL
GO
ALTER TABLE [KTab_KontrolniPostupPolozka7EK] ALTER COLUMN [TextDotazu] NVARCHAR(50) NULL
GO
ALTER TABLE [KTab_KontrolniPostupPolozka7EK] ADD CONSTRAINT [DF__KTab_KontrolniPostupPolozka7EK__Typ] DEFAULT 1 FOR [Typ]
GO
ALTER TABLE [KTab_KontrolniPostupPolozka7EK] WITH CHECK CHECK CONSTRAINT [FK__KTab_KontrolniPostupPolozka7EK__IDKP]
GO
ALTER TABLE [KTab_KontrolniPostupHodnoty7EK] ADD [Poznamka255] AS (SUBSTRING(REPLACE(SUBSTRING([Poznamka],1,255),(NCHAR(13) + NCHAR(10)),NCHAR(32)),1,255))
GO
IF @@TRANCOUNT > 0 COMMIT TRANSACTION
GO
/* Kontrola def.přehledů a externích akcí */
GO
BEGIN TRANSACTION
GO
DECLARE @NazevSys NVARCHAR(36), @Skupina NVARCHAR(30), @BlobTab NVARCHAR(128), @JeToDBView BIT,
@Cislo INT, @GUID BINARY(16), @DatPorizeni DATETIME, @Autor NVARCHAR(128),
@NazevSysPredek NVARCHAR(128), @Soudek NVARCHAR(100), @Poradi INT, @IDPredek INT
SET @NazevSys = N'hvw_LCDKonfigurace7EK'
SET @Skupina = N'Terminatek'
SET @BlobTab = N'KTab_LCDKonfigurace7EK'
SET @JeToDBView = 1
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
SET @Cislo = NULL
BEGIN TRANSACTION
IF OBJECT_ID(N'[dbo].[hvw_LCDKonfigurace7EK]', N'V') IS NOT NULL
DROP VIEW [dbo].[hvw_LCDKonfigurace7EK]
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SELECT @Cislo = Cislo FROM TabObecnyPrehled WHERE NazevSys = @NazevSys
IF @Cislo IS NULL
BEGIN
EXEC @Cislo = dbo.hp_NajdiPrvniVolny N'TabObecnyPrehled',N'Cislo',1,9999999,'',1,1
IF @@ERROR<>0 GOTO CHYBAROLLBACK
IF @Cislo IS NULL OR @Cislo < 1 OR @Cislo > 9999999
BEGIN
RAISERROR(N'Čísla přehledů byla vyčerpána!', 16, 1)
GOTO CHYBAROLLBACK
END
INSERT TabObecnyPrehled(Cislo,NazevSys,Systemovy,DatPorizeni,Autor)
VALUES(@Cislo,@NazevSys,1,@DatPorizeni,@Autor)
IF @@ERROR<>0 GOTO CHYBAROLLBACK
END
UPDATE TabObecnyPrehled SET
Pomocnicek=NULL,
Nazev=N'Konfigurace',
BlobTableName=@BlobTab,
Skupina=@Skupina,
DefView=N'SELECT *  FROM KTab_LCDKonfigurace7EK',
DefAttrs=N'ID0001011000000000
HesloLCDQuitHeslo pro vypnutí LCD0101100000000000
ZpusobPrihlaseniZpůsob přihlášení01012000=Číslem zaměstnance1=USB čtečkou2=COM čtečkou000000000
PozadovatHesloPožadovat heslo zaměstnance0101300000000000
RealizovatVydejRealizovat výdej0101400000000000
RealizovatPrijemRealizovat příjem0101500000000000
SysNazevSlSKodemCipuSys. název sloupce s číslem čipu0101600000000000
SysNazevSlSHeslemZamSys. název sloupce s heslem zam.0101700000000000
COM_PortCOM Port0101800000000000
COM_PocetZnakuNaCipuPočet znaků z čipové karty0101900000000000
COM_PocetOriznutoZlevaPočet znaků vynechat zleva01011000000000000
COM_PocetOriznutoZpravaPočet znaků vynechat zprava01011100000000000
COMDebugCOM debug01011200000000000
NazevPocitaceNázev počítače01011300000000000
AutorAutor151011400000000000
DatPorizeniDatum pořízení201011500000000000
ZmenilZměnil201011600000000000
DatZmenyDatum změny201011700000000000
MaxCasNeaktivitaMinNeaktivita pro autoodhlášení (min)01011800000000000
StrediskoLCDStředisko LCD01011900000000000
JmenoTiskarnyTiskStitkuTiskárna - tisk štítků01012000000000000
DatumBlokaceTiskuStitkuSVCDatum blokace tisku štítků s VC01012100000000000
DatumBlokaceTiskuStitkuBezVCDatum blokace tisku štítků bez VC01012200000000000
IDTiskuStitkuSVCID tisku štítků s VČ01012300000000000
IDTiskuStitkuBezVCID tisku štítků bez VČ01012400000000000
LimitCasuVPLimit času pro sdružené odvádění operací [sec.]01012500000000000',
DatZmeny=@DatPorizeni,
Zmenil=@Autor,
Systemovy=1,
JeToDBView=@JeToDBView
WHERE NazevSys = @NazevSys
IF @@ERROR<>0 GOTO CHYBAROLLBACK
EXEC(N'CREATE VIEW [dbo].[hvw_LCDKonfigurace7EK] AS SELECT *  FROM KTab_LCDKonfigurace7EK')
IF @@ERROR<>0 GOTO CHYBAROLLBACK
GRANT ALL ON [dbo].[hvw_LCDKonfigurace7EK] TO PUBLIC
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SET @Cislo = @Cislo + 100000
UPDATE TabSoudky SET IDPredek = NULL
WHERE IDPredek IN(SELECT ID FROM TabSoudky WHERE BrowseID = @NazevSys AND Systemovy = 1)
IF @@ERROR<>0 GOTO CHYBAROLLBACK
DELETE TabPravaSoudky
WHERE IDSoudek IN(SELECT ID FROM TabSoudky WHERE BrowseID = @NazevSys AND Systemovy = 1)
IF @@ERROR<>0 GOTO CHYBAROLLBACK
DELETE TabSoudky WHERE BrowseID = @NazevSys AND Systemovy = 1
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SET @GUID = CAST(CAST(N'{1A9E9A4F-6F07-4766-A65C-1EE781A2F65F}' AS uniqueidentifier) AS BINARY(16))
IF EXISTS(SELECT*FROM TabExtKom WHERE GUID = @GUID)
UPDATE TabExtKom SET
Typ=3,
IdBrowse=@Cislo,
Popis=N'Oprava',
UP=N'Provozmat.go',
ParamHe=0,
HotKey=ISNULL(13,HotKey),
Skupina=N'Terminatek',
NazevPodmenu=N'Editace',
PoradiVPodmenu=1,
DatZmeny=@DatPorizeni,
Zmenil=@Autor,
Napoveda=N'',
VerejnaAkce=1
WHERE GUID = @GUID
ELSE
INSERT TabExtKom(Typ,IdBrowse,GUID,Popis,UP,ParamHe,HotKey,
Skupina,NazevPodmenu,PoradiVPodmenu,DatPorizeni,Autor,Napoveda,VerejnaAkce,Parametry)
VALUES(3,@Cislo,@GUID,N'Oprava',N'Provozmat.go',0,ISNULL(13,0),N'Terminatek',N'Editace',1,@DatPorizeni,@Autor,N'',1,N'')
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SET @GUID = CAST(CAST(N'{06CA5EDC-3BBA-4E65-AF3C-478312EEC2D3}' AS uniqueidentifier) AS BINARY(16))
IF EXISTS(SELECT*FROM TabExtKom WHERE GUID = @GUID)
UPDATE TabExtKom SET
Typ=3,
IdBrowse=@Cislo,
Popis=N'Zrušit',
UP=N'Provozmat.go',
ParamHe=0,
HotKey=ISNULL(46,HotKey),
Skupina=N'Terminatek',
NazevPodmenu=N'Editace',
PoradiVPodmenu=2,
DatZmeny=@DatPorizeni,
Zmenil=@Autor,
Napoveda=N'',
VerejnaAkce=1
WHERE GUID = @GUID
ELSE
INSERT TabExtKom(Typ,IdBrowse,GUID,Popis,UP,ParamHe,HotKey,
Skupina,NazevPodmenu,PoradiVPodmenu,DatPorizeni,Autor,Napoveda,VerejnaAkce,Parametry)
VALUES(3,@Cislo,@GUID,N'Zrušit',N'Provozmat.go',0,ISNULL(46,0),N'Terminatek',N'Editace',2,@DatPorizeni,@Autor,N'',1,N'')
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SET @GUID = CAST(CAST(N'{08F33C72-8217-4C66-BA8A-0F9FFF941D25}' AS uniqueidentifier) AS BINARY(16))
IF EXISTS(SELECT*FROM TabExtKom WHERE GUID = @GUID)
UPDATE TabExtKom SET
Typ=3,
IdBrowse=@Cislo,
Popis=N'Nová konfigurace z označené...',
UP=N'Provozmat.go',
ParamHe=0,
HotKey=ISNULL(NULL,HotKey),
Skupina=N'Terminatek',
NazevPodmenu=N'Editace',
PoradiVPodmenu=3,
DatZmeny=@DatPorizeni,
Zmenil=@Autor,
Napoveda=N'',
VerejnaAkce=1
WHERE GUID = @GUID
ELSE
INSERT TabExtKom(Typ,IdBrowse,GUID,Popis,UP,ParamHe,HotKey,
Skupina,NazevPodmenu,PoradiVPodmenu,DatPorizeni,Autor,Napoveda,VerejnaAkce,Parametry)
VALUES(3,@Cislo,@GUID,N'Nová konfigurace z označené...',N'Provozmat.go',0,ISNULL(NULL,0),N'Terminatek',N'Editace',3,@DatPorizeni,@Autor,N'',1,N'')
IF @@ERROR<>0 GOTO CHYBAROLLBACK
COMMIT
RETURN
CHYBAROLLBACK:
ROLLBACK
GO
DECLARE @NazevSys NVARCHAR(36), @Skupina NVARCHAR(30), @BlobTab NVARCHAR(128), @JeToDBView BIT,
@Cislo INT, @GUID BINARY(16), @DatPorizeni DATETIME, @Autor NVARCHAR(128),
@NazevSysPredek NVARCHAR(128), @Soudek NVARCHAR(100), @Poradi INT, @IDPredek INT
SET @NazevSys = N'hvw__LCDTerminal7EK'
SET @Skupina = N'Terminatek'
SET @BlobTab = NULL
SET @JeToDBView = 1
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
SET @Cislo = NULL
BEGIN TRANSACTION
IF OBJECT_ID(N'[dbo].[hvw__LCDTerminal7EK]', N'V') IS NOT NULL
DROP VIEW [dbo].[hvw__LCDTerminal7EK]
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SELECT @Cislo = Cislo FROM TabObecnyPrehled WHERE NazevSys = @NazevSys
IF @Cislo IS NULL
BEGIN
EXEC @Cislo = dbo.hp_NajdiPrvniVolny N'TabObecnyPrehled',N'Cislo',1,9999999,'',1,1
IF @@ERROR<>0 GOTO CHYBAROLLBACK
IF @Cislo IS NULL OR @Cislo < 1 OR @Cislo > 9999999
BEGIN
RAISERROR(N'Čísla přehledů byla vyčerpána!', 16, 1)
GOTO CHYBAROLLBACK
END
INSERT TabObecnyPrehled(Cislo,NazevSys,Systemovy,DatPorizeni,Autor)
VALUES(@Cislo,@NazevSys,1,@DatPorizeni,@Autor)
IF @@ERROR<>0 GOTO CHYBAROLLBACK
END
UPDATE TabObecnyPrehled SET
Pomocnicek=NULL,
Nazev=N'LCD Terminál',
BlobTableName=@BlobTab,
Skupina=@Skupina,
DefView=N'SELECT *,CelkCasN=CelkCasS/60.0,CelkCasH=CelkCasS/3600.0, Ukonceno=convert(bit,CASE WHEN ISNULL(IDKolegy,-1)<0 THEN 0 ELSE 1 END), 
DatumPor_D=(datepart(day,DatumPor)),
DatumPor_M=(DATEPART(MONTH,[DatumPor])),
DatumPor_Y=(DATEPART(YEAR,[DatumPor])),
DatumPor_X=(CONVERT(DATETIME,CONVERT(INT,CONVERT(FLOAT,[DatumPor]))))
FROM KTab_LCDTerminal7EK',
DefAttrs=N'IDSystémové čísloSys.č.0001011000000000
IDKolegy0001000000000000
PomocnikProIDKolegy0001000000000000
ID10001000000000000
IPTermIP adresa terminálu0101000000000000
NazevTermNázev terminálu0101000000000000
AkceAkce010110010=Zahájení operace11=Ukončení operace20=Zahájení prostoje21=Ukončení prostoje30=Zahájení bezobslužný provoz31=Ukončení bezobslužńý provoz40=Zahájení pomocníka41=Ukončení pomocníka70=Aut.evidence předešlých000000000
DatumPorDatum pořízení0101200000000000
DatumPor_DDatum pořízení (D)0001000000000000
DatumPor_MDatum pořízení (M)0001000000000000
DatumPor_YDatum pořízení (R)0001000000000000
DatumPor_XDatum pořízení (DMR)0001000000000000
IDZam0001000000000000
IDPrikaz0001000000000000
DokladDoklad0001000000000000
AltAlternativa0001000000000000
KusyDobreKusy dobré0111300000000000
KusySpatne_oprZmetky opravitelné0111000000000000
KusySpatne_IOZmetky IO0111000000000000
KusySpatne_neoprZmetky neopravitelné0111400000000000
Prostoj_ZavadaKód prostoje/závady0101000000000000
IDMzdy0001000000000000
CelkCasSCelkový čas [sec]0111500000000000
CelkCasNCelkový čas [min]0111000000000000
CelkCasHCelkový čas [hod]0111000000000000
Ukonceno0101000000000000
IDPracoviste0111000000000000
S_cas_obsluhy_sČas obsluhy [sec]0111000000000000
Sk_Strojni_CasStrojní čas [sec]0111000000000000
ZahajSdruzeneZahájeno sdruženě0101000000000000',
DatZmeny=@DatPorizeni,
Zmenil=@Autor,
Systemovy=1,
JeToDBView=@JeToDBView
WHERE NazevSys = @NazevSys
IF @@ERROR<>0 GOTO CHYBAROLLBACK
EXEC(N'CREATE VIEW [dbo].[hvw__LCDTerminal7EK] AS SELECT *,CelkCasN=CelkCasS/60.0,CelkCasH=CelkCasS/3600.0, Ukonceno=convert(bit,CASE WHEN ISNULL(IDKolegy,-1)<0 THEN 0 ELSE 1 END), 
DatumPor_D=(datepart(day,DatumPor)),
DatumPor_M=(DATEPART(MONTH,[DatumPor])),
DatumPor_Y=(DATEPART(YEAR,[DatumPor])),
DatumPor_X=(CONVERT(DATETIME,CONVERT(INT,CONVERT(FLOAT,[DatumPor]))))
FROM KTab_LCDTerminal7EK')
IF @@ERROR<>0 GOTO CHYBAROLLBACK
GRANT ALL ON [dbo].[hvw__LCDTerminal7EK] TO PUBLIC
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SET @Cislo = @Cislo + 100000
SET @NazevSysPredek = NULL
SET @Soudek = N'Dilnoskop'
SET @Poradi = 1
SET @IDPredek = NULL
IF @NazevSysPredek IS NOT NULL
BEGIN
SELECT @IDPredek = ID FROM TabSoudky
WHERE Soudek=@Soudek AND BrowseID=@NazevSysPredek AND Systemovy = 1
END
IF EXISTS(SELECT*FROM TabSoudky
WHERE BrowseID = @NazevSys AND Systemovy = 1)
UPDATE TabSoudky SET
Soudek=@Soudek,
Skupina=@Skupina,
IDPredek=@IDPredek,
Poradi=@Poradi
WHERE BrowseID = @NazevSys AND Systemovy = 1
ELSE
INSERT TabSoudky(Skupina,Soudek,BrowseID,Poradi,DatPorizeni,Autor,Systemovy,IDPredek)
VALUES(@Skupina,@Soudek,@NazevSys,@Poradi,@DatPorizeni,@Autor,1,@IDPredek)
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SET @GUID = CAST(CAST(N'{BF80E26F-61C4-44B3-A9B3-063377855266}' AS uniqueidentifier) AS BINARY(16))
IF EXISTS(SELECT*FROM TabExtKom WHERE GUID = @GUID)
UPDATE TabExtKom SET
Typ=3,
IdBrowse=@Cislo,
Popis=N'Evidence...',
UP=N'Provozmat.go',
ParamHe=0,
HotKey=ISNULL(NULL,HotKey),
Skupina=N'Terminatek',
NazevPodmenu=N'Dilnoskop',
PoradiVPodmenu=1,
DatZmeny=@DatPorizeni,
Zmenil=@Autor,
Napoveda=N'',
VerejnaAkce=1
WHERE GUID = @GUID
ELSE
INSERT TabExtKom(Typ,IdBrowse,GUID,Popis,UP,ParamHe,HotKey,
Skupina,NazevPodmenu,PoradiVPodmenu,DatPorizeni,Autor,Napoveda,VerejnaAkce,Parametry)
VALUES(3,@Cislo,@GUID,N'Evidence...',N'Provozmat.go',0,ISNULL(NULL,0),N'Terminatek',N'Dilnoskop',1,@DatPorizeni,@Autor,N'',1,N'')
IF @@ERROR<>0 GOTO CHYBAROLLBACK
COMMIT
RETURN
CHYBAROLLBACK:
ROLLBACK
GO
DECLARE @NazevSys NVARCHAR(36), @Skupina NVARCHAR(30), @BlobTab NVARCHAR(128), @JeToDBView BIT,
@Cislo INT, @GUID BINARY(16), @DatPorizeni DATETIME, @Autor NVARCHAR(128),
@NazevSysPredek NVARCHAR(128), @Soudek NVARCHAR(100), @Poradi INT, @IDPredek INT
SET @NazevSys = N'hvw__KontrolniPostupHlavicka7EK'
SET @Skupina = N'Terminatek'
SET @BlobTab = N'KTab_KontrolniPostupHlavicka7EK'
SET @JeToDBView = 1
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
SET @Cislo = NULL
BEGIN TRANSACTION
IF OBJECT_ID(N'[dbo].[hvw__KontrolniPostupHlavicka7EK]', N'V') IS NOT NULL
DROP VIEW [dbo].[hvw__KontrolniPostupHlavicka7EK]
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SELECT @Cislo = Cislo FROM TabObecnyPrehled WHERE NazevSys = @NazevSys
IF @Cislo IS NULL
BEGIN
EXEC @Cislo = dbo.hp_NajdiPrvniVolny N'TabObecnyPrehled',N'Cislo',1,9999999,'',1,1
IF @@ERROR<>0 GOTO CHYBAROLLBACK
IF @Cislo IS NULL OR @Cislo < 1 OR @Cislo > 9999999
BEGIN
RAISERROR(N'Čísla přehledů byla vyčerpána!', 16, 1)
GOTO CHYBAROLLBACK
END
INSERT TabObecnyPrehled(Cislo,NazevSys,Systemovy,DatPorizeni,Autor)
VALUES(@Cislo,@NazevSys,1,@DatPorizeni,@Autor)
IF @@ERROR<>0 GOTO CHYBAROLLBACK
END
UPDATE TabObecnyPrehled SET
Pomocnicek=NULL,
Nazev=N'Hlavička kontrolního postupu',
BlobTableName=@BlobTab,
Skupina=@Skupina,
DefView=N'SELECT *  FROM KTab_KontrolniPostupHlavicka7EK',
DefAttrs=N'IDSystémové čísloSys.č.0001011000000000
IDDilce0001000000000000
PrefixKmenZboziPrefix kmenové karty0101100000000000
IDPracoviste0001000000000000
HodnotaZakazkyHodnota zakázky0111200000000000
AutorAutor15101300000000000
DatPorizeniDatum pořízení20101400000000000
ZmenilZměnil20101500000000000
DatZmenyDatum změny20101600000000000
BlokovaniEditoruBlokování editoru0001001000000000',
DatZmeny=@DatPorizeni,
Zmenil=@Autor,
Systemovy=1,
JeToDBView=@JeToDBView
WHERE NazevSys = @NazevSys
IF @@ERROR<>0 GOTO CHYBAROLLBACK
EXEC(N'CREATE VIEW [dbo].[hvw__KontrolniPostupHlavicka7EK] AS SELECT *  FROM KTab_KontrolniPostupHlavicka7EK')
IF @@ERROR<>0 GOTO CHYBAROLLBACK
GRANT ALL ON [dbo].[hvw__KontrolniPostupHlavicka7EK] TO PUBLIC
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SET @Cislo = @Cislo + 100000
SET @NazevSysPredek = NULL
SET @Soudek = N'Dilnoskop'
SET @Poradi = 2
SET @IDPredek = NULL
IF @NazevSysPredek IS NOT NULL
BEGIN
SELECT @IDPredek = ID FROM TabSoudky
WHERE Soudek=@Soudek AND BrowseID=@NazevSysPredek AND Systemovy = 1
END
IF EXISTS(SELECT*FROM TabSoudky
WHERE BrowseID = @NazevSys AND Systemovy = 1)
UPDATE TabSoudky SET
Soudek=@Soudek,
Skupina=@Skupina,
IDPredek=@IDPredek,
Poradi=@Poradi
WHERE BrowseID = @NazevSys AND Systemovy = 1
ELSE
INSERT TabSoudky(Skupina,Soudek,BrowseID,Poradi,DatPorizeni,Autor,Systemovy,IDPredek)
VALUES(@Skupina,@Soudek,@NazevSys,@Poradi,@DatPorizeni,@Autor,1,@IDPredek)
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SET @GUID = CAST(CAST(N'{D2943389-8BBF-413D-839F-E0BF56562BCE}' AS uniqueidentifier) AS BINARY(16))
IF EXISTS(SELECT*FROM TabExtKom WHERE GUID = @GUID)
UPDATE TabExtKom SET
Typ=3,
IdBrowse=@Cislo,
Popis=N'Nový',
UP=N'Provozmat.go',
ParamHe=0,
HotKey=ISNULL(113,HotKey),
Skupina=N'Terminatek',
NazevPodmenu=N'Editace',
PoradiVPodmenu=1,
DatZmeny=@DatPorizeni,
Zmenil=@Autor,
Napoveda=N'',
VerejnaAkce=1
WHERE GUID = @GUID
ELSE
INSERT TabExtKom(Typ,IdBrowse,GUID,Popis,UP,ParamHe,HotKey,
Skupina,NazevPodmenu,PoradiVPodmenu,DatPorizeni,Autor,Napoveda,VerejnaAkce,Parametry)
VALUES(3,@Cislo,@GUID,N'Nový',N'Provozmat.go',0,ISNULL(113,0),N'Terminatek',N'Editace',1,@DatPorizeni,@Autor,N'',1,N'')
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SET @GUID = CAST(CAST(N'{89125BDA-CE94-4491-BB62-E3535B28F53D}' AS uniqueidentifier) AS BINARY(16))
IF EXISTS(SELECT*FROM TabExtKom WHERE GUID = @GUID)
UPDATE TabExtKom SET
Typ=3,
IdBrowse=@Cislo,
Popis=N'Oprava',
UP=N'Provozmat.go',
ParamHe=0,
HotKey=ISNULL(13,HotKey),
Skupina=N'Terminatek',
NazevPodmenu=N'Editace',
PoradiVPodmenu=2,
DatZmeny=@DatPorizeni,
Zmenil=@Autor,
Napoveda=N'',
VerejnaAkce=1
WHERE GUID = @GUID
ELSE
INSERT TabExtKom(Typ,IdBrowse,GUID,Popis,UP,ParamHe,HotKey,
Skupina,NazevPodmenu,PoradiVPodmenu,DatPorizeni,Autor,Napoveda,VerejnaAkce,Parametry)
VALUES(3,@Cislo,@GUID,N'Oprava',N'Provozmat.go',0,ISNULL(13,0),N'Terminatek',N'Editace',2,@DatPorizeni,@Autor,N'',1,N'')
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SET @GUID = CAST(CAST(N'{F697BFE0-3871-4CEF-9EAA-47AE23DA20A9}' AS uniqueidentifier) AS BINARY(16))
IF EXISTS(SELECT*FROM TabExtKom WHERE GUID = @GUID)
UPDATE TabExtKom SET
Typ=3,
IdBrowse=@Cislo,
Popis=N'Zrušit',
UP=N'Provozmat.go',
ParamHe=0,
HotKey=ISNULL(46,HotKey),
Skupina=N'Terminatek',
NazevPodmenu=N'Editace',
PoradiVPodmenu=3,
DatZmeny=@DatPorizeni,
Zmenil=@Autor,
Napoveda=N'',
VerejnaAkce=1
WHERE GUID = @GUID
ELSE
INSERT TabExtKom(Typ,IdBrowse,GUID,Popis,UP,ParamHe,HotKey,
Skupina,NazevPodmenu,PoradiVPodmenu,DatPorizeni,Autor,Napoveda,VerejnaAkce,Parametry)
VALUES(3,@Cislo,@GUID,N'Zrušit',N'Provozmat.go',0,ISNULL(46,0),N'Terminatek',N'Editace',3,@DatPorizeni,@Autor,N'',1,N'')
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SET @GUID = CAST(CAST(N'{75794578-E7AB-427A-956C-DDC70D0C7CEC}' AS uniqueidentifier) AS BINARY(16))
IF EXISTS(SELECT*FROM TabExtKom WHERE GUID = @GUID)
UPDATE TabExtKom SET
Typ=3,
IdBrowse=@Cislo,
Popis=N'Položky kontrolního postupu',
UP=N'Provozmat.go',
ParamHe=0,
HotKey=ISNULL(122,HotKey),
Skupina=N'Terminatek',
NazevPodmenu=N'Přehledy',
PoradiVPodmenu=4,
DatZmeny=@DatPorizeni,
Zmenil=@Autor,
Napoveda=N'',
VerejnaAkce=1
WHERE GUID = @GUID
ELSE
INSERT TabExtKom(Typ,IdBrowse,GUID,Popis,UP,ParamHe,HotKey,
Skupina,NazevPodmenu,PoradiVPodmenu,DatPorizeni,Autor,Napoveda,VerejnaAkce,Parametry)
VALUES(3,@Cislo,@GUID,N'Položky kontrolního postupu',N'Provozmat.go',0,ISNULL(122,0),N'Terminatek',N'Přehledy',4,@DatPorizeni,@Autor,N'',1,N'')
IF @@ERROR<>0 GOTO CHYBAROLLBACK
COMMIT
RETURN
CHYBAROLLBACK:
ROLLBACK
GO
DECLARE @NazevSys NVARCHAR(36), @Skupina NVARCHAR(30), @BlobTab NVARCHAR(128), @JeToDBView BIT,
@Cislo INT, @GUID BINARY(16), @DatPorizeni DATETIME, @Autor NVARCHAR(128),
@NazevSysPredek NVARCHAR(128), @Soudek NVARCHAR(100), @Poradi INT, @IDPredek INT
SET @NazevSys = N'hvw__KontrolniPostupPolozka7EK'
SET @Skupina = N'Terminatek'
SET @BlobTab = N'KTab_KontrolniPostupPolozka7EK'
SET @JeToDBView = 1
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
SET @Cislo = NULL
BEGIN TRANSACTION
IF OBJECT_ID(N'[dbo].[hvw__KontrolniPostupPolozka7EK]', N'V') IS NOT NULL
DROP VIEW [dbo].[hvw__KontrolniPostupPolozka7EK]
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SELECT @Cislo = Cislo FROM TabObecnyPrehled WHERE NazevSys = @NazevSys
IF @Cislo IS NULL
BEGIN
EXEC @Cislo = dbo.hp_NajdiPrvniVolny N'TabObecnyPrehled',N'Cislo',1,9999999,'',1,1
IF @@ERROR<>0 GOTO CHYBAROLLBACK
IF @Cislo IS NULL OR @Cislo < 1 OR @Cislo > 9999999
BEGIN
RAISERROR(N'Čísla přehledů byla vyčerpána!', 16, 1)
GOTO CHYBAROLLBACK
END
INSERT TabObecnyPrehled(Cislo,NazevSys,Systemovy,DatPorizeni,Autor)
VALUES(@Cislo,@NazevSys,1,@DatPorizeni,@Autor)
IF @@ERROR<>0 GOTO CHYBAROLLBACK
END
UPDATE TabObecnyPrehled SET
Pomocnicek=NULL,
Nazev=N'Položka kontrolního postupu',
BlobTableName=@BlobTab,
Skupina=@Skupina,
DefView=N'SELECT *  FROM KTab_KontrolniPostupPolozka7EK',
DefAttrs=N'IDSystémové čísloSys.č.0001011000000000
IDKP0001000000000000
TextDotazuText dotazu0101100000000000
TypTyp01012001=Číslo2=Zatržítko000000000
AutorAutor15101300000000000
DatPorizeniDatum pořízení20101400000000000
ZmenilZměnil20101500000000000
DatZmenyDatum změny20101600000000000
BlokovaniEditoruBlokování editoru0001001000000000',
DatZmeny=@DatPorizeni,
Zmenil=@Autor,
Systemovy=1,
JeToDBView=@JeToDBView
WHERE NazevSys = @NazevSys
IF @@ERROR<>0 GOTO CHYBAROLLBACK
EXEC(N'CREATE VIEW [dbo].[hvw__KontrolniPostupPolozka7EK] AS SELECT *  FROM KTab_KontrolniPostupPolozka7EK')
IF @@ERROR<>0 GOTO CHYBAROLLBACK
GRANT ALL ON [dbo].[hvw__KontrolniPostupPolozka7EK] TO PUBLIC
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SET @Cislo = @Cislo + 100000
UPDATE TabSoudky SET IDPredek = NULL
WHERE IDPredek IN(SELECT ID FROM TabSoudky WHERE BrowseID = @NazevSys AND Systemovy = 1)
IF @@ERROR<>0 GOTO CHYBAROLLBACK
DELETE TabPravaSoudky
WHERE IDSoudek IN(SELECT ID FROM TabSoudky WHERE BrowseID = @NazevSys AND Systemovy = 1)
IF @@ERROR<>0 GOTO CHYBAROLLBACK
DELETE TabSoudky WHERE BrowseID = @NazevSys AND Systemovy = 1
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SET @GUID = CAST(CAST(N'{938E13B1-7E10-4643-8274-963F0988639A}' AS uniqueidentifier) AS BINARY(16))
IF EXISTS(SELECT*FROM TabExtKom WHERE GUID = @GUID)
UPDATE TabExtKom SET
Typ=3,
IdBrowse=@Cislo,
Popis=N'Nový',
UP=N'Provozmat.go',
ParamHe=0,
HotKey=ISNULL(113,HotKey),
Skupina=N'Terminatek',
NazevPodmenu=N'Editace',
PoradiVPodmenu=1,
DatZmeny=@DatPorizeni,
Zmenil=@Autor,
Napoveda=N'',
VerejnaAkce=1
WHERE GUID = @GUID
ELSE
INSERT TabExtKom(Typ,IdBrowse,GUID,Popis,UP,ParamHe,HotKey,
Skupina,NazevPodmenu,PoradiVPodmenu,DatPorizeni,Autor,Napoveda,VerejnaAkce,Parametry)
VALUES(3,@Cislo,@GUID,N'Nový',N'Provozmat.go',0,ISNULL(113,0),N'Terminatek',N'Editace',1,@DatPorizeni,@Autor,N'',1,N'')
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SET @GUID = CAST(CAST(N'{76431C4E-2CA3-4EF0-95B9-15C3C6A6D8C5}' AS uniqueidentifier) AS BINARY(16))
IF EXISTS(SELECT*FROM TabExtKom WHERE GUID = @GUID)
UPDATE TabExtKom SET
Typ=3,
IdBrowse=@Cislo,
Popis=N'Oprava',
UP=N'Provozmat.go',
ParamHe=0,
HotKey=ISNULL(13,HotKey),
Skupina=N'Terminatek',
NazevPodmenu=N'Editace',
PoradiVPodmenu=2,
DatZmeny=@DatPorizeni,
Zmenil=@Autor,
Napoveda=N'',
VerejnaAkce=1
WHERE GUID = @GUID
ELSE
INSERT TabExtKom(Typ,IdBrowse,GUID,Popis,UP,ParamHe,HotKey,
Skupina,NazevPodmenu,PoradiVPodmenu,DatPorizeni,Autor,Napoveda,VerejnaAkce,Parametry)
VALUES(3,@Cislo,@GUID,N'Oprava',N'Provozmat.go',0,ISNULL(13,0),N'Terminatek',N'Editace',2,@DatPorizeni,@Autor,N'',1,N'')
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SET @GUID = CAST(CAST(N'{C5B8D0B0-EABE-462A-9214-0AF9E90406BA}' AS uniqueidentifier) AS BINARY(16))
IF EXISTS(SELECT*FROM TabExtKom WHERE GUID = @GUID)
UPDATE TabExtKom SET
Typ=3,
IdBrowse=@Cislo,
Popis=N'Zrušit',
UP=N'Provozmat.go',
ParamHe=0,
HotKey=ISNULL(46,HotKey),
Skupina=N'Terminatek',
NazevPodmenu=N'Editace',
PoradiVPodmenu=3,
DatZmeny=@DatPorizeni,
Zmenil=@Autor,
Napoveda=N'',
VerejnaAkce=1
WHERE GUID = @GUID
ELSE
INSERT TabExtKom(Typ,IdBrowse,GUID,Popis,UP,ParamHe,HotKey,
Skupina,NazevPodmenu,PoradiVPodmenu,DatPorizeni,Autor,Napoveda,VerejnaAkce,Parametry)
VALUES(3,@Cislo,@GUID,N'Zrušit',N'Provozmat.go',0,ISNULL(46,0),N'Terminatek',N'Editace',3,@DatPorizeni,@Autor,N'',1,N'')
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SET @GUID = CAST(CAST(N'{EB997383-6A21-4691-B1D6-57C3A9F6607D}' AS uniqueidentifier) AS BINARY(16))
IF EXISTS(SELECT*FROM TabExtKom WHERE GUID = @GUID)
UPDATE TabExtKom SET
Typ=3,
IdBrowse=@Cislo,
Popis=N'Zobraz hlavičku',
UP=N'Provozmat.go',
ParamHe=0,
HotKey=ISNULL(NULL,HotKey),
Skupina=N'Terminatek',
NazevPodmenu=N'Přehledy',
PoradiVPodmenu=4,
DatZmeny=@DatPorizeni,
Zmenil=@Autor,
Napoveda=N'',
VerejnaAkce=1
WHERE GUID = @GUID
ELSE
INSERT TabExtKom(Typ,IdBrowse,GUID,Popis,UP,ParamHe,HotKey,
Skupina,NazevPodmenu,PoradiVPodmenu,DatPorizeni,Autor,Napoveda,VerejnaAkce,Parametry)
VALUES(3,@Cislo,@GUID,N'Zobraz hlavičku',N'Provozmat.go',0,ISNULL(NULL,0),N'Terminatek',N'Přehledy',4,@DatPorizeni,@Autor,N'',1,N'')
IF @@ERROR<>0 GOTO CHYBAROLLBACK
COMMIT
RETURN
CHYBAROLLBACK:
ROLLBACK
GO
DECLARE @NazevSys NVARCHAR(36), @Skupina NVARCHAR(30), @BlobTab NVARCHAR(128), @JeToDBView BIT,
@Cislo INT, @GUID BINARY(16), @DatPorizeni DATETIME, @Autor NVARCHAR(128),
@NazevSysPredek NVARCHAR(128), @Soudek NVARCHAR(100), @Poradi INT, @IDPredek INT
SET @NazevSys = N'hvw__KontrolniPostupHodnoty7EK'
SET @Skupina = N'Terminatek'
SET @BlobTab = N'KTab_KontrolniPostupHodnoty7EK'
SET @JeToDBView = 1
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
SET @Cislo = NULL
BEGIN TRANSACTION
IF OBJECT_ID(N'[dbo].[hvw__KontrolniPostupHodnoty7EK]', N'V') IS NOT NULL
DROP VIEW [dbo].[hvw__KontrolniPostupHodnoty7EK]
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SELECT @Cislo = Cislo FROM TabObecnyPrehled WHERE NazevSys = @NazevSys
IF @Cislo IS NULL
BEGIN
EXEC @Cislo = dbo.hp_NajdiPrvniVolny N'TabObecnyPrehled',N'Cislo',1,9999999,'',1,1
IF @@ERROR<>0 GOTO CHYBAROLLBACK
IF @Cislo IS NULL OR @Cislo < 1 OR @Cislo > 9999999
BEGIN
RAISERROR(N'Čísla přehledů byla vyčerpána!', 16, 1)
GOTO CHYBAROLLBACK
END
INSERT TabObecnyPrehled(Cislo,NazevSys,Systemovy,DatPorizeni,Autor)
VALUES(@Cislo,@NazevSys,1,@DatPorizeni,@Autor)
IF @@ERROR<>0 GOTO CHYBAROLLBACK
END
UPDATE TabObecnyPrehled SET
Pomocnicek=NULL,
Nazev=N'Hodnoty kontrolního postupu',
BlobTableName=@BlobTab,
Skupina=@Skupina,
DefView=N'SELECT *  FROM KTab_KontrolniPostupHodnoty7EK',
DefAttrs=N'IDSystémové čísloSys.č.0001011000000000
IDPolKontroly0001000000000000
IDPrikaz0001000000000000
DokladOperace0101100000000000
AlternativaAlternativa0101200000000000
OperaceOperace0101300000000000
IDScanData0001000000000000
IDZamestnanec0001000000000000
DatumPorizeniDatum a čas pořízení0101400000000000
ParametrNázev parametru0101500000000000
HodnotaHodnota0101600000000000
PoznamkaPoznámka0101700000000000
Poznamka255Poznámka 25530101800000000000
CisloOrganizaceČíslo organizace0101900000000000
AutorAutor151011000000000000
DatPorizeniDatum pořízení201011100000000000
ZmenilZměnil201011200000000000
DatZmenyDatum změny201011300000000000',
DatZmeny=@DatPorizeni,
Zmenil=@Autor,
Systemovy=1,
JeToDBView=@JeToDBView
WHERE NazevSys = @NazevSys
IF @@ERROR<>0 GOTO CHYBAROLLBACK
EXEC(N'CREATE VIEW [dbo].[hvw__KontrolniPostupHodnoty7EK] AS SELECT *  FROM KTab_KontrolniPostupHodnoty7EK')
IF @@ERROR<>0 GOTO CHYBAROLLBACK
GRANT ALL ON [dbo].[hvw__KontrolniPostupHodnoty7EK] TO PUBLIC
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SET @Cislo = @Cislo + 100000
SET @NazevSysPredek = NULL
SET @Soudek = N'Dilnoskop'
SET @Poradi = 3
SET @IDPredek = NULL
IF @NazevSysPredek IS NOT NULL
BEGIN
SELECT @IDPredek = ID FROM TabSoudky
WHERE Soudek=@Soudek AND BrowseID=@NazevSysPredek AND Systemovy = 1
END
IF EXISTS(SELECT*FROM TabSoudky
WHERE BrowseID = @NazevSys AND Systemovy = 1)
UPDATE TabSoudky SET
Soudek=@Soudek,
Skupina=@Skupina,
IDPredek=@IDPredek,
Poradi=@Poradi
WHERE BrowseID = @NazevSys AND Systemovy = 1
ELSE
INSERT TabSoudky(Skupina,Soudek,BrowseID,Poradi,DatPorizeni,Autor,Systemovy,IDPredek)
VALUES(@Skupina,@Soudek,@NazevSys,@Poradi,@DatPorizeni,@Autor,1,@IDPredek)
IF @@ERROR<>0 GOTO CHYBAROLLBACK
COMMIT
RETURN
CHYBAROLLBACK:
ROLLBACK
GO
DECLARE @Cislo INT, @GUID BINARY(16), @DatPorizeni DATETIME, @Autor NVARCHAR(128)
SET @Cislo = 86
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
BEGIN TRANSACTION

SET @GUID = CAST(CAST(N'{092A83BD-B6AA-456D-AAFA-3ACE85996C6E}' AS uniqueidentifier) AS BINARY(16))
IF EXISTS(SELECT*FROM TabExtKom WHERE GUID = @GUID)
UPDATE TabExtKom SET
Typ=3,
IdBrowse=@Cislo,
Popis=N'Nastav heslo LCD...',
UP=N'Provozmat.go',
ParamHe=0,
HotKey=ISNULL(NULL,HotKey),
Skupina=N'Terminatek',
NazevPodmenu=N'Dilnoskop',
PoradiVPodmenu=1,
DatZmeny=@DatPorizeni,
Zmenil=@Autor,
Napoveda=N'',
VerejnaAkce=0
WHERE GUID = @GUID
ELSE
INSERT TabExtKom(Typ,IdBrowse,GUID,Popis,UP,ParamHe,HotKey,
Skupina,NazevPodmenu,PoradiVPodmenu,DatPorizeni,Autor,Napoveda,VerejnaAkce,Parametry)
VALUES(3,@Cislo,@GUID,N'Nastav heslo LCD...',N'Provozmat.go',0,ISNULL(NULL,0),N'Terminatek',N'Dilnoskop',1,@DatPorizeni,@Autor,N'',0,N'')
IF @@ERROR<>0 GOTO CHYBAROLLBACK
COMMIT
RETURN
CHYBAROLLBACK:
ROLLBACK
GO
DECLARE @DatPorizeni DATETIME, @Autor NVARCHAR(128), @GUIDVazby BINARY(16)
SET @GUIDVazby = CAST(CAST(N'{340E2196-38CE-4EDF-A55D-33EFEE26C0CB}' AS uniqueidentifier) AS BINARY(16))
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
IF EXISTS(SELECT*FROM TabObecnaVazba WHERE GUIDVazby = @GUIDVazby)
UPDATE TabObecnaVazba SET
Systemovy=1,
Popis=N'hvw__LCDTerminal7EK x TabPrikaz',
Skupina=N'Terminatek',
TabL=N'hvw__LCDTerminal7EK',
NazevLP=N'Příkaz',
NazevLPSys=N'Prikaz',
TypLP=1,
TabP=N'TabPrikaz',
NazevPL=N'LCD terminál',
NazevPLSys=N'LCD_Terminal',
TypPL=0,
Podminka=N'(hvw__LCDTerminal7EK.IDPrikaz=TabPrikaz.ID)',
DatZmeny=@DatPorizeni,
Zmenil=@Autor
WHERE GUIDVazby = @GUIDVazby
ELSE
INSERT TabObecnaVazba(GUIDVazby,Systemovy,Popis,Skupina,TabL,NazevLP,NazevLPSys,TypLP,TabP,NazevPL,NazevPLSys,TypPL,Podminka,DatPorizeni,Autor)
VALUES(@GUIDVazby,1,N'hvw__LCDTerminal7EK x TabPrikaz',N'Terminatek',N'hvw__LCDTerminal7EK',N'Příkaz',N'Prikaz',1,N'TabPrikaz',N'LCD terminál',N'LCD_Terminal',0,N'(hvw__LCDTerminal7EK.IDPrikaz=TabPrikaz.ID)',@DatPorizeni,@Autor)
GO
DECLARE @DatPorizeni DATETIME, @Autor NVARCHAR(128), @GUIDVazby BINARY(16)
SET @GUIDVazby = CAST(CAST(N'{452D2082-C4EA-42EA-A2BA-C453906DE292}' AS uniqueidentifier) AS BINARY(16))
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
IF EXISTS(SELECT*FROM TabObecnaVazba WHERE GUIDVazby = @GUIDVazby)
UPDATE TabObecnaVazba SET
Systemovy=1,
Popis=N'hvw__LCDTerminal7EK x TabZakazka',
Skupina=N'Terminatek',
TabL=N'hvw__LCDTerminal7EK',
NazevLP=N'Zakázka',
NazevLPSys=N'Zakazka',
TypLP=1,
TabP=N'TabZakazka',
NazevPL=N'LCD terminál',
NazevPLSys=N'LCD_Terminal',
TypPL=0,
Podminka=N'TabZakazka.ID=(SELECT tp.IDZAkazka from TabPrikaz tp WHERE tp.ID=hvw__LCDTerminal7EK.IDPrikaz)',
DatZmeny=@DatPorizeni,
Zmenil=@Autor
WHERE GUIDVazby = @GUIDVazby
ELSE
INSERT TabObecnaVazba(GUIDVazby,Systemovy,Popis,Skupina,TabL,NazevLP,NazevLPSys,TypLP,TabP,NazevPL,NazevPLSys,TypPL,Podminka,DatPorizeni,Autor)
VALUES(@GUIDVazby,1,N'hvw__LCDTerminal7EK x TabZakazka',N'Terminatek',N'hvw__LCDTerminal7EK',N'Zakázka',N'Zakazka',1,N'TabZakazka',N'LCD terminál',N'LCD_Terminal',0,N'TabZakazka.ID=(SELECT tp.IDZAkazka from TabPrikaz tp WHERE tp.ID=hvw__LCDTerminal7EK.IDPrikaz)',@DatPorizeni,@Autor)
GO
DECLARE @DatPorizeni DATETIME, @Autor NVARCHAR(128), @GUIDVazby BINARY(16)
SET @GUIDVazby = CAST(CAST(N'{0EC8136C-E82A-4F8F-867D-D3219DAE287F}' AS uniqueidentifier) AS BINARY(16))
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
IF EXISTS(SELECT*FROM TabObecnaVazba WHERE GUIDVazby = @GUIDVazby)
UPDATE TabObecnaVazba SET
Systemovy=1,
Popis=N'hvw__LCDTerminal7EK x TabCPraco',
Skupina=N'Terminatek',
TabL=N'hvw__LCDTerminal7EK',
NazevLP=N'Pracoviště',
NazevLPSys=N'Pracoviste',
TypLP=1,
TabP=N'TabCPraco',
NazevPL=N'LCD terminál',
NazevPLSys=N'LCD_Terminal',
TypPL=0,
Podminka=N'(hvw__LCDTerminal7EK.IDPracoviste=TabCPraco.ID)',
DatZmeny=@DatPorizeni,
Zmenil=@Autor
WHERE GUIDVazby = @GUIDVazby
ELSE
INSERT TabObecnaVazba(GUIDVazby,Systemovy,Popis,Skupina,TabL,NazevLP,NazevLPSys,TypLP,TabP,NazevPL,NazevPLSys,TypPL,Podminka,DatPorizeni,Autor)
VALUES(@GUIDVazby,1,N'hvw__LCDTerminal7EK x TabCPraco',N'Terminatek',N'hvw__LCDTerminal7EK',N'Pracoviště',N'Pracoviste',1,N'TabCPraco',N'LCD terminál',N'LCD_Terminal',0,N'(hvw__LCDTerminal7EK.IDPracoviste=TabCPraco.ID)',@DatPorizeni,@Autor)
GO
DECLARE @DatPorizeni DATETIME, @Autor NVARCHAR(128), @GUIDVazby BINARY(16)
SET @GUIDVazby = CAST(CAST(N'{2E74F26D-CF50-46A5-A182-8366CBB054D1}' AS uniqueidentifier) AS BINARY(16))
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
IF EXISTS(SELECT*FROM TabObecnaVazba WHERE GUIDVazby = @GUIDVazby)
UPDATE TabObecnaVazba SET
Systemovy=1,
Popis=N'hvw__LCDTerminal7EK x TabCisZam',
Skupina=N'Terminatek',
TabL=N'hvw__LCDTerminal7EK',
NazevLP=N'Zaměstnanec',
NazevLPSys=N'Zamestnanec',
TypLP=1,
TabP=N'TabCisZam',
NazevPL=N'LCD terminál',
NazevPLSys=N'LCD_Terminal',
TypPL=0,
Podminka=N'(hvw__LCDTerminal7EK.IDZam=TabCisZam.ID)',
DatZmeny=@DatPorizeni,
Zmenil=@Autor
WHERE GUIDVazby = @GUIDVazby
ELSE
INSERT TabObecnaVazba(GUIDVazby,Systemovy,Popis,Skupina,TabL,NazevLP,NazevLPSys,TypLP,TabP,NazevPL,NazevPLSys,TypPL,Podminka,DatPorizeni,Autor)
VALUES(@GUIDVazby,1,N'hvw__LCDTerminal7EK x TabCisZam',N'Terminatek',N'hvw__LCDTerminal7EK',N'Zaměstnanec',N'Zamestnanec',1,N'TabCisZam',N'LCD terminál',N'LCD_Terminal',0,N'(hvw__LCDTerminal7EK.IDZam=TabCisZam.ID)',@DatPorizeni,@Autor)
GO
DECLARE @DatPorizeni DATETIME, @Autor NVARCHAR(128), @GUIDVazby BINARY(16)
SET @GUIDVazby = CAST(CAST(N'{B162E446-F466-4B59-9877-6EE87C7FF7BB}' AS uniqueidentifier) AS BINARY(16))
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
IF EXISTS(SELECT*FROM TabObecnaVazba WHERE GUIDVazby = @GUIDVazby)
UPDATE TabObecnaVazba SET
Systemovy=1,
Popis=N'hvw__LCDTerminal7EK x TabPrPostup',
Skupina=N'Terminatek',
TabL=N'hvw__LCDTerminal7EK',
NazevLP=N'Pracovní postup',
NazevLPSys=N'PracovniPostup',
TypLP=1,
TabP=N'TabPrPostup',
NazevPL=N'LCD terminál',
NazevPLSys=N'LCD_Terminal',
TypPL=0,
Podminka=N'(TabPrPostup.IDPrikaz=hvw__LCDTerminal7EK.IDPrikaz
AND TabPrPostup.Doklad=hvw__LCDTerminal7EK.Doklad
AND TabPrPostup.Alt=hvw__LCDTerminal7EK.Alt
AND TabPrPostup.IDOdchylkyDo IS NULL)',
DatZmeny=@DatPorizeni,
Zmenil=@Autor
WHERE GUIDVazby = @GUIDVazby
ELSE
INSERT TabObecnaVazba(GUIDVazby,Systemovy,Popis,Skupina,TabL,NazevLP,NazevLPSys,TypLP,TabP,NazevPL,NazevPLSys,TypPL,Podminka,DatPorizeni,Autor)
VALUES(@GUIDVazby,1,N'hvw__LCDTerminal7EK x TabPrPostup',N'Terminatek',N'hvw__LCDTerminal7EK',N'Pracovní postup',N'PracovniPostup',1,N'TabPrPostup',N'LCD terminál',N'LCD_Terminal',0,N'(TabPrPostup.IDPrikaz=hvw__LCDTerminal7EK.IDPrikaz
AND TabPrPostup.Doklad=hvw__LCDTerminal7EK.Doklad
AND TabPrPostup.Alt=hvw__LCDTerminal7EK.Alt
AND TabPrPostup.IDOdchylkyDo IS NULL)',@DatPorizeni,@Autor)
GO
DECLARE @DatPorizeni DATETIME, @Autor NVARCHAR(128), @GUIDVazby BINARY(16)
SET @GUIDVazby = CAST(CAST(N'{FCE2C35A-AAC0-4FA2-8598-F031BEBEA2B0}' AS uniqueidentifier) AS BINARY(16))
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
IF EXISTS(SELECT*FROM TabObecnaVazba WHERE GUIDVazby = @GUIDVazby)
UPDATE TabObecnaVazba SET
Systemovy=1,
Popis=N'hvw__KontrolniPostupHlavicka7EK x TabKmenZbozi',
Skupina=N'Terminatek',
TabL=N'hvw__KontrolniPostupHlavicka7EK',
NazevLP=N'Kmenová karta dílce',
NazevLPSys=N'KmenovaKartaDilce',
TypLP=1,
TabP=N'TabKmenZbozi',
NazevPL=NULL,
NazevPLSys=NULL,
TypPL=0,
Podminka=N'(TabKmenZbozi.ID=hvw__KontrolniPostupHlavicka7EK.IDDilce)',
DatZmeny=@DatPorizeni,
Zmenil=@Autor
WHERE GUIDVazby = @GUIDVazby
ELSE
INSERT TabObecnaVazba(GUIDVazby,Systemovy,Popis,Skupina,TabL,NazevLP,NazevLPSys,TypLP,TabP,NazevPL,NazevPLSys,TypPL,Podminka,DatPorizeni,Autor)
VALUES(@GUIDVazby,1,N'hvw__KontrolniPostupHlavicka7EK x TabKmenZbozi',N'Terminatek',N'hvw__KontrolniPostupHlavicka7EK',N'Kmenová karta dílce',N'KmenovaKartaDilce',1,N'TabKmenZbozi',NULL,NULL,0,N'(TabKmenZbozi.ID=hvw__KontrolniPostupHlavicka7EK.IDDilce)',@DatPorizeni,@Autor)
GO
DECLARE @DatPorizeni DATETIME, @Autor NVARCHAR(128), @GUIDVazby BINARY(16)
SET @GUIDVazby = CAST(CAST(N'{7EA85E49-21D5-40F8-A4B2-BB2031E02736}' AS uniqueidentifier) AS BINARY(16))
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
IF EXISTS(SELECT*FROM TabObecnaVazba WHERE GUIDVazby = @GUIDVazby)
UPDATE TabObecnaVazba SET
Systemovy=1,
Popis=N'hvw__KontrolniPostupHlavicka7EK x TabCPraco',
Skupina=N'Terminatek',
TabL=N'hvw__KontrolniPostupHlavicka7EK',
NazevLP=N'Pracoviště',
NazevLPSys=N'Pracoviste',
TypLP=1,
TabP=N'TabCPraco',
NazevPL=NULL,
NazevPLSys=NULL,
TypPL=0,
Podminka=N'(TabCPraco.ID=hvw__KontrolniPostupHlavicka7EK.IDPracoviste)',
DatZmeny=@DatPorizeni,
Zmenil=@Autor
WHERE GUIDVazby = @GUIDVazby
ELSE
INSERT TabObecnaVazba(GUIDVazby,Systemovy,Popis,Skupina,TabL,NazevLP,NazevLPSys,TypLP,TabP,NazevPL,NazevPLSys,TypPL,Podminka,DatPorizeni,Autor)
VALUES(@GUIDVazby,1,N'hvw__KontrolniPostupHlavicka7EK x TabCPraco',N'Terminatek',N'hvw__KontrolniPostupHlavicka7EK',N'Pracoviště',N'Pracoviste',1,N'TabCPraco',NULL,NULL,0,N'(TabCPraco.ID=hvw__KontrolniPostupHlavicka7EK.IDPracoviste)',@DatPorizeni,@Autor)
GO
DECLARE @DatPorizeni DATETIME, @Autor NVARCHAR(128), @GUIDVazby BINARY(16)
SET @GUIDVazby = CAST(CAST(N'{6AC7A22C-8F33-4B4D-971F-8531B3CDC5EA}' AS uniqueidentifier) AS BINARY(16))
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
IF EXISTS(SELECT*FROM TabObecnaVazba WHERE GUIDVazby = @GUIDVazby)
UPDATE TabObecnaVazba SET
Systemovy=1,
Popis=N'hvw__KontrolniPostupPolozka7EK x hvw__KontrolniPostupHlavicka7EK',
Skupina=N'Terminatek',
TabL=N'hvw__KontrolniPostupPolozka7EK',
NazevLP=N'Hlavička kontrolního postupu',
NazevLPSys=N'HlavickaKontrolnihoPostupu',
TypLP=1,
TabP=N'hvw__KontrolniPostupHlavicka7EK',
NazevPL=N'Položka kontrolního postupu',
NazevPLSys=N'PolozkaKontrolnihoPostupu',
TypPL=2,
Podminka=N'(hvw__KontrolniPostupHlavicka7EK.ID=hvw__KontrolniPostupPolozka7EK.IDKP)',
DatZmeny=@DatPorizeni,
Zmenil=@Autor
WHERE GUIDVazby = @GUIDVazby
ELSE
INSERT TabObecnaVazba(GUIDVazby,Systemovy,Popis,Skupina,TabL,NazevLP,NazevLPSys,TypLP,TabP,NazevPL,NazevPLSys,TypPL,Podminka,DatPorizeni,Autor)
VALUES(@GUIDVazby,1,N'hvw__KontrolniPostupPolozka7EK x hvw__KontrolniPostupHlavicka7EK',N'Terminatek',N'hvw__KontrolniPostupPolozka7EK',N'Hlavička kontrolního postupu',N'HlavickaKontrolnihoPostupu',1,N'hvw__KontrolniPostupHlavicka7EK',N'Položka kontrolního postupu',N'PolozkaKontrolnihoPostupu',2,N'(hvw__KontrolniPostupHlavicka7EK.ID=hvw__KontrolniPostupPolozka7EK.IDKP)',@DatPorizeni,@Autor)
GO
DECLARE @DatPorizeni DATETIME, @Autor NVARCHAR(128), @GUIDVazby BINARY(16)
SET @GUIDVazby = CAST(CAST(N'{97A00323-ADFB-4357-919C-141688BC583D}' AS uniqueidentifier) AS BINARY(16))
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
IF EXISTS(SELECT*FROM TabObecnaVazba WHERE GUIDVazby = @GUIDVazby)
UPDATE TabObecnaVazba SET
Systemovy=1,
Popis=N'hvw__KontrolniPostupHodnoty7EK x TabKmenZbozi',
Skupina=N'Terminatek',
TabL=N'hvw__KontrolniPostupHodnoty7EK',
NazevLP=N'Kmenová karta dílce',
NazevLPSys=N'KmenovaKartaDilce',
TypLP=1,
TabP=N'TabKmenZbozi',
NazevPL=NULL,
NazevPLSys=NULL,
TypPL=0,
Podminka=N'TabKmenZbozi.Id=(SELECT IDTabKmen FROM TabPrikaz p WHERE p.ID=hvw__KontrolniPostupHodnoty7EK.IDPrikaz )',
DatZmeny=@DatPorizeni,
Zmenil=@Autor
WHERE GUIDVazby = @GUIDVazby
ELSE
INSERT TabObecnaVazba(GUIDVazby,Systemovy,Popis,Skupina,TabL,NazevLP,NazevLPSys,TypLP,TabP,NazevPL,NazevPLSys,TypPL,Podminka,DatPorizeni,Autor)
VALUES(@GUIDVazby,1,N'hvw__KontrolniPostupHodnoty7EK x TabKmenZbozi',N'Terminatek',N'hvw__KontrolniPostupHodnoty7EK',N'Kmenová karta dílce',N'KmenovaKartaDilce',1,N'TabKmenZbozi',NULL,NULL,0,N'TabKmenZbozi.Id=(SELECT IDTabKmen FROM TabPrikaz p WHERE p.ID=hvw__KontrolniPostupHodnoty7EK.IDPrikaz )',@DatPorizeni,@Autor)
GO
DECLARE @DatPorizeni DATETIME, @Autor NVARCHAR(128), @GUIDVazby BINARY(16)
SET @GUIDVazby = CAST(CAST(N'{CEE579D5-05CF-4652-A23C-7CDAAE179D2C}' AS uniqueidentifier) AS BINARY(16))
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
IF EXISTS(SELECT*FROM TabObecnaVazba WHERE GUIDVazby = @GUIDVazby)
UPDATE TabObecnaVazba SET
Systemovy=1,
Popis=N'hvw__KontrolniPostupHodnoty7EK x TabPrikaz',
Skupina=N'Terminatek',
TabL=N'hvw__KontrolniPostupHodnoty7EK',
NazevLP=N'Příkaz',
NazevLPSys=N'Prikaz',
TypLP=1,
TabP=N'TabPrikaz',
NazevPL=NULL,
NazevPLSys=NULL,
TypPL=0,
Podminka=N'(TabPrikaz.ID=hvw__KontrolniPostupHodnoty7EK.IDPrikaz )',
DatZmeny=@DatPorizeni,
Zmenil=@Autor
WHERE GUIDVazby = @GUIDVazby
ELSE
INSERT TabObecnaVazba(GUIDVazby,Systemovy,Popis,Skupina,TabL,NazevLP,NazevLPSys,TypLP,TabP,NazevPL,NazevPLSys,TypPL,Podminka,DatPorizeni,Autor)
VALUES(@GUIDVazby,1,N'hvw__KontrolniPostupHodnoty7EK x TabPrikaz',N'Terminatek',N'hvw__KontrolniPostupHodnoty7EK',N'Příkaz',N'Prikaz',1,N'TabPrikaz',NULL,NULL,0,N'(TabPrikaz.ID=hvw__KontrolniPostupHodnoty7EK.IDPrikaz )',@DatPorizeni,@Autor)
GO
DECLARE @DatPorizeni DATETIME, @Autor NVARCHAR(128), @GUIDVazby BINARY(16)
SET @GUIDVazby = CAST(CAST(N'{B4CEF51A-BEF7-4742-BD7B-311D2A2B5D86}' AS uniqueidentifier) AS BINARY(16))
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
IF EXISTS(SELECT*FROM TabObecnaVazba WHERE GUIDVazby = @GUIDVazby)
UPDATE TabObecnaVazba SET
Systemovy=1,
Popis=N'hvw__KontrolniPostupHodnoty7EK x TabPrPostup',
Skupina=N'Terminatek',
TabL=N'hvw__KontrolniPostupHodnoty7EK',
NazevLP=N'Výrobní operace',
NazevLPSys=N'VyrobniOperace',
TypLP=1,
TabP=N'TabPrPostup',
NazevPL=NULL,
NazevPLSys=NULL,
TypPL=0,
Podminka=N'(TabPrPostup.IDPrikaz=hvw__KontrolniPostupHodnoty7EK.IDPrikaz AND hvw__KontrolniPostupHodnoty7EK.Doklad=TabPrPostup.Doklad AND hvw__KontrolniPostupHodnoty7EK.Alternativa=TabPrPostup.Alt AND TabPrPostup.IDOdchylkyDo IS NULL)',
DatZmeny=@DatPorizeni,
Zmenil=@Autor
WHERE GUIDVazby = @GUIDVazby
ELSE
INSERT TabObecnaVazba(GUIDVazby,Systemovy,Popis,Skupina,TabL,NazevLP,NazevLPSys,TypLP,TabP,NazevPL,NazevPLSys,TypPL,Podminka,DatPorizeni,Autor)
VALUES(@GUIDVazby,1,N'hvw__KontrolniPostupHodnoty7EK x TabPrPostup',N'Terminatek',N'hvw__KontrolniPostupHodnoty7EK',N'Výrobní operace',N'VyrobniOperace',1,N'TabPrPostup',NULL,NULL,0,N'(TabPrPostup.IDPrikaz=hvw__KontrolniPostupHodnoty7EK.IDPrikaz AND hvw__KontrolniPostupHodnoty7EK.Doklad=TabPrPostup.Doklad AND hvw__KontrolniPostupHodnoty7EK.Alternativa=TabPrPostup.Alt AND TabPrPostup.IDOdchylkyDo IS NULL)',@DatPorizeni,@Autor)
GO
DECLARE @DatPorizeni DATETIME, @Autor NVARCHAR(128), @GUIDVazby BINARY(16)
SET @GUIDVazby = CAST(CAST(N'{5181F6DB-021A-456B-BCDB-27A62EF9F4C2}' AS uniqueidentifier) AS BINARY(16))
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
IF EXISTS(SELECT*FROM TabObecnaVazba WHERE GUIDVazby = @GUIDVazby)
UPDATE TabObecnaVazba SET
Systemovy=1,
Popis=N'hvw__KontrolniPostupHodnoty7EK x TabCisZam',
Skupina=N'Terminatek',
TabL=N'hvw__KontrolniPostupHodnoty7EK',
NazevLP=N'Zaměstnanec',
NazevLPSys=N'Zamestnanec',
TypLP=1,
TabP=N'TabCisZam',
NazevPL=NULL,
NazevPLSys=NULL,
TypPL=0,
Podminka=N'(TabCisZam.ID=hvw__KontrolniPostupHodnoty7EK.IDZamestnanec )',
DatZmeny=@DatPorizeni,
Zmenil=@Autor
WHERE GUIDVazby = @GUIDVazby
ELSE
INSERT TabObecnaVazba(GUIDVazby,Systemovy,Popis,Skupina,TabL,NazevLP,NazevLPSys,TypLP,TabP,NazevPL,NazevPLSys,TypPL,Podminka,DatPorizeni,Autor)
VALUES(@GUIDVazby,1,N'hvw__KontrolniPostupHodnoty7EK x TabCisZam',N'Terminatek',N'hvw__KontrolniPostupHodnoty7EK',N'Zaměstnanec',N'Zamestnanec',1,N'TabCisZam',NULL,NULL,0,N'(TabCisZam.ID=hvw__KontrolniPostupHodnoty7EK.IDZamestnanec )',@DatPorizeni,@Autor)
GO
DECLARE @DatPorizeni DATETIME, @Autor NVARCHAR(128), @GUIDVazby BINARY(16)
SET @GUIDVazby = CAST(CAST(N'{07257E6A-0D5A-45AF-9E33-8D3E534FABC8}' AS uniqueidentifier) AS BINARY(16))
SET @DatPorizeni = GETDATE()
SET @Autor = N'Provozmat' + N' (' + SUSER_SNAME() + N')'
IF EXISTS(SELECT*FROM TabObecnaVazba WHERE GUIDVazby = @GUIDVazby)
UPDATE TabObecnaVazba SET
Systemovy=1,
Popis=N'hvw__KontrolniPostupHodnoty7EK x TabCisOrg',
Skupina=N'Terminatek',
TabL=N'hvw__KontrolniPostupHodnoty7EK',
NazevLP=N'Organizace',
NazevLPSys=N'Organizace',
TypLP=1,
TabP=N'TabCisOrg',
NazevPL=NULL,
NazevPLSys=NULL,
TypPL=0,
Podminka=N'(TabCisOrg.CisloOrg=hvw__KontrolniPostupHodnoty7EK.CisloOrganizace )',
DatZmeny=@DatPorizeni,
Zmenil=@Autor
WHERE GUIDVazby = @GUIDVazby
ELSE
INSERT TabObecnaVazba(GUIDVazby,Systemovy,Popis,Skupina,TabL,NazevLP,NazevLPSys,TypLP,TabP,NazevPL,NazevPLSys,TypPL,Podminka,DatPorizeni,Autor)
VALUES(@GUIDVazby,1,N'hvw__KontrolniPostupHodnoty7EK x TabCisOrg',N'Terminatek',N'hvw__KontrolniPostupHodnoty7EK',N'Organizace',N'Organizace',1,N'TabCisOrg',NULL,NULL,0,N'(TabCisOrg.CisloOrg=hvw__KontrolniPostupHodnoty7EK.CisloOrganizace )',@DatPorizeni,@Autor)
GO
DECLARE @Offset INT, @Poradi INT
IF NOT EXISTS(SELECT*FROM TabSoudkyPoradi)
SET @Offset = 0
ELSE
BEGIN
SELECT @Offset = ISNULL(MIN(Poradi),0) FROM TabSoudkyPoradi WHERE Soudek IN(N'Dilnoskop')
IF @Offset > 0
SET @Offset = @Offset - 1
ELSE
SELECT @Offset = MAX(Poradi) FROM TabSoudkyPoradi
END

SET @Poradi = 1 + @Offset
IF EXISTS(SELECT*FROM TabSoudkyPoradi WHERE Soudek = N'Dilnoskop')
UPDATE TabSoudkyPoradi SET
Poradi = @Poradi
WHERE Soudek = N'Dilnoskop'
ELSE
INSERT TabSoudkyPoradi(Soudek,Poradi)VALUES(N'Dilnoskop',@Poradi)
DELETE TabSoudkyPoradi WHERE Soudek NOT IN(SELECT Soudek FROM TabSoudky)
GO
WITH IMP (GUID, Jazyk, Hlaska, Skupina) AS ( 
SELECT CAST(CAST(N'{B24F7317-2850-4E23-84C2-23759E2104BD}' AS uniqueidentifier) AS BINARY(16)), 1, N'Nový', N'Orvian Core'
UNION ALL SELECT CAST(CAST(N'{E72DC09D-A06D-4712-B44E-40F8D4023DD9}' AS uniqueidentifier) AS BINARY(16)), 1, N'Oprava', N'Orvian Core'
UNION ALL SELECT CAST(CAST(N'{69B3748A-4A0D-4FAF-95DA-C5A86EAAF64C}' AS uniqueidentifier) AS BINARY(16)), 1, N'Zrušit', N'Orvian Core') 
 MERGE INTO TabExtHlasky AS TRG
 USING IMP AS SRC ON TRG.GUID = SRC.GUID AND TRG.Jazyk = SRC.Jazyk
 WHEN MATCHED THEN UPDATE SET Hlaska = SRC.Hlaska, Skupina = SRC.Skupina
 WHEN NOT MATCHED THEN INSERT (GUID, Jazyk, Hlaska, Skupina) VALUES (SRC.GUID, SRC.Jazyk, SRC.Hlaska, SRC.Skupina);
GO
IF NOT EXISTS(SELECT*FROM TabSkupinaExt WHERE Skupina = N'Terminatek')
INSERT TabSkupinaExt(Skupina)VALUES(N'Terminatek')
GO
IF @@TRANCOUNT > 0 COMMIT TRANSACTION
GO
/* Kontrola uložených procedur */
GO
SELECT sys.objects.name,
sys.sql_modules.definition
FROM sys.objects
JOIN sys.sql_modules ON sys.objects.object_id = sys.sql_modules.object_id
WHERE sys.objects.type = 'P'
AND sys.objects.name IN(N'KEP_UkonciPomocnikaProIDLogZahajeni',N'KEP_SkutecnyCasZamestnance',N'KEP_GENERUJ_VCProTisk',N'KEP_EvidencePredeslychOperaci')
GO
/* Kontrola uživatelských funkcí */
GO
BEGIN TRANSACTION
GO
ALTER PROCEDURE dbo.KEP_UkonciPomocnikaProIDLogZahajeni
  @IDLogLCD INT,
  @IDZam INT = NULL
AS
SET NOCOUNT ON
SET XACT_ABORT ON
DECLARE @CasDo DATETIME, @CasDoRadku DATETIME, @CasOd DATETIME, @IDPomocnika INT, @IDZahajeni INT, @CelkCasS INT,
  @IDUkonceni INT, @VlastniTransakce BIT, @IDZamZahajeni INT, @IDPracovisteZahajeni INT, @Sdruzujici BIT
SET @CasDo = GETDATE()
SET @VlastniTransakce = CASE WHEN @@TRANCOUNT = 0 THEN 1 ELSE 0 END
IF @VlastniTransakce = 1 BEGIN TRANSACTION
SELECT @IDZamZahajeni = m.IDZam, @IDPracovisteZahajeni = m.IDPracoviste,
  @Sdruzujici = CASE WHEN EXISTS (SELECT * FROM TabCPraco_EXT e WHERE e.ID = m.IDPracoviste AND e._SdruzeniOperaci = 1)
    THEN 1 ELSE 0 END
FROM KTab_LCDTerminal7EK m
WHERE m.ID = @IDLogLCD AND m.Akce = 10
DECLARE @Pomocnici TABLE (ID INT NOT NULL PRIMARY KEY)
INSERT INTO @Pomocnici (ID)
SELECT p.ID
FROM KTab_LCDTerminal7EK p WITH (UPDLOCK, HOLDLOCK)
WHERE p.PomocnikProIDKolegy IN (
    SELECT z.ID FROM KTab_LCDTerminal7EK z
    WHERE z.IDZam = @IDZamZahajeni AND z.IDKolegy IS NULL AND z.Akce = 10
      AND (z.ID = @IDLogLCD OR (@Sdruzujici = 1 AND z.IDPracoviste = @IDPracovisteZahajeni))
    UNION ALL
    SELECT z.ID FROM KTab_LCDTerminal7EK z
    WHERE z.IDZam = @IDZamZahajeni AND z.IDKolegy <= 0 AND z.Akce = 10
      AND (z.ID = @IDLogLCD OR (@Sdruzujici = 1 AND z.IDPracoviste = @IDPracovisteZahajeni)))
  AND p.Akce = 40 AND ISNULL(p.IDKolegy, 0) <= 0 AND (@IDZam IS NULL OR p.IDZam = @IDZam)
DECLARE pomocnici CURSOR LOCAL FAST_FORWARD FOR SELECT ID FROM @Pomocnici ORDER BY ID
OPEN pomocnici
FETCH NEXT FROM pomocnici INTO @IDPomocnika
WHILE @@FETCH_STATUS = 0
BEGIN
  SELECT @CasOd = p.DatumPor, @IDZahajeni = p.PomocnikProIDKolegy FROM KTab_LCDTerminal7EK p WHERE p.ID = @IDPomocnika
  SET @CasDoRadku = CASE WHEN @CasDo < @CasOd THEN @CasOd ELSE @CasDo END
  SET @CelkCasS = DATEDIFF(SECOND, @CasOd, @CasDoRadku) - ISNULL((
    SELECT SUM(ISNULL(r.CelkCasS, 0))
    FROM KTab_LCDTerminal7EK r
    INNER JOIN KTab_LCDTerminal7EK z ON z.ID = @IDZahajeni
    WHERE r.Akce = 21 AND r.IDZam = z.IDZam AND r.IDPrikaz = z.IDPrikaz AND r.Doklad = z.Doklad AND r.Alt = z.Alt
      AND r.ID > z.ID AND r.DatumPor >= @CasOd AND r.DatumPor <= @CasDoRadku), 0)
  IF @CelkCasS < 0 SET @CelkCasS = 0
  INSERT INTO KTab_LCDTerminal7EK (IDKolegy, DatumPor, Akce, IDZam, IDPracoviste, IDPrikaz, Doklad, Alt, PomocnikProIDKolegy, CelkCasS)
  SELECT p.ID, @CasDoRadku, 41, p.IDZam, p.IDPracoviste, p.IDPrikaz, p.Doklad, p.Alt, p.PomocnikProIDKolegy, @CelkCasS
  FROM KTab_LCDTerminal7EK p WHERE p.ID = @IDPomocnika
  SET @IDUkonceni = SCOPE_IDENTITY()
  UPDATE KTab_LCDTerminal7EK SET IDKolegy = @IDUkonceni WHERE ID = @IDPomocnika
  FETCH NEXT FROM pomocnici INTO @IDPomocnika
END
CLOSE pomocnici
DEALLOCATE pomocnici
IF @VlastniTransakce = 1 COMMIT TRANSACTION
RETURN 0
GO
CREATE PROCEDURE dbo.KEP_SkutecnyCasZamestnance
  @SkCas NUMERIC(19,6) OUT,
  @IDTermZahajeni INT
AS
SET NOCOUNT ON
DECLARE @DatumOd DATETIME, @DatumDo DATETIME, @IDZam INT, @ID1Evidovane INT,
  @P INT, @F INT, @Predchozi DATETIME, @Celkem NUMERIC(19,6), @EvAkce INT, @EvDatum DATETIME, @EvID1 INT
SELECT @DatumOd = z.DatumPor, @IDZam = z.IDZam,
  @ID1Evidovane = CASE WHEN z.Akce = 40
    THEN (SELECT h.ID1 FROM KTab_LCDTerminal7EK h WHERE h.ID = z.PomocnikProIDKolegy AND h.Akce = 10) ELSE z.ID1 END
FROM KTab_LCDTerminal7EK z WHERE z.ID = @IDTermZahajeni AND z.Akce IN (10, 40)
IF @DatumOd IS NULL OR @IDZam IS NULL OR @ID1Evidovane IS NULL
BEGIN
  RAISERROR(N'Jeden z parametrů není správně zadán', 16, 1)
  RETURN 1
END
SELECT @DatumDo = k.DatumPor FROM KTab_LCDTerminal7EK k WHERE k.IDKolegy = @IDTermZahajeni AND k.Akce IN (11, 41)
IF @DatumDo IS NULL SET @DatumDo = GETDATE()
IF @DatumDo < @DatumOd SET @DatumDo = @DatumOd
CREATE TABLE #CasovaOsa (akce INT NULL, Datum DATETIME NULL, ID1 INT NULL, IDLogu INT NULL)
INSERT INTO #CasovaOsa (akce, Datum, ID1, IDLogu)
SELECT t.Akce, CASE WHEN t.DatumPor < @DatumOd THEN @DatumOd WHEN t.DatumPor > @DatumDo THEN @DatumDo
  ELSE t.DatumPor END, t.ID1, t.ID
FROM KTab_LCDTerminal7EK t
WHERE t.Akce IN (10, 11, 20, 21, 30, 31) AND t.ID1 IN (
  SELECT s.ID1 FROM KTab_LCDTerminal7EK s
  WHERE s.IDZam = @IDZam AND s.DatumPor >= @DatumOd AND s.DatumPor < @DatumDo AND s.Akce = 10
  UNION ALL
  SELECT s.ID1 FROM KTab_LCDTerminal7EK s
  WHERE s.IDZam = @IDZam AND s.IDKolegy IS NULL AND s.Akce = 10
  UNION ALL
  SELECT s.ID1 FROM KTab_LCDTerminal7EK s
  WHERE s.IDZam = @IDZam AND s.IDKolegy < 0 AND s.Akce = 10
  UNION ALL
  SELECT s.ID1 FROM KTab_LCDTerminal7EK k INNER JOIN KTab_LCDTerminal7EK s ON s.ID = k.IDKolegy
  WHERE k.IDZam = @IDZam AND k.DatumPor > @DatumOd AND k.Akce = 11 AND s.Akce = 10 AND s.DatumPor < @DatumDo
  UNION ALL
  SELECT h.ID1 FROM KTab_LCDTerminal7EK p INNER JOIN KTab_LCDTerminal7EK h ON h.ID = p.PomocnikProIDKolegy
  WHERE p.IDZam = @IDZam AND p.DatumPor >= @DatumOd AND p.DatumPor < @DatumDo AND p.Akce = 40
  UNION ALL
  SELECT h.ID1 FROM KTab_LCDTerminal7EK p INNER JOIN KTab_LCDTerminal7EK h ON h.ID = p.PomocnikProIDKolegy
  WHERE p.IDZam = @IDZam AND p.IDKolegy IS NULL AND p.Akce = 40
  UNION ALL
  SELECT h.ID1 FROM KTab_LCDTerminal7EK k INNER JOIN KTab_LCDTerminal7EK p ON p.ID = k.IDKolegy
  INNER JOIN KTab_LCDTerminal7EK h ON h.ID = p.PomocnikProIDKolegy
  WHERE k.IDZam = @IDZam AND k.DatumPor > @DatumOd AND k.Akce = 41 AND p.Akce = 40 AND p.DatumPor < @DatumDo)
INSERT INTO #CasovaOsa (akce, Datum, ID1, IDLogu) VALUES (11, @DatumDo, @ID1Evidovane, NULL)
SELECT @P = 0, @F = 0, @Celkem = 0
SELECT @Predchozi = MIN(Datum) FROM #CasovaOsa
DECLARE osa CURSOR LOCAL FAST_FORWARD FOR SELECT akce, Datum, ID1 FROM #CasovaOsa
  ORDER BY Datum, CASE WHEN IDLogu IS NULL THEN 1 ELSE 0 END, IDLogu
OPEN osa
FETCH NEXT FROM osa INTO @EvAkce, @EvDatum, @EvID1
WHILE @@FETCH_STATUS = 0
BEGIN
  IF @P > 0 AND @F = 1
    SET @Celkem = @Celkem + CAST(DATEDIFF(SECOND, @Predchozi, @EvDatum) AS NUMERIC(19,6)) / @P
  IF @EvAkce IN (10, 21, 31) SET @P = @P + 1
  ELSE IF @EvAkce IN (11, 20, 30) SET @P = @P - 1
  IF @EvID1 = @ID1Evidovane SET @F = CASE WHEN @EvAkce IN (10, 21, 31) THEN 1 ELSE 0 END
  SET @Predchozi = @EvDatum
  FETCH NEXT FROM osa INTO @EvAkce, @EvDatum, @EvID1
END
CLOSE osa
DEALLOCATE osa
DROP TABLE #CasovaOsa
SET @SkCas = @Celkem
RETURN 0
GO
GRANT ALL ON [dbo].[KEP_SkutecnyCasZamestnance] TO PUBLIC
GO
IF @@TRANCOUNT > 0 COMMIT TRANSACTION
GO
DECLARE @VerzePluginu NVARCHAR(12), @NazevSys NVARCHAR(100)
SET @VerzePluginu = N'020020260826'
SET @NazevSys = N'Provozmat'
IF EXISTS(SELECT*FROM TabPluginInfo WHERE NazevSys=@NazevSys)
UPDATE TabPluginInfo SET
VerzePluginu=@VerzePluginu,
NazevObjektu=N'go',
NazevVerejny=N'Terminatek',
ZmenyOK=1
WHERE NazevSys=@NazevSys
ELSE
INSERT TabPluginInfo(VerzePluginu,NazevSys,NazevObjektu,NazevVerejny,ZmenyOK)
VALUES(@VerzePluginu,@NazevSys,N'go',N'Terminatek',1)
IF COLUMNPROPERTY(OBJECT_ID(N'dbo.TabPluginInfo',N'U'),N'DatumInstalace',N'AllowsNull')IS NOT NULL
EXEC sp_executesql N'UPDATE TabPluginInfo SET DatumInstalace = GETDATE() WHERE NazevSys=@NazevSys', N'@NazevSys NVARCHAR(100)', @NazevSys
GO
EXEC dbo.hp_ZapisDoZurnalu 0,77,N'Provozmat - Instalace OK - 2.0.2026.0826'
GO
IF OBJECT_ID(N'tempdb..#RestartPlease', N'U')IS NULL CREATE TABLE #RestartPlease(ID INT NOT NULL)
GO
-- Check: the columns, constraints and indexes of the changed tables.
SELECT c.name, t.name, c.prec, c.isnullable FROM syscolumns c INNER JOIN systypes t ON t.xusertype = c.xusertype WHERE c.id IN (OBJECT_ID(N'KTab_KontrolniPostupHodnoty7EK'), OBJECT_ID(N'KTab_KontrolniPostupPolozka7EK')) ORDER BY c.id, c.colid
SELECT name, xtype, OBJECTPROPERTY(id, 'CnstIsDisabled') FROM sysobjects WHERE parent_obj = OBJECT_ID(N'KTab_KontrolniPostupPolozka7EK') ORDER BY name
SELECT name FROM sys.indexes WHERE object_id = OBJECT_ID(N'KTab_KontrolniPostupPolozka7EK') AND index_id > 0 ORDER BY name
SELECT name FROM sys.objects WHERE type = 'P' AND name LIKE N'KEP[_]%' ORDER BY name
GO
