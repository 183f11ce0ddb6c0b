#pragma once
// The main overview of the terminal: one row per run of an operation that is not finished (its
// start row), with the state derived from the log (started, interrupted, unattended), the handle
// the actions load it by (the start row, or the open interruption or unattended row), the number of
// helpers present and whether a control procedure applies. The main screen defines the view from
// this on its first use and lists a worker's rows with X_IDZamestnanec.

#include "base/Sql.h"
#include "engine/AttrOfDefPreh.h"

#include <QString>

#include <vector>

namespace provozmat::prehledOperaci {

QString nazevView();
QString titulek();
// The SELECT the view is made of.
sql::Sql telo();
// The columns in the view's order, with captions, visibility and widths.
std::vector<TAttrOfDefPreh> sloupce();

} // namespace provozmat::prehledOperaci
