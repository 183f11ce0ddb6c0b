#pragma once
// How the host's browse describes its columns: one definition per column of the browse's main
// table, in column order, each of 24 fields joined by the character 1; the definitions are
// joined by CR. Line breaks inside the value list and the bubble help become the character 2.

#include "definitions/Definitions.h"

#include <QString>

#include <vector>

namespace provozmat {

struct SloupecPrehledu {
    QString jmenoSys{};
    QString jmeno{};
    QString jmenoZkr{};
    int sirka = 0;
    QString maska{};
    bool verejny = false;
    bool sumovat = false;
    bool tisknout = true;
    int pozice = 0; // in the default columns, from 1; 0 = not shown
    bool klic = false;
    bool vyzadovany = false;
    QString konverze{};
    QString atributOrvianu{};
    int systemovyFiltr = 0; // 1..7 by the browse's AttrFor_sql… columns; 0 = none
    int poradiTrideni = 0;  // in the default sort, from 1; 0 = not sorted
    bool sestupne = false;
    bool obrazek = false;
    bool procentniPruh = false;
    bool barva = false;
    bool stav = false;
    QString skupina{};
    QString bublina{};
    bool formatovanyText = false;
    bool odkaz = false;
};

// The column definitions of browse b over its main table in d (none without a main table).
std::vector<SloupecPrehledu> sloupcePrehledu(const TplgDefinice& d, const TplgVychoziNastaveniBrowse& b);

// One definition as the host reads it.
QString zakodujSloupec(const SloupecPrehledu& s);

// All definitions of browse b joined by CR; empty when the browse has no columns.
QString definiceSloupcu(const TplgDefinice& d, const TplgVychoziNastaveniBrowse& b);

} // namespace provozmat
