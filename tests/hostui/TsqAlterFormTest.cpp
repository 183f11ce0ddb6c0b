// The confirmation dialog: its tree, running the statements, leaving changes out with tick
// boxes, the statements of a node in a host message, the backup browse, failures, and the silent
// dialog that runs by itself.

#include "QtApplication.h"
#include "RawSql.h"
#include "ScriptedHost.h"

#include "base/Host.h"
#include "base/PluginError.h"
#include "hostui/TsqAlterForm.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace provozmat;
using namespace provozmat::test;
using testhost::Table;
using testhost::v;

namespace {

ZmenySchematu zmeny() {
    ZmenySchematu z;
    z.pridejKTabulce("T", "Nazev", "NVARCHAR(50) NULL -> NVARCHAR(100) NULL",
                     "ALTER TABLE T ALTER COLUMN Nazev NVARCHAR(100) NULL", PoradiPrikazu::Bezne);
    z.pridejKTabulce("T", kTriggerZnacka + "tr_T", "Trigger v databázi chybí", "CREATE TRIGGER tr_T ON T ...",
                     PoradiPrikazu::Konec);
    z.pridejKModulu("DBO.KEP_X", "Uložená procedura tohoto názvu v databázi chybí",
                    "CREATE PROC dbo.KEP_X AS SELECT 1", DruhModulu::Procedura);
    z.pridejKModulu("DBO.KEP_X", kPravaZnacka + "Nastavení práv", "GRANT ALL ON DBO.KEP_X TO PUBLIC",
                    DruhModulu::Procedura);
    return z;
}

QStringList treeLines(const QTreeWidgetItem* item) {
    QStringList out{item->text(0)};
    for (int i = 0; i < item->childCount(); ++i)
        for (const QString& line : treeLines(item->child(i)))
            out.append(QStringLiteral("  ") + line);
    return out;
}

// The node whose text is text, searched depth first.
QTreeWidgetItem* node(QTreeWidgetItem* item, const QString& text) {
    if (item->text(0) == text)
        return item;
    for (int i = 0; i < item->childCount(); ++i)
        if (auto* found = node(item->child(i), text))
            return found;
    return nullptr;
}

class SchemaChangeDialog : public test::QtApplicationTest {
protected:
    SpusteniPrikazu recording() {
        return [this](const Prikazy& prikazy, const std::function<void(int, const sql::Sql&)>& predPrikazem) {
            for (std::size_t i = 0; i < prikazy.size(); ++i)
                if (predPrikazem)
                    predPrikazem(static_cast<int>(i), prikazy[i]);
            runs.push_back(texts(prikazy));
        };
    }
    SpusteniPrikazu failing() {
        return [](const Prikazy&, const std::function<void(int, const sql::Sql&)>&) {
            throw PluginError("Chyba příkazu");
        };
    }

    ov::ComPtr<testhost::ScriptedHost> scripted = testhost::ScriptedHost::create();
    Host host{ov::ComPtr<ov::IOrvian>(scripted.get())};
    ZmenySchematu z = zmeny();
    std::vector<QStringList> runs;
};

TEST_F(SchemaChangeDialog, TreeShowsEveryChangeWithoutItsMarkAndCarriesItsStatements) {
    TsqAlterForm form(host, "Nadpis", "Provozmat", "2.0.2026.0826", z, recording(), false);
    ASSERT_EQ(form.strom()->topLevelItemCount(), 1);
    const auto* root = form.strom()->topLevelItem(0);
    EXPECT_EQ(treeLines(root),
              QStringList({"Provozmat", "  T", "    Nazev", "      NVARCHAR(50) NULL -> NVARCHAR(100) NULL",
                           "    tr_T", "      Trigger v databázi chybí", "  DBO.KEP_X",
                           "    Uložená procedura tohoto názvu v databázi chybí", "    Nastavení práv"}));
    EXPECT_TRUE(root->font(0).bold());
    EXPECT_EQ(root->child(0)->child(0)->child(0)->toolTip(0),
              "ALTER TABLE T ALTER COLUMN Nazev NVARCHAR(100) NULL");
    EXPECT_EQ(textZmen("Provozmat", z).split(u'\r'), treeLines(root));
    EXPECT_EQ(form.nadpis()->text(), "Nadpis");
    EXPECT_EQ(form.windowTitle(), "Změna struktury databáze");
}

TEST_F(SchemaChangeDialog, RunShowsEachStatementAndAdvancesTheBar) {
    TsqAlterForm form(host, "", "Provozmat", "v", z, recording(), false);
    EXPECT_EQ(form.nadpis()->text(), "Byla detekována změna struktury.");
    form.provest()->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], texts(z.prikazy()));
    EXPECT_EQ(form.memoSkript()->toPlainText(), texts(z.prikazy()).last());
    EXPECT_EQ(form.progressBar()->value(), 4);
    EXPECT_FALSE(form.zalohovani()->isVisibleTo(&form)) << "the backup panel hides while running";
}

TEST_F(SchemaChangeDialog, RefusalRunsNothing) {
    TsqAlterForm form(host, "", "Provozmat", "v", z, recording(), false);
    form.storno()->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_TRUE(runs.empty());
}

TEST_F(SchemaChangeDialog, AltCTurnsTickBoxesOnAndClearedChangesAreLeftOut) {
    TsqAlterForm form(host, "", "Provozmat", "v", z, recording(), false);
    EXPECT_FALSE(form.odznacitVse()->isVisibleTo(&form));
    for (auto* shortcut : form.findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(Qt::ALT | Qt::Key_C))
            emit shortcut->activated();
    ASSERT_TRUE(form.zaskrtavani());
    EXPECT_TRUE(form.odznacitVse()->isVisibleTo(&form));
    EXPECT_EQ(form.odznacitVse()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    EXPECT_EQ(texts(form.vybranePrikazy()), texts(z.prikazy())) << "every change starts ticked";

    auto* root = form.strom()->topLevelItem(0);
    node(root, "Trigger v databázi chybí")->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(texts(form.vybranePrikazy()),
              QStringList({"ALTER TABLE T ALTER COLUMN Nazev NVARCHAR(100) NULL",
                           "CREATE PROC dbo.KEP_X AS SELECT 1", "GRANT ALL ON DBO.KEP_X TO PUBLIC"}));
    form.odznacVse();
    EXPECT_TRUE(texts(form.vybranePrikazy()).isEmpty());
    node(root, "Nastavení práv")->setCheckState(0, Qt::Checked);
    form.provest()->click();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], QStringList({"GRANT ALL ON DBO.KEP_X TO PUBLIC"}));
}

TEST_F(SchemaChangeDialog, ShowScriptPutsTheNodesStatementsIntoAHostMessage) {
    TsqAlterForm form(host, "", "Provozmat", "v", z, recording(), false);
    auto* root = form.strom()->topLevelItem(0);
    ASSERT_EQ(form.strom()->actions().size(), 1);
    EXPECT_EQ(form.strom()->actions()[0]->text(), "&Ukaž SQL skript...");
    form.strom()->setCurrentItem(node(root, "NVARCHAR(50) NULL -> NVARCHAR(100) NULL"));
    form.strom()->actions()[0]->trigger();
    form.strom()->setCurrentItem(node(root, "T"));
    form.ukazSkript();
    EXPECT_EQ(
        scripted->messages,
        QStringList({"ALTER TABLE T ALTER COLUMN Nazev NVARCHAR(100) NULL",
                     "ALTER TABLE T ALTER COLUMN Nazev NVARCHAR(100) NULL\rCREATE TRIGGER tr_T ON T ..."}));
}

TEST_F(SchemaChangeDialog, BackupOpensTheHostsBackupsOfTheCurrentDatabase) {
    scripted->answer("SELECT DB_NAME()", Table{{"db"}, {{v(u"Výroba 'A'")}}});
    TsqAlterForm form(host, "", "Provozmat", "v", z, recording(), false);
    EXPECT_EQ(form.zalohovani()->text(), "&Zálohování...");
    form.zalohovani()->click();
    ASSERT_EQ(scripted->openedBrowses.size(), 1u);
    EXPECT_EQ(scripted->openedBrowses[0].browseNumber, 138);
    EXPECT_EQ(scripted->openedBrowses[0].condition, "#TabZalohy.database_name=N'Výroba ''A'''");
    EXPECT_TRUE(runs.empty());
}

TEST_F(SchemaChangeDialog, FailedRunShowsTheErrorAndStaysOpenForStorno) {
    TsqAlterForm form(host, "", "Provozmat", "v", z, failing(), false);
    form.show();
    form.provest()->click();
    EXPECT_EQ(scripted->errors, QStringList({"Chyba příkazu"}));
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.provest()->isEnabled());
    ASSERT_TRUE(form.storno()->isEnabled());
    form.storno()->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(form.chyba()) << "the user saw the error";
}

TEST_F(SchemaChangeDialog, CannotBeClosedWhileRunning) {
    bool staysOpen = false;
    TsqAlterForm* dialog = nullptr;
    TsqAlterForm form(
        host, "", "Provozmat", "v", z,
        [&](const Prikazy&, const std::function<void(int, const sql::Sql&)>&) {
            dialog->close();
            dialog->reject();
            staysOpen = dialog->isVisible();
        },
        false);
    dialog = &form;
    form.show();
    form.provest()->click();
    EXPECT_TRUE(staysOpen);
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(SchemaChangeDialog, SilentDialogRunsByItselfAndRaisesAFailure) {
    EXPECT_TRUE(potvrdZmeny(host, "", z, recording(), true));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], texts(z.prikazy()));
    EXPECT_THROW(potvrdZmeny(host, "", z, failing(), true), PluginError);
    EXPECT_TRUE(scripted->errors.isEmpty()) << "the caller reports it";
}

} // namespace
