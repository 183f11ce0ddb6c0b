#pragma once
// Step 10 of the installation: the plug-in's browses with their views, groups and actions, the
// browse numbers of host columns that name a plug-in view, the action sets on host browses, the
// links, the order of the groups, the messages with a GUID, the plug-in's group of tools and
// its own installation script. Everything is collected into one list of batches under
// headings, to be confirmed and run as one step; nothing runs here.

#include "definitions/Definitions.h"
#include "definitions/Installation.h"
#include "definitions/SchemaChanges.h"
#include "lang/MessagesWithGuid.h"

#include <QString>

#include <functional>
#include <vector>

namespace provozmat {

// What step 10 takes from outside the definitions. The action classes live in the host's
// user interface, so their registration scripts come through callbacks.
struct ZdrojeRegistraci {
    // The registration script of the action class of browse index; called only for browses
    // with a class.
    std::function<QString(int browseIndex, const TplgVychoziNastaveniBrowse& browse)> skriptAkciPrehledu;
    // The registration script of the action class of an action set on a host browse.
    std::function<QString(const TplgExtAkceDef& sada)> skriptAkciSady;
    // The messages with a GUID in each host language the plug-in has texts for.
    std::vector<HlaskaSGuid> hlasky;
    // The plug-in's own installation script; empty = none.
    QString vlastniSkript;
};

// Every batch of step 10 for the database's legislation, in running order, under the
// headings the confirmation dialog shows.
ZmenySchematu registrace(const TplgDefinice& d, const IdentitaInstalace& identita, int legislativa,
                         const ZdrojeRegistraci& zdroje);

} // namespace provozmat
