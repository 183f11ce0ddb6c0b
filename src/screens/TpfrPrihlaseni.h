#pragma once
// The terminal's home screen "Přihlášení": a worker identifies himself by his number or his chip
// (a keyboard-like reader or the serial reader), gives his password when the configuration asks
// for it, and then works in the main screen, which this screen opens modally. When the main
// screen closes the worker is logged out and the screen waits for the next one. It stays until
// the terminal is switched off with "Konec".
//
// Phases: 0 identification, 1 password, 2 working (main screen open). The serial reader is in
// use only while the chip page shows for the serial login method, so its port is closed while the
// main screen is open and a helper's login can open it. After the inactivity limit the screen
// returns to phase 0 and forgets a worker whose password is pending.

#include "screens/TZakladniForm.h"
#include "screens/TerminalScreenSession.h"

#include <memory>

class QLineEdit;
class QWidget;

namespace provozmat {

class TBarCodeEd;
class TGlobalData;

class TpfrPrihlaseni : public TZakladniForm {
public:
    enum TFaze : int { fIdentifikace = 0, fHeslo = 1, fPrace = 2 };

    TpfrPrihlaseni(const Host& aOrvian, TGlobalData& aGD, QWidget* parent = nullptr);
    ~TpfrPrihlaseni() override;

    // Creates the screen for the session, shows it modally until the terminal is switched off.
    static void go(const Host& aOrvian, TGlobalData& aGD);

    // A code from the serial reader: into the chip field, then the confirmation of the phase.
    void kodZeCtecky(const QString& kod);

    QLabel* Image1;
    QWidget* TabSheetChip;
    QWidget* TabSheetCisloZamestnance;
    QWidget* TabSheetHeslo;
    QFrame* PanelCip;
    QFrame* PanelZamestnanec;
    QFrame* PanelHeslo;
    QLineEdit* EditHe_KodCipu;
    QLineEdit* EditHe_CisloZamestnance;
    QLineEdit* EditHe_Heslo;
    QFrame* PanelStorno;
    QPushButton* SpeedButtonStorno;

protected:
    void vstupDoFaze(int faze) override;
    void zpet() override;
    bool jePrihlasovaci() const override { return true; }

    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    QWidget* postavStranku(const char* jmenoStranky, QFrame*& panel, const char* jmenoPanelu,
                           const QString& popisek, QLineEdit*& edit, const char* jmenoEditu, bool skryty);
    void nastavCtecku();
    // Enter in an edit field or a reader code: identification in phase 0, the password in phase 1.
    void potvrzeni();
    void potvrdFazi();
    void otevriHlavniObrazovku();
    void konec();

    TGlobalData& gd_;
    TerminalScreenSession relace_;
    std::unique_ptr<TBarCodeEd> kodCipu_;
    std::unique_ptr<TBarCodeEd> cisloZamestnance_;
    std::unique_ptr<TBarCodeEd> heslo_;
    bool potvrzuje_ = false;
};

} // namespace provozmat
