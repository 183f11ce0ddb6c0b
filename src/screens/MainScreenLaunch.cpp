#include "screens/MainScreenLaunch.h"

#include "base/NotAvailable.h"

#include <QString>

#include <utility>

namespace provozmat {

namespace {
HlavniObrazovka& registrovana() {
    static HlavniObrazovka obrazovka;
    return obrazovka;
}
} // namespace

void nastavHlavniObrazovku(HlavniObrazovka obrazovka) {
    registrovana() = std::move(obrazovka);
}

void otevriHlavniObrazovku(const Host& host, TGlobalData& gd) {
    // A copy: the screen may register another while it is shown.
    const HlavniObrazovka obrazovka = registrovana();
    if (!obrazovka)
        throwNotAvailable(QStringLiteral("TfrLCDPrehledOperaci"));
    obrazovka(host, gd);
}

} // namespace provozmat
