#include "screens/TVypnutiLCDForm.h"

#include "screens/Centring.h"
#include "screens/ScreenLook.h"
#include "screens/TDialogForm.h"
#include "terminal/ConfigurationRow.h"

#include "base/HostQuery.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace provozmat {

namespace {

constexpr int kStranaKlavesy = 83;
constexpr int kMezeraKlaves = 6;
constexpr int kSirkaOdhlasit = 480;

struct Klavesa {
    const char* popisek;
    int radek;
    int sloupec;
    int sirka;
};

// The keypad: 7 8 9 C / 4 5 6 <- / 1 2 3 / 0 , OK, the "OK" key twice as wide.
constexpr Klavesa kKlavesy[] = {
    {"7", 0, 0, 1}, {"8", 0, 1, 1}, {"9", 0, 2, 1},  {"C", 0, 3, 1},  {"4", 1, 0, 1},
    {"5", 1, 1, 1}, {"6", 1, 2, 1}, {"<-", 1, 3, 1}, {"1", 2, 0, 1},  {"2", 2, 1, 1},
    {"3", 2, 2, 1}, {"0", 3, 0, 1}, {",", 3, 1, 1},  {"OK", 3, 2, 2},
};

} // namespace

TVypnutiLCDForm::TVypnutiLCDForm(const Host& aOrvian, QWidget* parent)
    : TZakladniForm(aOrvian, nullptr, parent), TabSheet2(new QWidget(PageControl)),
      TabSheet3(new QWidget(PageControl)), LabelNumberPanel(new QLabel(TabSheet2)),
      NumberPanel(new QLabel(TabSheet2)), CalcPanel(new QFrame(TabSheet2)),
      SpeedButtonOdhlasit(
          dotykoveTlacitko(QStringLiteral("Ukončit evidenci na LCD"), TabSheet3, kSirkaOdhlasit)),
      SpeedButtonStorno(dotykoveTlacitko(QStringLiteral("Zpět"), PanelTlacitka)) {
    setWindowTitle(QStringLiteral("Vypnutí evidence na LCD"));
    LabelNadpis->setText(QStringLiteral("Vypnutí evidence na LCD"));
    ImageNadpis->setPixmap(style()->standardIcon(QStyle::SP_BrowserStop).pixmap(48, 48));
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl->addTab(TabSheet2, QString());
    PageControl->addTab(TabSheet3, QString());

    LabelNumberPanel->setObjectName(QStringLiteral("LabelNumberPanel"));
    LabelNumberPanel->setFont(tahoma(kPismoNadpisu));
    NumberPanel->setObjectName(QStringLiteral("NumberPanel"));
    NumberPanel->setFont(tahoma(kPismoNadpisu));
    NumberPanel->setFrameShape(QFrame::Panel);
    NumberPanel->setFrameShadow(QFrame::Sunken);
    NumberPanel->setAlignment(Qt::AlignCenter);
    NumberPanel->setMinimumHeight(60);
    CalcPanel->setObjectName(QStringLiteral("CalcPanel"));
    postavKlavesnici();
    auto* heslo = new QVBoxLayout(TabSheet2);
    heslo->addStretch(1);
    heslo->addWidget(LabelNumberPanel, 0, Qt::AlignHCenter);
    heslo->addWidget(NumberPanel, 0, Qt::AlignHCenter);
    heslo->addWidget(CalcPanel, 0, Qt::AlignHCenter);
    heslo->addStretch(1);
    NumberPanel->setFixedWidth(CalcPanel->sizeHint().width());

    SpeedButtonOdhlasit->setObjectName(QStringLiteral("SpeedButtonOdhlasit"));
    auto* potvrzeni = new QVBoxLayout(TabSheet3);
    potvrzeni->addStretch(1);
    potvrzeni->addWidget(SpeedButtonOdhlasit, 0, Qt::AlignHCenter);
    potvrzeni->addStretch(1);
    connect(SpeedButtonOdhlasit, &QPushButton::clicked, this, [this] {
        chranene([this] {
            FUkoncit = true;
            done(QDialog::Accepted);
        });
    });

    // "Zpět" closes in either phase; the phase button of the base has no use here.
    SpeedButtonFazeZpet->hide();
    SpeedButtonStorno->setObjectName(QStringLiteral("SpeedButtonStorno"));
    RadaTlacitek->insertWidget(0, SpeedButtonStorno);
    connect(SpeedButtonStorno, &QPushButton::clicked, this,
            [this] { chranene([this] { done(QDialog::Rejected); }); });
}

void TVypnutiLCDForm::postavKlavesnici() {
    auto* mrizka = new QGridLayout(CalcPanel);
    mrizka->setSpacing(kMezeraKlaves);
    for (const Klavesa& k : kKlavesy) {
        const QString popisek = QString::fromLatin1(k.popisek);
        auto* tlacitko = dotykoveTlacitko(
            popisek, CalcPanel, k.sirka * kStranaKlavesy + (k.sirka - 1) * kMezeraKlaves, kStranaKlavesy);
        tlacitko->setObjectName(QStringLiteral("Klavesa_") + popisek);
        mrizka->addWidget(tlacitko, k.radek, k.sloupec, 1, k.sirka);
        connect(tlacitko, &QPushButton::clicked, this,
                [this, znak = popisek.front()] { chranene([this, znak] { stisk(znak); }); });
        klavesy_.push_back(tlacitko);
    }
    if (QPushButton* carka = tlacitkoKlavesnice(u','))
        carka->hide();
}

QPushButton* TVypnutiLCDForm::tlacitkoKlavesnice(QChar znak) const {
    for (QPushButton* k : klavesy_)
        if (k->text().remove(u'&').front().toUpper() == znak.toUpper())
            return k;
    return nullptr;
}

bool TVypnutiLCDForm::go(const Host& Orvian) {
    HostQuery q = Orvian.openSql(sql::statement(
        " IF ISNULL(convert(nvarchar,(SELECT HesloLCDQuit FROM KTab_LCDKonfigurace7EK WHERE ID= {} )),'')='' "
        "SELECT ukoncit=1 ELSE select ukoncit=0 ",
        {radekKonfiguracePocitace()}));
    if (!q.eof() && q.value(QStringLiteral("ukoncit")).toInt() == 1)
        return true;
    TVypnutiLCDForm obrazovka(Orvian);
    obrazovka.exec();
    return obrazovka.FUkoncit;
}

void TVypnutiLCDForm::showEvent(QShowEvent* event) {
    TZakladniForm::showEvent(event);
    if (!event->spontaneous())
        chranene([this] { vstupDoFaze(fHeslo); });
}

void TVypnutiLCDForm::vstupDoFaze(int faze) {
    TZakladniForm::vstupDoFaze(faze);
    if (faze == fHeslo) {
        FHesloStr.clear();
        LabelNumberPanel->setText(QStringLiteral("Ukončovací heslo"));
        NumberPanel->clear();
    }
    zobrazStranku(faze == fHeslo ? TabSheet2 : TabSheet3);
}

void TVypnutiLCDForm::stisk(QChar prvniZnak) {
    if (Faze() != fHeslo)
        return;
    if (prvniZnak.isDigit())
        FHesloStr += prvniZnak;
    else if (prvniZnak == u'C')
        FHesloStr.clear();
    else if (prvniZnak == u'<')
        FHesloStr.chop(1);
    else if (prvniZnak == u'O')
        potvrd();
    if (Faze() == fHeslo)
        NumberPanel->setText(QString(FHesloStr.size(), u'*'));
}

void TVypnutiLCDForm::potvrd() {
    HostQuery q =
        orvian().openSql(sql::statement(" SELECT heslo=ISNULL(convert(nvarchar,(SELECT HesloLCDQuit FROM "
                                        "KTab_LCDKonfigurace7EK WHERE ID= {}  )), '') ",
                                        {radekKonfiguracePocitace()}));
    const QString heslo = q.eof() ? QString() : q.value(QStringLiteral("heslo")).toString();
    if (heslo == FHesloStr)
        vstupDoFaze(fPotvrzeni);
    else
        TDialogForm::go(orvian(), TypDialogu::Chyba, TDialogBtnType::dOk, QStringLiteral("Nesprávné heslo."),
                        true);
}

void TVypnutiLCDForm::keyPressEvent(QKeyEvent* event) {
    if (Faze() != fHeslo || event->key() == Qt::Key_Escape) {
        TZakladniForm::keyPressEvent(event);
        return;
    }
    QPushButton* klavesa = nullptr;
    if (event->key() == Qt::Key_Backspace)
        klavesa = tlacitkoKlavesnice(u'<');
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        klavesa = tlacitkoKlavesnice(u'O');
    else if (!event->text().isEmpty()) {
        const QChar znak = event->text().front();
        // "<" and "O" stand for the keys "<-" and "OK", which only their own keys press.
        if (znak == u',' || znak == u'.')
            klavesa = tlacitkoKlavesnice(u',');
        else if (znak != u'<' && znak.toUpper() != u'O')
            klavesa = tlacitkoKlavesnice(znak);
    }
    if (klavesa) {
        event->accept();
        klavesa->click();
        return;
    }
    TZakladniForm::keyPressEvent(event);
}

} // namespace provozmat
