#pragma once
// One line of a scenario script: an action of a terminal at a moment, or nothing (a blank line or
// a comment). The format is described in docs/scenario.md.

#include <QString>
#include <QStringList>

#include <optional>

namespace scenario {

struct Expectation {
    bool ok = true;
    QString errorPrefix; // with ok false: the error text or its beginning
};

struct ScenarioLine {
    QString time;     // "yyyy-mm-dd hh:mm:ss"
    QString computer; // the terminal's computer name
    int worker = 0;   // the worker's number
    QString verb;
    QStringList operands;
    std::optional<Expectation> expectation;
};

// Splits a line into its fields: blanks separate them, double quotes hold a field with blanks
// ("" inside stands for one quote), # outside quotes starts a comment. Raises std::invalid_argument
// with a message for a line that is not an action; returns nothing for a blank or comment line.
std::optional<ScenarioLine> parseScenarioLine(const QString& text);

} // namespace scenario
