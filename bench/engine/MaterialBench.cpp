// The material list of a finish through the development host, on the benchmark-size host database
// with the plug-in installed: an operation with 20 bill-of-material rows, each item with its stock
// positions in the material warehouse (locations and serial numbers as the demo data lays them
// out), loaded with the requirement for the reported pieces. Target: under 20 ms.

#include "InstalledHost.h"

#include "base/Host.h"
#include "engine/Operace.h"
#include "terminal/GlobalData.h"
#include "terminal/RecordedDialogs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <stdexcept>

using namespace provozmat;

namespace {

// The operation: routing row 2 of the first released order that has one, at a workplace without a
// processing location (every position is offered). Its order's own bill-of-material rows are taken
// out of the preset ones, and 20 rows of the first 20 materials with stock in warehouse 001 are
// added at its operation.
struct Pracoviste {
    Pracoviste() {
        HostQuery q =
            host.openSql("SELECT TOP 1 PrP.Barcode, PrP.IDPrikaz, PrP.pracoviste\r\n"
                         "FROM TabPrPostup PrP INNER JOIN TabPrikaz p ON p.ID=PrP.IDPrikaz\r\n"
                         "WHERE PrP.Doklad=2 AND PrP.IDOdchylkyDo IS NULL AND PrP.Barcode IS NOT NULL\r\n"
                         "  AND p.StavPrikazu=30\r\n"
                         "ORDER BY PrP.IDPrikaz");
        if (q.eof())
            throw std::runtime_error("the benchmark database has no released order with two operations");
        barcode = q.value(0).toString();
        const std::int32_t prikaz = q.value(1).toInt();
        const std::int32_t pracoviste = q.value(2).toInt();
        host.execSql(sql::statement(
            "UPDATE TabCPraco_EXT SET _UmisteniZpracovaniVP=NULL WHERE ID={}\r\n"
            "UPDATE TabPrKVazby SET prednastaveno=0 WHERE IDPrikaz={}\r\n"
            "INSERT TabPrKVazby(IDPrikaz, Doklad, vyssi, nizsi, operace, Sklad, mnoz_zad, mnozstvi, "
            "DavkaTPV)\r\n"
            "SELECT PrP.IDPrikaz, 100000 + m.IDKmenZbozi, PrP.Dilec, m.IDKmenZbozi, PrP.Operace, N'001', 5, "
            "5, 1\r\n"
            "FROM TabPrPostup PrP\r\n"
            "CROSS JOIN (SELECT TOP 20 ss.IDKmenZbozi\r\n"
            "  FROM TabStavSkladu ss INNER JOIN TabKmenZbozi kz ON kz.ID=ss.IDKmenZbozi\r\n"
            "  WHERE ss.IDSklad=N'001' AND ss.Mnozstvi>0 AND kz.SkupZbo<>N'500'\r\n"
            "  ORDER BY ss.IDKmenZbozi) m\r\n"
            "WHERE PrP.IDPrikaz={} AND PrP.Doklad=2 AND PrP.IDOdchylkyDo IS NULL",
            {sql::integer(pracoviste), sql::integer(prikaz), sql::integer(prikaz)}));
    }
    bench::InstalledHost databaze{devhost::DatabaseSize::Benchmark};
    const Host& host = databaze.host();
    QString barcode;
};

Pracoviste& pracoviste() {
    static int argc = 1;
    static char name[] = "engine_material_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication aplikace(argc, argv);
    static Pracoviste p;
    return p;
}

void BM_MaterialListWithPositions20(benchmark::State& state) {
    Pracoviste& p = pracoviste(); // the database is made before the timing starts
    RecordedDialogs dialogy;
    TGlobalData gd(p.host, dialogy);
    TOperace o(gd, p.host, p.barcode, ioBarcode);
    o.KusyOdvadene = 7;
    std::size_t pozic = 0;
    for (auto _ : state) {
        o.Materialy.clear();
        const TMaterialy& materialy = o.GetMaterialyPodleKusyOdvadene(0);
        pozic = 0;
        for (const TMaterial& m : materialy)
            pozic += m.arrVydeje.size();
        if (materialy.size() != 20)
            state.SkipWithError("the material list has not got 20 rows");
    }
    state.counters["positions"] = static_cast<double>(pozic);
    if (!dialogy.chyby.isEmpty())
        state.SkipWithError("loading the operation showed an error");
}

} // namespace

BENCHMARK(BM_MaterialListWithPositions20)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
