#include "Executor.h"

#include "LockErrors.h"
#include "RowWriter.h"
#include "ServerVersionText.h"
#include "StatementKinds.h"
#include "StatementPool.h"
#include "TableDefinitions.h"
#include "tsql/DatabaseName.h"

#include "tsql/Convert.h"
#include "tsql/Names.h"
#include "tsql/SqlError.h"
#include "tsql/SqliteValues.h"
#include "tsql/binder/Binder.h"
#include "tsql/codegen/DirectEvaluator.h"
#include "tsql/codegen/RuntimeFunctions.h"
#include "tsql/syntax/Parser.h"
#include "tsql/syntax/SyntaxError.h"

#include <sqlite3.h>

namespace tsql {

PreparedSql::~PreparedSql() {
    if (pool && statement) {
        if (!sql.evaluated.empty())
            statement->clearBindings(); // the programs go with this object
        pool->give(sql.text, std::move(statement));
    }
}

namespace {

// A fault of the engine itself: reported like an error, so no batch can bring the host down.
Message engineFault(const std::exception& e) {
    return Message{50903, 16, 1, std::string("Internal engine error: ") + e.what(), 1};
}

// The error again with the line it happened on, as what raised it (THROW, RAISERROR or a statement).
[[noreturn]] void rethrowAt(const SqlError& e, int line) {
    if (dynamic_cast<const ThrownError*>(&e))
        throw ThrownError(e.number, e.severity, e.state, e.message, line);
    if (dynamic_cast<const RaisedError*>(&e))
        throw RaisedError(e.number, e.severity, e.state, e.message, line);
    throw SqlError(e.number, e.severity, e.state, e.message, line);
}

// Whether a SELECT of the statement's query (not of a subquery) has an INTO clause.
bool hasInto(const QueryBody& b) {
    return b.selectSpec ? b.selectSpec->into.has_value() : hasInto(*b.left) || hasInto(*b.right);
}

// Whether code writes data or definitions, or reads with hints that lock, as far as its own
// statements show: procedures and dynamic batches it runs are judged when they start.
bool codeWrites(const InstructionList& code, const Batch& batch) {
    if (batch.lockingHints)
        return true;
    for (const Instruction& in : code.code) {
        if (in.op != InstructionOp::Run || !in.statement)
            continue;
        if (definesObjects(in.statement->kind))
            return true;
        switch (in.statement->kind) {
        case StmtKind::Insert:
        case StmtKind::Update:
        case StmtKind::Delete:
        case StmtKind::Merge:
        case StmtKind::Truncate:
        case StmtKind::EnableTrigger:
            return true;
        case StmtKind::Select:
            if (hasInto(*in.statement->as<SelectStmt>().query->body))
                return true;
            break;
        case StmtKind::ExecProcedure: {
            const auto& parts = in.statement->as<ExecProcedureStmt>().procedure.parts;
            if (!parts.empty() && upperWord(parts.back().name) == "SP_RENAME")
                return true;
            break;
        }
        default:
            break;
        }
    }
    return false;
}

} // namespace

Executor::Executor(std::shared_ptr<Database> database, SessionOptions options)
    : database_(std::move(database)), options_(std::move(options)), catalog_(database_->handle()),
      storage_(*database_, options_.spid.value_or(0)), statements_(database_->handle()) {
    // Objects made by the session carry its clock's time, read once per statement as GETDATE()
    // is, so that one statement creates and modifies an object at the same moment.
    if (options_.clock) {
        statementTime_ = options_.clock();
        const auto statementClock = [this] { return statementTime_; };
        catalog_.main().setClock(statementClock);
        catalog_.forName("#").setClock(statementClock);
    }
}

Executor::~Executor() = default;

// Values ---------------------------------------------------------------------------------------

Value Executor::sessionValue(SessionValue v, const DataType& type) const {
    const auto caughtText = [&](auto field) -> Value {
        if (caught_.empty())
            return Value::null(type);
        return field(caught_.back());
    };
    switch (v) {
    case SessionValue::Error:
        return Value::integer(lastError_);
    case SessionValue::RowCount:
        return Value::integer(lastRowCount_);
    case SessionValue::TranCount:
        return Value::integer(tranCount_);
    case SessionValue::XactState:
        return Value::integer(tranCount_ == 0 ? 0 : doomed_ ? -1 : 1, TypeId::SmallInt);
    case SessionValue::Spid:
        return Value::integer(options_.spid.value_or(0), TypeId::SmallInt);
    case SessionValue::LockTimeout:
        return Value::integer(storage_.lockTimeout());
    case SessionValue::FetchStatus:
        return Value::integer(fetchStatus_);
    case SessionValue::NestLevel:
        return Value::integer(static_cast<std::int64_t>(frames_.size()) - 1);
    case SessionValue::Identity:
        return identity_ ? convert(*identity_, type) : Value::null(type);
    case SessionValue::Now:
        return Value::dateTime(statementTime_);
    case SessionValue::Login:
        return Value::text(options_.login, type);
    case SessionValue::ScopeIdentity: {
        const auto& s = frames_.back()->scopeIdentity;
        return s ? convert(*s, type) : Value::null(type);
    }
    case SessionValue::ErrorNumber:
        return caughtText([](const CaughtError& e) { return Value::integer(e.number); });
    case SessionValue::ErrorMessage:
        return caughtText([&](const CaughtError& e) { return Value::text(e.message, type); });
    case SessionValue::ErrorSeverity:
        return caughtText([](const CaughtError& e) { return Value::integer(e.severity); });
    case SessionValue::ErrorState:
        return caughtText([](const CaughtError& e) { return Value::integer(e.state); });
    case SessionValue::ErrorLine:
        return caughtText([](const CaughtError& e) { return Value::integer(e.line); });
    case SessionValue::ErrorProcedure:
        return caughtText([&](const CaughtError& e) {
            return e.procedure.empty() ? Value::null(type) : Value::text(e.procedure, type);
        });
    case SessionValue::DatabaseName:
        return Value::text(kDatabaseName, type);
    case SessionValue::HostName:
        return Value::text(options_.hostName, type);
    case SessionValue::ServerName:
        return Value::text("localhost", type);
    case SessionValue::Version:
        return Value::text(versionText(options_.serverVersion), type);
    case SessionValue::ProductVersion:
        return Value::text(productVersion(options_.serverVersion), type);
    case SessionValue::ProductLevel:
        return Value::text("RTM", type);
    case SessionValue::Edition:
        return Value::text(kEdition, type);
    case SessionValue::EngineEdition:
        return Value::integer(3); // Enterprise, Developer and Evaluation
    }
    return Value::null(type);
}

Value Executor::parameter(const BoundExpr& e) const {
    switch (e.kind) {
    case BoundKind::Variable:
        return frames_.back()->variables.at(static_cast<std::size_t>(e.slot));
    case BoundKind::Session:
        return sessionValue(e.session, e.type);
    default:
        return e.constant;
    }
}

SqliteStatement& Executor::prepare(PreparedSql& p) {
    if (!p.statement) {
        p.statement = statements_.take(p.sql.text);
        p.pool = &statements_;
    } else
        p.statement->reset();
    for (std::size_t i = 0; i < p.sql.params.size(); ++i)
        if (p.sql.params[i])
            p.statement->bind(static_cast<int>(i + 1), parameter(*p.sql.params[i]));
    for (const EvaluatedParameter& e : p.sql.evaluated)
        p.statement->bindPointer(e.index, e.expression.get(), kEvaluatedExpressionType);
    return *p.statement;
}

PreparedSql& Executor::sqlFor(CompiledStatement& c, std::size_t index,
                              const std::function<GeneratedSql()>& generate) {
    if (c.sql.size() <= index)
        c.sql.resize(index + 1);
    if (!c.sql[index]) {
        c.sql[index] = std::make_unique<PreparedSql>();
        c.sql[index]->sql = generate();
    }
    return *c.sql[index];
}

Value Executor::value(const BoundExpr& e, CompiledStatement& c, std::size_t index) {
    if (isDirect(e))
        return evaluateDirect(e, [this](const BoundExpr& p) { return parameter(p); });
    SqliteStatement& s = prepare(sqlFor(c, index, [&] { return generateValue(e); }));
    const DataType type = e.isCondition() ? DataType::of(TypeId::Bit) : e.type;
    try {
        Value v = s.step() ? s.valueAt(0, type) : Value::null(type);
        s.reset();
        return v;
    } catch (...) {
        s.reset();
        throw;
    }
}

std::optional<bool> Executor::truth(const BoundExpr& e, CompiledStatement& c) {
    const Value v = value(e, c, 0);
    if (v.isNull())
        return std::nullopt;
    return v.asBool();
}

std::int64_t Executor::rows(const BoundQuery& q, CompiledStatement& c, std::size_t index,
                            const std::function<void(SqliteStatement&)>& row) {
    SqliteStatement& s = prepare(sqlFor(c, index, [&] { return generateQuery(q); }));
    std::int64_t n = 0;
    try {
        while (s.step()) {
            ++n;
            row(s);
        }
    } catch (...) {
        s.reset();
        throw;
    }
    s.reset();
    return n;
}

void Executor::assign(int slot, const Value& v) {
    Value& target = frame().variables.at(static_cast<std::size_t>(slot));
    const DataType type = target.type();
    target =
        v.isNull() ? Value::null(type) : (v.type() == type ? v : convert(v, type, ConversionMode::Assign));
}

int Executor::intValue(const BoundExpr& e, CompiledStatement& c, std::size_t index) {
    const Value v = value(e, c, index);
    return v.isNull() ? 0 : static_cast<int>(convert(v, DataType::of(TypeId::Int)).asInt64());
}

// Binding --------------------------------------------------------------------------------------

void Executor::bindStatement(const Stmt& s, CompiledStatement& c) {
    Frame& f = frame();
    const std::uint64_t tempChanges = catalog_.tempTableChanges();
    const std::uint64_t tempLookups = catalog_.tempTableLookups();
    Binder binder(catalog_, f.scope, BinderOptions{options_.compatibilityLevel});
    const auto slotOf = [&](const std::string& name) {
        const VariableInfo* v = f.scope.find(name);
        if (!v)
            throw SqlError(137, 15, 2, "Must declare the scalar variable \"" + name + "\".");
        return v->slot;
    };
    switch (s.kind) {
    case StmtKind::Select: {
        const Query& q = *s.as<SelectStmt>().query;
        if (hasInto(*q.body))
            c.into = std::make_unique<BoundSelectInto>(binder.selectInto(q));
        else
            c.query = binder.query(q);
        break;
    }
    case StmtKind::Merge:
        c.merge = std::make_unique<BoundMerge>(binder.merge(s.as<MergeStmt>()));
        break;
    case StmtKind::Throw: {
        const auto& t = s.as<ThrowStmt>();
        if (t.number) {
            c.exprs.push_back(binder.scalar(*t.number));
            c.exprs.push_back(binder.scalar(*t.message));
            c.exprs.push_back(binder.scalar(*t.state));
        }
        break;
    }
    case StmtKind::DeclareVariables:
        // Bound again (forgetBindings): the variables are declared already and keep their slots.
        for (const auto& v : s.as<DeclareVariablesStmt>().variables) {
            BoundExprPtr init = v.initializer ? binder.scalar(*v.initializer) : nullptr;
            if (!c.declared)
                c.slots.push_back(
                    f.scope.declare(v.name, resolveType(v.type, LengthDefault::Declaration)).slot);
            c.exprs.push_back(std::move(init));
        }
        c.declared = true;
        break;
    case StmtKind::SetVariable: {
        const auto& set = s.as<SetVariableStmt>();
        if (set.op != AssignOp::Assign)
            refuse("compound assignment operators");
        c.slots.push_back(slotOf(set.variable));
        c.exprs.push_back(binder.scalar(*set.value));
        break;
    }
    case StmtKind::Print:
        c.exprs.push_back(binder.scalar(*s.as<PrintStmt>().value));
        break;
    case StmtKind::Raiserror: {
        const auto& r = s.as<RaiserrorStmt>();
        c.exprs.push_back(binder.scalar(*r.message));
        c.exprs.push_back(binder.scalar(*r.severity));
        c.exprs.push_back(binder.scalar(*r.state));
        for (const auto& a : r.args)
            c.exprs.push_back(binder.scalar(*a));
        break;
    }
    case StmtKind::Insert: {
        const auto& i = s.as<InsertStmt>();
        c.insert = std::make_unique<BoundInsert>(binder.insert(i));
        if (i.sourceKind == InsertSourceKind::Exec) {
            c.call = std::make_unique<CompiledStatement>();
            if (i.exec)
                bindStatement(*i.exec, *c.call);
            else
                bindStatement(*i.execString, *c.call);
        }
        break;
    }
    case StmtKind::Update:
        c.change = std::make_unique<BoundChange>(binder.update(s.as<UpdateStmt>()));
        break;
    case StmtKind::Delete:
        c.change = std::make_unique<BoundChange>(binder.remove(s.as<DeleteStmt>()));
        break;
    case StmtKind::If:
        c.exprs.push_back(binder.condition(*s.as<IfStmt>().condition));
        break;
    case StmtKind::While:
        c.exprs.push_back(binder.condition(*s.as<WhileStmt>().condition));
        break;
    case StmtKind::Return:
        if (s.as<ReturnStmt>().value)
            c.exprs.push_back(binder.scalar(*s.as<ReturnStmt>().value));
        break;
    case StmtKind::ExecProcedure: {
        const auto& e = s.as<ExecProcedureStmt>();
        if (!e.procedureVariable.empty())
            refuse("EXECUTE of a procedure named by a variable");
        c.slots.push_back(e.returnVariable.empty() ? -1 : slotOf(e.returnVariable));
        for (const auto& a : e.args) {
            c.argumentNames.push_back(a.parameter);
            c.argumentOutput.push_back(a.output);
            if (a.output) {
                if (a.value->kind != ExprKind::Variable)
                    throw SqlError(
                        179, 15, 1,
                        "Cannot use the OUTPUT option when passing a constant to a stored procedure.");
                c.slots.push_back(slotOf(a.value->as<VariableExpr>().name));
            } else {
                c.slots.push_back(-1);
            }
            c.exprs.push_back(a.value->kind == ExprKind::Default ? nullptr : binder.scalar(*a.value));
        }
        break;
    }
    case StmtKind::ExecString:
        for (const auto& part : s.as<ExecStringStmt>().parts)
            c.exprs.push_back(binder.scalar(*part));
        break;
    case StmtKind::DeclareTable: {
        // The table exists from the declaration on, for the whole batch or module, as the
        // variable does; it is dropped when the frame ends.
        if (c.declared)
            break;
        c.declared = true;
        const auto& d = s.as<DeclareTableStmt>();
        const std::string table = "#~" + std::to_string(++tableVariables_) + "~" + d.name;
        f.tableVariables.push_back(table);
        createTable(table, d.definition, f.source->batch, catalog_);
        f.scope.declareTable(d.name, table);
        break;
    }
    case StmtKind::DeclareCursor:
        c.query = binder.query(*s.as<DeclareCursorStmt>().query);
        break;
    case StmtKind::Transaction:
        if (s.as<TransactionStmt>().name.starts_with('@'))
            c.slots.push_back(slotOf(s.as<TransactionStmt>().name));
        break;
    case StmtKind::Fetch:
        for (const auto& v : s.as<FetchStmt>().into)
            c.slots.push_back(slotOf(v));
        break;
    case StmtKind::SetOption:
        if (const auto& argument = s.as<SetOptionStmt>().argument)
            c.exprs.push_back(binder.scalar(*argument));
        break;
    default:
        break;
    }
    if (catalog_.tempTableLookups() != tempLookups)
        c.tempTablesAt = tempChanges;
    c.bound = true;
}

void Executor::bindCurrent(const Stmt& s, CompiledStatement& c) {
    if (c.tempTablesAt && *c.tempTablesAt != catalog_.tempTableChanges())
        forgetBinding(c);
    if (!c.bound)
        bindStatement(s, c);
}

void Executor::bindAll(Frame& f) {
    f.compiled.clear();
    f.compiled.resize(f.code.code.size());
    for (std::size_t i = 0; i < f.code.code.size(); ++i) {
        const Instruction& in = f.code.code[i];
        if (in.op != InstructionOp::Run && in.op != InstructionOp::JumpIfNot &&
            in.op != InstructionOp::Return)
            continue;
        try {
            bindStatement(*in.statement, f.compiled[i]);
        } catch (const SqlError& e) {
            // A statement on a table that does not exist yet is bound when it runs.
            if (e.number != 208 || in.statement->kind == StmtKind::DeclareVariables)
                throw SqlError(e.number, e.severity, e.state, e.message,
                               static_cast<int>(in.statement->pos.line));
            f.compiled[i] = CompiledStatement{};
        }
    }
}

// Frames ---------------------------------------------------------------------------------------

Frame& Executor::enterBatch(const std::string& batchText) {
    auto parsed = std::make_shared<ParsedCode>();
    parsed->batch = parseBatch(batchText, ParseOptions{options_.compatibilityLevel});
    parsed->statements = &parsed->batch.statements;
    frames_.push_back(makeFrame(parsed));
    return *frames_.back();
}

std::unique_ptr<Frame> Executor::makeFrame(std::shared_ptr<const ParsedCode> source) {
    auto f = std::make_unique<Frame>();
    f->code = compileInstructions(*source->statements, source->inModule);
    f->source = std::move(source);
    f->writes = codeWrites(f->code, f->source->batch);
    return f;
}

void Executor::expectWritesOf(const Frame& f) {
    if (tranCount_ > 0 && !tranInsideStatement_ && (f.writes || lockingReads()))
        storage_.expectWrites();
}

void Executor::report(const SqlError& e, std::uint32_t line) {
    result_->items.emplace_back(Message{e.number, e.severity, e.state, e.message, line});
}

bool Executor::handled(const SqlError& e, std::size_t depth) {
    Frame& f = *frames_[depth];
    for (auto t = f.code.tries.rbegin(); t != f.code.tries.rend(); ++t) {
        if (f.pc < t->begin || f.pc >= t->end)
            continue;
        const Stmt* s = f.code.code[f.pc].statement;
        caught_.push_back({e.number, e.severity, e.state,
                           static_cast<int>(e.line > 0 ? e.line : (s ? s->pos.line : 0)), e.message,
                           !raisedIn_.empty() ? raisedIn_ : (f.source ? f.source->name : "")});
        raisedIn_.clear();
        lastError_ = e.number;
        f.pc = t->handler;
        return true;
    }
    return false;
}

void Executor::runFrame(Frame& f) {
    const std::size_t depth = frames_.size() - 1;
    auto& code = f.code.code;
    while (f.pc < code.size()) {
        statementTime_ = options_.clock();
        const Instruction& i = code[f.pc];
        try {
            // A transaction that will write takes the write lock before its next statement; BEGIN,
            // COMMIT, ROLLBACK and SET (LOCK_TIMEOUT) need none.
            if (tranCount_ > 0 && i.statement && i.statement->kind != StmtKind::Transaction &&
                i.statement->kind != StmtKind::SetOption)
                storage_.beforeStatement();
            switch (i.op) {
            case InstructionOp::Run: {
                const StmtKind kind = i.statement->kind;
                runStatement(*i.statement, f.compiled[f.pc]);
                if (kind != StmtKind::ExecProcedure && kind != StmtKind::ExecString)
                    lastError_ = statementError_;
                statementError_ = 0;
                ++f.pc;
                break;
            }
            case InstructionOp::JumpIfNot: {
                CompiledStatement& c = f.compiled[f.pc];
                bindCurrent(*i.statement, c);
                const bool holds = truth(*c.exprs[0], c) == true;
                lastError_ = 0;
                // IF resets @@ROWCOUNT once its condition is read (an ELSE IF sees 0).
                if (i.statement->kind == StmtKind::If)
                    lastRowCount_ = 0;
                f.pc = holds ? f.pc + 1 : i.target;
                break;
            }
            case InstructionOp::Jump:
                f.pc = i.target;
                break;
            case InstructionOp::Return: {
                CompiledStatement& c = f.compiled[f.pc];
                bindCurrent(*i.statement, c);
                if (!c.exprs.empty())
                    f.returnValue = value(*c.exprs[0], c, 0);
                f.pc = code.size();
                break;
            }
            case InstructionOp::EndCatch:
                if (!caught_.empty())
                    caught_.pop_back();
                ++f.pc;
                break;
            }
        } catch (const SqlError& e) {
            if (e.severity <= 10)
                throw;
            // The deadlock victim's transaction is rolled back, whoever catches the error.
            if (e.number == 1205)
                rollbackWhole();
            const ErrorEnd end = endOf(e, f);
            // Inside TRY an error that would end the transaction leaves it uncommittable instead.
            if (end == ErrorEnd::Transaction && insideTry(depth))
                doomTransaction();
            if (handled(e, depth))
                continue;
            // A CATCH block of a caller takes it: this frame ends here.
            for (std::size_t d = depth; d-- > 0;)
                for (const TryRange& t : frames_[d]->code.tries)
                    if (frames_[d]->pc >= t.begin && frames_[d]->pc < t.end) {
                        if (raisedIn_.empty() && f.source)
                            raisedIn_ = f.source->name;
                        if (e.line > 0 || !i.statement)
                            throw;
                        // ERROR_LINE() names the line inside the module where it happened.
                        rethrowAt(e, static_cast<int>(i.statement->pos.line));
                    }
            const std::uint32_t line =
                e.line > 0 ? static_cast<std::uint32_t>(e.line) : i.statement->pos.line;
            report(e, line);
            lastError_ = e.number;
            switch (end) {
            case ErrorEnd::Statement:
                ++f.pc;
                break;
            case ErrorEnd::Scope:
                if (depth == 0)
                    throw BatchAborted{};
                f.pc = code.size();
                break;
            case ErrorEnd::Transaction:
                // Rolled back once every frame has unwound and the statements have undone their work.
                rollbackPending_ = tranCount_ > 0;
                throw BatchAborted{};
            case ErrorEnd::Batch:
                throw BatchAborted{};
            }
        }
    }
}

void Executor::leaveFrame(Frame& f) {
    dropLocalCursors(frames_.size() - 1);
    dropTables(f.tempTables);
    showHiddenTables(f);
    dropTables(f.tableVariables);
}

std::optional<HiddenTable> Executor::hideCallersTable(const std::string& name) {
    if (frames_.size() < 2 || !name.starts_with('#'))
        return std::nullopt;
    const Frame& f = frame();
    const auto madeHere = [&](const std::string& other) { return sameName(other, name); };
    if (std::any_of(f.tempTables.begin(), f.tempTables.end(), madeHere) ||
        std::any_of(f.hiddenTables.begin(), f.hiddenTables.end(),
                    [&](const HiddenTable& h) { return madeHere(h.name); }))
        return std::nullopt;
    Catalog& temp = catalog_.forName(name);
    const auto callers = temp.find(name);
    if (!callers)
        return std::nullopt;
    // A name no batch can write: the unit separator cannot appear in an identifier.
    HiddenTable hidden{callers->name, callers->name + "\x1f" + std::to_string(frames_.size()), callers->id,
                       0};
    temp.rename(hidden.hiddenId, hidden.name, hidden.hiddenAs);
    return hidden;
}

void Executor::keepTempTable(const std::string& name, std::optional<HiddenTable> hidden) {
    if (frames_.size() < 2 || !name.starts_with('#'))
        return;
    if (!hidden) {
        frame().tempTables.push_back(name);
        return;
    }
    const auto made = catalog_.forName(name).find(name);
    hidden->ownId = made ? made->id : 0;
    frame().hiddenTables.push_back(std::move(*hidden));
}

void Executor::showHiddenTables(Frame& f) {
    // Latest first: a name hidden twice in one frame (made, dropped, made again) comes back once.
    for (auto h = f.hiddenTables.rbegin(); h != f.hiddenTables.rend(); ++h) {
        try {
            Catalog& temp = catalog_.forName(h->name);
            if (const auto own = temp.find(h->name); own && own->id == h->ownId)
                temp.drop(h->name);
            // A rollback inside the frame may have named it as before already.
            temp.rename(h->hiddenId, h->hiddenAs, h->name);
        } catch (const std::exception&) {
            // the frame ends whatever happened to its tables
        }
    }
    f.hiddenTables.clear();
}

void Executor::dropLocalCursors(std::size_t depth) {
    const std::string prefix = "L" + std::to_string(depth) + ":";
    for (auto it = cursors_.begin(); it != cursors_.end();)
        it = it->first.starts_with(prefix) ? cursors_.erase(it) : std::next(it);
}

void Executor::dropTables(std::vector<std::string>& tables) {
    for (const std::string& t : tables) {
        try {
            if (catalog_.forName(t).find(t))
                catalog_.forName(t).drop(t);
        } catch (const SqlError&) {
            // the table is gone already
        }
    }
    tables.clear();
}

BatchResult Executor::run(const std::string& batchText) {
    const FunctionCallerScope functions(
        [this](const std::string& name, const std::vector<Value>& args) { return callFunction(name, args); });
    struct SpidScope {
        int before;
        explicit SpidScope(int spid) : before(runningSpid()) { runningSpid() = spid; }
        ~SpidScope() { runningSpid() = before; }
    } spidScope(options_.spid.value_or(0));
    BatchResult result;
    result_ = &result;
    frames_.clear();
    caught_.clear();
    try {
        Frame& f = enterBatch(batchText);
        expectWritesOf(f);
        try {
            bindAll(f);
        } catch (const SqlError& e) {
            report(e, e.line > 0 ? static_cast<std::uint32_t>(e.line) : 1);
            dropTables(f.tableVariables);
            frames_.clear();
            result_ = nullptr;
            return result;
        }
        for (const VariableInfo& v : f.scope.all())
            f.variables.push_back(Value::null(v.type));
        runFrame(f);
    } catch (const BatchAborted&) {
        // reported where it happened
    } catch (const SyntaxError& e) {
        result.items.emplace_back(Message{e.number(), e.severity(), e.state(), e.message(), e.line()});
    } catch (const SqlError& e) {
        report(e, e.line > 0 ? static_cast<std::uint32_t>(e.line) : 1);
    } catch (const std::exception& e) {
        // A fault of the engine itself: reported like an error, so no batch can bring the host down.
        result.items.emplace_back(engineFault(e));
    }
    try {
        endBatchTransaction();
    } catch (const std::exception& e) {
        result.items.emplace_back(engineFault(e));
    }
    if (!frames_.empty())
        dropTables(frames_.front()->tableVariables);
    dropLocalCursors(0); // LOCAL cursors of the batch end with it
    frames_.clear();
    caught_.clear();
    result_ = nullptr;
    return result;
}

} // namespace tsql
