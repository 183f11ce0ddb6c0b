#pragma once
// The batches that register the plug-in's browses, actions, links, groups and messages in the
// host's catalogue tables. Every value goes in as a literal; every batch that writes more than
// one row runs in its own transaction and rolls back completely on the first error.

#include "definitions/ExtensionRecords.h"
#include "lang/MessagesWithGuid.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace provozmat {

// The installing author as a T-SQL expression: the plug-in's system name and the login.
QString autorRegistrace(const QString& systemoveJmeno);

// The group a browse is listed in, with the browse's place in it.
struct SoudekPrehledu {
    QString jmeno{};
    QString predek{}; // view name of the parent browse; empty = none
    int poradi = 0;   // from 1, in definition order
};

struct PrehledKRegistraci {
    QString jmenoView{};
    QString nazev{};      // the browse's public name
    QString pomocnicek{}; // help text
    QString blobTab{};
    QString definiceView{};
    bool vDatabazi = true;     // the view is created in the database
    QString definiceSloupcu{}; // encoded column definitions; empty = none
    std::optional<SoudekPrehledu> soudek{};
    QString skriptAkci{}; // the action class's registration script; empty = no actions
};

// The plug-in as the batches name it: system name and public name.
struct JmenaPluginu {
    QString systemoveJmeno{};
    QString verejneJmeno{};
};

// The batch of one browse: its view recreated, its TabObecnyPrehled row found or numbered,
// its group row (or the removal of its group rows) and its actions.
QString davkaPrehledu(const PrehledKRegistraci& p, const JmenaPluginu& plugin);

// The browse number of a host column that names a plug-in view, set once the view is registered.
QString davkaBrowseExtAtributu(const TplgExterniAtribut& a);

// The actions of a class registered on host browse browseId.
QString davkaAkciHostitele(int browseId, const QString& skriptAkci, const JmenaPluginu& plugin);

// One link, inserted or updated by its GUID.
QString davkaVazby(const TplgVztahDef& v, const JmenaPluginu& plugin);

// The order of the plug-in's groups among the host's groups (names in definition order).
QString davkaPoradiSoudku(const QStringList& soudky);

// The messages merged into TabExtHlasky, 30 rows a batch.
inline constexpr int kHlasekVDavce = 30;
QStringList davkyHlasek(const std::vector<HlaskaSGuid>& hlasky, const QString& verejneJmeno);

// The plug-in's group of customisation tools.
QString davkaSkupinyExt(const QString& verejneJmeno);

} // namespace provozmat
