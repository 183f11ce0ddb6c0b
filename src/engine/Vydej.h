#pragma once
// One stock position a material item can be issued from, and the quantity the worker issues from
// it. Filled when material is chosen at finishing.

#include <QString>

#include <cstdint>
#include <vector>

namespace provozmat {

struct TVydej {
    std::int32_t IDStavUmisteni = 0; // stock-per-location row
    std::int32_t IDUmisteni = 0;     // storage location
    std::int32_t IDVyrobniCislo = 0; // serial-number stock row; 0 = none
    QString labelVyrobniCislo;
    QString labelUmisteni;
    QString Sklad;
    double SkladMnozstvi = 0; // available at this position
    double Mnozstvi = 0;      // issued from this position
};

using TVydeje = std::vector<TVydej>;

} // namespace provozmat
