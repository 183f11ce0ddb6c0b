#include "core/ModuleRegistration.h"

#include "base/ModuleFolder.h"
#include "base/SpravceOrvianu.h"
#include "definitions/PluginKonfig.h"
#include "screens/TerminalScreens.h"

#include <QSettings>

#include <cstdio>

namespace provozmat {

namespace {

QSettings classRegistry() {
    return QSettings(QStringLiteral("Orvian"), QStringLiteral("ComClasses"));
}

} // namespace

ModuleLoadResult loadModule() noexcept {
    // Runs while the module is loaded: whatever fails leaves a module that serves nothing and
    // says why, never an exception in the host's loader.
    try {
        try {
            pluginKonfig();
            spravceOrvianu();
            zaregistrujTerminalniObrazovky();
            return {true, {}};
        } catch (const IdentityError& e) {
            std::fprintf(stderr, "Chyba: %s\n", QString(e.text()).replace(u'\r', u'\n').toUtf8().constData());
            return {false, e.text()};
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Chyba: %s\n", e.what());
            return {false, QStringLiteral("Modul nelze zavést: ") + QString::fromUtf8(e.what())};
        }
    } catch (...) {
        std::fputs("Chyba: modul nelze zavést\n", stderr);
        return {false, {}};
    }
}

QString classRegistrationGroup() {
    return QStringLiteral("CLSID/") + QString::fromStdString(pluginKonfig().FPluginClass_ID.toString());
}

bool registerServer() {
    QSettings registry = classRegistry();
    const TPluginKonfig& identity = pluginKonfig();
    registry.beginGroup(classRegistrationGroup());
    registry.setValue(QStringLiteral("ProgID"), identity.SysAndClassName());
    registry.setValue(QStringLiteral("InprocServer32"), pluginModuleFile());
    registry.setValue(QStringLiteral("ThreadingModel"), QStringLiteral("Apartment"));
    registry.endGroup();
    registry.setValue(identity.SysAndClassName() + QStringLiteral("/CLSID"),
                      QString::fromStdString(identity.FPluginClass_ID.toString()));
    registry.sync();
    return registry.status() == QSettings::NoError;
}

bool unregisterServer() {
    QSettings registry = classRegistry();
    registry.remove(classRegistrationGroup());
    registry.remove(pluginKonfig().SysAndClassName());
    registry.sync();
    return registry.status() == QSettings::NoError;
}

} // namespace provozmat
