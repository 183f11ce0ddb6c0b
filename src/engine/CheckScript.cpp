#include "engine/CheckScript.h"

#include "base/Host.h"

#include <QRegularExpression>

#include <algorithm>

namespace provozmat {

QString detail::checkRuleName(const char* batch) {
    static const QRegularExpression name(QStringLiteral(R"(SELECT\s+N'([^']+)'\s+AS\s+Pravidlo)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return name.match(QString::fromUtf8(batch)).captured(1);
}

QStringList CheckScript::rules() const {
    QStringList names;
    for (const detail::CheckRule& r : rules_)
        names.append(r.name);
    return names;
}

std::map<QString, std::vector<std::int64_t>> CheckScript::violations(const Host& host) const {
    std::map<QString, std::vector<std::int64_t>> found;
    for (const detail::CheckRule& r : rules_) {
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
