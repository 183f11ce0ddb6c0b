#pragma once
// A plant with stock for the tests of a finish's stock documents, on a copy of a host database with
// the plug-in installed:
//  - worker 101 of cost centre S10, with the cost circles "101", "1e2", "0101" (the highest numeric
//    match), "abc" and "102";
//  - warehouses 100 (material, locations U1 and U2), 200 (parts, location PR) and 900
//    (nonconforming goods, location ZM); document series V01 (issue), P01 (receipt), Z01 (scrap);
//  - the serial-numbered part 600001 with 900 as its nonconforming warehouse; materials 100001
//    (50 kg: 20 at U1, 30 at U2), 100002 (tracked by serial numbers S-1 and S-2, 5 each at U1),
//    100003 and 100004 (20 kg each at U1);
//  - order VP/000001 of 40 pieces in warehouse 200, governed by VP/000002, whose plan has the job
//    Z-PLAN; routing rows Doklad 1 (operation 10) and 2 (operation 20, the reporting one), each
//    started by worker 101; bill-of-material number 1 holds 100001 (preset, priority 1) and 100003
//    (not preset, priority 2), number 2 holds 100002; the order's serial numbers VC-01 to VC-12;
//  - configuration rows: the base row and a row of this computer (DEVHOST).
//
// `dokonci` runs the stock-document fragments in a frame like the finishing batch's: the
// temporary tables, the variables, BEGIN TRANSACTION, the fix-up, per operation a wage record
// booked through the host and the documents, the clean-up, COMMIT and the notes, or the error
// branch with ROLLBACK.

#include "TerminalDatabase.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace provozmat::test {

// One operation of the finished set.
struct DokoncenaOperace {
    int doklad = 1; // routing row
    double kusy = 0;
    double zmetky = 0;
    bool konecne = false;
    QString umisteniPrijmu = {}; // location code, empty = none
    QString umisteniZmetku = {};
};

// One issue position of an operation.
struct Pozice {
    int operace = 1; // 1-based index into the set
    int dokladKusovniku = 1;
    QString polozka = {};      // registration number of the item issued
    QString umisteni = {};     // location code, empty = none
    QString vyrobniCislo = {}; // serial number, empty = none
    double mnozstvi = 0;
    bool zamena = false;
};

struct Rady {
    bool vydej = true;
    bool prijem = true;
};

class SkladovyProvoz : public TerminalDatabase {
protected:
    SkladovyProvoz();

    // RealizovatVydej and RealizovatPrijem of this computer's row (the base row gets the opposite).
    void nastavRealizaci(bool vydej, bool prijem);

    // Another terminal of this computer on the same database file with a connection of its own; it
    // may be used from another thread.
    Host jinyTerminal();

    // Runs the frame; returns the notes, one per result row. A raised error comes as the exception.
    QStringList dokonci(const std::vector<DokoncenaOperace>& operace, const std::vector<Pozice>& pozice,
                        Rady rady = {});
    // The same through another host connection.
    QStringList dokonci(const Host& terminal, const std::vector<DokoncenaOperace>& operace,
                        const std::vector<Pozice>& pozice, Rady rady = {});

    // Every row of the query, values joined by "|", NULL as "-".
    QStringList radky(const QString& dotaz);
    // Every row of every table the finish writes to, for before/after comparisons.
    QStringList otisk();

private:
    std::vector<std::shared_ptr<devhost::Workstation>> terminaly_;
};

} // namespace provozmat::test
