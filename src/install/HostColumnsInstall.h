#pragma once
// The batches that register the plug-in's columns on host tables: the column itself through
// hp_ExterniTabulka and its row in TabUzivAtr.

#include "definitions/ExtensionRecords.h"

#include "base/Sql.h"

#include <QString>
#include <QStringList>

namespace provozmat {

// The columns of TabUzivAtr that older hosts lack; the batch writes them only when the host has them.
struct VolitelneSloupceUzivAtr {
    bool hromadneZmeny = false;       // HromadneZmenyAtr
    bool generujVazbu = false;        // GenerujVazbu and the six link columns
    bool jeKonverzeSQLSkript = false; // JeKonverzeSQLSkript

    // Reads the answer of dotazVolitelnychSloupcu(): the names of the columns present.
    static VolitelneSloupceUzivAtr zeJmen(const QStringList& jmena);
};

// The catalogue query that lists which of the optional columns TabUzivAtr has.
sql::Sql dotazVolitelnychSloupcu();

// The SQL type of a host column: the type word, "(length)" or "(MAX)" for length types,
// NUMERIC always as NUMERIC(19,6).
QString typHostitelskehoSloupce(const TplgExterniAtribut& a);

// The batch for one column; systemoveJmeno and verejneJmeno are the plug-in's. A column whose
// editor is a browse given by a plug-in view gets no browse yet: the views do not exist before
// the registrations, which set it.
sql::Sql davkaHostitelskehoSloupce(const TplgExterniAtribut& a, const QString& systemoveJmeno,
                                   const QString& verejneJmeno,
                                   const VolitelneSloupceUzivAtr& volitelne = {});

} // namespace provozmat
