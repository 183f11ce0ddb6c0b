#include "hostui/TdmPlgKonfigurace.h"

#include "hostui/NewConfiguration.h"
#include "hostui/TfrmZadaniNazvuPocitace.h"

namespace provozmat {

TdmPlgKonfigurace::TdmPlgKonfigurace(const ZalozeniAkci& zalozeni)
    : TplgAkcePrehledu(QStringLiteral("TdmPlgKonfigurace"), zalozeni) {
    PridejAkci(QStringLiteral("ActionNovaKonfiguraceZOznacene"),
               QStringLiteral("Nová konfigurace z označené..."), true, {}, kzpNikdy, 0,
               QStringLiteral("Editace"), QStringLiteral("{08F33C72-8217-4C66-BA8A-0F9FFF941D25}"),
               [this] { novaKonfiguraceZOznacene(FOrvian, TfrmZadaniNazvuPocitace::go); });
}

} // namespace provozmat
