/*
 * Keeps the T-SQL catalog (objects, schemas, columns, constraints and indexes) in SQLite tables
 * named tsql_catalog_*. The main catalog lives in the main database; #tables get a catalog in a
 * database attached for the connection. It also makes, rebuilds and drops the storage tables
 * (tsql_t<id>) and SQLite indexes that hold the rows. The constructor creates or upgrades the
 * layout in one transaction, and every later query goes through statement(), which qualifies names
 * with q() and reuses a prepared statement unless that statement is busy. create and store write a
 * table through storeRecords, which writes constraints, then columns, then indexes, then storage
 * indexes, and load reads it back, turning stored column_ids into ordinals. A generation counter
 * bumped by triggers tells keepCurrent when the kept tables and modules are stale, and identity
 * values live in identity_last, with taken_ noting the values this connection handed out.
 */
#include "Catalog.h"

#include "SqliteStatement.h"
#include "WallClock.h"

#include "tsql/Collation.h"
#include "tsql/SqlError.h"
#include "tsql/SqliteValues.h"

#include <algorithm>
#include <set>

namespace tsql {

namespace {

// The layout createLayout writes; layoutOf accepts a database at this number, upgrades one at the
// number below, and refuses any other.
constexpr int kLayoutVersion = 4;
// The schemas every database has are numbered 1 (dbo) to 4; CREATE SCHEMA numbers the others from 5 on.
constexpr std::int64_t kLastSystemSchema = 4;
// The temporary catalog's ids start here so that a session never sees one id in both catalogs.
constexpr std::int64_t kFirstTemporaryId = 1000000001;

// Prepares sql and steps it once, discarding any row; used for DDL and one-off statements that are
// not kept in the prepared-statement cache.
void run(sqlite3* db, const std::string& sql) {
    SqliteStatement s(db, sql);
    s.step();
}

// SQLite's legacy ALTER TABLE ... RENAME while it lives: it renames the table alone, leaving the
// views and triggers that name it as they are.
class LegacyRename {
public:
    explicit LegacyRename(sqlite3* db) : db_(db) { run(db_, "PRAGMA legacy_alter_table = ON"); }
    // The result of sqlite3_exec is ignored, so the destructor cannot throw, even while an
    // exception unwinds the stack.
    ~LegacyRename() { sqlite3_exec(db_, "PRAGMA legacy_alter_table = OFF", nullptr, nullptr, nullptr); }
    LegacyRename(const LegacyRename&) = delete;
    LegacyRename& operator=(const LegacyRename&) = delete;

private:
    sqlite3* db_;
};

// Stores a list of column ids as comma-separated text: {2, 5, 7} becomes "2,5,7", and an empty
// list becomes the empty string. splitNumbers reads it back.
std::string joinNumbers(const std::vector<int>& numbers) {
    std::string out;
    for (int n : numbers)
        out += (out.empty() ? "" : ",") + std::to_string(n);
    return out;
}

// Inverse of joinNumbers: "2,5,7" gives {2, 5, 7}, and the empty string gives an empty vector
// because the loop never runs. Each piece goes through std::stoi.
std::vector<int> splitNumbers(const std::string& text) {
    std::vector<int> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        out.push_back(std::stoi(text.substr(start, end - start)));
        // end + 1 steps over the comma; after the last piece it passes text.size(), which ends the
        // loop.
        start = end + 1;
    }
    return out;
}

// Column ordinals of a table as its column_ids, and back.
std::vector<int> columnIds(const TableInfo& t, const std::vector<int>& ordinals) {
    // Each ordinal indexes t.columns directly, so it must be in range. The records keep
    // column_ids, which writeColumns stores beside each column's ordinal, and load turns them back
    // with ordinalsOf.
    std::vector<int> out;
    for (int o : ordinals)
        out.push_back(t.columns[static_cast<std::size_t>(o)].columnId);
    return out;
}

// Searches columns linearly for each id. An id that matches no column is left out, so the result
// can be shorter than ids: ids {3, 9} over columns with ids 1, 2 and 3 give {2}.
std::vector<int> ordinalsOf(const std::vector<ColumnInfo>& columns, const std::vector<int>& ids) {
    std::vector<int> out;
    for (int id : ids)
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i].columnId == id)
                out.push_back(static_cast<int>(i));
    return out;
}

// These letters go into the objects' type column and the constraints' kind column. constraintType
// maps them back.
const char* typeLetters(ConstraintType t) {
    switch (t) {
    case ConstraintType::PrimaryKey:
        return "PK";
    case ConstraintType::Unique:
        return "UQ";
    case ConstraintType::Check:
        return "C";
    case ConstraintType::ForeignKey:
        return "F";
    case ConstraintType::Default:
        return "D";
    }
    // Reached only for a value outside the enumerators.
    return "C";
}

// Anything other than PK, UQ, F or D, the C of a check included, reads as Check.
ConstraintType constraintType(const std::string& letters) {
    if (letters == "PK")
        return ConstraintType::PrimaryKey;
    if (letters == "UQ")
        return ConstraintType::Unique;
    if (letters == "F")
        return ConstraintType::ForeignKey;
    if (letters == "D")
        return ConstraintType::Default;
    return ConstraintType::Check;
}

// Writes the low 4 * digits bits of value as upper-case hex, filled from the right and padded with
// zeros: hex(255, 8) is "000000FF". Higher digits are cut off, and the loop stops early once the
// value reaches zero.
std::string hex(std::int64_t value, int digits) {
    static const char* const kDigits = "0123456789ABCDEF";
    std::string out(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0 && value; --i, value >>= 4)
        out[static_cast<std::size_t>(i)] = kDigits[value & 0xf];
    return out;
}

// The name the server gives a constraint declared without one: its kind, the start of the table's
// name and, for defaults, checks and foreign keys, of the column's, then the object id in hex.
std::string generatedName(ConstraintType type, const std::string& table, const std::string& column,
                          std::int64_t id) {
    // Keys take the first 8 characters of the table's name and 16 hex digits: a primary key on
    // Orders with id 7 becomes PK__Orders__0000000000000007.
    if (type == ConstraintType::PrimaryKey || type == ConstraintType::Unique)
        return std::string(typeLetters(type)) + "__" + table.substr(0, 8) + "__" + hex(id, 16);
    const std::string kind = type == ConstraintType::Default ? "DF"
                             : type == ConstraintType::Check ? "CK"
                                                             : "FK";
    // Table and column share 14 characters: the table takes at least 9 when it has them.
    const std::size_t tableLength =
        std::min(table.size(), std::max<std::size_t>(9, 14 - std::min<std::size_t>(column.size(), 14)));
    // Example: table OrderLines2024 (14 characters) and column Quantity (8) give tableLength
    // max(9, 6) = 9, so the result is "OrderLine" and then "Quant", the 14 - 9 = 5 characters left
    // for the column.
    std::string out = kind + "__" + table.substr(0, tableLength) + "__";
    if (!column.empty())
        out += column.substr(0, 14 - std::min<std::size_t>(tableLength, 14)) + "__";
    return out + hex(id, 8);
}

// Raised when an object is to be created in a schema that does not exist (insertObject).
[[noreturn]] void schemaMissing(std::string_view schema) {
    throw SqlError(2760, 16, 1,
                   "The specified schema name \"" + std::string(schema) +
                       "\" either does not exist or you do not have permission to use it.");
}

// Raised by insertObject, createSchema and constraint renames when the name is already in use.
[[noreturn]] void nameTaken(std::string_view name) {
    throw SqlError(2714, 16, 6,
                   "There is already an object named '" + std::string(name) + "' in the database.");
}

// Objects and constraints are named uniquely within their schema; the key's index, name first, also
// serves the catalog's lookups by name alone.
const char* const kObjectsTable =
    "CREATE TABLE tsql_catalog_objects(id INTEGER PRIMARY KEY, name TEXT NOT NULL COLLATE TSQL_CI_AS, "
    "type TEXT NOT NULL, parent_id INTEGER NOT NULL DEFAULT 0, definition TEXT, is_disabled INTEGER NOT "
    "NULL DEFAULT 0, is_not_trusted INTEGER NOT NULL DEFAULT 0, create_date TEXT NOT NULL, modify_date "
    "TEXT NOT NULL, identity_last INTEGER, schema_id INTEGER NOT NULL DEFAULT 1, UNIQUE(name, schema_id))";
// Schema names are unique under the TSQL_CI_AS collation. createSchema always writes principal_id
// as 1.
const char* const kSchemasTable =
    "CREATE TABLE tsql_catalog_schemas(schema_id INTEGER PRIMARY KEY, name TEXT NOT NULL COLLATE "
    "TSQL_CI_AS UNIQUE, principal_id INTEGER NOT NULL)";
// The four fixed schemas, written by createLayout and upgradeLayout; dropSchema refuses ids up to
// kLastSystemSchema.
const char* const kSystemSchemas =
    "INSERT INTO tsql_catalog_schemas VALUES (1, 'dbo', 1), (2, 'guest', 2), (3, 'INFORMATION_SCHEMA', 3), "
    "(4, 'sys', 4)";

// createLayout runs these in order: each table before its index, schemas before their rows, and
// the generation row starting at 0. A CREATE INDEX entry must begin with exactly "CREATE INDEX ",
// because createLayout inserts the schema after those 13 characters.
const char* const kLayout[] = {
    kObjectsTable,
    "CREATE INDEX tsql_catalog_objects_parent ON tsql_catalog_objects(parent_id)",
    kSchemasTable,
    kSystemSchemas,
    "CREATE TABLE tsql_catalog_columns(object_id INTEGER NOT NULL, column_id INTEGER NOT NULL, ordinal "
    "INTEGER NOT NULL, name TEXT NOT NULL, type_id INTEGER NOT NULL, length INTEGER NOT NULL, precision "
    "INTEGER NOT NULL, scale INTEGER NOT NULL, nullable INTEGER NOT NULL, identity_seed INTEGER, "
    "identity_increment INTEGER, default_id INTEGER, computed_text TEXT, is_persisted INTEGER NOT NULL "
    "DEFAULT 0, PRIMARY KEY(object_id, column_id))",
    "CREATE TABLE tsql_catalog_constraints(id INTEGER PRIMARY KEY, table_id INTEGER NOT NULL, kind TEXT "
    "NOT NULL, columns TEXT NOT NULL, ref_table_id INTEGER, ref_columns TEXT, on_delete INTEGER NOT NULL "
    "DEFAULT 0, on_update INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX tsql_catalog_constraints_table ON tsql_catalog_constraints(table_id)",
    "CREATE INDEX tsql_catalog_constraints_ref ON tsql_catalog_constraints(ref_table_id)",
    "CREATE TABLE tsql_catalog_indexes(object_id INTEGER NOT NULL, index_id INTEGER NOT NULL, name TEXT "
    "NOT NULL, is_unique INTEGER NOT NULL, is_clustered INTEGER NOT NULL, is_primary_key INTEGER NOT NULL, "
    "is_unique_constraint INTEGER NOT NULL, filter_definition TEXT, key_columns TEXT NOT NULL, "
    "included_columns TEXT NOT NULL, is_disabled INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(object_id, "
    "index_id))",
    "CREATE TABLE tsql_catalog_version(version INTEGER)",
    "CREATE TABLE tsql_catalog_generation(n INTEGER NOT NULL)",
    "INSERT INTO tsql_catalog_generation VALUES (0)",
};

// Every change of the catalog's definitions, by any connection and through any code path, counts
// up the generation, so that a connection knows when the definitions it keeps are stale. Handing
// out identity values is not a change of a definition.
const char* const kGenerationTriggers[][2] = {
    {"objects_i", "INSERT ON tsql_catalog_objects"},
    {"objects_u", "UPDATE OF name, type, parent_id, definition, is_disabled, is_not_trusted, create_date, "
                  "modify_date, schema_id ON tsql_catalog_objects"},
    {"objects_d", "DELETE ON tsql_catalog_objects"},
    {"columns_i", "INSERT ON tsql_catalog_columns"},
    {"columns_u", "UPDATE ON tsql_catalog_columns"},
    {"columns_d", "DELETE ON tsql_catalog_columns"},
    {"constraints_i", "INSERT ON tsql_catalog_constraints"},
    {"constraints_u", "UPDATE ON tsql_catalog_constraints"},
    {"constraints_d", "DELETE ON tsql_catalog_constraints"},
    {"indexes_i", "INSERT ON tsql_catalog_indexes"},
    {"indexes_u", "UPDATE ON tsql_catalog_indexes"},
    {"indexes_d", "DELETE ON tsql_catalog_indexes"},
};

} // namespace

// Qualifies every occurrence of tsql_catalog_ in text with this catalog's schema, so one SQL text
// serves both catalogs: "SELECT n FROM tsql_catalog_generation" becomes "SELECT n FROM
// main.tsql_catalog_generation". Because it rewrites every occurrence, statements whose names must
// stay bare, such as an index's ON clause or a trigger body, are built without it.
std::string Catalog::q(std::string_view text) const {
    std::string out;
    const std::string_view name = "tsql_catalog_";
    std::size_t at = 0;
    for (std::size_t hit; (hit = text.find(name, at)) != std::string_view::npos; at = hit + name.size())
        out.append(text.substr(at, hit - at)).append(schema_).append(".").append(name);
    return out.append(text.substr(at));
}

namespace {

// Missing means no catalog tables, Previous the layout one version back (upgraded in place), and
// Current kLayoutVersion.
enum class Layout { Missing, Previous, Current };

// Whether the catalog's tables exist, and in which layout; SqlError 50904 when they have a layout
// older than the previous one.
Layout layoutOf(sqlite3* db, const std::string& schema,
                const std::function<std::string(std::string_view)>& q) {
    // Descending order puts tsql_catalog_version first whenever it exists. A database with only
    // tsql_catalog_tables or tsql_catalog_modules has no version table and ends in the error
    // below.
    SqliteStatement exists(db, "SELECT name FROM " + schema +
                                   ".sqlite_master WHERE name IN ('tsql_catalog_version', "
                                   "'tsql_catalog_modules', 'tsql_catalog_tables') ORDER BY name DESC");
    if (!exists.step())
        return Layout::Missing;
    if (exists.textAt(0) == "tsql_catalog_version") {
        SqliteStatement v(db, q("SELECT version FROM tsql_catalog_version"));
        // Version 4 is current and 3 is upgraded; any other number falls through to the error.
        if (v.step() && v.intAt(0) == kLayoutVersion)
            return Layout::Current;
        if (v.intAt(0) == kLayoutVersion - 1)
            return Layout::Previous;
    }
    // sqlite3_db_filename returns an empty string for an in-memory or temporary database and null
    // for an unknown schema; both are reported as "(in memory)".
    const char* file = sqlite3_db_filename(db, schema.c_str());
    throw SqlError(50904, 16, 1,
                   "The database file " + std::string(file && *file ? file : "(in memory)") +
                       " was made by an older version of the engine; create it again.");
}

} // namespace

// The temporary catalog keeps its records in kTemporaryCatalogSchema and its #tables' rows in
// kTemporarySchema, numbering objects from kFirstTemporaryId. The main catalog keeps both in main
// and numbers from 1.
Catalog::Catalog(sqlite3* db, bool temporary)
    : db_(db), schema_(temporary ? kTemporaryCatalogSchema : "main"),
      storageSchema_(temporary ? kTemporarySchema : "main"), firstId_(temporary ? kFirstTemporaryId : 1),
      clock_(wallClock) {
    // layoutOf is a free function, so it receives q as a callable bound to this catalog.
    const auto qualified = [this](std::string_view sql) { return q(sql); };
    // The #tables' databases are private to the connection: an empty file name makes SQLite keep one
    // in memory and spill it to a temporary file it deletes itself. Their catalog is a database of
    // its own, so that its prepared statements outlive the #tables made and dropped beside it.
    if (temporary)
        for (const char* name : {kTemporaryCatalogSchema, kTemporarySchema})
            if (!sqlite3_db_filename(db_, name))
                run(db_, std::string("ATTACH DATABASE '' AS ") + name);
    // Only a new or upgraded database is written to here, so that opening a catalog never waits for
    // a writer otherwise.
    if (layoutOf(db_, schema_, qualified) == Layout::Current)
        return;
    // Several processes may open a new file at once: one makes the catalog, the others find it made.
    // The temporary catalog is the connection's own.
    run(db_, temporary ? "BEGIN" : "BEGIN IMMEDIATE");
    try {
        // Checked again inside the transaction. Once BEGIN IMMEDIATE holds the write lock, a
        // catalog made or upgraded meanwhile by another process is seen as Current, and nothing is
        // made twice.
        const Layout layout = layoutOf(db_, schema_, qualified);
        if (layout == Layout::Missing)
            createLayout();
        else if (layout == Layout::Previous)
            upgradeLayout();
        run(db_, "COMMIT");
    } catch (...) {
        // Rolls back with sqlite3_exec and ignores its result, so the exception that got here is
        // the one rethrown.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Catalog::createLayout() {
    for (const char* sql : kLayout) {
        std::string text = sql;
        // An index takes the schema on its own name: CREATE INDEX tsql_temp.x ON table(...).
        if (text.starts_with("CREATE INDEX "))
            run(db_, text.insert(13, schema_ + "."));
        else
            run(db_, q(text));
    }
    // An empty prefix matches every name, so all twelve generation triggers are made.
    createGenerationTriggers("");
    // The version row is written last, inside the constructor's transaction, so a layout is marked
    // current only together with all of its tables.
    run(db_, q("INSERT INTO tsql_catalog_version VALUES (" + std::to_string(kLayoutVersion) + ")"));
}

// The previous layout had one namespace for all objects and no schemas: every object becomes one of
// dbo. The objects table is made anew beside the old one (its uniqueness changes) and takes its name;
// dropping the old one drops its triggers too. The rename is the legacy one, which leaves the
// connection's catalog views alone (they name the table, which is gone for a moment).
void Catalog::upgradeLayout() {
    std::string next = kObjectsTable;
    // Replaces the 20 characters "tsql_catalog_objects" in front of the "(", so the same
    // definition creates tsql_catalog_objects_next.
    next.replace(next.find("tsql_catalog_objects("), 20, "tsql_catalog_objects_next");
    run(db_, q(next));
    // schema_id is not copied, so every object takes the column's default, 1, which is dbo.
    run(db_, q("INSERT INTO tsql_catalog_objects_next(id, name, type, parent_id, definition, is_disabled, "
               "is_not_trusted, create_date, modify_date, identity_last) SELECT id, name, type, parent_id, "
               "definition, is_disabled, is_not_trusted, create_date, modify_date, identity_last FROM "
               "tsql_catalog_objects"));
    // Dropping the old table also drops its parent_id index and its three objects_ triggers; both
    // are made again below, and the other tables' triggers stay.
    run(db_, q("DROP TABLE tsql_catalog_objects"));
    {
        // The legacy rename is on only inside this block.
        const LegacyRename legacy(db_);
        run(db_, "ALTER TABLE " + schema_ + ".tsql_catalog_objects_next RENAME TO tsql_catalog_objects");
    }
    // The index is remade because the old one went with the dropped table; its name takes the
    // schema because an index's ON clause cannot.
    run(db_, "CREATE INDEX " + schema_ + ".tsql_catalog_objects_parent ON tsql_catalog_objects(parent_id)");
    run(db_, q(kSchemasTable));
    run(db_, q(kSystemSchemas));
    // Only the objects_ triggers were lost, so only those are made again.
    createGenerationTriggers("objects_");
    run(db_, q("UPDATE tsql_catalog_version SET version = " + std::to_string(kLayoutVersion)));
}

// Makes one AFTER trigger for each entry of kGenerationTriggers whose name starts with prefix.
// "objects_" gives tsql_catalog_generation_objects_i, _u and _d.
void Catalog::createGenerationTriggers(std::string_view prefix) {
    // A trigger's name takes the schema; the names in its body stay unqualified, as SQLite wants, and
    // resolve to the tables of the trigger's own database.
    for (const auto& [name, event] : kGenerationTriggers)
        if (std::string_view(name).starts_with(prefix))
            run(db_, "CREATE TRIGGER " + schema_ + ".tsql_catalog_generation_" + name + " AFTER " + event +
                         " BEGIN UPDATE tsql_catalog_generation SET n = n + 1; END");
}

// A handle for one use of a catalog statement. It either borrows the statement kept in a Prepared
// entry or owns one prepared for this use alone. Construction resets the statement and clears its
// bindings, so no earlier position or bound value carries into the new use.
class Catalog::Statement {
public:
    Statement(Prepared* kept, std::unique_ptr<SqliteStatement> own) : kept_(kept), own_(std::move(own)) {
        get().reset();
        get().clearBindings();
    }
    // Hands a borrowed statement back reset and marked free for the next caller; an owned one is
    // destroyed with own_.
    ~Statement() {
        if (kept_) {
            kept_->statement->reset();
            kept_->inUse = false;
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    SqliteStatement* operator->() { return &get(); }

private:
    // kept_ is non-null exactly when the statement is borrowed from the cache.
    SqliteStatement& get() { return kept_ ? *kept_->statement : *own_; }
    Prepared* kept_;
    std::unique_ptr<SqliteStatement> own_;
};

Catalog::~Catalog() = default;

// Looks up the cache by the sql the caller passes; callers use string literals, so each query text
// has its own entry.
Catalog::Statement Catalog::statement(const char* sql) const {
    Prepared& p = prepared_[sql];
    // The kept statement is still in use by a live handle, so this use gets a fresh statement that
    // is prepared and discarded with its handle.
    if (p.inUse)
        return Statement(nullptr, std::make_unique<SqliteStatement>(db_, q(sql)));
    // The first use of a text prepares it; later uses reuse that statement.
    if (!p.statement)
        p.statement = std::make_unique<SqliteStatement>(db_, q(sql));
    p.inUse = true;
    return Statement(&p, nullptr);
}

// Timestamps come from clock_, which the constructor sets to wallClock. create_date and
// modify_date store its text.
std::string Catalog::now() const {
    return clock_().toString();
}

// An id is one past the highest object id in this catalog, and an empty catalog starts at firstId_
// (1, or kFirstTemporaryId). Only this catalog's objects are consulted; the temporary catalog's
// base keeps its ids apart from the main one's.
std::int64_t Catalog::newId() {
    auto s = statement("SELECT max(id) FROM tsql_catalog_objects");
    s->step();
    return s->isNullAt(0) ? firstId_ : s->intAt(0) + 1;
}

// Returns the empty string when no object has the id.
std::string Catalog::findObjectById(std::int64_t id) const {
    auto o = statement("SELECT name FROM tsql_catalog_objects WHERE id = ?1");
    o->bindInt(1, id);
    return o->step() ? o->textAt(0) : std::string();
}

// Binds ?1 to the key's name and ?2 to its schema, the order every lookup by key here uses.
void Catalog::bindKey(Statement& s, std::string_view key) {
    const KeyParts parts = splitCatalogKey(key);
    s->bindText(1, parts.name);
    s->bindText(2, parts.schema);
}

// Matches any object type. The schema is matched by name through a subquery, so an unknown schema
// finds nothing.
std::optional<Catalog::Object> Catalog::findObject(std::string_view key) const {
    auto o =
        statement("SELECT id, name, type, parent_id, is_disabled FROM tsql_catalog_objects WHERE "
                  "name = ?1 AND schema_id = (SELECT schema_id FROM tsql_catalog_schemas WHERE name = ?2)");
    bindKey(o, key);
    if (!o->step())
        return std::nullopt;
    return Object{o->intAt(0), o->textAt(1), o->textAt(2), o->intAt(3), o->intAt(4) != 0};
}

// Throws nameTaken with the bare name when any object in the key's schema already has it.
void Catalog::requireFreeName(std::string_view key) const {
    if (findObject(key))
        nameTaken(splitCatalogKey(key).name);
}

std::optional<std::int64_t> Catalog::schemaId(std::string_view schema) const {
    auto s = statement("SELECT schema_id FROM tsql_catalog_schemas WHERE name = ?1");
    s->bindText(1, std::string(schema));
    if (!s->step())
        return std::nullopt;
    return s->intAt(0);
}

// The new id is one more than the highest id below 16384, but at least 5. With only the fixed
// schemas 1 to 4 present, the first CREATE SCHEMA gets 5 and the next 6. Ids of 16384 and up never
// raise the numbering.
void Catalog::createSchema(const std::string& name) {
    if (schemaId(name))
        nameTaken(name);
    auto s = statement("INSERT INTO tsql_catalog_schemas SELECT max(max(schema_id) + 1, 5), ?1, 1 FROM "
                       "tsql_catalog_schemas WHERE schema_id < 16384");
    s->bindText(1, name);
    s->step();
}

// Refuses an unknown schema, any of the four fixed ones, and a schema that still holds an object;
// the error names that schema's object with the lowest id.
void Catalog::dropSchema(const std::string& name) {
    const auto id = schemaId(name);
    if (!id)
        throw SqlError(15151, 16, 1,
                       "Cannot drop the schema '" + name +
                           "', because it does not exist or you do not have permission.");
    if (*id <= kLastSystemSchema)
        throw SqlError(3708, 16, 1, "Cannot drop the schema '" + name + "' because it is a system schema.");
    auto o = statement("SELECT name FROM tsql_catalog_objects WHERE schema_id = ?1 ORDER BY id");
    o->bindInt(1, *id);
    if (o->step())
        throw SqlError(3729, 16, 1,
                       "Cannot drop schema '" + name + "' because it is being referenced by object '" +
                           o->textAt(0) + "'.");
    auto d = statement("DELETE FROM tsql_catalog_schemas WHERE schema_id = ?1");
    d->bindInt(1, *id);
    d->step();
}

// Renames only while the object still has the name from, so a stale rename changes nothing and
// returns false. sqlite3_changes counts this UPDATE's rows only, not those of the generation
// trigger it fires.
bool Catalog::rename(std::int64_t id, const std::string& from, const std::string& to) {
    auto u = statement("UPDATE tsql_catalog_objects SET name = ?3 WHERE id = ?1 AND name = ?2");
    u->bindInt(1, id);
    u->bindText(2, from);
    u->bindText(3, to);
    u->step();
    if (sqlite3_changes(db_) == 0)
        return false;
    // Table variables' tables are excluded from tableChanges_ by countTableChange.
    countTableChange(from);
    return true;
}

// Checks the schema, takes a fresh id, names the object, checks that the name is free in that
// schema, then inserts. The id comes before the name because a generated name contains it. A null
// definition leaves the column NULL, and ?6 fills both create_date and modify_date with one
// timestamp.
std::int64_t Catalog::insertObject(std::string name, const std::string& schema, const std::string& type,
                                   std::int64_t parentId, const std::string* definition,
                                   const std::function<std::string(std::int64_t)>& generatedName) {
    const auto schemaNumber = schemaId(schema);
    if (!schemaNumber)
        schemaMissing(schema);
    const std::int64_t id = newId();
    // A name given by the caller wins; generatedName is called only when the name is empty.
    if (name.empty() && generatedName)
        name = generatedName(id);
    requireFreeName(catalogKey(schema, name));
    auto o = statement("INSERT INTO tsql_catalog_objects(id, name, type, parent_id, definition, "
                       "create_date, modify_date, schema_id) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?6, ?7)");
    o->bindInt(1, id);
    o->bindText(2, name);
    o->bindText(3, type);
    o->bindInt(4, parentId);
    if (definition)
        o->bindText(5, *definition);
    o->bindText(6, now());
    o->bindInt(7, *schemaNumber);
    o->step();
    return id;
}

// Updates modify_date only; the generation triggers still count the change.
void Catalog::touch(std::int64_t id) {
    auto u = statement("UPDATE tsql_catalog_objects SET modify_date = ?2 WHERE id = ?1");
    u->bindInt(1, id);
    u->bindText(2, now());
    u->step();
}

// Modules are the objects typed V, P, FN, IF, TF or TR. Results go through keptOrRead with
// keptModules_, which keepCurrent and forgetKept clear.
std::optional<Catalog::Module> Catalog::findModule(std::string_view key) const {
    return keptOrRead(keptModules_, key, [&]() -> std::optional<Module> {
        auto m = statement("SELECT name, type, definition, parent_id, is_disabled FROM tsql_catalog_objects "
                           "WHERE name = ?1 AND type IN ('V', 'P', 'FN', 'IF', 'TF', 'TR') AND schema_id = "
                           "(SELECT schema_id FROM tsql_catalog_schemas WHERE name = ?2)");
        bindKey(m, key);
        if (!m->step())
            return std::nullopt;
        return Module{m->textAt(0), m->textAt(1), m->textAt(2), m->intAt(3), m->intAt(4) != 0};
    });
}

// module.name is a catalog key carrying the schema. The disabled flag is applied by setDisabled
// after the insert.
std::int64_t Catalog::createModule(const Module& module) {
    const KeyParts parts = splitCatalogKey(module.name);
    const std::int64_t id =
        insertObject(parts.name, parts.schema, module.type, module.parentId, &module.definition);
    if (module.disabled)
        setDisabled(id, true);
    return id;
}

// ALTER of a module that does not exist creates it. findObject matches the key whatever the
// object's type. Only definition and modify_date change; the object's type, parent and disabled
// flag stay.
std::int64_t Catalog::alterModule(const Module& module) {
    const auto existing = findObject(module.name);
    if (!existing)
        return createModule(module);
    auto m = statement("UPDATE tsql_catalog_objects SET definition = ?2, modify_date = ?3 WHERE id = ?1");
    m->bindInt(1, existing->id);
    m->bindText(2, module.definition);
    m->bindText(3, now());
    m->step();
    return existing->id;
}

// Dropping a name that no object has does nothing. Any column rows kept under the object's id are
// deleted with it.
void Catalog::dropModule(std::string_view name) {
    const auto existing = findObject(name);
    if (!existing)
        return;
    for (const char* text : {"DELETE FROM tsql_catalog_objects WHERE id = ?1",
                             "DELETE FROM tsql_catalog_columns WHERE object_id = ?1"}) {
        auto s = statement(text);
        s->bindInt(1, existing->id);
        s->step();
    }
}

// Also sets modify_date, so enabling or disabling counts as a modification.
void Catalog::setDisabled(std::int64_t objectId, bool disabled) {
    auto u = statement("UPDATE tsql_catalog_objects SET is_disabled = ?2, modify_date = ?3 WHERE id = ?1");
    u->bindInt(1, objectId);
    u->bindInt(2, disabled ? 1 : 0);
    u->bindText(3, now());
    u->step();
}

// Objects typed TR whose parent is the table, in id order.
std::vector<Catalog::Object> Catalog::triggersOf(std::int64_t tableId) const {
    auto s = statement("SELECT id, name, type, parent_id, is_disabled FROM tsql_catalog_objects WHERE "
                       "parent_id = ?1 AND type = 'TR' ORDER BY id");
    s->bindInt(1, tableId);
    std::vector<Object> out;
    while (s->step())
        out.push_back({s->intAt(0), s->textAt(1), s->textAt(2), s->intAt(3), s->intAt(4) != 0});
    return out;
}

void Catalog::setColumns(std::int64_t objectId, const std::vector<ColumnInfo>& columns) {
    writeColumns(objectId, columns);
}

// Replaces all column rows of the object: one delete, then one insert per column, with the vector
// position as ordinal. A columnId of 0 is written as position + 1, so a third column without an id
// gets 3; create assigns the same numbers beforehand.
void Catalog::writeColumns(std::int64_t objectId, const std::vector<ColumnInfo>& columns) {
    auto d = statement("DELETE FROM tsql_catalog_columns WHERE object_id = ?1");
    d->bindInt(1, objectId);
    d->step();
    auto c = statement("INSERT INTO tsql_catalog_columns VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, "
                       "?11, ?12, ?13, ?14)");
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const ColumnInfo& col = columns[i];
        // Reset before each row. The nullable parameters are bound NULL first and then overwritten
        // when set, so a value from the previous column never stays bound.
        c->reset();
        c->bindInt(1, objectId);
        c->bindInt(2, col.columnId ? col.columnId : static_cast<int>(i + 1));
        c->bindInt(3, static_cast<std::int64_t>(i));
        c->bindText(4, col.name);
        c->bindInt(5, static_cast<int>(col.type.id));
        c->bindInt(6, col.type.length);
        c->bindInt(7, col.type.precision);
        c->bindInt(8, col.type.scale);
        c->bindInt(9, col.nullable ? 1 : 0);
        c->bind(10, Value::null(DataType::of(TypeId::BigInt)));
        c->bind(11, Value::null(DataType::of(TypeId::BigInt)));
        if (col.identitySeed) {
            c->bindInt(10, *col.identitySeed);
            // A seed requires an increment; identityIncrement is dereferenced whenever
            // identitySeed is set.
            c->bindInt(11, *col.identityIncrement);
        }
        c->bind(12, Value::null(DataType::of(TypeId::BigInt)));
        if (col.defaultId)
            c->bindInt(12, col.defaultId);
        c->bind(13, Value::null(DataType::nvarchar(DataType::kMax)));
        if (col.isComputed())
            c->bindText(13, col.computedText);
        c->bindInt(14, col.persisted ? 1 : 0);
        c->step();
    }
}

// The counter starts at 0 and the triggers only add to it, so -1 is never a stored value.
std::int64_t Catalog::generation() const {
    auto g = statement("SELECT n FROM tsql_catalog_generation");
    return g->step() ? g->intAt(0) : -1;
}

// Compares the stored generation with the one the kept tables and modules were read at, and drops
// them all on any difference. Because the triggers count every write, changes by other connections
// are caught too.
void Catalog::keepCurrent() const {
    const std::int64_t now = generation();
    if (now != keptGeneration_) {
        keptTables_.clear();
        keptModules_.clear();
        keptGeneration_ = now;
    }
}

// Drops the kept definitions whatever the generation; -1 differs from any stored generation, so
// the next keepCurrent records the current one afresh.
void Catalog::forgetKept() {
    keptTables_.clear();
    keptModules_.clear();
    keptGeneration_ = -1;
    ++tableChanges_;
}

// Changes to tables for which isTableVariableTable holds are not counted in tableChanges_.
void Catalog::countTableChange(std::string_view name) {
    if (!isTableVariableTable(name))
        ++tableChanges_;
}

// Finds user tables only (type U). The schema's name from the join becomes TableInfo.owner, and
// the result is kept through keptOrRead in keptTables_.
std::optional<TableInfo> Catalog::find(std::string_view key) const {
    return keptOrRead(keptTables_, key, [&]() -> std::optional<TableInfo> {
        auto t =
            statement("SELECT o.id, o.name, s.name FROM tsql_catalog_objects o JOIN tsql_catalog_schemas s "
                      "ON s.schema_id = o.schema_id WHERE o.name = ?1 AND s.name = ?2 AND o.type = 'U'");
        bindKey(t, key);
        if (!t->step())
            return std::nullopt;
        return load(t->intAt(0), t->textAt(1), t->textAt(2));
    });
}

// Reads from the catalog each time and bypasses keptTables_.
std::optional<TableInfo> Catalog::findById(std::int64_t id) const {
    auto t =
        statement("SELECT o.id, o.name, s.name FROM tsql_catalog_objects o JOIN tsql_catalog_schemas s ON "
                  "s.schema_id = o.schema_id WHERE o.id = ?1 AND o.type = 'U'");
    t->bindInt(1, id);
    if (!t->step())
        return std::nullopt;
    return load(t->intAt(0), t->textAt(1), t->textAt(2));
}

// Builds a TableInfo in three passes: columns in ordinal order, then indexes, then every
// constraint but the defaults, which are carried on the columns. Indexes and constraints store
// column_ids that become ordinals against the columns just read, so columns must come first.
// schema is where the rows are stored, and owner is the T-SQL schema.
TableInfo Catalog::load(std::int64_t id, std::string name, std::string owner) const {
    TableInfo info;
    info.id = id;
    info.schema = storageSchema_;
    info.owner = std::move(owner);
    info.name = std::move(name);
    auto c = statement("SELECT c.name, c.type_id, c.length, c.precision, c.scale, c.nullable, "
                       "c.identity_seed, c.identity_increment, c.column_id, c.default_id, d.name, "
                       "d.definition, c.computed_text, c.is_persisted FROM tsql_catalog_columns c LEFT "
                       "JOIN tsql_catalog_objects d ON d.id = c.default_id WHERE c.object_id = ?1 "
                       "ORDER BY c.ordinal");
    c->bindInt(1, info.id);
    while (c->step()) {
        ColumnInfo col;
        col.name = c->textAt(0);
        col.type.id = static_cast<TypeId>(c->intAt(1));
        col.type.length = static_cast<std::int32_t>(c->intAt(2));
        col.type.precision = static_cast<std::uint8_t>(c->intAt(3));
        col.type.scale = static_cast<std::uint8_t>(c->intAt(4));
        col.nullable = c->intAt(5) != 0;
        if (!c->isNullAt(6)) {
            col.identitySeed = c->intAt(6);
            col.identityIncrement = c->intAt(7);
        }
        col.columnId = static_cast<int>(c->intAt(8));
        // A default is read only while its object exists; otherwise the LEFT JOIN gives a NULL
        // name and the column has no default.
        if (!c->isNullAt(9) && !c->isNullAt(10)) {
            col.defaultId = c->intAt(9);
            col.defaultName = c->textAt(10);
            col.defaultExpression = c->textAt(11);
        }
        if (!c->isNullAt(12))
            col.computedText = c->textAt(12);
        col.persisted = c->intAt(13) != 0;
        info.columns.push_back(std::move(col));
    }
    auto i = statement("SELECT index_id, name, is_unique, is_clustered, is_primary_key, "
                       "is_unique_constraint, filter_definition, key_columns, included_columns, "
                       "is_disabled FROM tsql_catalog_indexes WHERE object_id = ?1 ORDER BY index_id");
    i->bindInt(1, info.id);
    while (i->step()) {
        IndexInfo x;
        x.indexId = static_cast<int>(i->intAt(0));
        x.name = i->textAt(1);
        x.unique = i->intAt(2) != 0;
        x.clustered = i->intAt(3) != 0;
        x.primaryKey = i->intAt(4) != 0;
        x.uniqueConstraint = i->intAt(5) != 0;
        if (!i->isNullAt(6))
            x.filter = i->textAt(6);
        // Column ids that no longer match a column drop out in ordinalsOf.
        x.keyColumns = ordinalsOf(info.columns, splitNumbers(i->textAt(7)));
        x.included = ordinalsOf(info.columns, splitNumbers(i->textAt(8)));
        x.disabled = i->intAt(9) != 0;
        info.indexes.push_back(std::move(x));
    }
    auto k = statement("SELECT k.id, o.name, k.kind, k.columns, o.definition, k.ref_table_id, "
                       "k.ref_columns, k.on_delete, k.on_update, o.is_disabled, o.is_not_trusted, r.name "
                       "FROM tsql_catalog_constraints k JOIN tsql_catalog_objects o ON o.id = k.id LEFT "
                       "JOIN tsql_catalog_objects r ON r.id = k.ref_table_id WHERE k.table_id = ?1 AND "
                       "k.kind <> 'D' ORDER BY k.id");
    k->bindInt(1, info.id);
    while (k->step()) {
        ConstraintInfo x;
        x.id = k->intAt(0);
        x.name = k->textAt(1);
        x.type = constraintType(k->textAt(2));
        x.columns = ordinalsOf(info.columns, splitNumbers(k->textAt(3)));
        if (x.type == ConstraintType::Check)
            x.checkText = k->textAt(4);
        // A self-reference resolves against the columns just read. Another table's column_ids are
        // looked up one by one in its column rows, and ids not found are skipped.
        if (x.type == ConstraintType::ForeignKey) {
            x.referencedId = k->intAt(5);
            x.referencedTable = k->textAt(11);
            const std::vector<int> ids = splitNumbers(k->textAt(6));
            if (x.referencedId == info.id) {
                x.referencedColumns = ordinalsOf(info.columns, ids);
            } else {
                auto r = statement("SELECT ordinal FROM tsql_catalog_columns WHERE object_id = ?1 AND "
                                   "column_id = ?2");
                for (int colId : ids) {
                    r->reset();
                    r->bindInt(1, x.referencedId);
                    r->bindInt(2, colId);
                    if (r->step())
                        x.referencedColumns.push_back(static_cast<int>(r->intAt(0)));
                }
            }
            x.onDelete = static_cast<ReferenceAction>(k->intAt(7));
            x.onUpdate = static_cast<ReferenceAction>(k->intAt(8));
        }
        x.disabled = k->intAt(9) != 0;
        x.notTrusted = k->intAt(10) != 0;
        // A key's clustered flag is kept on the index that storeRecords named after the key. keys
        // also lists each key with whether it is the primary one.
        if (x.type == ConstraintType::PrimaryKey || x.type == ConstraintType::Unique) {
            for (const IndexInfo& index : info.indexes)
                if (index.name == x.name)
                    x.clustered = index.clustered;
            info.keys.push_back({x.name, x.type == ConstraintType::PrimaryKey, x.columns});
        }
        info.constraints.push_back(std::move(x));
    }
    return info;
}

// The SQLite declared type of a storage column, chosen by storageClassOf; text columns take
// Collation::kSqliteName, so the storage compares their text with that collation.
std::string Catalog::storageType(const DataType& t) {
    switch (storageClassOf(t)) {
    case StorageClass::Integer:
        return "INTEGER";
    case StorageClass::Real:
        return "REAL";
    case StorageClass::Text:
        return "TEXT COLLATE " + std::string(Collation::kSqliteName);
    case StorageClass::Blob:
        return "BLOB";
    }
    return "BLOB";
}

namespace {

// The storage columns of those ordinals, "c0, c2".
std::string storageColumnList(const std::vector<int>& ordinals) {
    std::string columns;
    for (int o : ordinals)
        columns += (columns.empty() ? "" : ", ") + TableInfo::storageColumn(static_cast<std::size_t>(o));
    return columns;
}

std::string keyStorageColumns(const IndexInfo& index) {
    return storageColumnList(index.keyColumns);
}

// Whether the storage keeps the index by a SQLite index of its own: unique indexes, and the others
// for speed; a filtered index's rows are not chosen by the storage, so it gets none.
bool hasStorageIndex(const IndexInfo& index) {
    return index.filter.empty() && !index.disabled;
}

// A #table's unique keys are declared with its storage table (SQLite indexes them itself), because a
// CREATE INDEX makes SQLite compile every prepared statement of the connection again, and #tables
// come and go inside busy batches.
bool declaredWithTable(const TableInfo& table, const IndexInfo& index) {
    return table.isTemporary() && index.unique && hasStorageIndex(index);
}

} // namespace

// Produces "(c0 <type>, c1 <type>)", and for a #table with a declared unique key on the second
// column it appends ", UNIQUE (c1)".
std::string Catalog::storageColumns(const TableInfo& table) {
    std::string out = "(";
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        out += (i ? ", " : "") + TableInfo::storageColumn(i) + " " + storageType(table.columns[i].type);
    for (const IndexInfo& index : table.indexes)
        if (declaredWithTable(table, index))
            out += ", UNIQUE (" + keyStorageColumns(index) + ")";
    return out + ")";
}

// The object is recorded first, and table.schema and table.id are set before storageName is used.
// Columns without an id are numbered from 1 by position, the same numbers writeColumns would give.
void Catalog::create(TableInfo& table) {
    table.schema = storageSchema_;
    table.id = insertObject(table.name, table.owner, "U", 0, nullptr);
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        if (!table.columns[i].columnId)
            table.columns[i].columnId = static_cast<int>(i + 1);
    run(db_, "CREATE TABLE " + table.storageName() + storageColumns(table));
    // true because the storage is new, so its declared unique keys are taken from storageColumns
    // rather than read back from SQLite.
    storeRecords(table, true);
}

// Rewrites the catalog records of a table whose storage already exists and brings its SQLite
// indexes in line with table.indexes.
void Catalog::store(TableInfo& table) {
    storeRecords(table, false);
}

void Catalog::storeRecords(TableInfo& table, bool newStorage) {
    // Defaults and constraints first: the columns name their defaults' ids.
    writeConstraints(table);
    // A key's index carries the key's name, generated or not.
    for (IndexInfo& index : table.indexes) {
        // Only unnamed indexes of a primary key or unique constraint are named here. Each takes
        // the name of the first constraint of the same kind over the same key columns whose name
        // no index has yet, so two unique constraints on equal columns name two indexes.
        if (!index.name.empty() || !(index.primaryKey || index.uniqueConstraint))
            continue;
        for (const ConstraintInfo& c : table.constraints) {
            const bool sameKind = (c.type == ConstraintType::PrimaryKey) == index.primaryKey &&
                                  (c.type == ConstraintType::PrimaryKey || c.type == ConstraintType::Unique);
            const bool taken = std::any_of(table.indexes.begin(), table.indexes.end(),
                                           [&](const IndexInfo& other) { return other.name == c.name; });
            if (sameKind && c.columns == index.keyColumns && !taken) {
                index.name = c.name;
                break;
            }
        }
    }
    // Then come columns, which carry the default ids just set, then index rows, then the storage
    // indexes built from table.indexes.
    writeColumns(table.id, table.columns);
    writeIndexes(table);
    syncStorageIndexes(table, newStorage);
    // touch and countTableChange run once per store, whatever changed.
    touch(table.id);
    countTableChange(table.name);
}

// Keeps the constraint and default objects whose ids the table still names, deletes the rest, and
// rewrites every row of the constraints table. The object row holds name, type letters, parent and
// definition; the constraints row holds kind, columns, the referenced table and the actions.
void Catalog::writeConstraints(TableInfo& table) {
    std::set<std::int64_t> kept;
    for (const ColumnInfo& col : table.columns)
        if (col.defaultId)
            kept.insert(col.defaultId);
    for (const ConstraintInfo& c : table.constraints)
        if (c.id)
            kept.insert(c.id);
    // Remove the constraints that are gone, before new ones may take their names.
    auto old = statement("SELECT id FROM tsql_catalog_objects WHERE parent_id = ?1 AND type IN ('PK', "
                         "'UQ', 'C', 'F', 'D')");
    old->bindInt(1, table.id);
    std::vector<std::int64_t> gone;
    // Ids are collected during the scan and deleted after it, so the scan never runs over rows
    // being deleted.
    while (old->step())
        if (!kept.count(old->intAt(0)))
            gone.push_back(old->intAt(0));
    for (std::int64_t id : gone) {
        auto d = statement("DELETE FROM tsql_catalog_objects WHERE id = ?1");
        d->bindInt(1, id);
        d->step();
    }
    // The table's constraint rows are all rewritten below, so the old ones go at once.
    auto clear = statement("DELETE FROM tsql_catalog_constraints WHERE table_id = ?1");
    clear->bindInt(1, table.id);
    clear->step();

    // For a constraint without an id, inserts its object and names it by generatedName when the
    // name is empty. For an existing one, refuses a name held by another object in the owner's
    // schema, then updates its name and definition. A null definition leaves ?3 unbound, which
    // writes NULL.
    const auto record = [&](std::int64_t& id, std::string& name, ConstraintType type,
                            const std::vector<int>& columns, const std::string* definition) {
        if (!id) {
            // The first key column names generated constraints: a default on Qty of Orders with id
            // 42 becomes DF__Orders__Qty__0000002A.
            const std::string column =
                columns.empty() ? "" : table.columns[static_cast<std::size_t>(columns[0])].name;
            id = insertObject(
                name, table.owner, typeLetters(type), table.id, definition,
                [&](std::int64_t newId) { return generatedName(type, table.name, column, newId); });
            // The name is read back so the caller's ConstraintInfo or column holds the name in
            // force, generated or not.
            name = findObjectById(id);
            return;
        }
        const auto existing = findObject(catalogKey(table.owner, name));
        if (existing && existing->id != id)
            nameTaken(name);
        auto u = statement("UPDATE tsql_catalog_objects SET name = ?2, definition = ?3 WHERE id = ?1");
        u->bindInt(1, id);
        u->bindText(2, name);
        if (definition)
            u->bindText(3, *definition);
        u->step();
    };
    auto k = statement("INSERT INTO tsql_catalog_constraints VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    // Writes one constraints row with the columns as column_ids. For a foreign key it also writes
    // the referenced table, the referenced columns as that table's column_ids, and the two
    // actions. If the referenced table cannot be loaded, its columns are written as empty text.
    const auto detail = [&](std::int64_t id, ConstraintType type, const std::vector<int>& columns,
                            const ConstraintInfo* fk) {
        k->reset();
        k->bindInt(1, id);
        k->bindInt(2, table.id);
        k->bindText(3, typeLetters(type));
        k->bindText(4, joinNumbers(columnIds(table, columns)));
        k->bind(5, Value::null(DataType::of(TypeId::BigInt)));
        k->bind(6, Value::null(DataType::nvarchar(DataType::kMax)));
        k->bindInt(7, fk ? static_cast<int>(fk->onDelete) : 0);
        k->bindInt(8, fk ? static_cast<int>(fk->onUpdate) : 0);
        if (fk) {
            k->bindInt(5, fk->referencedId);
            std::vector<int> ids;
            if (fk->referencedId == table.id) {
                ids = columnIds(table, fk->referencedColumns);
            } else if (const auto parent = findById(fk->referencedId)) {
                ids = columnIds(*parent, fk->referencedColumns);
            }
            k->bindText(6, joinNumbers(ids));
        }
        k->step();
    };
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        ColumnInfo& col = table.columns[i];
        // A column without a default expression is written with no default id or name.
        if (col.defaultExpression.empty()) {
            col.defaultId = 0;
            col.defaultName.clear();
            continue;
        }
        // A default is recorded as a constraint over its own column alone.
        record(col.defaultId, col.defaultName, ConstraintType::Default, {static_cast<int>(i)},
               &col.defaultExpression);
        detail(col.defaultId, ConstraintType::Default, {static_cast<int>(i)}, nullptr);
    }
    for (ConstraintInfo& c : table.constraints) {
        if (c.type == ConstraintType::ForeignKey && c.referencedId == 0)
            c.referencedId = table.id; // a table's own key, referenced before the table had its id
        record(c.id, c.name, c.type, c.columns, c.type == ConstraintType::Check ? &c.checkText : nullptr);
        // The disabled and not-trusted flags live on the object row and are written for new and
        // existing constraints alike.
        auto f = statement("UPDATE tsql_catalog_objects SET is_disabled = ?2, is_not_trusted = ?3 WHERE "
                           "id = ?1");
        f->bindInt(1, c.id);
        f->bindInt(2, c.disabled ? 1 : 0);
        f->bindInt(3, c.notTrusted ? 1 : 0);
        f->step();
        detail(c.id, c.type, c.columns, c.type == ConstraintType::ForeignKey ? &c : nullptr);
    }
}

// Replaces all index rows of the table. Key and included columns are stored as column_ids, and an
// empty filter is stored as NULL.
void Catalog::writeIndexes(const TableInfo& table) {
    auto d = statement("DELETE FROM tsql_catalog_indexes WHERE object_id = ?1");
    d->bindInt(1, table.id);
    d->step();
    auto x = statement("INSERT INTO tsql_catalog_indexes VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, "
                       "?11)");
    for (const IndexInfo& index : table.indexes) {
        x->reset();
        x->bindInt(1, table.id);
        x->bindInt(2, index.indexId);
        x->bindText(3, index.name);
        x->bindInt(4, index.unique ? 1 : 0);
        x->bindInt(5, index.clustered ? 1 : 0);
        x->bindInt(6, index.primaryKey ? 1 : 0);
        x->bindInt(7, index.uniqueConstraint ? 1 : 0);
        x->bind(8, Value::null(DataType::nvarchar(DataType::kMax)));
        if (!index.filter.empty())
            x->bindText(8, index.filter);
        x->bindText(9, joinNumbers(columnIds(table, index.keyColumns)));
        x->bindText(10, joinNumbers(columnIds(table, index.included)));
        x->bindInt(11, index.disabled ? 1 : 0);
        x->step();
    }
}

// Copies the storage into a table made by storageColumns, which declares only the unique keys
// wanted now, then replaces the old one under its bare name. rowid is copied, so every row keeps
// its rowid. Dropping the old table drops its SQLite indexes; syncStorageIndexes then finds them
// absent and makes the wanted ones again.
void Catalog::rebuildStorage(const TableInfo& table) {
    const std::string bare = "tsql_t" + std::to_string(table.id);
    const std::string scratch = storageSchema_ + "." + bare + "_rebuild";
    std::string columns = "rowid";
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        columns += ", " + TableInfo::storageColumn(i);
    run(db_, "CREATE TABLE " + scratch + storageColumns(table));
    run(db_,
        "INSERT INTO " + scratch + "(" + columns + ") SELECT " + columns + " FROM " + table.storageName());
    run(db_, "DROP TABLE " + table.storageName());
    run(db_, "ALTER TABLE " + scratch + " RENAME TO " + bare);
}

// The key columns ("c0, c2") of the unique keys SQLite made with a #table's storage table: those
// storageColumns declared when the storage is new.
std::multiset<std::string> Catalog::declaredKeys(const TableInfo& table, bool newStorage) const {
    // Only #tables declare keys with their storage table, so any other table has none.
    std::multiset<std::string> keys;
    if (!table.isTemporary())
        return keys;
    if (newStorage) {
        for (const IndexInfo& index : table.indexes)
            if (declaredWithTable(table, index))
                keys.insert(keyStorageColumns(index));
        return keys;
    }
    SqliteStatement s(db_, "SELECT name FROM " + storageSchema_ +
                               ".sqlite_master WHERE type = 'index' AND tbl_name = ?1 AND sql IS NULL");
    s.bindText(1, "tsql_t" + std::to_string(table.id));
    while (s.step()) {
        SqliteStatement info(db_, "SELECT name FROM pragma_index_info(?1, ?2) ORDER BY seqno");
        info.bindText(1, s.textAt(0));
        info.bindText(2, storageSchema_);
        std::string columns;
        while (info.step())
            columns += (columns.empty() ? "" : ", ") + info.textAt(0);
        keys.insert(columns);
    }
    return keys;
}

// Each unique index is kept by a SQLite unique index over the same storage columns, which also
// serves lookups; the other indexes get one for speed. A filtered index's rows are not chosen by
// the storage, so it gets none. Their names are made of ids only: tsql_i<table>_<index>. A #table's
// unique keys declared with its storage table need none; when one of those is no longer wanted,
// the storage is made again without it.
void Catalog::syncStorageIndexes(const TableInfo& table, bool newStorage) {
    // First pairs the wanted declared keys with those the storage has, one for one by column list.
    // For example, storage declaring UNIQUE (c1) and UNIQUE (c2) when only the c1 key is still
    // wanted leaves "c2" over, so the storage is rebuilt with UNIQUE (c1) alone.
    std::multiset<std::string> declared = declaredKeys(table, newStorage);
    std::multiset<std::string> stillDeclared;
    for (const IndexInfo& index : table.indexes)
        if (declaredWithTable(table, index))
            if (const auto d = declared.find(keyStorageColumns(index)); d != declared.end()) {
                stillDeclared.insert(*d);
                declared.erase(d);
            }
    if (!declared.empty()) {
        rebuildStorage(table);
        stillDeclared = declaredKeys(table, true);
    }
    // Names look like tsql_i12_3 for index 3 of table 12 and tsql_i12_f40 for foreign key 40. The
    // trailing underscore keeps table 1's prefix from matching table 12's indexes.
    const std::string prefix = "tsql_i" + std::to_string(table.id) + "_";
    std::map<std::string, std::string> wanted; // storage index name -> its CREATE statement
    for (const IndexInfo& index : table.indexes) {
        if (!hasStorageIndex(index))
            continue;
        const std::string columns = keyStorageColumns(index);
        // A key the storage should declare but does not falls through and gets a named index like
        // any other.
        if (declaredWithTable(table, index)) {
            if (const auto d = stillDeclared.find(columns); d != stillDeclared.end()) {
                stillDeclared.erase(d);
                continue;
            }
        }
        const std::string name = prefix + std::to_string(index.indexId);
        wanted[name] = std::string("CREATE ") + (index.unique ? "UNIQUE " : "") + "INDEX " + storageSchema_ +
                       "." + name + " ON tsql_t" + std::to_string(table.id) + "(" + columns + ")";
    }
    // The referencing columns of a foreign key, so that a key removed from the referenced table is
    // looked up in this one without a scan.
    for (const ConstraintInfo& c : table.constraints) {
        if (c.type != ConstraintType::ForeignKey || !c.id)
            continue;
        const std::string name = prefix + "f" + std::to_string(c.id);
        wanted[name] = "CREATE INDEX " + storageSchema_ + "." + name + " ON tsql_t" +
                       std::to_string(table.id) + "(" + storageColumnList(c.columns) + ")";
    }
    // Indexes with NULL sql, which SQLite made for declared keys, are left out of present and so
    // are never dropped here.
    SqliteStatement s(db_, "SELECT name, sql FROM " + storageSchema_ +
                               ".sqlite_master WHERE type = 'index' AND "
                               "tbl_name = ?1");
    s.bindText(1, "tsql_t" + std::to_string(table.id));
    std::map<std::string, std::string> present;
    while (s.step())
        if (!s.isNullAt(1))
            present[s.textAt(0)] = s.textAt(1);
    // SQLite may keep the statement without the schema on the index's name: compare without it.
    const auto same = [&](std::string a, std::string b) {
        for (std::string* s : {&a, &b})
            if (const auto at = s->find(storageSchema_ + "."); at != std::string::npos)
                s->erase(at, storageSchema_.size() + 1);
        return a == b;
    };
    for (const auto& [name, sql] : present) {
        const auto w = wanted.find(name);
        // Leaves alone any index outside the prefix and any wanted one whose statement is
        // unchanged. Everything else is dropped, including a wanted index whose definition
        // changed, which is made again below.
        if (!name.starts_with(prefix) || (w != wanted.end() && same(w->second, sql)))
            continue;
        run(db_, "DROP INDEX " + storageSchema_ + "." + name);
    }
    // Creates every wanted index that is absent or was dropped above for a changed definition.
    for (const auto& [name, sql] : wanted) {
        const auto p = present.find(name);
        if (p == present.end() || !same(p->second, sql))
            run(db_, sql);
    }
}

// Returns the foreign keys of other tables that reference this one, as (constraint name,
// referencing table name). A table's references to itself are left out, so they never block its
// drop.
std::vector<Catalog::Reference> Catalog::referencesTo(std::int64_t tableId) const {
    auto s = statement("SELECT o.name, t.name FROM tsql_catalog_constraints k JOIN tsql_catalog_objects o "
                       "ON o.id = k.id JOIN tsql_catalog_objects t ON t.id = k.table_id WHERE "
                       "k.ref_table_id = ?1 AND k.table_id <> ?1 AND k.kind = 'F' ORDER BY k.id");
    s->bindInt(1, tableId);
    std::vector<Reference> out;
    while (s->step())
        out.push_back({s->textAt(0), s->textAt(1)});
    return out;
}

// Unlike referencesTo, a table that references itself is listed too. Ids whose table no longer
// loads are skipped.
std::vector<TableInfo> Catalog::referencingTables(std::int64_t tableId) const {
    auto s = statement("SELECT DISTINCT table_id FROM tsql_catalog_constraints WHERE ref_table_id = ?1 "
                       "AND kind = 'F' ORDER BY table_id");
    s->bindInt(1, tableId);
    std::vector<std::int64_t> ids;
    while (s->step())
        ids.push_back(s->intAt(0));
    std::vector<TableInfo> out;
    for (std::int64_t id : ids)
        if (auto t = findById(id))
            out.push_back(std::move(*t));
    return out;
}

// Refuses while another table's foreign key references this one. Deletes the table's object and
// every object whose parent it is, such as its constraints and triggers, then its column,
// constraint and index rows, then the storage table with its SQLite indexes.
void Catalog::drop(std::string_view key) {
    const auto table = find(key);
    if (!table)
        throw SqlError(3701, 11, 5,
                       "Cannot drop the table '" + displayKey(key) +
                           "', because it does not exist or you do not have permission.");
    const auto references = referencesTo(table->id);
    if (!references.empty())
        throw SqlError(3726, 16, 1,
                       "Could not drop object '" + table->qualifiedName() +
                           "' because it is referenced by a FOREIGN KEY constraint.");
    for (const char* text : {"DELETE FROM tsql_catalog_objects WHERE id = ?1 OR parent_id = ?1",
                             "DELETE FROM tsql_catalog_columns WHERE object_id = ?1",
                             "DELETE FROM tsql_catalog_constraints WHERE table_id = ?1",
                             "DELETE FROM tsql_catalog_indexes WHERE object_id = ?1"}) {
        auto s = statement(text);
        s->bindInt(1, table->id);
        s->step();
    }
    run(db_, "DROP TABLE " + table->storageName());
    countTableChange(table->name);
}

// With identity_last cleared, the next nextIdentity starts again at the seed.
void Catalog::resetIdentity(const TableInfo& table) {
    setLastIdentity(table.id, std::nullopt);
    taken_.erase(table.id); // what was taken before no longer counts
}

std::optional<std::int64_t> Catalog::lastIdentity(std::int64_t tableId) const {
    auto s = statement("SELECT identity_last FROM tsql_catalog_objects WHERE id = ?1");
    s->bindInt(1, tableId);
    if (!s->step() || s->isNullAt(0))
        return std::nullopt;
    return s->intAt(0);
}

// The UPDATE touches only identity_last, which the objects_u trigger does not watch. A null last
// writes NULL.
void Catalog::setLastIdentity(std::int64_t tableId, std::optional<std::int64_t> last) {
    auto u = statement("UPDATE tsql_catalog_objects SET identity_last = ?2 WHERE id = ?1");
    u->bindInt(1, tableId);
    u->bind(2, Value::null(DataType::of(TypeId::BigInt)));
    if (last)
        u->bindInt(2, *last);
    u->step();
}

// The first value is the seed and each later one is last + increment: seed 100 with increment 10
// gives 100, 110, 120. The table must have an identity column with seed and increment. taken_
// remembers the latest value handed out for keepTakenIdentities.
std::int64_t Catalog::nextIdentity(const TableInfo& table) {
    const ColumnInfo& col = table.columns[*table.identityColumn()];
    const auto last = lastIdentity(table.id);
    const std::int64_t next = last ? *last + *col.identityIncrement : *col.identitySeed;
    setLastIdentity(table.id, next);
    taken_[table.id] = {next, *col.identityIncrement};
    return next;
}

// Records an explicitly inserted value only when it moves the counter in the direction of the
// increment. With seed 1, increment 1 and last 5, inserting 9 sets 9 while 3 changes nothing.
// Before the first value, inserting the seed itself also counts, so the next generated value
// follows it.
void Catalog::noteIdentity(const TableInfo& table, std::int64_t value) {
    const ColumnInfo& col = table.columns[*table.identityColumn()];
    const bool rising = *col.identityIncrement > 0;
    const auto last = lastIdentity(table.id);
    // Before the first value the seed is where the counter stands.
    const std::int64_t from = last ? *last : *col.identitySeed;
    const bool beyond = rising ? value > from : value < from;
    if (beyond || (!last && value == from))
        setLastIdentity(table.id, value);
}

// For each table in taken_, writes back the last value handed out when none is stored or the
// stored one has not reached it in the increment's direction, so values already handed out are not
// given again.
void Catalog::keepTakenIdentities() {
    // They stay listed: a later rollback of the transaction around them must record them again.
    for (const auto& [id, taken] : taken_) {
        const auto current = lastIdentity(id);
        if (!current || (taken.increment > 0 ? taken.last > *current : taken.last < *current))
            setLastIdentity(id, taken.last);
    }
}

} // namespace tsql
