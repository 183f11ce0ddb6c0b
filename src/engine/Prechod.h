#pragma once
// How every batch that writes the event log runs. Several terminals write one database at once,
// two terminals may act for one worker, and a worker may press a button twice, so each batch:
//  - runs in one transaction: a failed check or a failed statement writes nothing;
//  - first takes an update lock on the employee rows of the workers it acts for, in ascending ID,
//    so that the transitions of one worker run one after another and two batches never wait for
//    each other's workers in opposite orders;
//  - re-reads the log rows it changes under update locks and raises the method's own state
//    message when a row is no longer in the state the terminal saw.
// A batch the server chose as a deadlock victim is sent once more; a second failure is reported.

#include "base/Host.h"
#include "base/HostQuery.h"
#include "base/Sql.h"

#include <QString>

namespace provozmat::prechod {

// The batch: the declarations (with their values), then in one transaction the update locks on
// the workers whose IDs `zamestnanci` selects (a query of one column named ID; NULLs are skipped),
// the body, COMMIT and the result query (may be empty). Any error inside (a RAISERROR of a check
// included) rolls the transaction back and comes back with its text; a deadlock comes back as
// textUvaznuti().
sql::Sql davka(const sql::Sql& deklarace, const sql::Sql& zamestnanci, const sql::Sql& telo,
               const sql::Sql& vysledek = {});

// The message of a batch that lost a deadlock with another terminal and wrote nothing.
QString textUvaznuti();

// ExecSql / OpenSql of a transition batch, sent a second time when the first was a deadlock victim.
void spust(const Host& host, const sql::Sql& davka);
HostQuery otevri(const Host& host, const sql::Sql& davka);

} // namespace provozmat::prechod
