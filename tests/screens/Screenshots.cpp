// provozmat-screenshots OUTDIR: renders the terminal's windows offscreen to PNG files, so that
// they can be looked at without a terminal: every dialog kind and button set, each kind of
// progress window, both touch keyboards, a screen with a grid and its page buttons, a button
// matrix, the login screen in each phase and login method, and the shutdown screen. The screen is 1280 ×
// 1024, the font Tahoma (or its Wine stand-in).

#include "ScriptedHost.h"
#include "TerminalFonts.h"

#include "screens/ButtonMatrix.h"
#include "screens/PageScrollButtons.h"
#include "screens/ScreenLook.h"
#include "screens/TAkce.h"
#include "screens/TDialogForm.h"
#include "screens/TVypnutiLCDForm.h"
#include "screens/TZakladniForm.h"
#include "screens/TouchKeyboard.h"
#include "screens/TpfrPrihlaseni.h"
#include "screens/TypedGrid.h"
#include "terminal/GlobalData.h"
#include "terminal/RecordedDialogs.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>

namespace provozmat {
namespace {

class Snimky {
public:
    explicit Snimky(QString slozka) : slozka_(std::move(slozka)) {}

    void uloz(QWidget& okno, const QString& jmeno) {
        okno.show();
        QApplication::processEvents();
        const bool ok = okno.grab().save(QDir(slozka_).filePath(jmeno + QStringLiteral(".png")));
        std::printf("%s %s\n", ok ? "saved" : "FAILED", qPrintable(jmeno));
        chyby_ += ok ? 0 : 1;
    }
    int chyby() const { return chyby_; }

private:
    QString slozka_;
    int chyby_ = 0;
};

void dialogy(Snimky& snimky) {
    const QString kratky = QStringLiteral("Operace byla zahájena.");
    const QString stredni =
        QStringLiteral("Pracovník 1042 má na pracovišti LIS-02 rozpracovanou operaci 30 "
                       "výrobního příkazu VP-2026-0117. Chcete ji ukončit a zahájit novou?");
    const QString dlouhy =
        QString(QStringLiteral("Nelze odvést materiál: skladová pozice nemá dostatečný stav. ")).repeated(30);
    struct Pripad {
        const char* jmeno;
        TypDialogu typ;
        TDialogBtnType tlacitka;
        QString text;
    };
    const std::vector<Pripad> pripady = {
        {"dialog-warning-ok", TypDialogu::Upozorneni, TDialogBtnType::dOk, kratky},
        {"dialog-error-ok", TypDialogu::Chyba, TDialogBtnType::dOk, stredni},
        {"dialog-information-ok", TypDialogu::Informace, TDialogBtnType::dOk, kratky},
        {"dialog-confirmation-yes-no", TypDialogu::Potvrzeni, TDialogBtnType::dAnoNe, stredni},
        {"dialog-confirmation-yes-no-back", TypDialogu::Potvrzeni, TDialogBtnType::dAnoNeStorno, stredni},
        {"dialog-error-long", TypDialogu::Chyba, TDialogBtnType::dOk, dlouhy},
    };
    for (const Pripad& p : pripady) {
        TDialogForm d(Host(), p.typ, p.tlacitka, p.text, true);
        snimky.uloz(d, QString::fromLatin1(p.jmeno));
    }
}

void prubehy(Snimky& snimky) {
    bool stop = false;
    {
        auto a = TAkce::CShow0(QStringLiteral("Načítám operace..."), nullptr);
        snimky.uloz(*a, QStringLiteral("progress-text"));
        TAkce::Kill(a);
    }
    {
        auto a = TAkce::CShow1(QStringLiteral("Tisk štítků"), 0, 12, &stop, false, true);
        a->Progres1(4);
        snimky.uloz(*a, QStringLiteral("progress-one-bar-stop"));
        TAkce::Kill(a);
    }
    {
        auto a = TAkce::CShow2(QStringLiteral("Odvádění materiálu"), QStringLiteral("Skladová pozice 3 z 7"),
                               0, 7, nullptr, false);
        a->Progres1(2);
        a->SetProgres2(0, 7);
        a->Progres2(3);
        snimky.uloz(*a, QStringLiteral("progress-two-bars"));
        TAkce::Kill(a);
    }
}

void klavesnice(Snimky& snimky) {
    QWidget okno;
    auto* sloupec = new QVBoxLayout(&okno);
    auto* pole = new QLineEdit(&okno);
    sloupec->addWidget(pole);
    auto* standard = new TDotykovaKlavesnice(RozlozeniKlavesnice::Standard, Host(), &okno);
    sloupec->addWidget(standard);
    snimky.uloz(okno, QStringLiteral("keyboard-standard"));

    QWidget okno2;
    auto* sloupec2 = new QVBoxLayout(&okno2);
    sloupec2->addWidget(new QLineEdit(&okno2));
    auto* posunuta = new TDotykovaKlavesnice(RozlozeniKlavesnice::Standard, Host(), &okno2);
    sloupec2->addWidget(posunuta);
    posunuta->klavesa(QStringLiteral("⇧"))->click();
    snimky.uloz(okno2, QStringLiteral("keyboard-standard-shift"));

    QWidget okno3;
    auto* sloupec3 = new QVBoxLayout(&okno3);
    sloupec3->addWidget(new QLineEdit(&okno3));
    sloupec3->addWidget(new TDotykovaKlavesnice(RozlozeniKlavesnice::NumPad, Host(), &okno3));
    snimky.uloz(okno3, QStringLiteral("keyboard-numpad"));
}

// A terminal screen showing a list of operations with its page buttons.
class UkazkovaObrazovka : public TZakladniForm {
public:
    UkazkovaObrazovka() : TZakladniForm(Host(), nullptr) {
        LabelNadpis->setText(QStringLiteral("Přehled operací"));
        LabelJmenoZam->setText(QStringLiteral("Novák Jan"));
        auto* stranka = new QWidget;
        PageControl->addTab(stranka, QStringLiteral("Seznam"));
        auto* radek = new QHBoxLayout(stranka);
        mrizka = new TTypovanaMrizka(Host(), stranka);
        radek->addWidget(mrizka, 1);
        radek->addWidget(new TStrankovani(mrizka, Host(), stranka), 0, Qt::AlignTop);
        mrizka->nastavSloupce({
            {QStringLiteral("ukazka_Prikaz"), QStringLiteral("Prikaz"), QStringLiteral("Příkaz"),
             TypSloupce::Text, QString(), true, 220},
            {QStringLiteral("ukazka_Operace"), QStringLiteral("Operace"), QStringLiteral("Operace"),
             TypSloupce::Text, QString(), true, 330},
            {QStringLiteral("ukazka_Kusy"), QStringLiteral("Kusy"), QStringLiteral("Kusy"), TypSloupce::Cislo,
             QStringLiteral(",0.###;-,0.###"), true, 160},
            {QStringLiteral("ukazka_Zahajeno"), QStringLiteral("Zahajeno"), QStringLiteral("Zahájeno"),
             TypSloupce::Datum, QStringLiteral("dd.MM. hh:mm"), true, 220},
            {QStringLiteral("ukazka_Stroj"), QStringLiteral("Stroj"), QStringLiteral("Stroj"),
             TypSloupce::Zaskrtavatko, QString(), true, 110},
            {QStringLiteral("ukazka_ID"), QStringLiteral("ID"), QStringLiteral("ID"), TypSloupce::Cislo,
             QString(), false, 80},
        });
        std::vector<TModelMrizky::Radek> radky;
        std::vector<std::optional<QColor>> barvy;
        const QDateTime zacatek(QDate(2026, 12, 14), QTime(6, 0));
        for (int i = 0; i < 40; ++i) {
            radky.push_back({QStringLiteral("VP-2026-%1").arg(117 + i, 4, 10, QChar(u'0')),
                             QStringLiteral("%1 Svařování rámu").arg(10 * (i % 7 + 1)),
                             1250.5 * (i + 1) / 3.0, zacatek.addSecs(600 * i), i % 3 == 0, i});
            barvy.push_back(i % 5 == 2 ? std::optional<QColor>(QColor(255, 230, 200)) : std::nullopt);
        }
        mrizka->model().nastavRadky(std::move(radky), std::move(barvy));
        mrizka->selectRow(1);
        for (const char* popisek : {"Zahájení\noperace", "Ukončení\noperace", "Přerušení"})
            RadaTlacitek->insertWidget(RadaTlacitek->count() - 1,
                                       dotykoveTlacitko(QString::fromUtf8(popisek), PanelTlacitka, 200));
    }
    TTypovanaMrizka* mrizka;
};

void obrazovka(Snimky& snimky) {
    UkazkovaObrazovka o;
    snimky.uloz(o, QStringLiteral("screen-base-grid"));
}

void matice(Snimky& snimky) {
    auto host = testhost::ScriptedHost::create();
    testhost::Table tabulka{{QStringLiteral("ID"), QStringLiteral("Umisteni"), QStringLiteral("Stav"),
                             QStringLiteral("BtnTxtColor")},
                            {}};
    for (int i = 0; i < 14; ++i)
        tabulka.rows.push_back(
            {testhost::v(i + 1),
             testhost::v(
                 QStringLiteral("Regál %1 - police %2 - velmi dlouhý název").arg(i / 4 + 1).arg(i % 4 + 1)),
             i % 4 == 3 ? testhost::vnull() : testhost::v(QStringLiteral("%1 ks").arg(10 * i)),
             i % 5 == 0 ? testhost::v(255) : testhost::vnull()});
    host->answer(QStringLiteral("SELECT ID, Umisteni, Stav, BtnTxtColor FROM Umisteni"), tabulka);
    QWidget okno;
    okno.setFont(tahoma(kPismoTlacitka)); // as on a terminal screen
    okno.resize(1000, 520);
    auto* radek = new QHBoxLayout(&okno);
    auto* box = new QScrollArea(&okno);
    radek->addWidget(box, 1);
    radek->addWidget(new TStrankovani(box, Host(), &okno), 0, Qt::AlignTop);
    okno.show();
    QApplication::processEvents();
    naplnMaticiTlacitek(*box, Host{ov::ComPtr<ov::IOrvian>(host.get())},
                        sql::Sql("SELECT ID, Umisteni, Stav, BtnTxtColor FROM Umisteni"), {19, true, 200, 83},
                        [](TlacitkoMatice&) {});
    snimky.uloz(okno, QStringLiteral("button-matrix"));
}

// The login screen in each phase and login method, the shutdown screen in both of its phases.
template <class Obrazovka> class VeFazi : public Obrazovka {
public:
    using Obrazovka::Obrazovka;
    void faze(int f) { this->vstupDoFaze(f); }
};

void prihlaseni(Snimky& snimky) {
    auto host = testhost::ScriptedHost::create();
    const Host orvian{ov::ComPtr<ov::IOrvian>(host.get())};
    // No configuration row: the defaults, changed below per picture.
    host->answerContaining(QStringLiteral("FROM KTab_LCDKonfigurace7EK"),
                           testhost::Table{{QStringLiteral("ID")}, {}});
    host->answerContaining(QStringLiteral("FROM TabHGlob"), testhost::Table{{QStringLiteral("ID")}, {}});
    RecordedDialogs dialogy;
    struct Pripad {
        TZpusobPrihlaseni zpusob;
        int faze;
        const char* jmeno;
    };
    for (const Pripad& p : {Pripad{zpCislem, 0, "login-number"}, Pripad{zpUSBCteckou, 0, "login-chip"},
                            Pripad{zpCislem, 1, "login-password"}}) {
        TGlobalData gd(orvian, dialogy);
        gd.konfigurace().PrihlaseniZpusob = p.zpusob;
        gd.konfigurace().PrihlaseniPozadovatHeslo = true;
        VeFazi<TpfrPrihlaseni> o(orvian, gd);
        o.show();
        QApplication::processEvents();
        if (p.faze == 1) {
            o.faze(1);
            o.LabelJmenoZam->setText(QStringLiteral("Novák Jan"));
            o.EditHe_Heslo->setText(QStringLiteral("tajne"));
        } else if (p.zpusob == zpCislem) {
            o.EditHe_CisloZamestnance->setText(QStringLiteral("123"));
        } else {
            o.EditHe_KodCipu->setText(QStringLiteral("0042A"));
        }
        snimky.uloz(o, QString::fromLatin1(p.jmeno));
    }

    VeFazi<TVypnutiLCDForm> vypnuti(orvian);
    vypnuti.show();
    QApplication::processEvents();
    for (const char* klavesa : {"1", "2", "3"})
        vypnuti.tlacitkoKlavesnice(QChar::fromLatin1(*klavesa))->click();
    snimky.uloz(vypnuti, QStringLiteral("shutdown-password"));
    vypnuti.faze(TVypnutiLCDForm::fPotvrzeni);
    snimky.uloz(vypnuti, QStringLiteral("shutdown-confirm"));
}

} // namespace
} // namespace provozmat

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: provozmat-screenshots OUTDIR\n");
        return 2;
    }
    QTemporaryDir docasna;
    const QString konfigurace = QDir(docasna.path()).filePath(QStringLiteral("screen.json"));
    QFile soubor(konfigurace);
    if (soubor.open(QIODevice::WriteOnly))
        soubor.write(R"({"screens": [{"name": "terminal", "x": 0, "y": 0, "width": 1280, "height": 1024,
                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    soubor.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + konfigurace.toLocal8Bit());
    QApplication aplikace(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Orvian"));
    if (!provozmat::test::nactiTahomu())
        std::fprintf(stderr, "Tahoma is not available; the pictures use another font\n");
    const QString slozka = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(slozka);
    provozmat::Snimky snimky(slozka);
    provozmat::dialogy(snimky);
    provozmat::prubehy(snimky);
    provozmat::klavesnice(snimky);
    provozmat::obrazovka(snimky);
    provozmat::matice(snimky);
    provozmat::prihlaseni(snimky);
    return snimky.chyby() == 0 ? 0 : 1;
}
