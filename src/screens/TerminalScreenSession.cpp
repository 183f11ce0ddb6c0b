#include "screens/TerminalScreenSession.h"

#include "terminal/GlobalData.h"

#include <cstdint>
#include <limits>

namespace provozmat {

TerminalDialogs& TerminalScreenSession::dialogy() {
    return gd_.dialogy();
}

QString TerminalScreenSession::jmenoZamestnance() const {
    const TZamestnanec* zamestnanec = gd_.identifikovany();
    return zamestnanec ? zamestnanec->JmenoZamestnance : QString();
}

int TerminalScreenSession::casNeaktivitySecMax() const {
    const auto sekundy = gd_.konfigurace().CasNeaktivitySecMax;
    return sekundy > static_cast<std::uint32_t>(std::numeric_limits<int>::max())
               ? std::numeric_limits<int>::max()
               : static_cast<int>(sekundy);
}

} // namespace provozmat
