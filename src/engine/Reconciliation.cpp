#include "engine/Reconciliation.h"

#include "engine/CheckScript.h"
#include "engine/ReconciliationBatches.h"

namespace provozmat {

namespace {

const CheckScript& script() {
    static const CheckScript rules = CheckScript::of<detail::kReconciliationBatches>();
    return rules;
}

} // namespace

QStringList Reconciliation::rules() {
    return script().rules();
}

std::map<QString, std::vector<std::int64_t>> Reconciliation::violations(const Host& host) {
    return script().violations(host);
}

} // namespace provozmat
