/*
 * Runs single compiled T-SQL statements against the SQLite-backed storage and records their
 * results, row counts and messages in the batch result. runStatement binds each statement, opens
 * an implicit transaction when one is needed, and dispatches on the statement kind. Statements
 * that change data go through dml and atomically: atomically brackets the work in a
 * statement-level begin, commit or rollback on storage_ and tracks nesting in statementDepth_.
 * INSERT, UPDATE and DELETE read every source or target row first, write the rows through
 * RowWriter, and then check view CHECK OPTION conditions and foreign keys on the written rows.
 * RAISERROR and THROW build messages or errors, and the transaction and SET handlers update
 * executor state that later statements read.
 */
#include "Executor.h"

#include "AlterTable.h"
#include "ForeignKeys.h"
#include "IndexKeyLength.h"
#include "Indexes.h"
#include "RowWriter.h"
#include "ServerText.h"
#include "TableBuilder.h"
#include "TableDefinitions.h"
#include "Triggers.h"

#include "tsql/Convert.h"
#include "tsql/Names.h"
#include "tsql/SqlError.h"
#include "tsql/binder/Binder.h"

#include "tsql/Utf8.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <optional>

namespace tsql {

namespace {

// One placeholder of a RAISERROR message: % [[flag] [width] [. precision] [{h | l | I64}]] type,
// as printf reads it. Width and precision may be * (taken from the arguments).
struct Placeholder {
    // Collects the characters from "-+0# " in the order they appear; repeats are kept.
    std::string flags;
    // Both are empty when absent. A digit run is capped at 100000, and a * takes the next
    // argument, which may be negative.
    std::optional<int> width, precision;
    char size = 0; // 'h', 'l' or 'I' (I64: a bigint argument)
    // One of d, i, o, s, u, x, X, because readPlaceholder rejects any other character.
    char type = 0;
};

// Reads a placeholder from `format` at `at` (just after the %); nullopt when the text ends inside
// it, error 2787 when a character that is no type ends it.
std::optional<Placeholder> readPlaceholder(std::string_view format, std::size_t& at,
                                           const std::function<int()>& nextInt) {
    Placeholder s;
    std::size_t i = at;
    // Flags come first, in any number and order, before width, precision and size.
    while (i < format.size() && std::string_view("-+0# ").find(format[i]) != std::string_view::npos)
        s.flags += format[i++];
    // A * consumes one argument through nextInt, and that argument is 0 when the arguments have
    // run out or it is NULL. Digits saturate at 100000, so "9999999" gives 100000 and cannot
    // overflow int.
    const auto number = [&]() -> std::optional<int> {
        if (i < format.size() && format[i] == '*') {
            ++i;
            return nextInt();
        }
        // Neither a star nor a digit leaves the value unset, so the field gets no width.
        if (i >= format.size() || !std::isdigit(static_cast<unsigned char>(format[i])))
            return std::nullopt;
        int n = 0;
        while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i])))
            n = std::min(n * 10 + (format[i++] - '0'), 100000);
        return n;
    };
    s.width = number();
    // A '.' with nothing after it gives precision 0; for example, "%.s" cuts the string to
    // nothing.
    if (i < format.size() && format[i] == '.') {
        ++i;
        s.precision = number().value_or(0);
    }
    // I64 is checked before h and l. An "I" with no "64" is read as the type character and is
    // rejected below.
    if (format.substr(i).starts_with("I64")) {
        s.size = 'I';
        i += 3;
    } else if (i < format.size() && (format[i] == 'h' || format[i] == 'l')) {
        s.size = format[i++];
    }
    // The text ends before any type character, so the caller writes a literal '%'.
    if (i >= format.size())
        return std::nullopt;
    // The quoted text runs from the % through the character that ended the placeholder. For "%5q"
    // (at = 1, i = 2) that is substr(0, 3), which is "%5q".
    if (std::string_view("diosuxX").find(format[i]) == std::string_view::npos)
        throw SqlError(2787, 16, 1,
                       "Invalid format specification: '" + std::string(format.substr(at - 1, i - at + 2)) +
                           "'.");
    s.type = format[i];
    // Moves past the type character; the caller then resumes at at - 1 and lets its loop step over
    // it.
    at = i + 1;
    return s;
}

// Text placed in its field: cut to the precision, padded to the width (on the left unless the
// flag - says otherwise), counted in characters.
std::string field(std::string_view text, const Placeholder& s, bool cut) {
    // Only %s with a precision cuts the text. The caller passes cut = false for "(null)" and for
    // other types, so their text is only padded.
    if (cut && s.precision)
        text = detail::prefixOfLength(text, static_cast<std::size_t>(std::max(*s.precision, 0)), true);
    // Length is measured as countUtf16Units reports it, and the width is compared against that
    // count.
    const std::size_t length = detail::countUtf16Units(text);
    const std::size_t width = static_cast<std::size_t>(std::max(s.width.value_or(0), 0));
    // Text already at or over the width is returned whole and is never cut down to the width.
    if (length >= width)
        return std::string(text);
    // With width 5, "ab" becomes "   ab", or "ab   " when the - flag is present.
    const std::string pad(width - length, ' ');
    return s.flags.find('-') != std::string::npos ? std::string(text) + pad : pad + std::string(text);
}

// An integer argument as printf writes it: the value taken as the placeholder's size (int unless
// h or I64 says otherwise), unsigned for o, u, x and X.
std::string integerField(std::int64_t v, const Placeholder& s) {
    // Rebuilds a printf format from the parsed parts; for example, flags "0", width 5 and type d
    // give "%05lld".
    std::string printfFormat = "%" + s.flags;
    if (s.width)
        printfFormat += std::to_string(std::max(*s.width, 0));
    if (s.precision)
        printfFormat += "." + std::to_string(std::max(*s.precision, 0));
    // o, u, x and X read the value as unsigned, and d and i read it as signed.
    const bool isSigned = s.type == 'd' || s.type == 'i';
    // The ll modifier always matches the long long argument; the placeholder's own size instead
    // picks the narrowing cast below.
    printfFormat += "ll";
    printfFormat += s.type;
    long long n = v;
    // With h the value is cut to 16 bits (70000 printed with %hd gives 4464). Without a size, or
    // with l, it is cut to 32 bits (-1 printed with %u gives 4294967295). Only I64 keeps all 64
    // bits.
    if (s.size == 'h')
        n = isSigned ? static_cast<long long>(static_cast<short>(v))
                     : static_cast<long long>(static_cast<unsigned short>(v));
    else if (s.size != 'I')
        n = isSigned ? static_cast<long long>(static_cast<std::int32_t>(v))
                     : static_cast<long long>(static_cast<std::uint32_t>(v));
    // Leaves room for the longest 64-bit number with its sign or prefix, plus any padding the
    // width or precision asks for.
    std::string out(64 + static_cast<std::size_t>(std::max(s.width.value_or(0), s.precision.value_or(0))),
                    '\0');
    const int written = std::snprintf(out.data(), out.size(), printfFormat.c_str(), n);
    // snprintf returns the length it wrote; a negative result (an encoding error) leaves the field
    // empty.
    out.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return out;
}

// RAISERROR's message with its arguments substituted as its placeholders say; %% is a
// percent sign, a missing or NULL argument is (null), and a % the text ends with stays.
std::string formatRaiserror(std::string_view format, const std::vector<Value>& args) {
    std::string out;
    std::size_t next = 0;
    // Shares next with the placeholders' own arguments, so "%*d" with the arguments (5, 42) uses 5
    // as the width and 42 as the value.
    const auto nextInt = [&]() -> int {
        if (next >= args.size())
            return 0;
        const Value& v = args[next++];
        return v.isNull() ? 0 : static_cast<int>(convert(v, DataType::of(TypeId::Int)).asInt64());
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A '%' that is the last character is copied as it is.
        if (format[i] != '%' || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        // "%%" writes one '%' and skips the second.
        if (format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        std::size_t at = i + 1;
        const auto s = readPlaceholder(format, at, nextInt);
        // The text ended inside a placeholder, so only the '%' is written and copying resumes at
        // the character after it.
        if (!s) {
            out += '%';
            continue;
        }
        // Puts i on the type character so that the loop's ++i moves past it.
        i = at - 1;
        // Each placeholder takes the next argument in order. Arguments left over at the end are
        // ignored.
        const Value* v = next < args.size() ? &args[next++] : nullptr;
        // A missing or NULL argument is padded to the width but never cut.
        if (!v || v->isNull())
            out += field("(null)", *s, false);
        else if (s->type != 's' && v->type().isInteger())
            out += integerField(v->asInt64(), *s);
        else
            out += field(convert(*v, DataType::nvarchar(4000)).asText(), *s, s->type == 's');
    }
    return out;
}

// The warnings for the table's indexes (or the one named) whose entries may exceed 900 bytes.
void warnOfLongKeys(const SessionCatalog& catalog, const std::string& tableName, const std::string* indexName,
                    std::uint32_t line, BatchResult& result) {
    // Looks the table up in the catalog that forName picks for its name; an unknown table gives no
    // warnings.
    const auto table = catalog.forName(tableName).find(tableName);
    if (!table)
        return;
    // A null indexName checks every index. Otherwise only the indexes that sameName matches are
    // checked.
    for (const IndexInfo& index : table->indexes)
        if (!indexName || sameName(index.name, *indexName))
            if (auto warning = keyLengthWarning(*table, index))
                result.items.emplace_back(Message{1945, 10, 1, std::move(*warning), line});
}

// Rows written through a view made WITH CHECK OPTION must be rows the view shows: 550 when the
// view's condition is not TRUE for one of them.
void checkViewRows(const SessionCatalog& catalog, const TableInfo& table, const ViewWrite* view,
                   const std::vector<RowWriter::Written>& written, const RowContext& context) {
    // Nothing to check unless the write goes through a view that has both CHECK OPTION and a
    // condition.
    if (!view || !view->checkOption || !view->condition)
        return;
    // Rebuilds the view's condition from its server text against the base table's columns, then
    // evaluates it once for each written row.
    const RowExpression condition(catalog, table, serverText(*view->condition), true);
    for (const RowWriter::Written& w : written) {
        const Value shown = condition.evaluate(w.row, context.session);
        // NULL fails like FALSE; for example, a condition x > 0 on a row whose x is NULL raises
        // 550.
        if (shown.isNull() || !shown.asBool())
            throw SqlError(
                550, 16, 1,
                "The attempted insert or update failed because the target view either specifies "
                "WITH CHECK OPTION or spans a view that specifies WITH CHECK OPTION and one or more "
                "rows resulting from the operation did not qualify under the CHECK OPTION "
                "constraint.");
    }
}

} // namespace

// Supplies RowWriter, RowRules, view conditions and ForeignKeys with a callback that resolves
// session-value expressions, together with the current database name.
RowContext Executor::rowContext() const {
    return {[this](const BoundExpr& e) { return sessionValue(e.session, e.type); },
            sessionValue(SessionValue::DatabaseName, DataType::sysname()).asText()};
}

void Executor::select(CompiledStatement& c) {
    const BoundQuery& q = *c.query;
    // Only the first item's variableSlot decides whether the SELECT assigns variables; when it
    // does, every item is assigned for every row.
    const bool assigns = q.select && !q.select->items.empty() && q.select->items[0].variableSlot >= 0;
    if (assigns) {
        const auto& items = q.select->items;
        // No result set is produced. With several rows, the variables end up holding the last
        // row's values.
        lastRowCount_ = rows(q, c, 0, [&](SqliteStatement& s) {
            for (std::size_t i = 0; i < items.size(); ++i)
                assign(items[i].variableSlot, s.valueAt(static_cast<int>(i), q.columns[i].type));
        });
        return;
    }
    ResultSet set;
    for (const auto& col : q.columns)
        set.columns.push_back({col.name, col.type});
    // Each column value is read with the type the bound query gives that column.
    lastRowCount_ = rows(q, c, 0, [&](SqliteStatement& s) {
        std::vector<Value> row;
        row.reserve(set.columns.size());
        for (std::size_t i = 0; i < set.columns.size(); ++i)
            row.push_back(s.valueAt(static_cast<int>(i), set.columns[i].type));
        set.rows.push_back(std::move(row));
    });
    result_->items.emplace_back(std::move(set));
}

std::vector<Value> Executor::newRow(const TableInfo& t, const std::vector<std::size_t>& targets,
                                    std::vector<Value> values,
                                    const std::function<Value(std::size_t)>& defaultOf) {
    // The index of the identity column, if the table has one.
    const auto identityColumn = t.identityColumn();
    std::vector<Value> row(t.columns.size());
    std::vector<bool> given(t.columns.size(), false);
    // targets[i] names the column that values[i] fills; the values are moved in.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        given[targets[i]] = true;
        row[targets[i]] = std::move(values[i]);
    }
    // Unnamed columns take defaultOf, except the identity column, which is filled below.
    for (std::size_t i = 0; i < t.columns.size(); ++i)
        if (!given[i] && i != identityColumn)
            row[i] = defaultOf(i);
    // The identity column was named in the column list. A NULL given there records nothing, and
    // the row keeps the NULL.
    if (identityColumn && given[*identityColumn]) {
        // An explicit value (IDENTITY_INSERT ON): the counter moves past it when it lies further on.
        if (!row[*identityColumn].isNull()) {
            // Converted to bigint so the counter, SCOPE_IDENTITY and @@IDENTITY all see the same
            // value.
            const Value explicitValue = convert(row[*identityColumn], DataType::of(TypeId::BigInt));
            catalog_.forName(t.name).noteIdentity(t, explicitValue.asInt64());
            frame().scopeIdentity = explicitValue;
            identity_ = explicitValue;
        }
    } else if (identityColumn) {
        // Draws the next counter value as a bigint and stores it in the column's own type. Any
        // conversion failure, such as a tinyint identity going past 255, becomes error 8115.
        const Value next = Value::integer(catalog_.forName(t.name).nextIdentity(t), TypeId::BigInt);
        const DataType& type = t.columns[*identityColumn].type;
        try {
            row[*identityColumn] = convert(next, type, ConversionMode::Store);
        } catch (const SqlError&) {
            throw SqlError(8115, 16, 1,
                           "Arithmetic overflow error converting IDENTITY to data type " +
                               std::string(type.name()) + ".");
        }
        // The scope and session identity keep the bigint value, even when the column's type is
        // narrower.
        frame().scopeIdentity = next;
        identity_ = next;
    }
    return row;
}

std::int64_t Executor::insert(CompiledStatement& c, const std::vector<std::vector<Value>>* given) {
    const BoundInsert& ins = *c.insert;
    const TableInfo& t = ins.table;
    // Identity-insert rules are checked before any row is read or written.
    checkIdentityInsert(t, ins.targets, ins.columnList);
    const RowContext context = rowContext();
    const RowRules rules(catalog_, t);
    RowWriter writer(db(), t, &rules, context);
    std::vector<std::vector<Value>> sources;
    // INSERT ... SELECT reads every source row into memory before the first write.
    if (ins.query) {
        rows(*ins.query, c, 0, [&](SqliteStatement& s) {
            std::vector<Value> row;
            for (std::size_t i = 0; i < ins.targets.size(); ++i)
                row.push_back(s.valueAt(static_cast<int>(i), ins.query->columns[i].type));
            sources.push_back(std::move(row));
        });
        // From here on, query rows and rows the caller supplies take the same path.
        given = &sources;
    }
    // Each column's default is evaluated at value slot 1 + column; a column with no default
    // expression gets a NULL of its own type.
    const auto defaultOf = [&](std::size_t column) {
        const BoundExpr* d = ins.defaults[column].get();
        return d ? value(*d, c, 1 + column) : Value::null(t.columns[column].type);
    };
    // VALUES expressions are numbered after the default slots, row by row. In a 3-column table the
    // first one is slot 4, and a DEFAULT entry (a null expression) still uses up its slot number.
    std::size_t valueIndex = 1 + t.columns.size();
    const std::size_t count = given ? given->size() : ins.rows.size();
    // @@IDENTITY is the last value this statement generates: NULL when it writes no identity value.
    identity_.reset();
    for (std::size_t r = 0; r < count; ++r) {
        std::vector<Value> values;
        if (given) {
            values = (*given)[r];
        } else {
            for (std::size_t i = 0; i < ins.targets.size(); ++i) {
                const BoundExpr* e = ins.rows[r][i].get();
                values.push_back(e ? value(*e, c, valueIndex) : defaultOf(ins.targets[i]));
                ++valueIndex;
            }
        }
        // Rows are written one at a time, as soon as each is built.
        writer.insert(newRow(t, ins.targets, std::move(values), defaultOf));
    }
    // The view and foreign-key checks run once, over all written rows. A failure throws, and the
    // enclosing atomically rolls the whole statement back.
    checkViewRows(catalog_, t, ins.view.get(), writer.written(), context);
    ForeignKeys(db(), catalog_.forName(t.name), context.database)
        .checkReferencing(t, writer.written(), nullptr, "INSERT");
    // The count is the number of source rows.
    return static_cast<std::int64_t>(count);
}

std::int64_t Executor::update(CompiledStatement& c) {
    const BoundChange& ch = *c.change;
    const TableInfo& t = ch.table;
    // One target row: its rowid and the complete new row.
    struct Change {
        std::int64_t rowid;
        std::vector<Value> row;
    };
    std::vector<Change> changes;
    std::vector<std::vector<Value>> before; // the rows as they were, when other tables refer to them
    // Only decides whether the old rows have to be kept for afterUpdate.
    const bool referenced = ForeignKeys(db(), catalog_.forName(t.name), "").isReferenced(t);
    // A rowid that comes back a second time is skipped, so each row is changed once, with the
    // values of its first match.
    std::set<std::int64_t> seen;
    // The generated query's columns are the rowid, then the table's current columns, then one per
    // SET item. With 3 columns and SET b = ..., the new b is column 4.
    SqliteStatement& s = prepare(sqlFor(c, 0, [&] { return generateChangeRows(ch, true); }));
    try {
        while (s.step()) {
            const std::int64_t rowid = s.intAt(0);
            if (!seen.insert(rowid).second)
                continue;
            Change change{rowid, {}};
            for (std::size_t i = 0; i < t.columns.size(); ++i)
                change.row.push_back(s.valueAt(static_cast<int>(i + 1), t.columns[i].type));
            if (referenced)
                before.push_back(change.row);
            const int first = static_cast<int>(t.columns.size() + 1);
            for (std::size_t k = 0; k < ch.columns.size(); ++k) {
                const BoundExpr& e = *ch.select->items[k].expr;
                // An untyped NULL, as in SET x = NULL, is read with the target column's type.
                change.row[ch.columns[k]] = s.valueAt(first + static_cast<int>(k),
                                                      e.untypedNull ? t.columns[ch.columns[k]].type : e.type);
            }
            changes.push_back(std::move(change));
        }
    } catch (...) {
        // The statement is reset on any error before the error is passed on, and again after a
        // normal finish.
        s.reset();
        throw;
    }
    // Every matching row is read and the statement is reset before anything is written.
    s.reset();
    const RowContext context = rowContext();
    const RowRules rules(catalog_, t);
    RowWriter writer(db(), t, &rules, context);
    for (const Change& change : changes)
        writer.update(change.rowid, change.row, ch.columns);
    checkViewRows(catalog_, t, ch.view.get(), writer.written(), context);
    const ForeignKeys keys(db(), catalog_.forName(t.name), context.database);
    // Checks this table's outgoing references, given the list of changed columns.
    keys.checkReferencing(t, writer.written(), &ch.columns, "UPDATE");
    if (!before.empty()) {
        std::vector<std::vector<Value>> after;
        for (const auto& w : writer.written())
            after.push_back(w.row);
        // Hands the referencing tables both the old and the new rows.
        keys.afterUpdate(t, before, after);
    }
    // The count is the number of distinct rowids changed.
    return static_cast<std::int64_t>(changes.size());
}

std::int64_t Executor::remove(CompiledStatement& c) {
    const BoundChange& ch = *c.change;
    const TableInfo& t = ch.table;
    const ForeignKeys keys(db(), catalog_.forName(t.name),
                           sessionValue(SessionValue::DatabaseName, DataType::sysname()).asText());
    // The rows other tables may refer to are read before they go.
    std::vector<std::vector<Value>> removed;
    // Only when other tables refer to this one are the doomed rows read first, through the SQL in
    // slot 1; slot 0 holds the DELETE.
    if (keys.isReferenced(t)) {
        PreparedSql& r = sqlFor(c, 1, [&] {
            GeneratedSql g = generateChangeRows(ch, false);
            std::string columns;
            for (std::size_t i = 0; i < t.columns.size(); ++i)
                columns += (i ? ", " : "") + TableInfo::storageColumn(i);
            // The rows are read by rowid through the same row-selecting query that the DELETE
            // uses.
            g.text = "SELECT " + columns + " FROM " + t.storageName() + " WHERE rowid IN (" + g.text + ")";
            return g;
        });
        SqliteStatement& s = prepare(r);
        try {
            while (s.step()) {
                std::vector<Value> row;
                for (std::size_t i = 0; i < t.columns.size(); ++i)
                    row.push_back(s.valueAt(static_cast<int>(i), t.columns[i].type));
                removed.push_back(std::move(row));
            }
        } catch (...) {
            s.reset();
            throw;
        }
        s.reset();
    }
    PreparedSql& p = sqlFor(c, 0, [&] {
        GeneratedSql g = generateChangeRows(ch, false);
        g.text = "DELETE FROM " + ch.table.storageName() + " WHERE rowid IN (" + g.text + ")";
        return g;
    });
    // sqlite3_changes counts only the rows this DELETE removed directly, not rows changed by
    // triggers.
    prepare(p).runOnce();
    const std::int64_t count = sqlite3_changes(db());
    // Runs after the rows are gone, given their old values.
    if (!removed.empty())
        keys.afterDelete(t, removed);
    return count;
}

namespace {

// Names that start with '#' are temporary tables.
bool temporary(std::string_view table) {
    return table.starts_with('#');
}

// An empty name counts as not temporary.
bool temporary(const ObjectName& table) {
    return !table.parts.empty() && temporary(table.last());
}

// True when any target is not temporary. For DROP INDEX ... ON a table, the table's name decides.
bool dropsFromDatabase(const DropStmt& s) {
    for (const DropTarget& t : s.targets)
        if (!temporary(s.objectKind == ObjectKind::Index && !t.onTable.parts.empty() ? t.onTable : t.name))
            return true;
    return false;
}

} // namespace

// Runs a statement that changes data as one unit: on an error its changes are undone.
template <class F> void Executor::atomically(F&& body, bool database) {
    // database is false only when the statement touches temporary objects alone.
    storage_.statementBegin(database);
    // The identity values a transaction takes are kept when it is rolled back: they are forgotten
    // only outside one (and outside an enclosing statement).
    if (tranCount_ == 0 && statementDepth_ == 0)
        catalog_.forgetTakenIdentities();
    // statementDepth_ is lowered on both paths, before the commit or the rollback.
    ++statementDepth_;
    try {
        body();
    } catch (...) {
        --statementDepth_;
        // After the rollback runs with this catalog callback, the error is passed on, so dml and
        // runStatement still see it.
        storage_.statementRollback([this] {
            catalog_.forgetKept();
            catalog_.keepTakenIdentities();
        });
        throw;
    }
    --statementDepth_;
    // The commit happens only after body has returned normally.
    storage_.statementCommit();
}

void Executor::dml(const std::function<std::int64_t()>& body, bool database) {
    std::int64_t n = 0;
    try {
        // body's row count is kept only if the atomic run succeeds.
        atomically([&] { n = body(); }, database);
    } catch (...) {
        lastRowCount_ = 0; // a statement that failed changed no row
        throw;
    }
    lastRowCount_ = n;
    // No RowCount item is added under SET NOCOUNT ON, but @@ROWCOUNT is still set.
    if (!noCount_)
        result_->items.emplace_back(RowCount{n});
}

void Executor::raiserror(const Stmt& stmt, CompiledStatement& c) {
    // Slots 0 to 2 hold the message, severity and state; any arguments start at slot 3.
    const Value message = value(*c.exprs[0], c, 0);
    // Only a character message is supported. A NULL message or a message number is refused.
    if (message.isNull() || !message.type().isCharacter())
        refuse("RAISERROR with a message number");
    const int severity = intValue(*c.exprs[1], c, 1);
    const int state = intValue(*c.exprs[2], c, 2);
    std::vector<Value> args;
    for (std::size_t i = 3; i < c.exprs.size(); ++i)
        args.push_back(value(*c.exprs[i], c, i));
    const std::string out = formatRaiserror(convert(message, DataType::nvarchar(4000)).asText(), args);
    lastRowCount_ = 0;
    // Above severity 10 the call raises error 50000 and stops here, so SETERROR is applied only to
    // messages of severity 10 or less.
    if (severity > 10)
        throw RaisedError(50000, severity, state, out);
    // Severity 10 or less adds a message with number 0 and the statement's line, and the batch
    // goes on.
    result_->items.emplace_back(Message{0, severity, state, out, stmt.pos.line});
    // WITH SETERROR: @@ERROR is 50000 after a message too.
    const auto& options = stmt.as<RaiserrorStmt>().options;
    // The option has to match "SETERROR" exactly.
    if (std::find(options.begin(), options.end(), "SETERROR") != options.end())
        statementError_ = 50000;
}

// THROW n, message, state: severity 16, and it ends the batch unless a CATCH block takes it. THROW
// alone raises again the error the CATCH block it stands in handles.
void Executor::throwError(CompiledStatement& c) {
    if (c.exprs.empty()) {
        // With no CATCH block active, THROW alone raises 10704.
        if (caught_.empty())
            throw ThrownError(
                10704, 15, 1,
                "To rethrow an error, a THROW statement must be used inside a CATCH block. Insert the "
                "THROW statement inside a CATCH block, or add error parameters to the THROW statement.");
        // The innermost CATCH block's error is at the back; its number, severity, state, message
        // and line are raised again unchanged.
        const CaughtError& e = caught_.back();
        throw ThrownError(e.number, e.severity, e.state, e.message, e.line);
    }
    std::int64_t number = 0;
    int state = 0;
    std::string text;
    // Errors from evaluating or converting the arguments are raised again as ThrownError, keeping
    // their number, severity, state and message.
    try {
        const Value n = value(*c.exprs[0], c, 0);
        // A NULL number becomes 0, which then fails the range check below.
        number = n.isNull() ? 0 : convert(n, DataType::of(TypeId::Int)).asInt64();
        const Value m = value(*c.exprs[1], c, 1);
        text = m.isNull() ? "" : convert(m, DataType::nvarchar(2048), ConversionMode::Assign).asText();
        const Value s = value(*c.exprs[2], c, 2);
        // The state is converted to tinyint, so a value outside that range fails here and comes
        // out as a ThrownError.
        state = s.isNull() ? 0 : static_cast<int>(convert(s, DataType::of(TypeId::TinyInt)).asInt64());
    } catch (const SqlError& e) { // any error of THROW ends the batch
        throw ThrownError(e.number, e.severity, e.state, e.message);
    }
    // For example, THROW 49999, 'x', 1 raises 35100 with state 10.
    if (number < 50000)
        throw ThrownError(
            35100, 16, 10,
            "Error number " + std::to_string(number) +
                " in the THROW statement is outside the valid range. Specify an error number in "
                "the valid range of 50000 to 2147483647.");
    // '%%' stands for one '%'; the message is not formatted otherwise.
    for (std::size_t at = 0; (at = text.find("%%", at)) != std::string::npos; ++at)
        text.erase(at, 1);
    // The severity is always 16; the message is not formatted any further.
    throw ThrownError(static_cast<int>(number), 16, state, text);
}

void Executor::beginTransaction() {
    // Inside a statement (a procedure run by INSERT ... EXEC) the statement's own savepoint
    // holds the work; the transaction only counts.
    tranInsideStatement_ = statementDepth_ > 0;
    // Outside a statement, this opens a real storage transaction and clears the record of identity
    // values taken.
    if (!tranInsideStatement_) {
        storage_.begin();
        catalog_.forgetTakenIdentities();
    }
}

void Executor::transaction(const TransactionStmt& s, CompiledStatement& c) {
    lastRowCount_ = 0;
    switch (s.op) {
    case TransactionOp::Begin:
        // Only the outermost transaction's name counts.
        if (tranCount_ == 0) {
            const std::string name = transactionName(s, c);
            beginTransaction();
            transactionName_ = name;
        }
        ++tranCount_;
        // The code running on writes: the transaction takes the write lock before it reads.
        for (const auto& f : frames_)
            expectWritesOf(*f);
        return;
    case TransactionOp::Commit:
        if (tranCount_ == 0)
            throw SqlError(3902, 16, 1,
                           "The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION.");
        // Only the COMMIT that takes the count to 0 ends the transaction. It commits storage only
        // when the transaction was opened outside a statement.
        if (--tranCount_ == 0) {
            if (!tranInsideStatement_)
                storage_.commit();
            transactionName_.clear();
            savepoints_.clear();
        }
        return;
    case TransactionOp::Rollback: {
        // Checked before the count, so ROLLBACK inside INSERT ... EXEC raises 3915 even when no
        // transaction is open.
        if (insertExecDepth_ > 0)
            throw SqlError(3915, 16, 1, "Cannot use the ROLLBACK statement within an INSERT-EXEC statement.");
        if (tranCount_ == 0)
            throw SqlError(3903, 16, 1,
                           "The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION.");
        const std::string name = transactionName(s, c);
        // An unnamed ROLLBACK rolls back everything; a named one goes to rollbackTransaction.
        if (name.empty())
            rollbackWhole();
        else
            rollbackTransaction(name);
        return;
    }
    case TransactionOp::Save:
        // Has no transaction-count check of its own here.
        saveTransaction(transactionName(s, c));
        return;
    }
}

void Executor::setOptions(const SetOptionStmt& o, CompiledStatement& c) {
    lastRowCount_ = 0;
    // IDENTITY_INSERT, LOCK_TIMEOUT and the isolation level are handled only when they are the
    // sole option in the statement.
    if (o.options.size() == 1 && o.options[0] == "IDENTITY_INSERT") {
        setIdentityInsert(o);
        return;
    }
    if (o.options.size() == 1 && o.options[0] == "LOCK_TIMEOUT") {
        const Value v = c.exprs.empty() ? Value::null(DataType::of(TypeId::Int)) : value(*c.exprs[0], c, 0);
        // A missing, NULL or non-integer value gives error 102.
        if (v.isNull() || !v.type().isInteger())
            throw SqlError(102, 15, 1, "Incorrect syntax near 'LOCK_TIMEOUT'.");
        // The value is clamped to [-1, 2147483647]: -5 becomes -1 and 3000000000 becomes
        // 2147483647.
        storage_.setLockTimeout(static_cast<int>(std::clamp<std::int64_t>(v.asInt64(), -1, 2147483647)));
        return;
    }
    if (o.options.size() == 1 && o.options[0] == "TRANSACTION ISOLATION LEVEL") {
        // The level is stored as the text it was given.
        isolation_ = o.value;
        return;
    }
    // These options are accepted and have no effect.
    static const std::set<std::string> ignored = {
        "ANSI_NULLS",        "QUOTED_IDENTIFIER", "ANSI_WARNINGS",
        "ANSI_PADDING",      "ARITHABORT",        "CONCAT_NULL_YIELDS_NULL",
        "DEADLOCK_PRIORITY", "DATEFIRST",         "DATEFORMAT",
        "LANGUAGE",          "ANSI_NULL_DFLT_ON"};
    const std::map<std::string, bool*> switches = {{"NOCOUNT", &noCount_},
                                                   {"XACT_ABORT", &xactAbort_},
                                                   {"IMPLICIT_TRANSACTIONS", &implicitTransactions_}};
    // Every name is checked before any switch is set, so SET NOCOUNT, FOO ON refuses the statement
    // and leaves NOCOUNT as it was.
    for (const auto& name : o.options)
        if (!ignored.count(name) && !switches.count(name))
            refuse("SET " + name);
    for (const auto& name : o.options)
        if (const auto it = switches.find(name); it != switches.end())
            *it->second = o.value == "ON";
}

void Executor::runStatement(const Stmt& s, CompiledStatement& c) {
    // Binding, the check for a doomed transaction and the implicit BEGIN all happen before any
    // work, in this order.
    bindCurrent(s, c);
    refuseWriteWhenDoomed(s, c);
    beginImplicitTransaction(s);
    switch (s.kind) {
    case StmtKind::Select:
        if (c.into) {
            // SELECT INTO into a temporary table passes database = false.
            dml([&] { return selectInto(c); }, !temporary(c.into->table.name));
            return;
        }
        select(c);
        return;
    case StmtKind::Merge:
        dml([&] { return merge(c); }, !temporary(c.merge->table.name));
        return;
    case StmtKind::Throw:
        // throwError always throws, so control never reaches the next case.
        throwError(c);
    case StmtKind::DeclareVariables:
        // A variable declared without a value (a null expression) is left untouched.
        for (std::size_t i = 0; i < c.slots.size(); ++i)
            if (c.exprs[i])
                assign(c.slots[i], value(*c.exprs[i], c, i));
        return;
    case StmtKind::SetVariable:
        assign(c.slots[0], value(*c.exprs[0], c, 0));
        // SET @v counts as one row for @@ROWCOUNT.
        lastRowCount_ = 1;
        return;
    case StmtKind::SetOption:
        setOptions(s.as<SetOptionStmt>(), c);
        return;
    case StmtKind::Print: {
        const Value v = value(*c.exprs[0], c, 0);
        lastRowCount_ = 0;
        // PRINT of NULL prints an empty line, with severity 0.
        result_->items.emplace_back(
            Message{0, 0, 1, v.isNull() ? "" : convert(v, DataType::nvarchar(4000)).asText(), s.pos.line});
        return;
    }
    case StmtKind::Raiserror:
        raiserror(s, c);
        return;
    case StmtKind::CreateTable: {
        const auto& name = s.as<CreateTableStmt>().name;
        const std::string table = name.parts.empty() ? std::string() : name.last();
        std::optional<HiddenTable> hidden;
        // The caller's table is hidden inside the atomic step. keepTempTable runs only once the
        // creation has committed, because an error skips it.
        atomically(
            [&] {
                hidden = hideCallersTable(table);
                createTable(s.as<CreateTableStmt>(), frame().source->batch, catalog_);
            },
            !temporary(name));
        keepTempTable(table, std::move(hidden));
        // Checks the key lengths of every index on the new table.
        warnOfLongKeys(catalog_, table, nullptr, s.pos.line, *result_);
        return;
    }
    case StmtKind::CreateView:
    case StmtKind::CreateProcedure:
    case StmtKind::CreateFunction:
        atomically([&] { createModule(s); }, true);
        return;
    case StmtKind::AlterTable: {
        const RowContext context = rowContext();
        atomically([&] { alterTable(s.as<AlterTableStmt>(), catalog_, db(), context); },
                   !temporary(s.as<AlterTableStmt>().table));
        // After the change, forgetBindings clears this frame's bindings for the statement.
        lastRowCount_ = 0;
        forgetBindings(frame(), c);
        return;
    }
    case StmtKind::CreateIndex: {
        const auto& index = s.as<CreateIndexStmt>();
        atomically([&] { createIndex(index, catalog_, db()); }, !temporary(index.table));
        lastRowCount_ = 0;
        forgetBindings(frame(), c);
        // Only the new index is checked for long keys.
        warnOfLongKeys(catalog_, objectName(index.table), &index.name.name, s.pos.line, *result_);
        return;
    }
    case StmtKind::CreateTrigger:
        atomically([&] { createTrigger(s.as<CreateTriggerStmt>(), frame().source->batch, catalog_); }, true);
        return;
    case StmtKind::EnableTrigger:
        atomically([&] { enableTriggers(s.as<EnableTriggerStmt>(), catalog_); }, true);
        return;
    case StmtKind::CreateSchema:
        atomically([&] { catalog_.main().createSchema(s.as<CreateSchemaStmt>().name.name); }, true);
        return;
    case StmtKind::Drop:
        atomically([&] { dropObjects(s.as<DropStmt>(), catalog_); }, dropsFromDatabase(s.as<DropStmt>()));
        // DROP INDEX also clears the frame's bindings.
        if (s.as<DropStmt>().objectKind == ObjectKind::Index)
            forgetBindings(frame(), c);
        return;
    case StmtKind::Truncate:
        atomically([&] { truncateTable(s.as<TruncateStmt>(), catalog_, db()); },
                   !temporary(s.as<TruncateStmt>().table));
        lastRowCount_ = 0;
        return;
    case StmtKind::Insert:
        if (c.call) {
            dml([&] { return insertExec(s.as<InsertStmt>(), c); },
                true); // the called code may write anything
            return;
        }
        // The database flag follows the target table, the same as for UPDATE and DELETE.
        dml([&] { return insert(c); }, !temporary(c.insert->table.name));
        return;
    case StmtKind::Update:
        dml([&] { return update(c); }, !temporary(c.change->table.name));
        return;
    case StmtKind::Delete:
        dml([&] { return remove(c); }, !temporary(c.change->table.name));
        return;
    case StmtKind::Transaction:
        transaction(s.as<TransactionStmt>(), c);
        return;
    case StmtKind::Permission:
    case StmtKind::DeclareTable: // its table was made when the frame was bound
        return;
    case StmtKind::Use: // its database was checked when the batch was compiled; it is the one there is
        lastRowCount_ = 0;
        return;
    case StmtKind::ExecProcedure:
        execProcedure(s.as<ExecProcedureStmt>(), c);
        return;
    // The pieces are joined in order, skipping NULL pieces, and the result runs as one dynamic
    // batch.
    case StmtKind::ExecString: {
        std::string text;
        for (std::size_t i = 0; i < c.exprs.size(); ++i) {
            const Value v = value(*c.exprs[i], c, i);
            if (!v.isNull())
                text += convert(v, DataType::nvarchar(DataType::kMax)).asText();
        }
        execString(text, nullptr, {}, {}, {});
        return;
    }
    case StmtKind::DeclareCursor:
        declareCursor(s, c);
        return;
    case StmtKind::OpenCursor:
        openCursor(cursor(s.as<CursorStmt>().cursor));
        return;
    case StmtKind::Fetch:
        fetch(s.as<FetchStmt>());
        return;
    case StmtKind::CloseCursor: {
        Cursor& k = cursor(s.as<CursorStmt>().cursor);
        // Closing a cursor that is not open raises 16916... no: it raises 16917. Closing also
        // drops its buffered rows.
        if (!k.open)
            throw SqlError(16917, 16, 1, "Cursor is not open.");
        k.open = false;
        k.rows.clear();
        lastRowCount_ = 0;
        return;
    }
    case StmtKind::DeallocateCursor: {
        cursor(s.as<CursorStmt>().cursor); // 16916 when there is none
        const std::string name = foldName(s.as<CursorStmt>().cursor.name);
        // A local cursor's key carries the current frame depth, for example "L0:c" in the
        // outermost frame. The local key is tried first, then the global "G:" key.
        const std::string local = "L" + std::to_string(frames_.size() - 1) + ":" + name;
        if (!cursors_.erase(local))
            cursors_.erase("G:" + name);
        lastRowCount_ = 0;
        return;
    }
    default:
        // Any other statement kind is refused.
        refuse("this statement");
    }
}

} // namespace tsql
