#pragma once
// The engine's own catalog, kept in tables of the database file: one row per object (tables, views,
// procedures, functions, triggers and the constraints of tables), the columns of tables and views,
// the details of constraints, and the indexes of tables. The catalog views the server offers are
// generated from these tables.
// Each table's rows live in a storage table named after its id, so no name from a batch is ever
// written into SQL text.

#include "tsql/DateTime.h"
#include "tsql/binder/TableInfo.h"

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tsql {

class SqliteStatement;

class Catalog {
public:
    // The catalog of the database file, or (`temporary`) of the connection's #tables. A database
    // whose catalog has an older layout is refused.
    Catalog(sqlite3* db, bool temporary);
    ~Catalog();
    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;

    // The clock that dates created and changed objects; the wall clock unless set.
    void setClock(std::function<DateTime()> clock) { clock_ = std::move(clock); }

    // The definitions of tables and modules found by name are kept per connection while the
    // catalog's generation (counted up by every change of a definition, by any connection) stays the
    // same, so that binding a batch does not read them again.
    // Objects are found by their catalog key (TableInfo.h): the name, or schema and name.
    std::optional<TableInfo> find(std::string_view key) const;
    std::optional<TableInfo> findById(std::int64_t id) const;
    // Records the table (in the schema `table.owner`) with its columns, defaults, constraints and
    // indexes and creates its storage; the ids it is given are written back into `table`. SqlError
    // 2714 when a name is taken in the schema, 2760 when there is no such schema.
    void create(TableInfo& table);
    // Rewrites the records of an existing table (same id) to match `table`: new defaults and
    // constraints (id 0) are given ids, those no longer present are removed. The storage table and
    // its rows are left alone; the storage's indexes are made to match.
    void store(TableInfo& table);
    // SqlError 3701 when there is no such table, 3726 when another table's FOREIGN KEY references it.
    void drop(std::string_view key);
    // The FOREIGN KEY constraints of other tables that reference this one, with their tables' names.
    struct Reference {
        std::string constraint;
        std::string table;
    };
    std::vector<Reference> referencesTo(std::int64_t tableId) const;
    // The tables whose FOREIGN KEYs reference this one (the table itself included when it does).
    std::vector<TableInfo> referencingTables(std::int64_t tableId) const;

    // The next identity value of the table, recorded as its last one.
    std::int64_t nextIdentity(const TableInfo& table);
    // Identity values are never handed out twice, even when the statement or transaction that took
    // them is undone: after a rollback the values taken since the last forget are recorded again,
    // where they lie beyond the restored counter (a counter never moves back).
    void forgetTakenIdentities() { taken_.clear(); }
    void keepTakenIdentities();
    // An explicit identity value written (IDENTITY_INSERT ON): the counter moves to it when it lies
    // beyond the last value in the increment's direction.
    void noteIdentity(const TableInfo& table, std::int64_t value);
    // TRUNCATE TABLE starts the identity again at its seed.
    void resetIdentity(const TableInfo& table);
    // The last identity value handed out, nullopt when none yet; a rebuilt table takes it over.
    std::optional<std::int64_t> lastIdentity(std::int64_t tableId) const;
    void setLastIdentity(std::int64_t tableId, std::optional<std::int64_t> last);

    // Any object by name: table, module or constraint, with its type letters as the server's
    // sysobjects has them ("U", "V", "P", "FN", "TR", "PK", "UQ", "D", "C", "F").
    struct Object {
        std::int64_t id = 0;
        std::string name;
        std::string type;
        std::int64_t parentId = 0;
        bool disabled = false;
    };
    std::optional<Object> findObject(std::string_view key) const;
    // SqlError 2714 when an object or constraint of the key's schema has its name.
    void requireFreeName(std::string_view key) const;

    // Schemas: dbo (1), guest, INFORMATION_SCHEMA and sys (4) always exist; CREATE SCHEMA numbers
    // the others from 5 on. The id of a schema by its name, nullopt when there is none.
    std::optional<std::int64_t> schemaId(std::string_view schema) const;
    // SqlError 2714 when the schema exists.
    void createSchema(const std::string& name);
    // SqlError 15151 when there is no such schema, 3708 for a schema every database has, 3729
    // while an object belongs to it.
    void dropSchema(const std::string& name);
    // Gives the object `id` the name `to` if it is named `from`; false when it is not (gone, or
    // named otherwise).
    bool rename(std::int64_t id, const std::string& from, const std::string& to);

    // Views, procedures, functions and triggers: their CREATE text as written, under a type letter
    // as the server's sysobjects has it ("V", "P", "FN", "TR"); a trigger's parent is its table.
    // Given to createModule and alterModule, `name` is the catalog key; found, it is the name alone.
    struct Module {
        std::string name;
        std::string type;
        std::string definition;
        std::int64_t parentId = 0;
        bool disabled = false;
    };
    std::optional<Module> findModule(std::string_view key) const;
    // SqlError 2714 when the name is taken by a table, a constraint or another module of the schema,
    // 2760 when there is no such schema.
    std::int64_t createModule(const Module& module);
    // Replaces the text of an existing module (ALTER); its id stays.
    std::int64_t alterModule(const Module& module);
    void dropModule(std::string_view key);
    // A trigger's disabled flag.
    void setDisabled(std::int64_t objectId, bool disabled);
    // The triggers of a table.
    std::vector<Object> triggersOf(std::int64_t tableId) const;
    // The result columns of a view, recorded when it is created or altered.
    void setColumns(std::int64_t objectId, const std::vector<ColumnInfo>& columns);

    // Drops the kept definitions: after a rollback the generation may come back to a value it had
    // while the definitions were different. Counts as a change of tables: the rollback may have
    // undone one.
    void forgetKept();

    // This connection's changes of the catalog's tables: made, dropped, renamed or redefined (and
    // every rollback, which may undo such a change). A statement bound to a table binds again once
    // the count has moved. Table variables' tables are not counted: they outlast every statement
    // that can name them.
    std::uint64_t tableChanges() const noexcept { return tableChanges_; }

    // The SQLite database of the tables' storage.
    std::string schema() const { return storageSchema_; }
    // The storage's column list for the table's columns: "(c0 INTEGER, c1 TEXT COLLATE ...)".
    static std::string storageColumns(const TableInfo& table);
    // The storage type of a column of that type.
    static std::string storageType(const DataType& type);

private:
    // A statement of the catalog's reading SQL, prepared once per connection: reading a table's
    // definition is what binding every batch does, and preparing SQL is most of that cost. It is reset
    // when handed out and when given back, so that it never keeps a read open between calls; a nested
    // use of a statement already handed out gets one prepared for it alone.
    class Statement;
    Statement statement(const char* sql) const;
    // Binds ?1 to the name of the catalog key and ?2 to its schema.
    static void bindKey(Statement& s, std::string_view key);

    std::string q(std::string_view sql) const; // the catalog's tables qualified with its schema
    void createLayout();
    void upgradeLayout();
    // The triggers counting the generation, those whose names begin with `prefix`.
    void createGenerationTriggers(std::string_view prefix);
    std::string now() const;
    std::int64_t newId();
    // A new object of the schema; an empty name is replaced by generatedName(the new id).
    std::int64_t insertObject(std::string name, const std::string& schema, const std::string& type,
                              std::int64_t parentId, const std::string* definition,
                              const std::function<std::string(std::int64_t)>& generatedName = nullptr);
    std::string findObjectById(std::int64_t id) const;
    void touch(std::int64_t id);
    void writeColumns(std::int64_t objectId, const std::vector<ColumnInfo>& columns);
    void writeConstraints(TableInfo& table);
    void writeIndexes(const TableInfo& table);
    // store, and whether the storage table was just made (with storageColumns).
    void storeRecords(TableInfo& table, bool newStorage);
    void syncStorageIndexes(const TableInfo& table, bool newStorage);
    std::multiset<std::string> declaredKeys(const TableInfo& table, bool newStorage) const;
    // Makes the storage table again with the unique keys `table` declares, keeping its rows.
    void rebuildStorage(const TableInfo& table);
    TableInfo load(std::int64_t id, std::string name, std::string owner) const;
    std::int64_t generation() const;
    void countTableChange(std::string_view name);
    // Forgets the kept definitions when the generation has changed since they were read.
    void keepCurrent() const;
    // The definition kept under that name (at the current generation), else what `read` finds, kept.
    template <class T, class Read>
    std::optional<T> keptOrRead(std::map<std::string, std::optional<T>, std::less<>>& kept,
                                std::string_view name, Read read) const {
        keepCurrent();
        if (const auto known = kept.find(name); known != kept.end())
            return known->second;
        std::optional<T> found = read();
        kept.emplace(std::string(name), found);
        return found;
    }

    sqlite3* db_;
    std::string schema_;        // the SQLite database of the catalog's own tables
    std::string storageSchema_; // and of the storage tables of the tables it records
    std::int64_t firstId_;
    std::function<DateTime()> clock_;
    struct Taken {
        std::int64_t last;      // the last identity value handed out
        std::int64_t increment; // the direction the values go
    };
    std::map<std::int64_t, Taken> taken_; // by table id
    struct Prepared {
        std::unique_ptr<SqliteStatement> statement;
        bool inUse = false;
    };
    mutable std::map<const char*, Prepared> prepared_; // by the address of the SQL text
    // Definitions (or their absence) by the name they were asked for, read at keptGeneration_.
    mutable std::int64_t keptGeneration_ = -1;
    mutable std::map<std::string, std::optional<TableInfo>, std::less<>> keptTables_;
    mutable std::map<std::string, std::optional<Module>, std::less<>> keptModules_;
    std::uint64_t tableChanges_ = 0;
};

} // namespace tsql
