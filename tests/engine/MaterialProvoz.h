#pragma once
// The plant of the engine's tests with material for its order: the order makes 40 pieces from the
// home warehouse M01 (locations and V-OBR; M02 has B-01), and its item row of the
// part has a batch of 2. Bill-of-material rows of the part, by Doklad:
//   1 Plech 8 kg, 2 Sroub 10 bal (an indivisible unit), 3 Kabel 4 ks (serial-tracked), 4 Mikro
//   0.007 kg, all at operation 20; 5 Barva without an operation, 7 Barva with an empty one,
//   6 Drat at operation 10; 8 to 13 rows of Odpad at operation 20 that never qualify (closed,
//   overhead, not preset, of a deviation, without a warehouse, of another part).
// Stock positions: Plech 30 at A-01, 12 at A-02, 5 at V-OBR, none left at A-03; Kabel serial K1
// (2 in stock) 5 at A-01, K2 (none in stock) 1 at A-01, K3 (10 in stock) 3 at A-02, and 4 without
// a serial number at A-02; Nahrada 20 at A-01 (card in M01); Cizi 5 at B-01 (card in M02 only);
// Novy has no stock. No workplace has a processing location.

#include "Provoz.h"

#include "engine/Material.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace provozmat::test {

class MaterialProvoz : public Provoz {
protected:
    MaterialProvoz();

    // The stock item of a registration number.
    std::int32_t idPolozky(const char* regCis);
    // A material as one text: Doklad|CisloZbozi|Nazev1|Sklad|MnozstviSkladem|MnozstviPozadovano|
    // MnozstviKVydeji|HlidatVC|provedenaZamena|positions, each position location/serial/available/
    // issued.
    static QString popis(const TMaterial& m);
    // The Doklad and CisloZbozi of every material of the list.
    static QStringList seznam(const TMaterialy& materialy);
    // The positions of a material, each location/serial/available/warehouse.
    static QStringList pozice(const TMaterial& m);
};

} // namespace provozmat::test
