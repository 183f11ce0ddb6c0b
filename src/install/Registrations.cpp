#include "install/Registrations.h"

#include "definitions/BrowseDefinitions.h"
#include "install/BrowseColumns.h"
#include "install/InstallationDatabases.h"
#include "install/RegistrationBatches.h"

#include "base/Format.h"
#include "lang/Messages.h"

#include <algorithm>
#include <map>

namespace provozmat {

namespace {

class Registrace {
public:
    Registrace(const TplgDefinice& d, const IdentitaInstalace& identita, int legislativa,
               const ZdrojeRegistraci& zdroje)
        : d_(d), plugin_{identita.systemoveJmeno, identita.verejneJmeno}, legislativa_(legislativa),
          zdroje_(zdroje), vlastniSkript_(identita.vlastniInstalacniSkript),
          tabulky_(pouziteTabulky(d, legislativa)) {}

    ZmenySchematu sestav() {
        prehledy();
        browseExtAtributu();
        akceHostitele();
        vazby();
        poradiSoudku();
        hlasky();
        zmeny_.pridejKModulu(hlaska(136), hlaska(137), davkaSkupinyExt(plugin_.verejneJmeno),
                             DruhModulu::Skupina);
        if (!vlastniSkript_.trimmed().isEmpty())
            zmeny_.pridejKModulu(hlaska(138), hlaska(138), sql::definitionText(vlastniSkript_),
                                 DruhModulu::VlastniSkript);
        return std::move(zmeny_);
    }

private:
    bool platiTabulka(int index) const {
        return std::find(tabulky_.begin(), tabulky_.end(), index) != tabulky_.end();
    }

    // The group a browse is listed in: its own, or its parent's.
    QString soudekPrehledu(const TplgVychoziNastaveniBrowse& b) const {
        const auto soudek =
            b.Predek != bZadny && b.Predek < d_.browse.size() ? d_.browse[b.Predek].Soudek : b.Soudek;
        return soudek < d_.soudky.size() ? d_.soudky[soudek].Jmeno : QString();
    }

    void prehledy() {
        std::map<QString, int> poradiVeSoudku;
        for (std::size_t i = 1; i < d_.browse.size(); ++i) {
            const auto& b = d_.browse[i];
            if (!platiLegislativa(b.Legislativa, legislativa_) || !platiTabulka(b.HlavniTabulka))
                continue;
            PrehledKRegistraci p{.jmenoView = b.JmenoView,
                                 .nazev = browsePublicName(d_, b),
                                 .pomocnicek = b.Pomocnicek,
                                 .blobTab = b.BlobTableName,
                                 .definiceView = b.DefiniceView,
                                 .vDatabazi = !b.Neni_v_DB,
                                 .definiceSloupcu = definiceSloupcu(d_, b),
                                 .soudek = std::nullopt,
                                 .skriptAkci = {}};
            if (const QString soudek = soudekPrehledu(b); !soudek.isEmpty())
                p.soudek =
                    SoudekPrehledu{.jmeno = soudek,
                                   .predek = b.Predek != bZadny ? d_.browse[b.Predek].JmenoView : QString(),
                                   .poradi = ++poradiVeSoudku[soudek]};
            if (!b.DMAkceClass.isEmpty() && zdroje_.skriptAkciPrehledu)
                p.skriptAkci = zdroje_.skriptAkciPrehledu(static_cast<int>(i), b);
            zmeny_.pridejKModulu(hlaska(88), p.nazev, davkaPrehledu(p, plugin_), DruhModulu::Pohled);
        }
    }

    void browseExtAtributu() {
        for (std::size_t i = 1; i < d_.extAtributy.size(); ++i) {
            const auto& a = d_.extAtributy[i];
            if (a.TypExtAtr != eaBrowse || a.ExtEd_BrowseDPSN.isEmpty() ||
                !platiLegislativa(a.Legislativa, legislativa_))
                continue;
            zmeny_.pridejKModulu(hlaska(135), format(hlaska(93), {a.JmenoTabulky, a.JmenoSys}),
                                 davkaBrowseExtAtributu(a), DruhModulu::HostitelskySloupec);
        }
    }

    void akceHostitele() {
        for (std::size_t i = 1; i < d_.extAkce.size(); ++i) {
            const auto& sada = d_.extAkce[i];
            if (sada.DMAkceClass.isEmpty() || !platiLegislativa(sada.Legislativa, legislativa_) ||
                !zdroje_.skriptAkciSady)
                continue;
            zmeny_.pridejKModulu(hlaska(89), format(hlaska(90), {sada.BrowseID}),
                                 davkaAkciHostitele(sada.BrowseID, zdroje_.skriptAkciSady(sada), plugin_),
                                 DruhModulu::Akce);
        }
    }

    void vazby() {
        for (std::size_t i = 1; i < d_.vazby.size(); ++i) {
            const auto& v = d_.vazby[i];
            if (v.GUIDVazby.isEmpty() || !platiLegislativa(v.Legislativa, legislativa_))
                continue;
            zmeny_.pridejKModulu(hlaska(91),
                                 format(QStringLiteral("%s x %s (%s)"), {v.TabLStr, v.TabPStr, v.NazevLPSys}),
                                 davkaVazby(v, plugin_), DruhModulu::Vazba);
        }
    }

    void poradiSoudku() {
        QStringList soudky;
        for (std::size_t i = 1; i < d_.soudky.size(); ++i)
            if (!d_.soudky[i].Jmeno.isEmpty())
                soudky.append(d_.soudky[i].Jmeno);
        if (!soudky.isEmpty())
            zmeny_.pridejKModulu(hlaska(94), hlaska(95), davkaPoradiSoudku(soudky), DruhModulu::Skupina);
    }

    void hlasky() {
        for (const sql::Sql& davka : davkyHlasek(zdroje_.hlasky, plugin_.verejneJmeno))
            zmeny_.pridejKModulu(hlaska(117), hlaska(118), davka, DruhModulu::Hlaska);
    }

    const TplgDefinice& d_;
    JmenaPluginu plugin_;
    int legislativa_;
    const ZdrojeRegistraci& zdroje_;
    QString vlastniSkript_;
    std::vector<int> tabulky_;
    ZmenySchematu zmeny_;
};

} // namespace

ZmenySchematu registrace(const TplgDefinice& d, const IdentitaInstalace& identita, int legislativa,
                         const ZdrojeRegistraci& zdroje) {
    return Registrace(d, identita, legislativa, zdroje).sestav();
}

} // namespace provozmat
