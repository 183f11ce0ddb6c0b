#pragma once
// The finish verb: the main screen's "Ukončení operace" with the finish screen's inputs given on
// the script line instead of typed.
//
//   finish <bar code> <good pieces> [<scrap>] [final] [issue] [order]
//
// final: the last reporting of the order; issue: every material of the finished operations is
// issued as required from its positions in their order (as far as they hold it); order: the
// worker answers Yes when asked whether the whole order is finished (asked only for runs started
// with the order's other operations).

#include "ScenarioLine.h"

#include "base/Host.h"
#include "terminal/GlobalData.h"

#include <cstdint>

namespace scenario {

struct FinishRequest {
    double good = 0;
    double scrap = 0;
    bool final = false;
    bool issue = false;
    bool wholeOrder = false;
};

// The request of a finish line's operands after the bar code; a malformed one raises
// std::invalid_argument.
FinishRequest parseFinish(const ScenarioLine& line);

// Forms the set of runs finished together with the selected start row as the main screen does,
// gives each the request's inputs (the good pieces to every operation, the scrap and the final
// reporting to the selected one) and finishes them in one batch. Errors come back as exceptions
// or through the session's dialogs, as the terminal shows them.
void finishRun(provozmat::TGlobalData& data, const provozmat::Host& host, std::int32_t idLogLCD,
               const FinishRequest& request);

} // namespace scenario
