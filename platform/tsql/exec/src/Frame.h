#pragma once
// One running batch, procedure, function or dynamic batch: its code, its variables and the bound
// form of its statements.

#include "InstructionList.h"

#include "tsql/binder/BoundStatements.h"
#include "tsql/binder/VariableScope.h"
#include "tsql/codegen/SqlGenerator.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tsql {

class SqliteStatement;

class StatementPool;

// A piece of generated SQL with its prepared statement, taken from the session's pool on first use
// and given back to it when the bound statement goes.
struct PreparedSql {
    GeneratedSql sql;
    std::unique_ptr<SqliteStatement> statement;
    StatementPool* pool = nullptr;
    PreparedSql() = default;
    PreparedSql(const PreparedSql&) = delete;
    PreparedSql& operator=(const PreparedSql&) = delete;
    ~PreparedSql();
};

// A statement or condition once bound.
struct CompiledStatement {
    bool bound = false;
    // A declaration's names are in the frame's scope: binding it again binds only its expressions.
    bool declared = false;
    std::vector<BoundExprPtr> exprs;
    std::vector<int> slots;
    std::shared_ptr<const BoundQuery> query;
    std::unique_ptr<BoundInsert> insert;
    std::unique_ptr<BoundChange> change;
    std::unique_ptr<BoundMerge> merge;
    std::unique_ptr<BoundSelectInto> into;
    // INSERT ... EXEC: the EXEC statement whose result sets the INSERT writes.
    std::unique_ptr<CompiledStatement> call;
    std::vector<std::unique_ptr<PreparedSql>> sql;
    // EXEC: which parameter each argument goes to is decided when the procedure is found.
    std::vector<std::string> argumentNames;
    std::vector<bool> argumentOutput;
    // When its binding named a #table: the count of the session's #table changes it was bound at.
    // Once the count has moved (a #table made, dropped, renamed or altered, or a rollback) it binds
    // again before it runs, so that it finds the #tables as they are then, not a table since dropped.
    std::optional<std::uint64_t> tempTablesAt;
};

// Forgets the bound form of a statement, so that it binds again when it runs. A declaration keeps
// the slots of its variables, which stay declared.
inline void forgetBinding(CompiledStatement& c) {
    CompiledStatement unbound;
    if (c.declared) {
        unbound.declared = true;
        unbound.slots = std::move(c.slots);
    }
    c = std::move(unbound);
}

// A parsed module or batch whose syntax tree the frames running it point into.
struct ParsedCode {
    Batch batch;
    const StmtList* statements = nullptr;
    std::string name; // the procedure or function, empty for a batch
    bool inModule = false;
};

// A caller's #table that a #table of the same name made in a procedure or dynamic batch hides: it
// is renamed out of the way while the frame runs and named as before when the frame ends.
struct HiddenTable {
    std::string name;     // the name both tables have
    std::string hiddenAs; // the caller's table's name meanwhile
    std::int64_t hiddenId = 0;
    std::int64_t ownId = 0; // the frame's table
};

struct Frame {
    std::shared_ptr<const ParsedCode> source;
    VariableScope scope;
    std::vector<Value> variables;
    InstructionList code;
    std::vector<CompiledStatement> compiled;
    std::size_t pc = 0;
    std::optional<Value> scopeIdentity;      // SCOPE_IDENTITY() of this scope
    std::vector<std::string> tempTables;     // #tables created here, dropped when a module returns
    std::vector<HiddenTable> hiddenTables;   // callers' #tables those hide
    std::vector<std::string> tableVariables; // the tables of its table variables, dropped when it ends
    std::vector<std::string> cursors;        // LOCAL cursors declared here
    std::optional<Value> returnValue;        // RETURN n of a procedure, RETURN expr of a function
    // Its code writes (data or definitions) or reads with locking hints: a transaction open while it
    // runs takes the write lock before its next statement.
    bool writes = false;
    bool isModule() const { return source && source->inModule; }
};

// A table's columns, constraints or indexes changed: the frame's other statements bind again when
// they run, so that they see the tables as they are now.
inline void forgetBindings(Frame& f, const CompiledStatement& running) {
    for (CompiledStatement& other : f.compiled)
        if (&other != &running)
            forgetBinding(other);
}

} // namespace tsql
