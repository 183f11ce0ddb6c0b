#pragma once
// The stock documents of a finish: the fragments of the finishing batch (OperaceUkonceni.cpp) that
// turn an operation's material positions and reported pieces into an issue document, a receipt of
// finished parts and a receipt of scrap through the host's generator procedures, with the location
// movements, the realisation and the document notes.
//
// The finishing batch owns the frame; these fragments rely on it:
//  - temporary tables #Operace and #Materialy as the finishing batch creates them;
//  - variables declared and set by the finishing batch:
//      @IDMzdy INT            the main worker's wage record of the operation in hand
//      @IDTOperace INT        the operation's #Operace.ID
//      @IDLogLCDZah INT       its start row
//      @IDUmisteniPrijem INT, @IDUmisteniZmetky INT   chosen locations, NULL when none
//      @RadaVydej NVARCHAR(3), @RadaVydejDP INT, @RadaPrijem NVARCHAR(3), @RadaPrijemDP INT
//      @PoznV, @PoznP, @PoznZ NVARCHAR(4000)   the document notes, NULL at the start
//  - the label CHYBA: the error branch (ROLLBACK, nothing returned). A fragment that meets an
//    error raises it (or, for a host procedure failing without raising, raises a message of its
//    own) and jumps there with GOTO CHYBA.
#include "base/Sql.h"
#include <QString>

namespace provozmat::doklady {

// DECLAREs of the variables the fragments below use themselves (none of the list above); placed
// once at the top of the batch.
sql::Sql deklarace();

// Once per batch, before the transaction: positions' ids of 0 or less become NULL, and replaced
// materials get their bill-of-material row (found or copied) with #Materialy re-pointed to it.
sql::Sql opravaMaterialu();

// Once per operation, inside the transaction, after the main worker's wage record is booked:
// material issue, receipt of finished parts, receipt of scrap, notes. `nazevPocitace` is this
// computer's NetBIOS name, which chooses the configuration row.
sql::Sql dokladyOperace(const QString& nazevPocitace);

// Before COMMIT: drops the generator tables the fragments created.
sql::Sql uklid();

} // namespace provozmat::doklady
