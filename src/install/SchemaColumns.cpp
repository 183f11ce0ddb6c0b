// The column step of schema verification: surplus, changed, rebuilt and missing columns.

#include "definitions/Constraints.h"
#include "definitions/SqlTypes.h"
#include "install/PorovnaniSchematu.h"

#include "base/Format.h"
#include "base/Sql.h"
#include "lang/Messages.h"

namespace provozmat {

namespace {

bool jenVPohledu(const TplgAtributTabulky& a) {
    return (a.DalsiVlastnosti & kAtrJenVPohledu) != 0 || !jeTypAtributu(a.Typ);
}

bool jePocitany(const TplgAtributTabulky& a) {
    return !a.Pocitany.trimmed().isEmpty();
}

// "ALTER TABLE T ADD C <type>" with the column's default, or with a temporary default that
// gives existing rows a value when the column is NOT NULL and has none.
sql::Sql pridaniSloupce(const TplgTabulkaDef& t, const TplgAtributTabulky& a, QString* jmenoDefaultu_) {
    const sql::Sql prikaz = sql::statement(
        "ALTER TABLE {} ADD {} {}", {sql::name(t.JmenoSys), sql::name(a.JmenoSys), sqlTypuAtributu(a)});
    if (!a.ServerDEFAULT.isEmpty()) {
        const QString jmeno = jmenoDefaultu(t.JmenoSys, a.JmenoSys);
        if (jmenoDefaultu_)
            *jmenoDefaultu_ = jmeno;
        return sql::statement("{} CONSTRAINT {} DEFAULT {}",
                              {prikaz, sql::name(jmeno), sql::definitionText(a.ServerDEFAULT)});
    }
    if (a.Null == nNULL || defTypu(a.Typ).Podtyp == ptaIdentity)
        return prikaz;
    const auto docasny = sql::name(QStringLiteral("DF__") + t.JmenoSys + QStringLiteral("____OrvianPom"));
    switch (tridaTypu(a.Typ)) {
    case 1:
    case 2:
        return sql::statement("{} CONSTRAINT {} DEFAULT 0\rALTER TABLE {} DROP CONSTRAINT {}",
                              {prikaz, docasny, sql::name(t.JmenoSys), docasny});
    case 3:
        return sql::statement("{} CONSTRAINT {} DEFAULT ''\rALTER TABLE {} DROP CONSTRAINT {}",
                              {prikaz, docasny, sql::name(t.JmenoSys), docasny});
    default:
        return prikaz;
    }
}

} // namespace

void PorovnaniSchematu::dopln(const TplgTabulkaDef& t, const TplgAtributTabulky& a, int text) {
    const QString popis = text == 144 ? format(hlaska(144), {a.JmenoSys, a.JmenoSys}) : hlaska(text);
    if (jePocitany(a)) {
        pridejText(
            t.JmenoSys, a.JmenoSys, popis,
            sql::statement("ALTER TABLE {} ADD {} AS {}",
                           {sql::name(t.JmenoSys), sql::name(a.JmenoSys), sql::definitionText(a.Pocitany)}),
            PoradiPrikazu::Konec);
        return;
    }
    QString defaultSloupce;
    pridejText(t.JmenoSys, a.JmenoSys, popis, pridaniSloupce(t, a, &defaultSloupce),
               text == 144 ? PoradiPrikazu::Konec : PoradiPrikazu::Bezne);
    if (!defaultSloupce.isEmpty())
        pridavaneDefaulty_.insert(defaultSloupce.toUpper());
}

void PorovnaniSchematu::doplnChybejiciSloupce() {
    const auto* t = definice_.tabulka(tabulka_);
    if (!t)
        return;
    for (std::size_t i = 0; i < t->Atributy.size(); ++i) {
        const auto& a = t->Atributy[i];
        if (i < pole_.size() && pole_[i])
            continue;
        if (jenVPohledu(a))
            continue;
        dopln(*t, a, jePocitany(a) ? 141 : 142);
    }
}

void PorovnaniSchematu::SetTabulka(int tabulka) {
    if (tabulka == tabulka_)
        return;
    doplnChybejiciSloupce();
    tabulka_ = tabulka;
    const auto* t = definice_.tabulka(tabulka_);
    pole_.assign(t ? t->Atributy.size() : 0, false);
}

void PorovnaniSchematu::Kontrola(const DbSloupec& sloupec) {
    const auto* t = definice_.tabulka(tabulka_);
    if (!t)
        return;
    const bool pocitanyVDb = !sloupec.pocitany.isEmpty();
    std::size_t index = 0;
    for (; index < t->Atributy.size(); ++index) {
        const auto& a = t->Atributy[index];
        if (!jenVPohledu(a) && a.JmenoSys.compare(sloupec.jmeno, Qt::CaseInsensitive) == 0)
            break;
    }
    if (index == t->Atributy.size()) {
        pridej(t->JmenoSys, sloupec.jmeno, 146,
               sql::statement("ALTER TABLE {} DROP COLUMN {}",
                              {sql::name(t->JmenoSys), sql::name(sloupec.jmeno)}),
               pocitanyVDb ? PoradiPrikazu::Zacatek : PoradiPrikazu::Odebrani);
        return;
    }
    const auto& a = t->Atributy[index];
    pole_[index] = true;
    const bool stejnyVypocet = pocitanyVDb == jePocitany(a) &&
                               (!pocitanyVDb || stejneVyrazy(sloupec.pocitany, a.Pocitany, verzeServeru_));
    if (!stejnyVypocet) {
        pridejText(
            t->JmenoSys, a.JmenoSys, format(hlaska(143), {a.JmenoSys, a.JmenoSys}),
            sql::statement("ALTER TABLE {} DROP COLUMN {}", {sql::name(t->JmenoSys), sql::name(a.JmenoSys)}),
            PoradiPrikazu::Zacatek);
        dopln(*t, a, 144);
        // The catalogue's own expression is shown with the change, never run.
        if (jePocitany(a) && pocitanyVDb)
            pridejText(t->JmenoSys, a.JmenoSys,
                       format(hlaska(145), {a.JmenoSys, a.JmenoSys}) + QStringLiteral(": ") +
                           sloupec.pocitany,
                       {}, PoradiPrikazu::Konec);
        return;
    }
    // A computed column takes its type from its expression: only ordinary columns are altered.
    if (pocitanyVDb)
        return;
    const QString typDb = textTypuDb(sloupec);
    const QString typDef = textTypuAtributu(a);
    if (typDb != typDef)
        pridejText(t->JmenoSys, a.JmenoSys, format(QStringLiteral("%s -> %s"), {typDb, typDef}),
                   sql::statement("ALTER TABLE {} ALTER COLUMN {} {}",
                                  {sql::name(t->JmenoSys), sql::name(a.JmenoSys), sqlTypuAtributu(a)}),
                   PoradiPrikazu::Bezne);
}

} // namespace provozmat
