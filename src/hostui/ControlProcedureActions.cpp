#include "hostui/ControlProcedureActions.h"

namespace provozmat {

namespace {
constexpr std::int32_t kKlavesaF11 = 122;
} // namespace

TdmPlgKontrolniPostupHlavicka::TdmPlgKontrolniPostupHlavicka(const ZalozeniAkci& zalozeni)
    : TplgAkcePrehledu(QStringLiteral("TdmPlgKontrolniPostupHlavicka"), zalozeni) {
    PridejAkci(QStringLiteral("ActionZobrazPolozky"), QStringLiteral("Položky kontrolního postupu"), true, {},
               kzpNikdy, kKlavesaF11, QStringLiteral("Přehledy"),
               QStringLiteral("{75794578-E7AB-427A-956C-DDC70D0C7CEC}"),
               akceNeniKDispozici(QStringLiteral("ActionZobrazPolozky")));
}

TdmPlgKontrolniPostupPolozka::TdmPlgKontrolniPostupPolozka(const ZalozeniAkci& zalozeni)
    : TplgAkcePrehledu(QStringLiteral("TdmPlgKontrolniPostupPolozka"), zalozeni) {
    PridejAkci(QStringLiteral("ActionZobrazHlavicku"), QStringLiteral("Zobraz hlavičku"), true, {}, kzpNikdy,
               0, QStringLiteral("Přehledy"), QStringLiteral("{EB997383-6A21-4691-B1D6-57C3A9F6607D}"),
               akceNeniKDispozici(QStringLiteral("ActionZobrazHlavicku")));
}

} // namespace provozmat
