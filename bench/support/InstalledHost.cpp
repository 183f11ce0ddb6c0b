#include "InstalledHost.h"

#include "definitions/PluginKonfig.h"
#include "definitions/CompiledDefinitions.h"
#include "install/Installation.h"
#include "definitions/Preparation.h"
#include "hostui/InstallationRun.h"

#include "devhost/BrowseCatalog.h"
#include "tsql/exec/Database.h"

#include <stdexcept>

namespace provozmat::bench {

InstalledHost::InstalledHost(devhost::DatabaseSize size) {
    const std::string cesta = slozka_.filePath(QStringLiteral("host.db")).toStdString();
    devhost::initHostDatabase(cesta, size, true);
    workstation_ = devhost::Workstation::create(tsql::Database::open(cesta), devhost::HostSettings{},
                                                dialogs_, windows_);
    host_ = Host(workstation_->orvian(workstation_->openBrowse(devhost::kEmployeeBrowse), 0));
    TplgDefinice d = zkompilovaneDefinice();
    pripravDefinice(d, {QStringLiteral("KTab"), QString(), TPluginKonfig::kVerzePluginu}, host_);
    if (!Instalace(host_, d, identitaInstalace(), true, {}).spust().dokonceno)
        throw std::runtime_error("the plug-in could not be installed");
}

} // namespace provozmat::bench
