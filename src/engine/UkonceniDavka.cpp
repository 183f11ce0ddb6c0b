#include "engine/UkonceniDavka.h"

#include "engine/AkceLogu.h"
#include "engine/DokladyUkonceni.h"
#include "engine/Prechod.h"

#include <vector>

namespace provozmat::ukonceni {

namespace {

// Variables of the whole batch; those the stock-document fragments rely on keep their names and
// types.
sql::Sql deklarace(const QString& stredisko) {
    return sql::statement(
        "DECLARE @Stredisko NVARCHAR(30), @CasDo DATETIME, @RadaVydej NVARCHAR(3), @RadaVydejDP INT,\r\n"
        "  @RadaPrijem NVARCHAR(3), @RadaPrijemDP INT, @PoznV NVARCHAR(4000), @PoznP NVARCHAR(4000),\r\n"
        "  @PoznZ NVARCHAR(4000), @IDTOperace INT, @IDLogLCDZah INT, @IDUmisteniPrijem INT,\r\n"
        "  @IDUmisteniZmetky INT, @IDMzdy INT, @IDNovaOperace INT, @PrumerCasu NUMERIC(19,6),\r\n"
        "  @SumaNorem NUMERIC(19,6), @PocetOperaci INT, @PoradiOperace INT, @KusyOdvadene NUMERIC(19,6),\r\n"
        "  @KusyZmetky NUMERIC(19,6), @SkutecnyCas NUMERIC(19,6), @SumaCasu NUMERIC(19,6), @Koef "
        "NUMERIC(19,6),\r\n"
        "  @IDZamHlavni INT, @IDPrikaz INT, @Doklad INT, @Alt NVARCHAR(1), @IDPracoviste INT,\r\n"
        "  @DatumZahajeni DATETIME, @IDPrace INT, @IDZam INT, @KusyOdv NUMERIC(19,6), @Zmetky "
        "NUMERIC(19,6),\r\n"
        "  @IDLogLCDUkonceni INT, @IDTermZahajeni INT, @SkCas NUMERIC(19,6), @CelkCasS INT, @IDUkonceni "
        "INT,\r\n"
        "  @Ret INT, @Err INT, @ChybnaProcedura NVARCHAR(128), @ChybnyVysledek INT,\r\n"
        "  @KusyAZmetky NUMERIC(19,6), @Prednastaveno BIT, @PoradiUzavreni INT, @UzDruh INT,\r\n"
        "  @UzPrikaz INT, @UzDoklad INT, @UzNizsi INT, @UzAlt NVARCHAR(1), @HlaseniHostitele "
        "NVARCHAR(2048)\r\n"
        "{}\r\n"
        "SET @Stredisko={}\r\n",
        {doklady::deklarace(), sql::text(stredisko)});
}

// The temporary tables of the batch, made inside its transaction: a failed finish rolls them back
// with everything else, so that none is left in the session for the next batch.
sql::Sql docasneTabulky() {
    return "  IF OBJECT_ID(N'tempdb..#Operace') IS NOT NULL DROP TABLE #Operace\r\n"
           "  IF OBJECT_ID(N'tempdb..#Materialy') IS NOT NULL DROP TABLE #Materialy\r\n"
           "  IF OBJECT_ID(N'tempdb..#EvidencePrac') IS NOT NULL DROP TABLE #EvidencePrac\r\n"
           "  CREATE TABLE #Operace (ID INT IDENTITY(1,1) NOT NULL PRIMARY KEY, KusyOdvadene "
           "NUMERIC(19,6),\r\n"
           "    KusyZmetky NUMERIC(19,6), IDLogLCD INT, KonecneOdvedeni BIT, NormCas_S NUMERIC(19,6),\r\n"
           "    SkutecnyCas_S NUMERIC(19,6), BezobsluznyCas_S NUMERIC(19,6), IDUmisteniPrijem INT,\r\n"
           "    IDUmisteniZmetky INT)\r\n"
           "  CREATE TABLE #Materialy (ID INT IDENTITY(1,1) NOT NULL PRIMARY KEY, IdTempOperace INT, "
           "IDPrikaz INT,\r\n"
           "    IDPrKVazby INT, DokladPrKVazby INT, IDKmenZbozi INT, sklad NVARCHAR(100) COLLATE "
           "database_default,\r\n"
           "    IDStavUmisteni INT, IDUmisteni INT, IDVyrobniCislo INT, Mnozstvi NUMERIC(19,6), "
           "provedenaZamena BIT)\r\n"
           "  CREATE TABLE #EvidencePrac (ID INT IDENTITY(1,1) NOT NULL PRIMARY KEY, IDZam INT, Sk_Cas_S "
           "NUMERIC(19,6),\r\n"
           "    KusyOdv NUMERIC(19,6), IDLogLCDUkonceni INT)\r\n"
           "  IF OBJECT_ID(N'tempdb..#TabTempUziv') IS NULL\r\n"
           "    CREATE TABLE #TabTempUziv (Tabulka NVARCHAR(255) COLLATE database_default, [SCOPE_IDENTITY] "
           "INT,\r\n"
           "      Datum DATETIME)\r\n";
}

// A location the worker did not choose (0) is NULL.
sql::Sql idNeboNull(std::int32_t id) {
    return id > 0 ? sql::Sql(sql::integer(id)) : sql::Sql(sql::null());
}

// One #Operace row and a #Materialy row for every position of every material of the operation,
// a position of quantity 0 included.
sql::Sql radkyOperace(const TOperace& o) {
    sql::Sql radky = sql::statement(
        "INSERT INTO #Operace (KusyOdvadene, KusyZmetky, IDLogLCD, KonecneOdvedeni, IDUmisteniPrijem,\r\n"
        "  IDUmisteniZmetky) VALUES ({}, {}, {}, {}, {}, {})\r\n"
        "SET @IDNovaOperace=SCOPE_IDENTITY()\r\n",
        {sql::decimal(o.KusyOdvadene), sql::decimal(o.PocetZmetku), sql::integer(o.IDLogLCD),
         sql::integer(o.KonecneOdvedeni ? 1 : 0), idNeboNull(o.IDUmisteniPrijmu),
         idNeboNull(o.IDUmisteniZmetku)});
    for (const TMaterial& m : o.Materialy) {
        for (const TVydej& v : m.arrVydeje) {
            radky += sql::statement(
                "INSERT INTO #Materialy (IdTempOperace, IDPrikaz, IDPrKVazby, DokladPrKVazby, IDKmenZbozi, "
                "sklad,\r\n"
                "  IDStavUmisteni, IDUmisteni, IDVyrobniCislo, Mnozstvi, provedenaZamena)\r\n"
                "VALUES (@IDNovaOperace, {}, {}, {}, {}, {}, {}, {}, {}, {}, {})\r\n",
                {sql::integer(o.IDPrikaz), sql::integer(m.IDPrKVazby), sql::integer(m.DokladPrKVazby),
                 sql::integer(m.IDKmenZbozi), sql::text(v.Sklad.isEmpty() ? m.Sklad : v.Sklad),
                 sql::integer(v.IDStavUmisteni), sql::integer(v.IDUmisteni), sql::integer(v.IDVyrobniCislo),
                 sql::decimal(v.Mnozstvi), sql::integer(m.provedenaZamena ? 1 : 0)});
        }
    }
    return radky;
}

// The workers whose employee rows are locked: the main worker of every start row of the set and
// every helper who ever joined one of them.
sql::Sql zamestnanciMnoziny(const TOperaceArr& operace) {
    std::vector<sql::Sql> radky;
    for (const TOperace* o : operace)
        radky.push_back(sql::integer(o->IDLogLCD));
    const sql::Sql seznam = sql::join(radky, ", ");
    return sql::statement(
        "SELECT ID=t.IDZam FROM KTab_LCDTerminal7EK t WHERE t.ID IN ({})\r\n"
        "  UNION SELECT p.IDZam FROM KTab_LCDTerminal7EK p WHERE p.PomocnikProIDKolegy IN ({})",
        {seznam, seznam});
}

// Right after `EXEC @Ret=procedure`: a failure that raised no error of its own (an error number or a
// non-zero result) goes to the error branch, which names the procedure.
sql::Sql chybaProcedury(const QString& procedura) {
    return sql::statement(
        "  SET @Err=@@ERROR\r\n"
        "  IF @Err<>0 OR ISNULL(@Ret,0)<>0\r\n"
        "  BEGIN\r\n"
        "    SELECT @ChybnaProcedura={}, @ChybnyVysledek=CASE WHEN @Err<>0 THEN @Err ELSE @Ret END\r\n"
        "    GOTO CHYBA\r\n"
        "  END\r\n",
        {sql::text(procedura)});
}

// The start rows must still be started: another terminal (or a second press) may have finished,
// interrupted or cancelled one meanwhile.
sql::Sql kontrolaStavu() {
    return sql::statement("  IF EXISTS (SELECT * FROM #Operace o\r\n"
                          "      LEFT OUTER JOIN KTab_LCDTerminal7EK t WITH (UPDLOCK, HOLDLOCK) ON "
                          "t.ID=o.IDLogLCD AND t.Akce={}\r\n"
                          "        AND t.IDKolegy IS NULL\r\n"
                          "      WHERE t.ID IS NULL)\r\n"
                          "    RAISERROR(N'Ukončit operaci lze pouze u zahájené operace.',16,1)\r\n",
                          {sql::integer(akce::kZahajeni)});
}

// The finishing moment, the document series of the worker's cost centre, and each operation's
// norm time, unattended time and actual time (the span less interruptions and unattended runs,
// never below 0); in a group the wall time is shared by norm time.
sql::Sql priprava() {
    return sql::statement(
        "  SET @CasDo=GETDATE()\r\n"
        "  SELECT @RadaVydej=CASE WHEN dv.DruhPohybuZbo IN (2,4) THEN dv.RadaDokladu END,\r\n"
        "    @RadaVydejDP=dv.DruhPohybuZbo,\r\n"
        "    @RadaPrijem=CASE WHEN dp.DruhPohybuZbo IN (0,1) THEN dp.RadaDokladu END,\r\n"
        "    @RadaPrijemDP=dp.DruhPohybuZbo\r\n"
        "  FROM TabStrom s\r\n"
        "  LEFT OUTER JOIN TabStrom_EXT se ON se.ID=s.ID\r\n"
        "  LEFT OUTER JOIN TabDruhDokZbo dv ON dv.ID=se._RadaVydejVyroba\r\n"
        "  LEFT OUTER JOIN TabDruhDokZbo dp ON dp.ID=se._RadaPrijemVyroba\r\n"
        "  WHERE s.Cislo=@Stredisko\r\n"
        "  UPDATE o SET\r\n"
        "    NormCas_S=o.KusyOdvadene*ISNULL(CASE WHEN prp.DavkaTPV_VO=0 THEN 0 ELSE "
        "prp.TAC_S/prp.DavkaTPV_VO END,0),\r\n"
        "    BezobsluznyCas_S=ISNULL((SELECT SUM(b.CelkCasS) FROM KTab_LCDTerminal7EK b\r\n"
        "      WHERE b.IDZam=t.IDZam AND b.IDPracoviste=t.IDPracoviste AND b.Akce={} AND b.ID>t.ID\r\n"
        "        AND b.ID1=t.ID1 AND b.IDPrikaz=t.IDPrikaz AND b.Doklad=t.Doklad AND b.Alt=t.Alt),0)\r\n"
        "  FROM #Operace o\r\n"
        "  INNER JOIN KTab_LCDTerminal7EK t ON t.ID=o.IDLogLCD\r\n"
        "  LEFT OUTER JOIN TabPrPostup prp ON prp.IDPrikaz=t.IDPrikaz AND prp.Doklad=t.Doklad AND "
        "prp.Alt=t.Alt\r\n"
        "    AND prp.IDOdchylkyDo IS NULL\r\n"
        "  UPDATE o SET\r\n"
        "    SkutecnyCas_S=CASE WHEN @CasDo<t.DatumPor THEN 0 ELSE DATEDIFF(SECOND,t.DatumPor,@CasDo) END\r\n"
        "      -ISNULL((SELECT SUM(r.CelkCasS) FROM KTab_LCDTerminal7EK r\r\n"
        "        WHERE r.IDZam=t.IDZam AND r.IDPracoviste=t.IDPracoviste AND r.Akce={} AND r.ID>t.ID\r\n"
        "          AND r.ID1=t.ID1 AND r.IDPrikaz=t.IDPrikaz AND r.Doklad=t.Doklad AND r.Alt=t.Alt),0)\r\n"
        "      -o.BezobsluznyCas_S\r\n"
        "  FROM #Operace o\r\n"
        "  INNER JOIN KTab_LCDTerminal7EK t ON t.ID=o.IDLogLCD\r\n"
        "  UPDATE #Operace SET SkutecnyCas_S=0 WHERE SkutecnyCas_S<0\r\n"
        "  SELECT @PrumerCasu=AVG(SkutecnyCas_S), @SumaNorem=SUM(NormCas_S), @PocetOperaci=COUNT(*) FROM "
        "#Operace\r\n"
        "  IF @PocetOperaci>1\r\n"
        "    UPDATE #Operace SET SkutecnyCas_S=CASE WHEN @SumaNorem=0 THEN @PrumerCasu/@PocetOperaci\r\n"
        "      ELSE @PrumerCasu*NormCas_S/@SumaNorem END\r\n",
        {sql::integer(akce::kUkonceniBezobsluzneho), sql::integer(akce::kUkonceniPreruseni)});
}

// The re-weighing and the order-quantity step the finish screens asked for. The weight goes to
// the order's part, which is then marked as re-weighed. When the routing row's wage records with
// this finish's good pieces and scrap exceed the order's quantity, the order is raised to their
// sum; its first quantity is remembered once.
sql::Sql hmotnostAMnozstvi(const TOperace& o) {
    sql::Sql kroky;
    if (o.HmotPrevazeni > 0) {
        kroky += sql::statement(
            "  UPDATE kz SET Hmotnost={} FROM TabKmenZbozi kz INNER JOIN TabPrikaz p ON p.IDTabKmen=kz.ID\r\n"
            "  WHERE p.ID={}\r\n"
            "  UPDATE e SET _Dunar_FyzyckyPrevazeno=1 FROM TabKmenZbozi_EXT e\r\n"
            "  INNER JOIN TabPrikaz p ON p.IDTabKmen=e.ID WHERE p.ID={}\r\n"
            "  INSERT INTO TabKmenZbozi_EXT (ID, _Dunar_FyzyckyPrevazeno) SELECT p.IDTabKmen, 1 FROM "
            "TabPrikaz p\r\n"
            "  WHERE p.ID={} AND NOT EXISTS (SELECT * FROM TabKmenZbozi_EXT e WHERE e.ID=p.IDTabKmen)\r\n",
            {sql::decimal(o.HmotPrevazeni), sql::integer(o.IDPrikaz), sql::integer(o.IDPrikaz),
             sql::integer(o.IDPrikaz)});
    }
    if (o.UpravitZadaneMnozstvi) {
        kroky += sql::statement(
            "  SELECT @KusyAZmetky=ISNULL(SUM(m.kusy_odv),0)+ISNULL(SUM(m.kusy_zmet_neopr),0)+{}+{}\r\n"
            "  FROM TabPrikazMzdyAZmetky m WHERE m.IDPrikaz={} AND m.DokladPrPostup={} AND "
            "m.AltPrPostup={}\r\n"
            "  IF EXISTS (SELECT * FROM TabPrikaz p WITH (UPDLOCK) WHERE p.ID={} AND "
            "p.kusy_zad<@KusyAZmetky)\r\n"
            "  BEGIN\r\n"
            "    IF NOT EXISTS (SELECT * FROM TabPrikaz_EXT pe WHERE pe.ID={})\r\n"
            "      INSERT INTO TabPrikaz_EXT (ID) VALUES ({})\r\n"
            "    UPDATE pe SET _puvodniZadaneMnozstvi=p.kusy_zad FROM TabPrikaz_EXT pe\r\n"
            "    INNER JOIN TabPrikaz p ON p.ID=pe.ID WHERE pe.ID={} AND pe._puvodniZadaneMnozstvi IS "
            "NULL\r\n"
            "    SET @Ret=0\r\n"
            "    EXEC @Ret=dbo.hp_ZmenaKusyZadVyrPrikazu @IDPrikaz={}, @kusy_zad_new=@KusyAZmetky,\r\n"
            "      @kusy_ciste_new=@KusyAZmetky, @prepocitatMatPol=1, @prepocitatOperace=1, "
            "@prepocitatVyrCis=1,\r\n"
            "      @prepocitatOPNzTPV=1, @prepocitatVedProd=1\r\n"
            "{}"
            "  END\r\n",
            {sql::decimal(o.KusyOdvadene), sql::decimal(o.PocetZmetku), sql::integer(o.IDPrikaz),
             sql::integer(o.Doklad), sql::text(o.Alt), sql::integer(o.IDPrikaz), sql::integer(o.IDPrikaz),
             sql::integer(o.IDPrikaz), sql::integer(o.IDPrikaz), sql::integer(o.IDPrikaz),
             chybaProcedury(QStringLiteral("hp_ZmenaKusyZadVyrPrikazu"))});
    }
    return kroky;
}

// The operations in the order of their routing rows' operation numbers, each: its helpers ended,
// the workers' split of time and good pieces (the remainders to the main worker), and per worker
// the actual time from the time axis, the skipped earlier operations, the wage record and the
// finish row; after the main worker's record the stock documents. The operation's scrap is
// booked once, on the main worker's record: helpers' records, 41 rows and earlier-operation
// bookings carry none. A finish row is dated no earlier than the start row it closes (as the other
// closing rows are): a clock set back, or another terminal of the worker whose clock is ahead, never
// puts a finish before its start.
sql::Sql poOperacich(const QString& nazevPocitace) {
    return sql::statement(
        "  DECLARE @Poradi TABLE (Poradi INT IDENTITY(1,1) NOT NULL PRIMARY KEY, IDTOperace INT)\r\n"
        "  INSERT INTO @Poradi (IDTOperace)\r\n"
        "  SELECT o.ID FROM #Operace o\r\n"
        "  INNER JOIN KTab_LCDTerminal7EK t ON t.ID=o.IDLogLCD\r\n"
        "  LEFT OUTER JOIN TabPrPostup prp ON prp.IDPrikaz=t.IDPrikaz AND prp.Doklad=t.Doklad AND "
        "prp.Alt=t.Alt\r\n"
        "    AND prp.IDOdchylkyDo IS NULL\r\n"
        "  ORDER BY prp.Operace ASC, o.ID ASC\r\n"
        "  SELECT @PoradiOperace=MIN(Poradi) FROM @Poradi\r\n"
        "  WHILE @PoradiOperace IS NOT NULL\r\n"
        "  BEGIN\r\n"
        "    SELECT @IDTOperace=IDTOperace FROM @Poradi WHERE Poradi=@PoradiOperace\r\n"
        "    SELECT @IDLogLCDZah=o.IDLogLCD, @KusyOdvadene=o.KusyOdvadene, @KusyZmetky=o.KusyZmetky,\r\n"
        "      @SkutecnyCas=o.SkutecnyCas_S, @IDUmisteniPrijem=o.IDUmisteniPrijem,\r\n"
        "      @IDUmisteniZmetky=o.IDUmisteniZmetky, @IDZamHlavni=t.IDZam, @IDPrikaz=t.IDPrikaz,\r\n"
        "      @Doklad=t.Doklad, @Alt=t.Alt, @IDPracoviste=t.IDPracoviste, @DatumZahajeni=t.DatumPor\r\n"
        "    FROM #Operace o INNER JOIN KTab_LCDTerminal7EK t ON t.ID=o.IDLogLCD WHERE o.ID=@IDTOperace\r\n"
        "    SET @Ret=0\r\n"
        "    EXEC @Ret=dbo.KEP_UkonciPomocnikaProIDLogZahajeni @IDLogLCD=@IDLogLCDZah, @IDZam=NULL\r\n"
        "{}"
        "    DELETE FROM #EvidencePrac\r\n"
        "    INSERT INTO #EvidencePrac (IDZam, Sk_Cas_S, KusyOdv, IDLogLCDUkonceni)\r\n"
        "    VALUES (@IDZamHlavni, @SkutecnyCas, 0, NULL)\r\n"
        "    SET @Koef=NULL\r\n"
        "    SELECT @Koef=@SkutecnyCas/SUM(SkutecnyCas_S) FROM #Operace WHERE SkutecnyCas_S>0\r\n"
        "    SET @Koef=ISNULL(@Koef,1)\r\n"
        "    INSERT INTO #EvidencePrac (IDZam, Sk_Cas_S, KusyOdv, IDLogLCDUkonceni)\r\n"
        "    SELECT p.IDZam, ISNULL(p.CelkCasS,0)*@Koef, 0, p.ID FROM KTab_LCDTerminal7EK p\r\n"
        "    WHERE p.PomocnikProIDKolegy=@IDLogLCDZah AND p.Akce={} ORDER BY p.ID\r\n"
        "    SELECT @SumaCasu=SUM(Sk_Cas_S) FROM #EvidencePrac\r\n"
        "    UPDATE #EvidencePrac SET Sk_Cas_S=CASE WHEN @SumaCasu=0 THEN 0 ELSE "
        "@SkutecnyCas*Sk_Cas_S/@SumaCasu END\r\n"
        "    SELECT @SumaCasu=SUM(Sk_Cas_S) FROM #EvidencePrac\r\n"
        "    UPDATE #EvidencePrac SET KusyOdv=CASE WHEN @SumaCasu=0 THEN 0 ELSE "
        "@KusyOdvadene*Sk_Cas_S/@SumaCasu END\r\n"
        "    SELECT @IDPrace=MIN(ID) FROM #EvidencePrac\r\n"
        "    UPDATE #EvidencePrac SET KusyOdv=KusyOdv+(@KusyOdvadene-(SELECT SUM(e.KusyOdv) FROM "
        "#EvidencePrac e)),\r\n"
        "      Sk_Cas_S=Sk_Cas_S+(@SkutecnyCas-(SELECT SUM(e.Sk_Cas_S) FROM #EvidencePrac e))\r\n"
        "    WHERE ID=@IDPrace\r\n"
        "    WHILE @IDPrace IS NOT NULL\r\n"
        "    BEGIN\r\n"
        "      SELECT @IDZam=e.IDZam, @KusyOdv=e.KusyOdv, @IDLogLCDUkonceni=e.IDLogLCDUkonceni\r\n"
        "      FROM #EvidencePrac e WHERE e.ID=@IDPrace\r\n"
        "      SET @IDTermZahajeni=@IDLogLCDZah\r\n"
        "      IF @IDLogLCDUkonceni IS NOT NULL\r\n"
        "        SELECT @IDTermZahajeni=k.IDKolegy FROM KTab_LCDTerminal7EK k WHERE "
        "k.ID=@IDLogLCDUkonceni\r\n"
        "      SET @Zmetky=CASE WHEN @IDLogLCDUkonceni IS NULL THEN @KusyZmetky ELSE 0 END\r\n"
        "      SELECT @SkCas=0, @Ret=0\r\n"
        "      EXEC @Ret=dbo.KEP_SkutecnyCasZamestnance @SkCas OUT, @IDTermZahajeni\r\n"
        "{}"
        "      SET @CelkCasS=CONVERT(INT,ROUND(ISNULL(@SkCas,0),0,1))\r\n"
        "      SET @Ret=0\r\n"
        "      EXEC @Ret=dbo.KEP_EvidencePredeslychOperaci @IDLogLCDUkonceni=@IDTermZahajeni, "
        "@IDPRikaz=@IDPrikaz,\r\n"
        "        @Doklad=@Doklad, @Alt=@Alt, @Kusy_odv=@KusyOdv, @Kusy_zmt=@Zmetky, @IDZam=@IDZam\r\n"
        "{}"
        "      SET @IDMzdy=0\r\n"
        "      EXEC @IDMzdy=dbo.hp_EvidenceOperace @IDPrikaz=@IDPrikaz, @Doklad=@Doklad, @Alt=@Alt,\r\n"
        "        @Kusy_odv=@KusyOdv, @Kusy_zmet_neopr=@Zmetky, @DatumZahajeniOp=@DatumZahajeni,\r\n"
        "        @DatumUkonceniOp=@CasDo, @Sk_Cas_S=@CelkCasS, @Sk_Cas_Obsluhy_S=@CelkCasS, "
        "@IDZam=@IDZam,\r\n"
        "        @IDPracoviste=@IDPracoviste\r\n"
        "      SET @Err=@@ERROR\r\n"
        "      IF @Err<>0 OR ISNULL(@IDMzdy,0)=0\r\n"
        "      BEGIN\r\n"
        "        SELECT @ChybnaProcedura=N'hp_EvidenceOperace',\r\n"
        "          @ChybnyVysledek=CASE WHEN @Err<>0 THEN @Err ELSE ISNULL(@IDMzdy,0) END\r\n"
        "        GOTO CHYBA\r\n"
        "      END\r\n"
        "      IF @IDLogLCDUkonceni IS NOT NULL\r\n"
        "        UPDATE KTab_LCDTerminal7EK SET KusyDobre=@KusyOdv, KusySpatne_neopr=@Zmetky, "
        "CelkCasS=@CelkCasS,\r\n"
        "          IDMzdy=@IDMzdy, S_cas_obsluhy_s=@CelkCasS, Sk_Strojni_Cas=@CelkCasS\r\n"
        "        WHERE ID=@IDLogLCDUkonceni\r\n"
        "      ELSE\r\n"
        "      BEGIN\r\n"
        "        INSERT INTO KTab_LCDTerminal7EK (IDKolegy, Akce, DatumPor, IDZam, IDPracoviste, IDPrikaz, "
        "Doklad,\r\n"
        "          Alt, ID1, KusyDobre, KusySpatne_neopr, CelkCasS, IDMzdy, S_cas_obsluhy_s, "
        "Sk_Strojni_Cas)\r\n"
        "        SELECT t.ID, {}, CASE WHEN @CasDo<t.DatumPor THEN t.DatumPor ELSE @CasDo END, t.IDZam,\r\n"
        "          t.IDPracoviste, t.IDPrikaz, t.Doklad, t.Alt, t.ID1, @KusyOdv,\r\n"
        "          @Zmetky, @CelkCasS, @IDMzdy, @CelkCasS, @CelkCasS\r\n"
        "        FROM KTab_LCDTerminal7EK t WHERE t.ID=@IDLogLCDZah\r\n"
        "        SET @IDUkonceni=SCOPE_IDENTITY()\r\n"
        "        UPDATE KTab_LCDTerminal7EK SET IDKolegy=@IDUkonceni WHERE ID=@IDLogLCDZah\r\n"
        "{}\r\n"
        "      END\r\n"
        "      SELECT @IDPrace=MIN(ID) FROM #EvidencePrac WHERE ID>@IDPrace\r\n"
        "    END\r\n"
        "    SELECT @PoradiOperace=MIN(Poradi) FROM @Poradi WHERE Poradi>@PoradiOperace\r\n"
        "  END\r\n",
        {chybaProcedury(QStringLiteral("KEP_UkonciPomocnikaProIDLogZahajeni")),
         sql::integer(akce::kUkonceniPomocnika), chybaProcedury(QStringLiteral("KEP_SkutecnyCasZamestnance")),
         chybaProcedury(QStringLiteral("KEP_EvidencePredeslychOperaci")), sql::integer(akce::kUkonceni),
         doklady::dokladyOperace(nazevPocitace)});
}

// The closing step of one (order, Doklad, item or alternative) in a table of production data: the
// matching row's Prednastaveno is read under an update lock; with it set every row of the Doklad
// is affected, else those of the item or alternative. A row open in a host editor or coming from
// an invalid deviation refuses the whole finish with the host's message.
sql::Sql krokUzavreni(sql::Fragment tabulka, sql::Fragment klic, sql::Fragment hodnotaKlice) {
    return sql::statement(
        "      SET @Prednastaveno=NULL\r\n"
        "      SELECT @Prednastaveno=r.Prednastaveno FROM {} r WITH (UPDLOCK)\r\n"
        "      WHERE r.IDPrikaz=@UzPrikaz AND r.Doklad=@UzDoklad AND r.{}={} AND r.IDOdchylkyDo IS NULL\r\n"
        "      IF EXISTS (SELECT * FROM {} r WHERE r.IDPrikaz=@UzPrikaz AND r.Doklad=@UzDoklad\r\n"
        "          AND (@Prednastaveno=1 OR r.{}={}) AND r.IDOdchylkyDo IS NULL AND r.BlokovaniEditoru IS "
        "NOT NULL)\r\n"
        "      BEGIN\r\n"
        "        SET @HlaseniHostitele=dbo.hf_FormatError(2500088, N'')\r\n"
        "        RAISERROR(N'%s',16,1,@HlaseniHostitele)\r\n"
        "        GOTO CHYBA\r\n"
        "      END\r\n"
        "      IF EXISTS (SELECT * FROM {} r INNER JOIN TabCOdchylek od ON od.ID=r.IDOdchylkyOd AND "
        "od.platnost=0\r\n"
        "          WHERE r.IDPrikaz=@UzPrikaz AND r.Doklad=@UzDoklad AND (@Prednastaveno=1 OR r.{}={})\r\n"
        "            AND r.IDOdchylkyDo IS NULL)\r\n"
        "      BEGIN\r\n"
        "        SET @HlaseniHostitele=dbo.hf_FormatError(2500103, N'')\r\n"
        "        RAISERROR(N'%s',16,1,@HlaseniHostitele)\r\n"
        "        GOTO CHYBA\r\n"
        "      END\r\n"
        "      UPDATE {} SET Uzavreno=1, AutorUzavreni=SUSER_SNAME()\r\n"
        "      WHERE IDPrikaz=@UzPrikaz AND Doklad=@UzDoklad AND (@Prednastaveno=1 OR {}={}) AND "
        "Uzavreno=0\r\n",
        {tabulka, klic, hodnotaKlice, tabulka, klic, hodnotaKlice, tabulka, klic, hodnotaKlice, tabulka, klic,
         hodnotaKlice});
}

// Bill-of-material rows of operations finished to the last piece (the operation's own rows: its
// part, its operation or, for the part's first operation, none); every bill-of-material and
// routing row of an order reported finally (the order's rows are looked for only then). The
// operations' routing rows are named by their IDs as well, so that the search starts from them and
// never walks the orders' other routing rows.
sql::Sql uzavreni(const TOperaceArr& operace) {
    std::vector<sql::Sql> postupy;
    for (const TOperace* o : operace)
        postupy.push_back(sql::integer(o->ID));
    return sql::statement(
        "  DECLARE @Uzavrit TABLE (Poradi INT IDENTITY(1,1) NOT NULL PRIMARY KEY, Druh INT, IDPrikaz INT,\r\n"
        "    Doklad INT, Nizsi INT, Alt NVARCHAR(1))\r\n"
        "  INSERT INTO @Uzavrit (Druh, IDPrikaz, Doklad, Nizsi)\r\n"
        "  SELECT DISTINCT 1, k.IDPrikaz, k.Doklad, k.nizsi FROM #Operace o\r\n"
        "  INNER JOIN KTab_LCDTerminal7EK t ON t.ID=o.IDLogLCD\r\n"
        "  INNER JOIN TabPrPostup prp ON prp.IDPrikaz=t.IDPrikaz AND prp.Doklad=t.Doklad AND "
        "prp.Alt=t.Alt\r\n"
        "    AND prp.IDOdchylkyDo IS NULL\r\n"
        "  INNER JOIN TabPrKVazby k ON k.IDPrikaz=prp.IDPrikaz AND k.vyssi=prp.Dilec AND k.IDOdchylkyDo IS "
        "NULL\r\n"
        "    AND k.prednastaveno=1 AND k.uzavreno=0 AND k.RezijniMat=0 AND k.Sklad IS NOT NULL\r\n"
        "    AND (k.operace=prp.Operace OR (ISNULL(k.operace,N'')=N'' AND NOT EXISTS (SELECT * FROM "
        "TabPrPostup p1\r\n"
        "      WHERE p1.IDPrikaz=prp.IDPrikaz AND p1.Dilec=prp.Dilec AND p1.IDOdchylkyDo IS NULL\r\n"
        "        AND p1.Operace<prp.Operace)))\r\n"
        "  WHERE prp.ID IN ({}) AND prp.Kusy_zive=0.0\r\n"
        "  ORDER BY k.IDPrikaz, k.Doklad, k.nizsi\r\n"
        "  IF EXISTS (SELECT * FROM #Operace WHERE KonecneOdvedeni=1)\r\n"
        "  BEGIN\r\n"
        "    INSERT INTO @Uzavrit (Druh, IDPrikaz, Doklad, Nizsi)\r\n"
        "    SELECT DISTINCT 1, k.IDPrikaz, k.Doklad, k.nizsi FROM TabPrKVazby k\r\n"
        "    WHERE k.IDOdchylkyDo IS NULL AND k.IDPrikaz IN (SELECT t.IDPrikaz FROM #Operace o\r\n"
        "      INNER JOIN KTab_LCDTerminal7EK t ON t.ID=o.IDLogLCD WHERE o.KonecneOdvedeni=1)\r\n"
        "    ORDER BY k.IDPrikaz, k.Doklad, k.nizsi\r\n"
        "    INSERT INTO @Uzavrit (Druh, IDPrikaz, Doklad, Alt)\r\n"
        "    SELECT DISTINCT 2, prp.IDPrikaz, prp.Doklad, prp.Alt FROM TabPrPostup prp\r\n"
        "    WHERE prp.IDPrikaz IN (SELECT t.IDPrikaz FROM #Operace o\r\n"
        "      INNER JOIN KTab_LCDTerminal7EK t ON t.ID=o.IDLogLCD WHERE o.KonecneOdvedeni=1)\r\n"
        "    ORDER BY prp.IDPrikaz, prp.Doklad, prp.Alt\r\n"
        "  END\r\n"
        "  SELECT @PoradiUzavreni=MIN(Poradi) FROM @Uzavrit\r\n"
        "  WHILE @PoradiUzavreni IS NOT NULL\r\n"
        "  BEGIN\r\n"
        "    SELECT @UzDruh=Druh, @UzPrikaz=IDPrikaz, @UzDoklad=Doklad, @UzNizsi=Nizsi, @UzAlt=Alt\r\n"
        "    FROM @Uzavrit WHERE Poradi=@PoradiUzavreni\r\n"
        "    IF @UzDruh=1\r\n"
        "    BEGIN\r\n"
        "{}"
        "    END\r\n"
        "    ELSE\r\n"
        "    BEGIN\r\n"
        "{}"
        "    END\r\n"
        "    SELECT @PoradiUzavreni=MIN(Poradi) FROM @Uzavrit WHERE Poradi>@PoradiUzavreni\r\n"
        "  END\r\n",
        {sql::join(postupy, ", "), krokUzavreni("TabPrKVazby", "nizsi", "@UzNizsi"),
         krokUzavreni("TabPrPostup", "Alt", "@UzAlt")});
}

// The error branch is reached only by a failure that raised nothing (a raised error goes to the
// CATCH block of the transition, which rolls back): it raises one naming the procedure and its
// result, so that a finish rolled back never looks finished.
sql::Sql chybovaVetev() {
    return "  GOTO HOTOVO\r\n"
           "CHYBA:\r\n"
           "  RAISERROR(N'Ukončení operace nebylo zapsáno: procedura %s skončila s výsledkem %d.',16,1,\r\n"
           "    @ChybnaProcedura,@ChybnyVysledek)\r\n"
           "HOTOVO:\r\n";
}

} // namespace

sql::Sql davka(const TOperaceArr& operace, const QString& stredisko, const QString& nazevPocitace) {
    sql::Sql radky;
    sql::Sql kroky;
    for (const TOperace* o : operace) {
        radky += radkyOperace(*o);
        kroky += hmotnostAMnozstvi(*o);
    }
    const sql::Sql telo = docasneTabulky() + radky + kontrolaStavu() + doklady::opravaMaterialu() + "\r\n" +
                          priprava() + kroky + poOperacich(nazevPocitace) + uzavreni(operace) +
                          doklady::uklid() + "\r\n" +
                          "  DROP TABLE #EvidencePrac\r\n"
                          "  DROP TABLE #Materialy\r\n"
                          "  DROP TABLE #Operace\r\n" +
                          chybovaVetev();
    return prechod::davka(deklarace(stredisko), zamestnanciMnoziny(operace), telo,
                          "SELECT Pozn=@PoznV WHERE @PoznV IS NOT NULL\r\n"
                          "UNION ALL SELECT Pozn=@PoznP WHERE @PoznP IS NOT NULL\r\n"
                          "UNION ALL SELECT Pozn=@PoznZ WHERE @PoznZ IS NOT NULL\r\n");
}

} // namespace provozmat::ukonceni
