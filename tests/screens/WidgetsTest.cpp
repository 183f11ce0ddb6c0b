// The touch widgets: number masks, the typed grid and its stored layout, the button matrix, the
// bar-code entry field and the touch keyboard.

#include "QtApplication.h"
#include "ScreenDriver.h"
#include "ScriptedHost.h"

#include "screens/ButtonMatrix.h"
#include "screens/GridLayoutStore.h"
#include "screens/NumberMask.h"
#include "screens/TBarCodeEd.h"
#include "screens/TfrCEAForm.h"
#include "screens/TouchKeyboard.h"
#include "screens/TypedGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace provozmat {
namespace {

using test::ScreenDriver;
using testhost::v;

class WidgetsTest : public test::QtApplicationTest {};

TEST_F(WidgetsTest, NumberMaskTable) {
    struct Pripad {
        double hodnota;
        const char* maska;
        const char* text;
    };
    const std::vector<Pripad> pripady = {
        {1234.5, ",0.######;-,0.######", "1 234.5"},
        {-1234.5, ",0.######;-,0.######", "-1 234.5"},
        {0.0, ",0.######;-,0.######", "0"},
        {0.1234567, ",0.######;-,0.######", "0.123457"},
        {1234567.0, ",0.;-,0.", "1 234 567"},
        {2.5, ",0.;-,0.", "3"},
        {-2.5, ",0.;-,0.", "-3"},
        {-0.0004, ",0.###;-,0.###", "0"}, // rounds to zero: no minus
        {12.3456, ",0.###;-,0.###", "12.346"},
        {999.9996, ",0.###;-,0.###", "1 000"},
        {1234.5, "#,##0.00", "1 234.50"},
        {-1234.5, "#,##0.00", "-1 234.50"},
        {0.0, "#,##0.00", "0.00"},
        {0.5, "#.##", ".5"},
        {12.5, "", "12.5"},
        {-0.1, "", "-0.1"},
        {5.0, "0.0 ks", "5.0 ks"},
        {1.005, "0.00", "1.01"},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(formatujMaskou(p.hodnota, QString::fromUtf8(p.maska)), QString::fromUtf8(p.text))
            << p.hodnota << " " << p.maska;
}

SloupecMrizky sloupec(const char* komponenta, const char* nazev, TypSloupce typ = TypSloupce::Text,
                      const char* maska = "", bool viditelny = true) {
    return {QString::fromUtf8(komponenta),
            QString::fromUtf8(nazev),
            QString::fromUtf8(nazev),
            typ,
            QString::fromUtf8(maska),
            viditelny,
            120};
}

std::vector<SloupecMrizky> sloupceOperaci() {
    return {sloupec("hvw_Operace_Nazev", "Nazev"),
            sloupec("hvw_Operace_Kusy", "Kusy", TypSloupce::Cislo, ",0.###;-,0.###"),
            sloupec("hvw_Operace_Hotovo", "Hotovo", TypSloupce::Zaskrtavatko),
            sloupec("hvw_Operace_ID", "ID", TypSloupce::Cislo, "", false)};
}

class GridTest : public WidgetsTest {
protected:
    void SetUp() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, slozka_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, slozka_.path());
        mrizka_.nastavSloupce(sloupceOperaci());
        mrizka_.model().nastavRadky({{QStringLiteral("b"), 2.0, true, 11},
                                     {QStringLiteral("A"), 1.5, false, 12},
                                     {QStringLiteral("a"), 1.0, false, 13},
                                     {QStringLiteral("C"), 3.0, true, 14}});
    }
    QStringList nazvy() const {
        QStringList n;
        for (int r = 0; r < mrizka_.model().rowCount(); ++r)
            n << mrizka_.hodnota(r, QStringLiteral("Nazev")).toString() +
                     QString::number(mrizka_.hodnota(r, QStringLiteral("ID")).toInt());
        return n;
    }

    QTemporaryDir slozka_;
    TTypovanaMrizka mrizka_{Host()};
};

TEST_F(GridTest, SortsByOneOrMoreHeadersIgnoringCase) {
    mrizka_.stiskHlavicky(0, false);
    EXPECT_EQ(nazvy(), (QStringList{"A12", "a13", "b11", "C14"}));
    mrizka_.stiskHlavicky(0, false); // again: the other way, the equal "A"/"a" keep their order
    EXPECT_EQ(nazvy(), (QStringList{"C14", "b11", "A12", "a13"}));
    mrizka_.stiskHlavicky(2, false);
    mrizka_.stiskHlavicky(1, true); // then by pieces within "done"
    EXPECT_EQ(nazvy(), (QStringList{"a13", "A12", "b11", "C14"}));
    EXPECT_EQ(mrizka_.model().data(mrizka_.model().index(1, 1), Qt::DisplayRole).toString(),
              QStringLiteral("1.5"));
    EXPECT_TRUE(mrizka_.isColumnHidden(3));
    EXPECT_THROW(mrizka_.hodnota(0, QStringLiteral("Neni")), std::exception);
}

TEST_F(GridTest, LayoutRoundTripAndSharedGridValues) {
    LoadFromRegistry(mrizka_); // nothing saved yet: nothing changes
    EXPECT_EQ(mrizka_.horizontalHeader()->visualIndex(1), 1);

    mrizka_.setColumnWidth(0, 333);
    mrizka_.horizontalHeader()->moveSection(2, 0);
    mrizka_.stiskHlavicky(1, false);
    mrizka_.stiskHlavicky(1, false);
    mrizka_.stiskHlavicky(0, true);
    mrizka_.verticalHeader()->setDefaultSectionSize(51);
    SaveToRegistry(mrizka_);

    QSettings ulozene(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Korvel"),
                      QStringLiteral("Dilnotek3"));
    EXPECT_EQ(ulozene.value(QStringLiteral("DefaultRowHeight")).toInt(), 51);
    for (const char* klic : {"ShowGrid", "ShowPreviewGrid", "BandRowCount", "HeaderPanelRowCount",
                             "Band/Band0/ID", "Band/Band0/Visible", "Band/Band0/Index", "Band/Band0/Width"})
        EXPECT_TRUE(ulozene.contains(QString::fromLatin1(klic))) << klic;
    ulozene.beginGroup(QStringLiteral("Columns/hvw_Operace_Kusy"));
    EXPECT_EQ(ulozene.childKeys().size(), 9);
    EXPECT_EQ(ulozene.value(QStringLiteral("Sorted")).toInt(), 2);
    EXPECT_EQ(ulozene.value(QStringLiteral("SortedOrder")).toInt(), 0);
    ulozene.endGroup();

    TTypovanaMrizka jina{Host()};
    jina.nastavSloupce(sloupceOperaci());
    jina.model().nastavRadky({{QStringLiteral("x"), 1.0, false, 1}, {QStringLiteral("y"), 2.0, false, 2}});
    LoadFromRegistry(jina);
    EXPECT_EQ(jina.columnWidth(0), 333);
    EXPECT_EQ(jina.horizontalHeader()->visualIndex(2), 0);
    EXPECT_TRUE(jina.isColumnHidden(3));
    EXPECT_EQ(jina.verticalHeader()->defaultSectionSize(), 51);
    EXPECT_EQ(jina.model().razeni(),
              (std::vector<KlicRazeni>{{1, Qt::DescendingOrder}, {0, Qt::AscendingOrder}}));
    EXPECT_EQ(jina.hodnota(0, QStringLiteral("Nazev")).toString(), QStringLiteral("y"));

    // Another list shares the grid values but not the columns.
    TTypovanaMrizka seznam{Host()};
    seznam.nastavSloupce({sloupec("hvw_Jiny_Nazev", "Nazev")});
    const int sirka = seznam.columnWidth(0);
    LoadFromRegistry(seznam);
    EXPECT_EQ(seznam.verticalHeader()->defaultSectionSize(), 51);
    EXPECT_EQ(seznam.columnWidth(0), sirka);
}

// The settings file is rewritten (a new file renamed over the old one) only when a value changed;
// a value changed after an earlier save is written and read back.
TEST_F(GridTest, ASecondSaveWritesOnlyWhatChanged) {
    SaveToRegistry(mrizka_);
    const QString soubor = QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Korvel"),
                                     QStringLiteral("Dilnotek3"))
                               .fileName();
    const auto uzel = [&soubor] {
        struct stat st {};
        return ::stat(soubor.toLocal8Bit().constData(), &st) == 0 ? st.st_ino : ino_t{0};
    };
    const ino_t prvni = uzel();
    ASSERT_NE(prvni, ino_t{0});
    SaveToRegistry(mrizka_);
    EXPECT_EQ(uzel(), prvni);

    mrizka_.setColumnWidth(0, 250);
    mrizka_.verticalHeader()->setDefaultSectionSize(47);
    SaveToRegistry(mrizka_);
    EXPECT_NE(uzel(), prvni);
    TTypovanaMrizka jina{Host()};
    jina.nastavSloupce(sloupceOperaci());
    LoadFromRegistry(jina);
    EXPECT_EQ(jina.columnWidth(0), 250);
    EXPECT_EQ(jina.verticalHeader()->defaultSectionSize(), 47);
}

TEST_F(WidgetsTest, MatrixShortensCaptionsAndPlacesButtons) {
    auto host = testhost::ScriptedHost::create();
    const QString select = QStringLiteral("SELECT ID, Nazev, Popis, BtnTxtColor FROM Umisteni");
    host->answer(select, {{QStringLiteral("ID"), QStringLiteral("Nazev"), QStringLiteral("Popis"),
                           QStringLiteral("BtnTxtColor")},
                          {{v(7), v(u"A1"), testhost::vnull(), v(255)},
                           {testhost::vnull(), v(u"Regál s velmi dlouhým názvem"), v(u"WWWWWWWWWWWWWWWWWW"),
                            testhost::vnull()},
                           {v(9), v(u"C"), v(u"druhá"), testhost::vnull()}}});
    QScrollArea box;
    box.resize(150, 300); // narrower than W + 5: still one button per row
    int stisknuto = -1;
    naplnMaticiTlacitek(box, Host{ov::ComPtr<ov::IOrvian>(host.get())},
                        sql::Sql("SELECT ID, Nazev, Popis, BtnTxtColor FROM Umisteni"), {19, true, 200, 83},
                        [&](TlacitkoMatice& t) { stisknuto = t.tag(); });
    const QList<TlacitkoMatice*> tlacitka = box.widget()->findChildren<TlacitkoMatice*>();
    ASSERT_EQ(tlacitka.size(), 3);
    EXPECT_EQ(tlacitka[0]->text(), QStringLiteral("A1"));
    EXPECT_EQ(tlacitka[0]->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_EQ(tlacitka[1]->tag(), 0);
    const QFontMetrics metriky(tlacitka[1]->font());
    for (const QString& radek : tlacitka[1]->text().split(u'\n')) {
        EXPECT_LE(metriky.horizontalAdvance(radek), 200);
        EXPECT_GT(metriky.horizontalAdvance(radek + u'W'), 200) << radek.toStdString();
    }
    EXPECT_TRUE(
        QStringLiteral("Regál s velmi dlouhým názvem").startsWith(tlacitka[1]->text().section(u'\n', 0, 0)));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tlacitka[i]->geometry(), QRect(0, 88 * i, 200, 83));
    tlacitka[2]->click();
    EXPECT_EQ(stisknuto, 9);

    box.resize(700, 300); // three across
    naplnMaticiTlacitek(box, Host{ov::ComPtr<ov::IOrvian>(host.get())},
                        sql::Sql("SELECT ID, Nazev, Popis, BtnTxtColor FROM Umisteni"), {19, true, 200, 83},
                        [](TlacitkoMatice&) {});
    const QList<TlacitkoMatice*> vedle = box.widget()->findChildren<TlacitkoMatice*>();
    ASSERT_EQ(vedle.size(), 3);
    EXPECT_EQ(vedle[2]->pos(), QPoint(410, 0));
    EXPECT_EQ(zkratNaSirku(QStringLiteral("WWW"), metriky, 1), QString());
}

// A form with a bar-code field, an OK button and a cancel button.
class BarCodeTest : public WidgetsTest {
protected:
    void SetUp() override {
        formular_.resize(400, 200);
        ok_->setDefault(true);
        ok_->setFocusPolicy(Qt::NoFocus);
        zrusit_->setFocusPolicy(Qt::NoFocus);
        TBarCodeEd::oznacZrusovaci(zrusit_);
        QObject::connect(ok_, &QPushButton::clicked, &formular_, &QDialog::accept);
        QObject::connect(zrusit_, &QPushButton::clicked, &formular_, [this] { formular_.done(2); });
        formular_.open();
        QApplication::setActiveWindow(&formular_);
        edit_->setFocus();
    }
    void klavesa(int klic, const QString& text, quint32 scanCode = 0) {
        QKeyEvent e(QEvent::KeyPress, klic, Qt::NoModifier, scanCode, 0, 0, text);
        QApplication::sendEvent(edit_, &e);
    }

    TfrCEAForm formular_{Host()};
    QLineEdit* edit_ = new QLineEdit(&formular_);
    QLineEdit* dalsi_ = new QLineEdit(&formular_);
    QPushButton* ok_ = new QPushButton(QStringLiteral("OK"), &formular_);
    QPushButton* zrusit_ = new QPushButton(QStringLiteral("Zrušit"), &formular_);
    QStringList potvrzeno_;
    TBarCodeEd pole_{edit_, [this] { potvrzeno_ << edit_->text(); }};
};

TEST_F(BarCodeTest, KeysGiveCapitalsDigitsAndMinusByTheirPlace) {
    struct Pripad {
        int klic;
        QString text;
        quint32 scanCode;
        QString znak;
    };
    // X11 scan codes are the input codes + 8; here the offscreen platform counts as X11.
    const std::vector<Pripad> pripady = {
        {Qt::Key_A, QStringLiteral("a"), 0, QStringLiteral("A")},          // lower-case scanner letter
        {0x011A, QStringLiteral("ě"), 3 + 8, QStringLiteral("2")},         // Czech layout on the "2" key
        {Qt::Key_Plus, QStringLiteral("+"), 2 + 8, QStringLiteral("1")},   // "+" on the "1" key
        {Qt::Key_Equal, QStringLiteral("="), 12 + 8, QStringLiteral("-")}, // the key right of "0"
        {Qt::Key_Y, QStringLiteral("y"), 44 + 8, QStringLiteral("Z")},     // QWERTZ "y" on the US "Z" place
        {Qt::Key_Minus, QStringLiteral("-"), 0, QStringLiteral("-")},
        {Qt::Key_5, QStringLiteral("5"), 0, QStringLiteral("5")},
        {Qt::Key_Uacute, QStringLiteral("ú"), 26 + 8, QStringLiteral("ú")}, // not a field key: typed as is
    };
    for (const Pripad& p : pripady) {
        edit_->clear();
        klavesa(p.klic, p.text, p.scanCode);
        EXPECT_EQ(edit_->text(), p.znak) << p.text.toStdString();
    }
}

TEST_F(BarCodeTest, EnterCommitsOnceAndDefaultButtonsReturn) {
    ScreenDriver::napis(QStringLiteral("ab-12"));
    EXPECT_EQ(edit_->text(), QStringLiteral("AB-12"));
    EXPECT_FALSE(ok_->isDefault()); // Enter cannot press OK during the entry
    klavesa(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(potvrzeno_, QStringList{QStringLiteral("AB-12")});
    EXPECT_TRUE(ok_->isDefault());
    EXPECT_TRUE(dalsi_->hasFocus());
    EXPECT_TRUE(formular_.isVisible());
}

TEST_F(BarCodeTest, CancelEmptiesAndCallsNothing) {
    ScreenDriver::napis(QStringLiteral("123"));
    zrusit_->click();
    EXPECT_TRUE(edit_->text().isEmpty());
    EXPECT_TRUE(potvrzeno_.isEmpty());
    EXPECT_EQ(formular_.result(), 2);
}

TEST_F(BarCodeTest, OkWhileFocusedCommitsFirstAndKeepsTheFormOpen) {
    edit_->setText(QStringLiteral("P-77")); // preset text counts as an entry
    ok_->click();
    EXPECT_TRUE(formular_.isVisible());
    EXPECT_EQ(potvrzeno_, QStringList{QStringLiteral("P-77")});
    ok_->click(); // the field no longer has the focus
    EXPECT_FALSE(formular_.isVisible());
    EXPECT_EQ(formular_.result(), QDialog::Accepted);
    EXPECT_EQ(potvrzeno_.size(), 1);
}

TEST_F(WidgetsTest, TouchKeyboardTypesIntoTheFocusedFieldWithoutTakingTheFocus) {
    QWidget okno;
    auto* pole = new QLineEdit(&okno);
    auto* klavesnice = new TDotykovaKlavesnice(RozlozeniKlavesnice::Standard, Host(), &okno);
    auto* numpad = new TDotykovaKlavesnice(RozlozeniKlavesnice::NumPad, Host(), &okno);
    okno.show();
    QApplication::setActiveWindow(&okno);
    pole->setFocus();
    klavesnice->klavesa(QStringLiteral("⇧"))->click();
    for (const char* k : {"č", "a", "s"})
        klavesnice->klavesa(QString::fromUtf8(k))->click();
    klavesnice->klavesa(QStringLiteral("Mezera"))->click();
    numpad->klavesa(QStringLiteral("1"))->click();
    numpad->klavesa(QStringLiteral(","))->click();
    numpad->klavesa(QStringLiteral("5"))->click();
    EXPECT_EQ(pole->text(), QStringLiteral("Čas 1,5"));
    numpad->klavesa(QStringLiteral("⌫"))->click();
    EXPECT_EQ(pole->text(), QStringLiteral("Čas 1,"));
    EXPECT_TRUE(pole->hasFocus());
}

} // namespace
} // namespace provozmat
