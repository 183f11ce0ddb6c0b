#pragma once
// Which control-procedure header applies to a run, as one piece of SQL shared by every query that
// needs it (the main overview's mark, the control items of a run). Candidates are the headers of
// the run's workplace for its part and no prefix, for no part and a prefix that the part's
// registration number begins with, or for neither; the part's own header ranks first, then a
// prefix, then the workplace's, the lowest ID among equals. The best one applies only when its
// order-value threshold is 0 or does not exceed the order's total costs; a lower one is not tried.

#include "base/Sql.h"

namespace provozmat {

// "OUTER APPLY (...) AS <alias>" whose column ID is the applying header, NULL when none applies.
// pracoviste: the workplace expression; dilec and prikaz: the aliases of the part (TabKmenZbozi)
// and the order (TabPrikaz) in the query it is put in.
sql::Sql platnaHlavickaKontroly(const sql::Sql& pracoviste, const sql::Sql& dilec, const sql::Sql& prikaz,
                                const sql::Sql& alias);

} // namespace provozmat
