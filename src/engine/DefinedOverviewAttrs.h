#pragma once
// The column descriptions of a defined overview and their text form DefAttrs, as the host keeps
// it in TabObecnyPrehled: one line per view column, lines separated by CR, fields by the character
// 1: SysName, UserName, an empty field, Sirka, Maska, Verejny (0 or 1), "0", "1" and the column's
// position counted from 1. The host writes longer lines of the same first fields; they read alike.

#include "engine/AttrOfDefPreh.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace provozmat {

// One column description.
TAttrOfDefPreh popisSloupce(const QString& SysName, const QString& UserName, bool Verejny,
                            const QString& Maska = {}, int Sirka = 0);

// The DefAttrs text of the descriptions, positions in their order.
QString defAttrs(const std::vector<TAttrOfDefPreh>& popisy);

// A DefAttrs line read back: the description and its position.
struct RadekDefAttrs {
    TAttrOfDefPreh popis;
    int pozice = 0;
};

// The lines of a DefAttrs text; empty lines are skipped, a missing or unreadable number reads as 0
// (the position as the line's place, from 1).
std::vector<RadekDefAttrs> ctiDefAttrs(const QString& text);

// The SysNames of the lines, in their order.
QStringList sloupceDefAttrs(const QString& text);

} // namespace provozmat
