// SELECT ... INTO: the query, and the table it makes with the columns the server derives from the
// select list: name and type of each result column, its nullability, and the identity property of
// an identity column selected on its own.

#include "BinderImpl.h"

#include "tsql/Names.h"
#include "tsql/SqlError.h"

#include <set>

namespace tsql {

namespace {

// Whether a result column may hold NULL, by the server's rules for derived metadata: a column keeps
// the nullability of the column it reads (NULL on the outer side of an outer join); constants and
// @@ values are NOT NULL; ISNULL is NOT NULL when one of its arguments is; every other computed
// expression, CAST and CONVERT included, is nullable.
class Nullability {
public:
    explicit Nullability(const CatalogReader& catalog) : catalog_(catalog) {}

    std::vector<bool> columns(const BoundQuery& q) const {
        std::vector<bool> out(q.columns.size(), false);
        if (q.select) {
            std::set<int> outer;
            for (const auto& f : q.select->from)
                outerSide(*f, false, outer);
            for (std::size_t i = 0; i < out.size(); ++i)
                out[i] = expr(*q.select->items[i].expr, *q.select, outer);
        } else if (!q.values.empty()) {
            const BoundSelect none;
            for (const auto& row : q.values)
                for (std::size_t i = 0; i < out.size(); ++i)
                    out[i] = out[i] || expr(*row[i], none, {});
        } else {
            const auto left = columns(*q.left), right = columns(*q.right);
            for (std::size_t i = 0; i < out.size(); ++i)
                out[i] = left[i] || right[i];
        }
        return out;
    }

private:
    // The sources on the side of an outer join that may be missing.
    static void outerSide(const BoundFrom& f, bool nullable, std::set<int>& out) {
        if (f.source >= 0) {
            if (nullable)
                out.insert(f.source);
            return;
        }
        const bool left = f.join == BoundJoinKind::Right || f.join == BoundJoinKind::Full;
        const bool right = f.join == BoundJoinKind::Left || f.join == BoundJoinKind::Full;
        outerSide(*f.left, nullable || left, out);
        outerSide(*f.right, nullable || right, out);
    }

    static bool sessionNullable(SessionValue v) {
        switch (v) {
        case SessionValue::Error:
        case SessionValue::RowCount:
        case SessionValue::TranCount:
        case SessionValue::XactState:
        case SessionValue::Spid:
        case SessionValue::LockTimeout:
        case SessionValue::FetchStatus:
        case SessionValue::NestLevel:
        case SessionValue::ServerName:
        case SessionValue::Version:
            return false;
        default:
            return true;
        }
    }

    bool expr(const BoundExpr& e, const BoundSelect& s, const std::set<int>& outer) const {
        switch (e.kind) {
        case BoundKind::Constant:
            return e.untypedNull || e.constant.isNull();
        case BoundKind::Session:
            return sessionNullable(e.session);
        case BoundKind::Column:
            return outer.count(e.source) || sourceColumn(s, e.source, e.ordinal);
        case BoundKind::Convert: // the binder's own conversions keep the operand's nullability
            return e.mode == ConversionMode::Explicit || expr(*e.args[0], s, outer);
        case BoundKind::Coalesce:
            return e.name != "ISNULL" || (expr(*e.args[0], s, outer) && expr(*e.args[1], s, outer));
        default:
            return true;
        }
    }

    bool sourceColumn(const BoundSelect& s, int source, int ordinal) const {
        for (const BoundSource& src : s.sources) {
            if (src.id != source)
                continue;
            if (src.query)
                return columns(*src.query).at(static_cast<std::size_t>(ordinal));
            const auto table = catalog_.findTable(src.table);
            return !table || table->columns.at(static_cast<std::size_t>(ordinal)).nullable;
        }
        return true; // a column of an enclosing query
    }

    const CatalogReader& catalog_;
};

const SelectSpec& firstSelect(const QueryBody& b) {
    return b.selectSpec ? *b.selectSpec : firstSelect(*b.left);
}

// INTO belongs to the first SELECT of a UNION, EXCEPT or INTERSECT (196).
void checkLaterInto(const QueryBody& b, const SelectSpec& first) {
    if (b.selectSpec) {
        if (b.selectSpec->into && b.selectSpec.get() != &first)
            throw SqlError(196, 16, 1,
                           "SELECT INTO must be the first query in a statement containing a UNION, INTERSECT "
                           "or EXCEPT operator.");
        return;
    }
    checkLaterInto(*b.left, first);
    checkLaterInto(*b.right, first);
}

// The identity column of the only table the query reads, when it is selected once on its own: the
// select item that shows it, and the column with its seed and increment.
struct InheritedIdentity {
    std::size_t item = 0;
    ColumnInfo column;
};

std::optional<InheritedIdentity> inheritedIdentity(const BoundQuery& q, const CatalogReader& catalog) {
    if (!q.select || q.select->sources.size() != 1 || q.select->from.size() != 1 ||
        q.select->sources[0].table.empty())
        return std::nullopt;
    const BoundSource& source = q.select->sources[0];
    const auto table = catalog.findTable(source.table);
    const auto column = table ? table->identityColumn() : std::nullopt;
    if (!column)
        return std::nullopt;
    std::optional<InheritedIdentity> out;
    for (std::size_t i = 0; i < q.select->items.size(); ++i) {
        const BoundExpr& e = *q.select->items[i].expr;
        if (e.kind != BoundKind::Column || e.source != source.id || e.ordinal != static_cast<int>(*column))
            continue;
        if (out)
            return std::nullopt; // selected more than once: NOT NULL, no identity
        out = InheritedIdentity{i, table->columns[*column]};
    }
    return out;
}

} // namespace

BoundSelectInto Binder::selectInto(const Query& q) {
    Impl& impl = *impl_;
    const SelectSpec& first = firstSelect(*q.body);
    checkLaterInto(*q.body, first);
    BoundSelectInto out;
    KeyParts into = splitCatalogKey(tableName(*first.into));
    out.table.owner = std::move(into.schema);
    out.table.name = std::move(into.name);
    impl.intoSpec = &first;
    try {
        out.query = impl.query(q, nullptr);
    } catch (...) {
        impl.intoSpec = nullptr;
        throw;
    }
    impl.intoSpec = nullptr;

    const Nullability nullability(impl.catalog);
    const std::vector<bool> nullable = nullability.columns(*out.query);
    const auto identity = inheritedIdentity(*out.query, impl.catalog);
    std::set<std::string> names;
    for (std::size_t i = 0; i < out.query->columns.size(); ++i) {
        const ResultColumnInfo& r = out.query->columns[i];
        if (r.name.empty())
            throw SqlError(
                1038, 15, 5,
                "An object or column name is missing or empty. For SELECT INTO statements, verify "
                "each column has a name. For other statements, look for empty alias names. Aliases "
                "defined as \"\" or [] are not allowed. Change the alias to a valid name.");
        if (!names.insert(foldName(r.name)).second)
            throw SqlError(2705, 16, 3,
                           "Column names in each table must be unique. Column name '" + r.name +
                               "' in table '" + out.table.name + "' is specified more than once.");
        ColumnInfo c;
        c.name = r.name;
        c.type = r.type;
        c.nullable = nullable[i];
        c.columnId = static_cast<int>(i + 1);
        if (identity && identity->item == i) {
            c.identitySeed = identity->column.identitySeed;
            c.identityIncrement = identity->column.identityIncrement;
        }
        out.table.columns.push_back(std::move(c));
    }
    return out;
}

} // namespace tsql
