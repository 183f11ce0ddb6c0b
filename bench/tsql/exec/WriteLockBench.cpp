// The uncontended cost of the database's write lock, on a database file with no other session:
//   - WriteLockPair: the sessions file's write lock taken and given up (what every writing statement
//     outside a transaction, and every writing transaction, adds once)
//   - Sqlite_SavepointWrite: a one-row UPDATE in SQLite inside a savepoint that begins a deferred
//     transaction (how a writing statement ran before the write lock)
//   - Sqlite_ImmediateWrite: the same UPDATE in BEGIN IMMEDIATE, the savepoint and COMMIT (how it
//     runs under the write lock, without the lock itself)
//   - Engine_AutocommitUpdate: the same UPDATE as a whole engine batch, which takes the lock, begins
//     immediately, runs and commits: the smallest writing batch, where the lock weighs most
// The file lies on /dev/shm where there is one, so that a commit does not wait for a disk and only
// the CPU cost shows (on a disk an fsync of the WAL dwarfs all of it).

#include "SessionFile.h"

#include "tsql/exec/Database.h"
#include "tsql/exec/Session.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A fresh database file of the benchmark's own, removed with its companions when it ends.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& name) {
        const fs::path folder =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        path_ = (folder / (name + "-" + std::to_string(getpid()) + ".db")).string();
        remove();
    }
    ~ScratchFile() { remove(); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    const std::string& path() const { return path_; }

private:
    void remove() const {
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm", "-sessions"})
            fs::remove(path_ + suffix, ignored);
    }
    std::string path_;
};

void run(tsql::Session& session, const std::string& batch) {
    if (const tsql::Message* e = session.run(batch).firstError())
        throw std::runtime_error(e->text);
}

void BM_WriteLockPair(benchmark::State& state) {
    const ScratchFile file("write-lock-pair");
    const auto database = tsql::Database::open(file.path());
    tsql::SessionFile& sessions = database->sessionFile();
    for (auto _ : state) {
        if (sessions.lockWrites(-1) != tsql::SessionFile::LockResult::Granted) {
            state.SkipWithError("the write lock was not granted");
            return;
        }
        sessions.unlockWrites();
    }
}
BENCHMARK(BM_WriteLockPair)->Unit(benchmark::kMicrosecond);

// SQLite on a file as the engine opens it (WAL, SQLite's default synchronous), the statements
// prepared once.
class SqliteFile {
public:
    explicit SqliteFile(const std::string& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        exec("PRAGMA journal_mode=WAL");
        exec("CREATE TABLE c (id INTEGER PRIMARY KEY, v INTEGER NOT NULL)");
        exec("INSERT INTO c VALUES (1, 0)");
    }
    ~SqliteFile() {
        for (sqlite3_stmt* s : statements_)
            sqlite3_finalize(s);
        sqlite3_close(db_);
    }
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        statements_.push_back(s);
        return s;
    }
    static bool step(sqlite3_stmt* s) {
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        return rc == SQLITE_DONE;
    }

private:
    void exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
    }
    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
};

// Runs the statements in turn, each once per iteration, on a fresh file.
void stepEach(benchmark::State& state, const char* name, std::initializer_list<const char*> sql) {
    const ScratchFile file(name);
    SqliteFile db(file.path());
    std::vector<sqlite3_stmt*> statements;
    for (const char* text : sql)
        statements.push_back(db.prepare(text));
    for (auto _ : state)
        for (sqlite3_stmt* s : statements)
            if (!SqliteFile::step(s)) {
                state.SkipWithError("a statement failed");
                return;
            }
}

void BM_Sqlite_SavepointWrite(benchmark::State& state) {
    stepEach(state, "savepoint-write", {"SAVEPOINT s", "UPDATE c SET v = v + 1 WHERE id = 1", "RELEASE s"});
}
BENCHMARK(BM_Sqlite_SavepointWrite)->Unit(benchmark::kMicrosecond);

void BM_Sqlite_ImmediateWrite(benchmark::State& state) {
    stepEach(
        state, "immediate-write",
        {"BEGIN IMMEDIATE", "SAVEPOINT s", "UPDATE c SET v = v + 1 WHERE id = 1", "RELEASE s", "COMMIT"});
}
BENCHMARK(BM_Sqlite_ImmediateWrite)->Unit(benchmark::kMicrosecond);

void BM_Engine_AutocommitUpdate(benchmark::State& state) {
    const ScratchFile file("autocommit-update");
    tsql::Session session(tsql::Database::open(file.path()));
    run(session, "CREATE TABLE dbo.c (id INT PRIMARY KEY, v INT NOT NULL) INSERT dbo.c VALUES (1, 0)");
    run(session, "SET NOCOUNT ON");
    const std::string batch = "UPDATE dbo.c SET v = v + 1 WHERE id = 1";
    for (auto _ : state)
        if (const tsql::Message* e = session.run(batch).firstError()) {
            state.SkipWithError(e->text.c_str());
            return;
        }
}
BENCHMARK(BM_Engine_AutocommitUpdate)->Unit(benchmark::kMicrosecond);

} // namespace
