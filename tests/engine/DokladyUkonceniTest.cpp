// The stock documents of a finish, run in a frame like the finishing batch's on the development
// host: which documents, items, serial-number lines, location movements, bill-of-material rows
// and notes a finished set leaves, and that every failure leaves every table as it was.

#include "SkladovyProvoz.h"

#include "Provoz.h"

#include <gtest/gtest.h>

#include <thread>

namespace provozmat::test {

namespace {

// One finishing scenario: the finished operations, the material positions taken, the realisation
// switches, the series available, and the exact rows each query below must return afterwards; an
// empty list expects no rows at all.
struct Pripad {
    // Used only as the printed name of the case and as the trace label inside the test.
    const char* nazev = "";
    std::vector<DokoncenaOperace> operace = {};
    std::vector<Pozice> pozice = {};
    // By default the issue is realised and the part receipt is not; the cases flip these through
    // nastavRealizaci before finishing.
    bool realizovatVydej = true;
    bool realizovatPrijem = false;
    // Left empty, the series keep their defaults; the first case switches the issue series off to
    // show a zero-quantity position never needs it.
    Rady rady = {};
    // Each string is one expected row with its columns joined by '|', in the order the matching
    // query returns them; poznamky holds the notes the finish returns instead.
    QStringList doklady = {}, polozky = {}, vyrobniCisla = {}, pohyby = {}, mzdy = {}, kusovnik = {},
                poznamky = {};
};

// Lets googletest print a failing parameter by its scenario name rather than as raw bytes.
void PrintTo(const Pripad& p, std::ostream* os) {
    *os << p.nazev;
}

// Read-back queries over the fixture's tables; each orders by ID, so the expected lists in
// kPripady must follow creation order.
class DokladyUkonceni : public SkladovyProvoz {
protected:
    // New documents: pairing mark | warehouse | realised | worker number | cost circle.
    QStringList doklady() {
        // CONVERT(INT, ...) turns the realised flag into 0 or 1; the expected rows show '-' where
        // the worker number or cost circle is empty, as on issue documents.
        return radky(
            QStringLiteral("SELECT d.ParovaciZnak, d.IDSklad, CONVERT(INT, d.Realizovano), d.CisloZam, "
                           "d.NOkruhCislo FROM TabDokladyZbozi d ORDER BY d.ID"));
    }
    // Their items: document | item | quantity | bill-of-material number/priority | job.
    QStringList polozky() {
        // Quantities go through NUMERIC(19,2) so 3 + 4 prints as "7.00"; the left joins keep items
        // without a bill-of-material row or a job, which come out as '-' (scrap items, for
        // example).
        return radky(QStringLiteral(
            "SELECT d.ParovaciZnak, kz.RegCis, CONVERT(NVARCHAR(30), CONVERT(NUMERIC(19,2), "
            "pz.Mnozstvi)),\r\n"
            "  CONVERT(NVARCHAR(10), k.Doklad) + N'/' + CONVERT(NVARCHAR(10), k.priorita), z.CisloZakazky\r\n"
            "FROM TabPohybyZbozi pz INNER JOIN TabDokladyZbozi d ON d.ID=pz.IDDoklad\r\n"
            "INNER JOIN TabStavSkladu ss ON ss.ID=pz.IDZboSklad INNER JOIN TabKmenZbozi kz ON "
            "kz.ID=ss.IDKmenZbozi\r\n"
            "LEFT OUTER JOIN TabPrKVazby k ON k.ID=pz.IDPrKVazby LEFT OUTER JOIN TabZakazka z ON "
            "z.ID=pz.IDZakazka\r\n"
            "ORDER BY pz.ID"));
    }
    // Serial-number lines: document | serial number | quantity.
    QStringList vyrobniCisla() {
        // Inner joins only: a serial line is listed only when it hangs on an item of a document.
        return radky(QStringLiteral(
            "SELECT d.ParovaciZnak, vc.Nazev1, CONVERT(NVARCHAR(30), CONVERT(NUMERIC(19,2), "
            "vcp.Mnozstvi))\r\n"
            "FROM TabVyrCP vcp INNER JOIN TabVyrCS vc ON vc.ID=vcp.IDVyrCS\r\n"
            "INNER JOIN TabPohybyZbozi pz ON pz.ID=vcp.IDPolozkaDokladu INNER JOIN TabDokladyZbozi d ON "
            "d.ID=pz.IDDoklad\r\n"
            "ORDER BY vcp.ID"));
    }
    // Location movements of document items: item | location | serial number | kind | quantity | document.
    QStringList pohyby() {
        // In the expectations, issues appear as kind 2 with a negative quantity and receipts as
        // kind 1 with a positive one; the left join on the serial number keeps untracked materials
        // with '-'.
        return radky(QStringLiteral(
            "SELECT kz.RegCis, u.Kod, vc.Nazev1, pu.DruhPohybu, CONVERT(NVARCHAR(30), CONVERT(NUMERIC(19,2), "
            "pu.Mnozstvi)),\r\n"
            "  d.ParovaciZnak\r\n"
            "FROM Korvel_PohybUmisteni pu INNER JOIN TabKmenZbozi kz ON kz.ID=pu.IDKmenZbozi\r\n"
            "INNER JOIN TabUmisteni u ON u.ID=pu.IDUmisteni LEFT OUTER JOIN TabVyrCS vc ON "
            "vc.ID=pu.IDVyrCis\r\n"
            "INNER JOIN TabPohybyZbozi pz ON pz.ID=pu.IDPohZbo INNER JOIN TabDokladyZbozi d ON "
            "d.ID=pz.IDDoklad\r\n"
            "ORDER BY pu.ID"));
    }
    // GenerovanaMatVydejka of the wage records.
    QStringList mzdy() {
        // Expected as "1" exactly in the cases that leave an issue document, one value per wage
        // record of the finished operations.
        return radky(QStringLiteral(
            "SELECT CONVERT(INT, GenerovanaMatVydejka) FROM TabPrikazMzdyAZmetky ORDER BY ID"));
    }
    // Bill-of-material rows added to the fixture's three: number | item | preset | priority | position
    // | quantity.
    QStringList noveRadkyKusovniku() {
        // The WHERE k.ID>3 filter skips the fixture's own rows; a seventh column, the warehouse,
        // follows the six named above, as in "1|100004|0|3|P1|8.00|100".
        return radky(QStringLiteral(
            "SELECT k.Doklad, kz.RegCis, CONVERT(INT, k.prednastaveno), k.priorita, k.pozice,\r\n"
            "  CONVERT(NVARCHAR(30), CONVERT(NUMERIC(19,2), k.mnoz_zad)), k.Sklad\r\n"
            "FROM TabPrKVazby k INNER JOIN TabKmenZbozi kz ON kz.ID=k.nizsi WHERE k.ID>3 ORDER BY k.ID"));
    }
};

// Every case on a fresh copy of the plant.
class DokladyUkonceniTest : public DokladyUkonceni, public testing::WithParamInterface<Pripad> {};

// The plain issue document: pairing mark V01-000001, warehouse 100, realised, no worker or cost
// circle.
const char* const vydejka = "V01-000001|100|1|-|-";

// Replacement rows: item 100003 already has a row on number 1 (priority 2, so "1/2"), while 100004
// has none, so the first replacement by it adds priority 3 and both positions, 5 + 1, land on one
// line of 6.00.
const Pripad kPripady[] = {
    {.nazev = "a position of nothing issues nothing and needs no issue series",
     .operace = {{.doklad = 1, .kusy = 5}},
     .pozice = {{.polozka = "100001", .umisteni = "U1", .mnozstvi = 0}},
     .rady = {.vydej = false, .prijem = true},
     .mzdy = {"0"}},
    {.nazev = "two positions of one material: one line with their sum, two movements out",
     .operace = {{.doklad = 1, .kusy = 10}},
     .pozice = {{.polozka = "100001", .umisteni = "U1", .mnozstvi = 3},
                {.polozka = "100001", .umisteni = "U2", .mnozstvi = 4}},
     .doklady = {vydejka},
     .polozky = {"V01-000001|100001|7.00|1/1|-"},
     .pohyby = {"100001|U1|-|2|-3.00|V01-000001", "100001|U2|-|2|-4.00|V01-000001"},
     .mzdy = {"1"},
     .poznamky = {"Výdejky na materiál: V01-000001,"}},
    {.nazev = "a serial-tracked material from two serial numbers: two serial lines",
     .operace = {{.doklad = 1, .kusy = 10}},
     .pozice =
         {{.dokladKusovniku = 2, .polozka = "100002", .umisteni = "U1", .vyrobniCislo = "S-1", .mnozstvi = 2},
          {.dokladKusovniku = 2,
           .polozka = "100002",
           .umisteni = "U1",
           .vyrobniCislo = "S-2",
           .mnozstvi = 1}},
     .doklady = {vydejka},
     .polozky = {"V01-000001|100002|3.00|2/1|-"},
     .vyrobniCisla = {"V01-000001|S-1|2.00", "V01-000001|S-2|1.00"},
     .pohyby = {"100002|U1|S-1|2|-2.00|V01-000001", "100002|U1|S-2|2|-1.00|V01-000001"},
     .mzdy = {"1"},
     .poznamky = {"Výdejky na materiál: V01-000001,"}},
    {.nazev = "a replacement by an item the number has a row for: no new row, issued on that row",
     .operace = {{.doklad = 1, .kusy = 10}},
     .pozice = {{.polozka = "100003", .umisteni = "U1", .mnozstvi = 5, .zamena = true}},
     .doklady = {vydejka},
     .polozky = {"V01-000001|100003|5.00|1/2|-"},
     .pohyby = {"100003|U1|-|2|-5.00|V01-000001"},
     .mzdy = {"1"},
     .poznamky = {"Výdejky na materiál: V01-000001,"}},
    {.nazev = "a replacement by an item without a row: a copy of the replaced row, not preset, next priority",
     .operace = {{.doklad = 1, .kusy = 10}},
     .pozice = {{.polozka = "100004", .umisteni = "U1", .mnozstvi = 5, .zamena = true},
                {.polozka = "100004", .umisteni = "U1", .mnozstvi = 1, .zamena = true}},
     .doklady = {vydejka},
     .polozky = {"V01-000001|100004|6.00|1/3|-"},
     .pohyby = {"100004|U1|-|2|-5.00|V01-000001", "100004|U1|-|2|-1.00|V01-000001"},
     .mzdy = {"1"},
     .kusovnik = {"1|100004|0|3|P1|8.00|100"},
     .poznamky = {"Výdejky na materiál: V01-000001,"}},
    {.nazev = "the reporting operation: parts with the governing order's job and serial numbers, scrap",
     .operace = {{.doklad = 2, .kusy = 3, .zmetky = 2, .umisteniPrijmu = "PR", .umisteniZmetku = "ZM"}},
     .realizovatPrijem = true,
     .doklady = {"P01-000001|200|1|101|0101", "Z01-000001|900|1|101|0101"},
     .polozky = {"P01-000001|600001|3.00|-|Z-PLAN", "Z01-000001|600001|2.00|-|-"},
     .vyrobniCisla = {"P01-000001|VC-01|1.00", "P01-000001|VC-02|1.00", "P01-000001|VC-03|1.00"},
     .pohyby = {"600001|PR|VC-01|1|1.00|P01-000001", "600001|PR|VC-02|1|1.00|P01-000001",
                "600001|PR|VC-03|1|1.00|P01-000001", "600001|ZM|-|1|2.00|Z01-000001"},
     .mzdy = {"0"},
     .poznamky = {"Příjemky na dílec: P01-000001,", "Příjemky na zmetky: Z01-000001,"}},
    {.nazev = "a non-reporting operation: no part receipt, the scrap received and realised",
     .operace = {{.doklad = 1, .kusy = 5, .zmetky = 1}},
     .realizovatVydej = false,
     .doklady = {"Z01-000001|900|1|101|0101"},
     .polozky = {"Z01-000001|600001|1.00|-|-"},
     .mzdy = {"0"},
     .poznamky = {"Příjemky na zmetky: Z01-000001,"}},
    {.nazev = "without realisation: issue and part receipt stay unrealised, scrap is realised",
     .operace = {{.doklad = 2, .kusy = 1, .zmetky = 1}},
     .pozice = {{.polozka = "100001", .umisteni = "U1", .mnozstvi = 2}},
     .realizovatVydej = false,
     .doklady = {"V01-000001|100|0|-|-", "P01-000001|200|0|101|0101", "Z01-000001|900|1|101|0101"},
     .polozky = {"V01-000001|100001|2.00|1/1|-", "P01-000001|600001|1.00|-|Z-PLAN",
                 "Z01-000001|600001|1.00|-|-"},
     .vyrobniCisla = {"P01-000001|VC-01|1.00"},
     .pohyby = {"100001|U1|-|2|-2.00|V01-000001"},
     .mzdy = {"1"},
     .poznamky = {"Výdejky na materiál: V01-000001,", "Příjemky na dílec: P01-000001,",
                  "Příjemky na zmetky: Z01-000001,"}},
    {.nazev = "two operations of one set: documents of each, notes accumulated",
     .operace = {{.doklad = 1, .kusy = 2}, {.doklad = 2, .kusy = 2, .konecne = true}},
     .pozice = {{.operace = 1, .polozka = "100001", .umisteni = "U1", .mnozstvi = 1},
                {.operace = 2, .polozka = "100001", .umisteni = "U2", .mnozstvi = 2}},
     .doklady = {vydejka, "V01-000002|100|1|-|-", "P01-000001|200|0|101|0101"},
     .polozky = {"V01-000001|100001|1.00|1/1|-", "V01-000002|100001|2.00|1/1|-",
                 "P01-000001|600001|2.00|-|Z-PLAN"},
     .vyrobniCisla = {"P01-000001|VC-01|1.00", "P01-000001|VC-02|1.00"},
     .pohyby = {"100001|U1|-|2|-1.00|V01-000001", "100001|U2|-|2|-2.00|V01-000002"},
     .mzdy = {"1", "1"},
     .poznamky = {"Výdejky na materiál: V01-000001,V01-000002,", "Příjemky na dílec: P01-000001,"}},
};

// Each case starts from a fresh copy, so the pairing marks restart at V01-000001, P01-000001 and
// Z01-000001.
TEST_P(DokladyUkonceniTest, FinishedSetLeavesItsDocumentsMovementsAndNotes) {
    const Pripad& p = GetParam();
    SCOPED_TRACE(p.nazev);
    // Must come before the finish, since it decides whether the issue and part receipt are left
    // realised; the scrap receipt comes out realised in every case either way.
    nastavRealizaci(p.realizovatVydej, p.realizovatPrijem);
    QStringList poznamky;
    // The lambda captures poznamky by reference so the notes returned by the finish outlive the
    // call that the error wrapper makes.
    const QString chyba = chybaVolani([&] { poznamky = dokonci(p.operace, p.pozice, p.rady); });
    // A failed finish stops the case here, so the table comparisons below never run against a
    // partly written state.
    ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    EXPECT_EQ(doklady(), p.doklady);
    EXPECT_EQ(polozky(), p.polozky);
    EXPECT_EQ(vyrobniCisla(), p.vyrobniCisla);
    EXPECT_EQ(pohyby(), p.pohyby);
    EXPECT_EQ(mzdy(), p.mzdy);
    EXPECT_EQ(noveRadkyKusovniku(), p.kusovnik);
    // Notes accumulate per kind across operations, e.g. "Výdejky na materiál:
    // V01-000001,V01-000002," for two operations of one set.
    EXPECT_EQ(poznamky, p.poznamky);
}

// Tests are named by index because the scenario names contain spaces, which googletest does not
// accept in test names.
INSTANTIATE_TEST_SUITE_P(Pripady, DokladyUkonceniTest, testing::ValuesIn(kPripady),
                         [](const testing::TestParamInfo<Pripad>& info) {
                             return std::to_string(info.index);
                         });

// Two terminals finishing at once, each replacing the same material by an item the bill of
// material has no row for: one row is added between them and both issues are booked on it.
TEST_F(DokladyUkonceni, TwoTerminalsReplacingByOneItemAtOnceAddOneRow) {
    // Item 100004 has no bill-of-material row, so each finish would have to add one.
    const std::vector<Pozice> pozice = {
        {.polozka = "100004", .umisteni = "U1", .mnozstvi = 1, .zamena = true}};
    // Two separate terminal hosts, so the two finishes run through different hosts rather than
    // sharing one.
    const Host prvni = jinyTerminal();
    const Host druhy = jinyTerminal();
    QString chyby[2];
    // The second finish runs on its own thread while the first runs on this one; each error goes
    // to its own slot so neither overwrites the other.
    std::thread vlakno(
        [&] { chyby[1] = chybaVolani([&] { dokonci(druhy, {{.doklad = 1, .kusy = 1}}, pozice); }); });
    chyby[0] = chybaVolani([&] { dokonci(prvni, {{.doklad = 1, .kusy = 1}}, pozice); });
    // Joined before any check, so the second finish has ended before its error and the tables are
    // read.
    vlakno.join();
    EXPECT_EQ(chyby[0], QString()) << chyby[0].toStdString();
    EXPECT_EQ(chyby[1], QString()) << chyby[1].toStdString();
    // Exactly one added row, priority 3, despite two concurrent replacements.
    EXPECT_EQ(noveRadkyKusovniku(), QStringList{"1|100004|0|3|P1|8.00|100"});
    // Two issue documents, one per terminal, each booked on that single row 1/3.
    EXPECT_EQ(polozky(), (QStringList{"V01-000001|100004|1.00|1/3|-", "V01-000002|100004|1.00|1/3|-"}));
}

// One failing scenario: setup batches, series, extra positions and the exact message the finish
// must raise.
struct Selhani {
    const char* nazev = "";
    QStringList priprava = {}; // batches run before the finish
    Rady rady = {};
    std::vector<Pozice> pozice = {};
    // Compared verbatim with the raised message, after decoding as UTF-8.
    const char* chyba = "";
};

void PrintTo(const Selhani& s, std::ostream* os) {
    *os << s.nazev;
}

// Built directly on SkladovyProvoz, not on DokladyUkonceni, because it compares a whole snapshot
// instead of single queries.
class DokladyUkonceniSelhaniTest : public SkladovyProvoz, public testing::WithParamInterface<Selhani> {};

// Replacing by 100004, which has no row, makes every failing finish also add a bill-of-material
// row that the failure has to remove.
const QString kNahradniRadek = QStringLiteral("100004");

// Two cases replace a host procedure: one returns 3, the other returns 0 but sets its error flag,
// and both must still surface as a failure; the shortage case asks for 60 of 100001 at U1.
const Selhani kSelhani[] = {
    {.nazev = "material to issue without an issue series",
     .rady = {.vydej = false, .prijem = true},
     .chyba = "Na středisku zaměstnance není vyplněna řada pro výdej."},
    {.nazev = "reported parts without a receipt series",
     .rady = {.vydej = true, .prijem = false},
     .chyba = "Na středisku zaměstnance není vyplněna řada pro příjem."},
    {.nazev = "an order without a warehouse",
     .priprava = {"UPDATE TabPrikaz SET KmenoveStredisko=NULL WHERE Prikaz=1"},
     .chyba = "Na příkaze není vyplněn sklad pro odvedení."},
    {.nazev = "the scrap generator failing without an error",
     .priprava = {"DROP PROCEDURE dbo.hp_GenerujPrijemZmetkuNaSklNesh",
                  "CREATE PROCEDURE dbo.hp_GenerujPrijemZmetkuNaSklNesh @IDDoklad INT = NULL, "
                  "@DatPorizeni DATETIME = NULL AS RETURN 3"},
     .chyba = "Procedura hp_GenerujPrijemZmetkuNaSklNesh skončila neúspěšně (výsledek 3), ukončení operace "
              "nebylo zapsáno."},
    {.nazev = "the issue's realisation failing without an error",
     .priprava =
         {"DROP PROCEDURE dbo.hp_realizuj_vydej",
          "CREATE PROCEDURE dbo.hp_realizuj_vydej @IDDok INT, @DatRealizace DATETIME = NULL, "
          "@PovolitZaporny BIT = 0, @BezHlaseni BIT = 0, @BylaChyba BIT = 0 OUTPUT AS SET @BylaChyba = 1 "
          "RETURN 0"},
     .chyba =
         "Procedura hp_realizuj_vydej skončila neúspěšně (výsledek 0), ukončení operace nebylo zapsáno."},
    {.nazev = "a shortage in the warehouse: the host's own message",
     .pozice = {{.polozka = "100001", .umisteni = "U1", .mnozstvi = 60}},
     .chyba = "Na skladě není dostatečné množství pro výdej dokladu 1."},
};

// The reporting operation with good pieces and scrap, material replaced by an item without a row
// (the added row must go as well) and whatever the case adds; the finish fails with the case's
// message and every table it writes to is as before.
TEST_P(DokladyUkonceniSelhaniTest, FailedFinishRaisesItsMessageAndLeavesEveryTableAsItWas) {
    const Selhani& s = GetParam();
    SCOPED_TRACE(s.nazev);
    // Both realisations on, so the issue and receipt realisation procedures actually run and can
    // fail.
    nastavRealizaci(true, true);
    // The setup batches run before the snapshot, so their own changes count as the state the
    // failure must return to.
    for (const QString& davka : s.priprava)
        sql(davka);
    std::vector<Pozice> pozice = {
        {.polozka = kNahradniRadek, .umisteni = "U1", .mnozstvi = 2, .zamena = true}};
    // The case's positions go after the replacement position, so the replacement is always
    // attempted first.
    pozice.insert(pozice.end(), s.pozice.begin(), s.pozice.end());
    // Taken after every setup step and right before the finish, so any difference afterwards comes
    // from the failed finish.
    const QStringList predtim = otisk();
    const QString chyba = chybaVolani([&] {
        dokonci({{.doklad = 2, .kusy = 3, .zmetky = 1, .umisteniPrijmu = "PR", .umisteniZmetku = "ZM"}},
                pozice, s.rady);
    });
    // An empty message here would mean the finish succeeded, which fails the comparison with the
    // expected text.
    EXPECT_EQ(chyba, QString::fromUtf8(s.chyba));
    // Any leftover document, item, movement or added bill-of-material row would make the snapshots
    // differ.
    EXPECT_EQ(otisk(), predtim);
}

// The generator tables go with the rollback: the next finish on the same connection creates them
// again and succeeds.
TEST_F(DokladyUkonceni, FinishAfterAFailedOneOnTheSameConnectionSucceeds) {
    // One unit of 100001 from U1 needs an issue, so a missing issue series must fail.
    const std::vector<Pozice> pozice = {{.polozka = "100001", .umisteni = "U1", .mnozstvi = 1}};
    EXPECT_EQ(
        chybaVolani([&] { dokonci({{.doklad = 1, .kusy = 1}}, pozice, {.vydej = false, .prijem = true}); }),
        QStringLiteral("Na středisku zaměstnance není vyplněna řada pro výdej."));
    // The retry still gets V01-000001, so the failed attempt left no document behind on that
    // connection.
    EXPECT_EQ(dokonci({{.doklad = 1, .kusy = 1}}, pozice), QStringList{"Výdejky na materiál: V01-000001,"});
}

// Same index naming as for the successful cases, for the same reason.
INSTANTIATE_TEST_SUITE_P(Selhani, DokladyUkonceniSelhaniTest, testing::ValuesIn(kSelhani),
                         [](const testing::TestParamInfo<Selhani>& info) {
                             return std::to_string(info.index);
                         });

} // namespace

} // namespace provozmat::test
