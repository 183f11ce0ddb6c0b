#include "hostui/TdmPlgEALCD.h"

#include "base/NotAvailable.h"
#include "terminal/TerminalLaunch.h"

namespace provozmat {

namespace {

constexpr int kObrazekTerminalu = 122;

// The terminal runs until it is switched off on its login screen.
void spustEvidenciOperaci(const Host& host) {
    const TerminalniObrazovky& obrazovky = terminalniObrazovky();
    if (!obrazovky.uplne())
        throwNotAvailable(QStringLiteral("TpfrPrihlaseni"));
    spustTerminal(host, obrazovky);
}

} // namespace

TdmPlgEALCD::TdmPlgEALCD(const ZalozeniAkci& zalozeni)
    : TplgAkcePrehledu(QStringLiteral("TdmPlgEALCD"), zalozeni) {
    PridejAkci(QStringLiteral("ActionEvidenceOperaci"), QStringLiteral("Evidence..."), true, {}, kzpNikdy, 0,
               QStringLiteral("Dilnoskop"), QStringLiteral("{BF80E26F-61C4-44B3-A9B3-063377855266}"),
               [this] { spustEvidenciOperaci(FOrvian); })
        .IndexObrazku = kObrazekTerminalu;
}

} // namespace provozmat
