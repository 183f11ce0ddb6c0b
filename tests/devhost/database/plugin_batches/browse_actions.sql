-- Written by hand: the plug-in does not build these batches yet, so no scenario records them
-- (RecordedCorpusTest lists the script); a scenario replaces this copy when the code lands.
-- The record editor of the plug-in's browses: loading a record, saving it (with and without the
-- table's after-script), the editor lock, the delete batch with its lock test and the table's
-- before-delete text, the first free number, and the editor's stored window size.
INSERT INTO TabCPraco (Pracoviste, Nazev) VALUES (N'CNC01', N'Soustruh')
INSERT INTO KTab_LCDKonfigurace7EK (ID, NazevPocitace) VALUES (1, N'DILNA-01'), (3, N'DILNA-03')
GO
SELECT ID,IDDilce,PrefixKmenZbozi,IDPracoviste,HodnotaZakazky,Autor,DatPorizeni,Zmenil,DatZmeny,BlokovaniEditoru FROM KTab_KontrolniPostupHlavicka7EK WHERE ID=1
GO
INSERT KTab_KontrolniPostupHlavicka7EK(PrefixKmenZbozi,IDPracoviste,HodnotaZakazky,BlokovaniEditoru)VALUES(N'65',1,0.000000,51)
SELECT SCOPE_IDENTITY()
GO
SELECT ID,IDDilce,PrefixKmenZbozi,IDPracoviste,HodnotaZakazky,Autor,DatPorizeni,Zmenil,DatZmeny,BlokovaniEditoru FROM KTab_KontrolniPostupHlavicka7EK WHERE ID=1
GO
UPDATE KTab_KontrolniPostupHlavicka7EK SET Zmenil=SUSER_SNAME(),
DatZmeny=GETDATE(),
BlokovaniEditoru=NULL,
HodnotaZakazky=1500.500000
WHERE ID=1
SELECT 1
GO
BEGIN TRANSACTION
DECLARE @ID INT
INSERT KTab_KontrolniPostupPolozka7EK(IDKP,TextDotazu,Typ,BlokovaniEditoru)VALUES(1,N'Průměr čepu [mm]',1,51)
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SET @ID=SCOPE_IDENTITY()
UPDATE KTab_KontrolniPostupPolozka7EK SET TextDotazu=TextDotazu+N' *' WHERE ID=@ID
IF @@ERROR<>0 GOTO CHYBAROLLBACK
COMMIT
SELECT @ID
GOTO KONEC
CHYBAROLLBACK:
ROLLBACK
KONEC:
GO
BEGIN TRANSACTION
DECLARE @ID INT
INSERT KTab_KontrolniPostupPolozka7EK(IDKP,TextDotazu,Typ,BlokovaniEditoru)VALUES(99,N'Bez hlavičky',1,51)
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SET @ID=SCOPE_IDENTITY()
UPDATE KTab_KontrolniPostupPolozka7EK SET TextDotazu=TextDotazu+N' *' WHERE ID=@ID
IF @@ERROR<>0 GOTO CHYBAROLLBACK
COMMIT
SELECT @ID
GOTO KONEC
CHYBAROLLBACK:
ROLLBACK
KONEC:
GO
BEGIN TRANSACTION
DECLARE @ID INT
UPDATE KTab_KontrolniPostupPolozka7EK SET Zmenil=SUSER_SNAME(),
DatZmeny=GETDATE(),
BlokovaniEditoru=NULL,
Typ=2
WHERE ID=1
IF @@ERROR<>0 GOTO CHYBAROLLBACK
SET @ID=1
UPDATE KTab_KontrolniPostupPolozka7EK SET TextDotazu=TextDotazu+N' *' WHERE ID=@ID
IF @@ERROR<>0 GOTO CHYBAROLLBACK
COMMIT
SELECT @ID
GOTO KONEC
CHYBAROLLBACK:
ROLLBACK
KONEC:
GO
SELECT ID, IDKP, TextDotazu, Typ, Zmenil, DatZmeny, BlokovaniEditoru FROM KTab_KontrolniPostupPolozka7EK ORDER BY ID
GO
INSERT KTab_KontrolniPostupHlavicka7EK(IDPracoviste,HodnotaZakazky,BlokovaniEditoru)VALUES(1,0.000000,51)
SELECT SCOPE_IDENTITY()
GO
UPDATE KTab_KontrolniPostupHlavicka7EK SET BlokovaniEditoru=NULL WHERE ID=2
GO
DECLARE @ID INT
SET @ID = 2
IF EXISTS(SELECT*FROM KTab_KontrolniPostupHlavicka7EK WHERE ID=@ID AND BlokovaniEditoru IS NOT NULL)
BEGIN
RAISERROR(N'Záznam je blokován jiným uživatelem - nelze smazat!', 16, 1)
RETURN
END
DELETE KTab_KontrolniPostupHlavicka7EK WHERE ID=@ID
GO
UPDATE KTab_KontrolniPostupHlavicka7EK SET BlokovaniEditoru=52 WHERE ID=1
GO
DECLARE @ID INT
SET @ID = 1
IF EXISTS(SELECT*FROM KTab_KontrolniPostupHlavicka7EK WHERE ID=@ID AND BlokovaniEditoru IS NOT NULL)
BEGIN
RAISERROR(N'Záznam je blokován jiným uživatelem - nelze smazat!', 16, 1)
RETURN
END
DELETE KTab_KontrolniPostupHlavicka7EK WHERE ID=@ID
GO
UPDATE KTab_KontrolniPostupHlavicka7EK SET BlokovaniEditoru=NULL WHERE ID=1
GO
DECLARE @ID INT
SET @ID = 1
IF EXISTS(SELECT*FROM KTab_KontrolniPostupHlavicka7EK WHERE ID=@ID AND BlokovaniEditoru IS NOT NULL)
BEGIN
RAISERROR(N'Záznam je blokován jiným uživatelem - nelze smazat!', 16, 1)
RETURN
END
DELETE KTab_KontrolniPostupHlavicka7EK WHERE ID=@ID
GO
SELECT ID FROM KTab_KontrolniPostupHlavicka7EK ORDER BY ID
GO
DECLARE @ID INT
SET @ID = 0
DECLARE @Mazat BIT
SET @Mazat = 1
BEGIN TRANSACTION
 IF @ID=0 BEGIN RAISERROR(N'Základní konfiguraci není možné smazat',16,1) ROLLBACK RETURN END 
IF @@ERROR <> 0 GOTO CHYBAROLLBACK
IF @Mazat = 1
BEGIN
DELETE KTab_LCDKonfigurace7EK WHERE ID=@ID
IF @@ERROR <> 0 GOTO CHYBAROLLBACK
END
IF @@TRANCOUNT <> 0 COMMIT
RETURN
CHYBAROLLBACK:
IF @@TRANCOUNT <> 0 ROLLBACK
GO
DECLARE @ID INT
SET @ID = 3
DECLARE @Mazat BIT
SET @Mazat = 1
BEGIN TRANSACTION
 IF @ID=0 BEGIN RAISERROR(N'Základní konfiguraci není možné smazat',16,1) ROLLBACK RETURN END 
IF @@ERROR <> 0 GOTO CHYBAROLLBACK
IF @Mazat = 1
BEGIN
DELETE KTab_LCDKonfigurace7EK WHERE ID=@ID
IF @@ERROR <> 0 GOTO CHYBAROLLBACK
END
IF @@TRANCOUNT <> 0 COMMIT
RETURN
CHYBAROLLBACK:
IF @@TRANCOUNT <> 0 ROLLBACK
GO
SELECT ID, NazevPocitace, @@TRANCOUNT FROM KTab_LCDKonfigurace7EK ORDER BY ID
GO
UPDATE KTab_LCDKonfigurace7EK SET Zmenil=SUSER_SNAME(),
DatZmeny=GETDATE(),
DatumBlokaceTiskuStitkuSVC='20260803 05:58:30.120',
LimitCasuVP=5400.000000,
JmenoTiskarnyTiskStitku=N'Zebra ZD420 (dílna)'
WHERE ID=1
SELECT 1
GO
SELECT ID, DatumBlokaceTiskuStitkuSVC, LimitCasuVP, JmenoTiskarnyTiskStitku, Zmenil, DatZmeny FROM KTab_LCDKonfigurace7EK WHERE ID=1
GO
EXEC dbo.hp_NajdiPrvniVolny N'KTab_LCDKonfigurace7EK',N'ID',1,2147483647,N'',0,1
GO
EXEC dbo.hp_NajdiPrvniVolny N'KTab_LCDKonfigurace7EK',N'ID',1,2147483647,N'NazevPocitace<>N''''',0,0
GO
SELECT NazevSys FROM TabObecnyPrehled WHERE Cislo=3
GO
SELECT FormLeft,FormTop,FormWidth,FormHeight,Maximized
FROM TabVelikostEditOkna
WHERE LoginName = SUSER_SNAME() AND FormIdent = N'TedKontrolniPostupHlavickahvw__KontrolniPostupHlavicka7EK'
GO
IF EXISTS(SELECT*FROM TabVelikostEditOkna
WHERE LoginName = SUSER_SNAME() AND FormIdent = N'TedKontrolniPostupHlavickahvw__KontrolniPostupHlavicka7EK')
UPDATE TabVelikostEditOkna SET
FormLeft=120,
FormTop=80,
FormWidth=640,
FormHeight=480,
Maximized=0
WHERE LoginName = SUSER_SNAME() AND FormIdent = N'TedKontrolniPostupHlavickahvw__KontrolniPostupHlavicka7EK'
ELSE
INSERT TabVelikostEditOkna(
FormIdent, FormLeft, FormTop, FormWidth, FormHeight, Maximized)
VALUES(N'TedKontrolniPostupHlavickahvw__KontrolniPostupHlavicka7EK',120,80,640,480,0)
GO
IF EXISTS(SELECT*FROM TabVelikostEditOkna
WHERE LoginName = SUSER_SNAME() AND FormIdent = N'TedKontrolniPostupHlavickahvw__KontrolniPostupHlavicka7EK')
UPDATE TabVelikostEditOkna SET
FormLeft=NULL,
FormTop=NULL,
FormWidth=NULL,
FormHeight=NULL,
Maximized=1
WHERE LoginName = SUSER_SNAME() AND FormIdent = N'TedKontrolniPostupHlavickahvw__KontrolniPostupHlavicka7EK'
ELSE
INSERT TabVelikostEditOkna(
FormIdent, FormLeft, FormTop, FormWidth, FormHeight, Maximized)
VALUES(N'TedKontrolniPostupHlavickahvw__KontrolniPostupHlavicka7EK',NULL,NULL,NULL,NULL,1)
GO
SELECT FormLeft,FormTop,FormWidth,FormHeight,Maximized
FROM TabVelikostEditOkna
WHERE LoginName = SUSER_SNAME() AND FormIdent = N'TedKontrolniPostupHlavickahvw__KontrolniPostupHlavicka7EK'
GO
DELETE FROM TabVelikostEditOkna
WHERE LoginName = SUSER_SNAME() AND FormIdent = N'TedKontrolniPostupHlavickahvw__KontrolniPostupHlavicka7EK'
GO
