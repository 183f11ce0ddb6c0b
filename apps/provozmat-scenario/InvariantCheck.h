#pragma once
// The check verb's hook: the checker of the event log's chaining rules is registered here by the
// program that has one, so that the driver does not depend on it. It returns one text per
// violation, none when the log is sound.

#include "base/Host.h"

#include <QStringList>

#include <functional>

namespace scenario {

using InvariantCheck = std::function<QStringList(const provozmat::Host&)>;

// Registers the checker; an empty function unregisters it.
void registerInvariantCheck(InvariantCheck check);
// The registered checker; empty when this build has none.
const InvariantCheck& invariantCheck();

} // namespace scenario
