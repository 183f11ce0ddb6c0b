#pragma once
// Which definitions an installation applies, and in which databases: the legislation rule, the
// tables, procedures and functions of one database, the databases the checks run in and the
// statements that switch the connection between them.

#include "definitions/Definitions.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace provozmat {

// Whether an object with the legislation set is installed where TabHGlob.Legislativa is
// legislativa: an empty set means every legislation; -1 (not read) matches only the empty set.
bool platiLegislativa(const TplgLegislativa& sada, int legislativa);

// Whether the database an object names (empty: the current one) is databaze (empty: the current
// one); names compare ignoring case.
bool jeDatabaze(const QString& databazeObjektu, const QString& databaze, const QString& aktualni);

// The tables of d installed in databaze (empty: the current one): not "#" names, not marked as
// never installed, legislation met.
std::vector<int> pouziteTabulky(const TplgDefinice& d, int legislativa, const QString& databaze = {},
                                const QString& aktualni = {});

// The stored procedures (or user functions) of d with a text, legislation met, in databaze.
std::vector<const TplgUlozenaProcedura*> pouziteModuly(const std::vector<TplgUlozenaProcedura>& moduly,
                                                       int legislativa, const QString& databaze,
                                                       const QString& aktualni);

// The databases the checks run in: the distinct databases of the applicable tables, procedures
// and functions in the order they first appear, the current one for those that name none.
QStringList databazeKeKontrole(const TplgDefinice& d, int legislativa, const QString& aktualni);

// Whether the checks must switch the connection: more than one database, or one that is not the
// current one.
bool prepinatDatabaze(const QStringList& databaze, const QString& aktualni);

} // namespace provozmat
