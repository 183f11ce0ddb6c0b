#pragma once
// The terminals a scenario runs on: one development-host workstation per computer name on the
// database file, each with its own engine session and clock, and one terminal session per worker
// of a computer, logged in on first use. An action runs through the plug-in's own engine exactly
// as the terminal screens call it, and its outcome is what the terminal would show.

#include "ScenarioLine.h"

#include "base/Host.h"
#include "terminal/GlobalData.h"
#include "terminal/RecordedDialogs.h"

#include "devhost/HostWindows.h"
#include "devhost/PrintingDialogs.h"
#include "devhost/Workstation.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace scenario {

struct Outcome {
    enum Kind { Ok, Error, Skipped } kind = Ok;
    QString text; // Error: what the terminal would show; Skipped: why nothing ran
};

class ScenarioTerminals {
public:
    explicit ScenarioTerminals(std::shared_ptr<tsql::Database> database);
    ~ScenarioTerminals();
    ScenarioTerminals(const ScenarioTerminals&) = delete;
    ScenarioTerminals& operator=(const ScenarioTerminals&) = delete;

    // Sets the clock to the line's time and runs its action at its computer for its worker.
    Outcome run(const ScenarioLine& line);

private:
    struct Terminal;
    struct Session;

    Terminal& terminal(const QString& computer);
    Session& session(const ScenarioLine& line);
    Outcome act(Session& session, const ScenarioLine& line);
    Outcome check(const QString& computer);

    std::shared_ptr<tsql::Database> database_;
    std::shared_ptr<std::optional<tsql::DateTime>> clock_;
    devhost::PrintingDialogs hostDialogs_;
    devhost::RecordingWindows windows_;
    std::map<QString, std::unique_ptr<Terminal>> terminals_;
    std::map<std::pair<QString, int>, std::unique_ptr<Session>> sessions_;
};

} // namespace scenario
