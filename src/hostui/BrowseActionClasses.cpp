#include "hostui/BrowseActionClasses.h"

#include "hostui/ConfigurationActions.h"
#include "hostui/ControlProcedureActions.h"
#include "hostui/EmployeeActions.h"
#include "hostui/TerminalActions.h"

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
