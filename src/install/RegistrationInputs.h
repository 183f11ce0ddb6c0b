#pragma once
// What the registrations of the installation take from outside the definitions: the action
// classes live in the plug-in's user interface and the messages come in the host's languages,
// so both arrive through this record.

#include "definitions/Definitions.h"
#include "lang/MessagesWithGuid.h"

#include "base/Sql.h"

#include <QString>

#include <functional>
#include <vector>

namespace provozmat {

struct ZdrojeRegistraci {
    // The registration script of the action class of browse index; called only for browses
    // with a class.
    std::function<sql::Sql(int browseIndex, const TplgVychoziNastaveniBrowse& browse)> skriptAkciPrehledu;
    // The registration script of the action class of an action set on a host browse.
    std::function<sql::Sql(const TplgExtAkceDef& sada)> skriptAkciSady;
    // The messages with a GUID in each host language the plug-in has texts for.
    std::vector<HlaskaSGuid> hlasky;
};

} // namespace provozmat
