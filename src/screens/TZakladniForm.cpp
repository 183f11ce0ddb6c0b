#include "screens/TZakladniForm.h"

#include "screens/Centring.h"
#include "screens/InactivityWatch.h"
#include "screens/ScreenLook.h"
#include "screens/ScreenSession.h"
#include "screens/SecondMonitor.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace provozmat {

namespace {

constexpr int kVyskaPaneluLogo = 89;
constexpr int kOkrajTlacitek = 8;

QFrame* panel(QWidget* rodic, const char* jmeno) {
    auto* p = new QFrame(rodic);
    p->setObjectName(QString::fromLatin1(jmeno));
    return p;
}

QLabel* popisek(QWidget* rodic, const char* jmeno, int pixely) {
    auto* l = new QLabel(rodic);
    l->setObjectName(QString::fromLatin1(jmeno));
    l->setFont(tahoma(pixely));
    return l;
}

} // namespace

TZakladniForm::TZakladniForm(const Host& aOrvian, ScreenSession* aGD, QWidget* parent)
    : TfrCEAForm(aOrvian, parent, Qt::Dialog | Qt::FramelessWindowHint), PanelLogo(panel(this, "PanelLogo")),
      ImageLogo(popisek(PanelLogo, "ImageLogo", 12)), LabelLCD(popisek(PanelLogo, "LabelLCD", 40)),
      ImageNadpis(popisek(this, "ImageNadpis", 12)), LabelNadpis(popisek(this, "LabelNadpis", kPismoNadpisu)),
      LabelJmenoZam(popisek(this, "LabelJmenoZam", 24)), PanelMain(panel(this, "PanelMain")),
      PageControl(new QTabWidget(PanelMain)), PanelTlacitka(panel(this, "PanelTlacitka")),
      RadaTlacitek(nullptr), SpeedButtonFazeZpet(dotykoveTlacitko(QStringLiteral("Zpět"), PanelTlacitka)),
      GD_(aGD), krytZalozek_(panel(PanelMain, "PanelKrytZalozek")) {
    zaregistrujUdalostDruhyMonitor();
    setFont(tahoma(kPismoTlacitka));
    SpeedButtonFazeZpet->setObjectName(QStringLiteral("SpeedButtonFazeZpet"));
    connect(SpeedButtonFazeZpet, &QPushButton::clicked, this, [this] { chranene([this] { zpet(); }); });
    rozmisti();
    naCelouObrazovku();
}

int TZakladniForm::CasNeaktivitySecMax() noexcept {
    return HlidacNeaktivity::limit();
}

void TZakladniForm::rozmisti() {
    PanelLogo->setFixedHeight(kVyskaPaneluLogo);
    PanelLogo->setAutoFillBackground(true);
    QPalette bila = PanelLogo->palette();
    bila.setColor(QPalette::Window, Qt::white);
    PanelLogo->setPalette(bila);
    ImageLogo->setPixmap(style()
                             ->standardIcon(QStyle::SP_ComputerIcon)
                             .pixmap(64, 64)
                             .scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ImageLogo->setGeometry(12, (kVyskaPaneluLogo - 64) / 2, 64, 64);
    LabelLCD->setText(QStringLiteral("Odvádění výrobních operací"));
    LabelLCD->adjustSize();

    ImageNadpis->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(48, 48));
    auto* hlavicka = new QHBoxLayout;
    hlavicka->setContentsMargins(12, 6, 12, 6);
    hlavicka->addWidget(ImageNadpis);
    hlavicka->addWidget(LabelNadpis, 1);
    hlavicka->addWidget(LabelJmenoZam, 0, Qt::AlignRight | Qt::AlignVCenter);

    auto* obsah = new QVBoxLayout(PanelMain);
    obsah->setContentsMargins(12, 0, 12, 0);
    obsah->addWidget(PageControl);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    krytZalozek_->setAutoFillBackground(true);

    PanelTlacitka->setFixedHeight(kVyskaTlacitka + 2 * kOkrajTlacitek);
    RadaTlacitek = new QHBoxLayout(PanelTlacitka);
    RadaTlacitek->setContentsMargins(kOkrajTlacitek, kOkrajTlacitek, kOkrajTlacitek, kOkrajTlacitek);
    RadaTlacitek->setSpacing(kOkrajTlacitek);
    RadaTlacitek->addWidget(SpeedButtonFazeZpet);
    RadaTlacitek->addStretch(1);

    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(0);
    sloupec->addWidget(PanelLogo);
    sloupec->addLayout(hlavicka);
    sloupec->addWidget(PanelMain, 1);
    sloupec->addWidget(PanelTlacitka);
}

void TZakladniForm::naCelouObrazovku() {
    if (const QScreen* obrazovka = QGuiApplication::primaryScreen())
        setGeometry(QRect(QPoint(0, 0), obrazovka->geometry().size()));
}

void TZakladniForm::vycentrujLabelLCD() {
    LabelLCD->move(stredDoSuda(PanelLogo->width(), LabelLCD->width()),
                   stredDoSuda(PanelLogo->height(), LabelLCD->height()));
}

void TZakladniForm::zpet() {
    if (Faze_ > prvniFaze())
        vstupDoFaze(Faze_ - 1);
    else
        done(vysledekNicNepotvrzeno());
}

void TZakladniForm::zobrazStranku(QWidget* stranka) {
    for (int i = 0; i < PageControl->count(); ++i)
        PageControl->widget(i)->setVisible(PageControl->widget(i) == stranka);
    PageControl->setCurrentWidget(stranka);
    // A page hidden before keeps the size it had then until the page control is laid out anew;
    // it fills the page area at once, so that what it centres is centred when it shows.
    if (stranka && stranka->parentWidget())
        stranka->setGeometry(stranka->parentWidget()->contentsRect());
}

void TZakladniForm::showEvent(QShowEvent* event) {
    TfrCEAForm::showEvent(event);
    chranene([this] {
        // The tab strip stays hidden under a plain panel; the screen switches pages itself.
        const QRect strana = PageControl->geometry();
        krytZalozek_->setGeometry(strana.left(), strana.top(), strana.width(),
                                  PageControl->tabBar()->sizeHint().height() + 4);
        krytZalozek_->raise();
        krytZalozek_->show();
        if (GD_) {
            HlidacNeaktivity::nastavLimit(GD_->casNeaktivitySecMax());
            speedButtonAkce()->hide();
            LabelJmenoZam->setText(GD_->jmenoZamestnance());
        }
    });
}

void TZakladniForm::resizeEvent(QResizeEvent* event) {
    TfrCEAForm::resizeEvent(event);
    chranene([this] {
        PanelLogo->resize(width(), PanelLogo->height());
        vycentrujLabelLCD();
    });
}

void TZakladniForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    TfrCEAForm::keyPressEvent(event);
}

bool TZakladniForm::event(QEvent* event) {
    if (event->type() == kUdalostDruhyMonitor) {
        chranene([this] { presunNaDruhyMonitor(*this); });
        return true;
    }
    return TfrCEAForm::event(event);
}

} // namespace provozmat
