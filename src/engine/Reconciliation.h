#pragma once
// What finishing books, reconciled, by the queries of Reconciliation.sql: one batch a rule, each
// returning the rows that break it (log rows, wage records' rows, stock document items, bill-of-
// material rows or location movements, as each rule says). The script runs unchanged in any SQL
// client (provozmat-host sql); the checker sends the same batches through the host.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <vector>

namespace provozmat {

class Host;

class Reconciliation {
public:
    // The rules' names, in the script's order.
    static QStringList rules();
    // For every rule that some rows break, the IDs of those rows in ascending order; an empty map
    // when everything reconciles.
    static std::map<QString, std::vector<std::int64_t>> violations(const Host& host);
};

} // namespace provozmat
