// When the start screen offers the whole-order start, and how many operations are finished
// together with one.

#include "Provoz.h"

#include <gtest/gtest.h>

#include <vector>

using namespace provozmat;
using namespace provozmat::test;

namespace {

class Zahajeni : public Provoz {};

// The preset rows' norm time is 102.5: 12.5 x 60 s / 60 + 5 + 5 on row 1, 20 on each of rows 2 to 5.
TEST_F(Zahajeni, TheWholeOrderIsOfferedForSeveralPresetRowsWithinThisComputersLimit) {
    const Promenna pocitac("COMPUTERNAME", QStringLiteral("TERM1"));
    struct Pripad {
        const char* nazev;
        const char* priprava;
        bool nabidnout;
    };
    const std::vector<Pripad> pripady = {
        {"within the base row's limit", "UPDATE KTab_LCDKonfigurace7EK SET LimitCasuVP=200", true},
        {"limit exceeded", "UPDATE KTab_LCDKonfigurace7EK SET LimitCasuVP=100", false},
        {"no limit", "UPDATE KTab_LCDKonfigurace7EK SET LimitCasuVP=NULL", false},
        {"a batch of 0 counts no run time",
         "UPDATE KTab_LCDKonfigurace7EK SET LimitCasuVP=95 UPDATE TabPrPostup SET DavkaTPV_VO=0 WHERE "
         "Doklad=3",
         true},
        {"this computer's own limit",
         "UPDATE KTab_LCDKonfigurace7EK SET LimitCasuVP=200 "
         "INSERT KTab_LCDKonfigurace7EK(ID, NazevPocitace, LimitCasuVP) VALUES (5, N'TERM1', 50)",
         false},
        {"another computer's limit does not count",
         "UPDATE KTab_LCDKonfigurace7EK SET LimitCasuVP=200 "
         "INSERT KTab_LCDKonfigurace7EK(ID, NazevPocitace, LimitCasuVP) VALUES (5, N'TERM2', 50)",
         true},
        {"the base row's limit when this computer's row has none",
         "UPDATE KTab_LCDKonfigurace7EK SET LimitCasuVP=200 "
         "INSERT KTab_LCDKonfigurace7EK(ID, NazevPocitace, LimitCasuVP) VALUES (5, N'TERM1', NULL)",
         true},
        {"a single preset row",
         "UPDATE KTab_LCDKonfigurace7EK SET LimitCasuVP=1000 UPDATE TabPrPostup SET Prednastaveno=0 WHERE "
         "Doklad<>1",
         false},
        {"no preset row",
         "UPDATE KTab_LCDKonfigurace7EK SET LimitCasuVP=1000 UPDATE TabPrPostup SET Prednastaveno=0", false},
    };
    for (const Pripad& p : pripady) {
        sql("DELETE KTab_LCDKonfigurace7EK WHERE NazevPocitace<>'' UPDATE TabPrPostup SET DavkaTPV_VO=1, "
            "Prednastaveno=CASE WHEN Doklad=6 THEN 0 ELSE 1 END");
        sql(QString::fromUtf8(p.priprava));
        auto o = podleKodu(101, 2);
        EXPECT_EQ(o->NabidnoutZahajeniCelehoVP(), p.nabidnout) << p.nazev;
    }
    EXPECT_TRUE(dialogyPracovnika(101).chyby.isEmpty());
}

TEST_F(Zahajeni, OperationsFinishedTogetherAreTheGroupAtTheWorkplaceOrTheWholeOrder) {
    nastavCas("2026-08-26 08:00:00");
    podleKodu(101, 3)->ZahajitOperaci();
    podleKodu(102, 1)->ZahajitViceOperaci();
    auto naPro = behPracovnika(101, 3);
    EXPECT_EQ(naPro->PocetZdruzenychVcetne(), 1) << "a workplace that does not group";
    podleKodu(101, 1)->ZahajitOperaci();
    podleKodu(101, 2)->ZahajitOperaci();
    EXPECT_EQ(behPracovnika(101, 1)->PocetZdruzenychVcetne(), 2)
        << "the worker's two runs at the grouping one";

    auto celyPrikaz = behPracovnika(102, 4);
    EXPECT_EQ(celyPrikaz->PocetZdruzenychVcetne(), 4);
    celyPrikaz->SdruzPrikaz = true;
    EXPECT_EQ(celyPrikaz->PocetZdruzenychVcetne(), 5) << "every run the whole-order start made";
}

} // namespace
