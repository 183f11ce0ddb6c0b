// The invariant script over event logs of 100,000 and 1,000,000 rows of realistic shape (300
// workers, 40 workplaces, 50,000 orders, ten years of runs with interruptions, unattended running
// and helpers; a few runs still open), and a defined overview of 500 rows: its columns built, its
// rows filled and re-read keeping the selection. Targets: the script over 1,000,000 rows under 10 s,
// and at most 1.5 times its figure per row at 100,000; columns, fill and reload under 50 ms.

#include "InstalledHost.h"

#include "base/Host.h"
#include "engine/DefinedOverview.h"
#include "engine/LogInvariants.h"
#include "screens/DefinedOverviewGrid.h"
#include "screens/TypedGrid.h"

#include <benchmark/benchmark.h>

using namespace provozmat;

namespace {

// The log's runs (3.5 rows each; the argument is the number of runs): every run starts (10); run
// 4k+1 is interrupted and resumed (20, 21), 4k+2 runs unattended for a while (30, 31), 4k+3 has a
// helper (40, 41); all are finished (11) but the newest 1,000, which still run.
constexpr sql::Fragment kLog =
    "SET NOCOUNT ON\r\n"
    "DELETE KTab_LCDTerminal7EK\r\n"
    "CREATE TABLE #n (i INT NOT NULL PRIMARY KEY)\r\n"
    "INSERT #n VALUES (0),(1),(2),(3),(4),(5),(6),(7),(8),(9)\r\n"
    "SELECT a.i + 10 * b.i + 100 * c.i + 1000 * d.i + 10000 * e.i + 100000 * f.i AS i INTO #r\r\n"
    "FROM #n a CROSS JOIN #n b CROSS JOIN #n c CROSS JOIN #n d CROSS JOIN #n e CROSS JOIN #n f\r\n"
    "WHERE a.i + 10 * b.i + 100 * c.i + 1000 * d.i + 10000 * e.i + 100000 * f.i < {}\r\n"
    "SELECT i, 10 * i + 1 AS Z, i % 300 AS Zam, i % 40 AS Pr, i % 50000 AS Prikaz, 10 + i % 8 AS Doklad,\r\n"
    "DATEADD(minute, CONVERT(INT, CONVERT(BIGINT, i) * 5256000 / {}), '2016-01-01') AS Cas, CASE WHEN i >= "
    "{} - 1000 THEN 0 ELSE 1 END AS Konec\r\n"
    "INTO #b FROM #r\r\n"
    "SET IDENTITY_INSERT KTab_LCDTerminal7EK ON\r\n"
    "INSERT KTab_LCDTerminal7EK(ID, Akce, DatumPor, IDZam, IDPracoviste, IDPrikaz, Doklad, Alt, IDKolegy, "
    "PomocnikProIDKolegy, ID1, CelkCasS)\r\n"
    "SELECT Z, 10, Cas, Zam, Pr, Prikaz, Doklad, N'A', CASE WHEN Konec = 1 THEN Z + 9 END, NULL, Z, NULL "
    "FROM #b\r\n"
    "UNION ALL SELECT Z + 9, 11, DATEADD(minute, 50, Cas), Zam, Pr, Prikaz, Doklad, N'A', Z, NULL, Z, 2400 "
    "FROM #b WHERE Konec = 1\r\n"
    "UNION ALL SELECT Z + 1, 20 + 10 * (i % 4 - 1), DATEADD(minute, 10, Cas), Zam, Pr, Prikaz, Doklad, N'A', "
    "Z + 2, NULL, Z, NULL FROM #b WHERE i % 4 IN (1, 2)\r\n"
    "UNION ALL SELECT Z + 2, 21 + 10 * (i % 4 - 1), DATEADD(minute, 20, Cas), Zam, Pr, Prikaz, Doklad, N'A', "
    "Z + 1, NULL, Z, 600 FROM #b WHERE i % 4 IN (1, 2)\r\n"
    "UNION ALL SELECT Z + 3, 40, DATEADD(minute, 5, Cas), (Zam + 1) % 300, Pr, Prikaz, Doklad, N'A', Z + 4, "
    "Z, "
    "NULL, NULL FROM #b WHERE i % 4 = 3\r\n"
    "UNION ALL SELECT Z + 4, 41, DATEADD(minute, 45, Cas), (Zam + 1) % 300, Pr, Prikaz, Doklad, N'A', Z + 3, "
    "Z, "
    "NULL, 2400 FROM #b WHERE i % 4 = 3\r\n"
    "SET IDENTITY_INSERT KTab_LCDTerminal7EK OFF\r\n"
    "DROP TABLE #b\r\nDROP TABLE #r\r\nDROP TABLE #n";

// A workstation on a demo database made once per run, with the plug-in installed.
struct Pracoviste {
    bench::InstalledHost databaze{devhost::DatabaseSize::Demo};
    const Host& host = databaze.host();
    std::int64_t behu = 0; // the runs in the log now
};

Pracoviste& pracoviste() {
    static Pracoviste p;
    return p;
}

void zalozLog(std::int64_t behu) {
    Pracoviste& p = pracoviste();
    if (p.behu == behu)
        return;
    p.host.execSql(sql::statement(kLog, {sql::integer(behu), sql::integer(behu), sql::integer(behu)}));
    p.behu = behu;
}

void BM_InvariantScript(benchmark::State& state) {
    zalozLog(state.range(0));
    const std::int64_t radku =
        pracoviste().host.openSql("SELECT COUNT(*) FROM KTab_LCDTerminal7EK").value(0).toInt64();
    for (auto _ : state) {
        const auto poruseni = LogInvariants::violations(pracoviste().host);
        if (!poruseni.empty())
            state.SkipWithError("the generated log breaks a rule");
    }
    state.counters["rows"] = static_cast<double>(radku);
}

// A view of 500 rows in twelve columns of every kind.
void zalozPrehled() {
    const Host& h = pracoviste().host;
    h.execSql(
        "IF OBJECT_ID(N'BenchRadky') IS NULL\r\nBEGIN\r\n"
        "CREATE TABLE BenchRadky(ID INT NOT NULL PRIMARY KEY, Nazev NVARCHAR(40) NULL, Kod NVARCHAR(10) "
        "NULL, "
        "Cena NUMERIC(19,6) NULL, Pocet INT NULL, Kusy SMALLINT NULL, Vaha FLOAT NULL, Datum DATETIME NULL, "
        "Hotovo BIT NULL, Poznamka NVARCHAR(100) NULL, Velke BIGINT NULL, Stav NVARCHAR(20) NULL)\r\n"
        "DECLARE @i INT\r\nSET @i = 1\r\nWHILE @i <= 500\r\nBEGIN\r\n"
        "INSERT BenchRadky VALUES(@i, N'Dílec ' + CONVERT(NVARCHAR(10), @i), CONVERT(NVARCHAR(10), @i % 97), "
        "@i * 1.25, @i * 3, @i % 7, @i / 3.0, DATEADD(day, @i, '2026-01-01'), @i % 2, "
        "CASE WHEN @i % 5 = 0 THEN N'' ELSE N'Poznámka' END, @i * 100000, N'Zahájená operace')\r\n"
        "SET @i = @i + 1\r\nEND\r\nEND");
    const auto p = [](const char* jmeno, const char* titulek, int sirka) {
        return popisSloupce(QString::fromUtf8(jmeno), QString::fromUtf8(titulek), true, {}, sirka);
    };
    DefinedOverview::definuj(
        h, QStringLiteral("hvw_BenchRadky"), kSkupinaPrehleduOperaci.toString(),
        {p("ID", "", 0), p("Nazev", "Název", 40), p("Kod", "Kód", 10), p("Cena", "Cena", 0),
         p("Pocet", "Počet", 12), p("Kusy", "Kusy", 8), p("Vaha", "Váha", 0), p("Datum", "Datum", 12),
         p("Hotovo", "Hotovo", 6), p("Poznamka", "Poznámka", 30), p("Velke", "Velké", 0),
         p("Stav", "Stav", 20)},
        "SELECT ID, Nazev, Kod, Cena, Pocet, Kusy, Vaha, Datum, Hotovo, Poznamka, Velke, Stav "
        "FROM BenchRadky",
        QStringLiteral("Bench"));
}

void BM_OverviewColumnsFillAndReload500(benchmark::State& state) {
    zalozPrehled();
    const Host& h = pracoviste().host;
    TTypovanaMrizka mrizka(h);
    mrizka.resize(1200, 800);
    mrizka.show();
    for (auto _ : state) {
        DefinedOverviewGrid prehled(mrizka, h, QStringLiteral("hvw_BenchRadky"), true);
        prehled.nactiZnovu("SELECT * FROM hvw_BenchRadky ORDER BY ID", false, QStringLiteral("ID"));
        mrizka.setCurrentIndex(mrizka.model().index(250, 0));
        prehled.nactiZnovu("SELECT * FROM hvw_BenchRadky ORDER BY ID DESC", true, QStringLiteral("ID"));
        mrizka.repaint();
    }
}

} // namespace

BENCHMARK(BM_InvariantScript)->Arg(28'572)->Arg(285'715)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverviewColumnsFillAndReload500)->Unit(benchmark::kMillisecond);
