// The main overview: one row per run that is not finished, with its state, its handle, the helpers
// present and whether a control procedure applies.

#include "Provoz.h"

#include "RawSql.h"

#include "engine/AkceLogu.h"
#include "engine/PrehledOperaci.h"

#include <gtest/gtest.h>

#include <vector>

using namespace provozmat;
using namespace provozmat::test;

namespace {

class PrehledOperaci : public Provoz {};

TEST_F(PrehledOperaci, TheColumnDescriptionsFollowTheViewsColumns) {
    HostQuery q = host.openSql(test::rawSql("SELECT TOP 0 * FROM hvw__LCDPrehledOperaci7EK"));
    QStringList view;
    for (int i = 0; i < q.fieldCount(); ++i)
        view.append(q.fieldName(i));
    QStringList popsane;
    for (const TAttrOfDefPreh& a : prehledOperaci::sloupce()) {
        popsane.append(a.SysName);
        EXPECT_TRUE(!a.Verejny || !a.UserName.isEmpty())
            << "a visible column needs a caption: " << a.SysName.toStdString();
    }
    EXPECT_EQ(popsane, view);
    EXPECT_EQ(prehledOperaci::titulek(), "Vnitřní přehled operací");
}

TEST_F(PrehledOperaci, ListsTheWorkersRunsWithTheirStatesAndTheHelpersPresent) {
    const auto krok = [&](const char* cas, auto&& akce) {
        nastavCas(cas);
        akce();
    };
    krok("2026-08-26 08:00:00", [&] { podleKodu(101, 3)->ZahajitOperaci(); });
    krok("2026-08-26 08:00:00", [&] { podleKodu(101, 6)->ZahajitOperaci(); });
    krok("2026-08-26 08:10:00", [&] { behPracovnika(101, 3)->PrerusitOperaci(); });
    krok("2026-08-26 08:20:00", [&] { podleKodu(101, 1)->ZahajitOperaci(); });
    krok("2026-08-26 08:30:00", [&] { behPracovnika(101, 1)->ZahajitBezosluznyProvoz(); });
    krok("2026-08-26 08:40:00", [&] { behPracovnika(101, 6)->PrihlasitPomocnika(idZamestnance(102)); });
    krok("2026-08-26 08:50:00", [&] { behPracovnika(101, 6)->OdhlasitPomocnika(idZamestnance(102)); });
    krok("2026-08-26 09:00:00", [&] { behPracovnika(101, 6)->PrihlasitPomocnika(idZamestnance(102)); });
    EXPECT_EQ(prehled(101), (QStringList{"6|2|10|Zahájená operace|1|0", "1|5|30|Bezobslužná operace|0|0",
                                         "3|3|20|Přerušená operace|0|0"}));
    EXPECT_TRUE(prehled(102).isEmpty()) << "helper rows are never listed";
    for (int akceLCD : {akce::kZahajeni, akce::kPreruseni, akce::kBezobsluzny})
        EXPECT_FALSE(akce::nazevStavu(akceLCD).isEmpty());
}

TEST_F(PrehledOperaci, MarksARunWhoseWorkplaceAndPartHaveAnApplyingControlProcedure) {
    struct Pripad {
        const char* nazev;
        const char* hlavicky; // rows (IDDilce, PrefixKmenZbozi, workplace, HodnotaZakazky) as a VALUES list
        int oznaceno;
    };
    // The run is of part 600001 at SDR, on an order of total costs 5000.
    const std::vector<Pripad> pripady = {
        {"no header", "", 0},
        {"the workplace's header", "(NULL, NULL, N'SDR', 0)", 1},
        {"another workplace's header", "(NULL, NULL, N'PRO', 0)", 0},
        {"the part's header, a prefix of blanks being none", "(1, N'  ', N'SDR', 0)", 1},
        {"a prefix of the part", "(NULL, N'600', N'SDR', 0)", 1},
        {"a prefix of another part", "(NULL, N'700', N'SDR', 0)", 0},
        {"within the order value", "(NULL, N'600', N'SDR', 4000)", 1},
        {"the best header above the order value, the workplace's not tried",
         "(1, NULL, N'SDR', 6000), (NULL, NULL, N'SDR', 0)", 0},
        {"a prefix header ranks over the workplace's", "(NULL, N'60', N'SDR', 9000), (NULL, NULL, N'SDR', 0)",
         0},
    };
    podleKodu(101, 1)->ZahajitOperaci();
    for (const Pripad& p : pripady) {
        sql("DELETE KTab_KontrolniPostupHlavicka7EK");
        if (*p.hlavicky)
            sql(QStringLiteral(
                    "INSERT KTab_KontrolniPostupHlavicka7EK(IDDilce, PrefixKmenZbozi, IDPracoviste, "
                    "HodnotaZakazky) SELECT h.d, h.p, cp.ID, h.v FROM (VALUES %1) h(d, p, c, v) "
                    "INNER JOIN TabCPraco cp ON cp.Pracoviste=h.c")
                    .arg(QString::fromUtf8(p.hlavicky)));
        EXPECT_EQ(prehled(101), QStringList{QStringLiteral("1|1|10|Zahájená operace|0|%1").arg(p.oznaceno)})
            << p.nazev;
    }
}

} // namespace
