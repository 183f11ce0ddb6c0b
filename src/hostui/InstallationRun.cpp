#include "hostui/InstallationRun.h"

#include "base/Format.h"
#include "base/Host.h"
#include "base/Versions.h"
#include "definitions/PluginKonfig.h"
#include "hostui/RegistrationSources.h"
#include "hostui/TfrmImport.h"
#include "hostui/TfrmInstalace.h"
#include "hostui/TsqAlterForm.h"
#include "install/Installation.h"
#include "lang/Messages.h"

#include <QApplication>
#include <QEvent>

namespace provozmat {

IdentitaInstalace identitaInstalace() {
    const auto& k = pluginKonfig();
    return IdentitaInstalace{
        .systemoveJmeno = k.FPluginSystemoveJmeno,
        .nazevObjektu = k.FPluginClassName,
        .verejneJmeno = k.GetPluginVerejneJmeno(),
        .prefixTabulek = k.FPluginPrefixTabulek,
        .verze = TPluginKonfig::kVerzePluginu,
        .zobrazenaVerze = versionText(TPluginKonfig::kVerzePluginu, 4),
        .restartHostitele = k.FPluginJeVyzadovanRestartOrvianu,
        .vlastniInstalacniProcedura = [&k](const Host& host) { return k.VlastniInstalacniProcedura(host); },
        .vlastniInstalacniSkript = k.VlastniInstalacniSkript(),
        .autoImport = SouboryAutoImportu{.formulare = k.FAutoImp_Formulare_Cesky,
                                         .formulareJazyk = k.FAutoImp_Formulare_Jazyk,
                                         .filtry = k.FAutoImp_Filtry_Cesky,
                                         .filtryN = k.FAutoImp_FiltryN_Cesky,
                                         .filtryJazyk = k.FAutoImp_Filtry_Jazyk,
                                         .filtryNJazyk = k.FAutoImp_FiltryN_Jazyk,
                                         .opisy = k.FAutoImp_Opisy_Cesky,
                                         .opisyN = k.FAutoImp_OpisyN_Cesky,
                                         .opisyJazyk = k.FAutoImp_Opisy_Jazyk,
                                         .opisyNJazyk = k.FAutoImp_OpisyN_Jazyk}};
}

void ukonciHostitele() {
    // The plug-in runs inside the host's process and on its thread: a quit request posted to
    // the application ends the host's event loop once the plug-in returns to it.
    if (auto* aplikace = QCoreApplication::instance())
        QCoreApplication::postEvent(aplikace, new QEvent(QEvent::Quit));
}

void spustInstalaci(const Host& host, bool tichy) {
    const IdentitaInstalace identita = identitaInstalace();
    Instalace instalace(
        host, definice(), identita, tichy,
        [&host, tichy](const QString& nadpis, const ZmenySchematu& zmeny, const SpusteniPrikazu& spust) {
            return potvrdZmeny(host, nadpis, zmeny, spust, tichy);
        });
    instalace.setZdrojeRegistraci(zdrojeRegistraci(host));
    VysledekInstalace vysledek;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        const auto& k = pluginKonfig();
        instalace.setVyberImportu([&identita](std::vector<NabidkaImportu>& nabidky) {
            return vyberImportu(identita.verejneJmeno, nabidky);
        });
        TfrmInstalace form(host, instalace, identita, k.GetPluginLogo(), k.GetPluginProgressBarColor(),
                           tichy);
        form.exec();
        if (form.chyba())
            std::rethrow_exception(form.chyba());
        vysledek = form.vysledek();
    } else {
        // Without a window system the steps run without the form.
        vysledek = instalace.spust();
    }
    if (vysledek.dokonceno && !tichy) {
        host.showMessage(format(hlaska(35), {QStringLiteral("Orvian")}));
        ukonciHostitele();
    }
}

} // namespace provozmat
