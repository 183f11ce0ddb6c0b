#pragma once
// The catalog as one session sees it: the tables, views and modules of the database file, and the
// session's own #tables, which live in the connection's private databases (kTemporarySchema for
// their rows, kTemporaryCatalogSchema for their catalog).

#include "Catalog.h"
#include "CatalogViews.h"

#include "tsql/binder/TableInfo.h"

#include <cstdint>
#include <string_view>

namespace tsql {

class SessionCatalog : public CatalogReader {
public:
    // Every rollback of a whole transaction, asked for or made by SQLite itself, forgets the kept
    // definitions; a rollback to a savepoint calls forgetKept.
    explicit SessionCatalog(sqlite3* db) : db_(db), main_(db, false), temp_(db, true) {
        sqlite3_rollback_hook(
            db_, [](void* self) { static_cast<SessionCatalog*>(self)->forgetKept(); }, this);
    }
    ~SessionCatalog() { sqlite3_rollback_hook(db_, nullptr, nullptr); }
    SessionCatalog(const SessionCatalog&) = delete;
    SessionCatalog& operator=(const SessionCatalog&) = delete;

    Catalog& forName(std::string_view name) { return name.starts_with('#') ? temp_ : main_; }
    const Catalog& forName(std::string_view name) const { return name.starts_with('#') ? temp_ : main_; }
    Catalog& main() { return main_; }

    // A system view (sysobjects, sys.objects, ...) under the name the binder resolved it to, else a
    // table of the database or a #table.
    std::optional<TableInfo> findTable(std::string_view name) const override {
        if (auto view = findSystemView(name))
            return view;
        if (name.starts_with('#') && !isTableVariableTable(name))
            ++tempTableLookups_;
        return forName(name).find(name);
    }

    // The changes of the session's #tables (Catalog::tableChanges), and how many times a #table has
    // been looked up by name: a statement whose binding looked one up is bound to the #tables as
    // they were at that count of changes.
    std::uint64_t tempTableChanges() const noexcept { return temp_.tableChanges(); }
    std::uint64_t tempTableLookups() const noexcept { return tempTableLookups_; }

    std::optional<ViewInfo> findView(std::string_view name) const override {
        if (name.starts_with('#'))
            return std::nullopt;
        auto m = main_.findModule(name);
        if (!m || m->type != "V")
            return std::nullopt;
        return ViewInfo{m->name, m->definition};
    }

    std::optional<ViewInfo> findFunction(std::string_view name) const override {
        auto m = main_.findModule(name);
        if (!m || m->type != "FN")
            return std::nullopt;
        return ViewInfo{m->name, m->definition};
    }

    // After a rollback to a savepoint: see Catalog::forgetKept.
    void forgetKept() {
        main_.forgetKept();
        temp_.forgetKept();
    }

    // Around each statement that writes: identity values it takes stay taken if it is undone.
    void forgetTakenIdentities() {
        main_.forgetTakenIdentities();
        temp_.forgetTakenIdentities();
    }
    void keepTakenIdentities() {
        main_.keepTakenIdentities();
        temp_.keepTakenIdentities();
    }

private:
    sqlite3* db_;
    Catalog main_;
    Catalog temp_;
    mutable std::uint64_t tempTableLookups_ = 0;
};

} // namespace tsql
