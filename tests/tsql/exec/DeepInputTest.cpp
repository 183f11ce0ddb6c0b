// Statements far longer or deeper than everyday ones: chains of thousands of operators, deep
// nesting, long lists. Each gives its result or the server's refusal of a statement too complex,
// never a storage failure or a crash (the sanitizer build runs these too).

#include "AstPrinter.h"
#include "tsql/exec/Session.h"
#include "tsql/syntax/Parser.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace tsql {
namespace {

std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

std::string nestedScalarSubqueries(int levels) {
    std::string q = "SELECT 1";
    for (int i = 0; i < levels; ++i)
        q = "SELECT (" + q + ")";
    return q;
}

std::string nestedInSubqueries(int levels) {
    std::string q = "SELECT a FROM t";
    for (int i = 0; i < levels; ++i)
        q = "SELECT a FROM t WHERE a IN (" + q + ")";
    return q;
}

std::string unionAll(int terms) {
    std::string q = "SELECT COUNT(*) FROM (SELECT 1 AS a";
    for (int i = 1; i < terms; ++i)
        q += " UNION ALL SELECT " + std::to_string(i);
    return q + ") AS u";
}

std::string list(const std::string& first, const std::string& rest, int count) {
    return first + repeat(rest, count - 1);
}

std::string procedureWithParameters(int count) {
    std::string q = "CREATE PROCEDURE p @p0 int";
    for (int i = 1; i < count; ++i)
        q += ", @p" + std::to_string(i) + " int";
    return q + " AS SELECT 1";
}

struct DeepCase {
    const char* name;
    std::function<std::string()> statement;
    std::string result; // the first value of the first result set, or "error N"
};
void PrintTo(const DeepCase& c, std::ostream* out) {
    *out << c.name;
}

class DeepInput : public ::testing::TestWithParam<DeepCase> {};

TEST_P(DeepInput, GivesTheResultOrTheRefusal) {
    Session s(Database::open(":memory:"));
    s.run("CREATE TABLE t (a int) INSERT t VALUES (1)");
    const BatchResult r = s.run(GetParam().statement());
    std::string outcome = "nothing";
    if (const Message* e = r.firstError())
        outcome = "error " + std::to_string(e->number);
    else
        for (const BatchItem& item : r.items)
            if (const auto* set = std::get_if<ResultSet>(&item); set && !set->rows.empty()) {
                outcome = set->rows[0][0].toDisplayString();
                break;
            }
    EXPECT_EQ(outcome, GetParam().result);
}

// 8632: an expression too complex (its tree taller than the engine walks); 8621: a query with more
// set operations than the engine takes; 191: subqueries nested deeper than SQLite's parser takes;
// 180: a procedure with more parameters than the server takes.
INSTANTIATE_TEST_SUITE_P(
    Session, DeepInput,
    ::testing::Values(
        DeepCase{"Chain20", [] { return "SELECT 1" + repeat("+1", 19); }, "20"},
        DeepCase{"Chain1000", [] { return "SELECT 1" + repeat("+1", 999); }, "1000"},
        DeepCase{"Chain100000", [] { return "SELECT 1" + repeat("+1", 99999); }, "error 8632"},
        DeepCase{"ColumnChain1000", [] { return "SELECT a" + repeat("*a", 999) + " FROM t"; }, "1"},
        DeepCase{"And1000", [] { return "SELECT a FROM t WHERE a = 1" + repeat(" AND a = 1", 999); }, "1"},
        DeepCase{"And25000", [] { return "SELECT 1 WHERE 1 = 1" + repeat(" AND 1 = 1", 25000); },
                 "error 8632"},
        DeepCase{"Or1000",
                 [] { return "SELECT a FROM t WHERE a = 0" + repeat(" OR a = 0", 998) + " OR a = 1"; }, "1"},
        DeepCase{"NestedAbs19",
                 [] { return "SELECT " + repeat("ABS(", 19) + "a" + repeat(")", 19) + " FROM t"; }, "1"},
        DeepCase{"NestedParentheses50",
                 [] { return "SELECT " + repeat("(a + ", 50) + "0" + repeat(")", 50) + " FROM t"; }, "50"},
        DeepCase{"ScalarSubqueries7", [] { return nestedScalarSubqueries(7); }, "1"},
        DeepCase{"ScalarSubqueries32", [] { return nestedScalarSubqueries(32); }, "error 191"},
        DeepCase{"ScalarSubqueries33", [] { return nestedScalarSubqueries(33); }, "error 191"},
        DeepCase{"InSubqueries6", [] { return nestedInSubqueries(6); }, "1"},
        DeepCase{"InSubqueries32", [] { return nestedInSubqueries(32); }, "error 191"},
        DeepCase{"UnionAll1000", [] { return unionAll(1000); }, "1000"},
        DeepCase{"UnionAll5000", [] { return unionAll(5000); }, "error 8621"},
        DeepCase{"Coalesce1000",
                 [] { return "SELECT COALESCE(" + list("NULL", ", NULL", 999) + ", a) FROM t"; }, "1"},
        DeepCase{"Parameters2100", [] { return procedureWithParameters(2100); }, "nothing"},
        DeepCase{"Parameters2101", [] { return procedureWithParameters(2101); }, "error 180"},
        DeepCase{"InList10000",
                 [] { return "SELECT COUNT(*) FROM t WHERE a IN (" + list("0", ", 1", 10000) + ")"; }, "1"}),
    [](const ::testing::TestParamInfo<DeepCase>& info) { return std::string(info.param.name); });

// The tree of a statement at the limit is printed as deep as it was parsed.
TEST(DeepInputTree, PrintsAChainAtTheLimit) {
    const std::string tree = toString(parseBatch("SELECT 1" + repeat(" + 1", 999)));
    std::size_t operators = 0;
    for (std::size_t at = tree.find("(+ "); at != std::string::npos; at = tree.find("(+ ", at + 1))
        ++operators;
    EXPECT_EQ(operators, 999u);
}

} // namespace
} // namespace tsql
