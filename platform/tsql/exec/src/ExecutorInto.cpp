// Statements that fill a table from rows made elsewhere: SELECT ... INTO, which makes the table
// first, and INSERT ... EXEC, which writes the result sets of a procedure or dynamic batch.

#include "Executor.h"

#include "tsql/SqlError.h"

#include <optional>

namespace tsql {

std::int64_t Executor::selectInto(CompiledStatement& c) {
    const BoundSelectInto& into = *c.into;
    TableInfo t = into.table;
    Catalog& catalog = catalog_.forName(t.name);
    t.schema = catalog.schema();
    std::optional<HiddenTable> hidden = hideCallersTable(t.name);
    catalog.create(t); // 2714 when the name is taken
    RowWriter writer(db(), t, nullptr, rowContext());
    const auto identity = t.identityColumn();
    const bool rising = identity && t.columns[*identity].identityIncrement.value_or(1) > 0;
    std::optional<std::int64_t> last; // the identity value furthest along, which the next one follows
    identity_.reset();                // @@IDENTITY: the last identity value written, NULL without one
    const auto& columns = into.query->columns;
    const std::int64_t count = rows(*into.query, c, 0, [&](SqliteStatement& s) {
        std::vector<Value> row;
        for (std::size_t i = 0; i < columns.size(); ++i)
            row.push_back(s.valueAt(static_cast<int>(i), columns[i].type));
        if (identity && !row[*identity].isNull()) {
            const std::int64_t v = row[*identity].asInt64();
            if (!last || (rising ? v > *last : v < *last))
                last = v;
            identity_ = Value::integer(v, TypeId::BigInt);
        }
        writer.insert(row);
    });
    if (last)
        catalog.setLastIdentity(t.id, last);
    // A #table made inside a procedure or dynamic batch ends with it, as one made by CREATE TABLE.
    keepTempTable(t.name, std::move(hidden));
    return count;
}

std::int64_t Executor::insertExec(const InsertStmt& s, CompiledStatement& c) {
    if (insertExecDepth_ > 0)
        throw SqlError(8164, 16, 1, "An INSERT EXEC statement cannot be nested.");
    // The result sets the call produces become rows of the table instead of results of the batch;
    // they are taken out however the call ends.
    std::vector<std::vector<Value>> rows;
    bool columnsMatch = true;
    struct Capture {
        Executor& e;
        std::size_t from;
        std::size_t width;
        std::vector<std::vector<Value>>& rows;
        bool& columnsMatch;
        int tranCount;
        ~Capture() {
            auto& items = e.result_->items;
            for (std::size_t i = from; i < items.size();) {
                if (auto* set = std::get_if<ResultSet>(&items[i])) {
                    columnsMatch = columnsMatch && set->columns.size() == width;
                    for (auto& row : set->rows)
                        rows.push_back(std::move(row));
                    items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
                } else {
                    ++i;
                }
            }
            --e.insertExecDepth_;
            // A transaction the call began inside this statement cannot outlive it.
            if (e.tranInsideStatement_ && e.tranCount_ > tranCount) {
                e.tranCount_ = tranCount;
                e.tranInsideStatement_ = false;
            }
        }
    };
    {
        ++insertExecDepth_;
        const Capture capture{*this, result_->items.size(), c.insert->targets.size(),
                              rows,  columnsMatch,          tranCount_};
        if (s.exec)
            execProcedure(*s.exec, *c.call);
        else
            runStatement(*s.execString, *c.call);
    }
    if (!columnsMatch)
        throw SqlError(213, 16, 7,
                       "Column name or number of supplied values does not match table definition.");
    return insert(c, &rows);
}

} // namespace tsql
