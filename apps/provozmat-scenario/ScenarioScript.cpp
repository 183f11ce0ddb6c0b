#include "ScenarioScript.h"

#include "ScenarioLine.h"
#include "ScenarioTerminals.h"

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

namespace scenario {

namespace {

std::string quoted(const QString& text) {
    return "\"" + text.toStdString() + "\"";
}

// Whether the outcome is what the line expects; a line without an expectation expects success.
bool asExpected(const ScenarioLine& line, const Outcome& outcome) {
    if (outcome.kind == Outcome::Skipped)
        return !line.expectation || line.expectation->ok;
    const bool failed = outcome.kind == Outcome::Error;
    if (!line.expectation)
        return !failed;
    if (line.expectation->ok)
        return !failed;
    return failed && outcome.text.startsWith(line.expectation->errorPrefix);
}

} // namespace

int runScenarioScript(std::istream& script, ScenarioTerminals& terminals, std::ostream& out,
                      std::ostream* journal) {
    int status = 0;
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        std::optional<ScenarioLine> line;
        try {
            line = parseScenarioLine(QString::fromStdString(text));
        } catch (const std::invalid_argument& e) {
            out << number << ": malformed line: " << e.what() << "\n";
            status = 1;
            continue;
        }
        if (!line)
            continue;
        const Outcome outcome = terminals.run(*line);
        switch (outcome.kind) {
        case Outcome::Ok:
            out << number << ": ok\n";
            if (journal)
                *journal << text << "\n" << std::flush;
            break;
        case Outcome::Error:
            out << number << ": error " << quoted(outcome.text) << "\n";
            break;
        case Outcome::Skipped:
            out << number << ": skipped: " << outcome.text.toStdString() << "\n";
            break;
        }
        if (!asExpected(*line, outcome)) {
            status = 1;
            if (line->expectation && !line->expectation->ok)
                out << number << ": expected error " << quoted(line->expectation->errorPrefix) << "\n";
            else
                out << number << ": expected ok\n";
        }
        out.flush();
    }
    return status;
}

} // namespace scenario
