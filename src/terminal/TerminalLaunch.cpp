#include "terminal/TerminalLaunch.h"

#include "base/Host.h"
#include "terminal/GlobalData.h"

namespace provozmat {

namespace {
TerminalniObrazovky& registrovane() {
    static TerminalniObrazovky obrazovky;
    return obrazovky;
}
} // namespace

void nastavTerminalniObrazovky(TerminalniObrazovky obrazovky) {
    registrovane() = std::move(obrazovky);
}

const TerminalniObrazovky& terminalniObrazovky() {
    return registrovane();
}

void spustTerminal(const Host& host, const TerminalniObrazovky& obrazovky) {
    const std::unique_ptr<TerminalDialogs> dialogy = obrazovky.dialogy(host);
    {
        TGlobalData gd(host, *dialogy);
        obrazovky.prihlaseni(host, gd);
    }
    host.refreshBrowse(-1);
}

} // namespace provozmat
