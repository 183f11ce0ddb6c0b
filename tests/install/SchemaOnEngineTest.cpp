// Schema verification on the development host's database: the five tables created as a fresh
// installation creates them (with their foreign keys and indexes) are reported in line, and drifts made by
// hand are found and repaired by running the collected statements.

#include "HostDatabaseFixture.h"
#include "RawSql.h"

#include "definitions/CompiledDefinitions.h"
#include "definitions/Constraints.h"
#include "definitions/CreateTable.h"
#include "definitions/Preparation.h"
#include "install/KatalogSchematu.h"

#include "base/Format.h"
#include "devhost/BrowseCatalog.h"
#include "devhost/HostSchema.h"
#include "devhost/HostWindows.h"
#include "devhost/ScriptedDialogs.h"
#include "devhost/Workstation.h"
#include "tsql/exec/Database.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace provozmat;
using namespace provozmat::test;

namespace {

// Runs against the host's live database. The constructor derives constraints for tables 1 through
// kPosledniTabulka, so that install and verifyTables work from the same foreign keys and indexes.
class SchemaOnEngine : public HostDatabaseFixture {
protected:
    SchemaOnEngine() {
        for (int i = 1; i <= kPosledniTabulka; ++i)
            odvodConstrainty(*d.tabulka(i));
    }

    // All tables are created first and the foreign keys and indexes are added in a second pass, so
    // a key can reference a table that was created later in the first loop.
    void install() {
        for (int i = 1; i <= kPosledniTabulka; ++i)
            host.execSql(createTable(d.tabulka(i), i));
        for (int i = 1; i <= kPosledniTabulka; ++i)
            for (const auto& c : d.tabulka(i)->Constraints)
                if (c.Typ == coForeignKey)
                    host.execSql(rawSql(format(
                        QStringLiteral("ALTER TABLE %s ADD CONSTRAINT %s FOREIGN KEY (%s) "
                                       "REFERENCES %s (%s)"),
                        {d.jmenoTabulky(i), c.JmenoSys, c.VlastniAtributy, c.CiziTabulka, c.CiziAtributy})));
                else if (c.Typ == coIndex)
                    host.execSql(rawSql(format(QStringLiteral("CREATE NONCLUSTERED INDEX %s ON %s (%s)"),
                                               {c.JmenoSys, d.jmenoTabulky(i), c.Atributy})));
    }
};

TEST_F(SchemaOnEngine, FreshTablesAreInLine) {
    install();
    // verifyTables returns the repair statements; an empty list means the schema is in line. On
    // failure the statements are printed.
    EXPECT_EQ(verifyTables(), QStringList()) << verifyTables().join("\n").toStdString();
}

TEST_F(SchemaOnEngine, HandMadeDriftsAreFoundAndRepaired) {
    install();
    QString foreignKey;
    QString foreignKeyTable;
    // The outer loop stops at the first table that has a foreign key. The inner loop keeps
    // overwriting, so the key chosen is the last foreign key of that table.
    for (int i = 1; i <= kPosledniTabulka && foreignKey.isEmpty(); ++i)
        for (const auto& c : d.tabulka(i)->Constraints)
            if (c.Typ == coForeignKey) {
                foreignKey = c.JmenoSys;
                foreignKeyTable = d.jmenoTabulky(i);
            }
    ASSERT_FALSE(foreignKey.isEmpty());
    const QString konfigurace = d.jmenoTabulky(t_LCDKonfigurace);
    struct Drift {
        const char* what;
        QString sql;
    };
    const std::vector<Drift> drifts = {
        {"dropped default", format(QStringLiteral("ALTER TABLE %s DROP CONSTRAINT DF__%s__COM_Port"),
                                   {konfigurace, konfigurace})},
        {"changed column length",
         format(QStringLiteral("ALTER TABLE %s ALTER COLUMN StrediskoLCD NVARCHAR(10) NULL"), {konfigurace})},
        {"missing foreign key",
         format(QStringLiteral("ALTER TABLE %s DROP CONSTRAINT %s"), {foreignKeyTable, foreignKey})},
    };
    // Each drift is applied, detected, repaired by running every returned statement, and then
    // checked again. Later drifts start from the state the earlier repairs left behind.
    for (const auto& drift : drifts) {
        host.execSql(rawSql(drift.sql));
        const auto repair = verifyTables();
        ASSERT_FALSE(repair.isEmpty()) << drift.what;
        for (const auto& statement : repair)
            host.execSql(rawSql(statement));
        EXPECT_EQ(verifyTables(), QStringList())
            << drift.what << ": " << verifyTables().join("\n").toStdString();
    }
}

// Creates the second stored procedure from its defined text, expects no difference, replaces its
// body by hand, and then expects exactly one ALTER PROC statement that restores it.
TEST_F(SchemaOnEngine, ChangedProcedureTextIsAlteredBack) {
    const auto procedures = ulozeneProcedury();
    ASSERT_GT(procedures.size(), 1u);
    const auto defined = definiceModulu(procedures[1].Text, false);
    host.execSql(rawSql(defined.text));
    // Builds a fresh comparison on each call, so XSL holds only the statements from that run.
    const auto check = [&] {
        PorovnaniSchematu tx{d, host.sqlServerVersion()};
        KatalogSchematu(host, tx).procedury({defined});
        return texts(tx.XSL());
    };
    EXPECT_EQ(check(), QStringList()) << check().join("\n").toStdString();
    host.execSql(
        rawSql(QStringLiteral("ALTER PROCEDURE dbo.") + defined.jmeno + QStringLiteral(" AS SELECT 1")));
    const auto repair = check();
    ASSERT_EQ(repair.size(), 1);
    EXPECT_TRUE(repair[0].startsWith(QStringLiteral("ALTER PROC"))) << repair[0].toStdString();
    host.execSql(rawSql(repair[0]));
    EXPECT_EQ(check(), QStringList());
}

} // namespace
