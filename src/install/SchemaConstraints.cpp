// The key, default, check and foreign-key steps of schema verification.

#include "definitions/Constraints.h"
#include "install/PorovnaniSchematu.h"
#include "install/SchemaMerge.h"

#include "lang/Messages.h"

namespace provozmat {

namespace {

using Radek = std::pair<QString, TPomConstraintObject>;
using RadekFK = std::pair<QString, TPomConstraintFKObject>;

bool stejne(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

template <typename T> std::vector<T> serazene(std::vector<T> radky) {
    seradPodleKlice(radky, [](const T& r) -> const QString& { return r.first; });
    return radky;
}

QString seznamBezMezer(QString text) {
    return text.remove(u' ').toUpper();
}

bool stejneSloupce(const QString& a, const QString& b) {
    QStringList x = seznamBezMezer(a).split(u',');
    QStringList y = seznamBezMezer(b).split(u',');
    if (x == y)
        return true;
    x.sort();
    y.sort();
    return x == y;
}

} // namespace

void PorovnaniSchematu::odeber(const QString& jmeno, const QString& tabulka) {
    if (tabulka.isEmpty()) {
        pridej(QStringLiteral("??????"), jmeno, 140, {}, PoradiPrikazu::Odebrani);
        return;
    }
    pridej(tabulka, jmeno, 140,
           sql::statement("ALTER TABLE {} DROP CONSTRAINT {}", {sql::name(tabulka), sql::name(jmeno)}),
           PoradiPrikazu::Odebrani);
}

void PorovnaniSchematu::KontrolujOmezeni_PK_UQ(const PojmenovaneRadky<TPomConstraintObject>& databaze) {
    serazenySoulad(
        serazene(definiceConstraintu({coPrimaryKey, coUnique})), serazene(databaze),
        [](const Radek& d, const Radek& b) {
            return stejne(d.first, b.first) && stejne(d.second.VlastniTabulka, b.second.VlastniTabulka);
        },
        [this](const Radek& d) {
            const auto j = rozeberJmenoConstraintu(d.first);
            sql::Sql prikaz;
            if (j.druh == QStringLiteral("PK"))
                prikaz = sql::statement("ALTER TABLE {} ADD CONSTRAINT {} PRIMARY KEY ({})",
                                        {sql::name(j.tabulka), sql::name(d.first), seznamJmen(j.atributy)});
            else if (j.druh == QStringLiteral("UQ"))
                prikaz = sql::statement("ALTER TABLE {} ADD CONSTRAINT {} UNIQUE ({})",
                                        {sql::name(j.tabulka), sql::name(d.first), seznamJmen(j.atributy)});
            pridej(d.second.VlastniTabulka, d.first, 148, prikaz, PoradiPrikazu::Bezne);
        },
        [this](const Radek& b) { odeber(b.first, b.second.VlastniTabulka); });
}

// The catalogue's own text of a changed constraint is shown with the change, never run.
void PorovnaniSchematu::zmenenyDefault(const QString& jmeno, const QString& tabulka, const QString& definice,
                                       const TPomConstraintObject& db) {
    const auto j = rozeberJmenoConstraintu(jmeno);
    pridej(tabulka, jmeno, 149,
           sql::statement(
               "ALTER TABLE {} DROP CONSTRAINT {} \rALTER TABLE {} ADD CONSTRAINT {} DEFAULT {} FOR {}",
               {sql::name(tabulka), sql::name(jmeno), sql::name(tabulka), sql::name(jmeno),
                sql::definitionText(definice), sql::name(j.atributy)}),
           PoradiPrikazu::Bezne);
    pridejText(tabulka, jmeno, hlaska(150) + QStringLiteral(": DEFAULT ") + db.Vyraz, {},
               PoradiPrikazu::Bezne);
}

void PorovnaniSchematu::zmenenyCheck(const QString& jmeno, const QString& tabulka, const QString& definice,
                                     const TPomConstraintObject& db) {
    pridej(tabulka, jmeno, 149,
           sql::statement("ALTER TABLE {} DROP CONSTRAINT {} \rALTER TABLE {} ADD CONSTRAINT {} CHECK ({})",
                          {sql::name(tabulka), sql::name(jmeno), sql::name(tabulka), sql::name(jmeno),
                           sql::definitionText(definice)}),
           PoradiPrikazu::Bezne);
    pridejText(tabulka, jmeno, hlaska(150) + QStringLiteral(": CHECK ") + db.Vyraz, {}, PoradiPrikazu::Bezne);
}

void PorovnaniSchematu::KontrolujDefaultyChecky(const PojmenovaneRadky<TPomConstraintObject>& databaze) {
    serazenySoulad(
        serazene(definiceConstraintu({coCheck, coDefault})), serazene(databaze),
        [this](const Radek& d, const Radek& b) {
            if (!stejne(d.first, b.first) || !stejne(d.second.VlastniTabulka, b.second.VlastniTabulka))
                return false;
            const auto j = rozeberJmenoConstraintu(d.first);
            const QString& tabulka = d.second.VlastniTabulka;
            if (j.druh == QStringLiteral("DF")) {
                const QString text = b.second.Vyraz.mid(1, b.second.Vyraz.size() - 2);
                if (!stejneVyrazy(text, d.second.Vyraz, verzeServeru_))
                    zmenenyDefault(d.first, tabulka, d.second.Vyraz, b.second);
            } else if (j.druh == QStringLiteral("CK")) {
                if (!stejnyCheck(b.second.Vyraz, d.second.Vyraz, j.atributy, verzeServeru_))
                    zmenenyCheck(d.first, tabulka, d.second.Vyraz, b.second);
                else if (b.second.Blokovano == 1)
                    pridej(tabulka, d.first, 151,
                           sql::statement("ALTER TABLE {} WITH CHECK CHECK CONSTRAINT {}",
                                          {sql::name(tabulka), sql::name(d.first)}),
                           PoradiPrikazu::Bezne);
            }
            return true;
        },
        [this](const Radek& d) {
            const auto j = rozeberJmenoConstraintu(d.first);
            const QString& tabulka = d.second.VlastniTabulka;
            if (j.druh == QStringLiteral("DF")) {
                if (!pridavaneDefaulty_.contains(d.first.toUpper()))
                    pridej(tabulka, d.first, 148,
                           sql::statement("ALTER TABLE {} ADD CONSTRAINT {} DEFAULT {} FOR {}",
                                          {sql::name(tabulka), sql::name(d.first),
                                           sql::definitionText(d.second.Vyraz), sql::name(j.atributy)}),
                           PoradiPrikazu::Bezne);
            } else {
                pridej(tabulka, d.first, 148,
                       sql::statement(
                           "ALTER TABLE {} ADD CONSTRAINT {} CHECK ({})",
                           {sql::name(tabulka), sql::name(d.first), sql::definitionText(d.second.Vyraz)}),
                       PoradiPrikazu::Bezne);
            }
        },
        [this](const Radek& b) { odeber(b.first, b.second.VlastniTabulka); });
}

void PorovnaniSchematu::KontrolujOmezeni_FK(const PojmenovaneRadky<TPomConstraintFKObject>& databaze) {
    PojmenovaneRadky<TPomConstraintFKObject> definice;
    for (const auto* t : definiceTabulek())
        for (const auto& c : t->Constraints)
            if (c.Typ == coForeignKey)
                definice.push_back({c.JmenoSys, TPomConstraintFKObject{.Tabulka = c.CiziTabulka,
                                                                       .Atributy = c.CiziAtributy,
                                                                       .Blokovano = 0,
                                                                       .VlastniTabulka = t->JmenoSys}});
    serazenySoulad(
        serazene(std::move(definice)), serazene(databaze),
        [this](const RadekFK& d, const RadekFK& b) {
            if (!stejne(d.first, b.first) ||
                !stejne(rozeberJmenoConstraintu(d.first).tabulka, b.second.VlastniTabulka) ||
                !stejne(d.second.Tabulka, b.second.Tabulka) ||
                !stejneSloupce(d.second.Atributy, b.second.Atributy))
                return false;
            if (b.second.Blokovano == 1)
                pridej(b.second.VlastniTabulka, d.first, 147,
                       sql::statement("ALTER TABLE {} WITH CHECK CHECK CONSTRAINT {}",
                                      {sql::name(b.second.VlastniTabulka), sql::name(d.first)}),
                       PoradiPrikazu::Bezne);
            return true;
        },
        [this](const RadekFK& d) {
            const auto j = rozeberJmenoConstraintu(d.first);
            pridej(d.second.VlastniTabulka, d.first, 148,
                   sql::statement("ALTER TABLE {} ADD CONSTRAINT {} FOREIGN KEY ({}) REFERENCES {} ({})",
                                  {sql::name(j.tabulka), sql::name(d.first), seznamJmen(j.atributy),
                                   sql::name(d.second.Tabulka), seznamJmen(d.second.Atributy)}),
                   PoradiPrikazu::Bezne);
        },
        [this](const RadekFK& b) { odeber(b.first, b.second.VlastniTabulka); });
}

} // namespace provozmat
