// provozmat-scenario: a terminal without windows for scripts. Runs the actions of a scenario script
// (docs/scenario.md) on a host database through the plug-in's engine, as the terminal screens would.
// It links the plug-in's code, which the development host must not, so it is a program of its own.

#include "InvariantCheck.h"
#include "engine/LogInvariants.h"
#include "ScenarioScript.h"
#include "ScenarioTerminals.h"

#include "tsql/exec/Database.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: provozmat-scenario --db FILE [--journal FILE] [SCRIPT | -]\n"
    "  Runs a scenario script (standard input when SCRIPT is - or absent) on the host\n"
    "  database FILE, which has the plug-in installed. --journal appends every action\n"
    "  that succeeded, as its script line, to FILE.\n"
    "  Exit status: 0 when every line ran as expected, 1 when not, 2 for bad arguments.\n";

struct Arguments {
    std::string database;
    std::optional<std::string> journal;
    std::string script = "-";
};

Arguments parseArguments(int argc, char** argv) {
    Arguments arguments;
    bool scriptGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--db" || argument == "--journal") {
            if (i + 1 >= argc)
                throw std::invalid_argument(argument + " needs a file");
            (argument == "--db" ? arguments.database : arguments.journal.emplace()) = argv[++i];
        } else if (argument.size() > 1 && argument.front() == '-') {
            throw std::invalid_argument("unknown option " + argument);
        } else if (scriptGiven) {
            throw std::invalid_argument("one script at most");
        } else {
            arguments.script = argument;
            scriptGiven = true;
        }
    }
    if (arguments.database.empty())
        throw std::invalid_argument("--db is required");
    return arguments;
}

// The checks of the build for the check verb. The invariant checker of the event log registers here:
//   scenario::registerInvariantCheck([](const provozmat::Host& host) { return ...violations...; });
// Without it, check answers that it was skipped.
// The check verb runs the log's invariant checker: one text per broken rule, with its rows.
void registerChecks() {
    scenario::registerInvariantCheck([](const provozmat::Host& host) {
        QStringList texts;
        for (const auto& [rule, ids] : provozmat::LogInvariants::violations(host)) {
            QStringList rows;
            for (const std::int64_t id : ids)
                rows << QString::number(id);
            texts << rule + QStringLiteral(": ") + rows.join(QStringLiteral(", "));
        }
        return texts;
    });
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    Arguments arguments;
    try {
        arguments = parseArguments(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "provozmat-scenario: %s\n%s", e.what(), kUsage);
        return 2;
    }
    try {
        if (!std::filesystem::exists(arguments.database))
            throw std::runtime_error(arguments.database + " does not exist");
        std::ifstream file;
        if (arguments.script != "-") {
            file.open(arguments.script, std::ios::binary);
            if (!file)
                throw std::runtime_error("cannot read " + arguments.script);
        }
        std::ofstream journal;
        if (arguments.journal) {
            journal.open(*arguments.journal, std::ios::app);
            if (!journal)
                throw std::runtime_error("cannot write " + *arguments.journal);
        }
        registerChecks();
        scenario::ScenarioTerminals terminals(tsql::Database::open(arguments.database));
        return scenario::runScenarioScript(arguments.script == "-" ? std::cin : file, terminals, std::cout,
                                           arguments.journal ? &journal : nullptr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "provozmat-scenario: %s\n", e.what());
        return 1;
    }
}
