// The stock documents of a finish. The host's generator procedures read their input from temporary
// tables of fixed layout and write the created documents back into them; the fragments below fill
// those tables from #Materialy and #Operace, call the generators, record the location movements,
// realise what the configuration asks for and collect the document numbers for the worker.

#include "engine/DokladyUkonceni.h"

#include "terminal/ConfigurationRow.h"

#include <cstddef>

namespace provozmat::doklady {

namespace {

// A generator table: its name and its columns as the host's procedures expect them. Text columns
// take the host database's collation: temporary tables live in tempdb, whose collation may differ,
// and the generators compare these columns with the host's own.
struct TabulkaGeneratoru {
    sql::Fragment nazev;
    sql::Fragment sloupce;
};

constexpr TabulkaGeneratoru kTabulkyVydeje[] = {
    {"#TabGenRezVyd", "ID INT NULL"},
    {"#TabPrKVazbyGen", "ID INT IDENTITY(1,1) NOT NULL PRIMARY KEY, Generuj BIT NULL, IDPrKV INT NULL,\r\n"
                        "  Sklad NVARCHAR(30) COLLATE database_default NULL, MnozstviPoz NUMERIC(19,6) NULL, "
                        "Dodavatel INT NULL, IDPohZbo INT NULL"},
    {"#TabPrKVazbyGenVC",
     "ID INT IDENTITY(1,1) NOT NULL, IDPolozky INT NULL,\r\n"
     "  VyrCislo NVARCHAR(25) COLLATE database_default NULL, Mnozstvi NUMERIC(19,6) NULL, "
     "IDVyrCP INT NULL"},
    {"#TabPrKVazbyGen_IDMzdy", "IDPrikaz INT NULL, Doklad INT NULL, IDMzdy INT NULL"},
};

constexpr TabulkaGeneratoru kTabulkyPrijmu[] = {
    {"#TabGenPrijem", "ID INT NULL"},
    {"#TabOdved",
     "ID INT IDENTITY(1,1) NOT NULL PRIMARY KEY, IDPrikaz INT NULL, IDDilec INT NULL,\r\n"
     "  IDZakazModif INT NULL, Sklad NVARCHAR(30) COLLATE database_default NULL, "
     "mnozstvi NUMERIC(19,6) NULL,\r\n"
     "  KodUmisteni NVARCHAR(15) COLLATE database_default NULL, IDZakazka INT NULL, IDPohZbo INT NULL"},
    {"#TabVyrCisProGenOdv",
     "ID INT IDENTITY(1,1) NOT NULL PRIMARY KEY, IDOdvedeni INT NULL, IDPrikaz INT NULL,\r\n"
     "  VyrCislo NVARCHAR(25) COLLATE database_default NULL, Mnozstvi NUMERIC(19,6) NULL,\r\n"
     "  MaxMnozstvi NUMERIC(19,6) NULL, IDVyrCP INT NULL"},
    {"#TabOdved_IDMzdy", "IDPrikaz INT NULL, IDMzdy INT NULL"},
};

constexpr TabulkaGeneratoru kTabulkyZmetku[] = {
    {"#TabPrevodZmetkuNaSkladNeshod",
     "ID INT IDENTITY(1,1) NOT NULL PRIMARY KEY, Generuj BIT NULL, IDMzdy INT NULL, IDRozpisuZavad INT "
     "NULL,\r\n"
     "  Sklad NVARCHAR(30) COLLATE database_default NULL, IDKmenZbozi INT NULL, MnozstviZmetku NUMERIC(19,6) "
     "NULL,\r\n"
     "  MnozstviPoz NUMERIC(19,6) NULL, CCena NUMERIC(19,6) NULL,\r\n"
     "  VyrCislo NVARCHAR(100) COLLATE database_default NULL, IDPohZbo INT NULL"},
    {"#TabVygenPrijZmetkuNaSklNesh", "ID INT NULL"},
};

sql::Sql zahodTabulku(const TabulkaGeneratoru& t) {
    return sql::statement(
        "IF OBJECT_ID({}) IS NOT NULL DROP TABLE {}\r\n",
        {sql::text(QStringLiteral("tempdb..") + QString::fromUtf8(t.nazev.data())), t.nazev});
}

// The tables, created once per batch inside its transaction (so that a rollback removes them as
// well). They are created once rather than per operation: a batch may name a temporary table in
// one CREATE TABLE only, and a table dropped and created again in a loop would leave the loop's
// compiled statements pointing at the dropped one.
template <std::size_t N> sql::Sql zalozTabulky(const TabulkaGeneratoru (&tabulky)[N]) {
    sql::Sql out;
    for (const TabulkaGeneratoru& t : tabulky)
        out += zahodTabulku(t) + sql::statement("CREATE TABLE {} ({})\r\n", {t.nazev, t.sloupce});
    return out;
}

// Each operation starts with empty tables: the generators act on everything they find there.
template <std::size_t N> sql::Sql vyprazdniTabulky(const TabulkaGeneratoru (&tabulky)[N]) {
    sql::Sql out;
    for (const TabulkaGeneratoru& t : tabulky)
        out += sql::statement("DELETE FROM {}\r\n", {t.nazev});
    return out;
}

template <std::size_t N> sql::Sql zahodTabulky(const TabulkaGeneratoru (&tabulky)[N]) {
    sql::Sql out;
    for (const TabulkaGeneratoru& t : tabulky)
        out += zahodTabulku(t);
    return out;
}

// A host procedure whose failure the condition tells. When it raised an error, that error is the
// first one and the one the worker sees; when it raised none, this message names it and its
// result, so that a finish that was rolled back never looks finished.
sql::Sql selhaniProcedury(sql::Fragment procedura, sql::Fragment podminka) {
    return sql::statement(
        "IF {}\r\n"
        "BEGIN\r\n"
        "  RAISERROR(N'Procedura %s skončila neúspěšně (výsledek %d), ukončení operace nebylo "
        "zapsáno.',16,1,{},@DoklRetV)\r\n"
        "  GOTO CHYBA\r\n"
        "END\r\n",
        {podminka, sql::text(QString::fromUtf8(procedura.data()))});
}

// A generator or an offer: EXEC @DoklRetV=<call>, failing on an error or a result other than 0.
sql::Sql volaniGeneratoru(sql::Fragment procedura, sql::Fragment parametry) {
    return sql::statement("EXEC @DoklRetV=dbo.{} {}\r\n"
                          "SET @DoklChyba=@@ERROR\r\n",
                          {procedura, parametry}) +
           selhaniProcedury(procedura, "@DoklChyba<>0 OR @DoklRetV<>0");
}

// A realisation of the document @DoklIDDok, failing on an error or the procedure's failure flag.
sql::Sql realizace(sql::Fragment procedura, sql::Fragment parametry) {
    return sql::statement("  SET @DoklBylaChyba=0\r\n"
                          "  EXEC @DoklRetV=dbo.{} @DoklIDDok, {}@DoklBylaChyba OUTPUT\r\n"
                          "  SET @DoklChyba=@@ERROR\r\n",
                          {procedura, parametry}) +
           selhaniProcedury(procedura, "@DoklChyba<>0 OR @DoklBylaChyba=1");
}

// Walks the new documents of a generator table in ID order: each document's pairing mark is added
// to the note (begun with its prefix), then the document is realised as `realizaceDokladu` says.
sql::Sql projdiDoklady(sql::Fragment tabulka, sql::Fragment poznamka, sql::Piece predpona,
                       const sql::Sql& realizaceDokladu) {
    return sql::statement("SET @DoklIDDok=(SELECT MIN(d.ID) FROM {} d)\r\n"
                          "WHILE @DoklIDDok IS NOT NULL\r\n"
                          "BEGIN\r\n"
                          "  SELECT {}=ISNULL({},{})+dz.ParovaciZnak+N',' FROM TabDokladyZbozi dz WHERE "
                          "dz.ID=@DoklIDDok\r\n"
                          "{}"
                          "  SET @DoklIDDok=(SELECT MIN(d.ID) FROM {} d WHERE d.ID>@DoklIDDok)\r\n"
                          "END\r\n",
                          {tabulka, poznamka, poznamka, predpona, realizaceDokladu, tabulka});
}

// Location movements in for the items of the new receipts when a location was chosen: one per
// serial-number line with its quantity, then, per item, what is not placed yet without a serial
// number.
sql::Sql pohybyPrijmu(sql::Fragment tabulka, sql::Fragment umisteni) {
    return sql::statement(
        "IF {} IS NOT NULL\r\n"
        "BEGIN\r\n"
        "  INSERT INTO Korvel_PohybUmisteni (IDStavSkladu, IDKmenZbozi, IDVyrCis, IDUmisteni, DruhPohybu, "
        "Mnozstvi, IDPohZbo)\r\n"
        "  SELECT pz.IDZboSklad, ss.IDKmenZbozi, vcp.IDVyrCS, {}, 1, vcp.Mnozstvi, pz.ID\r\n"
        "  FROM {} d\r\n"
        "  INNER JOIN TabPohybyZbozi pz ON pz.IDDoklad=d.ID\r\n"
        "  INNER JOIN TabStavSkladu ss ON ss.ID=pz.IDZboSklad\r\n"
        "  INNER JOIN TabVyrCP vcp ON vcp.IDPolozkaDokladu=pz.ID\r\n"
        "  ORDER BY pz.ID, vcp.ID\r\n"
        "  IF @@ERROR<>0 GOTO CHYBA\r\n"
        "  INSERT INTO Korvel_PohybUmisteni (IDStavSkladu, IDKmenZbozi, IDVyrCis, IDUmisteni, DruhPohybu, "
        "Mnozstvi, IDPohZbo)\r\n"
        "  SELECT x.IDZboSklad, x.IDKmenZbozi, NULL, {}, 1, x.Zbyva, x.ID\r\n"
        "  FROM (SELECT pz.ID, pz.IDZboSklad, ss.IDKmenZbozi, Zbyva=pz.Mnozstvi*pz.PrepMnozstvi\r\n"
        "      -ISNULL((SELECT SUM(pu.Mnozstvi) FROM Korvel_PohybUmisteni pu WHERE pu.IDPohZbo=pz.ID),0)\r\n"
        "    FROM {} d\r\n"
        "    INNER JOIN TabPohybyZbozi pz ON pz.IDDoklad=d.ID\r\n"
        "    INNER JOIN TabStavSkladu ss ON ss.ID=pz.IDZboSklad) x\r\n"
        "  WHERE x.Zbyva>0.0\r\n"
        "  ORDER BY x.ID\r\n"
        "  IF @@ERROR<>0 GOTO CHYBA\r\n"
        "END\r\n",
        {umisteni, umisteni, tabulka, umisteni, tabulka});
}

// The worker of the start row and his cost circle on the new receipts.
sql::Sql razitkoDokladu(sql::Fragment tabulka) {
    return sql::statement(
        "UPDATE TabDokladyZbozi SET CisloZam=@DoklCisloZam, NOkruhCislo=@DoklNOkruhCislo\r\n"
        "WHERE ID IN (SELECT d.ID FROM {} d)\r\n"
        "IF @@ERROR<>0 GOTO CHYBA\r\n",
        {tabulka});
}

// Values of the operation in hand: what the configuration row of this computer realises, the
// operation's pieces, and the worker of the start row with his cost circle: the circle with the
// highest ID whose number, read as a whole number, is the worker's number (a circle numbered
// otherwise is never converted, so it cannot fail the finish).
sql::Sql hodnotyOperace(const QString& nazevPocitace) {
    return sql::statement(
        "SELECT @DoklRealizovatVydej=NULL, @DoklRealizovatPrijem=NULL, @DoklCisloZam=NULL, "
        "@DoklNOkruhCislo=NULL\r\n"
        "SELECT @DoklRealizovatVydej=k.RealizovatVydej, @DoklRealizovatPrijem=k.RealizovatPrijem\r\n"
        "FROM KTab_LCDKonfigurace7EK k WHERE k.ID={}\r\n"
        "SELECT @DoklKusy=o.KusyOdvadene, @DoklKonecneOdvedeni=o.KonecneOdvedeni FROM #Operace o "
        "WHERE o.ID=@IDTOperace\r\n"
        "SELECT @DoklCisloZam=cz.Cislo FROM KTab_LCDTerminal7EK t INNER JOIN TabCisZam cz ON "
        "cz.ID=t.IDZam\r\n"
        "WHERE t.ID=@IDLogLCDZah\r\n"
        "SELECT @DoklNOkruhCislo=n.Cislo FROM TabNakladovyOkruh n\r\n"
        "WHERE n.ID=(SELECT MAX(n2.ID) FROM TabNakladovyOkruh n2\r\n"
        "  WHERE CASE WHEN LTRIM(RTRIM(n2.Cislo))<>N'' AND LTRIM(RTRIM(n2.Cislo)) NOT LIKE N'%[^0-9]%'\r\n"
        "    AND LEN(LTRIM(RTRIM(n2.Cislo)))<=9 THEN CONVERT(INT, LTRIM(RTRIM(n2.Cislo))) "
        "END=@DoklCisloZam)\r\n",
        {radekKonfigurace(nazevPocitace)});
}

// Material issue: one generator row per bill-of-material row and warehouse with a positive sum,
// one serial-number line per serial number, the generator (called also with nothing to issue),
// the wage record's mark, one location movement out per position with a location and a
// quantity, the notes and, when the configuration says so, the realisation.
sql::Sql vydejMaterialu() {
    return vyprazdniTabulky(kTabulkyVydeje) +
           "IF ISNULL(@RadaVydej,N'')=N'' AND EXISTS (SELECT m.IDPrKVazby FROM #Materialy m\r\n"
           "    WHERE m.IdTempOperace=@IDTOperace GROUP BY m.IDPrKVazby, m.sklad HAVING "
           "SUM(m.Mnozstvi)>0.0)\r\n"
           "BEGIN\r\n"
           "  RAISERROR(N'Na středisku zaměstnance není vyplněna řada pro výdej.',16,1)\r\n"
           "  GOTO CHYBA\r\n"
           "END\r\n"
           "INSERT INTO #TabPrKVazbyGen (Generuj, IDPrKV, Sklad, MnozstviPoz)\r\n"
           "SELECT 1, m.IDPrKVazby, m.sklad, SUM(m.Mnozstvi) FROM #Materialy m WHERE "
           "m.IdTempOperace=@IDTOperace\r\n"
           "GROUP BY m.IDPrKVazby, m.sklad HAVING SUM(m.Mnozstvi)>0.0\r\n"
           "ORDER BY m.IDPrKVazby, m.sklad\r\n"
           "IF @@ERROR<>0 GOTO CHYBA\r\n"
           "INSERT INTO #TabPrKVazbyGen_IDMzdy (IDPrikaz, Doklad, IDMzdy)\r\n"
           "SELECT DISTINCT k.IDPrikaz, k.Doklad, @IDMzdy FROM #TabPrKVazbyGen g INNER JOIN TabPrKVazby k ON "
           "k.ID=g.IDPrKV\r\n"
           "IF @@ERROR<>0 GOTO CHYBA\r\n"
           "INSERT INTO #TabPrKVazbyGenVC (IDPolozky, VyrCislo, Mnozstvi)\r\n"
           "SELECT g.ID, vc.Nazev1, SUM(m.Mnozstvi) FROM #TabPrKVazbyGen g\r\n"
           "INNER JOIN #Materialy m ON m.IdTempOperace=@IDTOperace AND m.IDPrKVazby=g.IDPrKV\r\n"
           "  AND m.sklad COLLATE database_default=g.Sklad\r\n"
           "INNER JOIN TabVyrCS vc ON vc.ID=m.IDVyrobniCislo\r\n"
           "GROUP BY g.ID, vc.Nazev1 HAVING SUM(m.Mnozstvi)>0.0\r\n"
           "ORDER BY g.ID, vc.Nazev1\r\n"
           "IF @@ERROR<>0 GOTO CHYBA\r\n" +
           volaniGeneratoru("hp_generujRezVyd", "@RadaDokladu=@RadaVydej, @DruhPohybuZbo=@RadaVydejDP") +
           "UPDATE TabPrikazMzdyAZmetky SET GenerovanaMatVydejka=CASE WHEN EXISTS (SELECT * FROM "
           "#TabGenRezVyd) "
           "THEN 1 ELSE 0 END\r\n"
           "WHERE ID=@IDMzdy\r\n"
           "IF @@ERROR<>0 GOTO CHYBA\r\n"
           "INSERT INTO Korvel_PohybUmisteni (IDStavSkladu, IDKmenZbozi, IDVyrCis, IDUmisteni, DruhPohybu, "
           "Mnozstvi, IDPohZbo)\r\n"
           "SELECT pz.IDZboSklad, ss.IDKmenZbozi, m.IDVyrobniCislo, m.IDUmisteni, 2, -ABS(m.Mnozstvi), "
           "pz.ID\r\n"
           "FROM #TabPrKVazbyGen g\r\n"
           "INNER JOIN TabPohybyZbozi pz ON pz.ID=g.IDPohZbo\r\n"
           "INNER JOIN TabStavSkladu ss ON ss.ID=pz.IDZboSklad\r\n"
           "INNER JOIN #Materialy m ON m.IdTempOperace=@IDTOperace AND m.IDPrKVazby=g.IDPrKV\r\n"
           "  AND m.sklad COLLATE database_default=g.Sklad\r\n"
           "WHERE m.IDUmisteni IS NOT NULL AND m.Mnozstvi<>0.0\r\n"
           "ORDER BY m.ID\r\n"
           "IF @@ERROR<>0 GOTO CHYBA\r\n" +
           projdiDoklady("#TabGenRezVyd", "@PoznV", sql::text(QStringLiteral("Výdejky na materiál: ")),
                         sql::Sql("  IF @DoklRealizovatVydej=1\r\n"
                                  "  BEGIN\r\n") +
                             realizace("hp_realizuj_vydej", "NULL, 0, 0, ") + "  END\r\n");
}

// Receipt of the finished parts, for the order's reporting operation when it reported good pieces:
// the job is the governing order's (its plan's job, else its own; an order without a governing
// one governs itself).
sql::Sql prijemDilcu() {
    return vyprazdniTabulky(kTabulkyPrijmu) +
           "IF @DoklKusy>0.0 AND EXISTS (SELECT * FROM TabPrikazMzdyAZmetky mz\r\n"
           "    INNER JOIN TabPrPostup prp ON prp.IDPrikaz=mz.IDPrikaz AND prp.Doklad=mz.DokladPrPostup\r\n"
           "      AND prp.Alt=mz.AltPrPostup AND prp.IDOdchylkyDo IS NULL\r\n"
           "    WHERE mz.ID=@IDMzdy AND prp.Odvadeci=1)\r\n"
           "BEGIN\r\n"
           "IF ISNULL(@RadaPrijem,N'')=N''\r\n"
           "BEGIN\r\n"
           "  RAISERROR(N'Na středisku zaměstnance není vyplněna řada pro příjem.',16,1)\r\n"
           "  GOTO CHYBA\r\n"
           "END\r\n"
           "IF EXISTS (SELECT * FROM TabPrikazMzdyAZmetky mz INNER JOIN TabPrikaz p ON p.ID=mz.IDPrikaz\r\n"
           "    WHERE mz.ID=@IDMzdy AND ISNULL(p.KmenoveStredisko,N'')=N'')\r\n"
           "BEGIN\r\n"
           "  RAISERROR(N'Na příkaze není vyplněn sklad pro odvedení.',16,1)\r\n"
           "  GOTO CHYBA\r\n"
           "END\r\n"
           "INSERT INTO #TabOdved (IDPrikaz, IDDilec, Sklad, mnozstvi, IDZakazka)\r\n"
           "SELECT p.ID, p.IDTabKmen, p.KmenoveStredisko, @DoklKusy, ISNULL(pl.IDZakazka, r.IDZakazka)\r\n"
           "FROM TabPrikazMzdyAZmetky mz\r\n"
           "INNER JOIN TabPrikaz p ON p.ID=mz.IDPrikaz\r\n"
           "LEFT OUTER JOIN TabPrikaz r ON r.ID=ISNULL(p.IDPrikazRidici, p.ID)\r\n"
           "LEFT OUTER JOIN TabPlan pl ON pl.ID=r.IDPlan\r\n"
           "WHERE mz.ID=@IDMzdy\r\n"
           "IF @@ERROR<>0 GOTO CHYBA\r\n"
           "INSERT INTO #TabOdved_IDMzdy (IDPrikaz, IDMzdy) SELECT mz.IDPrikaz, @IDMzdy FROM "
           "TabPrikazMzdyAZmetky "
           "mz WHERE mz.ID=@IDMzdy\r\n"
           "IF @@ERROR<>0 GOTO CHYBA\r\n" +
           volaniGeneratoru("hp_PrednabidniTabVyrCisProGenOdv", "") +
           volaniGeneratoru("hp_OdvedeniPrikazu",
                            "@RadaDokladu=@RadaPrijem, @KonecneOdvedeni=@DoklKonecneOdvedeni") +
           pohybyPrijmu("#TabGenPrijem", "@IDUmisteniPrijem") + razitkoDokladu("#TabGenPrijem") +
           projdiDoklady("#TabGenPrijem", "@PoznP", sql::text(QStringLiteral("Příjemky na dílec: ")),
                         sql::Sql("  IF @DoklRealizovatPrijem=1\r\n"
                                  "  BEGIN\r\n") +
                             realizace("hp_Realizuj_Prijem", "NULL, 0, ") + "  END\r\n") +
           "END\r\n";
}

// Receipt of the wage record's scrap still to be received into the nonconforming warehouse: the
// part's, else the order series', else the order's own; always realised.
sql::Sql prijemZmetku() {
    return vyprazdniTabulky(kTabulkyZmetku) +
           "SET @DoklDatumPripadu=(SELECT mz.datum_X FROM TabPrikazMzdyAZmetky mz WHERE mz.ID=@IDMzdy)\r\n"
           "INSERT INTO #TabPrevodZmetkuNaSkladNeshod (Generuj, IDMzdy, Sklad, IDKmenZbozi, MnozstviZmetku, "
           "MnozstviPoz, VyrCislo)\r\n"
           "SELECT 1, mz.ID, COALESCE(NULLIF(pk.SkladNeshod,N''), "
           "NULLIF(rp.PrijemZmetku_SkladProGenHlavDZ,N''),\r\n"
           "    NULLIF(p.KmenoveStredisko,N'')),\r\n"
           "  p.IDTabKmen, mz.ZbyvaOdvestNaSkladNeshod, mz.ZbyvaOdvestNaSkladNeshod,\r\n"
           "  CASE WHEN rp.PredvyplnitVyrCisPriPrijmuZmetku=1 THEN mz.VyrCislo END\r\n"
           "FROM TabPrikazMzdyAZmetky mz\r\n"
           "INNER JOIN TabPrikaz p ON p.ID=mz.IDPrikaz\r\n"
           "LEFT OUTER JOIN TabParKmZ pk ON pk.IDKmenZbozi=p.IDTabKmen\r\n"
           "LEFT OUTER JOIN TabRadyPrikazu rp ON rp.Rada=p.Rada\r\n"
           "WHERE mz.ID=@IDMzdy AND mz.Stav=1 AND mz.ZbyvaOdvestNaSkladNeshod>0.0\r\n"
           "IF @@ERROR<>0 GOTO CHYBA\r\n"
           "DELETE FROM #TabPrevodZmetkuNaSkladNeshod WHERE Sklad IS NULL\r\n"
           "IF @@ERROR<>0 GOTO CHYBA\r\n" +
           volaniGeneratoru("hp_GenerujPrijemZmetkuNaSklNesh", "NULL, @DatPorizeni=@DoklDatumPripadu") +
           "IF EXISTS (SELECT * FROM #TabVygenPrijZmetkuNaSklNesh)\r\n"
           "BEGIN\r\n" +
           pohybyPrijmu("#TabVygenPrijZmetkuNaSklNesh", "@IDUmisteniZmetky") +
           razitkoDokladu("#TabVygenPrijZmetkuNaSklNesh") +
           projdiDoklady("#TabVygenPrijZmetkuNaSklNesh", "@PoznZ",
                         sql::text(QStringLiteral("Příjemky na zmetky: ")),
                         realizace("hp_Realizuj_Prijem", "NULL, 0, ")) +
           "END\r\n";
}

} // namespace

sql::Sql deklarace() {
    return "DECLARE @DoklRetV INT, @DoklChyba INT, @DoklPocet INT, @DoklBylaChyba BIT, @DoklIDDok INT,\r\n"
           "  @DoklRealizovatVydej BIT, @DoklRealizovatPrijem BIT, @DoklKusy NUMERIC(19,6), "
           "@DoklKonecneOdvedeni BIT,\r\n"
           "  @DoklCisloZam INT, @DoklNOkruhCislo NVARCHAR(30), @DoklDatumPripadu DATETIME,\r\n"
           "  @DoklZamDoklad INT, @DoklZamIDPrikaz INT, @DoklZamIDKmenZbozi INT, @DoklZamIDPrKVazby INT,\r\n"
           "  @DoklZamNovaPrKVazba INT\r\n";
}

sql::Sql opravaMaterialu() {
    return zalozTabulky(kTabulkyVydeje) + zalozTabulky(kTabulkyPrijmu) + zalozTabulky(kTabulkyZmetku) +
           "UPDATE #Materialy SET\r\n"
           "  IDUmisteni=CASE WHEN IDUmisteni<=0 THEN NULL ELSE IDUmisteni END,\r\n"
           "  IDStavUmisteni=CASE WHEN IDStavUmisteni<=0 THEN NULL ELSE IDStavUmisteni END,\r\n"
           "  IDVyrobniCislo=CASE WHEN IDVyrobniCislo<=0 THEN NULL ELSE IDVyrobniCislo END\r\n"
           "IF @@ERROR<>0 GOTO CHYBA\r\n"
           "DECLARE curDoklZamena CURSOR LOCAL STATIC FOR\r\n"
           "  SELECT DISTINCT m.DokladPrKVazby, m.IDPrikaz, m.IDKmenZbozi, m.IDPrKVazby FROM #Materialy m\r\n"
           "  WHERE m.provedenaZamena=1\r\n"
           "OPEN curDoklZamena\r\n"
           "FETCH NEXT FROM curDoklZamena INTO @DoklZamDoklad, @DoklZamIDPrikaz, @DoklZamIDKmenZbozi, "
           "@DoklZamIDPrKVazby\r\n"
           "WHILE @@FETCH_STATUS=0\r\n"
           "BEGIN\r\n"
           // The rows of the bill-of-material position are locked, so that two terminals replacing by
           // the same item add one row between them.
           "  SET @DoklZamNovaPrKVazba=NULL\r\n"
           "  SELECT @DoklZamNovaPrKVazba=MIN(k.ID) FROM TabPrKVazby k WITH (UPDLOCK, HOLDLOCK)\r\n"
           "  WHERE k.IDPrikaz=@DoklZamIDPrikaz AND k.Doklad=@DoklZamDoklad AND "
           "k.nizsi=@DoklZamIDKmenZbozi\r\n"
           "    AND k.IDOdchylkyDo IS NULL\r\n"
           "  IF @DoklZamNovaPrKVazba IS NULL\r\n"
           "  BEGIN\r\n"
           "    INSERT INTO TabPrKVazby (Doklad, IDPrikaz, predzpracovano, mnoz_zad, Mnoz_nepotrebne, vyssi, "
           "DavkaTPV, pozice,\r\n"
           "      operace, FixniMnozstvi, mnozstvi, ProcZtrat, mnozstviSeZtratou, Prirez, RezijniMat, "
           "VyraditZKalkulace, Sklad,\r\n"
           "      VyrStredisko, IDPracoviste, prednastaveno, priorita, nizsi)\r\n"
           "    SELECT k.Doklad, k.IDPrikaz, k.predzpracovano, k.mnoz_zad, k.Mnoz_nepotrebne, k.vyssi, "
           "k.DavkaTPV, k.pozice,\r\n"
           "      k.operace, k.FixniMnozstvi, k.mnozstvi, k.ProcZtrat, k.mnozstviSeZtratou, k.Prirez, "
           "k.RezijniMat,\r\n"
           "      k.VyraditZKalkulace, k.Sklad, k.VyrStredisko, k.IDPracoviste, 0,\r\n"
           "      ISNULL((SELECT MAX(p.priorita) FROM TabPrKVazby p WITH (UPDLOCK, HOLDLOCK)\r\n"
           "        WHERE p.IDPrikaz=@DoklZamIDPrikaz AND p.Doklad=@DoklZamDoklad),0)+1,\r\n"
           "      @DoklZamIDKmenZbozi\r\n"
           "    FROM TabPrKVazby k WHERE k.ID=@DoklZamIDPrKVazby\r\n"
           "    SELECT @DoklChyba=@@ERROR, @DoklPocet=@@ROWCOUNT\r\n"
           "    IF @DoklChyba<>0 GOTO CHYBA\r\n"
           "    IF @DoklPocet=0\r\n"
           "    BEGIN\r\n"
           "      RAISERROR(N'Zaměňovaná položka kusovníku %d již neexistuje.',16,1,@DoklZamIDPrKVazby)\r\n"
           "      GOTO CHYBA\r\n"
           "    END\r\n"
           "    SET @DoklZamNovaPrKVazba=SCOPE_IDENTITY()\r\n"
           "  END\r\n"
           "  UPDATE #Materialy SET IDPrKVazby=@DoklZamNovaPrKVazba\r\n"
           "  WHERE provedenaZamena=1 AND IDPrKVazby=@DoklZamIDPrKVazby AND "
           "IDKmenZbozi=@DoklZamIDKmenZbozi\r\n"
           "  IF @@ERROR<>0 GOTO CHYBA\r\n"
           "  FETCH NEXT FROM curDoklZamena INTO @DoklZamDoklad, @DoklZamIDPrikaz, @DoklZamIDKmenZbozi, "
           "@DoklZamIDPrKVazby\r\n"
           "END\r\n"
           "CLOSE curDoklZamena\r\n"
           "DEALLOCATE curDoklZamena\r\n";
}

sql::Sql dokladyOperace(const QString& nazevPocitace) {
    return hodnotyOperace(nazevPocitace) + vydejMaterialu() + prijemDilcu() + prijemZmetku();
}

sql::Sql uklid() {
    return zahodTabulky(kTabulkyVydeje) + zahodTabulky(kTabulkyPrijmu) + zahodTabulky(kTabulkyZmetku);
}

} // namespace provozmat::doklady
