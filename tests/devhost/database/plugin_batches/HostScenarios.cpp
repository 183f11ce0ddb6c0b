// The scripts of the plug-in's work inside the host: the run dispatch and external commands, the
// configuration browse and its actions, and a worker's terminal password set from the employee
// browse.

#include "CorpusWorkplace.h"

#include "hostui/NewConfiguration.h"
#include "hostui/TerminalPassword.h"
#include "hostui/TfrmDotazNaHeslo.h"
#include "screens/TVypnutiLCDForm.h"
#include "terminal/Konfigurace.h"

#include <QString>

namespace provozmat::test {

namespace {

// SUSER_SNAME() makes the user and configuration rows belong to whichever login runs the batch.
constexpr auto kUserSettings = u"INSERT INTO TabHGlob (Legislativa, RadaPrijemZmetku) VALUES (0, N'PZN')\n"
                               u"INSERT INTO TabUziv (LoginName, Jmeno, Jazyk, Jazyk2) VALUES "
                               u"(SUSER_SNAME(), N'Správce', 1, -1)\n"
                               u"INSERT INTO TabUserCfg (LoginName, SadaIkonek) VALUES (SUSER_SNAME(), 2)";

void configurationRun(Workplace& place, devhost::BatchRecorder& recorder) {
    recorder.comment(QStringLiteral("Set-up: the user's settings."));
    place.setUp(QString::fromUtf16(kUserSettings));
    recorder.comment(QStringLiteral("The run."));
    // Command -4 in the plug-in list browse is the run that opens the configuration.
    place.run(devhost::kPluginListBrowse, -4);
}

void core(Workplace& place, devhost::BatchRecorder& recorder) {
    recorder.comment(
        QStringLiteral("Set-up: the user's settings, and the plug-in's version row renamed away."));
    place.setUp(QString::fromUtf16(kUserSettings));
    // Renaming the version row makes the plug-in's own row missing without deleting it, so it can
    // be renamed back below.
    place.setUp(
        QStringLiteral("UPDATE TabPluginInfo SET NazevSys = N'Provozmat-' WHERE NazevSys = N'Provozmat'"));
    recorder.comment(QStringLiteral("A run in the employee browse: refused, the plug-in is not installed."));
    place.refusedRun(devhost::kEmployeeBrowse, 0);
    recorder.comment(QStringLiteral("Set-up: the version row back."));
    place.setUp(
        QStringLiteral("UPDATE TabPluginInfo SET NazevSys = N'Provozmat' WHERE NazevSys = N'Provozmat-'"));
    recorder.comment(QStringLiteral("The same run in a new host process: nothing to do for command 0."));
    // The refused run's process state is dropped before the same run is tried again.
    Workplace::newProcess();
    place.run(devhost::kEmployeeBrowse, 0);

    recorder.comment(QStringLiteral("An external command whose row does not exist: refused."));
    place.refusedRun(devhost::kEmployeeBrowse, 999);
    recorder.comment(
        QStringLiteral("Set-up: an external command of the employee browse whose GUID no action has."));
    // The GUID is stored as BINARY(16), and browse 86 is the one the command belongs to.
    place.setUp(QStringLiteral("INSERT INTO TabExtKom (GUID, IdBrowse, Popis) VALUES "
                               "(CAST(CAST(N'{5D1C2B3A-4E5F-4A6B-8C7D-9E0F1A2B3C4D}' "
                               "AS UNIQUEIDENTIFIER) AS BINARY(16)), 86, N'Bez dispečera')"));
    // The new command's ID is read without recording, taken as the highest ID in TabExtKom.
    const int command = place.value(recorder, QStringLiteral("SELECT MAX(ID) FROM TabExtKom")).toInt();
    recorder.comment(
        QStringLiteral("The command without a dispatcher procedure: the current browse's actions."));
    place.run(devhost::kEmployeeBrowse, command);
    recorder.comment(QStringLiteral("Set-up: a dispatcher procedure naming the configuration browse."));
    // The procedure's name is epx_Provozmat_ followed by the command's GUID digits without braces
    // or dashes, which is how the dispatcher gets tied to that command.
    place.setUp(QStringLiteral("CREATE PROCEDURE dbo.epx_Provozmat_5D1C2B3A4E5F4A6B8C7D9E0F1A2B3C4D\nAS\n"
                               "SELECT N'{00000000-0000-0000-0000-000000000001}', N'hvw_LCDKonfigurace7EK'"));
    recorder.comment(QStringLiteral("The command with the dispatcher."));
    place.run(devhost::kEmployeeBrowse, command);
    recorder.comment(QStringLiteral("Set-up: the dispatcher names a browse that is no number."));
    // ALTER keeps the name and makes the dispatcher return an empty first column with a browse
    // name that is not a number.
    place.setUp(QStringLiteral("ALTER PROCEDURE dbo.epx_Provozmat_5D1C2B3A4E5F4A6B8C7D9E0F1A2B3C4D\nAS\n"
                               "SELECT N'', N'Přehled'"));
    recorder.comment(QStringLiteral("The command refused."));
    place.refusedRun(devhost::kEmployeeBrowse, command);
}

// The password dialog as the action shows it (its worker read from the database), confirmed with
// that password.
DotazNaHeslo confirmedWith(const QString& password) {
    // The dialog is only constructed, so that its reads of the worker reach the record. The
    // callback then writes the given password into heslo and returns true, as a confirmed dialog
    // would.
    return [password](const Host& host, std::int64_t worker, QString& heslo) {
        const TfrmDotazNaHeslo dialog(host, worker, heslo);
        heslo = password;
        return true;
    };
}

void identification(Workplace& place, devhost::BatchRecorder& recorder) {
    // The computer name holds until the function returns, so every terminal read in this scenario
    // finds the same configuration row.
    const ComputerNamed computer("DILNA-01");
    workersAndLoginMethod(place, recorder, 0);
    // Worker IDs are looked up without recording, from the worker numbers the set-up used.
    const auto worker = [&](int number) {
        return place.value(recorder, QStringLiteral("SELECT ID FROM TabCisZam WHERE Cislo=%1").arg(number))
            .toLongLong();
    };
    const auto inEmployees = [&](int number) {
        return place.inBrowse(devhost::kEmployeeBrowse, worker(number));
    };
    recorder.comment(
        QStringLiteral("Worker 7, without an extension row, gets a password with an apostrophe."));
    nastavHesloLCD(inEmployees(7), confirmedWith(QStringLiteral("Šťáva'1")));
    recorder.comment(QStringLiteral("Worker 123's password confirmed unchanged, then changed."));
    nastavHesloLCD(inEmployees(123), confirmedWith(QStringLiteral("tajne")));
    nastavHesloLCD(inEmployees(123), confirmedWith(QStringLiteral("Žluť")));
    recorder.comment(
        QStringLiteral("Set-up: the configuration names a password column that does not exist."));
    place.setUp(QStringLiteral("UPDATE KTab_LCDKonfigurace7EK SET SysNazevSlSHeslemZam=N'_Neni' WHERE ID=0"));
    recorder.comment(QStringLiteral("Refused before the dialog."));
    // The expected message is registered before the call that should show it.
    place.dialogs().expectMessage(QStringLiteral("neexistuje"));
    nastavHesloLCD(inEmployees(123), confirmedWith(QStringLiteral("nove")));
    recorder.comment(QStringLiteral("Check: the extension rows."));
    place.setUp(QStringLiteral("SELECT ID, _VstupniKodLCD, _HesloLCD FROM TabCisZam_Ext ORDER BY ID"));
}

void configuration(Workplace& place, devhost::BatchRecorder& recorder) {
    const ComputerNamed computer("DILNA-01");
    // Builds a name-prompt callback that answers with the given computer name and confirms.
    const auto named = [](const char* name) {
        return [name](const Host&, QString& nazev) {
            nazev = QString::fromUtf8(name);
            return true;
        };
    };
    recorder.comment(QStringLiteral("Set-up: the base row's inactivity limit and port."));
    place.setUp(QStringLiteral(
        "UPDATE KTab_LCDKonfigurace7EK SET MaxCasNeaktivitaMin=20, COM_Port=N'COM3' WHERE ID=0"));
    recorder.comment(
        QStringLiteral("The terminal on DILNA-01 loads its configuration: the base row applies."));
    TKonfigurace konfigurace;
    konfigurace.nacti(place.employeeBrowse(), QStringLiteral("DILNA-01"));
    recorder.comment(QStringLiteral("The shutdown asks no password while the row has none."));
    TVypnutiLCDForm::go(place.employeeBrowse());

    const int browse = place.browseOfView(recorder, QStringLiteral("hvw_LCDKonfigurace7EK"));
    recorder.comment(QStringLiteral("A new configuration for DILNA-01 copied from the base row."));
    // Current row ID 0 is the base configuration row, which the new row is copied from.
    novaKonfiguraceZOznacene(place.inBrowse(browse, 0), named("DILNA-01"));
    recorder.comment(QStringLiteral("The same name once more: refused, nothing written."));
    place.dialogs().expectMessage(QStringLiteral("Tento název počítače je již použit."));
    // The name differs from the one just created only in letter case, yet it is refused.
    novaKonfiguraceZOznacene(place.inBrowse(browse, 0), named("dilna-01"));
    recorder.comment(QStringLiteral("The terminal loads its own row now."));
    konfigurace.nacti(place.employeeBrowse(), QStringLiteral("DILNA-01"));
    recorder.comment(QStringLiteral("Check: the configuration rows."));
    place.setUp(QStringLiteral("SELECT ID, NazevPocitace, MaxCasNeaktivitaMin, COM_Port, Autor FROM "
                               "KTab_LCDKonfigurace7EK ORDER BY ID"));
}

} // namespace

// Every scenario here has its flag set to true, so each one runs on the database the installation
// script makes.
std::vector<Scenario> hostScenarios() {
    return {
        {"configuration_run",
         "The configuration opened from the host's plug-in list by a user with his language, icon set and\n"
         "legislation: the run's checks and the configuration browse's number.",
         true, configurationRun},
        {"core",
         "The run dispatch and the host boundary: a run refused while the plug-in's version row is\n"
         "missing, the same run installed, and external commands: a row that does not exist, one without a\n"
         "dispatcher procedure, one whose dispatcher names the configuration browse, one whose dispatcher\n"
         "names no browse number.",
         true, core},
        {"identification",
         "A worker's terminal password set from the host's employee browse on computer DILNA-01: the\n"
         "dialog's worker, the configured column checked, the old password read, the new one written;\n"
         "refused when the configured column does not exist.",
         true, identification},
        {"configuration",
         "The terminal's configuration on computer DILNA-01: the base row loaded, the shutdown's password\n"
         "check, a new configuration copied from the current row of the configuration browse (the same\n"
         "name again refused), and the computer's own row loaded.",
         true, configuration},
    };
}

} // namespace provozmat::test
