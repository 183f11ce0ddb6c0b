#include "tsql/binder/TableInfo.h"

#include "tsql/Names.h"

namespace tsql {

namespace {
constexpr char kSchemaSeparator = '\x1f';
} // namespace

std::string catalogKey(std::string_view schema, std::string_view name) {
    if (schema.empty() || sameName(schema, "dbo"))
        return std::string(name);
    return std::string(schema) + kSchemaSeparator + std::string(name);
}

KeyParts splitCatalogKey(std::string_view key) {
    const auto at = key.find(kSchemaSeparator);
    if (at == std::string_view::npos)
        return {"dbo", std::string(key)};
    return {std::string(key.substr(0, at)), std::string(key.substr(at + 1))};
}

std::string displayKey(std::string_view key) {
    const KeyParts parts = splitCatalogKey(key);
    return key.find(kSchemaSeparator) == std::string_view::npos ? parts.name
                                                                : parts.schema + "." + parts.name;
}

std::optional<std::size_t> TableInfo::findColumn(std::string_view name) const {
    const std::string folded = foldName(name);
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (foldName(columns[i].name) == folded)
            return i;
    return std::nullopt;
}

std::optional<std::size_t> TableInfo::identityColumn() const {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].identitySeed)
            return i;
    return std::nullopt;
}

} // namespace tsql
