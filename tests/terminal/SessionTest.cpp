// The terminal session: its refusals, its dialogs and progress window, two sessions side by side
// on one host interface, and the launch that frees the session whatever the login screen does.

#include "TerminalDatabase.h"

#include "base/PluginError.h"
#include "terminal/GlobalData.h"
#include "terminal/TerminalLaunch.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace provozmat;
using namespace provozmat::test;

namespace {

class Session : public TerminalDatabase {
protected:
    void SetUp() override {
        zalozZamestnance();
        nastavZakladniRadek(0, true, "_VstupniKodLCD", "_HesloLCD");
    }
};

QString odmitnuti(TGlobalData& gd) {
    try {
        gd.GetoZamestnanec();
    } catch (const PluginError& e) {
        return e.message();
    }
    return QStringLiteral("(přihlášen)");
}

TEST_F(Session, NoWorkIsForAWorkerWhoseIdentityIsIncomplete) {
    TGlobalData gd(host, terminal);
    EXPECT_EQ(odmitnuti(gd), "Zaměstnanec není přihlášen.");
    EXPECT_FALSE(gd.ZadatHesloZamestnance("tajne"));
    EXPECT_EQ(terminal.chyby, QStringList{"Zaměstnanec není přihlášen."});
    ASSERT_TRUE(gd.PrihlasitZamestnance("123"));
    EXPECT_EQ(odmitnuti(gd), "Zaměstnanec ještě nezadal heslo.");
    ASSERT_TRUE(gd.ZadatHesloZamestnance("tajne"));
    EXPECT_EQ(odmitnuti(gd), "(přihlášen)");
    EXPECT_TRUE(gd.ZadatHesloZamestnance("jine")) << "a password given once is not asked again";
}

TEST_F(Session, DialogsAndTheProgressWindowGoThroughTheInterface) {
    TGlobalData gd(host, terminal);
    gd.ZobrazInfo("Doklad vytvořen.");
    gd.ZobrazChybu("Chyba.");
    terminal.odpovedi = {true};
    EXPECT_TRUE(gd.ZobrazDotazAnoNe("Opravdu?"));
    EXPECT_FALSE(gd.ZobrazDotazAnoNe("Ještě jednou?"));
    EXPECT_EQ(terminal.informace, QStringList{"Doklad vytvořen."});
    EXPECT_EQ(terminal.chyby, QStringList{"Chyba."});
    EXPECT_EQ(terminal.dotazy, (QStringList{"Opravdu?", "Ještě jednou?"}));

    gd.zahajAkci("Ukončuji operaci");
    gd.zahajAkci("Čekám na doklad");
    EXPECT_TRUE(gd.akceZobrazena());
    gd.ukonciAkci();
    gd.ukonciAkci();
    EXPECT_FALSE(gd.akceZobrazena());
    EXPECT_FALSE(terminal.akceOtevrena);
    EXPECT_EQ(terminal.akce, (QStringList{"Ukončuji operaci", "Čekám na doklad"}));
}

TEST_F(Session, TwoSessionsOnOneHostInterfaceKeepTheirOwnWorkers) {
    RecordedDialogs pomocnik;
    TGlobalData terminalGd(host, terminal);
    ASSERT_TRUE(terminalGd.PrihlasitZamestnance("123"));
    ASSERT_TRUE(terminalGd.ZadatHesloZamestnance("tajne"));
    {
        TGlobalData pomocnikGd(host, pomocnik);
        ASSERT_TRUE(pomocnikGd.PrihlasitZamestnance("7"));
        EXPECT_FALSE(pomocnikGd.ZadatHesloZamestnance("tajne"));
        EXPECT_EQ(pomocnik.chyby, QStringList{"Heslo nebylo korektně zadáno."});
        EXPECT_EQ(terminalGd.GetoZamestnanec().CisloZamestnance, 123);
    }
    EXPECT_EQ(terminalGd.GetoZamestnanec().CisloZamestnance, 123);
    EXPECT_TRUE(terminal.chyby.isEmpty());
}

// Dialogs that the launch owns and that report to the test's record.
class PredavaneDialogy final : public TerminalDialogs {
public:
    explicit PredavaneDialogy(RecordedDialogs& cil) : cil_(cil) {}
    void zobrazChybu(const QString& text) override { cil_.zobrazChybu(text); }
    void zobrazInfo(const QString& text) override { cil_.zobrazInfo(text); }
    bool zobrazDotazAnoNe(const QString& text) override { return cil_.zobrazDotazAnoNe(text); }
    void zahajAkci(const QString& text) override { cil_.zahajAkci(text); }
    void ukonciAkci() override { cil_.ukonciAkci(); }

private:
    RecordedDialogs& cil_;
};

TEST_F(Session, TheLaunchFreesTheSessionAlwaysAndRefreshesAfterANormalEnd) {
    int prihlaseni = 0;
    bool chyba = false;
    const TerminalniObrazovky obrazovky{
        .dialogy = [this](const Host&) { return std::make_unique<PredavaneDialogy>(terminal); },
        .prihlaseni =
            [&](const Host&, TGlobalData& gd) {
                ++prihlaseni;
                EXPECT_TRUE(gd.PrihlasitZamestnance("42"));
                gd.zahajAkci("Pracuji");
                if (chyba)
                    throw std::runtime_error("login screen failed");
            },
    };
    spustTerminal(host, obrazovky);
    EXPECT_EQ(prihlaseni, 1);
    EXPECT_FALSE(terminal.akceOtevrena) << "the freed session closed its progress window";
    EXPECT_EQ(windows.refreshed.size(), 1u);

    chyba = true;
    EXPECT_THROW(spustTerminal(host, obrazovky), std::runtime_error);
    EXPECT_FALSE(terminal.akceOtevrena);
    EXPECT_EQ(windows.refreshed.size(), 1u) << "no refresh after a failed launch";
}

TEST_F(Session, AFailingConfigurationQueryEndsTheLaunchBeforeTheLoginScreen) {
    sql("DROP TABLE KTab_LCDKonfigurace7EK");
    bool ukazano = false;
    const TerminalniObrazovky obrazovky{
        .dialogy = [this](const Host&) { return std::make_unique<PredavaneDialogy>(terminal); },
        .prihlaseni = [&](const Host&, TGlobalData&) { ukazano = true; },
    };
    EXPECT_THROW(spustTerminal(host, obrazovky), PluginError);
    EXPECT_FALSE(ukazano);
}

} // namespace
