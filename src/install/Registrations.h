#pragma once
// Step 10 of the installation: the plug-in's browses with their views, groups and actions, the
// browse numbers of host columns that name a plug-in view, the action sets on host browses, the
// links, the order of the groups, the messages with a GUID, the plug-in's group of tools and
// its own installation script. Everything is collected into one list of batches under
// headings, to be confirmed and run as one step; nothing runs here.

#include "definitions/Definitions.h"
#include "install/Installation.h"
#include "install/RegistrationInputs.h"
#include "install/ZmenySchematu.h"

namespace provozmat {

// Every batch of step 10 for the database's legislation, in running order, under the
// headings the confirmation dialog shows. The plug-in's own installation script comes with the
// identity.
ZmenySchematu registrace(const TplgDefinice& d, const IdentitaInstalace& identita, int legislativa,
                         const ZdrojeRegistraci& zdroje);

} // namespace provozmat
