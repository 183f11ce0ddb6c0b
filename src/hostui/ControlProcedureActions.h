#pragma once
// The actions of the control-procedure browses: the header browse opens the items of its
// current row, the item browse opens its header.

#include "hostui/BrowseActions.h"

namespace provozmat {

class TdmPlgKontrolniPostupHlavicka : public TplgAkcePrehledu {
public:
    explicit TdmPlgKontrolniPostupHlavicka(const ZalozeniAkci& zalozeni);
};

class TdmPlgKontrolniPostupPolozka : public TplgAkcePrehledu {
public:
    explicit TdmPlgKontrolniPostupPolozka(const ZalozeniAkci& zalozeni);
};

} // namespace provozmat
