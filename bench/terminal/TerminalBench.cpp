// The terminal's database work through the development host, on the benchmark-size host
// database with the plug-in installed: creating a session (which loads this computer's
// configuration), identifying a worker by number, and checking his password. Targets: a session
// under 10 ms, an identification and a password check under 5 ms each.

#include "base/Host.h"
#include "definitions/CompiledDefinitions.h"
#include "definitions/PluginKonfig.h"
#include "definitions/Preparation.h"
#include "hostui/InstallationRun.h"
#include "install/Installation.h"
#include "terminal/GlobalData.h"
#include "terminal/RecordedDialogs.h"

#include "devhost/BrowseCatalog.h"
#include "devhost/HostDatabaseSetup.h"
#include "devhost/ScriptedDialogs.h"
#include "devhost/Workstation.h"
#include "tsql/exec/Database.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <stdexcept>

using namespace provozmat;

namespace {

// A workstation on a benchmark database made once per run, with the plug-in installed, a
// configuration row for this computer that asks for a password, and one worker with a password.
struct Pracoviste {
    Pracoviste() {
        const std::string cesta = slozka.filePath(QStringLiteral("terminal.db")).toStdString();
        devhost::initHostDatabase(cesta, devhost::DatabaseSize::Benchmark, true);
        workstation = devhost::Workstation::create(tsql::Database::open(cesta), devhost::HostSettings{},
                                                   dialogs, windows);
        host = Host(workstation->orvian(workstation->openBrowse(devhost::kEmployeeBrowse), 0));
        TplgDefinice d = zkompilovaneDefinice();
        pripravDefinice(d, {QStringLiteral("KTab"), QString(), TPluginKonfig::kVerzePluginu}, host);
        if (!Instalace(host, d, identitaInstalace(), true, {}).spust().dokonceno)
            throw std::runtime_error("the plug-in could not be installed");
        qputenv("COMPUTERNAME", "BENCH");
        host.execSql(
            "INSERT KTab_LCDKonfigurace7EK(ID, NazevPocitace, PozadovatHeslo) VALUES(1, N'BENCH', 1)\r"
            "INSERT TabCisZam(Cislo, PrijmeniJmeno) VALUES(990001, N'Měřený Pracovník')\r"
            "INSERT TabCisZam_Ext(ID, _VstupniKodLCD) SELECT ID, N'heslo' FROM TabCisZam WHERE "
            "Cislo=990001");
    }
    QTemporaryDir slozka;
    devhost::ScriptedDialogs dialogs;
    devhost::RecordingWindows windows;
    std::shared_ptr<devhost::Workstation> workstation;
    Host host;
};

Pracoviste& pracoviste() {
    static int argc = 1;
    static char name[] = "terminal_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication aplikace(argc, argv);
    static Pracoviste p;
    return p;
}

void BM_SessionWithConfiguration(benchmark::State& state) {
    RecordedDialogs dialogy;
    const Host& host = pracoviste().host; // the database is made before the timing starts
    for (auto _ : state) {
        TGlobalData gd(host, dialogy);
        benchmark::DoNotOptimize(gd.konfigurace().CasNeaktivitySecMax);
    }
}

void BM_Identification(benchmark::State& state) {
    RecordedDialogs dialogy;
    TGlobalData gd(pracoviste().host, dialogy);
    for (auto _ : state)
        if (!gd.PrihlasitZamestnance(QStringLiteral("990001")))
            state.SkipWithError("identification failed");
}

void BM_PasswordCheck(benchmark::State& state) {
    const Host& host = pracoviste().host;
    for (auto _ : state) {
        state.PauseTiming();
        TZamestnanec zamestnanec(host, true, QStringLiteral("Cislo"), QStringLiteral("990001"));
        state.ResumeTiming();
        zamestnanec.ZadatHeslo(QStringLiteral("heslo"), QStringLiteral("_VstupniKodLCD"));
    }
}

} // namespace

BENCHMARK(BM_SessionWithConfiguration)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Identification)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasswordCheck)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
