// The guard of the plug-in's windows: whatever a slot throws is shown through the host's error
// display, even when that display fails too, and never reaches Qt's event loop; the dialog whose
// slot failed stays open.

#include "QtApplication.h"
#include "ScriptedHost.h"

#include "base/Host.h"
#include "base/PluginError.h"
#include "base/SlotGuard.h"
#include "hostui/TsqAlterForm.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <new>

using namespace provozmat;

namespace {

class SlotGuard : public test::QtApplicationTest {
protected:
    ov::ComPtr<testhost::ScriptedHost> scripted = testhost::ScriptedHost::create();
    Host host{ov::ComPtr<ov::IOrvian>(scripted.get())};
};

TEST_F(SlotGuard, WhateverASlotThrowsIsShownByTheHost) {
    const struct {
        const char* what;
        std::function<void()> slot;
        QString shown;
    } cases[] = {
        {"plug-in error", [] { throw PluginError(QStringLiteral("Chyba pluginu")); }, "Chyba pluginu"},
        {"allocation failure", [] { throw std::bad_alloc(); }, "Nedostatek paměti"},
        {"something else", [] { throw 42; }, "Neznámá chyba"},
        {"nothing thrown", [] {}, QString()},
    };
    for (const auto& c : cases) {
        scripted->errors.clear();
        guardedSlot(host, c.slot);
        EXPECT_EQ(scripted->errors, c.shown.isNull() ? QStringList() : QStringList{c.shown}) << c.what;
    }
}

TEST_F(SlotGuard, FailingErrorDisplayEndsNothing) {
    scripted->failingOperation = QStringLiteral("ShowError");
    guardedSlot(host, [] { throw PluginError(QStringLiteral("Chyba pluginu")); });
    guardedSlot(host, [] { throw std::bad_alloc(); });
    // The guard returned both times; once the display works again, errors are shown again.
    scripted->failingOperation.clear();
    guardedSlot(host, [] { throw PluginError(QStringLiteral("Další chyba")); });
    EXPECT_EQ(scripted->errors.last(), "Další chyba");
}

TEST_F(SlotGuard, DialogWhoseHostFailsInASlotStaysOpen) {
    scripted->failContaining(QStringLiteral("SELECT DB_NAME()"), QStringLiteral("Databáze je nedostupná"));
    ZmenySchematu z;
    z.pridejKTabulce("T", "C", "popis", "ALTER TABLE T ADD C INT NULL", PoradiPrikazu::Bezne);
    TsqAlterForm form(
        host, "", "Provozmat", "v", z, [](const Prikazy&, const auto&) {}, false);
    form.show();
    form.zalohovani()->click();
    EXPECT_EQ(scripted->errors, QStringList{"Databáze je nedostupná"});
    EXPECT_TRUE(form.isVisible());
}

} // namespace
