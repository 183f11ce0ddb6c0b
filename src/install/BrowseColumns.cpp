#include "install/BrowseColumns.h"

#include <QStringList>

#include <array>

namespace provozmat {

namespace {

constexpr QChar kOddelovacPoli = QChar(1);
constexpr QChar kKonecRadku = QChar(2);

// The lines of a CR-separated list, each trimmed; a comma left at a line's end is dropped, so
// "*," reads as "*".
QStringList polozky(const QString& seznam) {
    QStringList vysledek;
    for (QString p : seznam.split(u'\r')) {
        p = p.trimmed();
        while (p.endsWith(u','))
            p.chop(1);
        p = p.trimmed();
        if (!p.isEmpty())
            vysledek.append(p);
    }
    return vysledek;
}

int poradiVSeznamu(const QStringList& seznam, const QString& jmeno) {
    for (qsizetype i = 0; i < seznam.size(); ++i)
        if (seznam[i].compare(jmeno, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i) + 1;
    return 0;
}

QString jedenRadek(const QString& text) {
    return QString(text).replace(QStringLiteral("\r\n"), QString(kKonecRadku)).replace(u'\r', kKonecRadku);
}

QString cislo(bool hodnota) {
    return hodnota ? QStringLiteral("1") : QStringLiteral("0");
}

// The default sort: column names with their direction.
struct Trideni {
    QStringList sloupce;
    std::vector<bool> sestupne;
};

Trideni trideni(const QString& orderBy) {
    Trideni t;
    for (const QString& p : polozky(orderBy)) {
        QStringList slova = p.split(u' ', Qt::SkipEmptyParts);
        bool sestupne = false;
        if (slova.size() > 1) {
            const QString smer = slova.last().toUpper();
            if (smer == u"DESC" || smer == u"ASC") {
                sestupne = smer == u"DESC";
                slova.removeLast();
            }
        }
        t.sloupce.append(slova.join(u' '));
        t.sestupne.push_back(sestupne);
    }
    return t;
}

} // namespace

std::vector<SloupecPrehledu> sloupcePrehledu(const TplgDefinice& d, const TplgVychoziNastaveniBrowse& b) {
    std::vector<SloupecPrehledu> sloupce;
    const TplgTabulkaDef* t = d.tabulka(b.HlavniTabulka);
    if (!t)
        return sloupce;

    // "*" shows the public columns in column order.
    QStringList vychozi = polozky(b.SELECT);
    if (vychozi.contains(QStringLiteral("*"))) {
        vychozi.clear();
        for (const auto& a : t->Atributy)
            if (a.Verejny == vTrue)
                vychozi.append(a.JmenoSys);
    }
    const Trideni razeni = trideni(b.ORDERBY);
    QStringList klic;
    for (const QString& k : t->PrimarniKlic.split(u',', Qt::SkipEmptyParts))
        if (!k.trimmed().isEmpty())
            klic.append(k.trimmed());
    if (klic.isEmpty())
        klic.append(QStringLiteral("ID"));
    const std::array<const QString*, 7> filtry{
        &b.AttrFor_sqlSklad,    &b.AttrFor_sqlSbornik,     &b.AttrFor_sqlPokladna,   &b.AttrFor_sqlIDObdobi,
        &b.AttrFor_sqlIDMzdObd, &b.AttrFor_sqlKategorieKJ, &b.AttrFor_sqlRadaUctenek};

    for (const auto& a : t->Atributy) {
        SloupecPrehledu s;
        s.jmenoSys = a.JmenoSys;
        s.jmeno = a.JmenoVerejne;
        s.jmenoZkr = a.JmenoVerejneZkr;
        s.sirka = a.SirkaSloupce;
        s.maska = a.MaskaDisplay;
        s.pozice = poradiVSeznamu(vychozi, a.JmenoSys);
        s.poradiTrideni = poradiVSeznamu(razeni.sloupce, a.JmenoSys);
        s.sestupne = s.poradiTrideni > 0 && razeni.sestupne[static_cast<std::size_t>(s.poradiTrideni - 1)];
        s.verejny = a.Verejny == vTrue || s.pozice > 0 || s.poradiTrideni > 0;
        s.sumovat = a.Sumovat;
        s.klic = poradiVSeznamu(klic, a.JmenoSys) > 0;
        s.vyzadovany = s.klic || a.Vyzadovany == vTrue;
        s.konverze = a.Konverze;
        s.atributOrvianu = a.OrvianAttr;
        for (std::size_t f = 0; f < filtry.size() && s.systemovyFiltr == 0; ++f)
            if (!filtry[f]->trimmed().isEmpty() &&
                filtry[f]->trimmed().compare(a.JmenoSys, Qt::CaseInsensitive) == 0)
                s.systemovyFiltr = static_cast<int>(f) + 1;
        s.obrazek = (a.DalsiVlastnosti & kAtrObrazek) != 0;
        s.procentniPruh = (a.DalsiVlastnosti & kAtrProcentniPruh) != 0;
        s.barva = (a.DalsiVlastnosti & kAtrBarva) != 0;
        s.stav = (a.DalsiVlastnosti & kAtrStavovaIkona) != 0;
        s.skupina = a.SkupinaNastav;
        s.bublina = a.Hint;
        sloupce.push_back(std::move(s));
    }
    return sloupce;
}

QString zakodujSloupec(const SloupecPrehledu& s) {
    const QStringList pole{s.jmenoSys,
                           s.jmeno,
                           s.jmenoZkr,
                           QString::number(s.sirka),
                           s.maska,
                           cislo(s.verejny),
                           cislo(s.sumovat),
                           cislo(s.tisknout),
                           QString::number(s.pozice),
                           cislo(s.klic),
                           cislo(s.vyzadovany),
                           jedenRadek(s.konverze),
                           s.atributOrvianu,
                           QString::number(s.systemovyFiltr),
                           QString::number(s.poradiTrideni),
                           cislo(s.sestupne),
                           cislo(s.obrazek),
                           cislo(s.procentniPruh),
                           cislo(s.barva),
                           cislo(s.stav),
                           s.skupina,
                           jedenRadek(s.bublina),
                           cislo(s.formatovanyText),
                           cislo(s.odkaz)};
    return pole.join(kOddelovacPoli);
}

QString definiceSloupcu(const TplgDefinice& d, const TplgVychoziNastaveniBrowse& b) {
    QStringList definice;
    for (const auto& s : sloupcePrehledu(d, b))
        definice.append(zakodujSloupec(s));
    return definice.join(u'\r');
}

} // namespace provozmat
