#include "engine/LogInvariants.h"

#include "engine/CheckScript.h"
#include "engine/LogInvariantBatches.h"

namespace provozmat {

namespace {

const CheckScript& script() {
    static const CheckScript rules = CheckScript::of<detail::kLogInvariantBatches>();
    return rules;
}

} // namespace

QStringList LogInvariants::rules() {
    return script().rules();
}

std::map<QString, std::vector<std::int64_t>> LogInvariants::violations(const Host& host) {
    return script().violations(host);
}

} // namespace provozmat
