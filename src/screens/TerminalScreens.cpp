#include "screens/TerminalScreens.h"

#include "screens/ScreenDialogs.h"
#include "screens/TpfrPrihlaseni.h"
#include "terminal/TerminalLaunch.h"

namespace provozmat {

void zaregistrujTerminalniObrazovky() {
    nastavTerminalniObrazovky({
        .dialogy = [](const Host& host) { return std::make_unique<ScreenDialogs>(host); },
        .prihlaseni = [](const Host& host, TGlobalData& gd) { TpfrPrihlaseni::go(host, gd); },
    });
}

} // namespace provozmat
