#pragma once
// Runs batches for one session: binds each batch (or module) as a whole, then steps through its
// instruction list, running set statements as generated SQLite SQL. Procedures, functions and
// dynamic SQL run in frames of their own; errors follow the server's split between errors that
// end a statement and errors that end the batch, and TRY...CATCH catches both.

#include "ErrorEnd.h"
#include "Frame.h"
#include "RowWriter.h"
#include "SessionCatalog.h"
#include "SqliteStatement.h"
#include "StatementPool.h"
#include "StorageTransaction.h"

#include "tsql/SqlError.h"
#include "tsql/exec/BatchResult.h"
#include "tsql/exec/Session.h"

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace tsql {

class Binder;

// An error raised by THROW: it ends the batch unless a CATCH block takes it.
struct ThrownError : SqlError {
    using SqlError::SqlError;
};

// An error raised by RAISERROR: it ends its statement whatever SET XACT_ABORT says.
struct RaisedError : SqlError {
    using SqlError::SqlError;
};

class Executor {
public:
    Executor(std::shared_ptr<Database> database, SessionOptions options);
    ~Executor();

    BatchResult run(const std::string& batchText);
    Translation translate(const std::string& batchText);
    int tranCount() const noexcept { return tranCount_; }
    // The session's clock.
    DateTime now() const { return options_.clock(); }

    // A scalar user-defined function called from generated SQL (through tsql_udf).
    Value callFunction(const std::string& name, const std::vector<Value>& args);

private:
    struct CaughtError {
        int number, severity, state, line;
        std::string message, procedure;
    };
    struct Cursor {
        std::shared_ptr<const BoundQuery> query;
        std::shared_ptr<const ParsedCode> source;  // keeps the query's frame code alive
        const Stmt* declaration = nullptr;         // the DECLARE CURSOR, in source
        std::optional<std::uint64_t> tempTablesAt; // as CompiledStatement::tempTablesAt, for query
        std::vector<std::vector<Value>> rows;
        std::size_t position = 0; // 1-based row last fetched; 0 before the first
        bool open = false;
        bool scroll = false;
    };
    // Thrown after a batch-ending error has been reported, to unwind every frame.
    struct BatchAborted {};
    struct FrameExit;

    sqlite3* db() const { return database_->handle(); }
    Frame& frame() { return *frames_.back(); }

    // Values.
    Value sessionValue(SessionValue v, const DataType& type) const;
    Value parameter(const BoundExpr& e) const;
    SqliteStatement& prepare(PreparedSql& p);
    PreparedSql& sqlFor(CompiledStatement& c, std::size_t index,
                        const std::function<GeneratedSql()>& generate);
    Value value(const BoundExpr& e, CompiledStatement& c, std::size_t index);
    std::optional<bool> truth(const BoundExpr& e, CompiledStatement& c);
    std::int64_t rows(const BoundQuery& q, CompiledStatement& c, std::size_t index,
                      const std::function<void(SqliteStatement&)>& row);
    void assign(int slot, const Value& v);
    int intValue(const BoundExpr& e, CompiledStatement& c, std::size_t index);

    // Binding.
    void bindStatement(const Stmt& s, CompiledStatement& c);
    // Binds the statement before it runs when it is not bound, or bound to #tables that have
    // changed since (made again, dropped, renamed, altered, or touched by a rollback).
    void bindCurrent(const Stmt& s, CompiledStatement& c);
    void bindAll(Frame& f);

    // Frames.
    // Parses a batch and pushes its frame (the outermost); SyntaxError for bad syntax.
    Frame& enterBatch(const std::string& batchText);
    std::unique_ptr<Frame> makeFrame(std::shared_ptr<const ParsedCode> source);
    void runFrame(Frame& f);
    void leaveFrame(Frame& f);
    void dropTables(std::vector<std::string>& tables);
    // Before a #table is made in a procedure or dynamic batch: a caller's #table of that name is
    // hidden (renamed) so that the name means the new table inside; nullopt when there is none or
    // when this frame made it (then the name is taken, 2714).
    std::optional<HiddenTable> hideCallersTable(const std::string& name);
    // After a #table has been made: it ends with the frame unless the frame is the batch. The
    // statements bound to a caller's table it hides bind again (bindCurrent), so that they see the
    // new table.
    void keepTempTable(const std::string& name, std::optional<HiddenTable> hidden);
    void showHiddenTables(Frame& f);
    void dropLocalCursors(std::size_t depth);
    bool handled(const SqlError& e, std::size_t depth);
    void report(const SqlError& e, std::uint32_t line);

    // Statements.
    // What the row writers of a statement read of the session.
    RowContext rowContext() const;
    void runStatement(const Stmt& s, CompiledStatement& c);
    void select(CompiledStatement& c);
    // INSERT: the rows of VALUES or of the query, or `given` (INSERT ... EXEC).
    std::int64_t insert(CompiledStatement& c, const std::vector<std::vector<Value>>* given = nullptr);
    // A new row of `t`: `values` in the `targets` columns, every other column its default, and the
    // identity column the table's next value, which becomes SCOPE_IDENTITY() and @@IDENTITY.
    std::vector<Value> newRow(const TableInfo& t, const std::vector<std::size_t>& targets,
                              std::vector<Value> values, const std::function<Value(std::size_t)>& defaultOf);
    std::int64_t insertExec(const InsertStmt& s, CompiledStatement& c);
    std::int64_t selectInto(CompiledStatement& c);
    std::int64_t merge(CompiledStatement& c);
    [[noreturn]] void throwError(CompiledStatement& c);
    std::int64_t update(CompiledStatement& c);
    std::int64_t remove(CompiledStatement& c);
    // Runs a statement that writes as one unit; `database`: it writes tables of the database, not
    // only #tables and table variables.
    template <class F> void atomically(F&& body, bool database);
    void dml(const std::function<std::int64_t()>& body, bool database);
    void raiserror(const Stmt& s, CompiledStatement& c);
    void transaction(const TransactionStmt& s, CompiledStatement& c);
    void beginTransaction();
    void setOptions(const SetOptionStmt& s, CompiledStatement& c);

    // Transactions beyond BEGIN, COMMIT and ROLLBACK (ExecutorTransactions.cpp).
    // The name a transaction statement gives, read from its variable when it names one.
    std::string transactionName(const TransactionStmt& s, CompiledStatement& c);
    void saveTransaction(const std::string& name);
    // ROLLBACK TRANSACTION name: to the latest savepoint of that name, or the whole transaction when
    // it is the outermost transaction's name.
    void rollbackTransaction(const std::string& name);
    // Rolls the whole transaction back and forgets its savepoints, name and state.
    void rollbackWhole();
    // Where an error takes the transaction: under SET XACT_ABORT every run-time error but
    // RAISERROR's ends it; inside TRY such an error leaves it uncommittable instead.
    ErrorEnd endOf(const SqlError& e, const Frame& f) const;
    bool insideTry(std::size_t depth) const;
    void doomTransaction();
    // 3930 when the transaction is uncommittable and the statement would write.
    void refuseWriteWhenDoomed(const Stmt& s, const CompiledStatement& c) const;
    // Under SET IMPLICIT_TRANSACTIONS ON, the statements that open a transaction when none is open.
    void beginImplicitTransaction(const Stmt& s);
    // At the end of a batch: a transaction an error ended is rolled back, an uncommittable one too
    // (3998).
    void endBatchTransaction();
    // SET IDENTITY_INSERT t ON | OFF.
    void setIdentityInsert(const SetOptionStmt& s);
    // 544, 545 or 8101 when the identity column of `t` is given a value, or not, against the
    // session's IDENTITY_INSERT.
    void checkIdentityInsert(const TableInfo& t, const std::vector<std::size_t>& targets,
                             bool columnList) const;
    // Locking (StorageTransaction): whether reads in a transaction lock (REPEATABLE READ and above),
    // and the write lock asked for when a frame that writes starts in an open transaction.
    bool lockingReads() const noexcept {
        return isolation_ != "READ COMMITTED" && isolation_ != "READ UNCOMMITTED";
    }
    void expectWritesOf(const Frame& f);
    void createModule(const Stmt& s);

    // Procedures, dynamic SQL and functions.
    std::shared_ptr<const ParsedCode> module(const std::string& name, const std::string& type);
    void execProcedure(const ExecProcedureStmt& s, CompiledStatement& c);
    void execString(const std::string& text, const std::vector<VariableDecl>* parameters,
                    const std::vector<Value>& arguments, const std::vector<int>& outputSlots,
                    const std::vector<int>& outputParameters);
    void execSystemProcedure(const std::string& name, CompiledStatement& c);

    // Cursors.
    Cursor& cursor(const Identifier& name);
    void declareCursor(const Stmt& s, CompiledStatement& c);
    // OPEN: the query's rows, read with the query bound again when its #tables have changed since
    // the cursor was declared.
    void openCursor(Cursor& k);
    void fetch(const FetchStmt& s);

    std::shared_ptr<Database> database_;
    SessionOptions options_;
    SessionCatalog catalog_;
    // After the catalog, whose rollback hook its rollbacks call.
    StorageTransaction storage_;
    // Before the frames, so that it outlives the statements they give back.
    StatementPool statements_;
    BatchResult* result_ = nullptr;

    int lastError_ = 0;
    int statementError_ = 0; // @@ERROR the running statement leaves without failing (RAISERROR WITH SETERROR)
    std::int64_t lastRowCount_ = 0;
    std::int64_t tableVariables_ = 0; // table variables made so far, for their tables' names
    int tranCount_ = 0;
    std::string transactionName_;         // the name of the outermost BEGIN TRANSACTION
    std::vector<std::string> savepoints_; // SAVE TRANSACTION names, the SQLite savepoint tsql_save_<index>
    bool doomed_ = false;                 // the transaction is uncommittable (XACT_STATE() -1)
    bool rollbackPending_ = false;      // an error ended the transaction; rolled back once the batch unwinds
    bool xactAbort_ = false;            // SET XACT_ABORT
    bool implicitTransactions_ = false; // SET IMPLICIT_TRANSACTIONS
    // The table whose IDENTITY_INSERT is ON: its folded name, empty when none, and its name.
    std::string identityInsert_, identityInsertName_;
    int statementDepth_ = 0;           // statements running under their savepoint (atomically)
    bool tranInsideStatement_ = false; // the open BEGIN TRAN was begun inside such a statement
    int insertExecDepth_ = 0;          // INSERT ... EXEC statements running
    std::optional<Value> identity_;
    DateTime statementTime_;
    bool noCount_ = false;
    std::string isolation_ = "READ COMMITTED"; // SET TRANSACTION ISOLATION LEVEL
    int fetchStatus_ = -1;
    std::vector<CaughtError> caught_;
    std::string raisedIn_; // the module an error being passed to a caller's CATCH was raised in

    std::vector<std::unique_ptr<Frame>> frames_;
    std::map<std::string, Cursor> cursors_; // folded name, LOCAL ones prefixed with their frame depth
    std::map<std::string, std::shared_ptr<const ParsedCode>> modules_; // parsed module texts by definition
};

} // namespace tsql
