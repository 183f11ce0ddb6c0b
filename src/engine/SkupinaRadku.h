#pragma once
// Conditions the transitions share.

#include "base/Sql.h"

namespace provozmat::skupina {

// The rows z that a transition of the selected row m acts on: rows of m's worker at m's workplace,
// only m itself unless that workplace groups operations (TabCPraco_EXT._SdruzeniOperaci = 1), when
// all of them. The caller adds the action code and the state z must have.
sql::Sql radkySkupiny();

// Whether the workplace of that ID (an expression) groups operations.
sql::Sql sdruzujiciPracoviste(const sql::Sql& idPracoviste);

} // namespace provozmat::skupina
