#include "Executor.h"
#include "Indexes.h"
#include "ModuleChecks.h"
#include "TableBuilder.h"

#include "TableDefinitions.h"

#include "tsql/Convert.h"
#include "tsql/Names.h"
#include "tsql/SqlError.h"
#include "tsql/binder/Binder.h"
#include "tsql/syntax/Parser.h"
#include "tsql/syntax/SyntaxError.h"

#include <cctype>

namespace tsql {

namespace {

// An argument as its parameter's type; a type that does not convert implicitly is an operand type
// clash, as the server calls it for parameters.
Value argumentValue(const Value& v, const DataType& type) {
    try {
        return convert(v, type, ConversionMode::Assign);
    } catch (const SqlError& e) {
        if (e.number != 257)
            throw;
        throw errors::operandTypeClash(v.type().name(), type.name());
    }
}

constexpr std::size_t kMaxNesting = 32;

const ModuleHeader& headerOf(const Stmt& s) {
    switch (s.kind) {
    case StmtKind::CreateView:
        return s.as<CreateViewStmt>().header;
    case StmtKind::CreateProcedure:
        return s.as<CreateProcedureStmt>().header;
    default:
        return s.as<CreateFunctionStmt>().header;
    }
}

// Runs `body` with `frame` as the innermost frame; the frame is left however the body ends.
template <class F>
void inFrame(std::vector<std::unique_ptr<Frame>>& frames, std::unique_ptr<Frame> frame, F&& body) {
    if (frames.size() >= kMaxNesting)
        throw SqlError(
            217, 16, 1,
            "Maximum stored procedure, function, trigger, or view nesting level exceeded (limit 32).");
    frames.push_back(std::move(frame));
    struct Pop {
        std::vector<std::unique_ptr<Frame>>& frames;
        ~Pop() { frames.pop_back(); }
    } pop{frames};
    body(*frames.back());
}

} // namespace

// Ends a procedure's or dynamic batch's frame however its body ends: its cursors and tables go, and
// the SET options return to the caller's settings, as every SET option does when a module or a
// dynamic batch returns.
struct Executor::FrameExit {
    Executor& executor;
    Frame& frame;
    bool noCount;
    bool xactAbort;
    bool implicitTransactions;
    std::string identityInsert;
    std::string identityInsertName;
    int lockTimeout;
    std::string isolation;
    FrameExit(Executor& e, Frame& f)
        : executor(e), frame(f), noCount(e.noCount_), xactAbort(e.xactAbort_),
          implicitTransactions(e.implicitTransactions_), identityInsert(e.identityInsert_),
          identityInsertName(e.identityInsertName_), lockTimeout(e.storage_.lockTimeout()),
          isolation(e.isolation_) {}
    FrameExit(const FrameExit&) = delete;
    FrameExit& operator=(const FrameExit&) = delete;
    ~FrameExit() {
        executor.leaveFrame(frame);
        executor.noCount_ = noCount;
        executor.xactAbort_ = xactAbort;
        executor.implicitTransactions_ = implicitTransactions;
        executor.identityInsert_ = identityInsert;
        executor.identityInsertName_ = identityInsertName;
        if (executor.storage_.lockTimeout() != lockTimeout)
            executor.storage_.setLockTimeout(lockTimeout);
        executor.isolation_ = isolation;
    }
};

void Executor::createModule(const Stmt& s) {
    const ModuleHeader& h = headerOf(s);
    if (h.name.parts.size() > 2)
        refuse("a database name in the name of a view, procedure or function (" + h.name.toString() + ")");
    if (s.kind == StmtKind::CreateView) {
        createView(s.as<CreateViewStmt>(), frame().source->batch, catalog_, h.alter);
        return;
    }
    if (s.kind == StmtKind::CreateFunction && s.as<CreateFunctionStmt>().functionKind != FunctionKind::Scalar)
        refuse("table-valued functions");
    checkModuleBody(s.kind == StmtKind::CreateProcedure ? s.as<CreateProcedureStmt>().body
                                                        : s.as<CreateFunctionStmt>().body);
    const std::string name = objectName(h.name);
    const std::string type = s.kind == StmtKind::CreateProcedure ? "P" : "FN";
    std::string text = frame().source->batch.text;
    Catalog& c = catalog_.main();
    const auto existing = c.findModule(name);
    if (h.alter || h.createOrAlter) {
        if (h.alter && (!existing || existing->type != type))
            throw SqlError(208, 16, 6, "Invalid object name '" + displayKey(name) + "'.");
        // The stored text reads CREATE where the statement said ALTER, as the server keeps it.
        if (h.alter)
            text = text.substr(0, s.range.begin) + "CREATE" + text.substr(s.range.begin + 5);
        if (existing) {
            c.alterModule({name, type, text});
            return;
        }
    }
    c.createModule({name, type, text});
}

std::shared_ptr<const ParsedCode> Executor::module(const std::string& name, const std::string& type) {
    const auto m = catalog_.main().findModule(name);
    if (!m || m->type != type)
        return nullptr;
    auto& cached = modules_[m->definition];
    if (cached)
        return cached;
    auto parsed = std::make_shared<ParsedCode>();
    parsed->batch = parseBatch(m->definition, ParseOptions{options_.compatibilityLevel});
    if (parsed->batch.statements.size() != 1)
        throw SqlError(50903, 16, 1, "The stored text of '" + name + "' is not one CREATE statement.");
    const Stmt& s = *parsed->batch.statements[0];
    if (s.kind == StmtKind::CreateProcedure)
        parsed->statements = &s.as<CreateProcedureStmt>().body;
    else if (s.kind == StmtKind::CreateFunction)
        parsed->statements = &s.as<CreateFunctionStmt>().body;
    else
        throw SqlError(50903, 16, 1, "The stored text of '" + name + "' is not a procedure or function.");
    parsed->name = m->name;
    parsed->inModule = true;
    cached = parsed;
    return parsed;
}

namespace {

const std::vector<ParameterDecl>& parametersOf(const ParsedCode& code) {
    const Stmt& s = *code.batch.statements[0];
    return s.kind == StmtKind::CreateProcedure ? s.as<CreateProcedureStmt>().parameters
                                               : s.as<CreateFunctionStmt>().parameters;
}

// A parameter's default: a constant (or NULL) evaluated on its own.
Value parameterDefault(const ParameterDecl& p, const DataType& type, const CatalogReader& catalog) {
    VariableScope none;
    Binder binder(catalog, none);
    BoundExprPtr e = binder.scalar(*p.defaultValue);
    if (e->kind != BoundKind::Constant)
        refuse("parameter defaults that are not constants");
    return e->constant.isNull() ? Value::null(type) : convert(e->constant, type, ConversionMode::Assign);
}

} // namespace

void Executor::execProcedure(const ExecProcedureStmt& s, CompiledStatement& c) {
    const std::string name = objectName(s.procedure);
    // The system procedures the engine has come first, as the server's do; any other name, sp_
    // ones included, is a procedure of the database.
    const std::string folded = upperWord(name);
    if (folded == "SP_EXECUTESQL" || folded == "SP_RENAME") {
        execSystemProcedure(folded, c);
        return;
    }
    const auto code = module(name, "P");
    if (!code && folded.starts_with("SP_"))
        refuse("the system procedure " + name);
    if (!code)
        throw SqlError(2812, 16, 62, "Could not find stored procedure '" + displayKey(name) + "'.");
    const auto& params = parametersOf(*code);

    // The arguments, evaluated in the caller's frame, matched to parameters by position, then by name.
    std::vector<std::optional<Value>> given(params.size());
    std::vector<int> outputTo(params.size(), -1);
    std::size_t position = 0;
    bool named = false;
    if (params.empty() && !c.exprs.empty())
        throw SqlError(8146, 16, 2,
                       "Procedure " + displayKey(name) + " has no parameters and arguments were supplied.");
    for (std::size_t a = 0; a < c.exprs.size(); ++a) {
        std::size_t p = params.size();
        if (c.argumentNames[a].empty()) {
            if (named)
                throw SqlError(
                    119, 15, 1,
                    "Must pass parameter number " + std::to_string(a + 1) +
                        " and subsequent parameters as '@name = value'. After the form '@name = value' has "
                        "been used, all subsequent parameters must be passed in the form '@name = value'.");
            p = position++;
            if (p >= params.size())
                throw SqlError(8144, 16, 2,
                               "Procedure or function " + displayKey(name) +
                                   " has too many arguments specified.");
        } else {
            named = true;
            for (std::size_t i = 0; i < params.size(); ++i)
                if (sameName(params[i].name, c.argumentNames[a]))
                    p = i;
            if (p == params.size())
                throw SqlError(8145, 16, 2,
                               c.argumentNames[a] + " is not a parameter for procedure " + displayKey(name) +
                                   ".");
        }
        if (c.exprs[a])
            given[p] = value(*c.exprs[a], c, a);
        if (c.argumentOutput[a]) {
            if (!params[p].output)
                throw SqlError(
                    8162, 16, 2,
                    "The formal parameter \"" + params[p].name +
                        "\" was not declared as an OUTPUT parameter, but the actual parameter passed in "
                        "requested output.");
            outputTo[p] = c.slots[a + 1];
        }
    }

    auto f = makeFrame(code);
    for (std::size_t i = 0; i < params.size(); ++i) {
        const DataType type = resolveType(params[i].type, LengthDefault::Declaration);
        f->scope.declare(params[i].name, type);
        Value v = Value::null(type);
        if (given[i])
            v = given[i]->isNull() ? Value::null(type) : argumentValue(*given[i], type);
        else if (params[i].defaultValue)
            v = parameterDefault(params[i], type, catalog_);
        else if (outputTo[i] < 0)
            throw SqlError(201, 16, 4,
                           "Procedure or function '" + displayKey(name) + "' expects parameter '" +
                               params[i].name + "', which was not supplied.");
        f->variables.push_back(v);
    }
    const int tranCountBefore = tranCount_;
    std::vector<Value> outputs(params.size());
    std::optional<Value> status;
    inFrame(frames_, std::move(f), [&](Frame& callee) {
        const FrameExit leave(*this, callee);
        expectWritesOf(callee);
        bindAll(callee);
        for (std::size_t i = callee.variables.size(); i < callee.scope.all().size(); ++i)
            callee.variables.push_back(Value::null(callee.scope.all()[i].type));
        runFrame(callee);
        for (std::size_t i = 0; i < params.size(); ++i)
            outputs[i] = callee.variables[i];
        status = callee.returnValue;
    });
    // @@ERROR after EXEC is what the procedure's last statement left, as after any statement.
    for (std::size_t i = 0; i < params.size(); ++i)
        if (outputTo[i] >= 0)
            assign(outputTo[i], outputs[i]);
    if (c.slots[0] >= 0)
        assign(c.slots[0], status ? *status : Value::integer(0));
    // Raised whether the procedure left more transactions open or ended the caller's (ROLLBACK).
    if (tranCount_ != tranCountBefore)
        throw SqlError(266, 16, 2,
                       "Transaction count after EXECUTE indicates a mismatching number of BEGIN and COMMIT "
                       "statements. Previous count = " +
                           std::to_string(tranCountBefore) +
                           ", current count = " + std::to_string(tranCount_) + ".");
}

void Executor::execString(const std::string& text, const std::vector<VariableDecl>* parameters,
                          const std::vector<Value>& arguments, const std::vector<int>& outputSlots,
                          const std::vector<int>& outputParameters) {
    auto parsed = std::make_shared<ParsedCode>();
    try {
        parsed->batch = parseBatch(text, ParseOptions{options_.compatibilityLevel});
    } catch (const SyntaxError& e) {
        throw SqlError(e.number(), e.severity(), e.state(), e.message(), static_cast<int>(e.line()));
    }
    parsed->statements = &parsed->batch.statements;
    auto f = makeFrame(parsed);
    if (parameters)
        for (std::size_t i = 0; i < parameters->size(); ++i) {
            const DataType type = resolveType((*parameters)[i].type, LengthDefault::Declaration);
            f->scope.declare((*parameters)[i].name, type);
            const Value& v = arguments[i];
            f->variables.push_back(v.isNull() ? Value::null(type) : convert(v, type, ConversionMode::Assign));
        }
    std::vector<Value> outputs;
    inFrame(frames_, std::move(f), [&](Frame& dynamic) {
        const FrameExit leave(*this, dynamic);
        expectWritesOf(dynamic);
        bindAll(dynamic);
        for (std::size_t i = dynamic.variables.size(); i < dynamic.scope.all().size(); ++i)
            dynamic.variables.push_back(Value::null(dynamic.scope.all()[i].type));
        runFrame(dynamic);
        for (int p : outputParameters)
            outputs.push_back(dynamic.variables[static_cast<std::size_t>(p)]);
    });
    for (std::size_t i = 0; i < outputSlots.size(); ++i)
        assign(outputSlots[i], outputs[i]);
}

void Executor::execSystemProcedure(const std::string& name, CompiledStatement& c) {
    if (name == "SP_RENAME") { // @objname, @newname, @objtype: indexes only ('t.i', 'j', 'INDEX')
        std::vector<std::string> args;
        for (std::size_t i = 0; i < c.exprs.size(); ++i) {
            const Value v = c.exprs[i] ? value(*c.exprs[i], c, i) : Value();
            args.push_back(v.isNull() ? "" : convert(v, DataType::nvarchar(DataType::kMax)).asText());
        }
        if (args.size() < 3 || upperWord(args[2]) != "INDEX")
            refuse("sp_rename of anything but an index");
        storage_.statementBegin(true);
        try {
            renameIndex(args[0], args[1], catalog_);
        } catch (...) {
            storage_.statementRollback([this] { catalog_.forgetKept(); });
            throw;
        }
        storage_.statementCommit();
        forgetBindings(frame(), c); // they name the index as it was
        return;
    }
    if (c.exprs.empty() || !c.exprs[0])
        throw SqlError(
            201, 16, 4,
            "Procedure or function 'sp_executesql' expects parameter '@statement', which was not supplied.");
    const Value statement = value(*c.exprs[0], c, 0);
    const std::string text =
        statement.isNull() ? "" : convert(statement, DataType::nvarchar(DataType::kMax)).asText();
    if (c.exprs.size() == 1) {
        execString(text, nullptr, {}, {}, {});
        return;
    }
    // The second argument declares the parameters: read as a DECLARE of the same list.
    const Value definition = value(*c.exprs[1], c, 1);
    // OUTPUT marks are not part of a DECLARE: they are dropped before it is read.
    std::string list =
        definition.isNull() ? "" : convert(definition, DataType::nvarchar(DataType::kMax)).asText();
    for (const char* mark : {"OUTPUT", "OUT"}) {
        const std::string word(mark);
        for (std::size_t at = 0; (at = upperWord(list).find(word, at)) != std::string::npos;) {
            const bool startsWord = at == 0 || !std::isalnum(static_cast<unsigned char>(list[at - 1]));
            const std::size_t end = at + word.size();
            const bool endsWord = end >= list.size() ||
                                  !(std::isalnum(static_cast<unsigned char>(list[end])) || list[end] == '_');
            if (startsWord && endsWord)
                list.erase(at, word.size());
            else
                at = end;
        }
    }
    const Batch declared = parseBatch("DECLARE " + list);
    if (declared.statements.size() != 1 || declared.statements[0]->kind != StmtKind::DeclareVariables)
        throw SqlError(102, 15, 1, "Incorrect syntax near the parameter definitions of sp_executesql.");
    const auto& decls = declared.statements[0]->as<DeclareVariablesStmt>().variables;
    std::vector<Value> arguments(decls.size());
    std::vector<int> outputSlots, outputParameters;
    std::size_t position = 0;
    for (std::size_t a = 2; a < c.exprs.size(); ++a) {
        std::size_t p = decls.size();
        if (c.argumentNames[a].empty()) {
            p = position++;
        } else {
            for (std::size_t i = 0; i < decls.size(); ++i)
                if (sameName(decls[i].name, c.argumentNames[a]))
                    p = i;
        }
        if (p >= decls.size())
            throw SqlError(
                8145, 16, 2,
                (c.argumentNames[a].empty() ? "argument " + std::to_string(a + 1) : c.argumentNames[a]) +
                    " is not a parameter for procedure sp_executesql.");
        if (c.exprs[a])
            arguments[p] = value(*c.exprs[a], c, a);
        if (c.argumentOutput[a]) {
            outputSlots.push_back(c.slots[a + 1]);
            outputParameters.push_back(static_cast<int>(p));
        }
    }
    execString(text, &decls, arguments, outputSlots, outputParameters);
}

// Cursors --------------------------------------------------------------------------------------

Executor::Cursor& Executor::cursor(const Identifier& name) {
    const std::string folded = foldName(name.name);
    auto it = cursors_.find("L" + std::to_string(frames_.size() - 1) + ":" + folded);
    if (it == cursors_.end())
        it = cursors_.find("G:" + folded);
    if (it == cursors_.end() && name.name.starts_with("@") && frame().scope.find(name.name))
        throw SqlError(16948, 16, 1,
                       "The variable '" + name.name +
                           "' is not a cursor variable, but it is used in a place where a cursor variable is "
                           "expected.");
    if (it == cursors_.end())
        throw SqlError(16916, 16, 1, "A cursor with the name '" + name.name + "' does not exist.");
    return it->second;
}

void Executor::declareCursor(const Stmt& declaration, CompiledStatement& c) {
    const auto& s = declaration.as<DeclareCursorStmt>();
    bool local = false, scroll = false;
    for (const auto& o : s.options) {
        local = local || o == "LOCAL";
        scroll = scroll || o == "SCROLL" || o == "STATIC" || o == "INSENSITIVE" || o == "KEYSET";
    }
    const std::string key =
        (local ? "L" + std::to_string(frames_.size() - 1) + ":" : std::string("G:")) + foldName(s.name.name);
    if (cursors_.count(key))
        throw SqlError(16915, 16, 1, "A cursor with the name '" + s.name.name + "' already exists.");
    Cursor k;
    k.query = c.query;
    k.source = frame().source;
    k.declaration = &declaration;
    k.tempTablesAt = c.tempTablesAt;
    k.scroll = scroll;
    cursors_.emplace(key, std::move(k));
    lastRowCount_ = 1;
}

void Executor::openCursor(Cursor& k) {
    if (k.open)
        throw SqlError(16905, 16, 1, "The cursor is already open.");
    if (k.tempTablesAt && *k.tempTablesAt != catalog_.tempTableChanges()) {
        CompiledStatement rebound;
        bindStatement(*k.declaration, rebound);
        k.query = rebound.query;
        k.tempTablesAt = rebound.tempTablesAt;
    }
    k.rows.clear();
    CompiledStatement scratch;
    const auto columns = k.query->columns;
    rows(*k.query, scratch, 0, [&](SqliteStatement& st) {
        std::vector<Value> row;
        for (std::size_t i = 0; i < columns.size(); ++i)
            row.push_back(st.valueAt(static_cast<int>(i), columns[i].type));
        k.rows.push_back(std::move(row));
    });
    k.position = 0;
    k.open = true;
    lastRowCount_ = static_cast<std::int64_t>(k.rows.size());
}

void Executor::fetch(const FetchStmt& s) {
    Cursor& k = cursor(s.cursor);
    if (!k.open)
        throw SqlError(16917, 16, 1, "Cursor is not open.");
    const std::int64_t count = static_cast<std::int64_t>(k.rows.size());
    std::int64_t next = static_cast<std::int64_t>(k.position);
    CompiledStatement& c = frame().compiled[frame().pc];
    const auto amount = [&] {
        const Value v = value(*Binder(catalog_, frame().scope).scalar(*s.rowNumber), c, 0);
        return v.isNull() ? 0 : convert(v, DataType::of(TypeId::BigInt)).asInt64();
    };
    switch (s.direction) {
    case FetchDirection::Next:
        ++next;
        break;
    case FetchDirection::Prior:
        --next;
        break;
    case FetchDirection::First:
        next = 1;
        break;
    case FetchDirection::Last:
        next = count;
        break;
    case FetchDirection::Absolute: {
        const std::int64_t n = amount();
        next = n >= 0 ? n : count + 1 + n;
        break;
    }
    case FetchDirection::Relative:
        next += amount();
        break;
    }
    if (s.direction != FetchDirection::Next && !k.scroll)
        throw SqlError(
            16911, 16, 1,
            "fetch: The fetch type " +
                std::string(s.direction == FetchDirection::Prior ? "prior" : "first/last/absolute/relative") +
                " cannot be used with forward only cursors.");
    if (!s.into.empty() && s.into.size() != k.query->columns.size())
        throw SqlError(
            16924, 16, 1,
            "Cursorfetch: The number of variables declared in the INTO list must match that of selected "
            "columns.");
    if (next < 1 || next > count) {
        k.position = next < 1 ? 0 : static_cast<std::size_t>(count + 1);
        fetchStatus_ = -1;
        lastRowCount_ = 0;
        return;
    }
    k.position = static_cast<std::size_t>(next);
    const auto& row = k.rows[k.position - 1];
    fetchStatus_ = 0;
    lastRowCount_ = 1;
    if (s.into.empty()) {
        ResultSet set;
        for (const auto& col : k.query->columns)
            set.columns.push_back({col.name, col.type});
        set.rows.push_back(row);
        result_->items.emplace_back(std::move(set));
        return;
    }
    for (std::size_t i = 0; i < row.size(); ++i)
        assign(c.slots[i], row[i]);
}

Value Executor::callFunction(const std::string& name, const std::vector<Value>& args) {
    const auto code = module(name, "FN");
    if (!code) {
        const KeyParts parts = splitCatalogKey(name);
        throw SqlError(4121, 16, 1,
                       "Cannot find either column \"" + parts.schema +
                           "\" or the user-defined function or aggregate \"" + parts.schema + "." +
                           parts.name + "\", or the name is ambiguous.");
    }
    const auto& fn = code->batch.statements[0]->as<CreateFunctionStmt>();
    auto f = makeFrame(code);
    for (std::size_t i = 0; i < fn.parameters.size(); ++i) {
        const DataType type = resolveType(fn.parameters[i].type, LengthDefault::Declaration);
        f->scope.declare(fn.parameters[i].name, type);
        const Value v = i < args.size() ? args[i] : Value::null(type);
        f->variables.push_back(v.isNull() ? Value::null(type) : convert(v, type, ConversionMode::Assign));
    }
    const DataType result = resolveType(fn.returnType, LengthDefault::Declaration);
    Value out = Value::null(result);
    // A function's statements neither report row counts nor change @@ROWCOUNT for the caller.
    const std::int64_t rowCount = lastRowCount_;
    const bool noCount = noCount_;
    noCount_ = true;
    inFrame(frames_, std::move(f), [&](Frame& callee) {
        bindAll(callee);
        for (std::size_t i = callee.variables.size(); i < callee.scope.all().size(); ++i)
            callee.variables.push_back(Value::null(callee.scope.all()[i].type));
        runFrame(callee);
        if (callee.returnValue && !callee.returnValue->isNull())
            out = convert(*callee.returnValue, result, ConversionMode::Assign);
    });
    noCount_ = noCount;
    lastRowCount_ = rowCount;
    return out;
}

} // namespace tsql
