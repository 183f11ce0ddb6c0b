#pragma once
// The actions of the terminal event-log browse: the launch of the shop-floor terminal.

#include "hostui/BrowseActions.h"

namespace provozmat {

class TdmPlgEALCD : public TplgAkcePrehledu {
public:
    explicit TdmPlgEALCD(const ZalozeniAkci& zalozeni);
};

} // namespace provozmat
