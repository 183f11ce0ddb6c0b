// Defined overviews: defining a view once (a second terminal, and a terminal that found nothing a
// moment before another registered it, write nothing), re-creating a changed body under its old
// number, the columns built from the registration and the view's types, rows filled and re-read
// keeping the selected row.

#include "TerminalDatabase.h"

#include "RawSql.h"

#include "base/PluginError.h"
#include "engine/DefinedOverview.h"
#include "screens/DefinedOverviewGrid.h"
#include "screens/TypedGrid.h"

#include "devhost/BrowseCatalog.h"
#include "tsql/exec/Database.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <exception>
#include <latch>
#include <thread>

using namespace provozmat;
using namespace provozmat::test;

namespace {

const QString kView = QStringLiteral("hvw_TestPrehledDilu");

std::vector<TAttrOfDefPreh> popisy() {
    return {popisSloupce("ID", "", false),
            popisSloupce("Nazev", "Název", true, "", 20),
            popisSloupce("Cena", "Cena", true),
            popisSloupce("Pocet", "Počet", true, "#,##0.00"),
            popisSloupce("Kusy", "Kusy", true, "", 6),
            popisSloupce("Datum", "Datum", true),
            popisSloupce("Hotovo", "Hotovo", true),
            popisSloupce("Poznamka", "", true),
            popisSloupce("Kod", "Kód", false)};
}

constexpr sql::Fragment kTelo =
    "SELECT ID, Nazev, Cena, Pocet, Kusy, Datum, Hotovo, Poznamka, Kod FROM TestDily";
constexpr sql::Fragment kJineTelo =
    "SELECT ID, Nazev, Cena * 2 AS Cena, Pocet, Kusy, Datum, Hotovo, Poznamka, Kod FROM TestDily";

class DefinedOverviewTest : public TerminalDatabase {
protected:
    void SetUp() override {
        sql("CREATE TABLE TestDily(ID INT NOT NULL PRIMARY KEY, Nazev NVARCHAR(40) NULL, Cena NUMERIC(19,6) "
            "NULL, "
            "Pocet INT NULL, Kusy SMALLINT NULL, Datum DATETIME NULL, Hotovo BIT NULL, Poznamka NVARCHAR(40) "
            "NULL, "
            "Kod NVARCHAR(10) NULL)");
        sql("INSERT TestDily VALUES(1, N'Hřídel', 12.5, 1200, 3, '2026-03-02T08:00:00', 1, N'', N' 7'),"
            "(2, N'Pouzdro', NULL, 5, NULL, NULL, 0, NULL, N'8'),(3, N'Kolo', 3, 0, 1, NULL, NULL, N'x', "
            "N'9')");
    }

    int definuj(const Host& h, const sql::Sql& telo = kTelo,
                const std::vector<TAttrOfDefPreh>& p = popisy()) {
        return DefinedOverview::definuj(h, kView, kSkupinaPrehleduOperaci.toString(), p, telo,
                                        QStringLiteral("Přehled dílů"));
    }

    // The registration as one line: group, number, caption, name, body, DefAttrs (fields by "|", lines by
    // "/").
    QString registrace() {
        HostQuery q = host.openSql(rawSql("SELECT Skupina, Cislo, Nazev, NazevSys, DefView, DefAttrs, "
                                          "(SELECT COUNT(*) FROM TabObecnyPrehled "
                                          "WHERE NazevSys = N'hvw_TestPrehledDilu') FROM TabObecnyPrehled "
                                          "WHERE NazevSys = N'hvw_TestPrehledDilu'"));
        if (q.eof())
            return QStringLiteral("(none)");
        QStringList pole;
        for (int i = 0; i < 7; ++i)
            pole.append(q.value(i).toString());
        return pole.join(u'|').replace(QChar(1), u',').replace(u'\r', u'/');
    }
};

TEST_F(DefinedOverviewTest, DefiningCreatesTheViewAndRegistersItUnderTheNextNumberOnce) {
    const int nejvyssi = hodnota("SELECT MAX(Cislo) FROM TabObecnyPrehled").toInt();
    EXPECT_EQ(DefinedOverview::najdi(host, kView, false), -1);
    try {
        DefinedOverview::najdi(host, kView, true);
        ADD_FAILURE() << "a missing registration was found";
    } catch (const PluginError& e) {
        EXPECT_EQ(e.message(), "Definovaný přehled hvw_TestPrehledDilu nebyl nalezen.");
    }

    const int cislo =
        DefinedOverview::definuj(host, QStringLiteral("DBO.") + kView, kSkupinaPrehleduOperaci.toString(),
                                 popisy(), kTelo, QStringLiteral("Přehled dílů"));
    EXPECT_EQ(cislo, DefinedOverview::kZakladCisla + nejvyssi + 1);
    EXPECT_EQ(DefinedOverview::najdi(host, QStringLiteral("dbo.") + kView, true), cislo);
    EXPECT_EQ(registrace(), QStringLiteral("Plg_TerminatekOperaci|%1|Přehled dílů|hvw_TestPrehledDilu|%2|"
                                           "ID,,,0,,0,0,1,1/Nazev,Název,,20,,1,0,1,2/Cena,Cena,,0,,1,0,1,3/"
                                           "Pocet,Počet,,0,#,##0.00,1,0,1,4/Kusy,Kusy,,6,,1,0,1,5/"
                                           "Datum,Datum,,0,,1,0,1,6/Hotovo,Hotovo,,0,,1,0,1,7/"
                                           "Poznamka,,,0,,1,0,1,8/Kod,Kód,,0,,0,0,1,9|1")
                                .arg(cislo - DefinedOverview::kZakladCisla)
                                .arg(kTelo.toString()));
    EXPECT_EQ(hodnota("SELECT COUNT(*) FROM dbo.hvw_TestPrehledDilu"), "3");

    // A second terminal finds the registration and writes nothing: the view is not even re-created.
    const QString objekt = hodnota("SELECT OBJECT_ID(N'dbo.hvw_TestPrehledDilu')");
    const QString pred = registrace();
    EXPECT_EQ(definuj(druhyHostitel()), cislo);
    EXPECT_EQ(registrace(), pred);
    EXPECT_EQ(hodnota("SELECT OBJECT_ID(N'dbo.hvw_TestPrehledDilu')"), objekt);

    // A registered view that was dropped comes back under its number.
    sql("DROP VIEW dbo.hvw_TestPrehledDilu");
    EXPECT_EQ(definuj(host), cislo);
    EXPECT_EQ(hodnota("SELECT COUNT(*) FROM dbo.hvw_TestPrehledDilu"), "3");
    EXPECT_EQ(registrace(), pred);
}

TEST_F(DefinedOverviewTest, TwoTerminalsThatBothFoundNothingRegisterOneRow) {
    const Host druhy = druhyHostitel();
    ASSERT_EQ(DefinedOverview::najdi(host, kView, false), -1);
    ASSERT_EQ(DefinedOverview::najdi(druhy, kView, false), -1);
    const int prvni = definuj(druhy);
    // This terminal's reading is stale now; its definition re-reads under the lock.
    EXPECT_EQ(definuj(host), prvni);
    EXPECT_TRUE(registrace().endsWith(u"|1")) << registrace().toStdString();
}

TEST_F(DefinedOverviewTest, TwoTerminalsDefiningAtOnceRegisterEveryViewOnce) {
    // Two terminals, each with its own session on the database file and its own thread, define the
    // same views at the same moments.
    const QStringList views{"hvw_TestSoubeh1", "hvw_TestSoubeh2", "hvw_TestSoubeh3", "hvw_TestSoubeh4"};
    std::vector<int> cisla[2];
    std::exception_ptr chyby[2];
    std::latch start(2);
    const auto terminal = [&](int i) {
        try {
            devhost::ScriptedDialogs dialogy;
            devhost::RecordingWindows okna;
            auto pracoviste = devhost::Workstation::create(
                tsql::Database::open(slozka.filePath(QStringLiteral("host.db")).toStdString()),
                devhost::HostSettings{}, dialogy, okna);
            const Host h(pracoviste->orvian(pracoviste->openBrowse(devhost::kEmployeeBrowse), 0));
            start.arrive_and_wait();
            for (const QString& view : views)
                cisla[i].push_back(DefinedOverview::definuj(h, view, kSkupinaPrehleduOperaci.toString(),
                                                            popisy(), kTelo, view));
        } catch (...) {
            chyby[i] = std::current_exception();
        }
    };
    std::thread prvni(terminal, 0), druhy(terminal, 1);
    prvni.join();
    druhy.join();
    for (const std::exception_ptr& chyba : chyby)
        if (chyba)
            try {
                std::rethrow_exception(chyba);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
    EXPECT_EQ(cisla[0], cisla[1]);
    EXPECT_EQ(hodnota("SELECT COUNT(*) FROM TabObecnyPrehled WHERE NazevSys LIKE N'hvw[_]TestSoubeh_'"), "4");
    EXPECT_EQ(hodnota("SELECT COUNT(DISTINCT Cislo) FROM TabObecnyPrehled"),
              hodnota("SELECT COUNT(*) FROM TabObecnyPrehled"));
}

TEST_F(DefinedOverviewTest, AChangedBodyIsRecreatedUnderItsNumberKeepingTheHostsColumnSettings) {
    const int cislo = definuj(host);
    // The host's user renamed a column and widened it.
    sql("UPDATE TabObecnyPrehled SET DefAttrs = REPLACE(DefAttrs, N'Název', N'Jméno dílu'), Nazev = N'Moje "
        "díly' "
        "WHERE NazevSys = N'hvw_TestPrehledDilu'");
    const QString upravene =
        hodnota("SELECT DefAttrs FROM TabObecnyPrehled WHERE NazevSys = N'hvw_TestPrehledDilu'");

    EXPECT_EQ(definuj(host, kJineTelo), cislo);
    EXPECT_EQ(hodnota("SELECT DefView FROM TabObecnyPrehled WHERE NazevSys = N'hvw_TestPrehledDilu'"),
              kJineTelo.toString());
    EXPECT_EQ(hodnota("SELECT DefAttrs FROM TabObecnyPrehled WHERE NazevSys = N'hvw_TestPrehledDilu'"),
              upravene)
        << "the same columns keep the host's settings";
    EXPECT_EQ(hodnota("SELECT Nazev FROM TabObecnyPrehled WHERE NazevSys = N'hvw_TestPrehledDilu'"),
              "Moje díly");
    EXPECT_EQ(hodnota("SELECT Cena FROM dbo.hvw_TestPrehledDilu WHERE ID = 1"), "25.000000")
        << "the new body runs";

    // Other columns: the code's descriptions replace the stored ones, still under the same number.
    std::vector<TAttrOfDefPreh> mene = popisy();
    mene.pop_back();
    EXPECT_EQ(
        definuj(host, "SELECT ID, Nazev, Cena, Pocet, Kusy, Datum, Hotovo, Poznamka FROM TestDily", mene),
        cislo);
    EXPECT_EQ(hodnota("SELECT DefAttrs FROM TabObecnyPrehled WHERE NazevSys = N'hvw_TestPrehledDilu'"),
              defAttrs(mene));
    EXPECT_EQ(hodnota("SELECT COUNT(*) FROM TabObecnyPrehled WHERE NazevSys = N'hvw_TestPrehledDilu'"), "1");
}

TEST_F(DefinedOverviewTest, ABodyThatFailsLeavesViewAndRegistrationAsTheyWere) {
    const int cislo = definuj(host);
    const QString pred = registrace();
    EXPECT_THROW(definuj(host, "SELECT ID, Nic FROM TestDily"), PluginError);
    EXPECT_EQ(registrace(), pred);
    EXPECT_EQ(hodnota("SELECT COUNT(*) FROM dbo.hvw_TestPrehledDilu"), "3") << "the old view stays";
    EXPECT_EQ(DefinedOverview::najdi(host, kView, true), cislo);

    EXPECT_THROW(DefinedOverview::definuj(host, QStringLiteral("hvw_TestNic"),
                                          kSkupinaPrehleduTerminatek.toString(), popisy(),
                                          "SELECT Nic FROM TestDily", QStringLiteral("Nic")),
                 PluginError);
    EXPECT_EQ(DefinedOverview::najdi(host, QStringLiteral("hvw_TestNic"), false), -1);
    EXPECT_EQ(hodnota("SELECT CASE WHEN OBJECT_ID(N'dbo.hvw_TestNic') IS NULL THEN 0 ELSE 1 END"), "0");
}

TEST(DefAttrsText, ReadsItsOwnLinesTheHostsLongerOnesAndDamagedOnes) {
    const std::vector<TAttrOfDefPreh> p{popisSloupce("A", "Á", true, ",0.", 12),
                                        popisSloupce("B", "", false)};
    const auto pole = [](const QStringList& p) { return p.join(QChar(1)); };
    EXPECT_EQ(defAttrs(p), pole({"A", "Á", "", "12", ",0.", "1", "0", "1", "1"}) + u'\r' +
                               pole({"B", "", "", "0", "", "0", "0", "1", "2"}));
    const auto radek = [](const RadekDefAttrs& r) {
        return QStringLiteral("%1|%2|%3|%4|%5|@%6")
            .arg(r.popis.SysName, r.popis.UserName, r.popis.Maska)
            .arg(r.popis.Verejny ? 1 : 0)
            .arg(r.popis.Sirka)
            .arg(r.pozice);
    };
    QStringList precteno;
    // Our own text; a host line of 24 fields after a CR LF; a line cut short; an empty line; a width
    // and a position that are not numbers.
    const QString host = pole({"C", "Cé", "C", "7", "#,##0", "1", "1", "1", "4", "0", "0", "",
                               "",  "0",  "0", "0", "0",     "0", "0", "0", "",  "",  "0", "0"});
    const QString text = defAttrs(p) + "\r\n" + host + u'\r' + pole({"D", "Dé"}) + "\r\r" +
                         pole({"E", "E", "", "x", "", "1", "0", "1", "?"});
    for (const RadekDefAttrs& r : ctiDefAttrs(text))
        precteno.append(radek(r));
    EXPECT_EQ(precteno, (QStringList{"A|Á|,0.|1|12|@1", "B|||0|0|@2", "C|Cé|#,##0|1|7|@4", "D|Dé||0|0|@4",
                                     "E|E||1|0|@5"}));
    EXPECT_EQ(sloupceDefAttrs(host + "\r" + defAttrs(p)), (QStringList{"C", "A", "B"}));
}

// A built column as one line: name, caption, kind, mask, width in characters, position, visibility.
QString sloupec(const SloupecDefPrehledu& s) {
    return QStringLiteral("%1 '%2' %3 '%4' %5 @%6 %7")
        .arg(s.jmeno, s.titulek)
        .arg(static_cast<int>(s.druh))
        .arg(s.maska)
        .arg(s.sirkaZnaku)
        .arg(s.pozice)
        .arg(s.viditelny ? u"shown" : u"hidden");
}

TEST_F(DefinedOverviewTest, ColumnsComeFromTheRegistrationAndTheViewsTypes) {
    definuj(host);
    // The host's user moved Datum to the front.
    sql("UPDATE TabObecnyPrehled SET DefAttrs = REPLACE(DefAttrs, NCHAR(1) + N'1' + NCHAR(1) + N'6', "
        "NCHAR(1) + N'1' + NCHAR(1) + N'0') "
        "WHERE NazevSys = N'hvw_TestPrehledDilu'");
    QStringList vsechny;
    for (const auto& s : DefinedOverview::sloupce(host, kView, true))
        vsechny.append(sloupec(s));
    // Kinds: 0 number, 1 date, 2 check box, 3 text.
    EXPECT_EQ(vsechny, (QStringList{"hvw_TestPrehledDilu_Datum 'Datum' 1 '' 0 @0 shown",
                                    "hvw_TestPrehledDilu_ID '' 0 ',0.;-,0.' 0 @1 hidden",
                                    "hvw_TestPrehledDilu_Nazev 'Název' 3 '' 20 @2 shown",
                                    "hvw_TestPrehledDilu_Cena 'Cena' 0 ',0.######;-,0.######' 0 @3 shown",
                                    "hvw_TestPrehledDilu_Pocet 'Počet' 0 '#,##0.00' 0 @4 shown",
                                    "hvw_TestPrehledDilu_Kusy 'Kusy' 0 ',0.;-,0.' 6 @5 shown",
                                    "hvw_TestPrehledDilu_Hotovo 'Hotovo' 2 '' 0 @7 shown",
                                    "hvw_TestPrehledDilu_Poznamka '' 3 '' 0 @8 hidden",
                                    "hvw_TestPrehledDilu_Kod 'Kód' 3 '' 0 @9 hidden"}))
        << vsechny.join(u'\n').toStdString();

    QStringList zobrazene;
    for (const auto& s : DefinedOverview::sloupce(host, kView, false))
        zobrazene.append(s.jmeno);
    EXPECT_EQ(zobrazene.join(u' '),
              "hvw_TestPrehledDilu_Datum hvw_TestPrehledDilu_Nazev hvw_TestPrehledDilu_Cena "
              "hvw_TestPrehledDilu_Pocet hvw_TestPrehledDilu_Kusy hvw_TestPrehledDilu_Hotovo")
        << "a column without a caption is never shown, whatever Verejny says";

    EXPECT_THROW(DefinedOverview::sloupce(host, QStringLiteral("hvw_TestNic"), true), PluginError);
}

TEST_F(DefinedOverviewTest, ARowFillsItsColumnsLeavingNullEmptyAndExcludedOnesClear) {
    definuj(host);
    const auto sloupce = DefinedOverview::sloupce(host, kView, true);
    HostQuery q = host.openSql(rawSql("SELECT * FROM hvw_TestPrehledDilu WHERE ID = 1"));
    const auto text = [&](const std::vector<QVariant>& r) {
        QStringList t;
        for (const QVariant& v : r)
            t.append(v.isValid() ? v.toString() : QStringLiteral("-"));
        return t.join(u' ');
    };
    // In column order: ID, Nazev, Cena, Pocet, Kusy, Datum, Hotovo, Poznamka (empty), Kod.
    EXPECT_EQ(text(DefinedOverview::radek(q, sloupce, true)),
              "1 Hřídel 12.5 1200 3 2026-03-02T08:00:00.000 true -  7");
    EXPECT_EQ(text(DefinedOverview::radek(q, sloupce, false)),
              "- Hřídel 12.5 1200 3 2026-03-02T08:00:00.000 true - -")
        << "without all columns the hidden ones are not read";
    EXPECT_EQ(text(DefinedOverview::radek(q, sloupce, true, {"cena", "Kod"})),
              "1 Hřídel - 1200 3 2026-03-02T08:00:00.000 true - -");
}

TEST_F(DefinedOverviewTest, TheGridTakesTheColumnsAndKeepsTheSelectedRowAcrossAReload) {
    definuj(host);
    TTypovanaMrizka mrizka(host);
    DefinedOverviewGrid prehled(mrizka, host, kView, true);
    const TModelMrizky& model = mrizka.model();
    ASSERT_EQ(model.sloupce().size(), 9u);
    const int x = QFontMetrics(mrizka.font()).horizontalAdvance(u'X');
    const auto& nazev =
        model.sloupce()[static_cast<std::size_t>(model.indexSloupce("hvw_TestPrehledDilu_Nazev"))];
    EXPECT_EQ(nazev.sirka, 20 * x) << "twenty X wide";
    EXPECT_EQ(model.sloupce()[static_cast<std::size_t>(model.indexSloupce("hvw_TestPrehledDilu_Cena"))].sirka,
              DefinedOverviewGrid::kVychoziSirka);
    EXPECT_EQ(nazev.titulek, "Název");
    EXPECT_EQ(nazev.nazevKomponenty, "hvw_TestPrehledDilu_Nazev");
    EXPECT_TRUE(mrizka.isColumnHidden(model.indexSloupce("hvw_TestPrehledDilu_ID")));
    EXPECT_FALSE(mrizka.isColumnHidden(model.indexSloupce("hvw_TestPrehledDilu_Nazev")));

    prehled.nactiZnovu(rawSql("SELECT * FROM hvw_TestPrehledDilu ORDER BY ID"), true, "ID");
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(mrizka.aktualniRadek(), -1) << "nothing was selected";
    EXPECT_EQ(model.data(model.index(0, model.indexSloupce("hvw_TestPrehledDilu_Pocet")), Qt::DisplayRole)
                  .toString(),
              "1 200.00");
    mrizka.setCurrentIndex(model.index(1, 0));

    prehled.nactiZnovu(rawSql("SELECT * FROM hvw_TestPrehledDilu ORDER BY ID DESC"), true, "ID");
    EXPECT_EQ(mrizka.aktualniRadek(), 1);
    EXPECT_EQ(mrizka.hodnota(mrizka.aktualniRadek(), "hvw_TestPrehledDilu_Nazev").toString(), "Pouzdro");
    prehled.nactiZnovu(rawSql("SELECT * FROM hvw_TestPrehledDilu WHERE ID <> 2 ORDER BY ID"), true, "ID");
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(mrizka.aktualniRadek(), -1) << "the selected row is gone";

    // The key is compared as trimmed text.
    mrizka.setCurrentIndex(model.index(0, 0));
    prehled.nactiZnovu(rawSql("SELECT * FROM hvw_TestPrehledDilu ORDER BY ID DESC"), true, "Kod");
    EXPECT_EQ(mrizka.hodnota(mrizka.aktualniRadek(), "hvw_TestPrehledDilu_ID").toInt(), 1);
}

} // namespace
