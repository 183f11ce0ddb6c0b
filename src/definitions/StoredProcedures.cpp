// The plug-in's stored procedures, as complete CREATE PROCEDURE texts installed verbatim.
// Every value comes in through a parameter; nothing is spliced into these texts.

#include "definitions/CompiledDefinitions.h"

namespace provozmat {

namespace {

// The text with its lines separated by CR LF, as the server keeps a procedure's text.
QString sLinkami(const char* text) {
    return QString::fromUtf8(text).replace(u'\n', QStringLiteral("\r\n"));
}

// Ends the open helper rows (40) of a start row, or of every open start row of the same
// worker at a grouping workplace, writing their 41 rows with the net presence in seconds. It runs
// in the caller's transaction, or in one of its own when there is none, so that no helper row is
// left half closed; the helper rows are read under update locks, so two terminals cannot close
// one twice. A helper who arrived after now (a clock set back) is closed at his arrival, and only he.
// The worker's open start rows are found by two seeks on the index IDZam,IDKolegy (IDKolegy NULL,
// or not positive while an interruption or unattended row is open), and the run's interruptions
// through IDZam,IDPrikaz, so the worker's history is never read whole.
constexpr const char* kUkonciPomocnika = R"(CREATE PROCEDURE dbo.KEP_UkonciPomocnikaProIDLogZahajeni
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
)";

// The worker's actual time on a start row (10) or helper row (40): every second of its span
// shared among the operation runs the worker had going at that moment, counted only while
// the row's own run was active (not interrupted, not unattended). A helper's time follows the
// helped run's own events.
//
// The time axis holds the runs' starts, ends, interruptions and unattended runs (10 to 31); other
// rows carry no ID1 of a run (40, 41) or an ID1 of a routing row (70) that may equal a run's by
// chance. Events are clamped into the span and walked by time; events of equal time are taken in
// log-row order, the span's end event last, so events clamped to the start of the span replay in
// the order they happened. The end event closes the span for the row's own run also when the
// row is closed but its run is not (a helper who left while the run goes on): the time after
// the run's last event counts up to the helper's leaving. A span that ends before it begins (a
// clock set back) is empty.
//
// The runs are found through the worker's rows in the span (IDZam,DatumPor), his open rows
// (IDZam,IDKolegy) and the closing rows after the span's start, never his whole history; the
// axis reads them by ID1. An open run started after the span adds nothing: its events are clamped
// to the span's end.
constexpr const char* kSkutecnyCas = R"(CREATE PROCEDURE dbo.KEP_SkutecnyCasZamestnance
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
)";

// Generates @Pocet new serial numbers of the order's part in the order's warehouse,
// continuing the part's numbering, and lists their IDs in the caller's #VyrCis_IDs. The part's
// row is held under an update lock from the reading of the last number to the commit, so two
// computers numbering the same part take turns and never draw one number twice; the stock card is
// created under the same lock. Any failure rolls every number back and empties #VyrCis_IDs.
constexpr const char* kGenerujVC = R"(CREATE PROCEDURE dbo.KEP_GENERUJ_VCProTisk
  @Pocet INT,
  @IDPrikaz INT
AS
SET NOCOUNT ON
DECLARE @Sklad NVARCHAR(30), @IDKmenZbozi INT, @IDStavSkladu INT, @RegCis NVARCHAR(30), @Posledni NVARCHAR(100),
  @Poradi INT, @Zbyva INT, @VyrCislo NVARCHAR(100), @IDVC INT, @IDVCPrikaz INT, @Zamek INT
SELECT @Sklad = p.KmenoveStredisko, @IDKmenZbozi = p.IDTabKmen FROM TabPrikaz p WHERE p.ID = @IDPrikaz
IF ISNULL(@Sklad, N'') = N''
BEGIN
  RAISERROR(N'Na příkaze není zadán sklad pro odvedení.', 16, 1)
  RETURN 1
END
DELETE FROM #VyrCis_IDs
BEGIN TRY
  BEGIN TRANSACTION
  SELECT @Zamek = kz.ID, @RegCis = kz.RegCis FROM TabKmenZbozi kz WITH (UPDLOCK, HOLDLOCK) WHERE kz.ID = @IDKmenZbozi
  SET @RegCis = ISNULL(@RegCis, N'')
  IF NOT EXISTS (SELECT * FROM TabStavSkladu ss WHERE ss.IDSklad = @Sklad AND ss.IDKmenZbozi = @IDKmenZbozi)
    INSERT INTO TabStavSkladu (IDSklad, IDKmenZbozi) VALUES (@Sklad, @IDKmenZbozi)
  SELECT @IDStavSkladu = ss.ID FROM TabStavSkladu ss WHERE ss.IDSklad = @Sklad AND ss.IDKmenZbozi = @IDKmenZbozi
  SELECT @Posledni = MAX(vc.Nazev1) FROM hvw_Dunar_VyrCS_CZsSK vc
  WHERE LEFT(vc.Nazev1, LEN(@RegCis)) = @RegCis AND LEN(vc.Nazev1) = LEN(@RegCis) + 9
    AND RIGHT(vc.Nazev1, 9) NOT LIKE N'%[^0-9]%'
  SET @Poradi = CASE WHEN @Posledni IS NULL THEN 1 ELSE CAST(RIGHT(@Posledni, 9) AS INT) + 1 END
  SET @Zbyva = @Pocet
  WHILE @Zbyva > 0
  BEGIN
    SET @VyrCislo = @RegCis + RIGHT(N'000000000' + CAST(@Poradi AS NVARCHAR(10)), 9)
    INSERT INTO TabVyrCS (IDStavSkladu, Nazev1) VALUES (@IDStavSkladu, @VyrCislo)
    SET @IDVC = SCOPE_IDENTITY()
    INSERT INTO TabVyrCisPrikaz (IDPrikaz, VyrCislo, Mnozstvi) VALUES (@IDPrikaz, @VyrCislo, 1)
    SET @IDVCPrikaz = SCOPE_IDENTITY()
    INSERT INTO #VyrCis_IDs (IDVC, IDVCPrikaz) VALUES (@IDVC, @IDVCPrikaz)
    SET @Poradi = @Poradi + 1
    SET @Zbyva = @Zbyva - 1
  END
  COMMIT TRANSACTION
END TRY
BEGIN CATCH
  IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION
  DELETE FROM #VyrCis_IDs
  RAISERROR(N'Chyba při generování výrobních čísel', 16, 1)
  RETURN 1
END CATCH
RETURN 0
)";

// Books the pieces a worker finished beyond what reached the operation onto the earlier
// preset routing rows of the order that were skipped, with one wage record and one 70 row
// for each row that had pieces waiting. Before booking a row it checks that the material of that
// row's operation was issued for the pieces it will then have made; a shortage names the
// operation and the item (the last one in the material list's order). The bookings are all or
// nothing: in the caller's transaction, which the caller rolls back on a non-zero return, or in
// one of its own when there is none.
constexpr const char* kEvidencePredeslych = R"(CREATE PROCEDURE dbo.[KEP_EvidencePredeslychOperaci]
  @IDLogLCDUkonceni INT,
  @IDPRikaz INT,
  @Doklad INT,
  @Alt NCHAR(1),
  @Kusy_odv NUMERIC(19,6),
  @Kusy_zmt NUMERIC(19,6),
  @IDZam INT
AS
SET NOCOUNT ON
DECLARE @KusyOdvest NUMERIC(19,6), @KusyOdvestAkt NUMERIC(19,6), @IDPrP INT, @DokladPrP INT, @AltPrP NCHAR(1),
  @Dilec INT, @Operace NVARCHAR(4), @PrvniOperace BIT, @Kusy_zad NUMERIC(19,6), @Kusy_real NUMERIC(19,6),
  @TAC_J_S NUMERIC(19,6), @ID1 INT, @IDPracoviste INT, @IDMzdy INT, @Chyba NVARCHAR(400), @Err INT,
  @VlastniTransakce BIT
SET @KusyOdvest = ISNULL(@Kusy_odv, 0) + ISNULL(@Kusy_zmt, 0) - ISNULL((
  SELECT prp.KusyPredOperaci FROM TabPrPostup prp
  WHERE prp.IDPrikaz = @IDPRikaz AND prp.Doklad = @Doklad AND prp.Alt = @Alt AND prp.IDOdchylkyDo IS NULL), 0)
IF ISNULL(@KusyOdvest, 0) <= 0 RETURN 0
SET @VlastniTransakce = CASE WHEN @@TRANCOUNT = 0 THEN 1 ELSE 0 END
IF @VlastniTransakce = 1 BEGIN TRANSACTION
DECLARE predchozi CURSOR LOCAL FAST_FORWARD FOR
  SELECT prp.ID, prp.Doklad, prp.Alt FROM TabPrPostup prp
  WHERE prp.IDPrikaz = @IDPRikaz AND prp.Prednastaveno = 1 AND prp.IDOdchylkyDo IS NULL AND prp.Kusy_zad > 0.0
    AND prp.Doklad < @Doklad
  ORDER BY prp.Doklad ASC
OPEN predchozi
FETCH NEXT FROM predchozi INTO @IDPrP, @DokladPrP, @AltPrP
WHILE @@FETCH_STATUS = 0
BEGIN
  SELECT @KusyOdvestAkt = CASE WHEN ISNULL(prp.KusyPredOperaci, 0) < @KusyOdvest THEN ISNULL(prp.KusyPredOperaci, 0)
      ELSE @KusyOdvest END,
    @Dilec = prp.Dilec, @Operace = prp.Operace, @Kusy_zad = prp.Kusy_zad, @Kusy_real = ISNULL(prp.Kusy_real, 0),
    @TAC_J_S = ISNULL(prp.TAC_J_S, 0), @ID1 = prp.ID1, @IDPracoviste = prp.pracoviste
  FROM TabPrPostup prp WHERE prp.ID = @IDPrP
  IF @KusyOdvestAkt > 0
  BEGIN
    SET @PrvniOperace = CASE WHEN EXISTS (SELECT * FROM TabPrPostup o WHERE o.IDPrikaz = @IDPRikaz AND o.Dilec = @Dilec
      AND o.IDOdchylkyDo IS NULL AND o.Operace < @Operace) THEN 0 ELSE 1 END
    SET @Chyba = NULL
    SELECT TOP 1 @Chyba = N'Na operaci ' + ISNULL(@Operace, N'') + N' není odvedeno dostatečné množství: '
      + ISNULL(kz.SkupZbo, N'') + N' ' + ISNULL(kz.RegCis, N'') + N' ' + ISNULL(kz.Nazev1, N'')
    FROM TabPrKVazby prkv
    INNER JOIN TabKmenZbozi kz ON kz.ID = prkv.nizsi
    LEFT OUTER JOIN TabMJ mj ON mj.Kod = kz.MJEvidence
    WHERE prkv.IDPrikaz = @IDPRikaz AND prkv.vyssi = @Dilec
      AND (prkv.operace = @Operace OR (@PrvniOperace = 1 AND ISNULL(prkv.operace, N'') = N''))
      AND prkv.IDOdchylkyDo IS NULL AND prkv.prednastaveno = 1 AND prkv.uzavreno = 0 AND prkv.RezijniMat = 0
      AND prkv.Sklad IS NOT NULL
      AND ISNULL(prkv.Mnoz_skut_realizovane, 0) + 0.1 < CASE WHEN mj.Nedelitelna = 1
        THEN CEILING(prkv.mnoz_zad * (@KusyOdvestAkt + @Kusy_real) / @Kusy_zad)
        ELSE ROUND(prkv.mnoz_zad * (@KusyOdvestAkt + @Kusy_real) / @Kusy_zad, 4, 1) END
    ORDER BY kz.Nazev1 DESC, prkv.ID DESC
    IF @Chyba IS NOT NULL GOTO CHYBA
    SET @IDMzdy = 0
    EXEC @IDMzdy = hp_EvidenceOperace @IDPrikaz = @IDPRikaz, @Doklad = @DokladPrP, @Alt = @AltPrP,
      @Kusy_odv = @KusyOdvestAkt, @Sk_Cas_S = @TAC_J_S, @Sk_Cas_Obsluhy_S = @TAC_J_S, @IDZam = @IDZam
    SET @Err = @@ERROR
    IF @Err <> 0 OR ISNULL(@IDMzdy, 0) = 0 GOTO CHYBA
    INSERT INTO KTab_LCDTerminal7EK (IDKolegy, Akce, DatumPor, IDZam, IDPracoviste, IDPrikaz, Doklad, Alt, ID1,
      KusyDobre, KusySpatne_neopr, CelkCasS, S_cas_obsluhy_s, Sk_Strojni_Cas)
    VALUES (@IDLogLCDUkonceni, 70, GETDATE(), @IDZam, @IDPracoviste, @IDPRikaz, @DokladPrP, @AltPrP, @ID1,
      @KusyOdvestAkt, 0, CONVERT(INT, @TAC_J_S), CONVERT(INT, @TAC_J_S), CONVERT(INT, @TAC_J_S))
    IF @@ERROR <> 0 GOTO CHYBA
  END
  FETCH NEXT FROM predchozi INTO @IDPrP, @DokladPrP, @AltPrP
END
CLOSE predchozi
DEALLOCATE predchozi
IF @VlastniTransakce = 1 COMMIT TRANSACTION
RETURN 0
CHYBA:
CLOSE predchozi
DEALLOCATE predchozi
IF @VlastniTransakce = 1 AND @@TRANCOUNT > 0 ROLLBACK TRANSACTION
IF @Chyba IS NOT NULL RAISERROR(N'%s', 16, 1, @Chyba)
RETURN 1
)";

} // namespace

std::vector<TplgUlozenaProcedura> ulozeneProcedury() {
    return {
        TplgUlozenaProcedura{},
        TplgUlozenaProcedura{.Text = sLinkami(kUkonciPomocnika)},
        TplgUlozenaProcedura{.Text = sLinkami(kSkutecnyCas)},
        TplgUlozenaProcedura{.Text = sLinkami(kGenerujVC)},
        TplgUlozenaProcedura{.Text = sLinkami(kEvidencePredeslych)},
    };
}

} // namespace provozmat
