#pragma once
// The batch that finishes a set of operations (TOperace::UkoncitOperaci). In one transaction it
// re-reads the start rows under update locks, computes each operation's norm and actual time and
// shares the wall time of a group by norm, runs the re-weighing and the order-quantity step the
// finish screens asked for, then per operation (by operation number) ends its helpers, splits its
// time and good pieces among the workers, books one wage record per worker, writes the finish
// rows of the event log, books the skipped earlier operations, issues material and receives parts
// and scrap; finally it closes bill-of-material and routing rows of operations and orders that are
// done. Its result is one column Pozn: the numbers of the stock documents it created.

#include "base/Sql.h"
#include "engine/Operace.h"

#include <QString>

namespace provozmat::ukonceni {

// The batch for the operations of `operace` (in the order given; each a loaded, started
// operation with its inputs). `stredisko` is the logged-in worker's cost centre, which chooses
// the document series; `nazevPocitace` this computer's name, which chooses its configuration row.
// Runs through prechod::otevri.
sql::Sql davka(const TOperaceArr& operace, const QString& stredisko, const QString& nazevPocitace);

} // namespace provozmat::ukonceni
