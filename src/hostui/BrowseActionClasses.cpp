#include "hostui/BrowseActionClasses.h"

#include "hostui/ControlProcedureActions.h"
#include "hostui/TdmPlgEALCD.h"
#include "hostui/TdmPlgKonfigurace.h"
#include "hostui/TdmPlgTabCisZam.h"

namespace provozmat {

std::vector<std::pair<QString, BrowseActionClass>> tridyAkciPrehledu() {
    return {
        {QStringLiteral("TdmPlgKonfigurace"), tridaAkciPrehledu<TdmPlgKonfigurace>()},
        {QStringLiteral("TdmPlgEALCD"), tridaAkciPrehledu<TdmPlgEALCD>()},
        {QStringLiteral("TdmPlgKontrolniPostupHlavicka"), tridaAkciPrehledu<TdmPlgKontrolniPostupHlavicka>()},
        {QStringLiteral("TdmPlgKontrolniPostupPolozka"), tridaAkciPrehledu<TdmPlgKontrolniPostupPolozka>()},
        {QStringLiteral("TdmPlgTabCisZam"), tridaAkciPrehledu<TdmPlgTabCisZam>()},
    };
}

} // namespace provozmat
