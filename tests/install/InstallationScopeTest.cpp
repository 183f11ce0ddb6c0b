// What an installation applies and where: the step list, the databases it checks and how it
// switches between them (against a scripted host, so no second database is needed), the
// wrapping of statements for another database, the optional TabUzivAtr columns and the import
// files it offers.

#include "DefinitionFixture.h"
#include "RawSql.h"

#include "definitions/CompiledDefinitions.h"
#include "definitions/Preparation.h"
#include "install/HostColumnsInstall.h"
#include "install/Installation.h"
#include "install/InstallationDatabases.h"
#include "install/InstallationImport.h"
#include "install/SchemaText.h"

#include "base/PluginError.h"
#include "lang/Messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace provozmat;
using namespace provozmat::test;
using testhost::Table;
using testhost::v;

namespace {

IdentitaInstalace identita() {
    return IdentitaInstalace{.systemoveJmeno = "Provozmat",
                             .nazevObjektu = "go",
                             .verejneJmeno = "Terminatek",
                             .prefixTabulek = "KTab",
                             .verze = 0x00000200'20260826ULL,
                             .zobrazenaVerze = "2.0.2026.0826"};
}

TEST(InstallationSteps, TwelveStepsAtMost) {
    SeznamKroku kroky;
    for (int i = 0; i < SeznamKroku::kNejvice; ++i)
        EXPECT_EQ(kroky.pridej(i, [] { return true; }), i);
    try {
        kroky.pridej(99, [] { return true; });
        FAIL() << "a 13th step";
    } catch (const PluginError& e) {
        EXPECT_EQ(e.message(), "Chybny pocet kroku !!");
    }
    EXPECT_EQ(kroky.pocet(), SeznamKroku::kNejvice);
}

TEST(InstallationDatabases, DistinctDatabasesInTheOrderTheyAppear) {
    TplgDefinice d = zkompilovaneDefinice();
    EXPECT_EQ(databazeKeKontrole(d, 0, "Hlavni"), QStringList({"Hlavni"}));
    d.tabulka(t_KontrolniPostupHodnoty)->Databaze = "Archiv";
    d.procedury[2].Databaze = "archiv";
    d.procedury[3].Databaze = "Sklad";
    EXPECT_EQ(databazeKeKontrole(d, 0, "Hlavni"), QStringList({"Hlavni", "Archiv", "Sklad"}));
    // A table of another legislation brings no database.
    d.tabulka(t_KontrolniPostupHodnoty)->Legislativa.set(1);
    EXPECT_EQ(databazeKeKontrole(d, 0, "Hlavni"), QStringList({"Hlavni", "archiv", "Sklad"}));
    EXPECT_EQ(pouziteTabulky(d, 1, "Archiv", "Hlavni"), std::vector<int>({t_KontrolniPostupHodnoty}));
    EXPECT_EQ(pouziteModuly(d.procedury, 0, "ARCHIV", "Hlavni").size(), 1u);

    const struct {
        QStringList databaze;
        bool prepinat;
    } cases[] = {{{"Hlavni"}, false}, {{"hlavni"}, false}, {{"Jina"}, true}, {{"Hlavni", "Archiv"}, true}};
    for (const auto& c : cases)
        EXPECT_EQ(prepinatDatabaze(c.databaze, "Hlavni"), c.prepinat) << c.databaze.join(',').toStdString();
}

TEST(InstallationDatabases, StatementsForAnotherDatabaseAreWrappedWithTheirQuotesDoubled) {
    EXPECT_EQ(prepnutiDatabaze("Archiv]X").text(), "USE [Archiv]]X]");
    EXPECT_EQ(vDatabazi("Archiv]X", "UPDATE T SET A = N'it''s'").text(),
              "USE [Archiv]]X]\rEXEC(N'UPDATE T SET A = N''it''''s''')");
    ZmenySchematu z;
    z.setDatabaze("Archiv");
    z.pridejKTabulce("T", "A", "popis", "ALTER TABLE T ADD A INT NULL", PoradiPrikazu::Bezne);
    z.pridejKTabulce("T", "B", "bez prikazu", {}, PoradiPrikazu::Bezne);
    EXPECT_EQ(texts(z.prikazy()), QStringList({"USE [Archiv]\rEXEC(N'ALTER TABLE T ADD A INT NULL')"}));
}

// Records what the installation form would show.
struct Prubeh : PrubehInstalace {
    void maximum(int hodnota) override { max = hodnota; }
    void popis(const QString& text) override { popisy.append(text); }
    void posun() override { ++kroku; }
    int max = 0;
    int kroku = 0;
    QStringList popisy;
};

class InstallationOverTwoDatabases : public ::testing::Test {
protected:
    InstallationOverTwoDatabases() : d(zkompilovaneDefinice()) {
        pripravDefinice(d, pluginOwner(), h.host);
        d.tabulka(t_KontrolniPostupHodnoty)->Databaze = "Archiv";
        auto& s = *h.scripted;
        s.answerContaining("SELECT Legislativa FROM TabHGlob", Table{{"Legislativa"}, {{v(0)}}});
        s.answerContaining("SELECT VerzePluginu", Table{{"V", "Z"}, {{v(u"000000000000"), v(0)}}});
        s.answerContaining("SELECT DB_NAME()", Table{{"db"}, {{v(u"Hlavni")}}});
        Table vsechny{{"name"}, {}};
        for (int i = 1; i <= kPosledniTabulka; ++i)
            vsechny.rows.push_back({v(d.jmenoTabulky(i))});
        s.answerContaining("SELECT name FROM sysobjects WHERE name IN", vsechny);
        s.answerContaining("", Table{{"x"}, {}}); // every other catalogue query: nothing there
    }

    VysledekInstalace spust() {
        Instalace instalace(
            h.host, d, identita(), false,
            [this](const QString& nadpis, const ZmenySchematu& z, const SpusteniPrikazu& run) {
                nadpisy.append(nadpis);
                if (nadpis.isEmpty())
                    bloky.push_back(texts(z.prikazy()));
                run(z.prikazy(), {});
                return true;
            });
        instalace.setPrubeh(&prubeh);
        return instalace.spust();
    }

    // The step markers and the switches of the connection, in the order sent.
    QStringList markersAndSwitches() const {
        QStringList out;
        for (const QString& b : h.scripted->batches)
            if ((b.startsWith("/* ") && b.endsWith(" */")) || (b.startsWith("USE [") && !b.contains(u'\r')))
                out.append(b);
        return out;
    }

    PreparedHost h;
    TplgDefinice d;
    Prubeh prubeh;
    QStringList nadpisy;
    std::vector<QStringList> bloky;
};

TEST_F(InstallationOverTwoDatabases, EachBlockStepRunsInEveryDatabaseAndTheConnectionComesBack) {
    ASSERT_TRUE(spust().dokonceno);
    QStringList expected{"/* " + hlaska(20) + " */", "/* " + hlaska(111) + " */"};
    const auto block = [&](std::initializer_list<int> texts) {
        for (int text : texts)
            for (const char* db : {"Hlavni", "Archiv"})
                expected << QStringLiteral("USE [%1]").arg(db) << "/* " + hlaska(text) + " */";
        expected << "USE [Hlavni]";
    };
    block({21, 22, 23, 24, 25, 27, 28});
    expected << "/* " + hlaska(29) + " */";
    block({26, 133});
    EXPECT_EQ(markersAndSwitches(), expected) << markersAndSwitches().join(" | ").toStdString();
    EXPECT_TRUE(h.scripted->unexpected.isEmpty());
}

TEST_F(InstallationOverTwoDatabases, BlockStatementsRunInTheirOwnDatabase) {
    ASSERT_TRUE(spust().dokonceno);
    ASSERT_EQ(bloky.size(), 2u) << "one confirmation a block";
    const QString archivni = d.jmenoTabulky(t_KontrolniPostupHodnoty);
    ASSERT_FALSE(bloky[0].isEmpty());
    for (const QString& prikaz : bloky[0]) {
        const QString db = prikaz.contains(archivni) ? "Archiv" : "Hlavni";
        EXPECT_TRUE(prikaz.startsWith("USE [" + db + "]\rEXEC(N'")) << prikaz.toStdString();
    }
    for (const QString& prikaz : bloky[1])
        EXPECT_TRUE(prikaz.startsWith("USE [Hlavni]\rEXEC(N'")) << prikaz.toStdString();
}

TEST_F(InstallationOverTwoDatabases, GaugeGrowsByTheStepsOfTheSecondDatabase) {
    ASSERT_TRUE(spust().dokonceno);
    EXPECT_EQ(prubeh.max, 13 + 9);
    EXPECT_EQ(prubeh.kroku, prubeh.max) << "the gauge ends full";
    EXPECT_EQ(prubeh.popisy.mid(prubeh.popisy.size() - 4),
              QStringList({hlaska(138), hlaska(34), hlaska(30), "===  " + hlaska(139) + "  ==="}));
}

TEST(HostColumnBatch, OptionalColumnsAreWrittenOnlyWhenTheHostHasThem) {
    TplgExterniAtribut a{.JmenoTabulky = "TabCPraco",
                         .JmenoSys = "_Pokus",
                         .JmenoVerejne = "Pokus",
                         .Typ = taInt,
                         .HromadneZmenyAtr = true,
                         .TypExtAtr = eaBrowse,
                         .ExtEd_BrowseDPSN = "hvw_LCDKonfigurace7EK",
                         .GenerujVazbu = true,
                         .VazbaTypMoje = tv11,
                         .VazbaNazevMojeSys = "Moje"};
    const QString bez = davkaHostitelskehoSloupce(a, "Provozmat", "Terminatek").text();
    EXPECT_FALSE(bez.contains("HromadneZmenyAtr")) << bez.toStdString();
    EXPECT_FALSE(bez.contains("GenerujVazbu"));
    EXPECT_FALSE(bez.contains("JeKonverzeSQLSkript"));
    EXPECT_TRUE(bez.contains("ExtEd_BrowseID=NULL")) << "the view's browse is set after the registrations";

    const auto vse = VolitelneSloupceUzivAtr::zeJmen(
        {"HromadneZmenyAtr", "GenerujVazbu", "VazbaTypMoje", "VazbaNazevMoje", "VazbaNazevMojeSys",
         "VazbaTypCizi", "VazbaNazevCizi", "VazbaNazevCiziSys", "JeKonverzeSQLSkript"});
    const QString s = davkaHostitelskehoSloupce(a, "Provozmat", "Terminatek", vse).text();
    EXPECT_TRUE(s.contains("HromadneZmenyAtr=1")) << s.toStdString();
    EXPECT_TRUE(
        s.contains("GenerujVazbu=1,\rVazbaTypMoje=1,\rVazbaNazevMoje=NULL,\rVazbaNazevMojeSys=N'Moje'"));
    EXPECT_TRUE(s.contains("JeKonverzeSQLSkript=0"));

    // The link columns count only together.
    const auto bezJednoho =
        VolitelneSloupceUzivAtr::zeJmen({"GenerujVazbu", "VazbaTypMoje", "VazbaNazevMoje"});
    EXPECT_FALSE(bezJednoho.generujVazbu);
}

TEST(HostColumnStep, AsksTheCatalogueOnceAndNotesColumnsWithAViewBrowse) {
    PreparedHost h;
    TplgDefinice d = zkompilovaneDefinice();
    pripravDefinice(d, pluginOwner(), h.host);
    d.extAtributy[2].TypExtAtr = eaBrowse;
    d.extAtributy[2].ExtEd_BrowseDPSN = "hvw_LCDKonfigurace7EK";
    auto& s = *h.scripted;
    s.answerContaining("SELECT Legislativa FROM TabHGlob", Table{{"Legislativa"}, {{v(0)}}});
    s.answerContaining("SELECT VerzePluginu", Table{{"V", "Z"}, {{v(u"000000000000"), v(0)}}});
    s.answerContaining("SELECT DB_NAME()", Table{{"db"}, {{v(u"Hlavni")}}});
    s.answerContaining("OBJECT_ID(N'dbo.TabUzivAtr')", Table{{"name"}, {{v(u"HromadneZmenyAtr")}}});
    s.answerContaining("", Table{{"x"}, {}});
    QStringList batches;
    Instalace instalace(h.host, d, identita(), false,
                        [&](const QString& nadpis, const ZmenySchematu& z, const SpusteniPrikazu&) {
                            if (nadpis == hlaska(38))
                                batches = texts(z.prikazy());
                            return false;
                        });
    EXPECT_FALSE(instalace.spust().dokonceno);
    EXPECT_EQ(s.queries.filter("OBJECT_ID(N'dbo.TabUzivAtr')").size(), 1);
    ASSERT_EQ(batches.size(), static_cast<qsizetype>(d.extAtributy.size() - 1));
    for (const QString& b : batches) {
        EXPECT_TRUE(b.contains("HromadneZmenyAtr=")) << b.toStdString();
        EXPECT_FALSE(b.contains("GenerujVazbu="));
    }
    ASSERT_EQ(instalace.sloupceSPohledem().size(), 1u);
    EXPECT_EQ(instalace.sloupceSPohledem()[0]->JmenoSys, d.extAtributy[2].JmenoSys);
}

TEST(ImportFiles, LanguageAndUnicodeVariantsAreChosenByLegislationAndPresence) {
    QTemporaryDir folder;
    for (const char* name : {"F.HFMX", "F02.HFMX", "L.HFLX", "LN.HFLX", "P.HDOX"}) {
        QFile f(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const SouboryAutoImportu s{.formulare = "F.HFMX",
                               .formulareJazyk = "F%.2d.HFMX",
                               .filtry = "L.HFLX",
                               .filtryN = "LN.HFLX",
                               .filtryJazyk = "L%.2d.HFLX",
                               .filtryNJazyk = "LN%.2d.HFLX",
                               .opisy = "P.HDOX",
                               .opisyN = "PN.HDOX"};
    const auto names = [&](int legislativa) {
        QStringList out;
        for (const auto& n : souboryImportu(s, legislativa, folder.path()))
            out.append(QFileInfo(n.soubor).fileName());
        return out;
    };
    EXPECT_EQ(names(0), QStringList({"F.HFMX", "LN.HFLX", "P.HDOX"}));
    // Legislation 2 has a language file for the forms; its filter files are missing.
    EXPECT_EQ(names(2), QStringList({"F02.HFMX", "P.HDOX"}));
    EXPECT_TRUE(souboryImportu({}, 0, folder.path()).empty());

    NabidkaImportu n{.datumSouboru = QDateTime(QDate(2026, 8, 26), QTime(10, 0))};
    oznacNovejsi(n, std::nullopt);
    EXPECT_TRUE(n.novejsi && n.vybrano);
    oznacNovejsi(n, QDateTime(QDate(2026, 8, 26), QTime(10, 0)));
    EXPECT_FALSE(n.novejsi || n.vybrano);
}

} // namespace
