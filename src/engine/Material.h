#pragma once
// One bill-of-material item of an operation with the positions it is issued from. Filled when
// material is chosen at finishing.

#include "engine/Vydej.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace provozmat {

struct TMaterial {
    std::int32_t IDPrKVazby = 0;     // the bill-of-material row
    std::int32_t DokladPrKVazby = 0; // its number
    std::int32_t IDKmenZbozi = 0;    // the material item; changed by a replacement
    QString Sklad;                   // the warehouse it is issued from
    double MnozstviSkladem = 0;      // stock of the item in that warehouse
    QString CisloZbozi;              // goods group + registration number
    QString Nazev1;
    double MnozstviPozadovano = 0; // required for the reported pieces
    double MnozstviKVydeji = 0;    // to issue: the sum of the positions' quantities
    bool HlidatVC = false;         // tracked by serial numbers
    TVydeje arrVydeje;
    bool provedenaZamena = false; // replaced on the terminal
};

using TMaterialy = std::vector<TMaterial>;

} // namespace provozmat
