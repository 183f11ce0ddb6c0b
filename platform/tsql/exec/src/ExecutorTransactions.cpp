#include "Executor.h"

#include "StatementKinds.h"
#include "TableBuilder.h"
#include "tsql/DatabaseName.h"

#include "tsql/Names.h"
#include "tsql/SqlError.h"
#include "tsql/Utf8.h"
#include "tsql/binder/Binder.h"

#include <sqlite3.h>

#include <algorithm>

namespace tsql {

namespace {

// Transaction and savepoint names count their first 32 characters.
constexpr std::size_t kNameLength = 32;

std::string savepointSql(std::string_view verb, std::size_t index) {
    return std::string(verb) + " tsql_save_" + std::to_string(index);
}

SqlError uncommittable() {
    return SqlError(3930, 16, 1,
                    "The current transaction cannot be committed and cannot support operations that write "
                    "to the log file. Roll back the transaction.");
}

// Whether a SELECT reads a table: one without FROM (SELECT GETDATE(), SELECT @v = 1) opens no
// implicit transaction.
bool readsTable(const QueryBody& b) {
    if (b.selectSpec)
        return !b.selectSpec->from.empty();
    return readsTable(*b.left) || readsTable(*b.right);
}

// Whether a table is a table variable's, whose rows no transaction holds.
bool isTableVariable(const TableInfo& t) {
    return isTableVariableTable(t.name);
}

} // namespace

std::string Executor::transactionName(const TransactionStmt& s, CompiledStatement& c) {
    if (!s.name.starts_with('@'))
        return s.name;
    const Value v = frame().variables.at(static_cast<std::size_t>(c.slots.at(0)));
    if (!v.type().isCharacter())
        throw SqlError(3914, 16, 1,
                       "The data type \"" + std::string(v.type().name()) +
                           "\" is invalid for transaction names or savepoint names. Allowed data types are "
                           "char, varchar, nchar, varchar(max), nvarchar, and nvarchar(max).");
    if (v.isNull()) {
        if (s.op == TransactionOp::Save)
            throw SqlError(3977, 16, 1, "The savepoint name cannot be NULL. The batch has been aborted.");
        return "";
    }
    return std::string(detail::prefixOfLength(v.asText(), kNameLength, true));
}

void Executor::saveTransaction(const std::string& name) {
    if (tranCount_ == 0)
        throw SqlError(628, 16, 1, "Cannot issue SAVE TRANSACTION when there is no active transaction.");
    if (doomed_)
        throw uncommittable();
    if (detail::countUtf16Units(name) > kNameLength)
        throw SqlError(3932, 16, 1,
                       "The save point name \"" + name +
                           "\" that was provided is too long. The maximum allowed length is 32 characters.");
    // Inside a statement (a procedure run by INSERT ... EXEC) the statement's savepoint would release
    // this one with it.
    if (statementDepth_ > 0)
        refuse("SAVE TRANSACTION inside INSERT ... EXEC");
    // A savepoint needs a SQLite transaction: the transaction takes the write lock now.
    storage_.beginWriting();
    database_->execute(savepointSql("SAVEPOINT", savepoints_.size()).c_str());
    savepoints_.push_back(name);
}

void Executor::rollbackTransaction(const std::string& name) {
    // Names compare exactly, whatever the collation.
    const auto latest = std::find(savepoints_.rbegin(), savepoints_.rend(), name);
    if (latest != savepoints_.rend()) {
        if (doomed_)
            throw SqlError(3931, 16, 1,
                           "The current transaction cannot be committed and cannot be rolled back to a "
                           "savepoint. Roll back the entire transaction.");
        const auto index = static_cast<std::size_t>(savepoints_.rend() - latest - 1);
        // SQLite keeps the savepoint rolled back to and cancels the later ones, as the server does.
        database_->execute(savepointSql("ROLLBACK TO", index).c_str());
        savepoints_.resize(index + 1);
        catalog_.forgetKept();
        // Identity values are not given back: the counters stay where the work left them.
        catalog_.keepTakenIdentities();
        return;
    }
    if (!transactionName_.empty() && name == transactionName_) {
        rollbackWhole();
        return;
    }
    throw SqlError(6401, 16, 1,
                   "Cannot roll back " + name + ". No transaction or savepoint of that name was found.");
}

void Executor::rollbackWhole() {
    if (tranCount_ == 0)
        return;
    const bool own = !tranInsideStatement_; // inside a statement, the statement's savepoint holds the work
    tranCount_ = 0;
    tranInsideStatement_ = false;
    transactionName_.clear();
    savepoints_.clear();
    doomed_ = false;
    // Identity values are not given back: the counters stay where the transaction left them. The
    // storage rolls back only what SQLite has not already ended itself after a failure.
    if (own)
        storage_.rollback([this] { catalog_.keepTakenIdentities(); });
    else
        catalog_.keepTakenIdentities();
}

bool Executor::insideTry(std::size_t depth) const {
    for (std::size_t d = depth + 1; d-- > 0;)
        for (const TryRange& t : frames_[d]->code.tries)
            if (frames_[d]->pc >= t.begin && frames_[d]->pc < t.end)
                return true;
    return false;
}

ErrorEnd Executor::endOf(const SqlError& e, const Frame& f) const {
    const bool thrown = dynamic_cast<const ThrownError*>(&e) != nullptr;
    const ErrorEnd end = thrown ? ErrorEnd::Batch : errorEnd(e.number, f.isModule());
    const bool raised = dynamic_cast<const RaisedError*>(&e) != nullptr;
    if (xactAbort_ && !raised && !isCompileError(e.number, e.severity))
        return ErrorEnd::Transaction;
    return end;
}

void Executor::doomTransaction() {
    if (tranCount_ > 0)
        doomed_ = true;
}

void Executor::refuseWriteWhenDoomed(const Stmt& s, const CompiledStatement& c) const {
    if (!doomed_)
        return;
    if (definesObjects(s.kind))
        throw uncommittable();
    switch (s.kind) {
    case StmtKind::Insert:
        if (!isTableVariable(c.insert->table))
            throw uncommittable();
        return;
    case StmtKind::Update:
    case StmtKind::Delete:
        if (!isTableVariable(c.change->table))
            throw uncommittable();
        return;
    case StmtKind::Merge:
        if (!isTableVariable(c.merge->table))
            throw uncommittable();
        return;
    case StmtKind::Select:
        if (c.into)
            throw uncommittable();
        return;
    case StmtKind::EnableTrigger:
    case StmtKind::Truncate:
        throw uncommittable();
    case StmtKind::Transaction: {
        // Only a ROLLBACK of the whole transaction (or BEGIN, which counts) may follow.
        const TransactionOp op = s.as<TransactionStmt>().op;
        if (op == TransactionOp::Commit || op == TransactionOp::Save)
            throw uncommittable();
        return;
    }
    default:
        return;
    }
}

namespace {

// The statements that open a transaction under SET IMPLICIT_TRANSACTIONS ON when none is open.
bool opensImplicitTransaction(const Stmt& s) {
    if (definesObjects(s.kind))
        return true;
    switch (s.kind) {
    case StmtKind::Select:
        return readsTable(*s.as<SelectStmt>().query->body);
    case StmtKind::Insert:
    case StmtKind::Update:
    case StmtKind::Delete:
    case StmtKind::Merge:
    case StmtKind::Truncate:
    case StmtKind::Permission:
    case StmtKind::OpenCursor:
    case StmtKind::Fetch:
        return true;
    case StmtKind::Transaction:
        // BEGIN TRANSACTION opens the implicit transaction and a nested one inside it.
        return s.as<TransactionStmt>().op == TransactionOp::Begin;
    default:
        return false;
    }
}

} // namespace

void Executor::beginImplicitTransaction(const Stmt& s) {
    if (!implicitTransactions_ || tranCount_ > 0 || !opensImplicitTransaction(s))
        return;
    beginTransaction();
    ++tranCount_;
}

void Executor::endBatchTransaction() {
    if (rollbackPending_) {
        rollbackPending_ = false;
        if (tranCount_ > 0)
            rollbackWhole();
    }
    if (doomed_ && tranCount_ > 0) {
        result_->items.emplace_back(Message{
            3998, 16, 1,
            "Uncommittable transaction is detected at the end of the batch. The transaction is rolled back.",
            1});
        rollbackWhole();
    }
    doomed_ = false;
}

void Executor::setIdentityInsert(const SetOptionStmt& s) {
    const std::string name = objectName(s.table);
    const auto table = catalog_.forName(name).find(name);
    if (!table) {
        if (catalog_.findView(name))
            throw SqlError(8105, 16, 1,
                           "'" + displayKey(name) + "' is not a user table. Cannot perform SET operation.");
        throw SqlError(1088, 16, 11,
                       "Cannot find the object \"" + displayKey(name) +
                           "\" because it does not exist or you do not have permissions.");
    }
    if (!table->identityColumn())
        throw SqlError(8106, 16, 1,
                       "Table '" + table->name +
                           "' does not have the identity property. Cannot perform SET operation.");
    const std::string folded = foldName(catalogKey(table->owner, table->name));
    if (s.value == "OFF") {
        if (identityInsert_ == folded)
            identityInsert_.clear();
        return;
    }
    if (!identityInsert_.empty() && identityInsert_ != folded)
        throw SqlError(8107, 16, 1,
                       "IDENTITY_INSERT is already ON for table '" + std::string(kDatabaseName) + "." +
                           identityInsertName_ + "'. Cannot perform SET operation for table '" + table->name +
                           "'.");
    identityInsert_ = folded;
    identityInsertName_ = table->qualifiedName();
}

void Executor::checkIdentityInsert(const TableInfo& t, const std::vector<std::size_t>& targets,
                                   bool columnList) const {
    const auto identity = t.identityColumn();
    if (!identity)
        return;
    const bool given = std::find(targets.begin(), targets.end(), *identity) != targets.end();
    const bool on = !identityInsert_.empty() && identityInsert_ == foldName(catalogKey(t.owner, t.name));
    if (given && !on)
        throw SqlError(544, 16, 1,
                       "Cannot insert explicit value for identity column in table '" + t.name +
                           "' when IDENTITY_INSERT is set to OFF.");
    if (on && !columnList)
        throw SqlError(8101, 16, 1,
                       "An explicit value for the identity column in table '" + t.name +
                           "' can only be specified when a column list is used and IDENTITY_INSERT is ON.");
    if (on && !given)
        throw SqlError(
            545, 16, 1,
            "Explicit value must be specified for identity column in table '" + t.name +
                "' either when IDENTITY_INSERT is set to ON or when a replication user is inserting "
                "into a NOT FOR REPLICATION identity column.");
}

} // namespace tsql
