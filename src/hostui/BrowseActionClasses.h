#pragma once
// The browse-action classes this build contains, by the class names the definitions use.

#include "hostui/BrowseAction.h"

#include <QString>

#include <utility>
#include <vector>

namespace provozmat {

std::vector<std::pair<QString, BrowseActionClass>> tridyAkciPrehledu();

} // namespace provozmat
