#include "hostui/RegistrationSources.h"

#include "base/Host.h"
#include "base/ModuleFolder.h"
#include "definitions/PluginKonfig.h"
#include "hostui/ActionRegistration.h"
#include "hostui/BrowseAction.h"
#include "hostui/BrowseActions.h"
#include "lang/LanguageLoader.h"

#include <QSet>

#include <algorithm>
#include <memory>

namespace provozmat {

namespace {

// The registration batch part of an action class; a class of its own kind has no actions to
// register.
sql::Sql registracniSkript(QSet<QString>& pouzita, TplgAkcePrehleduBase& akce) {
    const auto* prehledu = dynamic_cast<const TplgAkcePrehledu*>(&akce);
    if (!prehledu)
        return {};
    BehRegistraceAkci beh(pouzita);
    return prehledu->registracniSkript();
}

} // namespace

ZdrojeRegistraci zdrojeRegistraci(const Host& host) {
    auto pouzita = std::make_shared<QSet<QString>>();
    ZdrojeRegistraci z;
    z.skriptAkciPrehledu = [host, pouzita](int index, const TplgVychoziNastaveniBrowse& b) {
        return registracniSkript(*pouzita,
                                 *browseActionClass(b.DMAkceClass).Create(host, b.EditorClass, index));
    };
    z.skriptAkciSady = [host, pouzita](const TplgExtAkceDef& sada) {
        return registracniSkript(*pouzita, *browseActionClass(sada.DMAkceClass).CreateTab(host, sada));
    };
    z.hlasky = hlaskySGuidHostitele(host);
    return z;
}

std::vector<int> jazykyHostitele(const Host& host) {
    std::vector<int> jazyky{kJazykCesky};
    for (HostQuery q = host.openSql("SELECT Jazyk FROM TabUziv UNION SELECT Jazyk2 FROM TabUziv"); !q.eof();
         q.next()) {
        const int jazyk = q.value(0).toInt();
        // 0 and 1 are Czech; -1 is no second language.
        if (jazyk > kJazykCesky && std::find(jazyky.begin(), jazyky.end(), jazyk) == jazyky.end())
            jazyky.push_back(jazyk);
    }
    std::sort(jazyky.begin(), jazyky.end());
    return jazyky;
}

std::vector<HlaskaSGuid> hlaskySGuidHostitele(const Host& host) {
    std::vector<HlaskaSGuid> hlasky;
    for (int jazyk : jazykyHostitele(host)) {
        std::unique_ptr<TplgAktivniJazyk> prekladac;
        if (jazyk != kJazykCesky) {
            prekladac =
                loadLanguage(jazyk, pluginModuleFolder(), pluginKonfig().PluginJazykoveDLL_Ext(jazyk), host);
            if (!prekladac)
                continue; // the plug-in has no texts in this language
        }
        const auto vJazyce = hlaskySGuid(jazyk, prekladac.get());
        hlasky.insert(hlasky.end(), vJazyce.begin(), vJazyce.end());
    }
    return hlasky;
}

} // namespace provozmat
