// Runs of operations as sequences of terminal actions, each checked by the event-log rows they
// leave: chaining pointers, ID1, times, lengths and the whole-order mark. A refused action must
// leave the log as it was.

#include "Provoz.h"

#include "RawSql.h"

#include <gtest/gtest.h>

#include <vector>

using namespace provozmat;
using namespace provozmat::test;

namespace {

// One terminal action: at that time the worker acts on routing row Doklad. The operand is the
// workplace code for "start" (a change of workplace before the start) and the helper's number for
// "helper-in" and "helper-out". chyba: the message the action must be refused with.
struct Krok {
    const char* cas;
    int pracovnik;
    const char* akce;
    int doklad;
    const char* operand = "";
    const char* chyba = "";
};

struct Scenar {
    const char* nazev;
    std::vector<Krok> kroky;
    // Rows: ID|Akce|worker|workplace|Doklad|IDKolegy|PomocnikProIDKolegy|ID1|time|CelkCasS|ZahajSdruzene
    QStringList radky;
    const char* priprava = "";
};

class Scenare : public Provoz, public ::testing::WithParamInterface<Scenar> {
protected:
    void proved(const Krok& k) {
        nastavCas(k.cas);
        const QString akce = QString::fromUtf8(k.akce);
        const QString operand = QString::fromUtf8(k.operand);
        const QString chyba = chybaVolani([&] {
            if (akce == "start" || akce == "start-order") {
                auto o = podleKodu(k.pracovnik, k.doklad);
                if (!operand.isEmpty())
                    o->ZmenaPracoviste(hodnota(
                        sql::statement("SELECT ID FROM TabCPraco WHERE Pracoviste={}", {sql::text(operand)})
                            .text()));
                if (akce == "start")
                    o->ZahajitOperaci();
                else
                    o->ZahajitViceOperaci();
                return;
            }
            auto o = behPracovnika(k.pracovnik, k.doklad);
            if (akce == "interrupt")
                o->PrerusitOperaci();
            else if (akce == "resume")
                o->UkoncitPreruseni();
            else if (akce == "unattended")
                o->ZahajitBezosluznyProvoz();
            else if (akce == "unattended-end")
                o->UkoncitBezobsluznyProvoz();
            else if (akce == "helper-in")
                o->PrihlasitPomocnika(idZamestnance(operand.toInt()));
            else if (akce == "helper-out")
                o->OdhlasitPomocnika(idZamestnance(operand.toInt()));
            else
                ADD_FAILURE() << "unknown action " << k.akce;
        });
        EXPECT_EQ(chyba, QString::fromUtf8(k.chyba)) << k.cas << " " << k.pracovnik << " " << k.akce;
    }
};

TEST_P(Scenare, LeaveTheirRowsInTheLog) {
    const Scenar& s = GetParam();
    if (*s.priprava)
        sql(QString::fromUtf8(s.priprava));
    for (const Krok& k : s.kroky) {
        const QStringList pred = log();
        proved(k);
        if (*k.chyba) {
            EXPECT_EQ(log(), pred) << "a refused action writes nothing: " << k.cas << " " << k.akce;
        }
    }
    EXPECT_EQ(log(), s.radky);
}

const std::vector<Scenar> kScenare = {
    {"OneRunInterruptedAndHelped",
     {{"2026-08-26 08:00:00", 101, "start", 3},
      {"2026-08-26 08:10:00", 101, "interrupt", 3},
      {"2026-08-26 08:12:00", 101, "resume", 3},
      {"2026-08-26 08:20:00", 101, "helper-in", 3, "102"},
      {"2026-08-26 08:50:00", 101, "helper-out", 3, "102"}},
     {"1|10|101|PRO|3|-|-|1|08:00:00|-|0", "2|20|101|PRO|3|3|-|1|08:10:00|-|0",
      "3|21|101|PRO|3|2|-|1|08:12:00|120|0", "4|40|102|PRO|3|5|1|-|08:20:00|-|0",
      "5|41|102|PRO|3|4|1|-|08:50:00|1800|0"}},
    {"AGroupingWorkplaceMeasuresFromTheFirstStart",
     {{"2026-08-26 08:00:00", 101, "start", 1},
      {"2026-08-26 08:00:00", 102, "start", 3},
      {"2026-08-26 09:00:00", 101, "start", 2},
      {"2026-08-26 09:00:00", 102, "start", 6}},
     {"1|10|101|SDR|1|-|-|1|08:00:00|-|0", "2|10|102|PRO|3|-|-|2|08:00:00|-|0",
      "3|10|101|SDR|2|-|-|3|08:00:00|-|0", "4|10|102|PRO|6|-|-|4|09:00:00|-|0"}},
    {"AGroupIsInterruptedTogetherAndResumedFromAnyOfItsRows",
     {{"2026-08-26 08:00:00", 101, "start", 1},
      {"2026-08-26 08:30:00", 101, "start", 2},
      {"2026-08-26 08:30:00", 101, "start", 3},
      {"2026-08-26 09:00:00", 101, "interrupt", 1},
      {"2026-08-26 09:05:00", 101, "interrupt", 2, "", "Přerušit lze pouze zahájenou operaci"},
      {"2026-08-26 09:10:00", 101, "resume", 2}},
     {"1|10|101|SDR|1|-|-|1|08:00:00|-|0", "2|10|101|SDR|2|-|-|2|08:00:00|-|0",
      "3|10|101|PRO|3|-|-|3|08:30:00|-|0", "4|20|101|SDR|1|6|-|1|09:00:00|-|0",
      "5|20|101|SDR|2|7|-|2|09:00:00|-|0", "6|21|101|SDR|1|4|-|1|09:10:00|600|0",
      "7|21|101|SDR|2|5|-|2|09:10:00|600|0"}},
    {"AnUnattendedRunAndItsEnd",
     {{"2026-08-26 08:00:00", 101, "start", 3},
      {"2026-08-26 08:05:00", 101, "unattended", 3},
      {"2026-08-26 08:06:00", 101, "helper-in", 3, "102",
       "Pomocník se může přihlásit jen k zahájené operaci."},
      {"2026-08-26 09:05:00", 101, "unattended-end", 3}},
     {"1|10|101|PRO|3|-|-|1|08:00:00|-|0", "2|30|101|PRO|3|3|-|1|08:05:00|-|0",
      "3|31|101|PRO|3|2|-|1|09:05:00|3600|0"}},
    {"NoUnattendedRunAfterAnyHelper",
     {{"2026-08-26 08:00:00", 101, "start", 3},
      {"2026-08-26 08:10:00", 101, "helper-in", 3, "102"},
      {"2026-08-26 08:20:00", 101, "helper-out", 3, "102"},
      {"2026-08-26 08:30:00", 101, "unattended", 3, "",
       "Operace v bezobslužném provozu nesmí mít pomocníky."}},
     {"1|10|101|PRO|3|-|-|1|08:00:00|-|0", "2|40|102|PRO|3|3|1|-|08:10:00|-|0",
      "3|41|102|PRO|3|2|1|-|08:20:00|600|0"}},
    {"AHelpersTimeLeavesOutTheInterruptions",
     {{"2026-08-26 08:00:00", 101, "start", 3},
      {"2026-08-26 08:00:00", 101, "helper-in", 3, "102"},
      {"2026-08-26 08:10:00", 101, "interrupt", 3},
      {"2026-08-26 08:20:00", 101, "resume", 3},
      {"2026-08-26 08:30:00", 101, "helper-out", 3, "102"},
      {"2026-08-26 08:31:00", 101, "helper-out", 3, "102"}},
     {"1|10|101|PRO|3|-|-|1|08:00:00|-|0", "2|40|102|PRO|3|5|1|-|08:00:00|-|0",
      "3|20|101|PRO|3|4|-|1|08:10:00|-|0", "4|21|101|PRO|3|3|-|1|08:20:00|600|0",
      "5|41|102|PRO|3|2|1|-|08:30:00|1200|0"}},
    {"AHelperJoinsTheWholeGroupUnlessBusy",
     {{"2026-08-26 08:00:00", 101, "start", 1},
      {"2026-08-26 08:00:00", 101, "start", 2},
      {"2026-08-26 08:00:00", 102, "start", 3},
      {"2026-08-26 08:05:00", 101, "helper-in", 1, "102", "Pomocník nesmí mít zahájenu jinou operaci."},
      {"2026-08-26 08:10:00", 102, "unattended", 3},
      {"2026-08-26 08:20:00", 101, "helper-in", 1, "102"},
      {"2026-08-26 08:25:00", 101, "helper-in", 2, "102", "Pomocník nesmí mít zahájenu jinou operaci."},
      {"2026-08-26 08:30:00", 101, "helper-in", 1, "101", "Pomocník nesmí mít zahájenu jinou operaci."},
      {"2026-08-26 08:40:00", 101, "helper-out", 2, "102"}},
     {"1|10|101|SDR|1|-|-|1|08:00:00|-|0", "2|10|101|SDR|2|-|-|2|08:00:00|-|0",
      "3|10|102|PRO|3|-4|-|3|08:00:00|-|0", "4|30|102|PRO|3|-|-|3|08:10:00|-|0",
      "5|40|102|SDR|1|7|1|-|08:20:00|-|0", "6|40|102|SDR|2|8|2|-|08:20:00|-|0",
      "7|41|102|SDR|1|5|1|-|08:40:00|1200|0", "8|41|102|SDR|2|6|2|-|08:40:00|1200|0"}},
    {"TheWholeOrderStartsWhatIsNotRunning",
     {{"2026-08-26 08:00:00", 101, "start", 1},
      {"2026-08-26 08:10:00", 101, "start", 3},
      {"2026-08-26 09:00:00", 101, "start-order", 2},
      {"2026-08-26 09:01:00", 101, "start-order", 2, "", "Operace je již zahájena"}},
     {"1|10|101|SDR|1|-|-|1|08:00:00|-|0", "2|10|101|PRO|3|-|-|2|08:10:00|-|0",
      "3|10|101|SDR|2|-|-|3|08:00:00|-|1", "4|10|101|SDR|4|-|-|4|08:00:00|-|1",
      "5|10|101|SDR|5|-|-|5|08:00:00|-|1"}},
    {"TheWholeOrderLeavesAnInterruptedRunAsItIs",
     {{"2026-08-26 08:00:00", 101, "start", 3},
      {"2026-08-26 08:10:00", 101, "interrupt", 3},
      {"2026-08-26 09:00:00", 101, "start-order", 1}},
     {"1|10|101|PRO|3|-2|-|1|08:00:00|-|0", "2|20|101|PRO|3|-|-|1|08:10:00|-|0",
      "3|10|101|SDR|1|-|-|3|09:00:00|-|1", "4|10|101|SDR|2|-|-|4|09:00:00|-|1",
      "5|10|101|SDR|4|-|-|5|09:00:00|-|1", "6|10|101|SDR|5|-|-|6|09:00:00|-|1"}},
    {"TheWholeOrderChecksTheStateAtEveryRoutingRowsWorkplace",
     {{"2026-08-26 08:00:00", 102, "start", 3},
      {"2026-08-26 08:10:00", 102, "interrupt", 3},
      {"2026-08-26 08:20:00", 102, "start-order", 1, "",
       "Na tomto pracovišti máte operaci, která není ve stavu zahájeno."}},
     {"1|10|102|PRO|3|-2|-|1|08:00:00|-|0", "2|20|102|PRO|3|-|-|1|08:10:00|-|0"},
     "UPDATE TabPrPostup SET pracoviste=(SELECT ID FROM TabCPraco WHERE Pracoviste=N'PRO') WHERE Doklad=2"},
    {"TheWholeOrderChecksEveryRoutingRowsWorkplaceForABlock",
     {{"2026-08-26 08:00:00", 101, "start-order", 1, "", "Pracoviště je blokováno."},
      {"2026-08-26 08:10:00", 101, "start", 5, "", "Pracoviště je blokováno."}},
     {},
     "UPDATE TabPrPostup SET pracoviste=(SELECT ID FROM TabCPraco WHERE Pracoviste=N'BLK') WHERE Doklad=5"},
    {"TheWholeOrderNeedsEveryRoutingRowsWorkplace",
     {{"2026-08-26 08:00:00", 101, "start-order", 1, "", "Na operaci není vyplněno pracoviště."}},
     {},
     "UPDATE TabPrPostup SET pracoviste=NULL WHERE Doklad=4"},
    {"StartsAreRefusedBeforeAnythingIsWritten",
     {{"2026-08-26 08:00:00", 103, "start", 3, "", "Na zaměstnanci není vyplněno středisko"},
      {"2026-08-26 08:00:00", 101, "start", 3, "BLK", "Pracoviště je blokováno."},
      {"2026-08-26 08:00:00", 101, "start", 3},
      {"2026-08-26 08:01:00", 101, "start", 3, "", "Operace je již zahájena"},
      {"2026-08-26 08:02:00", 101, "start", 3, "SDR", "Operace je již zahájena"},
      {"2026-08-26 08:05:00", 101, "interrupt", 3},
      {"2026-08-26 08:06:00", 101, "start", 6, "",
       "Na tomto pracovišti máte operaci, která není ve stavu zahájeno."},
      {"2026-08-26 08:07:00", 101, "start", 1}},
     {"1|10|101|PRO|3|-2|-|1|08:00:00|-|0", "2|20|101|PRO|3|-|-|1|08:05:00|-|0",
      "3|10|101|SDR|1|-|-|3|08:07:00|-|0"}},
};

INSTANTIATE_TEST_SUITE_P(Beh, Scenare, ::testing::ValuesIn(kScenare),
                         [](const ::testing::TestParamInfo<Scenar>& info) { return info.param.nazev; });

} // namespace
