#pragma once
// A terminal grid over a defined overview: the columns the engine builds from the registration
// (DefinedOverview.h) applied to the grid, and its rows re-read keeping the selected row by key.

#include "engine/DefinedOverview.h"
#include "screens/TypedGrid.h"

#include "base/Host.h"

#include <QFont>

#include <vector>

namespace provozmat {

class DefinedOverviewGrid {
public:
    // The default width of a column described with no width, in pixels.
    static constexpr int kVychoziSirka = 75;

    // Builds the grid's columns from the view's registration: all of them with vsechny (hidden
    // ones stay readable by name), else the shown ones.
    DefinedOverviewGrid(TTypovanaMrizka& mrizka, const Host& host, const QString& view, bool vsechny);

    const std::vector<SloupecDefPrehledu>& sloupce() const noexcept { return sloupce_; }

    // Replaces the rows by those of the query; with ponechatVyber the first row whose key column
    // (the view's column klic) holds the selected row's key, compared as trimmed text, is selected
    // and current again.
    void nactiZnovu(const sql::Sql& dotaz, bool ponechatVyber, const QString& klic);

    // A column's width: Sirka times the width of "X" in the font, or the default width.
    static int sirka(const SloupecDefPrehledu& sloupec, const QFont& pismo);

private:
    TTypovanaMrizka& mrizka_;
    Host host_;
    QString view_;
    std::vector<SloupecDefPrehledu> sloupce_;
};

} // namespace provozmat
