#pragma once
// A development-host workstation on a new host database file (in a temporary folder that lives as
// long as the object) with the plug-in installed, for the benchmarks of the plug-in's database work.

#include "base/Host.h"

#include "devhost/HostDatabaseSetup.h"
#include "devhost/ScriptedDialogs.h"
#include "devhost/Workstation.h"

#include <QTemporaryDir>

#include <memory>

namespace provozmat::bench {

class InstalledHost {
public:
    // Throws std::runtime_error when the database cannot be made or the plug-in not installed.
    explicit InstalledHost(devhost::DatabaseSize size);
    InstalledHost(const InstalledHost&) = delete;
    InstalledHost& operator=(const InstalledHost&) = delete;

    const Host& host() const noexcept { return host_; }
    // The workstation behind the host: its print recorder and settings.
    devhost::Workstation& workstation() const noexcept { return *workstation_; }

private:
    QTemporaryDir slozka_;
    devhost::ScriptedDialogs dialogs_;
    devhost::RecordingWindows windows_;
    std::shared_ptr<devhost::Workstation> workstation_;
    Host host_;
};

} // namespace provozmat::bench
