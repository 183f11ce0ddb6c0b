#pragma once
// The action the plug-in adds to the host's employee browse: a worker's terminal password.

#include "hostui/BrowseActions.h"

namespace provozmat {

class TdmPlgTabCisZam : public TplgAkcePrehledu {
public:
    explicit TdmPlgTabCisZam(const ZalozeniAkci& zalozeni);
};

} // namespace provozmat
