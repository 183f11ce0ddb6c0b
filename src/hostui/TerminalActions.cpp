#include "hostui/TerminalActions.h"

namespace provozmat {

namespace {
constexpr int kObrazekTerminalu = 122;
} // namespace

TdmPlgEALCD::TdmPlgEALCD(const ZalozeniAkci& zalozeni)
    : TplgAkcePrehledu(QStringLiteral("TdmPlgEALCD"), zalozeni) {
    PridejAkci(QStringLiteral("ActionEvidenceOperaci"), QStringLiteral("Evidence..."), true, {}, kzpNikdy, 0,
               QStringLiteral("Dilnoskop"), QStringLiteral("{BF80E26F-61C4-44B3-A9B3-063377855266}"),
               akceNeniKDispozici(QStringLiteral("ActionEvidenceOperaci")))
        .IndexObrazku = kObrazekTerminalu;
}

} // namespace provozmat
