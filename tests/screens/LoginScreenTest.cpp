// The login and shutdown screens on the development host's database, driven as a worker would:
// each login method with and without a password, refusals, the serial reader, the main screen
// (a scripted stand-in) and its errors, inactivity, and switching the terminal off.

#include "ScreenDriver.h"
#include "TerminalDatabase.h"

#include "base/PluginError.h"
#include "screens/InactivityWatch.h"
#include "screens/MainScreenLaunch.h"
#include "screens/TVypnutiLCDForm.h"
#include "screens/TZakladniForm.h"
#include "screens/TerminalScreenSession.h"
#include "screens/TpfrPrihlaseni.h"
#include "terminal/ComPortName.h"
#include "terminal/GlobalData.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <pty.h>
#include <unistd.h>

using namespace provozmat;
using namespace provozmat::test;
using namespace std::chrono_literals;

namespace {

// Runs the event loop until the condition holds or three seconds pass.
template <class F> bool dockejSe(F podminka) {
    QDeadlineTimer konec(3s);
    while (!podminka() && !konec.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return podminka();
}

class Prihlaseni : public TerminalDatabase {
protected:
    void SetUp() override { zalozZamestnance(); }
    void TearDown() override {
        nastavHlavniObrazovku({});
        TerminalDatabase::TearDown();
    }

    // The login screen for a session of this configuration, shown and active.
    std::unique_ptr<TpfrPrihlaseni> ukaz(int zpusob, bool heslo) {
        nastavZakladniRadek(zpusob, heslo, "_VstupniKodLCD", "_HesloLCD");
        gd = std::make_unique<TGlobalData>(host, terminal);
        auto obrazovka = std::make_unique<TpfrPrihlaseni>(host, *gd);
        obrazovka->show();
        QApplication::setActiveWindow(obrazovka.get());
        obrazovka->activateWindow();
        QCoreApplication::processEvents();
        return obrazovka;
    }

    // The main screen stand-in: records the worker it was opened for.
    void hlavniObrazovka(std::function<void()> behem = {}) {
        nastavHlavniObrazovku([this, behem](const Host&, TGlobalData& sezeni) {
            otevreno.append(sezeni.GetoZamestnanec().CisloZamestnance);
            if (behem)
                behem();
        });
    }

    static QString viditelnaStranka(TpfrPrihlaseni& o) {
        QStringList stranky;
        for (QWidget* s : {o.TabSheetCisloZamestnance, o.TabSheetChip, o.TabSheetHeslo})
            if (s->isVisibleTo(&o))
                stranky << s->objectName();
        return stranky.join(u',');
    }

    // Types into the field of the window in front (a closed main screen leaves no window active).
    static void zadej(QLineEdit* pole, const QString& text) {
        QApplication::setActiveWindow(pole->window());
        pole->setFocus();
        ScreenDriver::napis(text);
        ScreenDriver::klavesa(Qt::Key_Return, QStringLiteral("\r"));
    }

    std::unique_ptr<TGlobalData> gd;
    QList<int> otevreno;
};

TEST_F(Prihlaseni, ByNumberWithPassword) {
    hlavniObrazovka();
    auto o = ukaz(0, true);
    EXPECT_EQ(o->windowTitle(), "Přihlášení");
    EXPECT_EQ(o->Faze(), 0);
    EXPECT_EQ(viditelnaStranka(*o), "TabSheetCisloZamestnance");
    EXPECT_TRUE(o->LabelJmenoZam->text().isEmpty());
    EXPECT_FALSE(ScreenDriver::tlacitko(*o, QStringLiteral("SpeedButtonAkce")));

    zadej(o->EditHe_CisloZamestnance, QStringLiteral("999"));
    EXPECT_EQ(terminal.chyby, QStringList{"Zaměstnanec nebyl nalezen."});
    EXPECT_EQ(o->Faze(), 0);
    EXPECT_TRUE(o->EditHe_CisloZamestnance->text().isEmpty());

    zadej(o->EditHe_CisloZamestnance, QStringLiteral("123"));
    ASSERT_EQ(o->Faze(), 1);
    EXPECT_EQ(viditelnaStranka(*o), "TabSheetHeslo");
    EXPECT_FALSE(o->LabelJmenoZam->text().isEmpty());

    zadej(o->EditHe_Heslo, QStringLiteral("spatne"));
    EXPECT_EQ(terminal.chyby.last(), "Heslo nebylo korektně zadáno.");
    EXPECT_EQ(o->Faze(), 1) << "a refused password keeps the password page";
    ScreenDriver::stiskni(*o, QStringLiteral("Zpět"));
    EXPECT_EQ(o->Faze(), 0);
    EXPECT_EQ(viditelnaStranka(*o), "TabSheetCisloZamestnance");
    ScreenDriver::stiskni(*o, QStringLiteral("Zpět"));
    EXPECT_EQ(o->Faze(), 0) << "\"Zpět\" in phase 0 does nothing";
    EXPECT_TRUE(o->isVisible());

    zadej(o->EditHe_CisloZamestnance, QStringLiteral("123"));
    zadej(o->EditHe_Heslo, QStringLiteral("tajne"));
    EXPECT_EQ(otevreno, QList<int>{123});
    EXPECT_EQ(o->Faze(), 0) << "the main screen closed: the next worker";
    EXPECT_FALSE(gd->identifikovan());
    EXPECT_TRUE(o->EditHe_CisloZamestnance->text().isEmpty());
}

TEST_F(Prihlaseni, ByNumberWithoutPasswordOpensTheMainScreenAtOnce) {
    hlavniObrazovka();
    auto o = ukaz(0, false);
    o->EditHe_CisloZamestnance->setFocus();
    ScreenDriver::napis(QStringLiteral("4a2"));
    EXPECT_EQ(o->EditHe_CisloZamestnance->text(), "42") << "the number field takes digits only";
    ScreenDriver::klavesa(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(otevreno, QList<int>{42});
    EXPECT_TRUE(terminal.chyby.isEmpty()) << terminal.chyby.join(u'|').toStdString();
}

TEST_F(Prihlaseni, ByKeyboardLikeReaderWithPassword) {
    hlavniObrazovka();
    auto o = ukaz(1, true);
    EXPECT_EQ(viditelnaStranka(*o), "TabSheetChip");
    EXPECT_EQ(o->EditHe_KodCipu->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(gd->konfigurace().oComPortCteckaCipu->pouzivat()) << "a keyboard-like reader needs no port";
    zadej(o->EditHe_KodCipu, QStringLiteral("0042a"));
    ASSERT_EQ(o->Faze(), 1) << terminal.chyby.join(u'|').toStdString();
    zadej(o->EditHe_Heslo, QStringLiteral("tajne"));
    EXPECT_EQ(otevreno, QList<int>{123});
}

TEST_F(Prihlaseni, TheMainScreensErrorIsShownAfterTheLogout) {
    nastavHlavniObrazovku(
        [](const Host&, TGlobalData&) { throw PluginError(QStringLiteral("Přehled nelze načíst.")); });
    auto o = ukaz(0, false);
    zadej(o->EditHe_CisloZamestnance, QStringLiteral("42"));
    EXPECT_EQ(terminal.chyby, QStringList{"Přehled nelze načíst."});
    EXPECT_EQ(o->Faze(), 0);
    EXPECT_FALSE(gd->identifikovan());

    nastavHlavniObrazovku({});
    zadej(o->EditHe_CisloZamestnance, QStringLiteral("42"));
    EXPECT_EQ(terminal.chyby.last(),
              "Funkce \1TfrLCDPrehledOperaci\1 není v tomto sestavení pluginu k dispozici.");
    EXPECT_EQ(o->Faze(), 0);
}

// A pseudo-terminal pair standing for the serial reader; the port name COM7 resolves to it.
class Ctecka {
public:
    Ctecka() {
        if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0)
            throw std::runtime_error("openpty failed");
        qputenv(kPromennaPortu, ttyname(slave_));
    }
    ~Ctecka() {
        qunsetenv(kPromennaPortu);
        ::close(slave_);
        ::close(master_);
    }
    Ctecka(const Ctecka&) = delete;
    Ctecka& operator=(const Ctecka&) = delete;
    void posli(const QByteArray& data) const {
        if (::write(master_, data.constData(), static_cast<std::size_t>(data.size())) != data.size())
            throw std::runtime_error("write to the pty failed");
    }
    static constexpr const char* kPromennaPortu = "PROVOZMAT_COM7";

private:
    int master_ = -1;
    int slave_ = -1;
};

TEST_F(Prihlaseni, BySerialReaderWithoutAKeyAndItsPortFreeUnderTheMainScreen) {
    Ctecka ctecka;
    sql("UPDATE KTab_LCDKonfigurace7EK SET COM_Port=N'COM7', COM_PocetOriznutoZleva=1, "
        "COM_PocetOriznutoZprava=1");
    bool portVolny = false;
    hlavniObrazovka([&] {
        // A helper's login opens the same port while the worker works.
        TComPortModule pomocnik;
        pomocnik.ComPort = QStringLiteral("COM7");
        pomocnik.setPouzivat(true);
        portVolny = pomocnik.otevreny();
    });
    auto o = ukaz(2, false);
    EXPECT_EQ(viditelnaStranka(*o), "TabSheetChip");
    ASSERT_TRUE(gd->konfigurace().oComPortCteckaCipu->otevreny());
    ctecka.posli("[0042A]");
    ASSERT_TRUE(dockejSe([&] { return !otevreno.isEmpty(); })) << terminal.chyby.join(u'|').toStdString();
    EXPECT_EQ(otevreno, QList<int>{123});
    EXPECT_TRUE(portVolny);
    EXPECT_TRUE(gd->konfigurace().oComPortCteckaCipu->otevreny())
        << "back in phase 0 the reader listens again";
}

TEST_F(Prihlaseni, AReaderCodeIsIgnoredOnThePasswordPageAndUnderTheMainScreen) {
    int kodyVHlavni = 0;
    TpfrPrihlaseni* prihlaseni = nullptr;
    hlavniObrazovka([&] {
        prihlaseni->kodZeCtecky(QStringLiteral("O'Neil"));
        kodyVHlavni = static_cast<int>(otevreno.size());
    });
    auto o = ukaz(2, true);
    prihlaseni = o.get();
    o->kodZeCtecky(QStringLiteral("0042A"));
    ASSERT_EQ(o->Faze(), 1);
    EXPECT_FALSE(gd->konfigurace().oComPortCteckaCipu->pouzivat())
        << "the reader leaves use with the chip page";
    o->kodZeCtecky(QStringLiteral("O'Neil"));
    EXPECT_EQ(o->Faze(), 1);
    EXPECT_EQ(gd->identifikovany()->CisloZamestnance, 123);
    zadej(o->EditHe_Heslo, QStringLiteral("tajne"));
    EXPECT_EQ(otevreno, QList<int>{123});
    EXPECT_EQ(kodyVHlavni, 1);
    EXPECT_TRUE(terminal.chyby.isEmpty()) << terminal.chyby.join(u'|').toStdString();
}

// The watch reads the test's clock while the object lives.
class HodinyTestu {
public:
    HodinyTestu() {
        HlidacNeaktivity::instance().nastavHodiny([this] { return ted; });
    }
    ~HodinyTestu() {
        HlidacNeaktivity::instance().nastavHodiny([] { return std::chrono::steady_clock::now(); });
    }
    HodinyTestu(const HodinyTestu&) = delete;
    HodinyTestu& operator=(const HodinyTestu&) = delete;
    std::chrono::steady_clock::time_point ted = std::chrono::steady_clock::now();
};

TEST_F(Prihlaseni, InactivityClosesTheMainScreenAndForgetsAPendingPassword) {
    HodinyTestu hodiny;
    auto& ted = hodiny.ted;
    // Time passes with the watch's check every second, as its timer runs it.
    const auto uplyne = [&](int sekundy) {
        for (int i = 0; i < sekundy; ++i) {
            ted += 1s;
            HlidacNeaktivity::instance().zkontroluj();
        }
    };
    sql("UPDATE KTab_LCDKonfigurace7EK SET MaxCasNeaktivitaMin=1");
    int zavrenoSVysledkem = -1;
    nastavHlavniObrazovku([&](const Host& h, TGlobalData& sezeni) {
        TerminalScreenSession relace(sezeni);
        TZakladniForm hlavni(h, &relace);
        ScreenDriver::kdyzSeZobrazi([&](QWidget&) { uplyne(61); });
        zavrenoSVysledkem = hlavni.exec();
    });
    auto o = ukaz(0, true);
    zadej(o->EditHe_CisloZamestnance, QStringLiteral("123"));
    zadej(o->EditHe_Heslo, QStringLiteral("tajne"));
    EXPECT_EQ(zavrenoSVysledkem, QDialog::Rejected);
    EXPECT_EQ(o->Faze(), 0);
    EXPECT_FALSE(gd->identifikovan());

    zadej(o->EditHe_CisloZamestnance, QStringLiteral("123"));
    ASSERT_EQ(o->Faze(), 1);
    uplyne(61);
    EXPECT_TRUE(dockejSe([&] { return o->Faze() == 0; }));
    EXPECT_FALSE(gd->identifikovan()) << "a worker whose password is pending is forgotten";
}

// --- switching off ------------------------------------------------------------------------------

TEST_F(Prihlaseni, KonecWithoutAShutdownPasswordEndsAtOnceLoggingOut) {
    auto o = ukaz(0, true);
    zadej(o->EditHe_CisloZamestnance, QStringLiteral("123"));
    ASSERT_EQ(o->Faze(), 1);
    ScreenDriver::stiskni(*o, QStringLiteral("Konec"));
    EXPECT_FALSE(o->isVisible()) << "the launch ends";
    EXPECT_FALSE(gd->identifikovan());
}

TEST_F(Prihlaseni, TheShutdownPasswordIsTypedComparedAsTextAndConfirmed) {
    sql("UPDATE KTab_LCDKonfigurace7EK SET HesloLCDQuit=1234");
    QStringList chyby;
    QString stavPoChybe;
    // A wrong password with a leading zero, "c" clears, the right one, then the confirmation.
    ScreenDriver::kdyzSeZobrazi([&](QWidget& okno) {
        auto& v = dynamic_cast<TVypnutiLCDForm&>(okno);
        EXPECT_EQ(v.LabelNumberPanel->text(), "Ukončovací heslo");
        EXPECT_FALSE(v.tlacitkoKlavesnice(u',')->isVisibleTo(&v));
        ScreenDriver::napis(QStringLiteral("01234"));
        EXPECT_EQ(v.NumberPanel->text(), "*****");
        ScreenDriver::kdyzSeZobrazi(
            [&](QWidget& dialog) {
                chyby = ScreenDriver::popisky(dialog);
                ScreenDriver::stiskni(dialog, QStringLiteral("OK"));
            },
            &v);
        ScreenDriver::klavesa(Qt::Key_Return, QStringLiteral("\r"));
        stavPoChybe = v.NumberPanel->text();
        ScreenDriver::napis(QStringLiteral("c"));
        EXPECT_EQ(v.NumberPanel->text(), "");
        ScreenDriver::napis(QStringLiteral("12o<34x"));
        EXPECT_EQ(v.NumberPanel->text(), "****") << "\"o\" and \"<\" press nothing";
        ScreenDriver::klavesa(Qt::Key_Backspace);
        ScreenDriver::stiskni(v, QStringLiteral("4"));
        ScreenDriver::stiskni(v, QStringLiteral("OK"));
        EXPECT_EQ(v.Faze(), TVypnutiLCDForm::fPotvrzeni);
        ScreenDriver::stiskni(v, QStringLiteral("Ukončit evidenci na LCD"));
    });
    EXPECT_TRUE(TVypnutiLCDForm::go(host));
    EXPECT_TRUE(chyby.contains(QStringLiteral("Nesprávné heslo."))) << chyby.join(u'|').toStdString();
    EXPECT_EQ(stavPoChybe, "*****") << "the typed text stays after a refusal";

    ScreenDriver::kdyzSeZobrazi(
        [](QWidget& okno) { ScreenDriver::stiskni(okno, QStringLiteral("SpeedButtonStorno")); });
    EXPECT_FALSE(TVypnutiLCDForm::go(host)) << "\"Zpět\" keeps the terminal running";

    ScreenDriver::kdyzSeZobrazi([&](QWidget& okno) {
        ScreenDriver::kdyzSeZobrazi(
            [](QWidget& dialog) { ScreenDriver::stiskni(dialog, QStringLiteral("OK")); }, &okno);
        ScreenDriver::stiskni(okno, QStringLiteral("OK"));
        EXPECT_EQ(dynamic_cast<TVypnutiLCDForm&>(okno).Faze(), TVypnutiLCDForm::fHeslo)
            << "nothing typed compares the empty text";
        okno.close();
    });
    EXPECT_FALSE(TVypnutiLCDForm::go(host)) << "Esc and closing are not an end";
}

} // namespace
