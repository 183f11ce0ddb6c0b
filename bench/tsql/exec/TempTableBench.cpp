// A #table with a key made, filled, read beside a query on the database's tables, and dropped, in
// one batch, the way the terminal's finish uses its work tables. The query on the database's tables
// between must not be compiled again because a #table came or went (SQLite compiles every statement
// of a connection again after a change of its own temp schema or a CREATE INDEX).

#include "tsql/exec/Database.h"
#include "tsql/exec/Session.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

void check(const tsql::BatchResult& r) {
    if (r.firstError())
        throw std::runtime_error(r.firstError()->text);
}

void BM_TempTableMadeAndDropped(benchmark::State& state) {
    tsql::Session session(tsql::Database::open(":memory:"));
    check(
        session.run("CREATE TABLE dbo.Orders (ID INT IDENTITY(1,1) NOT NULL PRIMARY KEY, Part INT NOT NULL, "
                    "Pieces NUMERIC(19,6) NOT NULL)\n"
                    "INSERT INTO dbo.Orders (Part, Pieces) VALUES (1, 10), (2, 20), (1, 30), (3, 40)"));
    const std::string batch =
        "SET NOCOUNT ON\n"
        "DECLARE @n INT = 0, @sum NUMERIC(19,6)\n"
        "WHILE @n < 10\n"
        "BEGIN\n"
        "  CREATE TABLE #work (ID INT IDENTITY(1,1) NOT NULL PRIMARY KEY, Part INT NULL, Pieces "
        "NUMERIC(19,6))\n"
        "  INSERT INTO #work (Part, Pieces) SELECT o.Part, o.Pieces FROM dbo.Orders o WHERE o.Part = 1\n"
        "  SELECT @sum = SUM(o.Pieces) FROM dbo.Orders o JOIN dbo.Orders p ON p.Part = o.Part\n"
        "    WHERE o.Pieces > 0 AND p.ID <> o.ID\n"
        "  SELECT @sum = @sum + SUM(w.Pieces) FROM #work w\n"
        "  DROP TABLE #work\n"
        "  SET @n = @n + 1\n"
        "END\n";
    for (auto _ : state) {
        const tsql::BatchResult r = session.run(batch);
        check(r);
        benchmark::DoNotOptimize(r);
    }
    state.counters["per_table"] =
        benchmark::Counter(10, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TempTableMadeAndDropped)->Unit(benchmark::kMillisecond);

} // namespace
