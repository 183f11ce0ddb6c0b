// Label printing on the demo database with the plug-in installed: one request for 100 serial
// numbers of an order, generated and printed one label each through the development host's print
// recorder (the argument 1: with a PDF per job as well). Target: under 200 ms.

#include "InstalledHost.h"

#include "base/Host.h"
#include "base/HostQuery.h"
#include "engine/Operace.h"
#include "terminal/GlobalData.h"
#include "terminal/RecordedDialogs.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace provozmat;

namespace {

// The first order of the demo that has a routing row with a bar code becomes an order of a
// serial-numbered part with a warehouse; the base configuration row logs in by number and prints
// labels with form 501 on "Zebra-1".
constexpr sql::Fragment kPriprava =
    "SET NOCOUNT ON\r\n"
    "DECLARE @IDPrikaz INT\r\n"
    "SELECT TOP 1 @IDPrikaz=pp.IDPrikaz FROM TabPrPostup pp INNER JOIN TabCPraco cp ON "
    "cp.ID=pp.pracoviste\r\n"
    "WHERE pp.Barcode IS NOT NULL AND pp.IDOdchylkyDo IS NULL ORDER BY pp.IDPrikaz, pp.Doklad\r\n"
    "UPDATE TabPrikaz SET KmenoveStredisko=ISNULL(KmenoveStredisko, (SELECT MIN(Cislo) FROM TabStrom))\r\n"
    "WHERE ID=@IDPrikaz\r\n"
    "UPDATE kz SET KontrolaVyrC=N'A' FROM TabKmenZbozi kz INNER JOIN TabPrikaz p ON p.IDTabKmen=kz.ID\r\n"
    "WHERE p.ID=@IDPrikaz\r\n"
    "UPDATE KTab_LCDKonfigurace7EK SET ZpusobPrihlaseni=0, PozadovatHeslo=0, IDTiskuStitkuSVC=501,\r\n"
    "  JmenoTiskarnyTiskStitku=N'Zebra-1', DatumBlokaceTiskuStitkuSVC=NULL\r\n"
    "SELECT TOP 1 pp.Barcode, (SELECT MIN(cz.Cislo) FROM TabCisZam cz)\r\n"
    "FROM TabPrPostup pp WHERE pp.IDPrikaz=@IDPrikaz AND pp.Barcode IS NOT NULL AND pp.IDOdchylkyDo IS "
    "NULL\r\n"
    "ORDER BY pp.Doklad";

struct Stitky {
    bench::InstalledHost databaze{devhost::DatabaseSize::Demo};
    RecordedDialogs dialogy;
    std::unique_ptr<TGlobalData> sezeni;
    std::unique_ptr<TOperace> operace;
    QTemporaryDir pdf;

    Stitky() {
        HostQuery q = databaze.host().openSql(sql::Sql(kPriprava));
        if (q.eof())
            throw std::runtime_error("the demo database has no order with a bar code");
        const QString kod = q.value(0).toString();
        const QString pracovnik = q.value(1).toString();
        sezeni = std::make_unique<TGlobalData>(databaze.host(), dialogy);
        if (!sezeni->PrihlasitZamestnance(pracovnik))
            throw std::runtime_error(dialogy.chyby.join(u'\n').toStdString());
        operace = std::make_unique<TOperace>(*sezeni, databaze.host(), kod, ioBarcode);
    }
};

Stitky& stitky() {
    static Stitky s;
    return s;
}

void BM_SerialNumbersAndLabels100(benchmark::State& state) {
    Stitky& s = stitky();
    devhost::Workstation& w = s.databaze.workstation();
    w.settings().printFolder = state.range(0) == 1 ? s.pdf.path() : QString();
    for (auto _ : state) {
        s.operace->GenerujVyrCislaATiskni(100);
        state.PauseTiming();
        if (!s.dialogy.chyby.isEmpty() || w.printJobs.size() != 100)
            state.SkipWithError(
                s.dialogy.chyby.value(0, QStringLiteral("not 100 print jobs")).toStdString().c_str());
        w.printJobs.clear();
        s.dialogy.informace.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SerialNumbersAndLabels100)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
