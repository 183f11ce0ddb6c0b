// Terminals that act on one run one after another or at once: an action on a run another terminal
// has changed meanwhile raises the action's state message and writes nothing; a batch that loses a
// deadlock writes nothing, is sent once more and then reported; the helper procedure closes each
// helper at its own moment.

#include "Provoz.h"

#include "RawSql.h"

#include "engine/Prechod.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <utility>
#include <vector>

using namespace provozmat;
using namespace provozmat::test;

namespace {

// Worker 101 runs operation 3 at PRO; after the preparation two terminals load the run's handle,
// the first acts, then the second.
struct Zastarala {
    const char* nazev;
    std::function<void(Provoz&)> priprava;
    std::function<void(TOperace&)> prvni;
    std::function<void(TOperace&)> druha;
    const char* hlaseni;
};

class ZastaraleAkce : public Provoz, public ::testing::WithParamInterface<Zastarala> {
public:
    using Provoz::behPracovnika;
    using Provoz::idZamestnance;
    using Provoz::sql;
};

TEST_P(ZastaraleAkce, RaiseTheStateMessageAndWriteNothing) {
    const Zastarala& z = GetParam();
    podleKodu(101, 3)->ZahajitOperaci();
    nastavCas("2026-08-26 08:10:00");
    z.priprava(*this);
    auto prvni = behPracovnika(101, 3);
    auto druhy = behPracovnika(101, 3);
    nastavCas("2026-08-26 08:20:00");
    z.prvni(*prvni);
    const QStringList pred = log();
    EXPECT_EQ(chybaVolani([&] { z.druha(*druhy); }), QString::fromUtf8(z.hlaseni));
    EXPECT_EQ(log(), pred);
}

const std::vector<Zastarala> kZastarale = {
    {"InterruptTwice", [](Provoz&) {}, [](TOperace& o) { o.PrerusitOperaci(); },
     [](TOperace& o) { o.PrerusitOperaci(); }, "Přerušit lze pouze zahájenou operaci"},
    {"UnattendedTwice", [](Provoz&) {}, [](TOperace& o) { o.ZahajitBezosluznyProvoz(); },
     [](TOperace& o) { o.ZahajitBezosluznyProvoz(); },
     "Bezobslužný provoz lze zahájit pouze na zahájené operaci"},
    {"ResumeTwice",
     [](Provoz& p) { static_cast<ZastaraleAkce&>(p).behPracovnika(101, 3)->PrerusitOperaci(); },
     [](TOperace& o) { o.UkoncitPreruseni(); }, [](TOperace& o) { o.UkoncitPreruseni(); },
     "Ukončit přerušení lze pouze u přerušené operace."},
    {"UnattendedEndTwice",
     [](Provoz& p) { static_cast<ZastaraleAkce&>(p).behPracovnika(101, 3)->ZahajitBezosluznyProvoz(); },
     [](TOperace& o) { o.UkoncitBezobsluznyProvoz(); }, [](TOperace& o) { o.UkoncitBezobsluznyProvoz(); },
     "Ukončit bezobslužný provoz lze pouze u bezobslužné operace."},
    {"HelperJoinsARunInterruptedMeanwhile", [](Provoz&) {}, [](TOperace& o) { o.PrerusitOperaci(); },
     [](TOperace& o) { o.PrihlasitPomocnika(o.FGD.GetoZamestnanec().IDZamestnanec + 1); },
     "Pomocník se může přihlásit jen k zahájené operaci."},
    {"HelperLeavesARunInterruptedMeanwhile",
     [](Provoz& p) {
         auto& t = static_cast<ZastaraleAkce&>(p);
         t.behPracovnika(101, 3)->PrihlasitPomocnika(t.idZamestnance(102));
     },
     [](TOperace& o) { o.PrerusitOperaci(); },
     [](TOperace& o) { o.OdhlasitPomocnika(o.FGD.GetoZamestnanec().IDZamestnanec + 1); },
     "Pomocník se může ohlašovat jen ze zahájené operace."},
    {"InterruptAStartCancelledMeanwhile", [](Provoz&) {},
     [](TOperace& o) {
         o.FOrvian.execSql(sql::statement("DELETE KTab_LCDTerminal7EK WHERE PomocnikProIDKolegy={} "
                                          "DELETE KTab_LCDTerminal7EK WHERE ID={}",
                                          {sql::integer(o.IDLogLCD), sql::integer(o.IDLogLCD)}));
     },
     [](TOperace& o) { o.PrerusitOperaci(); }, "Přerušit lze pouze zahájenou operaci"},
};

INSTANTIATE_TEST_SUITE_P(Beh, ZastaraleAkce, ::testing::ValuesIn(kZastarale),
                         [](const ::testing::TestParamInfo<Zastarala>& info) { return info.param.nazev; });

class Soubeh : public Provoz {};

TEST_F(Soubeh, ABatchThatLosesADeadlockWritesNothingAndIsReportedAfterASecondTry) {
    podleKodu(101, 3)->ZahajitOperaci();
    auto o = behPracovnika(101, 3);
    // Another terminal, driven by this same thread, holds a writing transaction: the engine makes
    // the waiting batch the deadlock victim at once, both times.
    const Host druhy = jinyTerminal();
    druhy.execSql(test::rawSql("BEGIN TRANSACTION UPDATE TabCisZam SET Jmeno=Jmeno WHERE Cislo=103"));
    const QStringList pred = log();
    EXPECT_EQ(chybaVolani([&] { o->PrerusitOperaci(); }), prechod::textUvaznuti());
    EXPECT_EQ(o->AkceLCD, 10);
    druhy.execSql(test::rawSql("COMMIT TRANSACTION"));
    EXPECT_EQ(log(), pred);
    EXPECT_EQ(hodnota("SELECT @@TRANCOUNT"), "0");
    o->PrerusitOperaci();
    EXPECT_EQ(o->AkceLCD, 20);
    EXPECT_EQ(log().size(), pred.size() + 1);
}

TEST_F(Soubeh, TheHelperProcedureClosesEachHelperAtItsOwnMoment) {
    // Helper 103 joined the group at SDR at 09:00 and helper 102 at 07:30; at 08:00 (a clock set
    // back) the procedure ends them all: 103 at his arrival, 102 at 08:00.
    nastavCas("2026-08-26 07:30:00");
    podleKodu(101, 1)->ZahajitOperaci();
    podleKodu(101, 2)->ZahajitOperaci();
    nastavCas("2026-08-26 09:00:00");
    behPracovnika(101, 1)->PrihlasitPomocnika(idZamestnance(103));
    nastavCas("2026-08-26 07:30:00");
    behPracovnika(101, 1)->PrihlasitPomocnika(idZamestnance(102));
    nastavCas("2026-08-26 08:00:00");
    sql("EXEC dbo.KEP_UkonciPomocnikaProIDLogZahajeni @IDLogLCD=1");
    EXPECT_EQ(log().mid(6),
              (QStringList{"7|41|103|SDR|1|3|1|-|09:00:00|0|0", "8|41|103|SDR|2|4|2|-|09:00:00|0|0",
                           "9|41|102|SDR|1|5|1|-|08:00:00|1800|0", "10|41|102|SDR|2|6|2|-|08:00:00|1800|0"}));
    EXPECT_EQ(hodnota("SELECT @@TRANCOUNT"), "0");
}

TEST_F(Soubeh, TheHelperProcedureEndsTheHelpersOfAnInterruptedRun) {
    // Finishing ends the helpers of a run whatever its state: the start row points at its open
    // interruption, and the helper still goes, present from 08:10 to 08:30.
    nastavCas("2026-08-26 08:00:00");
    podleKodu(101, 3)->ZahajitOperaci();
    nastavCas("2026-08-26 08:10:00");
    behPracovnika(101, 3)->PrihlasitPomocnika(idZamestnance(102));
    nastavCas("2026-08-26 08:20:00");
    behPracovnika(101, 3)->PrerusitOperaci();
    nastavCas("2026-08-26 08:30:00");
    sql("EXEC dbo.KEP_UkonciPomocnikaProIDLogZahajeni @IDLogLCD=1");
    EXPECT_EQ(log(),
              (QStringList{"1|10|101|PRO|3|-3|-|1|08:00:00|-|0", "2|40|102|PRO|3|4|1|-|08:10:00|-|0",
                           "3|20|101|PRO|3|-|-|1|08:20:00|-|0", "4|41|102|PRO|3|2|1|-|08:30:00|1200|0"}));
}

TEST_F(Soubeh, TwoTerminalsStartingOneOperationForOneWorkerAtOnceWriteOneStart) {
    // Both terminals loaded the operation before either started it: one start, one refusal.
    QStringList vysledky[2];
    const auto zahaj = [&](int terminal, Host h) {
        RecordedDialogs dialogy;
        TGlobalData gd(h, dialogy);
        gd.PrihlasitZamestnance(QStringLiteral("101"));
        for (int doklad : {1, 2, 4, 5}) {
            TOperace o(gd, h, QStringLiteral("A00000010%1B").arg(doklad), ioBarcode);
            vysledky[terminal].append(chybaVolani([&] { o.ZahajitOperaci(); }));
        }
    };
    const Host prvni = jinyTerminal();
    const Host druhy = jinyTerminal();
    std::thread vlakno([&] { zahaj(1, druhy); });
    zahaj(0, prvni);
    vlakno.join();
    for (int i = 0; i < 4; ++i) {
        const QStringList dvojice = {vysledky[0][i], vysledky[1][i]};
        EXPECT_EQ(dvojice.count(QString()), 1) << i;
        EXPECT_EQ(dvojice.count(QStringLiteral("Operace je již zahájena")), 1) << i;
    }
    EXPECT_EQ(hodnota("SELECT COUNT(*) FROM KTab_LCDTerminal7EK WHERE Akce=10 AND ID1=ID"), "4");
    EXPECT_EQ(hodnota("SELECT COUNT(DISTINCT Doklad) FROM KTab_LCDTerminal7EK"), "4");
}

TEST_F(Soubeh, TwoTerminalsOfOneWorkerAtAGroupingWorkplaceKeepEveryChainWhole) {
    // One terminal interrupts and resumes the worker's group while the other adds and removes a
    // helper on it, each from its own thread and connection; refusals of a state changed meanwhile
    // are expected, anything else is not. Every success must be in the log exactly once.
    podleKodu(101, 1)->ZahajitOperaci();
    podleKodu(101, 2)->ZahajitOperaci();
    const std::int32_t pomocnik = idZamestnance(102);
    const QStringList stavova = {"Přerušit lze pouze zahájenou operaci",
                                 "Ukončit přerušení lze pouze u přerušené operace.",
                                 "Pomocník se může přihlásit jen k zahájené operaci.",
                                 "Pomocník se může ohlašovat jen ze zahájené operace.",
                                 "Pomocník nesmí mít zahájenu jinou operaci.",
                                 "Operace nebyla nalezena."};
    struct Terminal {
        explicit Terminal(Host h) : host(std::move(h)) {}
        Host host;
        RecordedDialogs dialogy;
        int uspechy[2] = {0, 0};
        QStringList chyby;
    };
    Terminal a(jinyTerminal()), b(jinyTerminal());
    const auto beh = [&](Terminal& t, bool pomocnici) {
        TGlobalData gd(t.host, t.dialogy);
        gd.PrihlasitZamestnance(QStringLiteral("101"));
        // Twelve rounds, and more (within a bound) until the terminal has got in once: how the
        // threads interleave decides whether the other terminal's state let it in meanwhile.
        for (int i = 0; i < 12 || (t.uspechy[0] == 0 && i < 400); ++i) {
            for (int krok = 0; krok < 2; ++krok) {
                const QString chyba = chybaVolani([&] {
                    HostQuery q = t.host.openSql(sql::statement(
                        "SELECT X_IDLogLCD FROM hvw__LCDPrehledOperaci7EK WHERE X_IDZamestnanec={} AND "
                        "X_Doklad={}",
                        {sql::integer(gd.GetoZamestnanec().IDZamestnanec), sql::integer(pomocnici ? 2 : 1)}));
                    TOperace o(gd, t.host, q.eof() ? QString() : q.value(0).toString(), ioIDLogLCD);
                    if (pomocnici && krok == 0)
                        o.PrihlasitPomocnika(pomocnik);
                    else if (pomocnici)
                        o.OdhlasitPomocnika(pomocnik);
                    else if (krok == 0)
                        o.PrerusitOperaci();
                    else
                        o.UkoncitPreruseni();
                });
                if (chyba.isEmpty())
                    ++t.uspechy[krok];
                else if (!stavova.contains(chyba))
                    t.chyby.append(chyba);
            }
        }
    };
    std::thread vlakno([&] { beh(b, true); });
    beh(a, false);
    vlakno.join();
    EXPECT_TRUE(a.chyby.isEmpty()) << a.chyby.join('\n').toStdString();
    EXPECT_TRUE(b.chyby.isEmpty()) << b.chyby.join('\n').toStdString();
    EXPECT_GT(a.uspechy[0], 0);
    EXPECT_GT(b.uspechy[0], 0);

    const auto pocet = [&](const char* dotaz) { return hodnota(QString::fromUtf8(dotaz)).toInt(); };
    // Each success wrote its rows once: an interruption or a helper's arrival a row per run of the group.
    EXPECT_EQ(pocet("SELECT COUNT(*) FROM KTab_LCDTerminal7EK WHERE Akce=20"), 2 * a.uspechy[0]);
    EXPECT_EQ(pocet("SELECT COUNT(*) FROM KTab_LCDTerminal7EK WHERE Akce=21"), 2 * a.uspechy[1]);
    EXPECT_EQ(pocet("SELECT COUNT(*) FROM KTab_LCDTerminal7EK WHERE Akce=40"), 2 * b.uspechy[0]);
    EXPECT_EQ(pocet("SELECT COUNT(*) FROM KTab_LCDTerminal7EK WHERE Akce=41"),
              pocet("SELECT COUNT(*) FROM KTab_LCDTerminal7EK WHERE Akce=40 AND IDKolegy IS NOT NULL"));
    // Every closing row and its opener point at each other.
    EXPECT_EQ(pocet("SELECT COUNT(*) FROM KTab_LCDTerminal7EK k LEFT OUTER JOIN KTab_LCDTerminal7EK o "
                    "ON o.ID=k.IDKolegy AND o.IDKolegy=k.ID AND o.Akce=k.Akce-1 WHERE k.Akce IN (21,41) AND "
                    "o.ID IS NULL"),
              0);
    // An open interruption is exactly the one its start row points to, and a start row points only to
    // an open interruption of its own run.
    EXPECT_EQ(
        pocet("SELECT COUNT(*) FROM KTab_LCDTerminal7EK p WHERE p.Akce=20 AND p.IDKolegy IS NULL "
              "AND NOT EXISTS (SELECT * FROM KTab_LCDTerminal7EK s WHERE s.IDKolegy=-p.ID AND s.ID=p.ID1)"),
        0);
    EXPECT_EQ(
        pocet("SELECT COUNT(*) FROM KTab_LCDTerminal7EK s WHERE s.Akce=10 AND s.IDKolegy<0 "
              "AND NOT EXISTS (SELECT * FROM KTab_LCDTerminal7EK p WHERE p.ID=-s.IDKolegy AND p.Akce=20 "
              "AND p.IDKolegy IS NULL AND p.ID1=s.ID)"),
        0);
    EXPECT_EQ(hodnota("SELECT @@TRANCOUNT"), "0");
}

} // namespace
