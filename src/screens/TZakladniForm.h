#pragma once
// The base of every terminal screen: a full-screen window without border; at the top the white
// PanelLogo with ImageLogo and the centred LabelLCD, below it a picture, LabelNadpis and the
// worker's name in LabelJmenoZam, the working area PanelMain with the page control PageControl
// (its tab strip covered), and at the bottom PanelTlacitka with SpeedButtonFazeZpet ("Zpět").
//
// A screen walks through phases: vstupDoFaze() enters one; "Zpět" enters the previous phase and
// in the first one closes the screen with the result for nothing confirmed. Esc never closes a
// screen. The screen moves onto the second monitor on the event of SecondMonitor.h.

#include "screens/TfrCEAForm.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;

namespace provozmat {

class ScreenSession;

class TZakladniForm : public TfrCEAForm {
public:
    // CreateGD: aGD may be null (a screen without a session).
    TZakladniForm(const Host& aOrvian, ScreenSession* aGD, QWidget* parent = nullptr);

    // The inactivity limit that the screens took over from the session (60 when not positive).
    static int CasNeaktivitySecMax() noexcept;

    ScreenSession* GD() const noexcept { return GD_; }
    int Faze() const noexcept { return Faze_; }

    QFrame* PanelLogo;
    QLabel* ImageLogo;
    QLabel* LabelLCD;
    QLabel* ImageNadpis;
    QLabel* LabelNadpis;
    QLabel* LabelJmenoZam;
    QFrame* PanelMain;
    QTabWidget* PageControl;
    QFrame* PanelTlacitka;
    QHBoxLayout* RadaTlacitek; // the buttons of PanelTlacitka after "Zpět"
    QPushButton* SpeedButtonFazeZpet;

protected:
    // Enters a phase: the screen sets its page and loads the phase's data. The base keeps Faze.
    virtual void vstupDoFaze(int faze) { Faze_ = faze; }
    virtual int prvniFaze() const { return 0; }
    // The result of a screen closed without anything confirmed.
    virtual int vysledekNicNepotvrzeno() const { return QDialog::Rejected; }
    std::optional<int> vysledekPriNeaktivite() const override { return vysledekNicNepotvrzeno(); }

    // "Zpět": the previous phase, or closing in the first one.
    virtual void zpet();
    // Shows the phase's page of PageControl and hides the others.
    void zobrazStranku(QWidget* stranka);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rozmisti();
    void naCelouObrazovku();
    void vycentrujLabelLCD();

    ScreenSession* GD_;
    int Faze_ = 0;
    QFrame* krytZalozek_;
};

} // namespace provozmat
