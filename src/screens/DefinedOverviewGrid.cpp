#include "screens/DefinedOverviewGrid.h"

#include <QFontMetrics>

namespace provozmat {

namespace {

TypSloupce typMrizky(DruhSloupcePrehledu druh) {
    switch (druh) {
    case DruhSloupcePrehledu::Cislo:
        return TypSloupce::Cislo;
    case DruhSloupcePrehledu::Datum:
        return TypSloupce::Datum;
    case DruhSloupcePrehledu::Zaskrtavatko:
        return TypSloupce::Zaskrtavatko;
    case DruhSloupcePrehledu::Text:
        break;
    }
    return TypSloupce::Text;
}

} // namespace

DefinedOverviewGrid::DefinedOverviewGrid(TTypovanaMrizka& mrizka, const Host& host, const QString& view,
                                         bool vsechny)
    : mrizka_(mrizka), host_(host), view_(DefinedOverview::nazevSys(view)),
      sloupce_(DefinedOverview::sloupce(host, view, vsechny)) {
    std::vector<SloupecMrizky> sloupceMrizky;
    for (const SloupecDefPrehledu& s : sloupce_)
        sloupceMrizky.push_back(SloupecMrizky{.nazevKomponenty = s.jmeno,
                                              .nazev = s.jmeno,
                                              .titulek = s.titulek,
                                              .typ = typMrizky(s.druh),
                                              .maska = s.maska,
                                              .viditelny = s.viditelny,
                                              .sirka = sirka(s, mrizka_.font())});
    mrizka_.nastavSloupce(std::move(sloupceMrizky));
}

int DefinedOverviewGrid::sirka(const SloupecDefPrehledu& sloupec, const QFont& pismo) {
    if (sloupec.sirkaZnaku <= 0)
        return kVychoziSirka;
    return sloupec.sirkaZnaku * QFontMetrics(pismo).horizontalAdvance(u'X');
}

void DefinedOverviewGrid::nactiZnovu(const sql::Sql& dotaz, bool ponechatVyber, const QString& klic) {
    const QString sloupecKlice = view_ + u'_' + klic;
    QString vybrany;
    const bool bylVybran = ponechatVyber && mrizka_.aktualniRadek() >= 0;
    if (bylVybran)
        vybrany = mrizka_.hodnota(mrizka_.aktualniRadek(), sloupecKlice).toString().trimmed();

    mrizka_.model().nastavRadky(DefinedOverview::radky(host_, dotaz, sloupce_));

    if (!bylVybran)
        return;
    for (int r = 0; r < mrizka_.model().rowCount(); ++r)
        if (mrizka_.hodnota(r, sloupecKlice).toString().trimmed() == vybrany) {
            mrizka_.selectRow(r);
            mrizka_.setCurrentIndex(mrizka_.model().index(r, 0));
            return;
        }
}

} // namespace provozmat
