// The terminal's widgets offscreen. Targets: grid fill of 10,000 rows under 100 ms, a page
// scroll under 16 ms, a layout save plus load under 10 ms (unchanged, and changed so that the
// settings file is written), a 200-button matrix under 50 ms.

#include "ScriptedHost.h"

#include "base/Host.h"
#include "screens/ButtonMatrix.h"
#include "screens/GridLayoutStore.h"
#include "screens/PageScrollButtons.h"
#include "screens/TypedGrid.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace provozmat {
namespace {

std::vector<SloupecMrizky> sloupce() {
    return {{QStringLiteral("bench_Prikaz"), QStringLiteral("Prikaz"), QStringLiteral("Příkaz"),
             TypSloupce::Text, QString(), true, 200},
            {QStringLiteral("bench_Kusy"), QStringLiteral("Kusy"), QStringLiteral("Kusy"), TypSloupce::Cislo,
             QStringLiteral(",0.###;-,0.###"), true, 150},
            {QStringLiteral("bench_Hotovo"), QStringLiteral("Hotovo"), QStringLiteral("Hotovo"),
             TypSloupce::Zaskrtavatko, QString(), true, 100},
            {QStringLiteral("bench_ID"), QStringLiteral("ID"), QStringLiteral("ID"), TypSloupce::Cislo,
             QString(), false, 80}};
}

std::vector<TModelMrizky::Radek> radky(int pocet) {
    std::vector<TModelMrizky::Radek> r;
    r.reserve(static_cast<std::size_t>(pocet));
    for (int i = 0; i < pocet; ++i)
        r.push_back({QStringLiteral("VP-%1").arg(i), 1.5 * i, i % 2 == 0, i});
    return r;
}

// Counts the paint events of an object (of every widget when it is the application), so that a
// benchmark can show that its repaints paint.
class PocitadloKresleni : public QObject {
public:
    explicit PocitadloKresleni(QObject* o) { o->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++pocet;
        return false;
    }
    int pocet = 0;
};

void GridFill10000(benchmark::State& state) {
    TTypovanaMrizka mrizka{Host()};
    mrizka.resize(1200, 700);
    mrizka.nastavSloupce(sloupce());
    mrizka.show();
    QApplication::processEvents(); // the window is shown and exposed before the timing
    PocitadloKresleni kresleni(mrizka.viewport());
    for (auto _ : state) {
        mrizka.model().nastavRadky(radky(10000));
        mrizka.repaint();
    }
    state.counters["paints"] = benchmark::Counter(kresleni.pocet, benchmark::Counter::kAvgIterations);
}
BENCHMARK(GridFill10000)->Unit(benchmark::kMillisecond);

void GridPageScroll(benchmark::State& state) {
    TTypovanaMrizka mrizka{Host()};
    mrizka.resize(1200, 700);
    mrizka.nastavSloupce(sloupce());
    mrizka.model().nastavRadky(radky(10000));
    TStrankovani strankovani(&mrizka, Host(), nullptr);
    mrizka.show();
    QApplication::processEvents();
    PocitadloKresleni kresleni(mrizka.viewport());
    QScrollBar& posuv = *mrizka.verticalScrollBar();
    bool dolu = true;
    int posunuto = 0;
    for (auto _ : state) {
        const int pred = posuv.value();
        (dolu ? strankovani.SpeedButtonDown : strankovani.SpeedButtonUp)->click();
        mrizka.repaint();
        posunuto += std::abs(posuv.value() - pred);
        dolu = !dolu;
    }
    state.counters["paints"] = benchmark::Counter(kresleni.pocet, benchmark::Counter::kAvgIterations);
    state.counters["scrolled"] = benchmark::Counter(posunuto, benchmark::Counter::kAvgIterations);
}
BENCHMARK(GridPageScroll)->Unit(benchmark::kMillisecond);

// A layout saved and loaded again. `zmenit`: a column's width changes before every save, as after
// a worker has dragged it, so that every save writes the settings file; otherwise the layout stays
// as it was saved first.
void GridLayoutSaveLoad(benchmark::State& state, bool zmenit) {
    QTemporaryDir slozka;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, slozka.path());
    TTypovanaMrizka mrizka{Host()};
    mrizka.nastavSloupce(sloupce());
    mrizka.model().nastavRadky(radky(100));
    int sirka = 200;
    for (auto _ : state) {
        if (zmenit) {
            sirka = sirka == 200 ? 210 : 200;
            mrizka.setColumnWidth(0, sirka);
        }
        SaveToRegistry(mrizka);
        LoadFromRegistry(mrizka);
    }
}
BENCHMARK_CAPTURE(GridLayoutSaveLoad, unchanged, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GridLayoutSaveLoad, changed, true)->Unit(benchmark::kMillisecond);

void ButtonMatrix200(benchmark::State& state) {
    auto host = testhost::ScriptedHost::create();
    testhost::Table tabulka{{QStringLiteral("ID"), QStringLiteral("Nazev"), QStringLiteral("Stav"),
                             QStringLiteral("BtnTxtColor")},
                            {}};
    for (int i = 0; i < 200; ++i)
        tabulka.rows.push_back(
            {testhost::v(i), testhost::v(QStringLiteral("Regál %1 - dlouhý název police").arg(i)),
             testhost::v(QStringLiteral("%1 ks").arg(i)), i % 7 == 0 ? testhost::v(255) : testhost::vnull()});
    host->answer(QStringLiteral("SELECT ID, Nazev, Stav, BtnTxtColor FROM Umisteni"), tabulka);
    const Host h{ov::ComPtr<ov::IOrvian>(host.get())};
    QScrollArea box;
    box.resize(1000, 600);
    box.show();
    QApplication::processEvents();
    PocitadloKresleni kresleni(qApp); // the buttons paint themselves
    for (auto _ : state) {
        naplnMaticiTlacitek(box, h, sql::Sql("SELECT ID, Nazev, Stav, BtnTxtColor FROM Umisteni"),
                            {19, true, 200, 83}, [](TlacitkoMatice&) {});
        box.repaint();
    }
    state.counters["paints"] = benchmark::Counter(kresleni.pocet, benchmark::Counter::kAvgIterations);
}
BENCHMARK(ButtonMatrix200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace provozmat
