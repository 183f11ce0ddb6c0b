#include "InvariantCheck.h"

#include <utility>

namespace scenario {

namespace {
InvariantCheck& registered() {
    static InvariantCheck check;
    return check;
}
} // namespace

void registerInvariantCheck(InvariantCheck check) {
    registered() = std::move(check);
}

const InvariantCheck& invariantCheck() {
    return registered();
}

} // namespace scenario
