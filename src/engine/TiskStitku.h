#pragma once
// What label printing tells the worker. The main screen, which asks for the count, refuses a count
// below 1 in the same words as the engine does.

#include <QString>

namespace provozmat::tiskStitku {

// Shown when the labels were handed to the host for printing.
inline QString textOdeslano() {
    return QStringLiteral("Požadavek na tisk odeslán");
}

// A request for fewer than one serial number.
inline QString textPocetVyrobnichCisel() {
    return QStringLiteral("Počet výrobních čísel musí být alespoň 1.");
}

// A request for fewer than one copy of a label without serial numbers.
inline QString textPocetKopii() {
    return QStringLiteral("Počet kopií musí být alespoň 1.");
}

} // namespace provozmat::tiskStitku
