#include "hostui/TdmPlgTabCisZam.h"

#include "hostui/TerminalPassword.h"
#include "hostui/TfrmDotazNaHeslo.h"

namespace provozmat {

namespace {
constexpr int kObrazekHesla = 122;
} // namespace

// Setting passwords is an administrator's task, so the action is not offered to everybody.
TdmPlgTabCisZam::TdmPlgTabCisZam(const ZalozeniAkci& zalozeni)
    : TplgAkcePrehledu(QStringLiteral("TdmPlgTabCisZam"), zalozeni) {
    PridejAkci(QStringLiteral("ActionZmenaHesla"), QStringLiteral("Nastav heslo LCD..."), false, {}, kzpNikdy,
               0, QStringLiteral("Dilnoskop"), QStringLiteral("{092A83BD-B6AA-456D-AAFA-3ACE85996C6E}"),
               [this] { nastavHesloLCD(FOrvian, TfrmDotazNaHeslo::go); })
        .IndexObrazku = kObrazekHesla;
}

} // namespace provozmat
