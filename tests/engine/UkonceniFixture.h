#pragma once
// The engine's small plant (Provoz.h) with a second order to finish: VP/000002 of 40 pieces of the
// part 600002 "Rám" from warehouse 002, with four preset routing rows (Doklad 1 and 2 at the
// grouping workplace SDR with norm times of 60 and 180 s a piece, 3 and 4 at PRO, 4 the reporting
// one; bar codes A000000201B ... A000000204B), every row with 40 pieces waiting before it, and two
// bill-of-material rows (material 100001 for operation 10, fully issued, and 100002 for operation
// 30). The cost centre S10 has the issue kind VYR (2) and the receipt kind PRV (0); warehouses 001,
// 002 and 003 (nonconforming goods of the part). The log before a finish is written by the scenario
// driver's terminals, as scripts.

#include "Provoz.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace scenario {
class ScenarioTerminals;
}

namespace provozmat::test {

class UkonceniProvoz : public Provoz {
protected:
    UkonceniProvoz();
    ~UkonceniProvoz() override;

    // Runs scenario lines ("<time> <computer> <worker> <verb> [operands]", one a line) through the
    // scenario driver on this database; the test fails when a line does not run as it expects.
    void scenar(const QString& radky);

    // The worker's open run of routing row Doklad of the order to finish, as the main screen selects
    // it (its X_IDLogLCD), loaded by log row.
    std::unique_ptr<TOperace> beh(int cislo, int doklad);

    // The rows of a query, one text per row with its values joined by "|": NULL as "-", numbers
    // without trailing zeros, times as hh:mm:ss.
    QStringList radky(const QString& dotaz);

    // Everything the finish may write: the event log, wage records, routing and bill-of-material
    // rows, the order and the part with their extensions, stock documents, their items and serial
    // lines, stock cards, serial numbers and location movements.
    QStringList otiskTabulek();

    // The violations of the event log's invariants, one text a rule; empty for a sound log.
    QStringList porusenaPravidla();

    std::int32_t idPrikazu = 0;

private:
    std::unique_ptr<scenario::ScenarioTerminals> terminaly_;
};

} // namespace provozmat::test
