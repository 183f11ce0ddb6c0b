// The reconciliation checker of finishing: a small finished world (one run with a helper on the
// reporting operation, with material issued from two locations and a serial number, parts and scrap
// received; one run with scrap on an earlier operation) reconciles, and each hand-broken copy (one
// change to it) is reported by the rule it breaks, with the rows that break it and nothing else.

#include "TerminalDatabase.h"

#include "PorusenaPravidla.h"

#include "engine/Reconciliation.h"

#include <gtest/gtest.h>

using namespace provozmat;
using namespace provozmat::test;

namespace {

// Workers 1 and 2; order 1 of part 1 with routing rows 10 (Doklad 1) and the reporting 20 (Doklad
// 2). Run 100 on 20: worker 1 finishes 7 good and 1 scrap (wage record 1), helper 2 booked 3 good
// (record 2), operation 10 booked automatically (202). Issue document 1: item 1 of rod 4 pieces
// from locations 1 and 2 (movements 1, 2), item 2 of sensors 2 pieces with serial number 1
// (movement 3); receipt 2 of the 10 parts at location 3 (item 3, movement 4); scrap receipt 3 of
// the one scrapped piece at location 4 (item 4, movement 5). Run 200 on 10: worker 1 with 5 good
// and 2 scrap (record 3), scrap received without a location (document 4, item 5).
constexpr const char* kSvet = R"(
INSERT TabStrom (Cislo, Nazev, Sklad) VALUES (N'001', N'Materiál', 1), (N'002', N'Výrobky', 1), (N'003', N'Neshodné', 1),
    (N'200', N'Výroba', 0)
INSERT TabCisZam (Cislo, Prijmeni, Jmeno, Stredisko) VALUES (101, N'Novák', N'Jan', N'200'), (102, N'Dvořák', N'Petr', N'200')
INSERT TabMJ (Kod, Nedelitelna) VALUES (N'ks', 1)
INSERT TabSkupinyZbozi (SkupZbo, Nazev) VALUES (N'600', N'Výrobky'), (N'100', N'Materiál')
INSERT TabKmenZbozi (SkupZbo, RegCis, Nazev1, MJEvidence, KontrolaVyrC)
VALUES (N'600', N'600001', N'Pohon', N'ks', N'N'), (N'100', N'100001', N'Tyč', N'ks', N'N'),
    (N'100', N'100002', N'Čidlo', N'ks', N'A')
INSERT TabRadyPrikazu (Rada) VALUES (N'VP')
INSERT TabPrikaz (Rada, Prikaz, RadaPrikaz, IDTabKmen, kusy_zad, kusy_ciste, kusy_zive, StavPrikazu, KmenoveStredisko)
VALUES (N'VP', 1, N'VP/000001', 1, 40, 40, 40, 30, N'002')
INSERT TabPrPostup (ID1, IDPrikaz, Doklad, Alt, Operace, Dilec, Kusy_zad, Odvadeci)
VALUES (501, 1, 1, N'A', N'  10', 1, 40, 0), (502, 1, 2, N'A', N'  20', 1, 40, 1)
INSERT TabPrKVazby (IDPrikaz, Doklad, vyssi, nizsi, operace, Sklad, mnoz_zad, mnozstvi, Mnoz_skut_realizovane)
VALUES (1, 1, 1, 2, N'  20', N'001', 40, 1, 4), (1, 2, 1, 3, N'  20', N'001', 40, 1, 2)
INSERT TabPrikazMzdyAZmetky (IDPrikaz, DokladPrPostup, AltPrPostup, kusy_odv, kusy_zmet_neopr, Sk_cas_S, Zamestnanec,
    ZbyvaOdvestNaSkladNeshod)
VALUES (1, 2, N'A', 7, 1, 1800, 1, 0), (1, 2, N'A', 3, 0, 600, 2, 0), (1, 1, N'A', 5, 2, 900, 1, 0)
SET IDENTITY_INSERT KTab_LCDTerminal7EK ON
INSERT KTab_LCDTerminal7EK (ID, Akce, DatumPor, IDZam, IDPrikaz, Doklad, Alt, IDKolegy, PomocnikProIDKolegy, ID1,
    KusyDobre, KusySpatne_neopr, CelkCasS, IDMzdy)
VALUES (100, 10, '2026-03-02T08:00:00', 1, 1, 2, N'A', 103, NULL, 100, NULL, NULL, NULL, NULL),
    (101, 40, '2026-03-02T08:10:00', 2, 1, 2, N'A', 102, 100, NULL, NULL, NULL, NULL, NULL),
    (102, 41, '2026-03-02T08:30:00', 2, 1, 2, N'A', 101, 100, NULL, 3, 0, 600, 2),
    (103, 11, '2026-03-02T08:40:00', 1, 1, 2, N'A', 100, NULL, 100, 7, 1, 1800, 1),
    (202, 70, '2026-03-02T08:40:00', 1, 1, 1, N'A', 100, NULL, 501, 1, 0, 120, NULL),
    (200, 10, '2026-03-02T09:00:00', 1, 1, 1, N'A', 201, NULL, 200, NULL, NULL, NULL, NULL),
    (201, 11, '2026-03-02T09:20:00', 1, 1, 1, N'A', 200, NULL, 200, 5, 2, 900, 3)
SET IDENTITY_INSERT KTab_LCDTerminal7EK OFF
INSERT TabStavSkladu (IDSklad, IDKmenZbozi, Mnozstvi)
VALUES (N'001', 2, 96), (N'001', 3, 8), (N'002', 1, 10), (N'003', 1, 3)
INSERT TabUmisteni (IDSklad, Kod) VALUES (N'001', N'A1'), (N'001', N'A2'), (N'002', N'B1'), (N'003', N'N1')
INSERT TabVyrCS (IDStavSkladu, Nazev1, Mnozstvi) VALUES (2, N'CID001', 6)
INSERT TabDokladyZbozi (RadaDokladu, DruhPohybuZbo, PoradoveCislo, ParovaciZnak, IDSklad, IDPrikaz, Realizovano)
VALUES (N'VYR', 2, 1, N'VYR1', N'001', 1, 1), (N'PRV', 0, 1, N'PRV1', N'002', 1, 0),
    (N'PZN', 0, 1, N'PZN1', N'003', 1, 1), (N'PZN', 0, 2, N'PZN2', N'003', 1, 1)
INSERT TabPohybyZbozi (IDDoklad, IDZboSklad, Mnozstvi, PrepMnozstvi, IDPrKVazby, IDPrikaz, IDMzdy)
VALUES (1, 1, 4, 1, 1, 1, 1), (1, 2, 2, 1, 2, 1, 1), (2, 3, 10, 1, NULL, 1, 1), (3, 4, 1, 1, NULL, 1, 1),
    (4, 4, 2, 1, NULL, 1, 3)
INSERT TabVyrCP (IDPolozkaDokladu, IDVyrCS, Mnozstvi) VALUES (2, 1, 2)
INSERT Korvel_PohybUmisteni (IDStavSkladu, IDKmenZbozi, IDVyrCis, IDUmisteni, DruhPohybu, Mnozstvi, IDPohZbo)
VALUES (1, 2, NULL, 1, 2, -3, 1), (1, 2, NULL, 2, 2, -1, 1), (2, 3, 1, 1, 2, -2, 2), (3, 1, NULL, 3, 1, 10, 3),
    (4, 1, NULL, 4, 1, 1, 4)
)";

class ReconciliationTest : public TerminalDatabase {
protected:
    void SetUp() override { sql(QString::fromUtf8(kSvet)); }
};

TEST_F(ReconciliationTest, AFinishedWorldReconciles) {
    EXPECT_EQ(popis(Reconciliation::violations(host)), "(nothing)");
}

TEST_F(ReconciliationTest, EachBrokenCopyIsReportedByTheRuleItBreaks) {
    const RozbitaKopie pripady[] = {
        {"a helper's pieces not those of his wage record",
         "UPDATE KTab_LCDTerminal7EK SET KusyDobre = 4 WHERE ID = 102",
         {{"row-matches-its-wage-record", {102}}, {"receipts-match-the-finish", {103}}}},
        {"a wage record of another worker",
         "UPDATE TabPrikazMzdyAZmetky SET Zamestnanec = 1 WHERE ID = 2",
         {{"row-matches-its-wage-record", {102}}}},
        {"two finishing rows naming one wage record",
         "SET IDENTITY_INSERT KTab_LCDTerminal7EK ON\r\n"
         "INSERT KTab_LCDTerminal7EK (ID, Akce, DatumPor, IDZam, IDPrikaz, Doklad, Alt, IDKolegy, ID1, "
         "KusyDobre, "
         "KusySpatne_neopr, CelkCasS, IDMzdy) VALUES (204, 11, '2026-03-02T09:20:00', 1, 1, 1, N'A', 203, "
         "203, 5, 2, "
         "900, 3)\r\n"
         "SET IDENTITY_INSERT KTab_LCDTerminal7EK OFF",
         {{"row-matches-its-wage-record", {201, 204}}}},
        {"a time booked beyond the helper's presence",
         "UPDATE KTab_LCDTerminal7EK SET CelkCasS = 1201 WHERE ID = 102\r\n"
         "UPDATE TabPrikazMzdyAZmetky SET Sk_cas_S = 1201 WHERE ID = 2",
         {{"booked-time-within-presence", {102}}}},
        {"a part receipt short of the pieces",
         "UPDATE TabPohybyZbozi SET Mnozstvi = 9 WHERE ID = 3",
         {{"receipts-match-the-finish", {103}}, {"receipt-placed-equals-movements-in", {3}}}},
        {"scrap received twice",
         "INSERT TabPohybyZbozi (IDDoklad, IDZboSklad, Mnozstvi, PrepMnozstvi, IDPrikaz, IDMzdy) "
         "VALUES (4, 4, 2, 1, 1, 3)",
         {{"receipts-match-the-finish", {201}}}},
        {"scrap on a helper's record",
         "UPDATE KTab_LCDTerminal7EK SET KusySpatne_neopr = 1 WHERE ID = 102\r\n"
         "UPDATE TabPrikazMzdyAZmetky SET kusy_zmet_neopr = 1 WHERE ID = 2",
         {{"scrap-booked-once", {102}}}},
        {"scrap on an automatic booking",
         "UPDATE KTab_LCDTerminal7EK SET KusySpatne_neopr = 1 WHERE ID = 202",
         {{"scrap-booked-once", {202}}}},
        {"a serial-number line short of its issue item",
         "UPDATE TabVyrCP SET Mnozstvi = 1",
         {{"issue-matches-its-lines-and-movements", {2}}}},
        {"a position issued without its movement out",
         "DELETE Korvel_PohybUmisteni WHERE ID = 2",
         {{"issue-matches-its-lines-and-movements", {1}}}},
        {"a movement out of another stock card",
         "UPDATE Korvel_PohybUmisteni SET IDStavSkladu = 2, IDKmenZbozi = 3 WHERE ID = 2",
         {{"issue-matches-its-lines-and-movements", {1}}}},
        {"a realised issue missing from its bill-of-material row",
         "UPDATE TabPrKVazby SET Mnoz_skut_realizovane = 3 WHERE ID = 1",
         {{"realised-issue-on-its-bill-row", {1}}}},
        {"a receipt placed in part",
         "UPDATE Korvel_PohybUmisteni SET Mnozstvi = 6 WHERE ID = 4",
         {{"receipt-placed-equals-movements-in", {3}}}},
        {"a movement in on an issue",
         "UPDATE Korvel_PohybUmisteni SET DruhPohybu = 1 WHERE ID = 3",
         {{"issue-matches-its-lines-and-movements", {2}}, {"movement-direction", {3}}}},
    };
    kazdaKopieJeNahlasena<Reconciliation>(host, pripady);
}

} // namespace
