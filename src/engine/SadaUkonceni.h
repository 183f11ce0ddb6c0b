#pragma once
// Which started operations a finish takes together, as the main screen forms the set: the
// selected start row decides between the whole order (operations started together with the
// order's others) and its workplace (the row alone, or every started operation of the worker
// there when the workplace groups operations).

#include "base/Host.h"

#include <cstdint>
#include <vector>

namespace provozmat::sadaUkonceni {

// Whether the start row was started together with its order's other operations; the main screen
// then asks whether the whole order is finished.
bool zahajenoSdruzene(const Host& host, std::int32_t idLogLCD);

// The worker's started rows finished together with the selected one, in log order. celyPrikaz:
// those started together of the selected row's order; otherwise those of its workplace group.
std::vector<std::int32_t> radky(const Host& host, std::int32_t idLogLCD, bool celyPrikaz);

} // namespace provozmat::sadaUkonceni
