-- Control procedures in the main overview: which header applies to a run (the part's own, a
-- registration-number prefix within its order-value threshold, the workplace's), listed before
-- and after the headers change.
-- Recorded from the plug-in by RecordedCorpusTest; do not edit.
-- Set-up: control-procedure headers and items, and three started runs.
INSERT INTO TabStrom (Cislo, Nazev, Sklad) VALUES (N'200', N'Obrobna', 0), (N'002', N'Sklad výrobků', 1)
INSERT INTO TabMJ (Kod, Nazev) VALUES (N'ks', N'kus')
INSERT INTO TabRadyPrikazu (Rada, Nazev) VALUES (N'VP', N'Výrobní příkazy')
INSERT INTO TabSkupinyZbozi (SkupZbo, Nazev) VALUES (N'600', N'Výrobky')
INSERT INTO TabKmenZbozi (SkupZbo, RegCis, Nazev1, MJEvidence) VALUES (N'600', N'600001', N'Pohon', N'ks'),
    (N'600', N'650001', N'Převodovka', N'ks'), (N'600', N'700001', N'Rám', N'ks')
INSERT INTO TabCisZam (Cislo, Prijmeni, Jmeno, PrijmeniJmeno, Stredisko) VALUES (101, N'Novák', N'Jan', N'Novák Jan', N'200')
INSERT INTO TabCPraco (Pracoviste, Nazev, IDTabStrom) VALUES (N'CNC01', N'Soustruh', N'200'), (N'SVA02', N'Svařování', N'200')
INSERT INTO TabCisOrg (CisloOrg, Nazev) VALUES (1001, N'Strojírny Jih')
INSERT INTO TabPrikaz (Rada, Prikaz, RadaPrikaz, IDTabKmen, IDPrikazRidici, kusy_zad, kusy_ciste, kusy_zive, StavPrikazu,
    KmenoveStredisko, CelkNakl) VALUES (N'VP', 1, N'VP/000001', 1, 1, 10, 10, 10, 30, N'002', 15000),
    (N'VP', 2, N'VP/000002', 2, 2, 5, 5, 5, 30, N'002', 500), (N'VP', 3, N'VP/000003', 3, 3, 1, 1, 1, 30, N'002', 0)
INSERT INTO TabPrPostup (IDPrikaz, Doklad, Alt, Operace, Nazev, pracoviste, Dilec, Kusy_zad, Kusy_zive) VALUES
    (1, 1, N'A', N'  10', N'Soustružení', 1, 1, 10, 10), (2, 1, N'A', N'  10', N'Soustružení', 1, 2, 5, 5),
    (3, 1, N'A', N'  10', N'Svařování', 2, 3, 1, 1)
INSERT INTO TabDokladyZbozi (RadaDokladu, DruhPohybuZbo, PoradoveCislo, ParovaciZnak, CisloOrg) VALUES (N'OBP', 9, 1, N'OBP-000001', 1001)
INSERT INTO TabStavSkladu (IDSklad, IDKmenZbozi, Mnozstvi) VALUES (N'002', 1, 0)
INSERT INTO TabPohybyZbozi (IDDoklad, IDZboSklad, Mnozstvi) VALUES (1, 1, 10)
INSERT INTO TabPrikazZdrojOZ (IDPrikaz, IDRezervace) VALUES (1, 1)
INSERT INTO KTab_KontrolniPostupHlavicka7EK (IDDilce, PrefixKmenZbozi, IDPracoviste, HodnotaZakazky) VALUES
    (1, NULL, 1, 0), (NULL, N'65', 1, 1000), (NULL, N'  ', 2, 0)
INSERT INTO KTab_KontrolniPostupPolozka7EK (IDKP, TextDotazu, Typ) VALUES (1, N'Průměr čepu [mm]', 1),
    (1, N'Povrch bez vad', 2), (2, N'Vůle převodovky', 1), (3, N'Svar bez pórů', 2)
INSERT INTO KTab_LCDTerminal7EK (Akce, DatumPor, IDZam, IDPracoviste, IDPrikaz, Doklad, Alt) VALUES
    (10, '20260803 05:00', 1, 1, 1, 1, N'A'), (10, '20260803 05:10', 1, 1, 2, 1, N'A'),
    (10, '20260803 05:20', 1, 2, 3, 1, N'A')
UPDATE KTab_LCDTerminal7EK SET ID1 = ID
GO
-- The main overview defined; its rows mark the runs a control procedure applies to.
SELECT DefView, DefAttrs, CASE WHEN OBJECT_ID(N'[dbo].[hvw__LCDPrehledOperaci7EK]') IS NULL THEN 0 ELSE 1 END FROM TabObecnyPrehled WHERE NazevSys = N'hvw__LCDPrehledOperaci7EK'
GO
DECLARE @NazevSys NVARCHAR(128), @DefView NVARCHAR(MAX), @Ulozeny NVARCHAR(MAX), @Cislo INT, @Objekt NVARCHAR(300), @Chyba NVARCHAR(2048)
SET @NazevSys = N'hvw__LCDPrehledOperaci7EK'
SET @DefView = N'SELECT X_ID=PrP.ID, X_IDPrikaz=PrP.IDPrikaz, X_Doklad=PrP.Doklad, X_Alt=PrP.Alt,
  X_IDZamestnanec=T.IDZam, X_IDPracoviste=PrP.pracoviste, X_IDKmenZbozi=KZ.ID,
  X_CisloZakazky=ISNULL(Z.CisloZakazky,''''), X_ID1Operace=PrP.ID1,
  X_IDLogLCD=ISNULL(TPrerABezob.ID,T.ID),
  X_MaKontrolniPostup=CASE WHEN KPH.ID IS NULL THEN 0 ELSE 1 END,
  PrikazRada=P.Rada, PrikazCislo=P.Prikaz, SkupZbo=KZ.SkupZbo, RegCis=KZ.RegCis, Nazev1_KZ=KZ.Nazev1,
  Kusy_zad=PrP.Kusy_zad, Kusy_Zive=PrP.Kusy_zive,
  PocetPomocniku=(SELECT COUNT(*) FROM KTab_LCDTerminal7EK H
    WHERE H.PomocnikProIDKolegy=T.ID AND H.Akce=40 AND H.IDKolegy IS NULL),
  X_AkceLCD=ISNULL(TPrerABezob.Akce,T.Akce),
  NazevAkce=CASE ISNULL(TPrerABezob.Akce,T.Akce) WHEN 10 THEN N''Zahájená operace'' WHEN 20 THEN N''Přerušená operace'' WHEN 30 THEN N''Bezobslužná operace'' END,
  Operace=PrP.Operace, OperaceNazev=PrP.Nazev
FROM KTab_LCDTerminal7EK T
INNER JOIN TabPrikaz P ON P.ID=T.IDPrikaz
INNER JOIN TabPrPostup PrP ON PrP.IDPrikaz=P.ID AND PrP.IDOdchylkyDo IS NULL AND PrP.Doklad=T.Doklad
  AND PrP.Alt=T.Alt
INNER JOIN TabKmenZbozi KZ ON KZ.ID=PrP.Dilec
LEFT OUTER JOIN TabZakazka Z ON Z.ID=P.IDZakazka
LEFT OUTER JOIN KTab_LCDTerminal7EK TPrerABezob ON TPrerABezob.ID=-T.IDKolegy
  AND TPrerABezob.Akce IN (20,30)
OUTER APPLY (SELECT h.ID FROM (SELECT TOP 1 ph.ID, ph.HodnotaZakazky
    FROM KTab_KontrolniPostupHlavicka7EK ph
    WHERE ph.IDPracoviste=T.IDPracoviste AND (
      (ph.IDDilce=KZ.ID AND LTRIM(RTRIM(ISNULL(ph.PrefixKmenZbozi,'''')))='''')
      OR (LTRIM(RTRIM(ISNULL(ph.PrefixKmenZbozi,'''')))>'''' AND KZ.RegCis LIKE ph.PrefixKmenZbozi+''%''
        AND ph.IDDilce IS NULL)
      OR (LTRIM(RTRIM(ISNULL(ph.PrefixKmenZbozi,'''')))='''' AND ph.IDDilce IS NULL))
    ORDER BY CASE WHEN ph.IDDilce=KZ.ID THEN 3
      WHEN LTRIM(RTRIM(ISNULL(ph.PrefixKmenZbozi,'''')))>'''' THEN 2 ELSE 1 END DESC, ph.ID) h
  WHERE h.HodnotaZakazky=0 OR h.HodnotaZakazky<=P.CelkNakl) AS KPH
WHERE T.Akce=10 AND T.IDKolegy IS NULL AND T.PomocnikProIDKolegy IS NULL
UNION ALL
SELECT X_ID=PrP.ID, X_IDPrikaz=PrP.IDPrikaz, X_Doklad=PrP.Doklad, X_Alt=PrP.Alt,
  X_IDZamestnanec=T.IDZam, X_IDPracoviste=PrP.pracoviste, X_IDKmenZbozi=KZ.ID,
  X_CisloZakazky=ISNULL(Z.CisloZakazky,''''), X_ID1Operace=PrP.ID1,
  X_IDLogLCD=ISNULL(TPrerABezob.ID,T.ID),
  X_MaKontrolniPostup=CASE WHEN KPH.ID IS NULL THEN 0 ELSE 1 END,
  PrikazRada=P.Rada, PrikazCislo=P.Prikaz, SkupZbo=KZ.SkupZbo, RegCis=KZ.RegCis, Nazev1_KZ=KZ.Nazev1,
  Kusy_zad=PrP.Kusy_zad, Kusy_Zive=PrP.Kusy_zive,
  PocetPomocniku=(SELECT COUNT(*) FROM KTab_LCDTerminal7EK H
    WHERE H.PomocnikProIDKolegy=T.ID AND H.Akce=40 AND H.IDKolegy IS NULL),
  X_AkceLCD=ISNULL(TPrerABezob.Akce,T.Akce),
  NazevAkce=CASE ISNULL(TPrerABezob.Akce,T.Akce) WHEN 10 THEN N''Zahájená operace'' WHEN 20 THEN N''Přerušená operace'' WHEN 30 THEN N''Bezobslužná operace'' END,
  Operace=PrP.Operace, OperaceNazev=PrP.Nazev
FROM KTab_LCDTerminal7EK T
INNER JOIN TabPrikaz P ON P.ID=T.IDPrikaz
INNER JOIN TabPrPostup PrP ON PrP.IDPrikaz=P.ID AND PrP.IDOdchylkyDo IS NULL AND PrP.Doklad=T.Doklad
  AND PrP.Alt=T.Alt
INNER JOIN TabKmenZbozi KZ ON KZ.ID=PrP.Dilec
LEFT OUTER JOIN TabZakazka Z ON Z.ID=P.IDZakazka
LEFT OUTER JOIN KTab_LCDTerminal7EK TPrerABezob ON TPrerABezob.ID=-T.IDKolegy
  AND TPrerABezob.Akce IN (20,30)
OUTER APPLY (SELECT h.ID FROM (SELECT TOP 1 ph.ID, ph.HodnotaZakazky
    FROM KTab_KontrolniPostupHlavicka7EK ph
    WHERE ph.IDPracoviste=T.IDPracoviste AND (
      (ph.IDDilce=KZ.ID AND LTRIM(RTRIM(ISNULL(ph.PrefixKmenZbozi,'''')))='''')
      OR (LTRIM(RTRIM(ISNULL(ph.PrefixKmenZbozi,'''')))>'''' AND KZ.RegCis LIKE ph.PrefixKmenZbozi+''%''
        AND ph.IDDilce IS NULL)
      OR (LTRIM(RTRIM(ISNULL(ph.PrefixKmenZbozi,'''')))='''' AND ph.IDDilce IS NULL))
    ORDER BY CASE WHEN ph.IDDilce=KZ.ID THEN 3
      WHEN LTRIM(RTRIM(ISNULL(ph.PrefixKmenZbozi,'''')))>'''' THEN 2 ELSE 1 END DESC, ph.ID) h
  WHERE h.HodnotaZakazky=0 OR h.HodnotaZakazky<=P.CelkNakl) AS KPH
WHERE T.Akce=10 AND T.IDKolegy<=0 AND T.PomocnikProIDKolegy IS NULL'
SET @Objekt = N'[dbo].[hvw__LCDPrehledOperaci7EK]'
BEGIN TRY
BEGIN TRANSACTION
SELECT @Cislo = Cislo, @Ulozeny = DefView FROM TabObecnyPrehled WITH (UPDLOCK, HOLDLOCK) WHERE NazevSys = @NazevSys
IF @Cislo IS NULL OR @Ulozeny IS NULL OR OBJECT_ID(@Objekt) IS NULL OR CAST(@Ulozeny AS VARBINARY(MAX)) <> CAST(@DefView AS VARBINARY(MAX))
BEGIN
IF OBJECT_ID(@Objekt) IS NOT NULL DROP VIEW [dbo].[hvw__LCDPrehledOperaci7EK]
EXEC(N'CREATE VIEW [dbo].[hvw__LCDPrehledOperaci7EK] AS
SELECT X_ID=PrP.ID, X_IDPrikaz=PrP.IDPrikaz, X_Doklad=PrP.Doklad, X_Alt=PrP.Alt,
  X_IDZamestnanec=T.IDZam, X_IDPracoviste=PrP.pracoviste, X_IDKmenZbozi=KZ.ID,
  X_CisloZakazky=ISNULL(Z.CisloZakazky,''''), X_ID1Operace=PrP.ID1,
  X_IDLogLCD=ISNULL(TPrerABezob.ID,T.ID),
  X_MaKontrolniPostup=CASE WHEN KPH.ID IS NULL THEN 0 ELSE 1 END,
  PrikazRada=P.Rada, PrikazCislo=P.Prikaz, SkupZbo=KZ.SkupZbo, RegCis=KZ.RegCis, Nazev1_KZ=KZ.Nazev1,
  Kusy_zad=PrP.Kusy_zad, Kusy_Zive=PrP.Kusy_zive,
  PocetPomocniku=(SELECT COUNT(*) FROM KTab_LCDTerminal7EK H
    WHERE H.PomocnikProIDKolegy=T.ID AND H.Akce=40 AND H.IDKolegy IS NULL),
  X_AkceLCD=ISNULL(TPrerABezob.Akce,T.Akce),
  NazevAkce=CASE ISNULL(TPrerABezob.Akce,T.Akce) WHEN 10 THEN N''Zahájená operace'' WHEN 20 THEN N''Přerušená operace'' WHEN 30 THEN N''Bezobslužná operace'' END,
  Operace=PrP.Operace, OperaceNazev=PrP.Nazev
FROM KTab_LCDTerminal7EK T
INNER JOIN TabPrikaz P ON P.ID=T.IDPrikaz
INNER JOIN TabPrPostup PrP ON PrP.IDPrikaz=P.ID AND PrP.IDOdchylkyDo IS NULL AND PrP.Doklad=T.Doklad
  AND PrP.Alt=T.Alt
INNER JOIN TabKmenZbozi KZ ON KZ.ID=PrP.Dilec
LEFT OUTER JOIN TabZakazka Z ON Z.ID=P.IDZakazka
LEFT OUTER JOIN KTab_LCDTerminal7EK TPrerABezob ON TPrerABezob.ID=-T.IDKolegy
  AND TPrerABezob.Akce IN (20,30)
OUTER APPLY (SELECT h.ID FROM (SELECT TOP 1 ph.ID, ph.HodnotaZakazky
    FROM KTab_KontrolniPostupHlavicka7EK ph
    WHERE ph.IDPracoviste=T.IDPracoviste AND (
      (ph.IDDilce=KZ.ID AND LTRIM(RTRIM(ISNULL(ph.PrefixKmenZbozi,'''')))='''')
      OR (LTRIM(RTRIM(ISNULL(ph.PrefixKmenZbozi,'''')))>'''' AND KZ.RegCis LIKE ph.PrefixKmenZbozi+''%''
        AND ph.IDDilce IS NULL)
      OR (LTRIM(RTRIM(ISNULL(ph.PrefixKmenZbozi,'''')))='''' AND ph.IDDilce IS NULL))
    ORDER BY CASE WHEN ph.IDDilce=KZ.ID THEN 3
      WHEN LTRIM(RTRIM(ISNULL(ph.PrefixKmenZbozi,'''')))>'''' THEN 2 ELSE 1 END DESC, ph.ID) h
  WHERE h.HodnotaZakazky=0 OR h.HodnotaZakazky<=P.CelkNakl) AS KPH
WHERE T.Akce=10 AND T.IDKolegy IS NULL AND T.PomocnikProIDKolegy IS NULL
UNION ALL
SELECT X_ID=PrP.ID, X_IDPrikaz=PrP.IDPrikaz, X_Doklad=PrP.Doklad, X_Alt=PrP.Alt,
  X_IDZamestnanec=T.IDZam, X_IDPracoviste=PrP.pracoviste, X_IDKmenZbozi=KZ.ID,
  X_CisloZakazky=ISNULL(Z.CisloZakazky,''''), X_ID1Operace=PrP.ID1,
  X_IDLogLCD=ISNULL(TPrerABezob.ID,T.ID),
  X_MaKontrolniPostup=CASE WHEN KPH.ID IS NULL THEN 0 ELSE 1 END,
  PrikazRada=P.Rada, PrikazCislo=P.Prikaz, SkupZbo=KZ.SkupZbo, RegCis=KZ.RegCis, Nazev1_KZ=KZ.Nazev1,
  Kusy_zad=PrP.Kusy_zad, Kusy_Zive=PrP.Kusy_zive,
  PocetPomocniku=(SELECT COUNT(*) FROM KTab_LCDTerminal7EK H
    WHERE H.PomocnikProIDKolegy=T.ID AND H.Akce=40 AND H.IDKolegy IS NULL),
  X_AkceLCD=ISNULL(TPrerABezob.Akce,T.Akce),
  NazevAkce=CASE ISNULL(TPrerABezob.Akce,T.Akce) WHEN 10 THEN N''Zahájená operace'' WHEN 20 THEN N''Přerušená operace'' WHEN 30 THEN N''Bezobslužná operace'' END,
  Operace=PrP.Operace, OperaceNazev=PrP.Nazev
FROM KTab_LCDTerminal7EK T
INNER JOIN TabPrikaz P ON P.ID=T.IDPrikaz
INNER JOIN TabPrPostup PrP ON PrP.IDPrikaz=P.ID AND PrP.IDOdchylkyDo IS NULL AND PrP.Doklad=T.Doklad
  AND PrP.Alt=T.Alt
INNER JOIN TabKmenZbozi KZ ON KZ.ID=PrP.Dilec
LEFT OUTER JOIN TabZakazka Z ON Z.ID=P.IDZakazka
LEFT OUTER JOIN KTab_LCDTerminal7EK TPrerABezob ON TPrerABezob.ID=-T.IDKolegy
  AND TPrerABezob.Akce IN (20,30)
OUTER APPLY (SELECT h.ID FROM (SELECT TOP 1 ph.ID, ph.HodnotaZakazky
    FROM KTab_KontrolniPostupHlavicka7EK ph
    WHERE ph.IDPracoviste=T.IDPracoviste AND (
      (ph.IDDilce=KZ.ID AND LTRIM(RTRIM(ISNULL(ph.PrefixKmenZbozi,'''')))='''')
      OR (LTRIM(RTRIM(ISNULL(ph.PrefixKmenZbozi,'''')))>'''' AND KZ.RegCis LIKE ph.PrefixKmenZbozi+''%''
        AND ph.IDDilce IS NULL)
      OR (LTRIM(RTRIM(ISNULL(ph.PrefixKmenZbozi,'''')))='''' AND ph.IDDilce IS NULL))
    ORDER BY CASE WHEN ph.IDDilce=KZ.ID THEN 3
      WHEN LTRIM(RTRIM(ISNULL(ph.PrefixKmenZbozi,'''')))>'''' THEN 2 ELSE 1 END DESC, ph.ID) h
  WHERE h.HodnotaZakazky=0 OR h.HodnotaZakazky<=P.CelkNakl) AS KPH
WHERE T.Akce=10 AND T.IDKolegy<=0 AND T.PomocnikProIDKolegy IS NULL')
IF @Cislo IS NULL
BEGIN
EXEC @Cislo = dbo.hp_NajdiPrvniVolny N'TabObecnyPrehled', N'Cislo', 1, 9999999, N'', 1, 0
IF @Cislo IS NULL OR @Cislo < 1 RAISERROR(N'Čísla přehledů byla vyčerpána!', 16, 1)
INSERT TabObecnyPrehled(Skupina, Cislo, Nazev, NazevSys, DefView, DefAttrs) VALUES(N'Plg_TerminatekOperaci', @Cislo, N'Vnitřní přehled operací', @NazevSys, @DefView, N'X_ID00011
X_IDPrikaz00012
X_DokladDoklad00013
X_AltAlt00014
X_IDZamestnanec00015
X_IDPracoviste00016
X_IDKmenZbozi00017
X_CisloZakazkyČíslo zakázky00018
X_ID1Operace00019
X_IDLogLCD600110
X_MaKontrolniPostup000111
PrikazRadaŘada příkazu2010112
PrikazCisloPříkaz2010113
SkupZboSZ1510114
RegCisReg. č.4010115
Nazev1_KZNázev 110010116
Kusy_zadKusy zadané3010117
Kusy_ZiveKusy živé3010118
PocetPomocnikuPočet pomocníků3510119
X_AkceLCD000120
NazevAkceStav operace4510121
OperaceOperace2010122
OperaceNazevNázev operace10010123')
END
ELSE
UPDATE TabObecnyPrehled SET DefView = @DefView, DefAttrs = N'X_ID00011
X_IDPrikaz00012
X_DokladDoklad00013
X_AltAlt00014
X_IDZamestnanec00015
X_IDPracoviste00016
X_IDKmenZbozi00017
X_CisloZakazkyČíslo zakázky00018
X_ID1Operace00019
X_IDLogLCD600110
X_MaKontrolniPostup000111
PrikazRadaŘada příkazu2010112
PrikazCisloPříkaz2010113
SkupZboSZ1510114
RegCisReg. č.4010115
Nazev1_KZNázev 110010116
Kusy_zadKusy zadané3010117
Kusy_ZiveKusy živé3010118
PocetPomocnikuPočet pomocníků3510119
X_AkceLCD000120
NazevAkceStav operace4510121
OperaceOperace2010122
OperaceNazevNázev operace10010123' WHERE NazevSys = @NazevSys
END
COMMIT TRANSACTION
END TRY
BEGIN CATCH
IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION
SET @Chyba = ERROR_MESSAGE()
RAISERROR(N'%s', 16, 1, @Chyba)
END CATCH
GO
SELECT Cislo FROM TabObecnyPrehled WHERE NazevSys = N'hvw__LCDPrehledOperaci7EK'
GO
SELECT DefAttrs FROM TabObecnyPrehled WHERE NazevSys = N'hvw__LCDPrehledOperaci7EK'
GO
SELECT c.name, bt.name FROM dbo.syscolumns c INNER JOIN dbo.systypes bt ON bt.xusertype = c.xtype WHERE c.id = OBJECT_ID(N'[dbo].[hvw__LCDPrehledOperaci7EK]') ORDER BY c.colid
GO
SELECT * FROM hvw__LCDPrehledOperaci7EK ORDER BY X_ID
GO
-- Set-up: the prefix's header raised above the order's costs, the part's header removed.
UPDATE KTab_KontrolniPostupHlavicka7EK SET HodnotaZakazky = 1000000 WHERE ID = 2
DELETE FROM KTab_KontrolniPostupPolozka7EK WHERE IDKP = 1
DELETE FROM KTab_KontrolniPostupHlavicka7EK WHERE ID = 1
GO
-- The rows again.
SELECT DefAttrs FROM TabObecnyPrehled WHERE NazevSys = N'hvw__LCDPrehledOperaci7EK'
GO
SELECT c.name, bt.name FROM dbo.syscolumns c INNER JOIN dbo.systypes bt ON bt.xusertype = c.xtype WHERE c.id = OBJECT_ID(N'[dbo].[hvw__LCDPrehledOperaci7EK]') ORDER BY c.colid
GO
SELECT * FROM hvw__LCDPrehledOperaci7EK ORDER BY X_ID
GO
