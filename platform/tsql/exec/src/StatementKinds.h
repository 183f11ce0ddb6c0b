#pragma once
// Kinds of statements the executor treats alike in several places: the ones that create, change
// or drop objects of the database (CREATE SCHEMA, TABLE, VIEW, PROCEDURE, FUNCTION, TRIGGER and
// INDEX, ALTER TABLE, DROP). They write (so they take the write lock), open an implicit transaction and
// are refused in an uncommittable one.

#include "tsql/syntax/Ast.h"

namespace tsql {

inline bool definesObjects(StmtKind kind) noexcept {
    switch (kind) {
    case StmtKind::CreateSchema:
    case StmtKind::CreateTable:
    case StmtKind::CreateView:
    case StmtKind::CreateProcedure:
    case StmtKind::CreateFunction:
    case StmtKind::CreateTrigger:
    case StmtKind::CreateIndex:
    case StmtKind::AlterTable:
    case StmtKind::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace tsql
