#pragma once
// The chaining rules of the terminal's event log, checked by the queries of LogInvariants.sql: one
// batch a rule, each returning the log rows that break it. The script runs unchanged in any SQL
// client (provozmat-host sql); the checker sends the same batches through the host.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <vector>

namespace provozmat {

class Host;

class LogInvariants {
public:
    // The rules' names, in the script's order.
    static QStringList rules();
    // For every rule that some rows break, the IDs of those rows in ascending order; an empty map
    // for a sound log.
    static std::map<QString, std::vector<std::int64_t>> violations(const Host& host);
};

} // namespace provozmat
