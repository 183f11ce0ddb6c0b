#include "screens/InactivityWatch.h"

#include "screens/HandlerGuard.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <atomic>

namespace provozmat {

namespace {

constexpr int kVychoziLimitSec = 60;
constexpr auto kZadrzenaSmycka = std::chrono::seconds(5);
std::atomic<int> limitSec{kVychoziLimitSec};

} // namespace

HlidacNeaktivity& HlidacNeaktivity::instance() {
    // Owned by the application object, so a new application gets a new watch.
    static QPointer<HlidacNeaktivity> hlidac;
    if (!hlidac)
        hlidac = new HlidacNeaktivity(QCoreApplication::instance());
    return *hlidac;
}

HlidacNeaktivity::HlidacNeaktivity(QObject* rodic)
    : QObject(rodic), casovac_(new QTimer(this)), hodiny_([] { return std::chrono::steady_clock::now(); }),
      posledni_(hodiny_()), posledniKontrola_(posledni_) {
    casovac_->setInterval(1000);
    connect(casovac_, &QTimer::timeout, this, [this] { chranObsluhu(Host(), [this] { zkontroluj(); }); });
    QCoreApplication::instance()->installEventFilter(this);
}

void HlidacNeaktivity::nastavLimit(int sekundy) noexcept {
    limitSec = sekundy > 0 ? sekundy : kVychoziLimitSec;
}

int HlidacNeaktivity::limit() noexcept {
    return limitSec;
}

QEvent::Type HlidacNeaktivity::udalostNeaktivity() {
    static const auto typ = static_cast<QEvent::Type>(QEvent::registerEventType());
    return typ;
}

void HlidacNeaktivity::zaregistruj(QDialog* okno, int vysledekNicNepotvrzeno, bool prihlasovaci) {
    odregistruj(okno);
    okna_.push_back({okno, vysledekNicNepotvrzeno, prihlasovaci});
    aktivita();
    if (!casovac_->isActive())
        posledniKontrola_ = hodiny_();
    casovac_->start();
}

void HlidacNeaktivity::odregistruj(QDialog* okno) {
    std::erase_if(okna_, [okno](const Okno& o) { return !o.dialog || o.dialog == okno; });
    if (okna_.empty())
        casovac_->stop();
}

void HlidacNeaktivity::aktivita() {
    posledni_ = hodiny_();
}

void HlidacNeaktivity::prubehZacal() {
    ++otevrenePrubehy_;
    aktivita();
}

void HlidacNeaktivity::prubehSkoncil() {
    otevrenePrubehy_ = std::max(0, otevrenePrubehy_ - 1);
    aktivita();
}

void HlidacNeaktivity::nastavHodiny(Hodiny hodiny) {
    hodiny_ = std::move(hodiny);
    posledni_ = hodiny_();
    posledniKontrola_ = posledni_;
}

void HlidacNeaktivity::zkontroluj() {
    // A check long overdue means that work (a batch) held the event loop up: that is activity.
    const auto ted = hodiny_();
    if (otevrenePrubehy_ > 0 || ted - posledniKontrola_ > kZadrzenaSmycka)
        aktivita();
    posledniKontrola_ = ted;
    if (hodiny_() - posledni_ < std::chrono::seconds(limitSec.load()))
        return;
    zavriNadPrihlasenim();
    aktivita();
}

void HlidacNeaktivity::zavriNadPrihlasenim() {
    std::vector<Okno> kZavreni;
    for (auto it = okna_.rbegin(); it != okna_.rend() && !it->prihlasovaci; ++it)
        if (it->dialog)
            kZavreni.push_back(*it);
    for (const Okno& o : kZavreni)
        if (o.dialog)
            o.dialog->done(o.vysledek);
    for (const Okno& o : okna_)
        if (o.prihlasovaci && o.dialog)
            QCoreApplication::postEvent(o.dialog, new QEvent(udalostNeaktivity()));
}

bool HlidacNeaktivity::eventFilter(QObject* objekt, QEvent* udalost) {
    switch (udalost->type()) {
    case QEvent::WindowActivate:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
        aktivita();
        break;
    default:
        break;
    }
    return QObject::eventFilter(objekt, udalost);
}

} // namespace provozmat
