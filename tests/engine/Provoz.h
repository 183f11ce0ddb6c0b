#pragma once
// A small plant on the development host for the engine's tests: a grouping workplace SDR, a plain
// one PRO and a blocked one BLK; workers 101 and 102 of cost centre S10 and 103 without one; one
// released order VP/000001 of ten pieces with five preset routing rows (Doklad 1, 2, 4 and 5 at
// SDR, 3 at PRO; bar codes A000000101B ... A000000105B), a routing row 6 that is not preset, and a
// deviation row that shares the bar code of row 1. The main overview's view exists, made from the
// engine's body. The clock of every workstation is the test's (nastavCas).

#include "TerminalDatabase.h"

#include "engine/Operace.h"
#include "terminal/GlobalData.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace provozmat::test {

class Provoz : public TerminalDatabase {
protected:
    Provoz();

    // Another terminal on the same database file with a connection of its own, on the machine's
    // clock. It may be used from another thread.
    Host jinyTerminal();

    // The session of a worker at this terminal (logged in on first use).
    TGlobalData& terminalPracovnika(int cislo);
    // The dialogs of that worker's session.
    RecordedDialogs& dialogyPracovnika(int cislo);
    // The employee ID of a worker number.
    std::int32_t idZamestnance(int cislo);

    // The operation of routing row Doklad loaded by bar code for the worker.
    std::unique_ptr<TOperace> podleKodu(int cislo, int doklad);
    // The worker's open run of routing row Doklad as the main screen selects it (its X_IDLogLCD),
    // loaded by log row; the test fails when the worker has none.
    std::unique_ptr<TOperace> behPracovnika(int cislo, int doklad);

    // The event log, one text per row: ID|Akce|worker|workplace|Doklad|IDKolegy|PomocnikProIDKolegy|
    // ID1|time|CelkCasS|ZahajSdruzene, NULL as "-".
    QStringList log();
    // The main overview of a worker, one text per row in the main screen's order:
    // Doklad|X_IDLogLCD|X_AkceLCD|NazevAkce|PocetPomocniku|X_MaKontrolniPostup.
    QStringList prehled(int cislo);

private:
    std::vector<std::shared_ptr<devhost::Workstation>> terminaly_;
    std::map<int, std::unique_ptr<RecordedDialogs>> dialogy_;
    std::map<int, std::unique_ptr<TGlobalData>> sezeni_;
};

// The text of the exception the call raises; empty when it raises none.
template <typename Volani> QString chybaVolani(Volani&& volani) {
    try {
        volani();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace provozmat::test
