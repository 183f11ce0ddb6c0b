// The installation on the development host's database: a silent run on a fresh database, a
// second run of the same version, runs over older versions (change scripts, the Unicode barrier,
// disabled triggers), refusals and failures, the columns a silent run leaves in place because
// they hold data, the own installation step and the automatic import.

#include "HostDatabaseFixture.h"
#include "RawSql.h"

#include "definitions/CompiledDefinitions.h"
#include "definitions/Preparation.h"
#include "hostui/InstallationRun.h"
#include "install/HostColumnsInstall.h"
#include "install/Installation.h"
#include "install/KatalogSchematu.h"

#include "base/Format.h"
#include "base/PluginError.h"
#include "definitions/PluginKonfig.h"
#include "lang/Messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace provozmat;
using namespace provozmat::test;

namespace {

IdentitaInstalace identita() {
    return identitaInstalace();
}

class Installation : public HostDatabaseFixture {
protected:
    // Confirms every dialog (or those answer accepts), noting titles and tables shown.
    PotvrzeniZmen recorder(std::function<bool(const QString& title)> answer = {}) {
        return potvrzeniBezVyberu([this, answer](const QString& title, const ZmenySchematu& z) {
            shown.append(title);
            for (const auto& t : z.tabulky())
                shownTables.append(t.jmeno);
            return !answer || answer(title);
        });
    }

    VysledekInstalace install(bool silent, IdentitaInstalace id = identita()) {
        return Instalace(host, d, std::move(id), silent, recorder()).spust();
    }

    QString one(const QString& sql) {
        HostQuery q = host.openSql(rawSql(sql));
        return q.eof() ? QString() : q.value(0).toString();
    }

    // The journal as "Druh/Akce/Popis" lines in the order written.
    QStringList journal() {
        QStringList lines;
        for (HostQuery q = host.openSql("SELECT Druh, Akce, Popis FROM TabZurnal ORDER BY ID"); !q.eof();
             q.next())
            lines.append(q.value(0).toString() + "/" + q.value(1).toString() + "/" + q.value(2).toString());
        return lines;
    }

    QString versionAndFlag() {
        return one(
            "SELECT VerzePluginu + N'/' + CAST(CAST(ZmenyOK AS INT) AS NVARCHAR(1)) FROM TabPluginInfo");
    }

    // Installs, then adds the surplus columns Stare (a value in every row) and Prazdne (none) to
    // the configuration table; returns its row count.
    QString installWithSurplusColumns() {
        EXPECT_TRUE(install(true).dokonceno);
        const QString table = d.jmenoTabulky(t_LCDKonfigurace);
        host.execSql(rawSql("ALTER TABLE " + table + " ADD Stare INT NULL, Prazdne INT NULL"));
        host.execSql(rawSql("UPDATE " + table + " SET Stare = 5"));
        shown.clear();
        shownTables.clear();
        return one("SELECT COUNT(*) FROM " + table);
    }

    // A silent installation over a database that records version.
    VysledekInstalace reinstallFrom(const QString& version, IdentitaInstalace id = identita()) {
        host.execSql(rawSql("UPDATE TabPluginInfo SET VerzePluginu = N'" + version + "'"));
        host.execSql("DELETE TabZurnal");
        shown.clear();
        return install(true, std::move(id));
    }

    QStringList shown;
    QStringList shownTables;
};

TEST_F(Installation, SilentRunOnAFreshDatabaseLeavesNothingToRepair) {
    const auto result = install(true);
    EXPECT_TRUE(result.dokonceno);
    EXPECT_EQ(result.puvodniVerze, "000000000000");
    for (int i = 1; i <= kPosledniTabulka; ++i)
        EXPECT_EQ(
            one(format(QStringLiteral("SELECT COUNT(*) FROM sysobjects WHERE name = N'%s' AND xtype='U'"),
                       {d.jmenoTabulky(i)})),
            "1")
            << d.jmenoTabulky(i).toStdString();
    EXPECT_EQ(versionAndFlag(), "020020260826/1");
    EXPECT_EQ(journal(), QStringList({"0/77/Provozmat - Instalace OK - 2.0.2026.0826"}));
    EXPECT_TRUE(workstation->restartRequested());
    EXPECT_EQ(one("SELECT COUNT(*) FROM sysobjects WHERE name = N'TabTriggeryZakazane'"), "0")
        << "no change scripts run on a fresh database";
    for (std::size_t i = 1; i < d.extAtributy.size(); ++i) {
        const auto& column = d.extAtributy[i];
        EXPECT_EQ(one("SELECT COUNT(*) FROM syscolumns c JOIN sysobjects o ON o.id = c.id WHERE o.name = N'" +
                      column.JmenoTabulky + "_EXT' AND c.name = N'" + column.JmenoSys + "'"),
                  "1")
            << column.JmenoSys.toStdString();
        EXPECT_EQ(one("SELECT TypAtr + N'/' + CAST(Externi AS NVARCHAR(1)) + N'/' + "
                      "CAST(HromadneZmenyAtr AS NVARCHAR(1)) FROM TabUzivAtr WHERE NazevTabulkySys = N'" +
                      column.JmenoTabulky + "' AND NazevAtrSys = N'" + column.JmenoSys + "'"),
                  typHostitelskehoSloupce(column) + "/1/0");
    }
    for (std::size_t i = 1; i < d.procedury.size(); ++i) {
        const auto procedure = definiceModulu(d.procedury[i].Text, false);
        EXPECT_EQ(
            one("SELECT COUNT(*) FROM sys.objects WHERE type = 'P' AND name = N'" + procedure.jmeno + "'"),
            "1")
            << procedure.jmeno.toStdString();
    }
    EXPECT_EQ(verifyTables(), QStringList()) << verifyTables().join("\n").toStdString();
}

TEST_F(Installation, SecondRunOfTheSameVersionChangesNoTable) {
    ASSERT_TRUE(install(true).dokonceno);
    shownTables.clear();
    const auto second = install(false);
    EXPECT_TRUE(second.dokonceno);
    EXPECT_EQ(second.puvodniVerze, "020020260826");
    EXPECT_TRUE(shownTables.isEmpty()) << shownTables.join(", ").toStdString();
}

TEST_F(Installation, RefusingTheMissingTablesEndsWithTheErrorEntry) {
    const QString missingTables = hlaska(36) + u'\r' + hlaska(37);
    const auto result = Instalace(host, d, identita(), false,
                                  recorder([&](const QString& title) { return title != missingTables; }))
                            .spust();
    EXPECT_FALSE(result.dokonceno);
    EXPECT_TRUE(shown.contains(missingTables)) << shown.join(" | ").toStdString();
    EXPECT_EQ(versionAndFlag(), "000000000000/0");
    EXPECT_EQ(journal(), QStringList({"0/77/Provozmat - Instalace ERROR - 2.0.2026.0826"}));
    EXPECT_EQ(one("SELECT COUNT(*) FROM sysobjects WHERE xtype='U' AND name LIKE N'KTab%'"), "0");
}

TEST_F(Installation, OwnInstallationStepCanStopTheInstallation) {
    IdentitaInstalace id = identita();
    int called = 0;
    id.vlastniInstalacniProcedura = [&called](const Host&) {
        ++called;
        return false;
    };
    const auto result = install(true, id);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(result.dokonceno);
    EXPECT_EQ(versionAndFlag(), "000000000000/0");
    EXPECT_EQ(journal(), QStringList({"0/77/Provozmat - Instalace ERROR - 2.0.2026.0826"}));
}

TEST_F(Installation, OlderVersionRunsOnlyTheScriptsAboveIt) {
    ASSERT_TRUE(install(true).dokonceno);
    d.zmenoveSkripty = {
        {},
        {.PlatiOd = 0x00000200'20150101ULL, .Skript = "INSERT TabZurnal(Druh,Akce,Popis) VALUES(9,9,N'old')"},
        {.PlatiOd = 0x00000200'20160628ULL,
         .Skript = "INSERT TabZurnal(Druh,Akce,Popis) VALUES(9,9,N'new')"}};
    const auto result = reinstallFrom("020020150522");
    EXPECT_TRUE(result.dokonceno);
    EXPECT_EQ(result.zmenoveSkripty, 1);
    EXPECT_EQ(shown.first(), "Update z verze 020020150522 na verzi 020020260826.");
    EXPECT_EQ(one("SELECT COUNT(*) FROM TabZurnal WHERE Druh = 9 AND Popis = N'new'"), "1");
    EXPECT_EQ(one("SELECT COUNT(*) FROM TabZurnal WHERE Druh = 9 AND Popis = N'old'"), "0");
    ASSERT_TRUE(install(true).dokonceno);
    EXPECT_EQ(one("SELECT COUNT(*) FROM TabZurnal WHERE Druh = 9"), "1") << "a script runs once";
}

TEST_F(Installation, DatabaseAtTheFirstScriptsVersionRunsOnlyTheNewerScript) {
    ASSERT_TRUE(install(true).dokonceno);
    const auto result = reinstallFrom("020020150522");
    EXPECT_TRUE(result.dokonceno);
    EXPECT_EQ(result.zmenoveSkripty, 1);
    EXPECT_EQ(journal(), QStringList({"0/8/Provozmat - 020020260826 změnových skriptů: 1",
                                      "0/77/Provozmat - Instalace OK - 2.0.2026.0826"}));
    EXPECT_EQ(one("SELECT VerzePluginu FROM TabPluginInfo"), "020020260826");
}

TEST_F(Installation, UnicodeBarrierRunsTheScriptsBeforeItThenHandsTheTablesToTheHost) {
    ASSERT_TRUE(install(true).dokonceno);
    d.zmenoveSkripty = {{},
                        {.PlatiOd = 0x00000200'20150101ULL,
                         .Skript = "INSERT TabZurnal(Druh,Akce,Popis) VALUES(9,1,N'before')"},
                        {.PlatiOd = 0x00000200'20160101ULL, .Skript = "UNICODE"},
                        {.PlatiOd = 0x00000200'20170101ULL,
                         .Skript = "INSERT TabZurnal(Druh,Akce,Popis) VALUES(9,2,N'after')"}};
    const auto result = reinstallFrom("020020140101");
    EXPECT_TRUE(result.dokonceno);
    EXPECT_EQ(result.zmenoveSkripty, 2);
    EXPECT_EQ(shown.mid(0, 2), QStringList({"Update z verze 020020140101 na verzi 020020150101.",
                                            "Update z verze 020020160101 na verzi 020020260826."}));
    QStringList tables;
    for (int i = 1; i <= kPosledniTabulka; ++i)
        tables.append("dbo." + d.jmenoTabulky(i));
    EXPECT_EQ(workstation->registeredTables, tables);
    EXPECT_EQ(workstation->log.filter("RegisterTables").size(), 1) << "one call with the comma list";
    EXPECT_EQ(journal(), QStringList({"9/1/before", "0/8/Provozmat - 020020260826 změnových skriptů: 1",
                                      "0/80/Provozmat - 020020260826 Převod do UNICODE", "9/2/after",
                                      "0/8/Provozmat - 020020260826 změnových skriptů: 1",
                                      "0/77/Provozmat - Instalace OK - 2.0.2026.0826"}));
}

TEST_F(Installation, TriggersDisabledBeforeTheScriptsAreDisabledAgain) {
    ASSERT_TRUE(install(true).dokonceno);
    // A host trigger switched off by the user; a change script switches every trigger on.
    host.execSql("CREATE TRIGGER [tr Kontrola] ON TabCisZam AFTER UPDATE AS SELECT 1");
    host.execSql("DISABLE TRIGGER [tr Kontrola] ON TabCisZam");
    host.execSql("CREATE TRIGGER tr_Zapnuty ON TabCisZam AFTER INSERT AS SELECT 1");
    d.zmenoveSkripty = {{}, {.PlatiOd = 0x00000200'20160628ULL, .Skript = "ENABLE TRIGGER ALL ON TabCisZam"}};
    ASSERT_TRUE(reinstallFrom("020020150522").dokonceno);
    EXPECT_EQ(one("SELECT CAST(is_disabled AS INT) FROM sys.triggers WHERE name = N'tr Kontrola'"), "1");
    EXPECT_EQ(one("SELECT CAST(is_disabled AS INT) FROM sys.triggers WHERE name = N'tr_Zapnuty'"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM TabTriggeryZakazane"), "0") << "the memory is emptied";
}

TEST_F(Installation, TriggerMemoryOfAnUnfinishedRunIsKeptForTheNextOne) {
    host.execSql("CREATE TRIGGER tr_Kontrola ON TabCisZam AFTER UPDATE AS SELECT 1");
    host.execSql("DISABLE TRIGGER tr_Kontrola ON TabCisZam");
    host.execSql(davkaZakazanychTriggeru());
    host.execSql(davkaZakazanychTriggeru());
    EXPECT_EQ(one("SELECT Tabulka + N'.' + Triger FROM TabTriggeryZakazane"), "TabCisZam.tr_Kontrola");
    EXPECT_EQ(one("SELECT COUNT(*) FROM TabTriggeryZakazane"), "1") << "filled only when empty";
    // Another workstation switched the trigger on in between: the memory still holds it.
    host.execSql("ENABLE TRIGGER tr_Kontrola ON TabCisZam");
    host.execSql(davkaZakazanychTriggeru());
    host.execSql(davkaObnoveniZakazanychTriggeru());
    EXPECT_EQ(one("SELECT CAST(is_disabled AS INT) FROM sys.triggers WHERE name = N'tr_Kontrola'"), "1");
}

TEST_F(Installation, FailingTriggerCommandNamesItsCommandNumberAndMessage) {
    host.execSql(davkaZakazanychTriggeru());
    host.execSql("CREATE TRIGGER tr_Kontrola ON TabCisZam AFTER UPDATE AS SELECT 1");
    host.execSql("INSERT TabTriggeryZakazane(Tabulka, Triger) VALUES (N'TabNeni', N'tr_Kontrola')");
    try {
        host.execSql(davkaObnoveniZakazanychTriggeru());
        FAIL() << "the command cannot run";
    } catch (const PluginError& e) {
        EXPECT_TRUE(
            e.message().startsWith("Chyba prikazu: \"DISABLE TRIGGER [tr_Kontrola] ON [TabNeni]\", Cislo: "))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(", Hlaska: ")) << e.message().toStdString();
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM TabTriggeryZakazane"), "1") << "kept for the next run";
}

TEST_F(Installation, MissingNotNullColumnsReachExistingRowsThroughATemporaryDefault) {
    ASSERT_TRUE(install(true).dokonceno);
    auto& columns = d.tabulka(t_LCDKonfigurace)->Atributy;
    columns.push_back({.JmenoSys = "Pocet", .Typ = taInt, .Null = nNOTNULL});
    columns.push_back({.JmenoSys = "Kod", .Typ = taNVarChar, .Delka = 10, .Null = nNOTNULL});
    ASSERT_TRUE(install(true).dokonceno);
    EXPECT_EQ(one("SELECT CAST(Pocet AS NVARCHAR(10)) + N'/' + Kod + N'/' FROM KTab_LCDKonfigurace7EK WHERE "
                  "ID = 0"),
              "0//")
        << "the base row got the temporary values";
    EXPECT_EQ(one("SELECT COUNT(*) FROM sysobjects WHERE name LIKE N'%OrvianPom'"), "0");
    EXPECT_EQ(verifyTables(), QStringList());
}

TEST_F(Installation, SilentRunLeavesSurplusColumnsThatHoldData) {
    const QString rows = installWithSurplusColumns();
    const QString table = d.jmenoTabulky(t_LCDKonfigurace);
    const auto result = install(true);
    EXPECT_TRUE(result.dokonceno);
    EXPECT_EQ(result.ponechaneSloupce, QStringList({table + ".Stare (" + rows + ")"}));
    // Counted in the table only: the browse's view shows every column of the table too.
    EXPECT_EQ(
        one("SELECT COUNT(*) FROM syscolumns WHERE name = N'Stare' AND id = OBJECT_ID(N'" + table + "')"),
        "1");
    EXPECT_EQ(
        one("SELECT COUNT(*) FROM syscolumns WHERE name = N'Prazdne' AND id = OBJECT_ID(N'" + table + "')"),
        "0");
}

TEST_F(Installation, ConfirmedRunShowsTheRowCountsOfSurplusColumnsWithData) {
    const QString rows = installWithSurplusColumns();
    QStringList descriptions;
    const auto result =
        Instalace(host, d, identita(), false, potvrzeniBezVyberu([&](const QString&, const ZmenySchematu& z) {
                      for (const auto& t : z.tabulky())
                          for (const auto& o : t.objekty)
                              for (const auto& c : o.zmeny)
                                  descriptions.append(o.jmeno + ": " + c.popis);
                      return true;
                  }))
            .spust();
    EXPECT_TRUE(result.dokonceno);
    EXPECT_TRUE(result.ponechaneSloupce.isEmpty());
    EXPECT_TRUE(descriptions.contains("Stare: Řádků s hodnotou: " + rows))
        << descriptions.join(", ").toStdString();
    EXPECT_EQ(one("SELECT COUNT(*) FROM syscolumns WHERE name = N'Stare'"), "0");
}

TEST_F(Installation, FailingChangeScriptLeavesTheStepUndone) {
    ASSERT_TRUE(install(true).dokonceno);
    d.zmenoveSkripty = {{},
                        {.PlatiOd = 0x00000200'20160628ULL, .Skript = "CREATE TABLE KTab_Pokus (ID INT)"},
                        {.PlatiOd = 0x00000200'20170101ULL, .Skript = "RAISERROR(N'pokus', 16, 1)"}};
    host.execSql("UPDATE TabPluginInfo SET VerzePluginu = N'020020150522'");
    EXPECT_ANY_THROW(install(true));
    EXPECT_EQ(one("SELECT COUNT(*) FROM sysobjects WHERE name = N'KTab_Pokus'"), "0");
    EXPECT_EQ(versionAndFlag(), "020020150522/0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM TabZurnal WHERE Popis LIKE N'%Instalace ERROR%'"), "1");
}

TEST_F(Installation, TableInAnotherDatabaseIsCheckedThereAndTheEngineRefusesThatDatabase) {
    d.tabulka(t_KontrolniPostupHodnoty)->Databaze = QStringLiteral("Archiv");
    try {
        install(true);
        FAIL() << "the engine holds no database Archiv";
    } catch (const PluginError& e) {
        EXPECT_EQ(e.message(),
                  "Database 'Archiv' does not exist. Make sure that the name is entered correctly.");
    }
    EXPECT_EQ(versionAndFlag(), "000000000000/0");
    EXPECT_EQ(journal().last(), "0/77/Provozmat - Instalace ERROR - 2.0.2026.0826");
}

// Someone who may alter the plug-in's table gives it a column, a default, a check and a trigger
// whose names and texts try to end the statements that drop them, and changes the text of one of
// the plug-in's own defaults. The next installation, confirmed or silent, handles them as any
// surplus or changed object: it drops them by their names, shows the catalogue's text only in the
// dialog, and runs none of it.
TEST_F(Installation, HostileCatalogueNamesAndTextsAreHandledAsAnySurplusObject) {
    ASSERT_TRUE(install(true).dokonceno);
    host.execSql("CREATE TABLE Canary(ID INT NULL)");
    const QString table = d.jmenoTabulky(t_LCDKonfigurace);
    const QString hostileColumn = QStringLiteral("[x]]'*/ /*;--c]");
    const QString comPortDefault = "DF__" + table + "__COM_Port";
    const auto seed = [&] {
        for (const QString& statement : {
                 "ALTER TABLE " + table + " ADD " + hostileColumn + " INT NULL",
                 "ALTER TABLE " + table +
                     " ADD CONSTRAINT [DF']] */ DROP TABLE Canary; --] DEFAULT (0) FOR " + hostileColumn,
                 "ALTER TABLE " + table +
                     " ADD CONSTRAINT [CK']] /* ; -- ] CHECK (N'*/ DROP TABLE Canary /*' <> N'; --')",
                 "CREATE TRIGGER [tr']] */ DROP TABLE Canary; --] ON " + table + " AFTER INSERT AS SELECT 1",
                 "ALTER TABLE " + table + " DROP CONSTRAINT " + comPortDefault,
                 "ALTER TABLE " + table + " ADD CONSTRAINT " + comPortDefault +
                     " DEFAULT (N'*/ DROP TABLE Canary /*') FOR COM_Port",
             })
            host.execSql(rawSql(statement));
    };
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent" : "confirmed");
        seed();
        QStringList descriptions;
        QStringList statements;
        const auto result = Instalace(host, d, identita(), silent,
                                      potvrzeniBezVyberu([&](const QString&, const ZmenySchematu& z) {
                                          for (const auto& t : z.tabulky())
                                              for (const auto& o : t.objekty)
                                                  for (const auto& change : o.zmeny)
                                                      descriptions.append(change.popis);
                                          statements += texts(z.prikazy());
                                          return true;
                                      }))
                                .spust();
        EXPECT_TRUE(result.dokonceno);
        EXPECT_EQ(one("SELECT COUNT(*) FROM sysobjects WHERE name = N'Canary'"), "1");
        EXPECT_EQ(one("SELECT COUNT(*) FROM sys.objects WHERE name LIKE N'%DROP TABLE%'"), "0")
            << "the hostile default, check and trigger are dropped";
        EXPECT_EQ(one("SELECT COUNT(*) FROM syscolumns WHERE name LIKE N'x]%'"), "0");
        EXPECT_EQ(verifyTables(), QStringList()) << verifyTables().join("\n").toStdString();
        EXPECT_TRUE(descriptions.filter("(N'*/ DROP TABLE Canary /*')").size() == 1)
            << "the catalogue's text is shown: " << descriptions.join(" | ").toStdString();
        for (const QString& statement : statements)
            EXPECT_FALSE(statement.contains("(N'*/ DROP TABLE Canary /*')"))
                << "the catalogue's text is never run: " << statement.toStdString();
        EXPECT_TRUE(statements.contains("ALTER TABLE [" + table + "] DROP COLUMN [x]]'*/ /*;--c]"))
            << statements.join("\n").toStdString();
    }
}

class AutomaticImport : public Installation {
protected:
    IdentitaInstalace withForms() {
        IdentitaInstalace id = identita();
        id.autoImport.formulare = QStringLiteral("Terminatek.HFMX");
        return id;
    }
    VysledekInstalace installFrom(const QString& folder) {
        Instalace instalace(host, d, withForms(), true, recorder());
        instalace.setSlozkaImportu(folder);
        return instalace.spust();
    }
    QTemporaryDir folder;
};

TEST_F(AutomaticImport, NewerFileIsImportedOnceAndItsDateRecorded) {
    const QString file = QDir(folder.path()).filePath("Terminatek.HFMX");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("forms");
    f.close();

    const auto first = installFrom(folder.path());
    EXPECT_EQ(first.importovano, QStringList({file}));
    EXPECT_EQ(workstation->importedFiles.size(), 1);
    EXPECT_EQ(journal().last(), "1/55/Provozmat - Definované formuláře");
    EXPECT_FALSE(one("SELECT DatumDistribTiskForm FROM TabPluginInfo").isEmpty());

    const auto second = installFrom(folder.path());
    EXPECT_TRUE(second.importovano.isEmpty()) << "the file is not newer than its last import";
    EXPECT_EQ(workstation->importedFiles.size(), 1);
}

TEST_F(AutomaticImport, NothingIsOfferedWithoutFiles) {
    EXPECT_TRUE(installFrom(folder.path()).importovano.isEmpty());
    EXPECT_TRUE(install(true).importovano.isEmpty()) << "this plug-in names no files";
    EXPECT_TRUE(workstation->importedFiles.isEmpty());
}

} // namespace
