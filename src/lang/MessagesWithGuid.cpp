#include "lang/MessagesWithGuid.h"

#include "base/Text.h"
#include "lang/MessageCatalogue.h"

namespace provozmat {

std::vector<HlaskaSGuid> hlaskySGuid(int jazyk, const TplgAktivniJazyk* prekladac) {
    std::vector<HlaskaSGuid> hlasky;
    for (const TplgHlaska& h : katalogHlasek()) {
        if (h.GUID.empty())
            continue;
        QString text = prekladac ? prekladac->CtiOznam(h.SelfIdent) : QString();
        if (text.isEmpty())
            text = fromU16(h.H);
        hlasky.push_back(HlaskaSGuid{.guid = fromU16(h.GUID), .jazyk = jazyk, .cislo = h.W, .text = text});
    }
    return hlasky;
}

} // namespace provozmat
