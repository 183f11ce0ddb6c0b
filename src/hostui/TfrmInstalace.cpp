#include "hostui/TfrmInstalace.h"

#include "base/SlotGuard.h"

#include "base/Format.h"
#include "base/Host.h"
#include "lang/Messages.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace provozmat {

namespace {

constexpr std::uint32_t kBila = 0xFFFFFF;
constexpr int kSirkaMeridla = 320;

} // namespace

TfrmInstalace::TfrmInstalace(const Host& host, Instalace& instalace, const IdentitaInstalace& identita,
                             const QImage& logo, std::uint32_t barvaPruhu, bool tichy, QWidget* parent)
    : PracovniDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), host_(host), instalace_(instalace),
      imageLogo_(new QLabel(this)),
      labelPrihlaseni_(
          new QLabel(format(hlaska(18), {identita.verejneJmeno, identita.zobrazenaVerze}), this)),
      labelCoTestuji_(new QLabel(this)), procPruh_(new QProgressBar(this)),
      bOK_(new QPushButton(hlaska(19), this)), bStorno_(new QPushButton(hlaska(2), this)) {
    setWindowTitle(labelPrihlaseni_->text());
    // The labels and buttons speak in the host's font.
    const QString pismo = host.fontName();
    for (QWidget* w : std::initializer_list<QWidget*>{labelPrihlaseni_, labelCoTestuji_, bOK_, bStorno_}) {
        QFont f = w->font();
        if (!pismo.isEmpty())
            f.setFamily(pismo);
        w->setFont(f);
    }
    QFont titulek = labelPrihlaseni_->font();
    titulek.setBold(true);
    labelPrihlaseni_->setFont(titulek);

    procPruh_->setRange(0, instalace.maximumMeridla(1));
    procPruh_->setValue(0);
    procPruh_->setTextVisible(false);
    QPalette paleta = procPruh_->palette();
    paleta.setColor(QPalette::Highlight,
                    barvaHostitele(!logo.isNull() && barvaPruhu != kBila ? barvaPruhu : kBarvaProcPruhu));
    procPruh_->setPalette(paleta);

    rozmisti(logo);
    instalace_.setPrubeh(this);
    connect(bOK_, &QPushButton::clicked, this, [this] { guardedSlot(host_, [this] { spust(); }); });
    connect(bStorno_, &QPushButton::clicked, this, [this] { guardedSlot(host_, [this] { reject(); }); });
    if (tichy)
        stiskniPoZobrazeni(bOK_);
}

TfrmInstalace::~TfrmInstalace() {
    instalace_.setPrubeh(nullptr);
}

void TfrmInstalace::rozmisti(const QImage& logo) {
    auto* podklad = new QFrame(this); // PanelPodklad
    podklad->setAutoFillBackground(true);
    QPalette bila = podklad->palette();
    bila.setColor(QPalette::Window, Qt::white);
    podklad->setPalette(bila);
    podklad->setFrameShape(QFrame::Box);

    imageLogo_->setPixmap(logo.isNull() ? style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(48, 48)
                                        : QPixmap::fromImage(logo));
    auto* panelProcPruh = new QFrame(podklad);
    panelProcPruh->setFrameShape(QFrame::StyledPanel);
    auto* pruh = new QVBoxLayout(panelProcPruh);
    pruh->setContentsMargins(2, 2, 2, 2);
    procPruh_->setMinimumWidth(kSirkaMeridla);
    pruh->addWidget(procPruh_);

    auto* hlava = new QHBoxLayout;
    hlava->addWidget(imageLogo_, 0, Qt::AlignTop);
    hlava->addWidget(labelPrihlaseni_, 1, Qt::AlignVCenter);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(bOK_);
    tlacitka->addWidget(bStorno_);
    tlacitka->addStretch(1);
    auto* obsah = new QVBoxLayout(podklad);
    obsah->addLayout(hlava);
    obsah->addWidget(labelCoTestuji_);
    obsah->addWidget(panelProcPruh);
    obsah->addLayout(tlacitka);

    auto* okraj = new QVBoxLayout(this);
    okraj->setContentsMargins(0, 0, 0, 0);
    okraj->addWidget(podklad);
    bOK_->setDefault(true);

    // Wide enough for the title, the logo and the gauge, and in the middle of the screen.
    adjustSize();
    setFixedSize(sizeHint());
    if (const QScreen* obrazovka = screen())
        move(obrazovka->availableGeometry().center() - rect().center());
}

void TfrmInstalace::maximum(int hodnota) {
    procPruh_->setMaximum(hodnota);
}

// The form is painted at once, without taking events: a click during the installation cannot
// start anything while a step runs.
void TfrmInstalace::popis(const QString& text) {
    labelCoTestuji_->setText(text);
    labelCoTestuji_->repaint();
}

void TfrmInstalace::posun() {
    procPruh_->setValue(std::min(procPruh_->value() + 1, procPruh_->maximum()));
    procPruh_->repaint();
}

void TfrmInstalace::spust() {
    if (pracuje())
        return;
    bOK_->setEnabled(false);
    bStorno_->setEnabled(false);
    setPracuje(true);
    try {
        vysledek_ = instalace_.spust();
    } catch (...) {
        chyba_ = std::current_exception();
    }
    setPracuje(false);
    done(vysledek_.dokonceno && !chyba_ ? QDialog::Accepted : QDialog::Rejected);
}

} // namespace provozmat
