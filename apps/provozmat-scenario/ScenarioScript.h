#pragma once
// Runs a scenario script line by line: prints for every action "<line>: ok" or
// "<line>: error "<text>"", and where the outcome differs from the line's expectation (or an action
// without one fails, or a line is malformed) a further line saying so. Successful actions are
// appended to the journal, when there is one, as their script lines. The whole script always runs.

#include <iosfwd>

namespace scenario {

class ScenarioTerminals;

// 0 when every line ran as expected, else 1.
int runScenarioScript(std::istream& script, ScenarioTerminals& terminals, std::ostream& out,
                      std::ostream* journal);

} // namespace scenario
