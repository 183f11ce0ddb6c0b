// Feeds arbitrary bytes to the engine's translation: lexer and parser at every compatibility level
// (the tree printed to walk every node), then instruction list, binding and SQL generation against a
// small catalog, without running anything. Any outcome but a tree, a SyntaxError or a translation
// (with or without an error of the server's) is a fault, and so is anything the sanitizers report.

#include "AstPrinter.h"
#include "tsql/exec/Database.h"
#include "tsql/exec/Session.h"
#include "tsql/syntax/Parser.h"
#include "tsql/syntax/SyntaxError.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Tables with a key, defaults, a computed column and a foreign key, a view, a procedure and a scalar
// function, and a schema with a table and a function: enough for names, types, joins and calls to
// resolve.
constexpr const char* kCatalog = R"(
CREATE TABLE t (ID INT IDENTITY(1,1) NOT NULL PRIMARY KEY, a NVARCHAR(20) NULL, b NUMERIC(19,6) NOT NULL DEFAULT 0,
    c DATETIME NULL, d BIT NOT NULL DEFAULT 1, e AS (LEFT(a, 3)))
CREATE TABLE u (ID INT NOT NULL PRIMARY KEY, tID INT NULL REFERENCES t (ID), x VARCHAR(10) NULL, y FLOAT NULL)
)";
constexpr const char* kModules[] = {
    "CREATE VIEW v AS SELECT t.ID, t.a, u.x FROM t LEFT JOIN u ON u.tID = t.ID",
    "CREATE PROCEDURE p @n INT, @out INT OUTPUT AS SET @out = @n + 1 RETURN @n",
    "CREATE FUNCTION dbo.f (@x INT) RETURNS INT AS BEGIN RETURN @x * 2 END",
    "CREATE SCHEMA s",
    "CREATE TABLE s.t (ID INT NOT NULL PRIMARY KEY, a INT NULL)",
    "CREATE FUNCTION s.f (@x INT) RETURNS INT AS BEGIN RETURN @x + 1 END",
};

tsql::Session& session() {
    static tsql::Session s(tsql::Database::open(":memory:"));
    static const bool built = [] {
        bool failed = s.run(kCatalog).firstError() != nullptr;
        for (const char* module : kModules)
            failed = failed || s.run(module).firstError() != nullptr;
        return !failed;
    }();
    if (!built) {
        std::fputs("the fuzz target's catalog does not build\n", stderr);
        std::abort();
    }
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte picks the compatibility level of the parse, so level-dependent paths are
    // reached too; the rest is the batch.
    static constexpr int kLevels[] = {90, 100, 110, 130, 140, 160};
    tsql::ParseOptions options;
    if (size > 0) {
        options.compatibilityLevel = kLevels[data[0] % (sizeof kLevels / sizeof kLevels[0])];
        ++data;
        --size;
    }
    const std::string batch(reinterpret_cast<const char*>(data), size);
    try {
        (void)tsql::toString(tsql::parseBatch(batch, options));
    } catch (const tsql::SyntaxError&) {
    }
    // 50903 is the engine reporting a fault of its own instead of crashing: still a fault.
    const tsql::Translation t = session().translate(batch);
    if (t.error && t.error->number == 50903) {
        std::fprintf(stderr, "%s\n", t.error->text.c_str());
        std::abort();
    }
    return 0;
}
