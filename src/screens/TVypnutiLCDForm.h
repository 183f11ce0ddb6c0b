#pragma once
// Decides whether the terminal may be switched off. When this computer's configuration holds a
// shutdown password, the worker types it on the keypad (or a keyboard) and confirms with
// "Ukončit evidenci na LCD"; without one the terminal ends at once, without the screen. The
// screen has no session: it runs without a logged-in worker.

#include "screens/TZakladniForm.h"

#include <QString>

#include <vector>

class QPushButton;

namespace provozmat {

class TVypnutiLCDForm : public TZakladniForm {
public:
    enum TFaze : int { fHeslo = 0, fPotvrzeni = 1 };

    explicit TVypnutiLCDForm(const Host& aOrvian, QWidget* parent = nullptr);

    // True when the terminal is to end: at once without a shutdown password, else when the
    // password was typed and the end confirmed.
    static bool go(const Host& Orvian);

    bool FUkoncit = false;

    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QLabel* LabelNumberPanel;
    QLabel* NumberPanel;
    QFrame* CalcPanel;
    QPushButton* SpeedButtonOdhlasit;
    QPushButton* SpeedButtonStorno;

    // The keypad button whose caption starts with that character (letters without regard to case).
    QPushButton* tlacitkoKlavesnice(QChar znak) const;

protected:
    void vstupDoFaze(int faze) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void postavKlavesnici();
    // A keypad button by the first character of its caption.
    void stisk(QChar prvniZnak);
    void potvrd();

    QString FHesloStr;
    std::vector<QPushButton*> klavesy_;
};

} // namespace provozmat
