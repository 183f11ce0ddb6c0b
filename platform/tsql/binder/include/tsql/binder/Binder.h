#pragma once
// Binding: resolves the names of a statement against the catalog and the declared variables, types
// every expression with the server's rules and makes each implicit conversion explicit. Errors are
// the server's compile-time errors (207, 208, 209, 4104, 137, 195, 8120, ...) as SqlError.

#include "tsql/binder/Bound.h"
#include "tsql/binder/BoundStatements.h"
#include "tsql/binder/TableInfo.h"
#include "tsql/binder/VariableScope.h"
#include "tsql/syntax/AstStatements.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace tsql {

struct BinderOptions {
    int compatibilityLevel = 100;
};

// A DataType from a type name as written in DECLARE, CAST and CONVERT; SqlError 2715 when unknown.
DataType resolveType(const TypeName& name, LengthDefault lengthDefault);

// The catalog key (TableInfo.h) of an object's name as written: name, schema.name,
// database.schema.name or database..name of this database, tempdb..#name; nullopt for a name of
// another database.
std::optional<std::string> catalogKeyOf(const ObjectName& name);

// The engine's refusal of a construct it does not implement yet (50900, severity 16).
[[noreturn]] void refuse(std::string_view construct);

class Binder {
public:
    Binder(const CatalogReader& catalog, VariableScope& variables, BinderOptions options = {});
    ~Binder();
    Binder(const Binder&) = delete;
    Binder& operator=(const Binder&) = delete;

    // An expression or condition outside any FROM clause (SET, IF, RETURN, PRINT, ...).
    BoundExprPtr scalar(const Expr& e);
    BoundExprPtr condition(const Expr& e);
    // A query; its SELECT items may assign variables (SELECT @v = ...).
    std::shared_ptr<const BoundQuery> query(const Query& q);
    BoundInsert insert(const InsertStmt& s);
    BoundUpdate update(const UpdateStmt& s);
    BoundDelete remove(const DeleteStmt& s);
    BoundMerge merge(const MergeStmt& s);
    // SELECT ... INTO: the query and the table it makes, with the columns the server derives from
    // the select list (name, type, nullability, identity).
    BoundSelectInto selectInto(const Query& q);
    // A column's DEFAULT, bound on its own.
    BoundExprPtr defaultValue(const ColumnInfo& column);

    // The expression converted to the type (no node when it already has it).
    static BoundExprPtr convertTo(BoundExprPtr e, const DataType& type, ConversionMode mode);

    struct Scope;
    struct Impl;

private:
    // One `column = value` of UPDATE's or MERGE's SET: the column's ordinal and its new value.
    std::pair<std::size_t, BoundExprPtr> setValue(const TableInfo& table, const SetClause& set,
                                                  const Scope& scope);
    // The target (a table, table variable or view) of UPDATE or DELETE (`kind`), its FROM and WHERE.
    void bindChange(StmtKind kind, const DmlTarget& target, const std::vector<TableSourcePtr>& from,
                    const Expr* where, BoundChange& out, Scope& scope);
    std::unique_ptr<Impl> impl_;
};

} // namespace tsql
