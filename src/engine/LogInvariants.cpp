#include "engine/LogInvariants.h"

#include "engine/LogInvariantBatches.h"

#include "base/Host.h"
#include "base/PluginError.h"
#include "base/Sql.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace provozmat {

namespace {

struct Rule {
    QString name;
    sql::Sql query;
};

// The rule a batch checks, named by the literal its query returns as Pravidlo; empty for a batch
// without a query.
QString ruleName(const char* batch) {
    static const QRegularExpression name(QStringLiteral(R"(SELECT\s+N'([^']+)'\s+AS\s+Pravidlo)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return name.match(QString::fromUtf8(batch)).captured(1);
}

template <std::size_t... I> std::vector<Rule> rulesOf(std::index_sequence<I...>) {
    std::vector<Rule> all;
    (
        [&] {
            const QString name = ruleName(detail::kLogInvariantBatches[I]);
            if (!name.isEmpty())
                all.push_back({name, sql::Sql(sql::Fragment(detail::kLogInvariantBatches[I]))});
        }(),
        ...);
    return all;
}

const std::vector<Rule>& allRules() {
    static const std::vector<Rule> rules =
        rulesOf(std::make_index_sequence<std::size(detail::kLogInvariantBatches)>());
    return rules;
}

} // namespace

QStringList LogInvariants::rules() {
    QStringList names;
    for (const Rule& r : allRules())
        names.append(r.name);
    return names;
}

std::map<QString, std::vector<std::int64_t>> LogInvariants::violations(const Host& host) {
    std::map<QString, std::vector<std::int64_t>> found;
    for (const Rule& r : allRules()) {
        std::vector<std::int64_t> ids;
        for (HostQuery q = host.openSql(r.query); !q.eof(); q.next())
            ids.push_back(q.value(QStringLiteral("ID")).toInt64());
        if (ids.empty())
            continue;
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        found.emplace(r.name, std::move(ids));
    }
    return found;
}

} // namespace provozmat
