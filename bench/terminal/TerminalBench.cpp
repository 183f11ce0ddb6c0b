// The terminal's database work through the development host, on the benchmark-size host
// database with the plug-in installed: creating a session (which loads this computer's
// configuration), identifying a worker by number, and checking his password, with an event log of
// 1,000,000 rows. Targets: a session under 10 ms, an identification and a password check under
// 5 ms each.

#include "InstalledHost.h"

#include "base/Host.h"
#include "terminal/GlobalData.h"
#include "terminal/RecordedDialogs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

using namespace provozmat;

namespace {

// The event log of a busy plant: 1,000,000 rows, 500,000 finished runs (a start row and a finish
// row each) of 300 workers at 40 workplaces on 5,000 orders over about seven months, written by
// one set-based INSERT ... SELECT from a cross join of a table of digits. The log is empty
// before, so the identity gives row n the ID n + 1, which the start and finish rows of a run use
// to point at each other.
void naplnEvidenci(const Host& host) {
    host.execSql(
        "CREATE TABLE #d(n INT NOT NULL)\r"
        "INSERT #d VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9)\r"
        "INSERT KTab_LCDTerminal7EK(IDKolegy, ID1, Akce, DatumPor, IDZam, IDPracoviste, IDPrikaz, "
        "Doklad, Alt, KusyDobre, CelkCasS)\r"
        "SELECT CASE r.n % 2 WHEN 0 THEN r.n + 2 ELSE r.n END, r.n - r.n % 2 + 1, 10 + r.n % 2,\r"
        "DATEADD(SECOND, r.n / 2 * 37 + r.n % 2 * 3600, '20250101'), r.n / 2 % 300 + 1, "
        "r.n / 2 % 40 + 1,\r"
        "r.n / 2 % 5000 + 1, r.n / 2 % 4 + 1, N'A', CASE r.n % 2 WHEN 1 THEN 10 END,\r"
        "CASE r.n % 2 WHEN 1 THEN 3600 END\r"
        "FROM (SELECT a.n + 10 * b.n + 100 * c.n + 1000 * e.n + 10000 * f.n + 100000 * g.n AS n "
        "FROM #d a CROSS JOIN #d b CROSS JOIN #d c CROSS JOIN #d e CROSS JOIN #d f CROSS JOIN #d g) r\r"
        "DROP TABLE #d\r"
        "IF (SELECT COUNT(*) FROM KTab_LCDTerminal7EK) <> 1000000\r"
        "RAISERROR(N'the event log has not got 1,000,000 rows', 16, 1)");
}

// A workstation on a benchmark database made once per run, with the plug-in installed, a
// configuration row for this computer that asks for a password, and one worker with a password.
struct Pracoviste {
    Pracoviste() {
        naplnEvidenci(host);
        qputenv("COMPUTERNAME", "BENCH");
        host.execSql(
            "INSERT KTab_LCDKonfigurace7EK(ID, NazevPocitace, PozadovatHeslo) VALUES(1, N'BENCH', 1)\r"
            "INSERT TabCisZam(Cislo, PrijmeniJmeno) VALUES(990001, N'Měřený Pracovník')\r"
            "INSERT TabCisZam_Ext(ID, _VstupniKodLCD) SELECT ID, N'heslo' FROM TabCisZam WHERE "
            "Cislo=990001");
    }
    bench::InstalledHost databaze{devhost::DatabaseSize::Benchmark};
    const Host& host = databaze.host();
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
