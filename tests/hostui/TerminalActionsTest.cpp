// The host-side actions of the terminal on the development host's database: the launch from the
// event-log browse, a new configuration copied from the current row, a worker's terminal password,
// and the two small dialogs they show.

#include "TerminalDatabase.h"

#include "hostui/BrowseActions.h"
#include "hostui/NewConfiguration.h"
#include "hostui/TdmPlgEALCD.h"
#include "hostui/TerminalPassword.h"
#include "hostui/TfrmDotazNaHeslo.h"
#include "hostui/TfrmZadaniNazvuPocitace.h"

#include "base/PluginError.h"
#include "definitions/BrowseDefinitions.h"
#include "devhost/BrowseCatalog.h"
#include "terminal/ComputerName.h"
#include "terminal/GlobalData.h"
#include "terminal/TerminalLaunch.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace provozmat;
using namespace provozmat::test;

namespace {

class TerminalActions : public TerminalDatabase {
protected:
    QString pocet(const char* tabulka) {
        return hodnota(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabulka)));
    }
    QString idZamestnance(int cislo) {
        return hodnota(QStringLiteral("SELECT ID FROM TabCisZam WHERE Cislo=%1").arg(cislo));
    }
};

// --- the launch ---------------------------------------------------------------------------------

TEST_F(TerminalActions, TheLaunchActionRunsTheRegisteredLoginScreen) {
    const QString evidence = QStringLiteral("{BF80E26F-61C4-44B3-A9B3-063377855266}");
    TdmPlgEALCD akce(ZalozeniAkci{.host = host, .editorClass = {}, .browse = b_LCDTerminal});
    nastavTerminalniObrazovky({});
    try {
        akce.SpustAkci(evidence);
        ADD_FAILURE() << "the launch ran without a login screen";
    } catch (const PluginError& e) {
        EXPECT_EQ(e.message(), "Funkce \1TpfrPrihlaseni\1 není v tomto sestavení pluginu k dispozici.");
    }

    int prihlaseni = 0;
    nastavTerminalniObrazovky({.dialogy = [](const Host&) { return std::make_unique<RecordedDialogs>(); },
                               .prihlaseni = [&](const Host&, TGlobalData&) { ++prihlaseni; }});
    akce.SpustAkci(evidence);
    nastavTerminalniObrazovky({});
    EXPECT_EQ(prihlaseni, 1);
    EXPECT_EQ(windows.refreshed.size(), 1u);
}

// --- a new configuration ------------------------------------------------------------------------

TEST_F(TerminalActions, ANewConfigurationCopiesTheCurrentRowUnderTheEnteredName) {
    const Promenna pocitac(kPromennaNazvuPocitace, QStringLiteral("KANCELAR"));
    sql("UPDATE KTab_LCDKonfigurace7EK SET MaxCasNeaktivitaMin=20, COM_Port=N'COM3' WHERE ID=0");
    QString nabidnuto;
    novaKonfiguraceZOznacene(vPrehledu(prehledKonfiguraci(), 0), [&](const Host&, QString& nazev) {
        nabidnuto = nazev;
        nazev = QStringLiteral("O'DILNA");
        return true;
    });
    EXPECT_EQ(nabidnuto, "KANCELAR") << "the dialog offers this computer's name";
    EXPECT_EQ(
        hodnota("SELECT CAST(ID AS NVARCHAR(10)) + '|' + SysNazevSlSKodemCipu + '|' + SysNazevSlSHeslemZam + "
                "'|' + CAST(MaxCasNeaktivitaMin AS NVARCHAR(10)) + '|' + COM_Port + '|' + Autor + '|' + "
                "ISNULL(Zmenil, '-') FROM KTab_LCDKonfigurace7EK WHERE NazevPocitace=N'O''DILNA'"),
        "1|_VstupniKodLCD|_VstupniKodLCD|20|COM3|sa|-");
    ASSERT_FALSE(windows.browses.empty());
    EXPECT_EQ(windows.browses.back()->condition(), "hvw_LCDKonfigurace7EK.ID=1");
    EXPECT_EQ(windows.refreshed.size(), 1u);
}

TEST_F(TerminalActions, ANewConfigurationIsRefusedForANameInUseOrEmpty) {
    sql("INSERT KTab_LCDKonfigurace7EK(ID, NazevPocitace) VALUES(4, N'DILNA1')");
    const Host konfigurace = vPrehledu(prehledKonfiguraci(), 0);
    const auto zadej = [](const char* text) {
        return [text](const Host&, QString& nazev) {
            nazev = QString::fromUtf8(text);
            return true;
        };
    };
    dialogs.expectMessage("Tento název počítače je již použit.");
    novaKonfiguraceZOznacene(konfigurace, zadej("dilna1"));
    dialogs.expectMessage("Název počítače musí být vyplněn.");
    novaKonfiguraceZOznacene(konfigurace, zadej("   "));
    EXPECT_EQ(pocet("KTab_LCDKonfigurace7EK"), "2");
    EXPECT_TRUE(windows.refreshed.empty());

    novaKonfiguraceZOznacene(konfigurace, [](const Host&, QString&) { return false; });
    EXPECT_EQ(windows.refreshed.size(), 1u) << "Storno only refreshes";

    bool zeptano = false;
    novaKonfiguraceZOznacene(vPrehledu(prehledKonfiguraci(), std::nullopt), [&](const Host&, QString&) {
        zeptano = true;
        return true;
    });
    EXPECT_FALSE(zeptano) << "without a current row nothing happens";
    EXPECT_EQ(pocet("KTab_LCDKonfigurace7EK"), "2");
}

// --- a worker's terminal password ---------------------------------------------------------------

TEST_F(TerminalActions, APasswordSetInTheHostWorksAtTheTerminal) {
    zalozZamestnance();
    nastavZakladniRadek(0, true, "_VstupniKodLCD", "_HesloLCD");
    const QString bezRozsireni = idZamestnance(7);

    QString stare = QStringLiteral("(nezeptáno)");
    const auto heslo = [&](const QString& nove) {
        return [&stare, nove](const Host&, std::int64_t, QString& h) {
            stare = h;
            h = nove;
            return true;
        };
    };
    nastavHesloLCD(vPrehledu(devhost::kEmployeeBrowse, bezRozsireni.toLongLong()), heslo(QString()));
    EXPECT_EQ(stare, "");
    EXPECT_EQ(pocet("TabCisZam_Ext"), "2") << "an unchanged password writes nothing";

    nastavHesloLCD(vPrehledu(devhost::kEmployeeBrowse, bezRozsireni.toLongLong()), heslo("Šťáva'1"));
    EXPECT_EQ(pocet("TabCisZam_Ext"), "3");
    nastavHesloLCD(vPrehledu(devhost::kEmployeeBrowse, idZamestnance(123).toLongLong()), heslo("Žluť"));
    EXPECT_EQ(stare, "tajne");
    EXPECT_EQ(windows.refreshed.size(), 3u);

    TGlobalData gd(host, terminal);
    ASSERT_TRUE(gd.PrihlasitZamestnance("7"));
    EXPECT_TRUE(gd.ZadatHesloZamestnance("Šťáva'1")) << terminal.chyby.join(u'|').toStdString();
    ASSERT_TRUE(gd.PrihlasitZamestnance("123"));
    EXPECT_TRUE(gd.ZadatHesloZamestnance("Žluť")) << terminal.chyby.join(u'|').toStdString();
}

TEST_F(TerminalActions, APasswordNeedsAConfiguredColumnThatExists) {
    zalozZamestnance();
    const std::int64_t id = idZamestnance(123).toLongLong();
    bool zeptano = false;
    const DotazNaHeslo dotaz = [&](const Host&, std::int64_t, QString&) {
        zeptano = true;
        return false;
    };
    const struct {
        const char* sloupec;
        const char* zprava;
        std::size_t obnoveni; // refreshes after the action
    } cases[] = {
        {"", "Sloupec s heslem není v konfiguraci LCD vyplněn.", 0},
        {"_Neni", "Sloupec s heslem, který uveden v konfiguraci LCD, nad číselníkem zaměstnanců neexistuje",
         1},
        {"_HesloLCD] = N'' --", "není platný název sloupce", 2},
    };
    for (const auto& c : cases) {
        nastavZakladniRadek(0, true, "_VstupniKodLCD", QString::fromUtf8(c.sloupec));
        dialogs.expectMessage(QString::fromUtf8(c.zprava));
        nastavHesloLCD(vPrehledu(devhost::kEmployeeBrowse, id), dotaz);
        EXPECT_EQ(windows.refreshed.size(), c.obnoveni) << c.sloupec;
    }
    EXPECT_FALSE(zeptano);
    EXPECT_EQ(hodnota("SELECT _HesloLCD FROM TabCisZam_Ext WHERE _VstupniKodLCD=N'0042A'"), "tajne");

    nastavHesloLCD(vPrehledu(devhost::kEmployeeBrowse, std::nullopt), dotaz);
    EXPECT_FALSE(zeptano) << "without a current worker only the browse is refreshed";
    EXPECT_EQ(windows.refreshed.size(), 3u);
}

// --- the dialogs --------------------------------------------------------------------------------

void stiskni(QWidget* kde, int klavesa) {
    QKeyEvent stisk(QEvent::KeyPress, klavesa, Qt::NoModifier);
    QApplication::sendEvent(kde, &stisk);
}

TEST_F(TerminalActions, ThePasswordDialogShowsTheWorkerAndTakesTwentyCharactersInClearText) {
    zalozZamestnance();
    for (const auto& [klavesa, vysledek] :
         {std::pair{Qt::Key_Return, QDialog::Accepted}, std::pair{Qt::Key_Escape, QDialog::Rejected}}) {
        TfrmDotazNaHeslo dialog(host, idZamestnance(123).toLongLong(), QStringLiteral("tajne"));
        EXPECT_EQ(dialog.windowTitle(), "Nastavení přihlašovacího hesla zaměstnanci");
        EXPECT_EQ(dialog.cislo()->text(), "123");
        EXPECT_EQ(dialog.jmeno()->text(), "Jan");
        EXPECT_EQ(dialog.prijmeni()->text(), "Novák");
        EXPECT_TRUE(dialog.cislo()->isReadOnly());
        EXPECT_EQ(dialog.heslo()->text(), "tajne");
        EXPECT_EQ(dialog.heslo()->echoMode(), QLineEdit::Normal);
        dialog.heslo()->setText(QString(25, u'x'));
        EXPECT_EQ(dialog.heslo()->text().size(), 20);
        dialog.show();
        stiskni(dialog.heslo(), klavesa);
        EXPECT_EQ(dialog.result(), vysledek) << klavesa;
    }
    TfrmDotazNaHeslo nikdo(host, 999, QString());
    EXPECT_EQ(nikdo.cislo()->text(), "");
}

TEST_F(TerminalActions, TheComputerNameDialogOffersItsNameWithOkAndStorno) {
    TfrmZadaniNazvuPocitace dialog(QStringLiteral("DILNA3"));
    EXPECT_EQ(dialog.windowTitle(), "Zadání názvu počítače");
    EXPECT_EQ(dialog.cNAzevPocitace()->text(), "DILNA3");
    EXPECT_EQ(dialog.bOK()->text(), "OK");
    EXPECT_EQ(dialog.bStorno()->text(), "Storno");
    dialog.show();
    dialog.bStorno()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

} // namespace
