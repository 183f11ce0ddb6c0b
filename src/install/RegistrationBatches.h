#pragma once
// The batches that register the plug-in's browses, actions, links, groups and messages in the
// host's catalogue tables. Every value goes in as a literal; every batch that writes more than
// one row runs in its own transaction and rolls back completely on the first error.

#include "definitions/ExtensionRecords.h"
#include "lang/MessagesWithGuid.h"

#include "base/Sql.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace provozmat {

// The installing author as a T-SQL expression: the plug-in's system name and the login.
sql::Sql autorRegistrace(const QString& systemoveJmeno);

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
    sql::Sql skriptAkci{}; // the action class's registration script; empty = no actions
};

// The plug-in as the batches name it: system name and public name.
struct JmenaPluginu {
    QString systemoveJmeno{};
    QString verejneJmeno{};
};

// The batch of one browse: its view recreated, its TabObecnyPrehled row found or numbered,
// its group row (or the removal of its group rows) and its actions.
sql::Sql davkaPrehledu(const PrehledKRegistraci& p, const JmenaPluginu& plugin);

// The browse number of a host column that names a plug-in view, set once the view is registered.
sql::Sql davkaBrowseExtAtributu(const TplgExterniAtribut& a);

// The actions of a class registered on host browse browseId.
sql::Sql davkaAkciHostitele(int browseId, const sql::Sql& skriptAkci, const JmenaPluginu& plugin);

// One link, inserted or updated by its GUID.
sql::Sql davkaVazby(const TplgVztahDef& v, const JmenaPluginu& plugin);

// The order of the plug-in's groups among the host's groups (names in definition order).
sql::Sql davkaPoradiSoudku(const QStringList& soudky);

// The messages merged into TabExtHlasky, 30 rows a batch.
inline constexpr int kHlasekVDavce = 30;
std::vector<sql::Sql> davkyHlasek(const std::vector<HlaskaSGuid>& hlasky, const QString& verejneJmeno);

// The plug-in's group of customisation tools.
sql::Sql davkaSkupinyExt(const QString& verejneJmeno);

} // namespace provozmat
