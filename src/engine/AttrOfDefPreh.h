#pragma once
// The description of one column of a defined overview (a view registered for the host's browses
// and the terminal's lists), in the view's column order.

#include <QString>

namespace provozmat {

struct TAttrOfDefPreh {
    QString SysName;  // the column's name in the view
    QString UserName; // the caption; empty: the column is never shown
    QString Maska;    // the display format of numbers; empty: the kind's default
    bool Verejny = false;
    int Sirka = 0; // width in characters; 0 or less: the default width
};

} // namespace provozmat
