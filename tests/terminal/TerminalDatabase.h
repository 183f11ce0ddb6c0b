#pragma once
// A development-host workstation on a database with the host's schema and the plug-in
// installed, for the terminal's tests. The installation runs once per test program into a
// template file; every test works on a copy of it, so tests see each other's data never.

#include "QtApplication.h"

#include "base/Host.h"
#include "terminal/RecordedDialogs.h"

#include "devhost/HostWindows.h"
#include "devhost/ScriptedDialogs.h"
#include "devhost/Workstation.h"

#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <optional>

namespace provozmat::test {

class TerminalDatabase : public QtApplicationTest {
protected:
    TerminalDatabase();
    ~TerminalDatabase() override;
    void TearDown() override;

    // A second workstation on the same database file, in the employee browse.
    Host druhyHostitel();
    // The host interface of a call in a new browse of that number, on the row of that ID.
    Host vPrehledu(int cislo, std::optional<std::int64_t> aktualni);
    // The host number of the terminal configuration browse.
    int prehledKonfiguraci();
    // Sets what GETDATE() returns on every workstation of the test from now on ("yyyy-mm-dd
    // hh:mm:ss"); until it is set, the machine's clock.
    void nastavCas(const char* cas);

    // Runs set-up SQL through the host; the test fails when it fails.
    void sql(const QString& batch);
    // The first value of a query, as text; empty when there is no row.
    QString hodnota(const QString& query);

    // Three workers: 123 with an extension row (chip "0042A", password "tajne"), 42 with the chip
    // "O'Neil" and no password, 7 without an extension row. The extension gets the password
    // column _HesloLCD.
    void zalozZamestnance();
    // Sets the base row's login method, password requirement and the two column names.
    void nastavZakladniRadek(int zpusob, bool heslo, const QString& sloupecKodu, const QString& sloupecHesla);

    QTemporaryDir slozka;
    devhost::ScriptedDialogs dialogs;
    devhost::RecordingWindows windows;
    std::shared_ptr<devhost::Workstation> workstation;
    Host host;
    RecordedDialogs terminal;

private:
    devhost::HostSettings nastaveni(std::optional<int> spid);

    std::shared_ptr<std::optional<tsql::DateTime>> cas_ = std::make_shared<std::optional<tsql::DateTime>>();
    std::shared_ptr<tsql::Database> database_;
    std::vector<std::shared_ptr<devhost::Workstation>> dalsi_;
};

// Sets an environment variable for the length of a scope and restores it afterwards.
class Promenna {
public:
    Promenna(const char* jmeno, const QString& hodnota);
    ~Promenna();
    Promenna(const Promenna&) = delete;
    Promenna& operator=(const Promenna&) = delete;

private:
    const char* jmeno_;
    QByteArray predtim_;
    bool bylaNastavena_;
};

} // namespace provozmat::test
