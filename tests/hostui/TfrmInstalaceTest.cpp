// The installation form and the installation as the plug-in list starts it, on the development
// host's database: the form's texts and colours, a silent run that needs nobody, a confirmed run
// that ends the host, Storno, and a form that cannot be closed while the steps run.

#include "HostDatabaseFixture.h"
#include "QtApplication.h"
#include "RawSql.h"

#include "base/Format.h"
#include "definitions/Preparation.h"
#include "hostui/InstallationRun.h"
#include "hostui/TfrmInstalace.h"
#include "hostui/TsqAlterForm.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace provozmat;
using namespace provozmat::test;

namespace {

// Catches the application's quit request, so that the test program goes on.
class QuitCatcher : public QObject {
public:
    QuitCatcher() { QCoreApplication::instance()->installEventFilter(this); }
    ~QuitCatcher() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Quit)
            return false;
        ++quits;
        return true;
    }
    int quits = 0;
};

// Plays the user: presses whatever the window on top offers. The press is posted, so that the
// timer is free to fire again inside the dialogs the press opens.
class Robot {
public:
    explicit Robot(std::function<void(QWidget*)> press) : press_(std::move(press)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* top = QApplication::activeModalWidget())
                press_(top);
        });
        timer_.start(5);
    }

private:
    std::function<void(QWidget*)> press_;
    QTimer timer_;
};

void press(QPushButton* button) {
    if (button->isEnabled())
        QTimer::singleShot(0, button, &QPushButton::click);
}

void pressRun(QWidget* top) {
    if (auto* form = dynamic_cast<TfrmInstalace*>(top))
        press(form->bOK());
    else if (auto* dialog = dynamic_cast<TsqAlterForm*>(top))
        press(dialog->provest());
}

class InstallationForm : public QtApplicationTest {
protected:
    void SetUp() override {
        database = std::make_unique<Database>();
        // The process's definitions, prepared as the run dispatch prepares them.
        pripravDefiniceProcesu(pluginOwner(), database->h.host);
    }
    void TearDown() override {
        EXPECT_TRUE(database->dialogs.unexpected().empty())
            << database->dialogs.unexpected().front().toStdString();
        EXPECT_EQ(database->dialogs.pending(), 0u);
        database.reset();
    }

    QString one(const QString& sql) {
        HostQuery q = database->host.openSql(test::rawSql(sql));
        return q.eof() ? QString() : q.value(0).toString();
    }

    // The fixture of the definitions' tests, reused here for the host database.
    struct Database : HostDatabaseFixture {
        void TestBody() override {}
        using HostDatabaseFixture::d;
        using HostDatabaseFixture::dialogs;
        using HostDatabaseFixture::h;
        using HostDatabaseFixture::host;
        using HostDatabaseFixture::workstation;
    };
    std::unique_ptr<Database> database;
};

TEST_F(InstallationForm, ShowsTitleButtonsAndTheGaugeInTheHostsLook) {
    const IdentitaInstalace identita = identitaInstalace();
    Instalace instalace(database->host, database->d, identita, false, {});
    TfrmInstalace form(database->host, instalace, identita, QImage(), 0xFFFFFF, false);
    EXPECT_EQ(form.labelPrihlaseni()->text(), "Kontrola pluginu Terminatek (2.0.2026.0826)");
    EXPECT_TRUE(form.labelPrihlaseni()->font().bold());
    EXPECT_EQ(form.bOK()->text(), "Spustit");
    EXPECT_EQ(form.bStorno()->text(), "Storno");
    for (const QWidget* w :
         {static_cast<QWidget*>(form.labelPrihlaseni()), static_cast<QWidget*>(form.bOK())})
        EXPECT_EQ(w->font().family(), "Tahoma");
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form.procPruh()->minimum(), 0);
    EXPECT_EQ(form.procPruh()->maximum(), 13);
    EXPECT_GE(form.width(), form.labelPrihlaseni()->sizeHint().width());
}

TEST_F(InstallationForm, GaugeTakesThePluginsColourOnlyWithALogo) {
    EXPECT_EQ(barvaHostitele(9736464), QColor(16, 145, 148));
    EXPECT_EQ(barvaHostitele(0x0000FF), QColor(255, 0, 0));
    const IdentitaInstalace identita = identitaInstalace();
    QImage logo(16, 16, QImage::Format_RGB32);
    logo.fill(Qt::black);
    const struct {
        QImage logo;
        std::uint32_t colour;
        QColor shown;
    } cases[] = {
        {QImage(), 0x0000FF, QColor(16, 145, 148)},
        {logo, 0xFFFFFF, QColor(16, 145, 148)},
        {logo, 0x0000FF, QColor(255, 0, 0)},
    };
    for (const auto& c : cases) {
        Instalace instalace(database->host, database->d, identita, false, {});
        TfrmInstalace form(database->host, instalace, identita, c.logo, c.colour, false);
        EXPECT_EQ(form.procPruh()->palette().color(QPalette::Highlight), c.shown) << c.colour;
    }
}

TEST_F(InstallationForm, SilentRunNeedsNobodyAndLeavesTheHostRunning) {
    QuitCatcher quit;
    spustInstalaci(database->host, true);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(
        one("SELECT VerzePluginu + N'/' + CAST(CAST(ZmenyOK AS INT) AS NVARCHAR(1)) FROM TabPluginInfo"),
        "020020260826/1");
    EXPECT_TRUE(database->workstation->restartRequested());
    EXPECT_EQ(quit.quits, 0);
}

TEST_F(InstallationForm, ConfirmedRunTellsTheUserAndEndsTheHost) {
    QuitCatcher quit;
    database->dialogs.expectMessage("Aplikace Orvian bude ukončena.");
    {
        const Robot user(pressRun);
        spustInstalaci(database->host, false);
    }
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(one("SELECT CAST(ZmenyOK AS INT) FROM TabPluginInfo"), "1");
    EXPECT_EQ(quit.quits, 1);
    EXPECT_FALSE(database->workstation->restartRequested()) << "the host ends anyway";
}

TEST_F(InstallationForm, StornoInstallsNothing) {
    QuitCatcher quit;
    {
        const Robot user([](QWidget* top) {
            if (auto* form = dynamic_cast<TfrmInstalace*>(top))
                press(form->bStorno());
        });
        spustInstalaci(database->host, false);
    }
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(one("SELECT COUNT(*) FROM TabPluginInfo"), "0");
    EXPECT_EQ(quit.quits, 0);
}

TEST_F(InstallationForm, CannotBeClosedWhileTheStepsRun) {
    IdentitaInstalace identita = identitaInstalace();
    TfrmInstalace* shown = nullptr;
    bool staysOpen = false;
    QString label;
    identita.vlastniInstalacniProcedura = [&](const Host&) {
        shown->close();
        shown->reject();
        staysOpen = shown->isVisible() && shown->pracuje();
        label = shown->labelCoTestuji()->text();
        return true;
    };
    Instalace instalace(database->host, database->d, identita, true,
                        potvrzeniBezVyberu([](const QString&, const ZmenySchematu&) { return true; }));
    TfrmInstalace form(database->host, instalace, identita, QImage(), 0xFFFFFF, true);
    shown = &form;
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_TRUE(staysOpen);
    EXPECT_EQ(label, "Vlastní instalace");
    EXPECT_EQ(form.labelCoTestuji()->text(), "===  hotovo  ===");
    EXPECT_EQ(form.procPruh()->value(), form.procPruh()->maximum());
    EXPECT_TRUE(form.vysledek().dokonceno);
}

} // namespace
