#include "hostui/TsqAlterForm.h"

#include "base/Host.h"
#include "base/PluginError.h"
#include "base/SlotGuard.h"
#include "base/Sql.h"
#include "base/Versions.h"
#include "definitions/PluginKonfig.h"
#include "lang/Messages.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace provozmat {

namespace {

constexpr int kProhlizeniZaloh = 138; // the host's browse of database backups

// The node's text without the mark that gives it its icon.
QString bezZnacky(const QString& text, const QString& znacka) {
    return text.startsWith(znacka) ? text.mid(znacka.size()) : text;
}

QTreeWidgetItem* uzel(QTreeWidgetItem* rodic, const QString& text, QStyle::StandardPixmap ikona,
                      const QStyle* styl, const QString& tip = {}) {
    auto* item = new QTreeWidgetItem(rodic, QStringList{text});
    item->setIcon(0, styl->standardIcon(ikona));
    if (!tip.isEmpty())
        item->setToolTip(0, tip);
    return item;
}

// The icon of the items of a list by what they stand for.
QStyle::StandardPixmap ikonaDruhu(DruhModulu druh) {
    switch (druh) {
    case DruhModulu::Procedura:
    case DruhModulu::Funkce:
        return QStyle::SP_ComputerIcon;
    case DruhModulu::Pohled:
        return QStyle::SP_FileDialogContentsView;
    case DruhModulu::Akce:
        return QStyle::SP_MediaPlay;
    case DruhModulu::Vazba:
        return QStyle::SP_CommandLink;
    case DruhModulu::HostitelskySloupec:
        return QStyle::SP_FileDialogListView;
    case DruhModulu::Skupina:
        return QStyle::SP_DirIcon;
    case DruhModulu::Hlaska:
        return QStyle::SP_FileDialogInfoView;
    case DruhModulu::VlastniSkript:
    case DruhModulu::ZmenovySkript:
        return QStyle::SP_FileIcon;
    case DruhModulu::Nadpis:
        break;
    }
    return QStyle::SP_DialogApplyButton;
}

bool jeSeznamObjektu(DruhModulu druh) {
    return druh == DruhModulu::Procedura || druh == DruhModulu::Funkce;
}

QFont tucne(QFont font) {
    font.setBold(true);
    return font;
}

} // namespace

TsqAlterForm::TsqAlterForm(const Host& host, const QString& nadpis, const QString& systemoveJmeno,
                           const QString& verze, const ZmenySchematu& zmeny, SpusteniPrikazu spust,
                           bool tichy, QWidget* parent)
    : PracovniDialog(parent), host_(host), zmeny_(zmeny), spust_(std::move(spust)), tichy_(tichy),
      label1_(new QLabel(nadpis.isEmpty() ? hlaska(36) : QString(nadpis).replace(u'\r', u'\n'), this)),
      strom_(new QTreeWidget(this)), panelZalohy_(new QWidget(this)),
      zalohovani_(new QPushButton(hlaska(42), panelZalohy_)),
      odznacitVse_(new QPushButton(QStringLiteral("Odznač vše"), this)),
      memoSkript_(new QPlainTextEdit(this)), progressBar_(new QProgressBar(this)),
      storno_(new QPushButton(hlaska(2), this)), provest_(new QPushButton(hlaska(43), this)) {
    setWindowTitle(hlaska(39));
    auto* layout = new QVBoxLayout(this);

    // The heading with the database-change picture in its corner.
    auto* hlava = new QHBoxLayout;
    hlava->addWidget(label1_, 1);
    auto* obrazek = new QLabel(this);
    obrazek->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(32, 32));
    hlava->addWidget(obrazek, 0, Qt::AlignTop | Qt::AlignRight);
    layout->addLayout(hlava);

    strom_->setHeaderHidden(true);
    naplnStrom(systemoveJmeno);
    strom_->expandAll();
    strom_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* ukaz = new QAction(hlaska(44), strom_);
    strom_->addAction(ukaz);
    connect(ukaz, &QAction::triggered, this, [this] { guardedSlot(host_, [this] { ukazSkript(); }); });
    layout->addWidget(strom_, 1);

    memoSkript_->setReadOnly(true);
    memoSkript_->setMaximumBlockCount(1);
    memoSkript_->hide();
    layout->addWidget(memoSkript_);
    progressBar_->setRange(0, static_cast<int>(zmeny.prikazy().size()));
    progressBar_->setValue(0);
    progressBar_->hide();
    layout->addWidget(progressBar_);

    auto* otazka = new QLabel(hlaska(40), this);
    otazka->setFont(tucne(otazka->font()));
    layout->addWidget(otazka);
    auto* panel = new QHBoxLayout(panelZalohy_);
    panel->setContentsMargins(0, 0, 0, 0);
    auto* lbZalohaInfo = new QLabel(hlaska(41), panelZalohy_);
    lbZalohaInfo->setFont(tucne(lbZalohaInfo->font()));
    panel->addWidget(lbZalohaInfo, 1);
    panel->addWidget(zalohovani_);
    layout->addWidget(panelZalohy_);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(new QLabel(verze, this));
    tlacitka->addStretch(1);
    odznacitVse_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    odznacitVse_->hide();
    tlacitka->addWidget(odznacitVse_);
    tlacitka->addWidget(storno_);
    tlacitka->addWidget(provest_);
    layout->addLayout(tlacitka);
    provest_->setDefault(true);

    // Every slot runs in the guard: an error is shown by the host and the dialog stays.
    connect(provest_, &QPushButton::clicked, this, [this] { guardedSlot(host_, [this] { provedZmeny(); }); });
    connect(storno_, &QPushButton::clicked, this, [this] { guardedSlot(host_, [this] { reject(); }); });
    connect(zalohovani_, &QPushButton::clicked, this, [this] { guardedSlot(host_, [this] { zalohuj(); }); });
    connect(odznacitVse_, &QPushButton::clicked, this,
            [this] { guardedSlot(host_, [this] { odznacVse(); }); });
    auto* altC = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_C), this);
    connect(altC, &QShortcut::activated, this,
            [this] { guardedSlot(host_, [this] { zapniZaskrtavani(); }); });
    if (tichy_)
        stiskniPoZobrazeni(provest_);
    resize(640, 480);
}

void TsqAlterForm::naplnStrom(const QString& systemoveJmeno) {
    const QStyle* styl = style();
    auto* koren = new QTreeWidgetItem(strom_, QStringList{systemoveJmeno});
    koren->setFont(0, tucne(koren->font(0)));
    const auto pridejZmeny = [&](QTreeWidgetItem* rodic, const std::vector<ZmenaSchematu>& zmeny,
                                 QStyle::StandardPixmap ikona) {
        for (const auto& z : zmeny) {
            const bool prava = z.popis.startsWith(kPravaZnacka);
            QStringList texty;
            for (const sql::Sql& prikaz : z.prikazy)
                texty.append(prikaz.text());
            auto* item = uzel(rodic, bezZnacky(z.popis, kPravaZnacka), ikona, styl, texty.join(u'\n'));
            if (prava)
                item->setIcon(0, QIcon::fromTheme(QStringLiteral("object-locked"),
                                                  styl->standardIcon(QStyle::SP_MessageBoxWarning)));
            zmenyUzlu_[item] = &z;
        }
    };
    for (const auto& t : zmeny_.tabulky()) {
        auto* tabulka = uzel(koren, t.jmeno, QStyle::SP_FileDialogDetailedView, styl);
        for (const auto& o : t.objekty) {
            const bool trigger = o.jmeno.startsWith(kTriggerZnacka);
            auto* objekt = uzel(tabulka, bezZnacky(o.jmeno, kTriggerZnacka),
                                trigger ? QStyle::SP_BrowserReload : QStyle::SP_FileDialogListView, styl);
            pridejZmeny(objekt, o.zmeny, QStyle::SP_DialogApplyButton);
        }
    }
    for (const auto& m : zmeny_.moduly()) {
        // A heading of a list (expanded, with the information icon) or an object of its own.
        auto* modul =
            uzel(koren, m.jmeno,
                 jeSeznamObjektu(m.druh) ? ikonaDruhu(m.druh) : QStyle::SP_MessageBoxInformation, styl);
        pridejZmeny(modul, m.zmeny,
                    jeSeznamObjektu(m.druh) ? QStyle::SP_DialogApplyButton : ikonaDruhu(m.druh));
    }
}

void TsqAlterForm::zapniZaskrtavani() {
    if (zaskrtavani_ || pracuje())
        return;
    zaskrtavani_ = true;
    for (auto& [item, zmena] : zmenyUzlu_) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
    }
    odznacitVse_->show();
}

void TsqAlterForm::odznacVse() {
    if (!zaskrtavani_ || pracuje())
        return;
    for (auto& [item, zmena] : zmenyUzlu_)
        item->setCheckState(0, Qt::Unchecked);
}

Prikazy TsqAlterForm::vybranePrikazy() const {
    if (!zaskrtavani_)
        return zmeny_.prikazy();
    std::vector<const ZmenaSchematu*> vynechane;
    for (const auto& [item, zmena] : zmenyUzlu_)
        if (item->checkState(0) != Qt::Checked)
            vynechane.push_back(zmena);
    return zmeny_.prikazyBez(vynechane);
}

void TsqAlterForm::ukazSkript() {
    QTreeWidgetItem* aktualni = strom_->currentItem();
    if (!aktualni)
        return;
    // The statements of the change, or of every change under the node.
    QStringList prikazy;
    std::vector<QTreeWidgetItem*> zasobnik{aktualni};
    while (!zasobnik.empty()) {
        QTreeWidgetItem* item = zasobnik.back();
        zasobnik.pop_back();
        if (const auto it = zmenyUzlu_.find(item); it != zmenyUzlu_.end())
            for (const sql::Sql& prikaz : it->second->prikazy)
                prikazy.append(prikaz.text());
        for (int i = item->childCount() - 1; i >= 0; --i)
            zasobnik.push_back(item->child(i));
    }
    if (!prikazy.isEmpty())
        host_.showMessage(prikazy.join(u'\r'));
}

void TsqAlterForm::zalohuj() {
    HostQuery db = host_.openSql("SELECT DB_NAME()");
    const QString databaze = db.eof() ? QString() : db.value(0).toString();
    host_.openBrowseFiltered(kProhlizeniZaloh,
                             sql::statement("#TabZalohy.database_name={}", {sql::text(databaze)}));
}

void TsqAlterForm::provedZmeny() {
    if (pracuje())
        return;
    const Prikazy prikazy = vybranePrikazy();
    setPracuje(true);
    strom_->setEnabled(false);
    provest_->setEnabled(false);
    storno_->setEnabled(false);
    odznacitVse_->setEnabled(false);
    panelZalohy_->hide();
    memoSkript_->show();
    progressBar_->setRange(0, static_cast<int>(prikazy.size()));
    progressBar_->setValue(0);
    progressBar_->show();
    try {
        // The statement and the gauge are painted at once; no event is taken while the
        // statements run, so nothing else of the dialog or the installation can start meanwhile.
        spust_(prikazy, [this](int index, const sql::Sql& prikaz) {
            memoSkript_->setPlainText(prikaz.text().replace(u'\r', u'\n'));
            progressBar_->setValue(index + 1);
            memoSkript_->repaint();
            progressBar_->repaint();
        });
    } catch (const std::exception& e) {
        setPracuje(false);
        storno_->setEnabled(true);
        if (tichy_) {
            // Nobody waits at the dialog: the error goes to whoever runs the installation.
            chyba_ = std::current_exception();
            done(QDialog::Rejected);
            return;
        }
        // The step is undone; the dialog stays open for Storno.
        host_.showError(exceptionText(e));
        return;
    } catch (...) {
        setPracuje(false);
        chyba_ = std::current_exception();
        done(QDialog::Rejected);
        return;
    }
    setPracuje(false);
    done(QDialog::Accepted);
}

QString textZmen(const QString& systemoveJmeno, const ZmenySchematu& zmeny) {
    QStringList radky{systemoveJmeno};
    const auto pridej = [&](int uroven, const QString& text) {
        radky.append(QString(uroven * 2, u' ') + text);
    };
    for (const auto& t : zmeny.tabulky()) {
        pridej(1, t.jmeno);
        for (const auto& o : t.objekty) {
            pridej(2, bezZnacky(o.jmeno, kTriggerZnacka));
            for (const auto& z : o.zmeny)
                pridej(3, bezZnacky(z.popis, kPravaZnacka));
        }
    }
    for (const auto& m : zmeny.moduly()) {
        pridej(1, m.jmeno);
        for (const auto& z : m.zmeny)
            pridej(2, bezZnacky(z.popis, kPravaZnacka));
    }
    return radky.join(u'\r');
}

bool potvrdZmeny(const Host& host, const QString& nadpis, const ZmenySchematu& zmeny,
                 const SpusteniPrikazu& spust, bool tichy) {
    const auto& identita = pluginKonfig();
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        if (!tichy && !host.askYesNo((nadpis.isEmpty() ? hlaska(36) : nadpis) + QStringLiteral("\r\r") +
                                     textZmen(identita.FPluginSystemoveJmeno, zmeny) +
                                     QStringLiteral("\r\r") + hlaska(40)))
            return false;
        spust(zmeny.prikazy(), {});
        return true;
    }
    TsqAlterForm dialog(host, nadpis, identita.FPluginSystemoveJmeno,
                        versionText(TPluginKonfig::kVerzePluginu, 4), zmeny, spust, tichy);
    const bool provedeno = dialog.exec() == QDialog::Accepted;
    if (dialog.chyba())
        std::rethrow_exception(dialog.chyba());
    return provedeno;
}

} // namespace provozmat
