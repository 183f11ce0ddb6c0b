// The finishing procedures as the installation creates them: a worker's actual time from the time
// axis of his event log, and the automatic booking of earlier routing rows with its material check.

#include "TerminalDatabase.h"

#include "tsql/exec/BatchResult.h"
#include "tsql/exec/Session.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

using namespace provozmat::test;

namespace {

using Radek = std::vector<std::string>;

class ProceduryTest : public TerminalDatabase {
protected:
    // Runs a batch on the test's workstation; its error and its last result set are kept.
    void spust(const std::string& davka) { vysledek_ = workstation->session().run(davka); }

    std::string chyba() const {
        const tsql::Message* m = vysledek_.firstError();
        return m ? m->text : std::string();
    }

    std::vector<Radek> posledniSada() const {
        std::vector<Radek> sada;
        for (const auto& item : vysledek_.items)
            if (const auto* set = std::get_if<tsql::ResultSet>(&item)) {
                sada.clear();
                for (const auto& row : set->rows) {
                    Radek r;
                    for (const auto& v : row)
                        r.push_back(v.toDisplayString());
                    sada.push_back(r);
                }
            }
        return sada;
    }

    std::vector<Radek> dotaz(const std::string& davka) {
        spust(davka);
        EXPECT_EQ(chyba(), "") << davka;
        return posledniSada();
    }

private:
    tsql::BatchResult vysledek_;
};

// ---------------------------------------------------------------------------------------------
// The time axis. Times are of one day (hh:mm); an absent pointer is 0.

struct Udalost {
    int id;
    int akce;
    const char* cas;
    int zam;
    int kolegy;
    int pomocnik;
    int id1;
};

std::string cislo(int hodnota) {
    return hodnota == 0 ? std::string("NULL") : std::to_string(hodnota);
}

std::string vlozLog(const std::vector<Udalost>& log) {
    std::string davka = "SET IDENTITY_INSERT KTab_LCDTerminal7EK ON\n";
    for (const Udalost& u : log)
        davka += "INSERT KTab_LCDTerminal7EK(ID, Akce, DatumPor, IDZam, IDPracoviste, IDPrikaz, Doklad, Alt, "
                 "IDKolegy, PomocnikProIDKolegy, ID1) VALUES(" +
                 std::to_string(u.id) + ", " + std::to_string(u.akce) + ", '2026-03-02T" + u.cas + ":00', " +
                 std::to_string(u.zam) + ", 5, 1, " + std::to_string(u.id) + ", N'A', " + cislo(u.kolegy) +
                 ", " + cislo(u.pomocnik) + ", " + cislo(u.id1) + ")\n";
    return davka + "SET IDENTITY_INSERT KTab_LCDTerminal7EK OFF\n";
}

std::string skutecnyCas(int idZahajeni) {
    return "DECLARE @c NUMERIC(19,6), @r INT\n"
           "EXEC @r = dbo.KEP_SkutecnyCasZamestnance @c OUT, " +
           std::to_string(idZahajeni) + "\nSELECT @r, @c";
}

TEST_F(ProceduryTest, TheTimeAxisSharesEachSecondAmongTheWorkersRunningRuns) {
    const struct {
        const char* pripad;
        std::vector<Udalost> log;
        int radek;
        const char* ted;
        const char* sekundy;
    } pripady[] = {
        {"one finished run",
         {{1, 10, "08:00", 1, 2, 0, 1}, {2, 11, "09:00", 1, 1, 0, 1}},
         1,
         "2026-03-02 12:00:00",
         "3600.000000"},
        {"an open run ends now (the added end event)",
         {{1, 10, "08:00", 1, 0, 0, 1}},
         1,
         "2026-03-02 08:30:00",
         "1800.000000"},
        {"three runs started together get a third each",
         {{1, 10, "08:00", 1, 0, 0, 1}, {2, 10, "08:00", 1, 0, 0, 2}, {3, 10, "08:00", 1, 0, 0, 3}},
         2,
         "2026-03-02 09:00:00",
         "1200.000000"},
        {"three staggered runs: alone, then halves, then thirds",
         {{1, 10, "08:00", 1, 0, 0, 1}, {2, 10, "08:30", 1, 0, 0, 2}, {3, 10, "08:40", 1, 0, 0, 3}},
         1,
         "2026-03-02 09:00:00",
         "2500.000000"},
        {"another worker's runs do not count",
         {{1, 10, "08:00", 1, 0, 0, 1}, {2, 10, "08:00", 2, 0, 0, 2}},
         1,
         "2026-03-02 09:00:00",
         "3600.000000"},
        {"an interruption is not counted",
         {{1, 10, "08:00", 1, 0, 0, 1}, {2, 20, "08:20", 1, 3, 0, 1}, {3, 21, "08:30", 1, 2, 0, 1}},
         1,
         "2026-03-02 09:00:00",
         "3000.000000"},
        {"an unattended run frees the worker for another run",
         {{1, 10, "08:00", 1, 0, 0, 1},
          {2, 30, "08:10", 1, 4, 0, 1},
          {3, 10, "08:20", 1, 5, 0, 3},
          {4, 31, "08:40", 1, 2, 0, 1},
          {5, 11, "08:50", 1, 3, 0, 3}},
         1,
         "2026-03-02 09:00:00",
         "1500.000000"},
        {"the run done meanwhile: its start, and the other run's start and unattended start, tie at its "
         "start",
         {{1, 10, "08:00", 1, 0, 0, 1},
          {2, 30, "08:10", 1, 4, 0, 1},
          {3, 10, "08:20", 1, 5, 0, 3},
          {4, 31, "08:40", 1, 2, 0, 1},
          {5, 11, "08:50", 1, 3, 0, 3}},
         3,
         "2026-03-02 09:00:00",
         "1500.000000"},
        {"a run going on since before the span is clamped to its start",
         {{1, 10, "07:00", 1, 0, 0, 1}, {2, 10, "08:00", 1, 3, 0, 2}, {3, 11, "09:00", 1, 2, 0, 2}},
         2,
         "2026-03-02 12:00:00",
         "1800.000000"},
        {"a run finished before the span does not count",
         {{1, 10, "07:00", 1, 2, 0, 1}, {2, 11, "07:30", 1, 1, 0, 1}, {3, 10, "08:00", 1, 0, 0, 3}},
         3,
         "2026-03-02 09:00:00",
         "3600.000000"},
        {"an interruption of no length, its two events in log order",
         {{1, 10, "08:00", 1, 0, 0, 1}, {2, 20, "08:30", 1, 3, 0, 1}, {3, 21, "08:30", 1, 2, 0, 1}},
         1,
         "2026-03-02 09:00:00",
         "3600.000000"},
        {"a helper follows the helped run's interruption and stops when he leaves",
         {{1, 10, "08:00", 1, 0, 0, 1},
          {2, 40, "08:10", 2, 5, 1, 0},
          {3, 20, "08:20", 1, 4, 0, 1},
          {4, 21, "08:30", 1, 3, 0, 1},
          {5, 41, "08:50", 2, 2, 1, 0}},
         2,
         "2026-03-02 10:00:00",
         "1800.000000"},
        {"events clamped to a helper's arrival replay in the order they happened",
         {{1, 10, "08:00", 1, 0, 0, 1},
          {2, 20, "08:10", 1, 3, 0, 1},
          {3, 21, "08:20", 1, 2, 0, 1},
          {4, 40, "08:30", 2, 0, 1, 0}},
         4,
         "2026-03-02 09:00:00",
         "1800.000000"},
        {"a helper with a run of his own shares his time with it",
         {{1, 10, "08:00", 1, 0, 0, 1}, {2, 10, "08:00", 2, 0, 0, 2}, {3, 40, "08:10", 2, 0, 1, 0}},
         3,
         "2026-03-02 08:50:00",
         "1200.000000"},
        {"a helper with nothing of his own gets the span while the helped run is active",
         {{1, 10, "08:00", 1, 0, 0, 1}, {2, 40, "08:10", 2, 0, 1, 0}},
         2,
         "2026-03-02 08:50:00",
         "2400.000000"},
        {"a start after now (a clock set back) has no time",
         {{1, 10, "10:00", 1, 0, 0, 1}},
         1,
         "2026-03-02 09:00:00",
         "0.000000"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        spust("DELETE KTab_LCDTerminal7EK\n" + vlozLog(p.log));
        ASSERT_EQ(chyba(), "");
        nastavCas(p.ted);
        EXPECT_EQ(dotaz(skutecnyCas(p.radek)), (std::vector<Radek>{{"0", p.sekundy}}));
    }
}

TEST_F(ProceduryTest, ARowThatIsNoStartOrHelperRowIsRefusedWithOne) {
    spust(
        vlozLog({{1, 10, "08:00", 1, 0, 0, 1}, {2, 20, "08:10", 1, 0, 0, 1}, {3, 40, "08:10", 2, 0, 99, 0}}));
    ASSERT_EQ(chyba(), "");
    for (int radek : {2, 3, 77}) {
        SCOPED_TRACE(radek);
        spust(skutecnyCas(radek));
        EXPECT_EQ(chyba(), "Jeden z parametrů není správně zadán");
        EXPECT_EQ(posledniSada(), (std::vector<Radek>{{"1", "<NULL>"}}));
    }
}

// ---------------------------------------------------------------------------------------------
// Automatic booking of earlier operations. An order of 40 pieces with four routing rows: 10 (one
// piece waiting, unit time 120 s), 20 (not preset), 30 (five waiting, 90 s, two materials issued
// with plenty to spare: 10 kg of a rod at 40 kg per order, 10 pieces of an indivisible sheet at 10
// per order) and the reported 40 (ten waiting). Worker 101 (ID 1) finishes on start row 900.

constexpr const char* kZavod = R"(
INSERT INTO TabStrom (Cislo, Nazev, Sklad) VALUES (N'001', N'Sklad materiálu', 1), (N'200', N'Výroba', 0)
INSERT INTO TabCisZam (Cislo, Prijmeni, Jmeno, Stredisko) VALUES (101, N'Novák', N'Jan', N'200')
INSERT INTO TabCPraco (Pracoviste, Nazev, IDTabStrom) VALUES (N'SOUS', N'Soustruh', N'200'), (N'MONT', N'Montáž', N'200')
INSERT INTO TabMJ (Kod, Nedelitelna) VALUES (N'ks', 1), (N'kg', 0)
INSERT INTO TabSkupinyZbozi (SkupZbo, Nazev) VALUES (N'600', N'Výrobky'), (N'100', N'Materiál')
INSERT INTO TabKmenZbozi (SkupZbo, RegCis, Nazev1, MJEvidence)
VALUES (N'600', N'600001', N'Pohon', N'ks'), (N'100', N'100001', N'Tyč', N'kg'), (N'100', N'100002', N'Plech', N'ks')
INSERT INTO TabRadyPrikazu (Rada) VALUES (N'VP')
INSERT INTO TabPrikaz (Rada, Prikaz, RadaPrikaz, IDTabKmen, kusy_zad, kusy_ciste, kusy_zive, StavPrikazu)
VALUES (N'VP', 1, N'VP/000001', 1, 40, 40, 40, 30)
INSERT INTO TabPrPostup (ID1, IDPrikaz, Doklad, Alt, Operace, pracoviste, Dilec, Kusy_zad, Kusy_zive,
    KusyPredOperaci, Prednastaveno, Odvadeci, TAC_J_S)
VALUES (501, 1, 1, N'A', N'  10', 1, 1, 40, 40, 1, 1, 0, 120),
       (502, 1, 2, N'A', N'  20', 1, 1, 40, 40, 5, 0, 0, 60),
       (503, 1, 3, N'A', N'  30', 2, 1, 40, 40, 5, 1, 0, 90),
       (504, 1, 4, N'A', N'  40', 2, 1, 40, 40, 10, 1, 1, 30)
INSERT INTO TabPrKVazby (IDPrikaz, Doklad, vyssi, nizsi, operace, Sklad, mnoz_zad, mnozstvi, Mnoz_skut_realizovane)
VALUES (1, 1, 1, 2, N'  30', N'001', 40, 1, 10), (1, 2, 1, 3, N'  30', N'001', 10, 1, 10)
SET IDENTITY_INSERT KTab_LCDTerminal7EK ON
INSERT KTab_LCDTerminal7EK(ID, Akce, DatumPor, IDZam, IDPracoviste, IDPrikaz, Doklad, Alt, ID1)
VALUES (900, 10, '2026-03-02T08:00:00', 1, 2, 1, 4, N'A', 900)
SET IDENTITY_INSERT KTab_LCDTerminal7EK OFF
)";

struct Evidence {
    const char* pripad;
    const char* zmena;
    const char* dobre;
    const char* zmetky;
    const char* vraceno;
    const char* hlaseni;
    std::vector<Radek> mzdy;
    std::vector<Radek> radky70;
};

// The worker's wage records: routing row, pieces, scrap, time. His 70 rows: routing row, pieces,
// scrap, the three times, and whether the row points at start row 900 and carries the routing
// row's ID1 and workplace.
const std::vector<Radek> kDveMzdy = {{"1", "1.000000", "0.000000", "120.000000"},
                                     {"3", "2.000000", "0.000000", "90.000000"}};
const std::vector<Radek> kDvaRadky70 = {{"1", "1.000000", "0.000000", "120", "120", "120", "1"},
                                        {"3", "2.000000", "0.000000", "90", "90", "90", "1"}};

void PrintTo(const Evidence& e, std::ostream* os) {
    *os << e.pripad;
}

class EvidencePredeslychTest : public ProceduryTest, public ::testing::WithParamInterface<Evidence> {};

TEST_P(EvidencePredeslychTest, BooksTheSmallerOfTheExcessAndEachEarlierRowsWaitingPieces) {
    const Evidence& p = GetParam();
    spust(std::string(kZavod) + p.zmena);
    ASSERT_EQ(chyba(), "");
    spust(std::string("DECLARE @r INT\n"
                      "EXEC @r = dbo.KEP_EvidencePredeslychOperaci @IDLogLCDUkonceni = 900, @IDPRikaz = 1, "
                      "@Doklad = 4, @Alt = N'A', @Kusy_odv = ") +
          p.dobre + ", @Kusy_zmt = " + p.zmetky + ", @IDZam = 1\nSELECT @r");
    EXPECT_EQ(chyba(), p.hlaseni);
    EXPECT_EQ(posledniSada(), (std::vector<Radek>{{p.vraceno}}));
    EXPECT_EQ(dotaz("SELECT DokladPrPostup, kusy_odv, kusy_zmet_neopr, Sk_cas_S FROM TabPrikazMzdyAZmetky "
                    "WHERE Zamestnanec = 1 ORDER BY DokladPrPostup"),
              p.mzdy);
    EXPECT_EQ(dotaz("SELECT t.Doklad, t.KusyDobre, t.KusySpatne_neopr, t.CelkCasS, t.S_cas_obsluhy_s, "
                    "t.Sk_Strojni_Cas, CASE WHEN t.IDKolegy = 900 AND t.ID1 = r.ID1 "
                    "AND t.IDPracoviste = r.pracoviste THEN 1 ELSE 0 END "
                    "FROM KTab_LCDTerminal7EK t INNER JOIN TabPrPostup r ON r.IDPrikaz = t.IDPrikaz "
                    "AND r.Doklad = t.Doklad WHERE t.Akce = 70 AND t.IDZam = 1 ORDER BY t.Doklad"),
              p.radky70);
    if (p.mzdy.empty()) {
        EXPECT_EQ(dotaz("SELECT Doklad, Kusy_real, KusyPredOperaci FROM TabPrPostup ORDER BY Doklad"),
                  (std::vector<Radek>{{"1", "0.000000", "1.000000"},
                                      {"2", "0.000000", "5.000000"},
                                      {"3", "0.000000", "5.000000"},
                                      {"4", "0.000000", "10.000000"}}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, EvidencePredeslychTest,
    ::testing::Values(
        Evidence{"12 good over 10 waiting: row 10 gives its one piece, row 30 its five and that one: 2", "",
                 "12", "0", "0", "", kDveMzdy, kDvaRadky70},
        Evidence{"scrap counts with the good pieces", "", "10", "2", "0", "", kDveMzdy, kDvaRadky70},
        Evidence{"no more than were waiting: nothing", "", "10", "0", "0", "", {}, {}},
        Evidence{"fewer than were waiting: nothing", "", "4", "0", "0", "", {}, {}},
        Evidence{"both materials short: the last in name order is named, and row 10's booking is undone",
                 "UPDATE TabPrKVazby SET Mnoz_skut_realizovane = 0.5",
                 "12",
                 "0",
                 "1",
                 "Na operaci   30 není odvedeno dostatečné množství: 100 100001 Tyč",
                 {},
                 {}},
        Evidence{"an indivisible unit needs the next whole piece: 2 of 40 at 10 need 1, 0.85 issued",
                 "UPDATE TabPrKVazby SET Mnoz_skut_realizovane = 0.85 WHERE nizsi = 3",
                 "12",
                 "0",
                 "1",
                 "Na operaci   30 není odvedeno dostatečné množství: 100 100002 Plech",
                 {},
                 {}},
        Evidence{"a divisible unit is truncated to four places: 2 of 40 at 40 need 2, 1.9 issued is enough",
                 "UPDATE TabPrKVazby SET Mnoz_skut_realizovane = 1.9 WHERE nizsi = 2", "12", "0", "0", "",
                 kDveMzdy, kDvaRadky70}));

TEST_F(ProceduryTest, InTheCallersTransactionAShortageLeavesTheRollbackToTheCaller) {
    spust(std::string(kZavod) + "UPDATE TabPrKVazby SET Mnoz_skut_realizovane = 0");
    ASSERT_EQ(chyba(), "");
    spust("BEGIN TRANSACTION\nDECLARE @r INT\n"
          "EXEC @r = dbo.KEP_EvidencePredeslychOperaci 900, 1, 4, N'A', 12, 0, 1\n"
          "SELECT @r, @@TRANCOUNT, (SELECT COUNT(*) FROM TabPrikazMzdyAZmetky)\nROLLBACK TRANSACTION");
    EXPECT_EQ(posledniSada(), (std::vector<Radek>{{"1", "1", "1"}}));
    EXPECT_EQ(dotaz("SELECT COUNT(*), @@TRANCOUNT FROM TabPrikazMzdyAZmetky"),
              (std::vector<Radek>{{"0", "0"}}));
}

} // namespace
