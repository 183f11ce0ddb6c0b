/*
 * Tests schema comparison without a database: catalogue rows are built by hand and fed to
 * PorovnaniSchematu's Kontrola* methods. The repair statements it collects, read back through XSL,
 * are compared with expected text, as is their grouping by table, object and module in
 * ZmenySchematu. Column checks are bracketed by SetTabulka(1) before the rows and SetTabulka(0)
 * after them, and columns that were never seen are reported only at the closing call. Further
 * tests cover the normalisation of expressions, checks, constraint names and type texts, trigger
 * and procedure text comparison, module naming rules, and Konec, which asks for confirmation only
 * when statements are pending.
 */
#include "RawSql.h"
#include "definitions/Constraints.h"
#include "install/PorovnaniSchematu.h"

#include "base/PluginError.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace provozmat;
using namespace provozmat::test;

namespace {

// Server versions passed to the comparison; some matches depend on them. For example, "IS NOT
// DISTINCT FROM NULL" equals "IS NULL" under kServer2022 but not under kServer2019.
constexpr std::int32_t kServer2019 = 0x0F000000;
constexpr std::int32_t kServer2022 = 0x10000000;

// One small table with a key, a default, a check, a foreign key, a computed column and an index.
TplgDefinice jednaTabulka() {
    // The table goes into slot 1 of a two-slot vector, because the tests select it by number 1;
    // slot 0 stays default.
    TplgTabulkaDef t;
    t.SelfIdent = t_LCDKonfigurace;
    t.JmenoSys = QStringLiteral("T");
    // The column marked kAtrJenVPohledu has no catalogue row in shodneSloupce, and
    // TableInLineFilesNothing still reports nothing, so such a column is not required in the
    // table.
    t.Atributy = {
        {.JmenoSys = "ID", .Typ = taIdentity, .Null = nNOTNULL, .PK_UQ = puPrimaryKey},
        {.JmenoSys = "Nazev", .Typ = taNVarChar, .Delka = 100, .Null = nNULL},
        {.JmenoSys = "Typ", .Typ = taSmallInt, .Null = nNOTNULL, .ServerDEFAULT = "0", .CHECK = "IN (0,1,2)"},
        {.JmenoSys = "IDRodic", .Typ = taInt, .Null = nNULL, .ForeignKey = "R(ID)"},
        {.JmenoSys = "Dvojnasobek", .Typ = taInt, .Pocitany = "(Typ*2)", .Null = nNULL},
        {.JmenoSys = "Pohled", .Typ = taInt, .Null = nNULL, .DalsiVlastnosti = kAtrJenVPohledu},
    };
    t.Constraints = {{.JmenoSys = "IX__T__Nazev", .Typ = coIndex, .Atributy = "Nazev"}};
    // Derives the named key, default, check and foreign-key constraints from the attribute flags
    // (PK__T__ID, DF__T__Typ, CK__T__Typ, FK__T__IDRodic) next to the explicit index.
    odvodConstrainty(t);
    TplgDefinice d;
    d.tabulky.resize(2);
    d.tabulky[1] = std::move(t);
    return d;
}

DbSloupec sloupec(const char* jmeno, const char* typ, bool nullable, const char* presnost = "0",
                  const char* pocitany = "") {
    // Numeric precision and scale are fixed at "0". presnost holds the character length as text,
    // and "-1" renders as MAX.
    return DbSloupec{.jmeno = jmeno,
                     .typ = typ,
                     .identity = false,
                     .nullable = nullable,
                     .presnost = presnost,
                     .numPresnost = "0",
                     .scale = "0",
                     .pocitany = pocitany};
}

// The table as the catalogue holds it when nothing has drifted.
std::vector<DbSloupec> shodneSloupce() {
    // The identity flag is set after the fact because sloupec always writes false. The computed
    // column is given in the catalogue's rewritten form "([Typ]*(2))", which must compare equal to
    // the definition's "(Typ*2)".
    auto id = sloupec("ID", "int", false);
    id.identity = true;
    return {id, sloupec("Nazev", "nvarchar", true, "100"), sloupec("Typ", "smallint", false),
            sloupec("IDRodic", "int", true), sloupec("Dvojnasobek", "int", true, "0", "([Typ]*(2))")};
}

class Overeni : public ::testing::Test {
protected:
    Overeni() { tx.setTestDB(QStringLiteral("Db"), {1}); }

    // Feeds rows for table 1 only. The closing SetTabulka(0) is needed for columns that are
    // missing from the rows to be reported.
    void sloupce(const std::vector<DbSloupec>& radky) {
        tx.SetTabulka(1);
        for (const auto& r : radky)
            tx.Kontrola(r);
        tx.SetTabulka(0);
    }

    TplgDefinice d = jednaTabulka();
    PorovnaniSchematu tx{d, kServer2019};
};

// Statements run in group order Zacatek, Odebrani, Bezne, Konec. Within Zacatek and Odebrani the
// later addition runs first, while Bezne and Konec keep the order of addition. All eight objects
// fall under the one table.
TEST(ZmenySchematuTest, PositionsKeepDropsFirstAndComputedColumnsLast) {
    ZmenySchematu z;
    z.pridejKTabulce("T", "a", "x", "bezny1", PoradiPrikazu::Bezne);
    z.pridejKTabulce("T", "b", "x", "konec1", PoradiPrikazu::Konec);
    z.pridejKTabulce("T", "c", "x", "odebrani1", PoradiPrikazu::Odebrani);
    z.pridejKTabulce("T", "d", "x", "zacatek1", PoradiPrikazu::Zacatek);
    z.pridejKTabulce("T", "e", "x", "bezny2", PoradiPrikazu::Bezne);
    z.pridejKTabulce("T", "f", "x", "odebrani2", PoradiPrikazu::Odebrani);
    z.pridejKTabulce("T", "g", "x", "zacatek2", PoradiPrikazu::Zacatek);
    z.pridejKTabulce("T", "h", "x", "konec2", PoradiPrikazu::Konec);
    EXPECT_EQ(texts(z.prikazy()), QStringList({"zacatek2", "zacatek1", "odebrani2", "odebrani1", "bezny1",
                                               "bezny2", "konec1", "konec2"}));
    ASSERT_EQ(z.tabulky().size(), 1u);
    EXPECT_EQ(z.tabulky()[0].objekty.size(), 8u);
}

TEST(ZmenySchematuTest, OneDescriptionCollectsItsStatementsAndOneWithoutIsOnlyShown) {
    ZmenySchematu z;
    // Table, object and description match without regard to case, so "popis" and "POPIS" merge. A
    // change with an empty statement is listed but adds nothing to prikazy, which therefore holds
    // 2.
    z.pridejKTabulce("T", "C", "popis", "a", PoradiPrikazu::Bezne);
    z.pridejKTabulce("t", "c", "POPIS", "b", PoradiPrikazu::Bezne);
    z.pridejKTabulce("T", "C", "jiny", "", PoradiPrikazu::Bezne);
    ASSERT_EQ(z.tabulky().size(), 1u);
    const auto& zmeny = z.tabulky()[0].objekty.at(0).zmeny;
    ASSERT_EQ(zmeny.size(), 2u);
    EXPECT_EQ(texts(zmeny[0].prikazy), QStringList({"a", "b"}));
    EXPECT_TRUE(zmeny[1].prikazy.empty());
    EXPECT_EQ(texts(z.prikazy()).size(), 2);
}

TEST(ZmenySchematuTest, SeveralDatabasesWrapEveryStatement) {
    ZmenySchematu z;
    // Once a database is set, every statement gets "USE [name]" with ] doubled, and is wrapped in
    // EXEC(N'...') with its apostrophes doubled.
    z.setDatabaze("My]Db");
    z.pridejKTabulce("T", "C", "x", "ALTER TABLE T ADD C NVARCHAR(1) NOT NULL DEFAULT 'a'",
                     PoradiPrikazu::Bezne);
    z.pridejKModulu("DBO.P", "x", "GRANT ALL ON DBO.P TO PUBLIC");
    EXPECT_EQ(texts(z.prikazy()),
              QStringList({"USE [My]]Db]\rEXEC(N'ALTER TABLE T ADD C NVARCHAR(1) NOT NULL DEFAULT ''a''')",
                           "USE [My]]Db]\rEXEC(N'GRANT ALL ON DBO.P TO PUBLIC')"}));
}

// A catalogue text, a definition text, the server version and whether they say the same.
struct PorovnaniTextu {
    const char* db;
    const char* definice;
    std::int32_t verze;
    bool stejne;
};

TEST(SchemaTextTest, ExpressionsCompareWithoutBlanksBracketsParenthesesAndCase) {
    // Blanks, brackets, parentheses and case are ignored, so "(2)" equals "2" and "[a]" equals
    // "a". ROUND's trailing ",0" also compares equal to the two-argument form.
    const PorovnaniTextu pripady[] = {
        {"(datepart(day,[DatumPor]))", "DATEPART(DAY, DatumPor)", kServer2019, true},
        {"([a] IS NOT DISTINCT FROM NULL)", "a IS NULL", kServer2022, true},
        {"([a] IS DISTINCT FROM NULL)", "a IS NOT NULL", kServer2022, true},
        {"([a] IS NOT DISTINCT FROM NULL)", "a IS NULL", kServer2019, false},
        {"(round([a],(2),0))", "ROUND(a,2)", kServer2022, true},
        {"([a]+(1))", "a+2", kServer2019, false},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(stejneVyrazy(p.db, p.definice, p.verze), p.stejne) << p.db << " / " << p.definice;
}

TEST(SchemaTextTest, ChecksCompareAsTheCatalogueRewritesThem) {
    // An IN list matches the catalogue's OR chain in any order, but the value sets must be equal.
    // BETWEEN matches ">= AND <=", and spaces around = are tolerated under the older version
    // value.
    const PorovnaniTextu pripady[] = {
        {"([Typ]=(0) OR [Typ]=(1) OR [Typ]=(2))", "Typ IN (0,1,2)", kServer2019, true},
        {"([Typ]=(2) OR [Typ]=(0) OR [Typ]=(1))", "Typ IN(0, 1, 2)", kServer2019, true},
        {"([Typ] = (0) OR [Typ] = (1) OR [Typ] = (2))", "Typ IN (0,1,2)", 0x08000000, true},
        {"([Typ]=(0) OR [Typ]=(1) OR [Typ]=(2) OR [Typ]=(3))", "Typ IN (0,1,2)", kServer2019, false},
        {"([Typ]=(0) OR [Typ]=(1))", "Typ IN (0,1,2)", kServer2019, false},
        {"([Typ]>=(1) AND [Typ]<=(5))", "Typ BETWEEN 1 AND 5", kServer2019, true},
        {"([Typ]>=(1) AND [Typ]<=(6))", "Typ BETWEEN 1 AND 5", kServer2019, false},
        {"([Typ]>(0))", "Typ > 0", kServer2019, true},
        {"([Typ]<>(0))", "Typ > 0", kServer2019, false},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(stejnyCheck(p.db, p.definice, "Typ", p.verze), p.stejne) << p.db << " / " << p.definice;
}

TEST(SchemaTextTest, ConstraintNamesAndTypeTextsReadBack) {
    // The name splits on "__": the kind is upper-cased, followed by the table, and the remaining
    // parts are joined by commas.
    const auto j = rozeberJmenoConstraintu("uq__Tab__A__B");
    EXPECT_EQ(j.druh, "UQ");
    EXPECT_EQ(j.tabulka, "Tab");
    EXPECT_EQ(j.atributy, "A,B");
    EXPECT_EQ(textTypuDb(sloupec("C", "nvarchar", true, "-1")), "NVARCHAR(MAX) NULL");
    auto n = sloupec("C", "numeric", false);
    n.numPresnost = "19";
    n.scale = "6";
    // Numeric types print precision and scale from numPresnost and scale rather than from
    // presnost.
    EXPECT_EQ(textTypuDb(n), "NUMERIC(19,6) NOT NULL");
}

TEST_F(Overeni, TableInLineFilesNothing) {
    sloupce(shodneSloupce());
    tx.KontrolujOmezeni_PK_UQ({{"PK__T__ID", {.Vyraz = "", .Blokovano = 0, .VlastniTabulka = "T"}}});
    tx.KontrolujDefaultyChecky(
        {{"DF__T__Typ", {.Vyraz = "((0))", .Blokovano = 0, .VlastniTabulka = "T"}},
         {"CK__T__Typ",
          {.Vyraz = "([Typ]=(0) OR [Typ]=(1) OR [Typ]=(2))", .Blokovano = 0, .VlastniTabulka = "T"}}});
    tx.KontrolujOmezeni_FK(
        {{"FK__T__IDRodic", {.Tabulka = "R", .Atributy = "ID", .Blokovano = 0, .VlastniTabulka = "T"}}});
    // IX_Vlastni is not a derived name, so it is left alone even though the definition does not
    // have it.
    tx.KontrolujIndex({{"T", {.Jmeno = "IX__T__Nazev", .Atributy = "Nazev"}},
                       {"T", {.Jmeno = "IX_Vlastni", .Atributy = "Typ"}}});
    EXPECT_TRUE(texts(tx.XSL()).isEmpty()) << texts(tx.XSL()).join("\n").toStdString();
    bool zeptal = false;
    // The callback assigns and returns true. Konec returns true without calling it because there
    // is nothing to run.
    EXPECT_TRUE(tx.Konec([&](const ZmenySchematu&) { return zeptal = true; }));
    EXPECT_FALSE(zeptal);
}

// Drifts made by hand and the statements that repair them.
TEST_F(Overeni, ColumnDrifts) {
    struct Pripad {
        const char* popis;
        std::function<void(std::vector<DbSloupec>&)> zmena;
        QStringList prikazy;
    };
    // Changed length is altered in place, and a surplus column is dropped. A missing NOT NULL
    // column is added together with its named default, and an identity column with IDENTITY(1,1).
    // Computed columns are never altered: a changed expression, or a column computed only in the
    // database, is dropped and added again.
    const std::vector<Pripad> pripady = {
        {"changed length",
         [](auto& s) { s[1].presnost = "50"; },
         {"ALTER TABLE [T] ALTER COLUMN [Nazev] NVARCHAR(100) NULL"}},
        {"surplus column",
         [](auto& s) { s.push_back(sloupec("Navic", "int", true)); },
         {"ALTER TABLE [T] DROP COLUMN [Navic]"}},
        {"missing NOT NULL column with a default",
         [](auto& s) { s.erase(s.begin() + 2); },
         {"ALTER TABLE [T] ADD [Typ] SMALLINT NOT NULL CONSTRAINT [DF__T__Typ] DEFAULT 0"}},
        {"missing identity column",
         [](auto& s) { s.erase(s.begin()); },
         {"ALTER TABLE [T] ADD [ID] INT IDENTITY(1,1) NOT NULL"}},
        {"missing computed column",
         [](auto& s) { s.pop_back(); },
         {"ALTER TABLE [T] ADD [Dvojnasobek] AS (Typ*2)"}},
        {"computed expression changed",
         [](auto& s) { s[4].pocitany = "([Typ]*(3))"; },
         {"ALTER TABLE [T] DROP COLUMN [Dvojnasobek]", "ALTER TABLE [T] ADD [Dvojnasobek] AS (Typ*2)"}},
        {"computed in the database, ordinary in the definitions",
         [](auto& s) { s[3].pocitany = "([Typ]+(1))"; },
         {"ALTER TABLE [T] DROP COLUMN [IDRodic]", "ALTER TABLE [T] ADD [IDRodic] INT NULL"}},
    };
    for (const auto& p : pripady) {
        // A fresh comparison per case keeps statements from accumulating across cases.
        PorovnaniSchematu t{d, kServer2019};
        t.setTestDB("Db", {1});
        auto radky = shodneSloupce();
        p.zmena(radky);
        t.SetTabulka(1);
        for (const auto& r : radky)
            t.Kontrola(r);
        t.SetTabulka(0);
        EXPECT_EQ(texts(t.XSL()), p.prikazy) << p.popis << ": " << texts(t.XSL()).join(" | ").toStdString();
    }
}

TEST_F(Overeni, ChangedLengthIsDescribedFromDatabaseToDefinition) {
    auto radky = shodneSloupce();
    radky[1].presnost = "50";
    sloupce(radky);
    ASSERT_EQ(tx.zmeny().tabulky().size(), 1u);
    const auto& objekt = tx.zmeny().tabulky()[0].objekty.at(0);
    EXPECT_EQ(objekt.jmeno, "Nazev");
    // The description reads from the database's type to the definition's type.
    EXPECT_EQ(objekt.zmeny.at(0).popis, "NVARCHAR(50) NULL -> NVARCHAR(100) NULL");
}

// No rows are fed between the SetTabulka calls, so all three columns are missing. INT and NVARCHAR
// are added with a temporary default (0 and '') that the same statement drops again, while
// DATETIME is added without one.
TEST(OvereniSloupcu, MissingNotNullColumnsWithoutDefaultGetATemporaryOne) {
    TplgTabulkaDef t;
    t.JmenoSys = "T";
    t.Atributy = {{.JmenoSys = "C", .Typ = taInt, .Null = nNOTNULL},
                  {.JmenoSys = "N", .Typ = taNVarChar, .Delka = 10, .Null = nNOTNULL},
                  {.JmenoSys = "D", .Typ = taDateTime, .Null = nNOTNULL}};
    TplgDefinice d;
    d.tabulky.resize(2);
    d.tabulky[1] = t;
    PorovnaniSchematu tx{d, kServer2019};
    tx.setTestDB("Db", {1});
    tx.SetTabulka(1);
    tx.SetTabulka(0);
    EXPECT_EQ(texts(tx.XSL()),
              QStringList({"ALTER TABLE [T] ADD [C] INT NOT NULL CONSTRAINT [DF__T____OrvianPom] DEFAULT 0\r"
                           "ALTER TABLE [T] DROP CONSTRAINT [DF__T____OrvianPom]",
                           "ALTER TABLE [T] ADD [N] NVARCHAR(10) NOT NULL CONSTRAINT [DF__T____OrvianPom] "
                           "DEFAULT ''\rALTER TABLE [T] DROP CONSTRAINT [DF__T____OrvianPom]",
                           "ALTER TABLE [T] ADD [D] DATETIME NOT NULL"}));
}

TEST_F(Overeni, ConstraintDrifts) {
    const TPomConstraintObject t{.Vyraz = "", .Blokovano = 0, .VlastniTabulka = "T"};
    const auto check = [](const char* vyraz, int vypnuto = 0) {
        return TPomConstraintObject{.Vyraz = vyraz, .Blokovano = vypnuto, .VlastniTabulka = "T"};
    };
    const char* ck = "([Typ]=(0) OR [Typ]=(1) OR [Typ]=(2))";
    struct Pripad {
        const char* popis;
        PojmenovaneRadky<TPomConstraintObject> db;
        QStringList prikazy;
    };
    // A missing default is added with "FOR [Typ]". A changed default or check is dropped and
    // re-added in one statement, a disabled check is re-enabled WITH CHECK, and a surplus check is
    // dropped.
    const std::vector<Pripad> pripady = {
        {"dropped default",
         {{"CK__T__Typ", check(ck)}},
         {"ALTER TABLE [T] ADD CONSTRAINT [DF__T__Typ] DEFAULT 0 FOR [Typ]"}},
        {"changed default",
         {{"DF__T__Typ", check("((1))")}, {"CK__T__Typ", check(ck)}},
         {"ALTER TABLE [T] DROP CONSTRAINT [DF__T__Typ] \rALTER TABLE [T] ADD CONSTRAINT [DF__T__Typ] "
          "DEFAULT 0 "
          "FOR [Typ]"}},
        {"check with a fourth value",
         {{"DF__T__Typ", check("((0))")},
          {"CK__T__Typ", check("([Typ]=(0) OR [Typ]=(1) OR [Typ]=(2) OR [Typ]=(3))")}},
         {"ALTER TABLE [T] DROP CONSTRAINT [CK__T__Typ] \rALTER TABLE [T] ADD CONSTRAINT [CK__T__Typ] CHECK "
          "(Typ "
          "IN (0,1,2))"}},
        {"disabled check",
         {{"DF__T__Typ", check("((0))")}, {"CK__T__Typ", check(ck, 1)}},
         {"ALTER TABLE [T] WITH CHECK CHECK CONSTRAINT [CK__T__Typ]"}},
        {"surplus check",
         {{"CK__T__Navic", check("([a]>(0))")}, {"DF__T__Typ", check("((0))")}, {"CK__T__Typ", check(ck)}},
         {"ALTER TABLE [T] DROP CONSTRAINT [CK__T__Navic]"}},
    };
    for (const auto& p : pripady) {
        PorovnaniSchematu x{d, kServer2019};
        x.setTestDB("Db", {1});
        x.KontrolujDefaultyChecky(p.db);
        EXPECT_EQ(texts(x.XSL()), p.prikazy) << p.popis << ": " << texts(x.XSL()).join(" | ").toStdString();
    }
    PorovnaniSchematu klice{d, kServer2019};
    klice.setTestDB("Db", {1});
    // A unique key absent from the definition is dropped and the missing primary key is added, as
    // two statements with the drop first.
    klice.KontrolujOmezeni_PK_UQ({{"UQ__T__Nazev", t}});
    EXPECT_EQ(texts(klice.XSL()),
              QStringList({"ALTER TABLE [T] DROP CONSTRAINT [UQ__T__Nazev]",
                           "ALTER TABLE [T] ADD CONSTRAINT [PK__T__ID] PRIMARY KEY ([ID])"}));
}

// The default created inline with the missing column must not be added a second time by the
// default check.
TEST_F(Overeni, DefaultCreatedWithItsColumnIsNotAddedAgain) {
    auto radky = shodneSloupce();
    radky.erase(radky.begin() + 2);
    sloupce(radky);
    tx.KontrolujDefaultyChecky(
        {{"CK__T__Typ",
          {.Vyraz = "([Typ]=(0) OR [Typ]=(1) OR [Typ]=(2))", .Blokovano = 0, .VlastniTabulka = "T"}}});
    EXPECT_EQ(texts(tx.XSL()),
              QStringList({"ALTER TABLE [T] ADD [Typ] SMALLINT NOT NULL CONSTRAINT [DF__T__Typ] DEFAULT 0"}));
}

TEST_F(Overeni, ForeignKeyDrifts) {
    struct Pripad {
        const char* popis;
        PojmenovaneRadky<TPomConstraintFKObject> db;
        QStringList prikazy;
    };
    const auto fk = [](const char* tabulka, const char* sloupce, int vypnuto = 0) {
        return TPomConstraintFKObject{
            .Tabulka = tabulka, .Atributy = sloupce, .Blokovano = vypnuto, .VlastniTabulka = "T"};
    };
    // A missing key is added, and a disabled one is re-enabled WITH CHECK. A key that points at
    // another table is dropped and added again as two statements.
    const std::vector<Pripad> pripady = {
        {"missing",
         {},
         {"ALTER TABLE [T] ADD CONSTRAINT [FK__T__IDRodic] FOREIGN KEY ([IDRodic]) REFERENCES [R] ([ID])"}},
        {"disabled",
         {{"FK__T__IDRodic", fk("R", "ID", 1)}},
         {"ALTER TABLE [T] WITH CHECK CHECK CONSTRAINT [FK__T__IDRodic]"}},
        {"other referenced table",
         {{"FK__T__IDRodic", fk("Q", "ID")}},
         {"ALTER TABLE [T] DROP CONSTRAINT [FK__T__IDRodic]",
          "ALTER TABLE [T] ADD CONSTRAINT [FK__T__IDRodic] FOREIGN KEY ([IDRodic]) REFERENCES [R] ([ID])"}},
    };
    for (const auto& p : pripady) {
        PorovnaniSchematu x{d, kServer2019};
        x.setTestDB("Db", {1});
        x.KontrolujOmezeni_FK(p.db);
        EXPECT_EQ(texts(x.XSL()), p.prikazy) << p.popis << ": " << texts(x.XSL()).join(" | ").toStdString();
    }
}

// Referenced column lists compare as sets, so "X, Y" equals "Y,X".
TEST(OvereniCizichKlicu, ReferencedColumnsInAnotherOrderAreEqual) {
    TplgTabulkaDef t;
    t.JmenoSys = "T";
    t.Constraints = {{.JmenoSys = "FK__T__A__B",
                      .Typ = coForeignKey,
                      .VlastniAtributy = "A,B",
                      .CiziTabulka = "R",
                      .CiziAtributy = "X, Y"}};
    t.BylInitConstraints = true;
    TplgDefinice d;
    d.tabulky.resize(2);
    d.tabulky[1] = t;
    PorovnaniSchematu tx{d, kServer2019};
    tx.setTestDB("Db", {1});
    tx.KontrolujOmezeni_FK(
        {{"FK__T__A__B", {.Tabulka = "R", .Atributy = "Y,X", .Blokovano = 0, .VlastniTabulka = "T"}}});
    EXPECT_TRUE(texts(tx.XSL()).isEmpty());
}

TEST_F(Overeni, IndexDrifts) {
    struct Pripad {
        const char* popis;
        PojmenovaneRadky<TIndexKontrola> db;
        QStringList prikazy;
    };
    // A missing index is created. An index on the same columns (matched regardless of case) under
    // another name is renamed. A clustered index is dropped and recreated as nonclustered. Other
    // tables' indexes, and an own index on other columns whose name is not a derived one, stay.
    const std::vector<Pripad> pripady = {
        {"missing", {}, {"CREATE NONCLUSTERED INDEX [IX__T__Nazev] ON [T]([Nazev]) "}},
        {"renamed",
         {{"T", {.Jmeno = "IX_Stary", .Atributy = "NAZEV"}}},
         {"EXEC sp_rename N'T.IX_Stary', N'IX__T__Nazev', 'INDEX' "}},
        {"clustered",
         {{"T", {.Jmeno = "IX__T__Nazev", .Atributy = "Nazev", .Clustered = true}}},
         {"DROP INDEX [T].[IX__T__Nazev]\rCREATE NONCLUSTERED INDEX [IX__T__Nazev] ON [T]([Nazev]) "}},
        {"other table's and own unnamed indexes stay",
         {{"A", {.Jmeno = "IX_A", .Atributy = "Nazev"}},
          {"T", {.Jmeno = "IX_Jiny", .Atributy = "Typ"}},
          {"T", {.Jmeno = "IX__T__Nazev", .Atributy = "Nazev"}}},
         {}},
    };
    for (const auto& p : pripady) {
        PorovnaniSchematu x{d, kServer2019};
        x.setTestDB("Db", {1});
        x.KontrolujIndex(p.db);
        EXPECT_EQ(texts(x.XSL()), p.prikazy) << p.popis << ": " << texts(x.XSL()).join(" | ").toStdString();
    }
}

TEST(OvereniTriggeru, MissingChangedDisabledAndSurplus) {
    TplgDefinice d = jednaTabulka();
    const QString text = "CREATE TRIGGER dbo.[tr_T] ON [T] FOR INSERT AS\rSET NOCOUNT ON";
    // The key is "T" followed by the upper-cased trigger name.
    EXPECT_EQ(klicTriggeru(text), "TTR_T");
    struct Pripad {
        const char* popis;
        std::vector<DbTrigger> db;
        QStringList prikazy;
    };
    // Leading comment lines and trailing blanks do not count. A changed, disabled trigger is first
    // enabled and then altered with its defined text, CREATE turned into ALTER. A trigger found
    // only in the catalogue is dropped.
    const std::vector<Pripad> pripady = {
        {"missing", {}, {text}},
        {"same apart from trailing blanks", {{"Ttr_T", "-- x\r\n" + text + " \r\n", false, "tr_T"}}, {}},
        {"changed and disabled",
         {{"Ttr_T", "CREATE TRIGGER tr_T ON T FOR INSERT AS\rSELECT 1", true, "tr_T"}},
         {"ALTER TABLE [T] ENABLE TRIGGER [tr_T]",
          "ALTER TRIGGER dbo.[tr_T] ON [T] FOR INSERT AS\rSET NOCOUNT ON"}},
        {"surplus",
         {{"Ttr_T", text, false, "tr_T"},
          {"TTR_VIC", "CREATE TRIGGER tr_Vic ON T FOR DELETE AS SELECT 1", false, "tr_Vic"}},
         {"DROP TRIGGER [tr_Vic]"}},
    };
    for (const auto& p : pripady) {
        PorovnaniSchematu x{d, kServer2019};
        x.setTestDB("Db", {1});
        x.KontrolujTriggers(p.db, {text});
        EXPECT_EQ(texts(x.XSL()), p.prikazy) << p.popis << ": " << texts(x.XSL()).join(" | ").toStdString();
    }
    PorovnaniSchematu x{d, kServer2019};
    x.setTestDB("Db", {1});
    // A defined trigger named et_T makes KontrolujTriggers throw instead of collecting statements.
    EXPECT_ANY_THROW(x.KontrolujTriggers({}, {"CREATE TRIGGER et_T ON T FOR INSERT AS SELECT 1"}));
}

TEST(OvereniProcedur, MissingAndChangedTexts) {
    // The owner is normalised to dbo.[name], and the key is "DBO." plus the upper-cased name.
    const auto def = definiceModulu("CREATE PROCEDURE [KEP_Pokus] @a INT\rAS\rSELECT @a", false);
    EXPECT_EQ(def.klic, "DBO.KEP_POKUS");
    EXPECT_EQ(def.jmeno, "KEP_Pokus");
    EXPECT_EQ(def.text, "CREATE PROCEDURE dbo.[KEP_Pokus] @a INT\rAS\rSELECT @a");
    const auto fn =
        definiceModulu("CREATE FUNCTION dbo.ef_Dvakrat (@a INT) RETURNS INT AS BEGIN RETURN 2*@a END", true);
    EXPECT_EQ(fn.klic, "DBO.EF_DVAKRAT");

    TplgDefinice d;
    PorovnaniSchematu chybi{d, kServer2019};
    chybi.KontrolujUlozeneProcedury({}, {def});
    // A missing procedure yields its text plus a GRANT. The grant's description starts with
    // kPravaZnacka.
    EXPECT_EQ(texts(chybi.XSL()), QStringList({def.text, "GRANT ALL ON [dbo].[KEP_Pokus] TO PUBLIC"}));
    ASSERT_EQ(chybi.zmeny().moduly().size(), 1u);
    EXPECT_TRUE(chybi.zmeny().moduly()[0].zmeny.at(1).popis.startsWith(kPravaZnacka));

    PorovnaniSchematu stejna{d, kServer2019};
    // A catalogue text with a leading comment line and a trailing line break still counts as the
    // same text.
    stejna.KontrolujUlozeneProcedury({{"KEP_Pokus", "-- hlavicka\r\n" + def.text + "\r\n"}}, {def});
    EXPECT_TRUE(texts(stejna.XSL()).isEmpty());

    PorovnaniSchematu zmenena{d, kServer2019};
    // The catalogue name is matched regardless of case. A changed text yields the defined text
    // with CREATE turned into ALTER.
    zmenena.KontrolujUlozeneProcedury({{"KEP_POKUS", "CREATE PROCEDURE dbo.KEP_Pokus AS SELECT 1"}}, {def});
    EXPECT_EQ(texts(zmenena.XSL()), QStringList({"ALTER PROCEDURE dbo.[KEP_Pokus] @a INT\rAS\rSELECT @a"}));
}

TEST(OvereniProcedur, NamesFollowTheNamingRules) {
    const struct {
        const char* text;
        bool funkce;
        const char* klicNeboChyba; // the key, or the error the name raises
    } pripady[] = {
        {"CREATE PROC KEP_A AS SELECT 1", false, "DBO.KEP_A"},
        {"CREATE PROCEDURE\r\n  dbo.KEP_B\r\n@a INT AS SELECT @a", false, "DBO.KEP_B"},
        {"CREATE PROCEDURE [dbo].[KEP_C] AS SELECT 1", false, "DBO.KEP_C"},
        {"CREATE FUNCTION ef_D(@a INT) RETURNS INT AS BEGIN RETURN @a END", true, "DBO.EF_D"},
        {"CREATE PROCEDURE xyz.KEP_E AS SELECT 1", false,
         "xyz.KEP_E - uložená procedura musí mít vlastníka 'dbo.'!"},
        {"CREATE FUNCTION xyz.ef_F() RETURNS INT AS BEGIN RETURN 1 END", true,
         "xyz.ef_F - uživatelská funkce musí mít vlastníka 'dbo.'!"},
        {"CREATE PROCEDURE dbo.EP_G AS SELECT 1", false,
         "dbo.EP_G - chybí prefix v názvu uložené procedury!"},
        {"CREATE PROCEDURE dbo.KEP-H AS SELECT 1", false,
         "dbo.KEP-H - název uložené procedury není platný identifikátor!"},
        {"CREATE FUNCTION dbo.hf_I() RETURNS INT AS BEGIN RETURN 1 END", true,
         "dbo.hf_I - uživatelská funkce nesmí začínat prefixem 'hf_'!"},
    };
    // Either the key or the error message is compared with the one expected string, so a case that
    // should fail but returns a key still fails. The owner must be dbo or omitted, EP_G is refused
    // for its prefix while KEP_ names pass, and functions may not start with hf_.
    for (const auto& p : pripady) {
        try {
            EXPECT_EQ(definiceModulu(p.text, p.funkce).klic, p.klicNeboChyba) << p.text;
        } catch (const PluginError& e) {
            EXPECT_EQ(e.message(), p.klicNeboChyba) << p.text;
        }
    }
    // A missing owner gets "dbo." inserted, and the name stays without brackets.
    EXPECT_EQ(definiceModulu("CREATE FUNCTION ef_D(@a INT) RETURNS INT AS BEGIN RETURN @a END", true).text,
              "CREATE FUNCTION dbo.ef_D(@a INT) RETURNS INT AS BEGIN RETURN @a END");
}

TEST(OvereniKonec, RefusalAndConfirmationDecide) {
    TplgDefinice d;
    PorovnaniSchematu tx{d, kServer2019};
    // The missing procedure leaves two pending statements, its text and its GRANT. Konec then
    // returns whatever the callback answers, and the callback receives those changes.
    tx.KontrolujUlozeneProcedury({}, {definiceModulu("CREATE PROC KEP_X AS SELECT 1", false)});
    EXPECT_FALSE(tx.Konec([](const ZmenySchematu&) { return false; }));
    EXPECT_TRUE(tx.Konec([](const ZmenySchematu& z) { return texts(z.prikazy()).size() == 2; }));
}

} // namespace
