#include "install/ZmenySchematu.h"

#include "install/SchemaText.h"

#include <algorithm>

namespace provozmat {

namespace {

template <typename Uzel> Uzel& uzel(std::vector<Uzel>& uzly, const QString& jmeno) {
    const auto it = std::find_if(uzly.begin(), uzly.end(), [&](const Uzel& u) {
        return u.jmeno.compare(jmeno, Qt::CaseInsensitive) == 0;
    });
    if (it != uzly.end())
        return *it;
    uzly.push_back(Uzel{.jmeno = jmeno});
    return uzly.back();
}

ZmenaSchematu& zmena(std::vector<ZmenaSchematu>& zmeny, const QString& popis) {
    const auto it = std::find_if(zmeny.begin(), zmeny.end(), [&](const ZmenaSchematu& z) {
        return z.popis.compare(popis, Qt::CaseInsensitive) == 0;
    });
    if (it != zmeny.end())
        return *it;
    zmeny.push_back(ZmenaSchematu{.popis = popis, .prikazy = {}});
    return zmeny.back();
}

} // namespace

sql::Sql ZmenySchematu::ulozeny(const sql::Sql& prikaz) const {
    // A change without a statement stays without one, in whatever database.
    return databaze_.isEmpty() || prikaz.isEmpty() ? prikaz : vDatabazi(databaze_, prikaz);
}

void ZmenySchematu::pridejKTabulce(const QString& tabulka, const QString& objekt, const QString& popis,
                                   const sql::Sql& prikaz, PoradiPrikazu poradi) {
    auto& z = zmena(uzel(uzel(tabulky_, tabulka).objekty, objekt).zmeny, popis);
    if (prikaz.isEmpty())
        return;
    const sql::Sql text = ulozeny(prikaz);
    z.prikazy.push_back(text);
    const auto na = [this](qsizetype index) { return prikazy_.begin() + static_cast<std::ptrdiff_t>(index); };
    switch (poradi) {
    case PoradiPrikazu::Zacatek:
        prikazy_.insert(prikazy_.begin(), text);
        ++zacatek_;
        break;
    case PoradiPrikazu::Odebrani:
        prikazy_.insert(na(zacatek_), text);
        break;
    case PoradiPrikazu::Bezne:
        prikazy_.insert(na(static_cast<qsizetype>(prikazy_.size()) - konec_), text);
        break;
    case PoradiPrikazu::Konec:
        prikazy_.push_back(text);
        ++konec_;
        break;
    }
}

void ZmenySchematu::pridejKModulu(const QString& modul, const QString& popis, const sql::Sql& prikaz,
                                  DruhModulu druh) {
    auto& m = uzel(moduly_, modul);
    m.druh = druh;
    auto& z = zmena(m.zmeny, popis);
    if (prikaz.isEmpty())
        return;
    const sql::Sql text = ulozeny(prikaz);
    z.prikazy.push_back(text);
    prikazy_.push_back(text);
}

Prikazy ZmenySchematu::prikazyBez(const std::vector<const ZmenaSchematu*>& vynechane) const {
    Prikazy zbyle = prikazy_;
    for (const ZmenaSchematu* z : vynechane)
        for (const sql::Sql& prikaz : z->prikazy)
            if (const auto it = std::find(zbyle.begin(), zbyle.end(), prikaz); it != zbyle.end())
                zbyle.erase(it);
    return zbyle;
}

void ZmenySchematu::odeber(const QString& tabulka, const QString& objekt, const QString& popis) {
    auto& objekty = uzel(tabulky_, tabulka).objekty;
    auto& zmeny = uzel(objekty, objekt).zmeny;
    const auto it = std::find_if(zmeny.begin(), zmeny.end(), [&](const ZmenaSchematu& z) {
        return z.popis.compare(popis, Qt::CaseInsensitive) == 0;
    });
    if (it == zmeny.end())
        return;
    for (const sql::Sql& prikaz : it->prikazy) {
        const auto najdeny = std::find(prikazy_.begin(), prikazy_.end(), prikaz);
        if (najdeny == prikazy_.end())
            continue;
        const auto index = najdeny - prikazy_.begin();
        if (index < zacatek_)
            --zacatek_;
        else if (index >= static_cast<std::ptrdiff_t>(prikazy_.size()) - konec_)
            --konec_;
        prikazy_.erase(najdeny);
    }
    zmeny.erase(it);
    std::erase_if(objekty, [](const ObjektSeZmenami& o) { return o.zmeny.empty(); });
    std::erase_if(tabulky_, [](const TabulkaSeZmenami& t) { return t.objekty.empty(); });
}

} // namespace provozmat
