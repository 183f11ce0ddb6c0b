// The login screen offscreen. Targets: shown under 200 ms after the launch asks for it (the
// session with its configuration made, the screen built and shown, phase 0 entered); each phase
// change under 16 ms. The configuration comes from the scripted test host (no row: the
// defaults), so the figures are the screen's own.

#include "ScriptedHost.h"

#include "base/Host.h"
#include "screens/TpfrPrihlaseni.h"
#include "terminal/GlobalData.h"
#include "terminal/RecordedDialogs.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace provozmat {
namespace {

class PrihlaseniVeFazi : public TpfrPrihlaseni {
public:
    using TpfrPrihlaseni::TpfrPrihlaseni;
    void faze(int f) { vstupDoFaze(f); }
};

Host scriptedHost(ov::ComPtr<testhost::ScriptedHost>& host) {
    host = testhost::ScriptedHost::create();
    // No configuration row: the defaults.
    host->answerContaining(QStringLiteral("FROM KTab_LCDKonfigurace7EK"),
                           testhost::Table{{QStringLiteral("ID")}, {}});
    host->answerContaining(QStringLiteral("FROM TabHGlob"), testhost::Table{{QStringLiteral("ID")}, {}});
    return Host{ov::ComPtr<ov::IOrvian>(host.get())};
}

void LoginScreenShown(benchmark::State& state) {
    ov::ComPtr<testhost::ScriptedHost> skriptovany;
    const Host host = scriptedHost(skriptovany);
    RecordedDialogs dialogy;
    for (auto _ : state) {
        TGlobalData gd(host, dialogy);
        PrihlaseniVeFazi obrazovka(host, gd);
        obrazovka.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(obrazovka.Faze());
    }
}
BENCHMARK(LoginScreenShown)->Unit(benchmark::kMillisecond);

void LoginPhaseChange(benchmark::State& state) {
    ov::ComPtr<testhost::ScriptedHost> skriptovany;
    const Host host = scriptedHost(skriptovany);
    RecordedDialogs dialogy;
    TGlobalData gd(host, dialogy);
    gd.konfigurace().PrihlaseniPozadovatHeslo = true;
    PrihlaseniVeFazi obrazovka(host, gd);
    obrazovka.show();
    QApplication::processEvents();
    int faze = 0;
    for (auto _ : state) {
        faze = 1 - faze;
        obrazovka.faze(faze);
        QApplication::processEvents();
    }
}
BENCHMARK(LoginPhaseChange)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace provozmat

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikace(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
