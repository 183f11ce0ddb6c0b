// Step 10 run for real on the development host's database with the plug-in's tables
// installed: the browses with their views, groups and actions, the links, the group order and
// the plug-in's group; a second run that changes nothing but the change dates; batches that
// fail and leave nothing behind; and the messages merged into TabExtHlasky.

#include "HostDatabaseFixture.h"
#include "RawSql.h"

#include "definitions/BrowseDefinitions.h"
#include "hostui/InstallationRun.h"
#include "hostui/RegistrationSources.h"
#include "install/BrowseColumns.h"
#include "install/Installation.h"
#include "install/RegistrationBatches.h"
#include "install/Registrations.h"

#include "base/PluginError.h"
#include "base/Sql.h"
#include "hostui/BrowseAction.h"
#include "hostui/BrowseActions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace provozmat;
using namespace provozmat::test;

namespace {

class RegistrationsOnEngine : public HostDatabaseFixture {
protected:
    // The plug-in's tables installed, and nothing registered yet: the installation's own
    // registrations are taken away again, so each test sees step 10 run for the first time.
    RegistrationsOnEngine() {
        // Runs the whole installation first so the plug-in's tables exist; the test fails at once
        // if the run does not report completion.
        EXPECT_TRUE(Instalace(host, d, identitaInstalace(), true, {}).spust().dokonceno);
        // Drops the five views so step 10 must create them again; the OBJECT_ID guard lets a view
        // that is already missing pass without an error.
        for (const char* view :
             {"hvw_LCDKonfigurace7EK", "hvw__LCDTerminal7EK", "hvw__KontrolniPostupHlavicka7EK",
              "hvw__KontrolniPostupPolozka7EK", "hvw__KontrolniPostupHodnoty7EK"})
            host.execSql(rawSql(
                QStringLiteral("IF OBJECT_ID(N'dbo.%1', N'V') IS NOT NULL DROP VIEW dbo.%1").arg(view)));
        // One batch empties every catalogue table step 10 writes to, so counts and IDs in each
        // test start from an empty catalogue.
        host.execSql(
            "DELETE TabExtKom DELETE TabObecnaVazba DELETE TabPravaSoudky DELETE TabSoudky "
            "DELETE TabSoudkyPoradi DELETE TabSkupinaExt DELETE TabExtHlasky DELETE TabObecnyPrehled");
    }

    // The statements of step 10, without the messages (their batch needs the engine's MERGE).
    ZmenySchematu kroky() {
        // Reads the current registration sources from the host database, so changes a test makes
        // to d or to the host tables show up in the statements.
        ZdrojeRegistraci zdroje = zdrojeRegistraci(host);
        zdroje.hlasky.clear();
        return registrace(d, identitaInstalace(), 0, zdroje);
    }

    // Runs the statements in one transaction, as the installation runs a step.
    void proved(const ZmenySchematu& zmeny) {
        // Opens the transaction the statements run in, so a failing statement can take back
        // everything the earlier statements wrote.
        host.execSql("BEGIN TRANSACTION");
        try {
            for (const sql::Sql& prikaz : zmeny.prikazy())
                host.execSql(prikaz);
        } catch (...) {
            // Rolls back only while a transaction is still open, because a failing statement may
            // already have ended it; the rethrow lets EXPECT_THROW and the catch blocks see the
            // PluginError.
            host.execSql("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION");
            throw;
        }
        // Guarded like the rollback, so a statement that ended the transaction itself does not
        // make the commit fail.
        host.execSql("IF @@TRANCOUNT > 0 COMMIT TRANSACTION");
    }

    // Every row of the query, its values joined by "|".
    QStringList rows(const QString& sql) {
        QStringList vysledek;
        for (HostQuery q = host.openSql(rawSql(sql)); !q.eof(); q.next()) {
            QStringList hodnoty;
            for (int i = 0; i < q.fieldCount(); ++i)
                hodnoty.append(q.value(i).isNull() ? QStringLiteral("<NULL>") : q.value(i).toString());
            vysledek.append(hodnoty.join(u'|'));
        }
        return vysledek;
    }
    QString one(const QString& sql) {
        const QStringList r = rows(sql);
        // An empty QString when the query returns no row, so a missing row fails the comparison
        // instead of throwing.
        return r.isEmpty() ? QString() : r.front();
    }

    // The catalogue rows step 10 writes, without the columns that record when they changed.
    QStringList catalogue() {
        // Leaves out DatZmeny and Zmenil but keeps IDs, DatPorizeni and Autor, so a rerun that
        // deletes and reinserts rows, or rewrites who created them, would change this list.
        QStringList all;
        all +=
            rows("SELECT ID, Cislo, NazevSys, Skupina, Nazev, DefView, DefAttrs, Pomocnicek, BlobTableName, "
                 "Systemovy, JeToDBView, DatPorizeni, Autor FROM TabObecnyPrehled ORDER BY ID");
        all += rows(
            "SELECT ID, Skupina, Soudek, BrowseID, Poradi, IDPredek, Systemovy FROM TabSoudky ORDER BY ID");
        all += rows("SELECT Soudek, Poradi FROM TabSoudkyPoradi ORDER BY Soudek");
        all += rows("SELECT ID, GUID, Typ, IdBrowse, Popis, UP, ParamHe, HotKey, Skupina, NazevPodmenu, "
                    "PoradiVPodmenu, Napoveda, VerejnaAkce, Parametry, DatPorizeni, Autor FROM TabExtKom "
                    "ORDER BY ID");
        all +=
            rows("SELECT ID, GUIDVazby, Systemovy, Popis, Skupina, TabL, NazevLP, NazevLPSys, TypLP, TabP, "
                 "NazevPL, NazevPLSys, TypPL, Podminka, DatPorizeni, Autor FROM TabObecnaVazba ORDER BY ID");
        all += rows("SELECT ID, Skupina FROM TabSkupinaExt ORDER BY ID");
        return all;
    }

    int browseNumber(const QString& view) {
        // Returns Cislo offset by 100000, the form in which IdBrowse in TabExtKom and
        // ExtEd_BrowseID in TabUzivAtr are compared in these tests; a missing view gives 0.
        return one("SELECT Cislo + 100000 FROM TabObecnyPrehled WHERE NazevSys = " +
                   sql::text(view).toString())
            .toInt();
    }
};

TEST_F(RegistrationsOnEngine, BrowsesAreRegisteredWithTheirViews) {
    proved(kroky());
    QStringList expected;
    // Index 0 is skipped, and browse i is expected under Cislo i, so the numbers follow the order
    // of d.browse.
    for (std::size_t i = 1; i < d.browse.size(); ++i) {
        const auto& b = d.browse[i];
        expected.append(QStringList{QString::number(i), b.JmenoView, "Terminatek", browsePublicName(d, b),
                                    b.DefiniceView, definiceSloupcu(d, b), "<NULL>",
                                    b.BlobTableName.isEmpty() ? "<NULL>" : b.BlobTableName, "1", "1"}
                            .join(u'|'));
        EXPECT_EQ(one("SELECT COUNT(*) FROM sys.views WHERE name = " + sql::text(b.JmenoView).toString()),
                  "1")
            << b.JmenoView.toStdString();
        // The view must return exactly as many rows as its main table, so it neither filters nor
        // multiplies rows.
        EXPECT_EQ(one("SELECT COUNT(*) FROM " + b.JmenoView),
                  one("SELECT COUNT(*) FROM " + d.jmenoTabulky(b.HlavniTabulka)))
            << b.JmenoView.toStdString();
    }
    EXPECT_EQ(rows("SELECT Cislo, NazevSys, Skupina, Nazev, DefView, DefAttrs, Pomocnicek, BlobTableName, "
                   "CAST(Systemovy AS INT), CAST(JeToDBView AS INT) FROM TabObecnyPrehled ORDER BY Cislo"),
              expected);
}

TEST_F(RegistrationsOnEngine, TheTerminalViewComputesItsColumns) {
    proved(kroky());
    // Seconds of 5400 and 90, a NULL and a 0, on actions 11 and 10, to trace each computed column.
    host.execSql("INSERT KTab_LCDTerminal7EK(Akce, DatumPor, IDZam, CelkCasS, IDKolegy) VALUES"
                 "(11, '20260803 14:30:00', 1, 5400, 7), (11, '20261231 23:59:59', 1, 90, 0),"
                 "(10, '20260101 00:00:00', 1, NULL, NULL), (10, '20260101 08:00:00', 1, 0, -1)");
    // Per the expected rows, CelkCasN is seconds/60 and CelkCasH seconds/3600 (5400 gives 90.00
    // and 1.5000, 90 gives 1.50 and 0.0250), NULL seconds stay NULL, Ukonceno is 1 for action 11
    // and 0 for action 10, and DatumPor_X keeps only the date.
    EXPECT_EQ(
        rows("SELECT CAST(CelkCasN AS NUMERIC(9,2)), CAST(CelkCasH AS NUMERIC(9,4)), CAST(Ukonceno AS INT), "
             "DatumPor_D, DatumPor_M, DatumPor_Y, CONVERT(NVARCHAR(19), DatumPor_X, 120) "
             "FROM hvw__LCDTerminal7EK ORDER BY ID"),
        (QStringList{
            "90.00|1.5000|1|3|8|2026|2026-08-03 00:00:00", "1.50|0.0250|1|31|12|2026|2026-12-31 00:00:00",
            "<NULL>|<NULL>|0|1|1|2026|2026-01-01 00:00:00", "0.00|0.0000|0|1|1|2026|2026-01-01 00:00:00"}));
}

TEST_F(RegistrationsOnEngine, GroupsAndTheirOrder) {
    // Two host groups with orders 1 and 2, of which only Cizí gets a browse in TabSoudky; so
    // Dilnoskop lands at 3, one past the highest, and Další vanishes.
    host.execSql("INSERT TabSoudkyPoradi(Soudek, Poradi) VALUES(N'Cizí', 1), (N'Další', 2)");
    host.execSql(
        "INSERT TabSoudky(Skupina, Soudek, BrowseID, Poradi) VALUES(N'Jiný', N'Cizí', N'hvw_Cizi', 1)");
    proved(kroky());
    EXPECT_EQ(rows("SELECT BrowseID, Soudek, Skupina, Poradi, CAST(Systemovy AS INT), ISNULL(IDPredek, 0) "
                   "FROM TabSoudky WHERE Systemovy = 1 ORDER BY Poradi"),
              (QStringList{"hvw__LCDTerminal7EK|Dilnoskop|Terminatek|1|1|0",
                           "hvw__KontrolniPostupHlavicka7EK|Dilnoskop|Terminatek|2|1|0",
                           "hvw__KontrolniPostupHodnoty7EK|Dilnoskop|Terminatek|3|1|0"}));
    // The plug-in's group goes after the host's; a group without browses is dropped.
    EXPECT_EQ(rows("SELECT Soudek, Poradi FROM TabSoudkyPoradi ORDER BY Poradi"),
              (QStringList{"Cizí|1", "Dilnoskop|3"}));
    // Exactly one plug-in group row, the same after each run.
    EXPECT_EQ(rows("SELECT Skupina FROM TabSkupinaExt"), QStringList{"Terminatek"});
}

TEST_F(RegistrationsOnEngine, EveryActionIsListedInItsBrowse) {
    proved(kroky());
    QStringList expected;
    // Builds the expected TabExtKom rows of one action object; PoradiVPodmenu counts from 1 again
    // in each browse, and mid(1, 36) takes the 36 characters after the first one of the stored
    // GUID.
    const auto pridej = [&](const TplgAkcePrehleduBase& objekt, int cislo) {
        int poradi = 0;
        // A reference dynamic_cast throws std::bad_cast if the object is not a TplgAkcePrehledu,
        // which would end the test.
        for (const auto& a : dynamic_cast<const TplgAkcePrehledu&>(objekt).seznamAkci())
            expected.append(QStringList{a->GUID.mid(1, 36), QString::number(cislo), a->Nazev, "Provozmat.go",
                                        QString::number(a->HotKey), "Terminatek", a->NazevPodmenu,
                                        QString::number(++poradi), QString::number(a->Verejna ? 1 : 0), ""}
                                .join(u'|'));
    };
    // Only browses naming a DMAkceClass have actions, and their rows carry the browse's number as
    // read back from TabObecnyPrehled.
    for (std::size_t i = 1; i < d.browse.size(); ++i)
        if (const auto& b = d.browse[i]; !b.DMAkceClass.isEmpty())
            pridej(*browseActionClass(b.DMAkceClass).Create(host, b.EditorClass, static_cast<int>(i)),
                   browseNumber(b.JmenoView));
    // The table actions of d.extAkce[1] are expected with the fixed number 86 as their IdBrowse.
    pridej(*browseActionClass(d.extAkce[1].DMAkceClass).CreateTab(host, d.extAkce[1]), 86);
    // Thirteen actions in all; the Typ/ParamHe/Autor count below and the link and change-date
    // counts in other tests expect the same 13.
    ASSERT_EQ(expected.size(), 13);
    QStringList actual =
        rows("SELECT CAST(CAST(GUID AS UNIQUEIDENTIFIER) AS NVARCHAR(36)), IdBrowse, Popis, UP, "
             "HotKey, Skupina, NazevPodmenu, PoradiVPodmenu, CAST(VerejnaAkce AS INT), Parametry "
             "FROM TabExtKom ORDER BY ID");
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(one("SELECT COUNT(*) FROM TabExtKom WHERE Typ = 3 AND ParamHe = 0 AND Autor = N'Provozmat (' + "
                  "SUSER_SNAME() + N')'"),
              "13");
}

TEST_F(RegistrationsOnEngine, LinksAreRegisteredByTheirGuid) {
    proved(kroky());
    EXPECT_EQ(one("SELECT COUNT(*) FROM TabObecnaVazba WHERE Systemovy = 1 AND Skupina = N'Terminatek'"),
              "13");
    // Each link is looked up by its GUID turned into BINARY(16); a NULL NazevPL shows as "-", and
    // Popis is expected as the two table names joined by " x ".
    for (std::size_t i = 1; i < d.vazby.size(); ++i) {
        const auto& v = d.vazby[i];
        EXPECT_EQ(
            one("SELECT TabL + N'|' + TabP + N'|' + NazevLP + N'|' + CAST(TypLP AS NVARCHAR(2)) + N'|' + "
                "ISNULL(NazevPL, N'-') + N'|' + CAST(TypPL AS NVARCHAR(2)) + N'|' + Podminka + N'|' + Popis "
                "FROM TabObecnaVazba WHERE GUIDVazby = CAST(CAST(" +
                sql::text(v.GUIDVazby).toString() + " AS uniqueidentifier) AS BINARY(16))"),
            QStringList({v.TabLStr, v.TabPStr, v.NazevLP, QString::number(v.TypLP),
                         v.NazevPL.isEmpty() ? "-" : v.NazevPL, QString::number(v.TypPL), v.Join,
                         v.TabLStr + " x " + v.TabPStr})
                .join(u'|'))
            << v.GUIDVazby.toStdString();
    }
}

TEST_F(RegistrationsOnEngine, ASecondRunChangesOnlyTheChangeDates) {
    proved(kroky());
    const QStringList first = catalogue();
    // Read before the second run, to prove freshly inserted rows carry no change date.
    const QString changed = one("SELECT COUNT(*) FROM TabExtKom WHERE DatZmeny IS NOT NULL");
    proved(kroky());
    // Same IDs and values after the rerun, so existing rows are updated in place rather than
    // deleted and inserted again.
    EXPECT_EQ(catalogue(), first);
    EXPECT_EQ(changed, "0") << "new rows have no change date";
    // After the rerun every one of the 13 actions has both a change date and who changed it.
    EXPECT_EQ(one("SELECT COUNT(*) FROM TabExtKom WHERE DatZmeny IS NOT NULL AND Zmenil IS NOT NULL"), "13");
    EXPECT_EQ(one("SELECT COUNT(*) FROM TabObecnaVazba WHERE DatZmeny IS NOT NULL"), "13");
}

TEST_F(RegistrationsOnEngine, AFailingBrowseBatchLeavesTheBrowseAsItWas) {
    proved(kroky());
    const QStringList before = catalogue();
    // A row with 60 seconds, so the old view's CelkCasN of 1 (60/60) proves after the failure that
    // the old view definition is back.
    host.execSql("INSERT KTab_LCDTerminal7EK(Akce, DatumPor, IDZam, CelkCasS) VALUES(10, GETDATE(), 1, 60)");

    // The view is dropped and the browse row rewritten before the new view fails.
    d.browse[b_LCDTerminal].DefiniceView = "SELECT NeniTakovySloupec FROM KTab_LCDTerminal7EK";
    d.browse[b_LCDTerminal].Pomocnicek = "nový";
    // The bad column makes creating the view fail inside the transaction, which rolls back the
    // dropped view and the rewritten Pomocnicek.
    EXPECT_THROW(proved(kroky()), PluginError);
    EXPECT_EQ(catalogue(), before);
    EXPECT_EQ(one("SELECT CAST(CelkCasN AS INT) FROM hvw__LCDTerminal7EK"), "1");
}

TEST_F(RegistrationsOnEngine, BrowseNumbersRunningOutStopsTheBatch) {
    // Replaces the host procedure with one that always returns -1, so no free browse number can be
    // found.
    host.execSql("DROP PROCEDURE dbo.hp_NajdiPrvniVolny");
    host.execSql("CREATE PROCEDURE dbo.hp_NajdiPrvniVolny @Tabulka SYSNAME, @Sloupec SYSNAME, @Minimum INT, "
                 "@Maximum INT, @Podminka NVARCHAR(4000) = N'', @Zamknout BIT = 0, @HledatMezery BIT = 1 AS "
                 "RETURN -1");
    const ZmenySchematu zmeny = kroky();
    try {
        // Runs only the first statement, outside proved, so the checks below show what that
        // statement alone leaves behind.
        host.execSql(zmeny.prikazy().front());
        FAIL() << "no browse number is left";
    } catch (const PluginError& e) {
        EXPECT_TRUE(e.message().contains("Čísla přehledů byla vyčerpána!")) << e.message().toStdString();
    }
    // Nothing is registered, no view is created and no transaction is left open, so the failing
    // statement cleans up after itself.
    EXPECT_EQ(one("SELECT COUNT(*) FROM TabObecnyPrehled"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM TabExtKom"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM sys.views WHERE name = N'hvw_LCDKonfigurace7EK'"), "0");
    EXPECT_EQ(one("SELECT @@TRANCOUNT"), "0");
}

TEST_F(RegistrationsOnEngine, HostColumnsGetTheNumberOfTheirPluginBrowse) {
    // Turns a host column into a browse-type column that points at a plug-in view by its name.
    auto& sloupec = d.extAtributy[1];
    sloupec.TypExtAtr = eaBrowse;
    sloupec.ExtEd_BrowseDPSN = "hvw__LCDTerminal7EK";
    proved(kroky());
    // Its ExtEd_BrowseID must match the number the view was registered under, offset as in
    // browseNumber.
    EXPECT_EQ(
        one("SELECT ExtEd_BrowseID FROM TabUzivAtr WHERE NazevTabulkySys = N'TabCisZam' AND NazevAtrSys = "
            "N'_VstupniKodLCD'"),
        QString::number(browseNumber("hvw__LCDTerminal7EK")));

    // A view name that is not registered, which must stop the step.
    sloupec.ExtEd_BrowseDPSN = "hvw_Neexistuje";
    const QString before = one("SELECT ExtEd_BrowseID FROM TabUzivAtr WHERE NazevAtrSys = N'_VstupniKodLCD'");
    try {
        proved(kroky());
        FAIL() << "the view is not registered";
    } catch (const PluginError& e) {
        EXPECT_TRUE(e.message().contains("Definovaný přehled hvw_Neexistuje nebyl nalezen!"))
            << e.message().toStdString();
    }
    // The rollback leaves the earlier browse number in place.
    EXPECT_EQ(one("SELECT ExtEd_BrowseID FROM TabUzivAtr WHERE NazevAtrSys = N'_VstupniKodLCD'"), before);
}

// The engine's MERGE is not in this build yet: until it is, this batch is refused.
TEST_F(RegistrationsOnEngine, MessagesAreMergedIntoTabExtHlasky) {
    // A user with language 4 adds a second language, so each of the three messages is expected
    // once per language, six in all.
    host.execSql("INSERT TabUziv(LoginName, Jazyk, Jazyk2) VALUES(N'slovensky', 4, -1)");
    ZdrojeRegistraci zdroje = zdrojeRegistraci(host);
    ASSERT_EQ(zdroje.hlasky.size(), 6u) << "Czech and the built-in Slovak texts";
    ZmenySchematu zmeny;
    for (const sql::Sql& davka : davkyHlasek(zdroje.hlasky, "Terminatek"))
        zmeny.pridejKModulu("hlasky", "hlasky", davka);
    // A row with the same GUID and language 1 but other text and group, which the merge must
    // overwrite rather than duplicate.
    host.execSql(
        "INSERT TabExtHlasky(GUID, Jazyk, Hlaska, Skupina) VALUES(CAST(CAST(N'{B24F7317-2850-4E23-84C2-"
        "23759E2104BD}' AS uniqueidentifier) AS BINARY(16)), 1, N'stará', N'x')");
    proved(zmeny);
    // A second run of the same batches must leave the six rows as they are, with no duplicates.
    proved(zmeny);
    EXPECT_EQ(rows("SELECT CAST(CAST(GUID AS UNIQUEIDENTIFIER) AS NVARCHAR(36)), Jazyk, Hlaska, Skupina "
                   "FROM TabExtHlasky ORDER BY Jazyk, Hlaska"),
              (QStringList{"B24F7317-2850-4E23-84C2-23759E2104BD|1|Nový|Orvian Core",
                           "E72DC09D-A06D-4712-B44E-40F8D4023DD9|1|Oprava|Orvian Core",
                           "69B3748A-4A0D-4FAF-95DA-C5A86EAAF64C|1|Zrušit|Orvian Core",
                           "B24F7317-2850-4E23-84C2-23759E2104BD|4|Nový|Orvian Core",
                           "E72DC09D-A06D-4712-B44E-40F8D4023DD9|4|Oprava|Orvian Core",
                           "69B3748A-4A0D-4FAF-95DA-C5A86EAAF64C|4|Zrušiť|Orvian Core"}));
}

} // namespace
