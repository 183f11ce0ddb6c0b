#pragma once
// What step 10 of the installation takes from the plug-in's user interface and languages:
// the registration scripts of the browse-action classes, the messages with a GUID in the
// host's languages and the plug-in's own installation script.

#include "install/Registrations.h"

#include <vector>

namespace provozmat {

class Host;

// The sources for one installation run on host. The action classes are asked with the
// reserved GUID; all scripts of the run share one list of action GUIDs, so a GUID used by two
// classes stops the run.
ZdrojeRegistraci zdrojeRegistraci(const Host& host);

// The host's languages: Czech, and every language a host user works in (TabUziv).
std::vector<int> jazykyHostitele(const Host& host);

// The messages with a GUID in each of those languages that the plug-in has texts for:
// Czech always, another language when its language module (or the built-in Slovak texts)
// can be loaded.
std::vector<HlaskaSGuid> hlaskySGuidHostitele(const Host& host);

} // namespace provozmat
