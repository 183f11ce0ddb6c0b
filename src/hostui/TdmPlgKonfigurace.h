#pragma once
// The actions of the terminal configuration browse: Edit and Delete, and a new configuration
// for another computer copied from the marked one.

#include "hostui/BrowseActions.h"

namespace provozmat {

class TdmPlgKonfigurace : public TplgAkcePrehledu {
public:
    explicit TdmPlgKonfigurace(const ZalozeniAkci& zalozeni);
};

} // namespace provozmat
