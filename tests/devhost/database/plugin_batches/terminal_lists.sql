-- The terminal's lists: the host's global settings, the main overview of operations defined on
-- first use (its view, its registration, the column types read back) and listed, and an operation
-- loaded by bar code or by event-log row, then started.
-- Recorded from the plug-in by RecordedCorpusTest; do not edit.
-- Set-up: production data and the event log.
INSERT INTO TabHGlob (Legislativa, DelkaPoziceKV, ZarovnaniPoziceKV, DelkaRegCislaZbozi, ZarovnaniRegCislaZbozi,
    ZarovnaniOperaceTechPos, RadaPrijemZmetku) VALUES (0, 4, 1, 6, 1, 2, N'PZN')
INSERT INTO TabStrom (Cislo, CisloStr, Nazev, Sklad) VALUES (N'001', N'0.01', N'Sklad materiálu', 1),
    (N'002', N'0.02', N'Sklad výrobků', 1), (N'003', N'0.03', N'Sklad neshod', 1), (N'200', N'2.00', N'Obrobna', 0), (N'210', N'2.10', N'Svařovna', 0),
    (N'300', N'3.00', N'Montáž', 0)
INSERT INTO TabMJ (Kod, Nazev, Nedelitelna) VALUES (N'ks', N'kus', 1), (N'kg', N'kilogram', 0)
INSERT INTO TabSkupinyZbozi (SkupZbo, Nazev) VALUES (N'100', N'Materiál'), (N'600', N'Výrobky')
INSERT INTO TabKmenZbozi (SkupZbo, RegCis, Nazev1, MJEvidence, KontrolaVyrC) VALUES
    (N'600', N'600001', N'Pohon', N'ks', N'A'), (N'100', N'100001', N'Tyč 20', N'ks', N'N'),
    (N'100', N'100002', N'Plech 2 mm', N'kg', N'N'), (N'100', N'200001', N'Šroub M8', N'ks', N'A')
INSERT INTO TabStavSkladu (IDSklad, IDKmenZbozi, Mnozstvi) VALUES (N'001', 2, 100), (N'001', 3, 25.5),
    (N'002', 1, 0), (N'001', 4, 2), (N'002', 3, 4)
INSERT INTO TabUmisteni (IDSklad, Kod, Nazev) VALUES (N'001', N'A-01-01', N'Regál A'), (N'002', N'H-01', N'Hala 1'),
    (N'002', N'H-03', N'Hala 3'), (N'003', N'N-01', N'Neshody'), (N'001', N'A-09-09', N'Blokovaný regál')
INSERT INTO TabUmisteni_EXT (ID, _UmisteniProPrijemZVyroby, _UmisteniProPrijemZmetku) VALUES (2, 1, 0), (3, 1, 0),
    (4, 0, 1)
INSERT INTO TabVyrCS (IDStavSkladu, Nazev1, Mnozstvi) VALUES (4, N'200001000000001', 1), (4, N'200001000000002', 1)
INSERT INTO Korvel_PohybUmisteni (IDStavSkladu, IDKmenZbozi, IDVyrCis, IDUmisteni, DruhPohybu, Mnozstvi) VALUES
    (1, 2, NULL, 1, 0, 100), (2, 3, NULL, 1, 0, 25.5), (4, 4, 1, 1, 0, 1), (4, 4, 2, 1, 0, 1), (5, 3, NULL, 2, 0, 4)
INSERT INTO TabBarCodeZbo (IDKmenZbo, BarCode) VALUES (2, N'8590000000017'), (3, N'8590000000024')
INSERT INTO TabZakazka (CisloZakazky, Nazev) VALUES (N'Z-2026-01', N'Pohony')
INSERT INTO TabRadyPrikazu (Rada, Nazev) VALUES (N'VP', N'Výrobní příkazy')
INSERT INTO TabCisZam (Cislo, Prijmeni, Jmeno, PrijmeniJmeno, Stredisko) VALUES (101, N'Novák', N'Jan', N'Novák Jan', N'200'),
    (102, N'Dvořáková', N'Eva', N'Dvořáková Eva', N'300')
INSERT INTO TabCPraco (Pracoviste, Nazev, IDTabStrom, Blokovano) VALUES (N'CNC01', N'Soustruh', N'200', 0),
    (N'SVA02', N'Svařovací linka', N'210', 0), (N'OHR01', N'Ohraňovací lis', N'200', 1)
INSERT INTO TabCPraco_EXT (ID, _SdruzeniOperaci, _UmisteniZpracovaniVP) VALUES (1, 0, N'V-OBR'), (2, 1, NULL)
INSERT INTO TabPrikaz (Rada, Prikaz, RadaPrikaz, IDTabKmen, IDZakazka, IDPrikazRidici, kusy_zad, kusy_ciste, kusy_zive,
    StavPrikazu, KmenoveStredisko, CelkNakl) VALUES
    (N'VP', 1, N'VP/000001', 1, 1, 1, 10, 10, 10, 30, N'001', 15000),
    (N'VP', 2, N'VP/000002', 1, NULL, 2, 5, 5, 5, 20, N'002', 0)
INSERT INTO TabPrPostup (IDPrikaz, Doklad, Alt, Operace, Nazev, pracoviste, Dilec, Barcode, Kusy_zad, Kusy_zive,
    KusyPredOperaci, Odvadeci, TAC_S, DavkaTPV_VO, TBC_N, TEC_N) VALUES
    (1, 1, N'A', N'  10', N'Soustružení', 1, 1, N'A000000101B', 10, 10, 10, 0, 120, 1, 15, 5),
    (1, 2, N'A', N'  20', N'Svařování', 2, 1, N'A000000102B', 10, 6, 0, 0, 300, 2, 10, 0),
    (1, 3, N'A', N'  30', N'Kontrola', 1, 1, N'A000000103B', 10, 0, 0, 1, 60, 1, 0, 0),
    (2, 1, N'A', N'  10', N'Soustružení', 1, 1, N'A000000201B', 5, 5, 5, 0, 120, 1, 15, 5)
UPDATE TabPrPostup SET ID1 = ID
INSERT INTO TabVyrPerZdroje (Nazev, IDZam) VALUES (N'Novák', 1)
INSERT INTO TabAdvKapacPlan (Nazev, Aktivni) VALUES (N'Týden 32', 1), (N'Týden 31', 0)
INSERT INTO TabAdvKPDavky (IDAdvKapacPlan, LocalID, IDPrikaz, DokladPrPostup, AltPrPostup) VALUES (1, 1, 1, 2, N'A'),
    (2, 1, 1, 1, N'A')
INSERT INTO TabAdvKPProfese (IDAdvKapacPlan, LocalID, LocalIDDavky, IDVyrPerZdroje) VALUES (1, 1, 1, 1), (2, 1, 1, 1)
INSERT INTO TabPrikazMzdyAZmetky (IDPrikaz, DokladPrPostup, AltPrPostup, kusy_odv, Sk_cas_S, Sk_cas_N, Sk_cas_Obsluhy_S,
    Sk_cas_Obsluhy_N, Zamestnanec, IDPracoviste) VALUES
    (1, 1, N'A', 4, 1800, 30, 1800, 30, 1, 1), (1, 1, N'A', 2, 900, 15, 900, 15, 1, 1), (1, 2, N'A', 4, 3600, 60, 3600, 60, 2, 2)
INSERT INTO KTab_LCDTerminal7EK (Akce, DatumPor, IDZam, IDPracoviste, IDPrikaz, Doklad, Alt) VALUES
    (10, '20260803 05:00', 1, 1, 1, 1, N'A'), (20, '20260803 05:30', 1, 1, 1, 1, N'A')
UPDATE KTab_LCDTerminal7EK SET ID1 = 1
UPDATE KTab_LCDTerminal7EK SET IDKolegy = -2 WHERE ID = 1
GO
-- The host's global settings as the screens read them.
SELECT * FROM TabHGlob
GO
-- The main overview defined on first use, and by a second terminal (nothing written).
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
SELECT DefView, DefAttrs, CASE WHEN OBJECT_ID(N'[dbo].[hvw__LCDPrehledOperaci7EK]') IS NULL THEN 0 ELSE 1 END FROM TabObecnyPrehled WHERE NazevSys = N'hvw__LCDPrehledOperaci7EK'
GO
SELECT Cislo FROM TabObecnyPrehled WHERE NazevSys = N'hvw__LCDPrehledOperaci7EK'
GO
-- Its rows.
SELECT DefAttrs FROM TabObecnyPrehled WHERE NazevSys = N'hvw__LCDPrehledOperaci7EK'
GO
SELECT c.name, bt.name FROM dbo.syscolumns c INNER JOIN dbo.systypes bt ON bt.xusertype = c.xtype WHERE c.id = OBJECT_ID(N'[dbo].[hvw__LCDPrehledOperaci7EK]') ORDER BY c.colid
GO
SELECT * FROM hvw__LCDPrehledOperaci7EK ORDER BY X_ID
GO
SELECT TOP 1 PozadovatHeslo=CASE WHEN PozadovatHeslo=1 THEN 1 ELSE 0 END ,HesloLCDQuit=isnull(HesloLCDQuit,''),ZpusobPrihlaseni,COM_PortTXT=COM_Port,COM_PocetZnakuNaCipu,COM_PocetOriznutoZleva,COM_PocetOriznutoZprava,MaxCasNeaktivitaMin,SysNazevSlSKodemCipu,SysNazevSlSHeslemZam,COMDebug=CASE WHEN COMDebug=1 THEN 1 ELSE 0 END,IDTiskuStitkuSVC=ISNULL(IDTiskuStitkuSVC,0),IDTiskuStitkuBezVC=ISNULL(IDTiskuStitkuBezVC,0),JmenoTiskarnyTiskStitku=ISNULL(JmenoTiskarnyTiskStitku,'') FROM KTab_LCDKonfigurace7EK where id=(SELECT MAX(k1.ID) FROM KTab_LCDKonfigurace7EK k1  WHERE k1.NazevPocitace='' OR k1.NazevPocitace=N'DILNA-01')
GO
-- An operation loaded by its bar code, by an unknown one, and by its event-log row.
SELECT labelOperace=LTRIM(PrP.Operace)+' / '+ISNULL(PrP.Nazev,''), labelPrikaz=p.RadaPrikaz,
  labelDilec=kz.SkupZbo+' '+kz.RegCis+' / '+ISNULL(kz.Nazev1,''), KusyZive=PrP.Kusy_zive,
  Barcode=ISNULL(PrP.Barcode,''), ID=PrP.ID, ID1=ISNULL(PrP.ID1,0), IDPrikaz=PrP.IDPrikaz,
  Doklad=PrP.Doklad, Alt=PrP.Alt, KZSkupZbo=kz.SkupZbo, KZRegCis=kz.RegCis,
  KZNazev1=ISNULL(kz.Nazev1,''), Odvadeci=CONVERT(INT,PrP.Odvadeci), IDPracoviste=PrP.pracoviste,
  PovolitNovyMaterial=CASE WHEN rpe._PolozkaKusovnikuZLCD=1 THEN 1 ELSE 0 END,
  ZjednuduseniEvidenceLCD=CASE WHEN rpe._ZjednuduseniEvidenceLCD=1 THEN 1 ELSE 0 END,
  KZKontrolaVyrC=kz.KontrolaVyrC,
  Prikaz_VolneMnozstviProVyrCis=CONVERT(INT,p.kusy_zad-ISNULL(vc.Mnozstvi,0)),
  Prikaz_kusy_zive=CONVERT(INT,p.kusy_zive)
FROM TabPrPostup PrP
INNER JOIN TabPrikaz p ON p.ID=PrP.IDPrikaz
INNER JOIN TabRadyPrikazu rp ON rp.Rada=p.Rada
LEFT OUTER JOIN TabRadyPrikazu_EXT rpe ON rpe.ID=rp.ID
INNER JOIN TabKmenZbozi kz ON kz.ID=p.IDTabKmen
OUTER APPLY (SELECT Mnozstvi=SUM(v.Mnozstvi) FROM TabVyrCisPrikaz v WHERE v.IDPrikaz=p.ID) vc
WHERE PrP.IDOdchylkyDo IS NULL AND PrP.Barcode=N'A000000102B'
GO
SELECT cp.ID, labelPracoviste=ISNULL(cp.Pracoviste,'')+' / '+ISNULL(cp.Nazev,''),
  UmisteniZpracovaniVP=ISNULL(cpe._UmisteniZpracovaniVP,'')
FROM TabCPraco cp LEFT OUTER JOIN TabCPraco_EXT cpe ON cpe.ID=cp.ID
WHERE cp.ID=2
GO
SELECT labelOperace=LTRIM(PrP.Operace)+' / '+ISNULL(PrP.Nazev,''), labelPrikaz=p.RadaPrikaz,
  labelDilec=kz.SkupZbo+' '+kz.RegCis+' / '+ISNULL(kz.Nazev1,''), KusyZive=PrP.Kusy_zive,
  Barcode=ISNULL(PrP.Barcode,''), ID=PrP.ID, ID1=ISNULL(PrP.ID1,0), IDPrikaz=PrP.IDPrikaz,
  Doklad=PrP.Doklad, Alt=PrP.Alt, KZSkupZbo=kz.SkupZbo, KZRegCis=kz.RegCis,
  KZNazev1=ISNULL(kz.Nazev1,''), Odvadeci=CONVERT(INT,PrP.Odvadeci), IDPracoviste=PrP.pracoviste,
  PovolitNovyMaterial=CASE WHEN rpe._PolozkaKusovnikuZLCD=1 THEN 1 ELSE 0 END,
  ZjednuduseniEvidenceLCD=CASE WHEN rpe._ZjednuduseniEvidenceLCD=1 THEN 1 ELSE 0 END,
  KZKontrolaVyrC=kz.KontrolaVyrC,
  Prikaz_VolneMnozstviProVyrCis=CONVERT(INT,p.kusy_zad-ISNULL(vc.Mnozstvi,0)),
  Prikaz_kusy_zive=CONVERT(INT,p.kusy_zive)
FROM TabPrPostup PrP
INNER JOIN TabPrikaz p ON p.ID=PrP.IDPrikaz
INNER JOIN TabRadyPrikazu rp ON rp.Rada=p.Rada
LEFT OUTER JOIN TabRadyPrikazu_EXT rpe ON rpe.ID=rp.ID
INNER JOIN TabKmenZbozi kz ON kz.ID=p.IDTabKmen
OUTER APPLY (SELECT Mnozstvi=SUM(v.Mnozstvi) FROM TabVyrCisPrikaz v WHERE v.IDPrikaz=p.ID) vc
WHERE PrP.IDOdchylkyDo IS NULL AND PrP.Barcode=N'A999999999B'
GO
SELECT labelOperace=LTRIM(PrP.Operace)+' / '+ISNULL(PrP.Nazev,''), labelPrikaz=p.RadaPrikaz,
  labelDilec=kz.SkupZbo+' '+kz.RegCis+' / '+ISNULL(kz.Nazev1,''), KusyZive=PrP.Kusy_zive,
  Barcode=ISNULL(PrP.Barcode,''), ID=PrP.ID, ID1=ISNULL(PrP.ID1,0), IDPrikaz=PrP.IDPrikaz,
  Doklad=PrP.Doklad, Alt=PrP.Alt, KZSkupZbo=kz.SkupZbo, KZRegCis=kz.RegCis,
  KZNazev1=ISNULL(kz.Nazev1,''), Odvadeci=CONVERT(INT,PrP.Odvadeci), IDPracoviste=lcd.IDPracoviste,
  PovolitNovyMaterial=CASE WHEN rpe._PolozkaKusovnikuZLCD=1 THEN 1 ELSE 0 END,
  ZjednuduseniEvidenceLCD=CASE WHEN rpe._ZjednuduseniEvidenceLCD=1 THEN 1 ELSE 0 END,
  KZKontrolaVyrC=kz.KontrolaVyrC,
  Prikaz_VolneMnozstviProVyrCis=CONVERT(INT,p.kusy_zad-ISNULL(vc.Mnozstvi,0)),
  Prikaz_kusy_zive=CONVERT(INT,p.kusy_zive), IDLogLCD=lcd.ID, AkceLCD=lcd.Akce
FROM TabPrPostup PrP
INNER JOIN TabPrikaz p ON p.ID=PrP.IDPrikaz
INNER JOIN TabRadyPrikazu rp ON rp.Rada=p.Rada
LEFT OUTER JOIN TabRadyPrikazu_EXT rpe ON rpe.ID=rp.ID
INNER JOIN TabKmenZbozi kz ON kz.ID=p.IDTabKmen
INNER JOIN KTab_LCDTerminal7EK lcd ON lcd.IDPrikaz=PrP.IDPrikaz AND lcd.Doklad=PrP.Doklad AND lcd.Alt=PrP.Alt
OUTER APPLY (SELECT Mnozstvi=SUM(v.Mnozstvi) FROM TabVyrCisPrikaz v WHERE v.IDPrikaz=p.ID) vc
WHERE PrP.IDOdchylkyDo IS NULL AND lcd.ID=1
GO
SELECT cp.ID, labelPracoviste=ISNULL(cp.Pracoviste,'')+' / '+ISNULL(cp.Nazev,''),
  UmisteniZpracovaniVP=ISNULL(cpe._UmisteniZpracovaniVP,'')
FROM TabCPraco cp LEFT OUTER JOIN TabCPraco_EXT cpe ON cpe.ID=cp.ID
WHERE cp.ID=1
GO
-- Worker 101 logs in and starts the operation of bar code A000000102B; the main
-- overview lists it.
SELECT CZ.ID, CZ.Cislo, ISNULL(CZ.PrijmeniJmeno,''), StrediskoZamestnance=isnull(CZ.Stredisko,'')  
  FROM TabCisZam CZ 
  LEFT JOIN TabCisZam_Ext E ON (E.ID=CZ.ID)  
  WHERE CZ.[Cislo]=101
GO
SELECT getdate()
GO
SELECT labelOperace=LTRIM(PrP.Operace)+' / '+ISNULL(PrP.Nazev,''), labelPrikaz=p.RadaPrikaz,
  labelDilec=kz.SkupZbo+' '+kz.RegCis+' / '+ISNULL(kz.Nazev1,''), KusyZive=PrP.Kusy_zive,
  Barcode=ISNULL(PrP.Barcode,''), ID=PrP.ID, ID1=ISNULL(PrP.ID1,0), IDPrikaz=PrP.IDPrikaz,
  Doklad=PrP.Doklad, Alt=PrP.Alt, KZSkupZbo=kz.SkupZbo, KZRegCis=kz.RegCis,
  KZNazev1=ISNULL(kz.Nazev1,''), Odvadeci=CONVERT(INT,PrP.Odvadeci), IDPracoviste=PrP.pracoviste,
  PovolitNovyMaterial=CASE WHEN rpe._PolozkaKusovnikuZLCD=1 THEN 1 ELSE 0 END,
  ZjednuduseniEvidenceLCD=CASE WHEN rpe._ZjednuduseniEvidenceLCD=1 THEN 1 ELSE 0 END,
  KZKontrolaVyrC=kz.KontrolaVyrC,
  Prikaz_VolneMnozstviProVyrCis=CONVERT(INT,p.kusy_zad-ISNULL(vc.Mnozstvi,0)),
  Prikaz_kusy_zive=CONVERT(INT,p.kusy_zive)
FROM TabPrPostup PrP
INNER JOIN TabPrikaz p ON p.ID=PrP.IDPrikaz
INNER JOIN TabRadyPrikazu rp ON rp.Rada=p.Rada
LEFT OUTER JOIN TabRadyPrikazu_EXT rpe ON rpe.ID=rp.ID
INNER JOIN TabKmenZbozi kz ON kz.ID=p.IDTabKmen
OUTER APPLY (SELECT Mnozstvi=SUM(v.Mnozstvi) FROM TabVyrCisPrikaz v WHERE v.IDPrikaz=p.ID) vc
WHERE PrP.IDOdchylkyDo IS NULL AND PrP.Barcode=N'A000000102B'
GO
SELECT cp.ID, labelPracoviste=ISNULL(cp.Pracoviste,'')+' / '+ISNULL(cp.Nazev,''),
  UmisteniZpracovaniVP=ISNULL(cpe._UmisteniZpracovaniVP,'')
FROM TabCPraco cp LEFT OUTER JOIN TabCPraco_EXT cpe ON cpe.ID=cp.ID
WHERE cp.ID=2
GO
SET NOCOUNT ON
DECLARE @IDPracoviste INT, @IDZamestnanec INT, @AkceZahajeni INT, @IDPrikaz INT, @Doklad INT,
  @Alt NVARCHAR(1), @DatumPor DATETIME, @StrediskoKonfigurace NVARCHAR(30), @IDNovy INT
SELECT @IDPracoviste=2, @IDZamestnanec=1, @AkceZahajeni=10, @IDPrikaz=1, @Doklad=2, @Alt=N'A'
DECLARE @ZamekZamestnance INT, @ZamykanyZamestnanec INT
DECLARE @Zamestnanci TABLE (ID INT NOT NULL PRIMARY KEY)
BEGIN TRY
  BEGIN TRANSACTION
  INSERT INTO @Zamestnanci (ID) SELECT DISTINCT z.ID FROM (SELECT ID=@IDZamestnanec) z WHERE z.ID IS NOT NULL
  SELECT @ZamykanyZamestnanec = MIN(ID) FROM @Zamestnanci
  WHILE @ZamykanyZamestnanec IS NOT NULL
  BEGIN
    SELECT @ZamekZamestnance = cz.ID FROM TabCisZam cz WITH (UPDLOCK, HOLDLOCK)
      WHERE cz.ID = @ZamykanyZamestnanec
    SELECT @ZamykanyZamestnanec = MIN(ID) FROM @Zamestnanci WHERE ID > @ZamykanyZamestnanec
  END
  IF EXISTS (SELECT * FROM TabCPraco WHERE ID=@IDPracoviste AND Blokovano=1)
    RAISERROR(N'Pracoviště je blokováno.',16,1)
  SELECT @StrediskoKonfigurace=Stredisko FROM TabCisZam WHERE ID=@IDZamestnanec
  IF ISNULL(@StrediskoKonfigurace,'')=''
    RAISERROR(N'Na zaměstnanci není vyplněno středisko',16,1)
  IF EXISTS (SELECT * FROM KTab_LCDTerminal7EK t WITH (UPDLOCK, HOLDLOCK)
      WHERE t.IDZam=@IDZamestnanec AND t.Akce<>@AkceZahajeni AND t.IDPracoviste=@IDPracoviste
        AND ISNULL(t.IDKolegy,0)<=0)
    RAISERROR(N'Na tomto pracovišti máte operaci, která není ve stavu zahájeno.',16,1)
  IF EXISTS (SELECT * FROM TabCPraco_EXT e WHERE e.ID=@IDPracoviste AND e._SdruzeniOperaci=1)
    SELECT @DatumPor=MAX(t.DatumPor) FROM KTab_LCDTerminal7EK t WITH (UPDLOCK, HOLDLOCK)
      WHERE t.IDZam=@IDZamestnanec AND t.IDPracoviste=@IDPracoviste AND ISNULL(t.IDKolegy,0)<=0
  SET @DatumPor=ISNULL(@DatumPor,GETDATE())
  IF EXISTS (SELECT * FROM KTab_LCDTerminal7EK t WITH (UPDLOCK, HOLDLOCK)
      WHERE t.IDZam=@IDZamestnanec AND t.Akce=@AkceZahajeni AND t.IDPrikaz=@IDPrikaz
        AND t.Doklad=@Doklad AND t.Alt=@Alt AND ISNULL(t.IDKolegy,0)<=0)
    RAISERROR(N'Operace je již zahájena',16,1)
    INSERT INTO KTab_LCDTerminal7EK (Akce, DatumPor, IDZam, IDPrikaz, IDPracoviste, Doklad, Alt,
      ZahajSdruzene)
    SELECT @AkceZahajeni, @DatumPor, @IDZamestnanec, @IDPrikaz, @IDPracoviste, @Doklad, @Alt, 0
    SET @IDNovy=SCOPE_IDENTITY()
    UPDATE KTab_LCDTerminal7EK SET ID1=@IDNovy WHERE ID=@IDNovy

  COMMIT TRANSACTION

END TRY
BEGIN CATCH
  DECLARE @ChybaCislo INT, @ChybaText NVARCHAR(2048)
  SELECT @ChybaCislo = ERROR_NUMBER(), @ChybaText = ERROR_MESSAGE()
  IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION
  IF @ChybaCislo = 1205 SET @ChybaText = N'Akce se střetla s jiným terminálem a nebyla zapsána. Opakujte ji.'
  RAISERROR(N'%s', 16, 1, @ChybaText)
END CATCH
GO
SELECT DefAttrs FROM TabObecnyPrehled WHERE NazevSys = N'hvw__LCDPrehledOperaci7EK'
GO
SELECT c.name, bt.name FROM dbo.syscolumns c INNER JOIN dbo.systypes bt ON bt.xusertype = c.xtype WHERE c.id = OBJECT_ID(N'[dbo].[hvw__LCDPrehledOperaci7EK]') ORDER BY c.colid
GO
SELECT * FROM hvw__LCDPrehledOperaci7EK ORDER BY X_ID
GO
