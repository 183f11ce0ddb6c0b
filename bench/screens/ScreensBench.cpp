// The terminal's widgets offscreen. Targets: grid fill of 10,000 rows under 100 ms, a page
// scroll under 16 ms, a layout save plus load under 10 ms, a 200-button matrix under 50 ms.

#include "ScriptedHost.h"

#include "base/Host.h"
#include "screens/ButtonMatrix.h"
#include "screens/GridLayoutStore.h"
#include "screens/PageScrollButtons.h"
#include "screens/TypedGrid.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

void GridFill10000(benchmark::State& state) {
    TTypovanaMrizka mrizka{Host()};
    mrizka.resize(1200, 700);
    mrizka.nastavSloupce(sloupce());
    mrizka.show();
    for (auto _ : state) {
        mrizka.model().nastavRadky(radky(10000));
        mrizka.repaint();
    }
}
BENCHMARK(GridFill10000)->Unit(benchmark::kMillisecond);

void GridPageScroll(benchmark::State& state) {
    TTypovanaMrizka mrizka{Host()};
    mrizka.resize(1200, 700);
    mrizka.nastavSloupce(sloupce());
    mrizka.model().nastavRadky(radky(10000));
    TStrankovani strankovani(&mrizka, Host(), nullptr);
    mrizka.show();
    bool dolu = true;
    for (auto _ : state) {
        (dolu ? strankovani.SpeedButtonDown : strankovani.SpeedButtonUp)->click();
        mrizka.repaint();
        dolu = !dolu;
    }
}
BENCHMARK(GridPageScroll)->Unit(benchmark::kMillisecond);

void GridLayoutSaveLoad(benchmark::State& state) {
    QTemporaryDir slozka;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, slozka.path());
    TTypovanaMrizka mrizka{Host()};
    mrizka.nastavSloupce(sloupce());
    mrizka.model().nastavRadky(radky(100));
    for (auto _ : state) {
        SaveToRegistry(mrizka);
        LoadFromRegistry(mrizka);
    }
}
BENCHMARK(GridLayoutSaveLoad)->Unit(benchmark::kMillisecond);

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
    for (auto _ : state) {
        naplnMaticiTlacitek(box, h, sql::Sql("SELECT ID, Nazev, Stav, BtnTxtColor FROM Umisteni"),
                            {19, true, 200, 83}, [](TlacitkoMatice&) {});
        box.repaint();
    }
}
BENCHMARK(ButtonMatrix200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace provozmat
