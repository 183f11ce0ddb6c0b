#pragma once
// The stock documents of a finish: the fragments of the finishing batch (OperaceUkonceni.cpp) that
// turn an operation's material positions and reported pieces into an issue document, a receipt of
// finished parts and a receipt of scrap through the host's generator procedures, with the location
// movements, the realisation and the document notes.
//
// The finishing batch owns the frame; these fragments rely on it:
//  - temporary tables #Operace and #Materialy as the finishing batch creates them (made before
//    the transaction, they outlive a failed batch on the host's connection, so the batch drops
//    them first when present);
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

// DECLAREs of the variables the fragments below use themselves (none of the list above; all begin
// with @Dokl, and the fragments' one cursor is curDoklZamena); placed once at the top of the batch.
sql::Sql deklarace();

// Once per batch, inside the transaction: right after BEGIN TRANSACTION, before the loop over the
// operations. Creates the host's generator tables (dropped with the rollback or by uklid()), then
// the fix-up of the material rows: positions' ids of 0 or less become NULL, and each replaced
// material gets its bill-of-material row: the order's current row of that number for the new
// item, or a copy of the replaced row for the new item (not preset, priority one above the
// number's highest), with the #Materialy rows re-pointed to it. Inside the transaction a failed finish leaves
// no such row behind. (Adding an item on the material screen, in contrast, writes its row at once, and an
// abandoned finish leaves that row in the bill of material.)
sql::Sql opravaMaterialu();

// Once per operation, inside the transaction, after the main worker's wage record is booked; the
// fragment empties the generator tables first, so it may stand in a loop over the operations:
//  - material issue: one generator row per bill-of-material row and warehouse whose positions sum
//    to more than 0, a serial-number line per serial number; the issue generator runs also when
//    nothing is issued; GenerovanaMatVydejka of the wage record; a location movement out per
//    position with a location; realised when the configuration row's RealizovatVydej is 1;
//  - for the order's reporting operation with good pieces: the receipt of the finished parts with
//    the governing order's job, the serial numbers the host offers, movements in to
//    @IDUmisteniPrijem, the worker's number and cost circle on the documents; realised when
//    RealizovatPrijem is 1;
//  - the receipt of the wage record's scrap into the nonconforming warehouse, movements in to
//    @IDUmisteniZmetky, the same stamping; always realised;
//  - the notes "Výdejky na materiál: ", "Příjemky na dílec: ", "Příjemky na zmetky: ", each
//    followed by the documents' pairing marks, each ended by a comma.
// Errors: the missing issue or receipt series and an order without a warehouse raise their
// messages; a host procedure that fails raises its own error or, when it raised none, a message
// naming it and its result. `nazevPocitace` is this computer's NetBIOS name, which chooses the
// configuration row.
sql::Sql dokladyOperace(const QString& nazevPocitace);

// Before COMMIT: drops the generator tables the fragments created.
sql::Sql uklid();

} // namespace provozmat::doklady
