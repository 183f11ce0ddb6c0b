#pragma once
// A checking script compiled into the plug-in (src/engine/CMakeLists.txt, compile_check_script):
// one batch a rule, each a query returning the rows that break it, with the rule's name as the
// literal it returns in the column Pravidlo and the offending row's ID in the column ID. The
// script runs unchanged in any SQL client (provozmat-host sql); the checkers send the same batches
// through the host.

#include "base/Sql.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace provozmat {

class Host;

namespace detail {

struct CheckRule {
    QString name;
    sql::Sql query;
};

// The rule a batch checks; empty for a batch without a query.
QString checkRuleName(const char* batch);

template <const auto& Batches, std::size_t... I>
std::vector<CheckRule> checkRulesOf(std::index_sequence<I...>) {
    std::vector<CheckRule> all;
    (
        [&] {
            const QString name = checkRuleName(Batches[I]);
            if (!name.isEmpty())
                all.push_back({name, sql::Sql(sql::Fragment(Batches[I]))});
        }(),
        ...);
    return all;
}

} // namespace detail

// The rules of one compiled script.
class CheckScript {
public:
    template <const auto& Batches> static CheckScript of() {
        return CheckScript(detail::checkRulesOf<Batches>(std::make_index_sequence<std::size(Batches)>()));
    }

    // The rules' names, in the script's order.
    QStringList rules() const;
    // For every rule that some rows break, the IDs of those rows in ascending order; an empty map
    // when nothing breaks a rule.
    std::map<QString, std::vector<std::int64_t>> violations(const Host& host) const;

private:
    explicit CheckScript(std::vector<detail::CheckRule> rules) : rules_(std::move(rules)) {}

    std::vector<detail::CheckRule> rules_;
};

} // namespace provozmat
