#pragma once
// The catalogue's messages that carry a GUID, as the host keeps them per language: the host
// shows them in place of the plug-in's own texts (the standard New, Edit and Delete actions).

#include "lang/Translators.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace provozmat {

struct HlaskaSGuid {
    QString guid;
    int jazyk = 0;
    std::uint32_t cislo = 0; // message number
    QString text;
};

// The Czech language number; its texts are the catalogue's own.
inline constexpr int kJazykCesky = 1;

// Every catalogue message with a GUID in language jazyk: the translator's text, or the Czech
// one where the translator has none. Without a translator the texts are Czech.
std::vector<HlaskaSGuid> hlaskySGuid(int jazyk, const TplgAktivniJazyk* prekladac);

} // namespace provozmat
