#include "engine/AkceLogu.h"

namespace provozmat::akce {

QString nazevStavu(int akceLCD) {
    switch (akceLCD) {
    case kZahajeni:
        return QStringLiteral("Zahájená operace");
    case kPreruseni:
        return QStringLiteral("Přerušená operace");
    case kBezobsluzny:
        return QStringLiteral("Bezobslužná operace");
    default:
        return {};
    }
}

} // namespace provozmat::akce
