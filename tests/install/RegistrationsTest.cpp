// The list of step 10 as the confirmation dialog shows it: headings in running order, their
// items, and what the action classes and messages contribute; and the message batches.

#include "DefinitionFixture.h"
#include "RawSql.h"

#include "definitions/CompiledDefinitions.h"
#include "definitions/Preparation.h"
#include "install/RegistrationBatches.h"
#include "install/Registrations.h"
#include "lang/Messages.h"

#include <gtest/gtest.h>

using namespace provozmat;
using namespace provozmat::test;

namespace {

// The identity that sestav hands to every registration; a test that needs a different field copies
// it and changes only that field, as HeadingsInRunningOrder does for the custom install script.
const IdentitaInstalace kIdentita{.systemoveJmeno = "Provozmat",
                                  .nazevObjektu = "go",
                                  .verejneJmeno = "Terminatek",
                                  .prefixTabulek = "KTab",
                                  .verze = 0,
                                  .restartHostitele = false};

// Each test gets fresh compiled definitions prepared against the host. Both action-script sources
// are replaced by stubs that record each request in dotazy and return a marker text, so a test can
// see which action classes were asked for and where their scripts land inside a batch.
class Registrations : public ::testing::Test {
protected:
    Registrations() {
        pripravDefinice(d, pluginOwner(), h.host);
        zdroje.skriptAkciPrehledu = [this](int index, const TplgVychoziNastaveniBrowse& b) {
            dotazy.append(QString::number(index) + ":" + b.DMAkceClass);
            return rawSql(QStringLiteral("\r/* akce %1 */").arg(index));
        };
        // The host action-set stub is keyed by the set's BrowseID, so set 86 records
        // "86:TdmPlgTabCisZam". Its fixed marker is checked inside the "Akce pro přehled č.86"
        // batch.
        zdroje.skriptAkciSady = [this](const TplgExtAkceDef& sada) {
            dotazy.append(QString::number(sada.BrowseID) + ":" + sada.DMAkceClass);
            return sql::Sql("/* akce hostitele */");
        };
    }

    // Builds the whole change list for one legislation. The default is 0;
    // GroupsNumberTheirBrowsesInDefinitionOrder passes 7 to take in a browse tagged with that
    // legislation.
    ZmenySchematu sestav(int legislativa = 0) { return registrace(d, kIdentita, legislativa, zdroje); }

    static QStringList nadpisy(const ZmenySchematu& z) {
        QStringList n;
        for (const auto& m : z.moduly())
            n.append(m.jmeno);
        return n;
    }
    // Finds a module by its heading and returns a reference into z, so z must outlive the result.
    // When the heading is absent it throws logic_error carrying the heading, which fails the test
    // instead of reading past the list.
    static const ModulSeZmenami& modul(const ZmenySchematu& z, const QString& jmeno) {
        for (const auto& m : z.moduly())
            if (m.jmeno == jmeno)
                return m;
        throw std::logic_error(jmeno.toStdString());
    }

    PreparedHost h;
    // Each TEST_F constructs its own fixture, so tests may edit d before calling sestav without
    // affecting one another.
    TplgDefinice d = zkompilovaneDefinice();
    ZdrojeRegistraci zdroje;
    QStringList dotazy;
};

TEST_F(Registrations, HeadingsInRunningOrder) {
    // With the default definitions only these five headings appear. The second half of the test
    // shows three more headings that appear only once their inputs exist.
    EXPECT_EQ(nadpisy(sestav()), (QStringList{hlaska(88), hlaska(89), hlaska(91), hlaska(94), hlaska(136)}));

    // Making extended attribute 1 a browse-type attribute adds heading hlaska(135) with one change
    // for that column. The custom script adds hlaska(138), so the message list set on the next
    // lines accounts for hlaska(117).
    d.extAtributy[1].TypExtAtr = eaBrowse;
    d.extAtributy[1].ExtEd_BrowseDPSN = "hvw__LCDTerminal7EK";
    zdroje.hlasky = hlaskySGuid(kJazykCesky, nullptr);
    auto identita = kIdentita;
    identita.vlastniInstalacniSkript = "EXEC dbo.ep_Vlastni";
    const auto z = registrace(d, identita, 0, zdroje);
    EXPECT_EQ(nadpisy(z), (QStringList{hlaska(88), hlaska(135), hlaska(89), hlaska(91), hlaska(94),
                                       hlaska(117), hlaska(136), hlaska(138)}));
    const auto& sloupec = modul(z, hlaska(135)).zmeny;
    ASSERT_EQ(sloupec.size(), 1u);
    EXPECT_EQ(sloupec[0].popis, "Ext.atribut TabCisZam._VstupniKodLCD");
    // The generated batch looks the browse up by its system name and raises an error naming that
    // browse when the lookup finds nothing.
    EXPECT_TRUE(
        sloupec[0].prikazy[0].text().contains("Cislo + 100000\rFROM TabObecnyPrehled WHERE NazevSys = "
                                              "N'hvw__LCDTerminal7EK'"));
    EXPECT_TRUE(sloupec[0].prikazy[0].text().contains(
        "RAISERROR(N'Definovaný přehled hvw__LCDTerminal7EK nebyl nalezen!'"));
    EXPECT_EQ(texts(modul(z, hlaska(138)).zmeny[0].prikazy), QStringList{"EXEC dbo.ep_Vlastni"});
    // The custom script is not only its own module; it is also the very last statement of the
    // whole change list.
    EXPECT_EQ(texts(z.prikazy()).last(), "EXEC dbo.ep_Vlastni");
}

TEST_F(Registrations, BrowsesAskTheirActionClassesOnce) {
    const auto z = sestav();
    // Each browse that has an action class is asked exactly once, in index order, followed by the
    // host action set for browse 86. The fifth browse is never asked.
    EXPECT_EQ(dotazy, (QStringList{"1:TdmPlgKonfigurace", "2:TdmPlgEALCD", "3:TdmPlgKontrolniPostupHlavicka",
                                   "4:TdmPlgKontrolniPostupPolozka", "86:TdmPlgTabCisZam"}));
    EXPECT_EQ(modul(z, hlaska(88)).druh, DruhModulu::Pohled);
    const auto& prehledy = modul(z, hlaska(88)).zmeny;
    QStringList nazvy;
    for (const auto& p : prehledy) {
        nazvy.append(p.popis);
        ASSERT_EQ(p.prikazy.size(), 1);
    }
    EXPECT_EQ(nazvy, (QStringList{"Konfigurace", "LCD Terminál", "Hlavička kontrolního postupu",
                                  "Položka kontrolního postupu", "Hodnoty kontrolního postupu"}));
    // The action script sits after the number assignment and before COMMIT. It is followed by the
    // rollback label that an error jumps to.
    EXPECT_TRUE(prehledy[1].prikazy[0].text().contains("SET @Cislo = @Cislo + 100000\r"));
    EXPECT_TRUE(
        prehledy[1].prikazy[0].text().contains("\r/* akce 2 */\rCOMMIT\rRETURN\rCHYBAROLLBACK:\rROLLBACK"));
    EXPECT_FALSE(prehledy[4].prikazy[0].text().contains("/* akce"))
        << "the values browse has no action class";

    const auto& akce = modul(z, hlaska(89)).zmeny;
    ASSERT_EQ(akce.size(), 1u);
    EXPECT_EQ(akce[0].popis, "Akce pro přehled č.86");
    EXPECT_TRUE(
        akce[0].prikazy[0].text().startsWith("DECLARE @Cislo INT, @GUID BINARY(16), @DatPorizeni DATETIME, "
                                             "@Autor NVARCHAR(128)\rSET @Cislo = 86\r"));
    EXPECT_TRUE(akce[0].prikazy[0].text().contains("BEGIN TRANSACTION\r/* akce hostitele */\rCOMMIT\r"));
}

TEST_F(Registrations, GroupsNumberTheirBrowsesInDefinitionOrder) {
    // Reads the group ordinal that follows "SET @Poradi = " up to the next \r; the offset 14 is
    // the length of that prefix. A browse without a group yields "-".
    const auto poradi = [](const ZmenaSchematu& p) {
        const QString& t = p.prikazy[0].text();
        const auto i = t.indexOf("SET @Poradi = ");
        return i < 0 ? QString("-") : t.mid(i + 14, t.indexOf(u'\r', i) - i - 14);
    };
    const auto vsechny = [&](int legislativa) {
        QStringList p;
        const auto z = sestav(legislativa);
        for (const auto& prehled : modul(z, hlaska(88)).zmeny)
            p.append(poradi(prehled));
        return p;
    };
    // Browses 2, 3 and 5 share one numbering, in definition order.
    EXPECT_EQ(vsechny(0), (QStringList{"-", "1", "2", "-", "3"}));

    // A browse of another legislation is left out, and the group counts without it.
    d.browse[b_LCDTerminal].Legislativa.set(7);
    EXPECT_EQ(vsechny(0), (QStringList{"-", "1", "-", "2"}));
    EXPECT_EQ(vsechny(7), (QStringList{"-", "1", "2", "-", "3"}));
}

TEST_F(Registrations, BrowseWithoutGroupLosesItsGroupRows) {
    const auto z = sestav();
    const auto& prehledy = modul(z, hlaska(88)).zmeny;
    // The first browse has no group: its batch deletes the system group rows by name and inserts
    // none, while the second browse gets a NULL parent and its group name.
    EXPECT_TRUE(prehledy[0].prikazy[0].text().contains(
        "DELETE TabSoudky WHERE BrowseID = @NazevSys AND Systemovy = 1"));
    EXPECT_FALSE(prehledy[0].prikazy[0].text().contains("INSERT TabSoudky"));
    EXPECT_TRUE(
        prehledy[1].prikazy[0].text().contains("SET @NazevSysPredek = NULL\rSET @Soudek = N'Dilnoskop'\r"));
}

TEST_F(Registrations, BrowseBatchQuotesEveryValue) {
    // Every value is written as an N'...' literal with its apostrophes doubled. The 73-character
    // name "Konfig'urace " plus 60 x is cut to 50 characters (13 + 37 x) before the apostrophe is
    // doubled.
    d.browse[b_LCDKonfigurace].Pomocnicek = "Nápověda s 'apostrofem'";
    d.tabulky[t_LCDKonfigurace]->Jmeno = "Konfig'urace " + QString(60, u'x');
    const QString davka = modul(sestav(), hlaska(88)).zmeny[0].prikazy[0].text();
    EXPECT_TRUE(davka.startsWith("DECLARE @NazevSys NVARCHAR(36), @Skupina NVARCHAR(30),"));
    EXPECT_TRUE(davka.contains("Pomocnicek=N'Nápověda s ''apostrofem''',\r"));
    EXPECT_TRUE(davka.contains("Nazev=N'Konfig''urace " + QString(37, u'x') + "',\r"))
        << "cut to 50 characters";
    EXPECT_TRUE(davka.contains(
        "EXEC(N'CREATE VIEW [dbo].[hvw_LCDKonfigurace7EK] AS SELECT *  FROM KTab_LCDKonfigurace7EK')"));
    EXPECT_TRUE(davka.contains("GRANT ALL ON [dbo].[hvw_LCDKonfigurace7EK] TO PUBLIC"));
    EXPECT_TRUE(davka.contains("RAISERROR(N'Čísla přehledů byla vyčerpána!', 16, 1)"));

    // A browse marked as not in the database gets no CREATE VIEW, and @JeToDBView is set to 0.
    d.browse[b_LCDKonfigurace].Neni_v_DB = true;
    const QString bezView = modul(sestav(), hlaska(88)).zmeny[0].prikazy[0].text();
    EXPECT_FALSE(bezView.contains("CREATE VIEW"));
    EXPECT_TRUE(bezView.contains("SET @JeToDBView = 0\r"));
}

TEST_F(Registrations, LinksCutTheirCaptionsAndKeepEmptyDirectionsNull) {
    // A 120-character caption is cut to 100. Link 5 has no reverse direction, so its PL fields are
    // NULL and TypPL is 0, while link 7 fills both directions.
    d.vazby[1].NazevLP = QString(120, u'p');
    const auto z = sestav();
    const auto& vazby = modul(z, hlaska(91)).zmeny;
    ASSERT_EQ(vazby.size(), 13u);
    EXPECT_EQ(vazby[0].popis, "hvw__LCDTerminal7EK x TabPrikaz (Prikaz)");
    EXPECT_TRUE(vazby[0].prikazy[0].text().contains("NazevLP=N'" + QString(100, u'p') + "',\r"));
    const QString hlavicka = vazby[5].prikazy[0].text();
    EXPECT_TRUE(hlavicka.contains("NazevPL=NULL,\rNazevPLSys=NULL,\rTypPL=0,\r"));
    EXPECT_TRUE(vazby[7].prikazy[0].text().contains(
        "TypLP=1,\rTabP=N'hvw__KontrolniPostupHlavicka7EK',\r"
        "NazevPL=N'Položka kontrolního postupu',\rNazevPLSys=N'PolozkaKontrolnihoPostupu',\r"
        "TypPL=2,\r"));
}

// 65 messages are split into MERGE batches of at most 30 rows each: 30, 30 and 5. Languages cycle
// through 1 to 3.
TEST(RegistrationBatches, MessagesMergeThirtyRowsABatch) {
    std::vector<HlaskaSGuid> hlasky;
    for (int i = 0; i < 65; ++i)
        hlasky.push_back({.guid = "{B24F7317-2850-4E23-84C2-23759E2104BD}",
                          .jazyk = 1 + i % 3,
                          .cislo = i < 60 ? 5'000'011u : 5'050'000u,
                          .text = "Nov'ý"});
    const QStringList davky = texts(davkyHlasek(hlasky, QString(40, u'T')));
    ASSERT_EQ(davky.size(), 3);
    EXPECT_EQ(davky[0].count("SELECT CAST("), 30);
    EXPECT_EQ(davky[1].count("SELECT CAST("), 30);
    EXPECT_EQ(davky[2].count("SELECT CAST("), 5);
    EXPECT_TRUE(
        davky[0].startsWith("WITH IMP (GUID, Jazyk, Hlaska, Skupina) AS ( \rSELECT CAST(CAST("
                            "N'{B24F7317-2850-4E23-84C2-23759E2104BD}' AS uniqueidentifier) AS BINARY(16)), "
                            "1, N'Nov''ý', N'Orvian Core'\rUNION ALL SELECT"));
    EXPECT_TRUE(davky[0].contains(") \r MERGE INTO TabExtHlasky AS TRG\r"));
    EXPECT_TRUE(davky[0].endsWith(";"));
    EXPECT_TRUE(davky[2].contains(", N'" + QString(30, u'T') + "'\r")) << "the plug-in's own messages";
    // An empty message list yields no batches at all.
    EXPECT_TRUE(davkyHlasek({}, "Terminatek").empty());
}

} // namespace
