#pragma once
// The action codes of the event log and the states of an operation run derived from them. The log
// keeps no state column: a run's start row (10) is started while its IDKolegy is NULL, interrupted
// or unattended while it holds the negative ID of an open 20 or 30 row, finished once it points to
// its 11 row. Every closing row points back to the row it closes (11->10, 21->20, 31->30, 41->40).

#include <QString>

namespace provozmat::akce {

constexpr int kZahajeni = 10;
constexpr int kUkonceni = 11;
constexpr int kPreruseni = 20;
constexpr int kUkonceniPreruseni = 21;
constexpr int kBezobsluzny = 30;
constexpr int kUkonceniBezobsluzneho = 31;
constexpr int kPomocnik = 40;
constexpr int kUkonceniPomocnika = 41;
constexpr int kEvidencePredeslych = 70;

// The text of a run's state in the main overview: "Zahájená operace" (10), "Přerušená operace"
// (20), "Bezobslužná operace" (30); empty for any other code.
QString nazevStavu(int akceLCD);

} // namespace provozmat::akce
