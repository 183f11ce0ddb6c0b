/*
 * Builds and drives a development-host workstation for the recorded scenarios. The constructor
 * creates the workstation on an in-memory database with the host schema, hands it the member
 * dialogs and windows, and resets the plug-in's process-wide state. Each run opens a new browse
 * and calls runPlugin through a Host made from it, while set-up SQL and private queries go through
 * the employee browse. value pauses the recorder so that a scenario's own lookups stay out of the
 * record. ComputerNamed sets the computer-name variable for a scope and restores it afterwards.
 */
#include "CorpusWorkplace.h"

#include "RawSql.h"

#include "base/PluginError.h"
#include "core/ProcessState.h"
#include "core/RunDispatch.h"
#include "lang/LanguageState.h"
#include "terminal/ComputerName.h"

#include "devhost/HostSchema.h"
#include "tsql/exec/Database.h"

namespace provozmat::test {

// dialogs_ and windows_ are declared before workstation_, so they already exist when create
// receives them.
Workplace::Workplace()
    : workstation_(devhost::Workstation::create(tsql::Database::open(":memory:"), devhost::HostSettings{},
                                                dialogs_, windows_)) {
    devhost::runHostSchema(workstation_->session());
    newProcess();
}

Workplace::~Workplace() {
    // The language singleton outlives the Workplace, so it is reset here so that the next scenario
    // starts without it.
    TplgJazyky::instance().reset();
}

void Workplace::newProcess() {
    // Both the plug-in's process state and the language singleton are process-wide; clearing both
    // stands in for a new host process.
    pluginProcessState() = PluginProcessState{};
    TplgJazyky::instance().reset();
}

void Workplace::run(int browse, int command) {
    // Each run gets a new browse of that number, and the Host lasts only for this call.
    const Host host(workstation_->orvian(workstation_->openBrowse(browse), command));
    runPlugin(host);
}

QString Workplace::refusedRun(int browse, int command) {
    // Only PluginError counts as a refusal; any other exception leaves this function, and a run
    // that completes yields an empty string.
    try {
        run(browse, command);
    } catch (const PluginError& e) {
        return e.message();
    }
    return {};
}

void Workplace::setUp(const QString& batch) {
    employeeBrowse().execSql(rawSql(batch));
}

Host Workplace::employeeBrowse() {
    return Host(workstation_->orvian(workstation_->openBrowse(devhost::kEmployeeBrowse), 0));
}

Host Workplace::inBrowse(int number, std::optional<std::int64_t> current) {
    auto browse = workstation_->openBrowse(number);
    browse->setCurrentId(current);
    return Host(workstation_->orvian(browse, 0));
}

QString Workplace::value(devhost::BatchRecorder& recorder, const QString& query) {
    recorder.pause();
    // Passing through rawSql, the query goes out as written; a query with no rows yields an empty
    // string.
    HostQuery q = employeeBrowse().openSql(rawSql(query));
    const QString first = q.eof() ? QString() : q.value(0).toString();
    recorder.resume();
    return first;
}

int Workplace::browseOfView(devhost::BatchRecorder& recorder, const QString& view) {
    // The number is kDefinedBrowseBase plus the view's Cislo; when no row matches, the empty value
    // converts to 0 and the base itself comes back.
    return devhost::kDefinedBrowseBase +
           value(recorder,
                 QStringLiteral("SELECT Cislo FROM TabObecnyPrehled WHERE NazevSys=N'%1'").arg(view))
               .toInt();
}

ComputerNamed::ComputerNamed(const char* name)
    : saved_(qgetenv(kPromennaNazvuPocitace)), wasSet_(qEnvironmentVariableIsSet(kPromennaNazvuPocitace)) {
    qputenv(kPromennaNazvuPocitace, name);
}

ComputerNamed::~ComputerNamed() {
    if (wasSet_)
        qputenv(kPromennaNazvuPocitace, saved_);
    else
        qunsetenv(kPromennaNazvuPocitace);
}

void workersAndLoginMethod(Workplace& place, devhost::BatchRecorder& recorder, int method) {
    recorder.comment(QStringLiteral("Set-up: three workers and the login method of the base row."));
    // The password column is added first because the inserts below fill it.
    place.setUp(QStringLiteral("ALTER TABLE TabCisZam_Ext ADD _HesloLCD NVARCHAR(20) NULL"));
    // Apostrophes are doubled inside the N'…' literals. Worker 7 gets no extension row, and only
    // worker 123 has a cost centre.
    place.setUp(QStringLiteral(
        "INSERT TabStrom(Cislo, Nazev) VALUES(N'S10', N'Lisovna')\n"
        "INSERT TabCisZam(Cislo, Prijmeni, Jmeno, PrijmeniJmeno, Stredisko, KodCipu) VALUES"
        "(123, N'Novák', N'Jan', N'Novák Jan', N'S10', NULL),"
        "(42, N'O''Brien', N'Pat', N'O''Brien Pat', NULL, NULL),"
        "(7, N'Dvořák', N'Petr', NULL, NULL, N'555')\n"
        "INSERT TabCisZam_Ext(ID, _VstupniKodLCD, _HesloLCD) SELECT ID, N'0042A', N'tajne' FROM TabCisZam "
        "WHERE Cislo=123\n"
        "INSERT TabCisZam_Ext(ID, _VstupniKodLCD, _HesloLCD) SELECT ID, N'O''Neil', NULL FROM TabCisZam "
        "WHERE Cislo=42"));
    // Row ID 0 is the terminal's base configuration row; the login method is put into the SQL
    // through %1.
    place.setUp(QStringLiteral("UPDATE KTab_LCDKonfigurace7EK SET ZpusobPrihlaseni=%1, PozadovatHeslo=1, "
                               "SysNazevSlSKodemCipu=N'_VstupniKodLCD', SysNazevSlSHeslemZam=N'_HesloLCD' "
                               "WHERE ID=0")
                    .arg(method));
}

} // namespace provozmat::test
