#include "screens/TpfrPrihlaseni.h"

#include "screens/Centring.h"
#include "screens/InactivityWatch.h"
#include "screens/MainScreenLaunch.h"
#include "screens/ScreenLook.h"
#include "screens/TBarCodeEd.h"
#include "screens/TVypnutiLCDForm.h"
#include "screens/TouchKeyboard.h"
#include "terminal/GlobalData.h"

#include "base/PluginError.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace provozmat {

namespace {

constexpr int kPismoEditu = 32;
constexpr int kSirkaEditu = 420;
constexpr int kSirkaZpet = 153;
constexpr int kSirkaKonec = 122;
constexpr int kSirkaObrazku = 116;
constexpr int kVyskaObrazku = 105;

QLineEdit* edit(QWidget* rodic, const char* jmeno, bool skryty) {
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    e->setFont(tahoma(kPismoEditu));
    e->setFixedWidth(kSirkaEditu);
    if (skryty) {
        e->setEchoMode(QLineEdit::Password);
        // One "*" per character, whatever the style's own password character is.
        e->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    }
    return e;
}

} // namespace

TpfrPrihlaseni::TpfrPrihlaseni(const Host& aOrvian, TGlobalData& aGD, QWidget* parent)
    : TZakladniForm(aOrvian, &relace_, parent), Image1(ImageNadpis), TabSheetChip(nullptr),
      TabSheetCisloZamestnance(nullptr), TabSheetHeslo(nullptr), PanelCip(nullptr), PanelZamestnanec(nullptr),
      PanelHeslo(nullptr), EditHe_KodCipu(nullptr), EditHe_CisloZamestnance(nullptr), EditHe_Heslo(nullptr),
      PanelStorno(new QFrame(PanelTlacitka)), SpeedButtonStorno(nullptr), gd_(aGD), relace_(aGD) {
    setWindowTitle(QStringLiteral("Přihlášení"));
    LabelNadpis->setText(QStringLiteral("Přihlášení zaměstnance"));
    LabelJmenoZam->setText(QStringLiteral("XXX XXX"));
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(kSirkaObrazku, kVyskaObrazku);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(
        style()
            ->standardIcon(QStyle::SP_ComputerIcon)
            .pixmap(64, 64)
            .scaled(kSirkaObrazku - 12, kVyskaObrazku - 12, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    TabSheetChip = postavStranku("TabSheetChip", PanelCip, "PanelCip", QStringLiteral("Přístupový kód"),
                                 EditHe_KodCipu, "EditHe_KodCipu", true);
    TabSheetCisloZamestnance = postavStranku("TabSheetCisloZamestnance", PanelZamestnanec, "PanelZamestnanec",
                                             QStringLiteral("Číslo zaměstnance"), EditHe_CisloZamestnance,
                                             "EditHe_CisloZamestnance", false);
    TabSheetHeslo = postavStranku("TabSheetHeslo", PanelHeslo, "PanelHeslo", QStringLiteral("Heslo"),
                                  EditHe_Heslo, "EditHe_Heslo", true);
    EditHe_CisloZamestnance->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*")), EditHe_CisloZamestnance));

    auto* cislice = new TDotykovaKlavesnice(RozlozeniKlavesnice::NumPad, aOrvian, PanelZamestnanec);
    PanelZamestnanec->layout()->addWidget(cislice);
    auto* klavesnice = new QHBoxLayout;
    klavesnice->addWidget(new TDotykovaKlavesnice(RozlozeniKlavesnice::Standard, aOrvian, PanelHeslo));
    klavesnice->addSpacing(24);
    klavesnice->addWidget(new TDotykovaKlavesnice(RozlozeniKlavesnice::NumPad, aOrvian, PanelHeslo));
    static_cast<QVBoxLayout*>(PanelHeslo->layout())->addLayout(klavesnice);
    for (QFrame* panel : {PanelCip, PanelZamestnanec, PanelHeslo})
        panel->setFixedSize(panel->sizeHint());

    SpeedButtonFazeZpet->setFixedSize(kSirkaZpet, kVyskaTlacitka);
    PanelStorno->setObjectName(QStringLiteral("PanelStorno"));
    PanelStorno->setAutoFillBackground(true);
    QPalette cervena = PanelStorno->palette();
    cervena.setColor(QPalette::Window, Qt::red);
    PanelStorno->setPalette(cervena);
    auto* storno = new QHBoxLayout(PanelStorno);
    storno->setContentsMargins(4, 4, 4, 4); // the red panel's visible border
    SpeedButtonStorno = dotykoveTlacitko(QStringLiteral("Konec"), PanelStorno, kSirkaKonec);
    SpeedButtonStorno->setObjectName(QStringLiteral("SpeedButtonStorno"));
    storno->addWidget(SpeedButtonStorno);
    // The red panel shows a few pixels around the button, within the bottom panel's height.
    constexpr int kOkrajCervene = 4;
    RadaTlacitek->setContentsMargins(8, kOkrajCervene, 8, kOkrajCervene);
    PanelStorno->setFixedSize(kSirkaKonec + 2 * kOkrajCervene, kVyskaTlacitka + 2 * kOkrajCervene);
    RadaTlacitek->addWidget(PanelStorno);
    connect(SpeedButtonStorno, &QPushButton::clicked, this, [this] { chranene([this] { konec(); }); });

    const auto potvrd = [this] { potvrzeni(); };
    kodCipu_ = std::make_unique<TBarCodeEd>(EditHe_KodCipu, potvrd);
    cisloZamestnance_ = std::make_unique<TBarCodeEd>(EditHe_CisloZamestnance, potvrd);
    heslo_ = std::make_unique<TBarCodeEd>(EditHe_Heslo, potvrd);
    nastavCtecku();
}

TpfrPrihlaseni::~TpfrPrihlaseni() {
    // The reader belongs to the session, which outlives this screen.
    TComPortModule& ctecka = *gd_.konfigurace().oComPortCteckaCipu;
    ctecka.SetPacket({});
    ctecka.setHlaseni({}, {});
    ctecka.setPouzivat(false);
}

QWidget* TpfrPrihlaseni::postavStranku(const char* jmenoStranky, QFrame*& panel, const char* jmenoPanelu,
                                       const QString& popisek, QLineEdit*& pole, const char* jmenoEditu,
                                       bool skryty) {
    auto* stranka = new QWidget(PageControl);
    stranka->setObjectName(QString::fromLatin1(jmenoStranky));
    panel = new QFrame(stranka);
    panel->setObjectName(QString::fromLatin1(jmenoPanelu));
    auto* sloupec = new QVBoxLayout(panel);
    sloupec->setSpacing(12);
    auto* nazev = new QLabel(popisek, panel);
    nazev->setFont(tahoma(kPismoNadpisu));
    sloupec->addWidget(nazev, 0, Qt::AlignHCenter);
    pole = edit(panel, jmenoEditu, skryty);
    sloupec->addWidget(pole, 0, Qt::AlignHCenter);
    PageControl->addTab(stranka, popisek);
    stranka->installEventFilter(this);
    return stranka;
}

void TpfrPrihlaseni::nastavCtecku() {
    TComPortModule& ctecka = *gd_.konfigurace().oComPortCteckaCipu;
    ctecka.SetPacket([this](TComPortModule&, const QString& kod) { chranene([&] { kodZeCtecky(kod); }); });
    // Shown after the current step, so that opening the port never shows a window from inside
    // the showing of this screen or a change of phase.
    const auto ukaz = [this](bool chyba) {
        return [this, chyba](const QString& text) {
            QTimer::singleShot(0, this, [this, chyba, text] {
                chranene([&] { chyba ? gd_.ZobrazChybu(text) : gd_.ZobrazInfo(text); });
            });
        };
    };
    ctecka.setHlaseni(ukaz(true), ukaz(false));
}

void TpfrPrihlaseni::go(const Host& aOrvian, TGlobalData& aGD) {
    TpfrPrihlaseni obrazovka(aOrvian, aGD);
    obrazovka.exec();
}

void TpfrPrihlaseni::showEvent(QShowEvent* event) {
    TZakladniForm::showEvent(event);
    if (!event->spontaneous())
        chranene([this] { vstupDoFaze(fIdentifikace); });
}

void TpfrPrihlaseni::vstupDoFaze(int faze) {
    TZakladniForm::vstupDoFaze(faze);
    const TKonfigurace& k = gd_.konfigurace();
    const bool cislo = faze == fIdentifikace && k.PrihlaseniZpusob == zpCislem;
    const bool cip =
        faze == fIdentifikace && (k.PrihlaseniZpusob == zpUSBCteckou || k.PrihlaseniZpusob == zpCOMCteckou);
    const bool heslo = faze == fHeslo && k.PrihlaseniPozadovatHeslo;
    if (QWidget* stranka = cislo   ? TabSheetCisloZamestnance
                           : cip   ? TabSheetChip
                           : heslo ? TabSheetHeslo
                                   : nullptr)
        zobrazStranku(stranka);
    else
        for (QWidget* s : {TabSheetCisloZamestnance, TabSheetChip, TabSheetHeslo})
            s->setVisible(false);
    // The serial reader listens only while its chip page shows; a keyboard-like reader types
    // into the chip field and needs no port.
    k.oComPortCteckaCipu->setPouzivat(cip && k.PrihlaseniZpusob == zpCOMCteckou);
    LabelJmenoZam->setText(faze == fIdentifikace ? QString() : relace_.jmenoZamestnance());

    switch (faze) {
    case fIdentifikace:
        if (cip)
            EditHe_KodCipu->setFocus();
        else if (cislo)
            EditHe_CisloZamestnance->setFocus();
        EditHe_KodCipu->clear();
        EditHe_CisloZamestnance->clear();
        break;
    case fHeslo:
        EditHe_Heslo->setFocus();
        EditHe_Heslo->clear();
        break;
    case fPrace:
        otevriHlavniObrazovku();
        break;
    default:
        break;
    }
}

void TpfrPrihlaseni::otevriHlavniObrazovku() {
    try {
        provozmat::otevriHlavniObrazovku(orvian(), gd_);
    } catch (...) {
        gd_.OdhlasitZamestnance();
        vstupDoFaze(fIdentifikace);
        throw;
    }
    gd_.OdhlasitZamestnance();
    vstupDoFaze(fIdentifikace);
}

void TpfrPrihlaseni::zpet() {
    if (Faze() == fHeslo)
        vstupDoFaze(fIdentifikace);
}

void TpfrPrihlaseni::kodZeCtecky(const QString& kod) {
    HlidacNeaktivity::instance().aktivita();
    if (Faze() != fIdentifikace || !TabSheetChip->isVisibleTo(this) || !isVisible())
        return;
    EditHe_KodCipu->setText(kod);
    potvrzeni();
}

void TpfrPrihlaseni::potvrzeni() {
    // One confirmation at a time: the main screen opened by one must not start another.
    if (potvrzuje_)
        return;
    const QScopedValueRollback<bool> probiha(potvrzuje_, true);
    chranene([this] {
        try {
            try {
                potvrdFazi();
            } catch (const std::exception& e) {
                rethrowTranslated(e);
            }
        } catch (const PluginError& e) {
            gd_.ZobrazChybu(e.message());
        }
    });
}

void TpfrPrihlaseni::potvrdFazi() {
    const TKonfigurace& k = gd_.konfigurace();
    switch (Faze()) {
    case fIdentifikace: {
        QString kod;
        if (k.PrihlaseniZpusob == zpCislem)
            kod = EditHe_CisloZamestnance->text();
        else if (k.PrihlaseniZpusob == zpUSBCteckou || k.PrihlaseniZpusob == zpCOMCteckou)
            kod = EditHe_KodCipu->text();
        if (!gd_.PrihlasitZamestnance(kod)) {
            EditHe_KodCipu->clear();
            EditHe_CisloZamestnance->clear();
            return;
        }
        vstupDoFaze(k.PrihlaseniPozadovatHeslo ? fHeslo : fPrace);
        break;
    }
    case fHeslo:
        if (gd_.ZadatHesloZamestnance(EditHe_Heslo->text()))
            vstupDoFaze(fPrace);
        break;
    default:
        break;
    }
}

void TpfrPrihlaseni::konec() {
    if (!TVypnutiLCDForm::go(orvian()))
        return;
    gd_.OdhlasitZamestnance();
    gd_.konfigurace().oComPortCteckaCipu->setPouzivat(false);
    // Not "OK": that would commit the entry of a focused edit field instead of closing.
    done(QDialog::Rejected);
}

bool TpfrPrihlaseni::event(QEvent* udalost) {
    if (udalost->type() == HlidacNeaktivity::udalostNeaktivity()) {
        // Inactivity: a worker whose password is pending is forgotten, a half-typed code too.
        chranene([this] {
            if (Faze() == fPrace)
                return;
            gd_.OdhlasitZamestnance();
            vstupDoFaze(fIdentifikace);
        });
        return true;
    }
    return TZakladniForm::event(udalost);
}

bool TpfrPrihlaseni::eventFilter(QObject* objekt, QEvent* udalost) {
    if (udalost->type() == QEvent::Resize) {
        for (QFrame* panel : {PanelCip, PanelZamestnanec, PanelHeslo})
            if (panel && panel->parent() == objekt)
                vycentruj(*panel);
    }
    return TZakladniForm::eventFilter(objekt, udalost);
}

} // namespace provozmat
