#pragma once
// What the recorded corpus's scenarios share: a development-host workstation on a fresh host
// database with the plug-in's process state as a new host process has it, the scenario record,
// and the set-ups more than one scenario needs.

#include "base/Host.h"

#include "devhost/BatchRecorder.h"
#include "devhost/BrowseCatalog.h"
#include "devhost/HostWindows.h"
#include "devhost/ScriptedDialogs.h"
#include "devhost/Workstation.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace provozmat::test {

class Workplace {
public:
    Workplace();
    ~Workplace();
    Workplace(const Workplace&) = delete;
    Workplace& operator=(const Workplace&) = delete;

    devhost::Workstation& workstation() { return *workstation_; }
    devhost::ScriptedDialogs& dialogs() { return dialogs_; }

    // What the plug-in keeps between runs forgotten, as in a host process started anew.
    static void newProcess();

    // One run of the plug-in for that command in a new browse of that number.
    void run(int browse, int command);
    // The same run, expected to be refused: the plug-in's message, empty when it was not refused.
    QString refusedRun(int browse, int command);

    // Set-up SQL sent through the host, as a test of the plug-in would send it.
    void setUp(const QString& batch);

    // The plug-in installed silently from the host's plug-in list.
    void install() { run(devhost::kPluginListBrowse, -3); }

    // A host interface in the employee browse, as the terminal gets it.
    Host employeeBrowse();
    // A host interface in a new browse of that number on the row of that ID.
    Host inBrowse(int number, std::optional<std::int64_t> current);
    // The first value of a query the scenario needs for itself, read without being recorded.
    QString value(devhost::BatchRecorder& recorder, const QString& query);
    // The host's number of the plug-in's browse over that view (the development host's numbering
    // of defined overviews), read without being recorded.
    int browseOfView(devhost::BatchRecorder& recorder, const QString& view);

private:
    devhost::ScriptedDialogs dialogs_;
    devhost::RecordingWindows windows_;
    std::shared_ptr<devhost::Workstation> workstation_;
};

struct Scenario {
    const char* name;
    const char* heading;
    bool onInstalledDatabase; // the golden run gives it the database plugin_objects.sql makes
    std::function<void(Workplace&, devhost::BatchRecorder&)> record;
};

// Names this computer for the length of a scope, so that the terminal finds the same
// configuration row wherever the test runs.
class ComputerNamed {
public:
    explicit ComputerNamed(const char* name);
    ~ComputerNamed();
    ComputerNamed(const ComputerNamed&) = delete;
    ComputerNamed& operator=(const ComputerNamed&) = delete;

private:
    QByteArray saved_;
    bool wasSet_;
};

// Workers 123 (chip "0042A", password "tajne", cost centre S10), 42 (chip "O'Neil", no
// password) and 7 (no extension row), and the terminal's base configuration row set to that
// login method with the password asked.
void workersAndLoginMethod(Workplace& place, devhost::BatchRecorder& recorder, int method);

// The scenarios of each part of the plug-in, in the order their scripts are listed.
std::vector<Scenario> installationScenarios();
std::vector<Scenario> hostScenarios();
std::vector<Scenario> terminalScenarios();

} // namespace provozmat::test
