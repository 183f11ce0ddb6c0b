// The invariant checker of the event log: a sound history with every action code reports nothing,
// and each hand-broken log (one change to that history) is reported by the rule it breaks, with
// the rows that break it and nothing else.

#include "TerminalDatabase.h"

#include "PorusenaPravidla.h"

#include "engine/LogInvariants.h"

#include <gtest/gtest.h>

using namespace provozmat;
using namespace provozmat::test;

namespace {

// Worker 1 with helper 2. Run 100 at workplace 5: interrupted 300 s, a helper for 600 s, finished
// with wage records 50 (worker) and 51 (helper), one earlier routing row booked automatically
// (106). Run 110 is interrupted now; run 120 runs with a helper present and one (3) who left, not
// booked until it is finished; run 130 ran unattended for 59.8 s (60 second boundaries) and runs again.
constexpr const char* kZdravyLog =
    "SET IDENTITY_INSERT KTab_LCDTerminal7EK ON\r\n"
    "INSERT KTab_LCDTerminal7EK(ID, Akce, DatumPor, IDZam, IDPracoviste, IDPrikaz, Doklad, Alt, IDKolegy, "
    "PomocnikProIDKolegy, ID1, CelkCasS, IDMzdy) VALUES\r\n"
    "(100, 10, '2026-03-02T08:00:00', 1, 5, 1, 10, N'A', 105, NULL, 100, NULL, NULL),\r\n"
    "(101, 20, '2026-03-02T08:10:00', 1, 5, 1, 10, N'A', 102, NULL, 100, NULL, NULL),\r\n"
    "(102, 21, '2026-03-02T08:15:00', 1, 5, 1, 10, N'A', 101, NULL, 100, 300, NULL),\r\n"
    "(103, 40, '2026-03-02T08:20:00', 2, 5, 1, 10, N'A', 104, 100, NULL, NULL, NULL),\r\n"
    "(104, 41, '2026-03-02T08:30:00', 2, 5, 1, 10, N'A', 103, 100, NULL, 600, 51),\r\n"
    "(105, 11, '2026-03-02T08:40:00', 1, 5, 1, 10, N'A', 100, NULL, 100, 1800, 50),\r\n"
    "(106, 70, '2026-03-02T08:40:00', 1, 5, 1, 5, N'A', 100, NULL, 999, 120, NULL),\r\n"
    "(110, 10, '2026-03-02T09:00:00', 1, 5, 1, 20, N'A', -111, NULL, 110, NULL, NULL),\r\n"
    "(111, 20, '2026-03-02T09:05:00', 1, 5, 1, 20, N'A', NULL, NULL, 110, NULL, NULL),\r\n"
    "(120, 10, '2026-03-02T09:10:00', 1, 6, 2, 10, N'A', NULL, NULL, 120, NULL, NULL),\r\n"
    "(121, 40, '2026-03-02T09:12:00', 2, 6, 2, 10, N'A', NULL, 120, NULL, NULL, NULL),\r\n"
    "(122, 40, '2026-03-02T09:11:00', 3, 6, 2, 10, N'A', 123, 120, NULL, NULL, NULL),\r\n"
    "(123, 41, '2026-03-02T09:11:30', 3, 6, 2, 10, N'A', 122, 120, NULL, 30, NULL),\r\n"
    "(130, 10, '2026-03-02T09:15:00', 1, 7, 3, 10, N'A', NULL, NULL, 130, NULL, NULL),\r\n"
    "(131, 30, '2026-03-02T09:20:00.700', 1, 7, 3, 10, N'A', 132, NULL, 130, NULL, NULL),\r\n"
    "(132, 31, '2026-03-02T09:21:00.500', 1, 7, 3, 10, N'A', 131, NULL, 130, 60, NULL)\r\n"
    "SET IDENTITY_INSERT KTab_LCDTerminal7EK OFF";

// Every test starts from the sound log; the broken cases each change one copy of it.
class LogInvariantsTest : public TerminalDatabase {
protected:
    // The log is loaded with IDENTITY_INSERT on so its fixed IDs exist, and the IDKolegy, ID1 and
    // PomocnikProIDKolegy values point at known rows.
    void SetUp() override { sql(QString::fromUtf8(kZdravyLog)); }
};

TEST_F(LogInvariantsTest, ASoundLogWithEveryActionCodeBreaksNoRule) {
    // popis prints "(nothing)" when the checker finds no violation in the sound log.
    EXPECT_EQ(popis(LogInvariants::violations(host)), "(nothing)");
    // On a count mismatch the failure message lists every rule name joined by spaces.
    EXPECT_EQ(LogInvariants::rules().size(), 14) << LogInvariants::rules().join(u' ').toStdString();
    // Cancelling a start deletes its start row and its helpers' rows; its closed unattended run stays.
    EXPECT_EQ(
        popis(poZmene<LogInvariants>(host, "DELETE KTab_LCDTerminal7EK WHERE PomocnikProIDKolegy = 130\r\n"
                                           "DELETE KTab_LCDTerminal7EK WHERE ID = 130")),
        "(nothing)");
}

// For example, the interruption 101 to 102 runs from 08:10 to 08:15, so CelkCasS must be 300 and
// 299 breaks celkcass; 131 to 132 spans 09:20:00.700 to 09:21:00.500, crossing 60 second
// boundaries, so 60 is right and 62 is not.
TEST_F(LogInvariantsTest, EachBrokenLogIsReportedByTheRuleItBreaks) {
    // Each entry is a description, one SQL change to the sound log, and the rules it must break
    // mapped to the exact row IDs; inserting a second end 140 for interruption 101 reports 140
    // under closer-points-at-its-opener and 101 under one-closer-per-opener.
    const RozbitaKopie pripady[] = {
        {"an action code the terminal never writes",
         "UPDATE KTab_LCDTerminal7EK SET Akce = 12 WHERE ID = 106",
         {{"known-action", {106}}}},
        {"an end of interruption of another worker than its start",
         "UPDATE KTab_LCDTerminal7EK SET IDZam = 3 WHERE ID = 102",
         {{"closer-points-at-its-opener", {102}}}},
        {"a closing row without a pointer",
         "UPDATE KTab_LCDTerminal7EK SET IDKolegy = NULL WHERE ID = 104",
         {{"closer-points-at-its-opener", {104}}, {"opener-points-at-its-closer", {103}}}},
        {"a start row finished by an end of unattended running",
         "UPDATE KTab_LCDTerminal7EK SET IDKolegy = 132 WHERE ID = 130",
         {{"opener-points-at-its-closer", {130}}}},
        {"an interruption ended twice",
         "SET IDENTITY_INSERT KTab_LCDTerminal7EK ON\r\n"
         "INSERT KTab_LCDTerminal7EK(ID, Akce, DatumPor, IDZam, IDPracoviste, IDPrikaz, Doklad, Alt, "
         "IDKolegy, "
         "ID1, CelkCasS) VALUES(140, 21, '2026-03-02T08:15:00', 1, 5, 1, 10, N'A', 101, 100, 300)\r\n"
         "SET IDENTITY_INSERT KTab_LCDTerminal7EK OFF",
         {{"closer-points-at-its-opener", {140}}, {"one-closer-per-opener", {101}}}},
        {"a negative pointer on a helper row",
         "UPDATE KTab_LCDTerminal7EK SET IDKolegy = -111 WHERE ID = 121",
         {{"negative-pointer", {121}}}},
        {"a start row held by a closed interruption of another run",
         "UPDATE KTab_LCDTerminal7EK SET IDKolegy = -101 WHERE ID = 120",
         {{"negative-pointer", {120}}}},
        {"an open interruption its start row no longer points at",
         "UPDATE KTab_LCDTerminal7EK SET IDKolegy = NULL WHERE ID = 110",
         {{"open-pause-held-by-its-start", {111}}}},
        {"a start row whose ID1 is not its own",
         "UPDATE KTab_LCDTerminal7EK SET ID1 = 131 WHERE ID = 130",
         {{"id1", {130}}}},
        {"a finishing row with another run's ID1",
         "UPDATE KTab_LCDTerminal7EK SET ID1 = 110 WHERE ID = 105",
         {{"id1", {105}}}},
        {"a helper row with an ID1",
         "UPDATE KTab_LCDTerminal7EK SET ID1 = 100 WHERE ID = 103",
         {{"id1", {103}}}},
        {"an interruption whose ID1 names another worker's start row",
         "UPDATE KTab_LCDTerminal7EK SET IDZam = 3 WHERE ID IN (131, 132)",
         {{"id1", {131}}}},
        {"an interruption whose ID1 names no start row of its worker",
         "UPDATE KTab_LCDTerminal7EK SET ID1 = 120 WHERE ID = 111",
         {{"id1", {111}}, {"negative-pointer", {110}}, {"open-pause-held-by-its-start", {111}}}},
        {"a helper hanging on an interruption",
         "UPDATE KTab_LCDTerminal7EK SET PomocnikProIDKolegy = 111 WHERE ID = 121",
         {{"helper-hangs-on-a-start", {121}}}},
        {"a start row marked as a helper's",
         "UPDATE KTab_LCDTerminal7EK SET PomocnikProIDKolegy = 100 WHERE ID = 130",
         {{"helper-hangs-on-a-start", {130}}}},
        {"a helper still present on a finished run",
         "SET IDENTITY_INSERT KTab_LCDTerminal7EK ON\r\n"
         "INSERT KTab_LCDTerminal7EK(ID, Akce, DatumPor, IDZam, IDPracoviste, IDPrikaz, Doklad, Alt, "
         "PomocnikProIDKolegy) VALUES(141, 40, '2026-03-02T08:35:00', 2, 5, 1, 10, N'A', 100)\r\n"
         "SET IDENTITY_INSERT KTab_LCDTerminal7EK OFF",
         {{"open-helper-on-a-running-start", {141}}}},
        {"an interruption one second short",
         "UPDATE KTab_LCDTerminal7EK SET CelkCasS = 299 WHERE ID = 102",
         {{"celkcass", {102}}}},
        {"unattended running counted a second long",
         "UPDATE KTab_LCDTerminal7EK SET CelkCasS = 62 WHERE ID = 132",
         {{"celkcass", {132}}}},
        {"a negative time",
         "UPDATE KTab_LCDTerminal7EK SET CelkCasS = -5 WHERE ID = 105",
         {{"celkcass", {105}}}},
        {"an end of interruption earlier than its start",
         "UPDATE KTab_LCDTerminal7EK SET DatumPor = '2026-03-02T08:05:00', CelkCasS = 0 WHERE ID = 102",
         {{"celkcass", {102}}}},
        {"a pointer to a deleted row",
         "UPDATE KTab_LCDTerminal7EK SET IDKolegy = 999 WHERE ID = 106",
         {{"pointer-to-a-missing-row", {106}}}},
        {"a helper of a deleted start row",
         "UPDATE KTab_LCDTerminal7EK SET PomocnikProIDKolegy = 998 WHERE ID = 121",
         {{"pointer-to-a-missing-row", {121}}, {"open-helper-on-a-running-start", {121}}}},
        {"a finish earlier than its start",
         "UPDATE KTab_LCDTerminal7EK SET DatumPor = '2026-03-02T07:59:59' WHERE ID = 105",
         {{"finish-after-its-start", {105}}}},
        {"a finish without its wage record",
         "UPDATE KTab_LCDTerminal7EK SET IDMzdy = NULL WHERE ID = 105",
         {{"wage-record-of-a-finish", {105}}}},
        {"a helper's end on a finished run without his wage record",
         "UPDATE KTab_LCDTerminal7EK SET IDMzdy = NULL WHERE ID = 104",
         {{"wage-record-of-a-finish", {104}}}},
        {"an automatic booking pointing at an interruption",
         "UPDATE KTab_LCDTerminal7EK SET IDKolegy = 101 WHERE ID = 106",
         {{"booking-points-at-a-start-or-helper", {106}}}},
        {"an automatic booking of another worker than the finish's",
         "UPDATE KTab_LCDTerminal7EK SET IDZam = 2 WHERE ID = 106",
         {{"booking-points-at-a-start-or-helper", {106}}}},
        {"an automatic booking pointing nowhere",
         "UPDATE KTab_LCDTerminal7EK SET IDKolegy = NULL WHERE ID = 106",
         {{"booking-points-at-a-start-or-helper", {106}}}},
    };
    // Every entry is checked against its own expected rule map; a rule that fires on other rows,
    // or a missing one, fails that entry.
    kazdaKopieJeNahlasena<LogInvariants>(host, pripady);
}

} // namespace
