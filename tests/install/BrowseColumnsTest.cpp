// The column definitions of a host browse as the installation registers them, for the
// terminal's event-log browse.

#include "DefinitionFixture.h"

#include "definitions/CompiledDefinitions.h"
#include "definitions/Preparation.h"
#include "install/BrowseColumns.h"

#include <gtest/gtest.h>

using namespace provozmat;
using namespace provozmat::test;

namespace {

class BrowseColumns : public ::testing::Test {
protected:
    BrowseColumns() { pripravDefinice(d, pluginOwner(), h.host); }

    TplgVychoziNastaveniBrowse& terminal() { return d.browse[b_LCDTerminal]; }
    TplgAtributTabulky& sloupec(const char* jmeno) {
        for (auto& a : d.tabulky[t_LCDTerminal]->Atributy)
            if (a.JmenoSys == QLatin1String(jmeno))
                return a;
        throw std::logic_error(jmeno);
    }
    // The definition of one column, with the field separator written as "|" and the line
    // mark of value lists as "~".
    QString definice(const char* jmeno) {
        for (const QString& radek : definiceSloupcu(d, terminal()).split(u'\r'))
            if (radek.startsWith(QLatin1String(jmeno) + QChar(1)))
                return QString(radek).replace(QChar(1), u'|').replace(QChar(2), u'~');
        return {};
    }

    PreparedHost h;
    TplgDefinice d = zkompilovaneDefinice();
};

TEST_F(BrowseColumns, OneDefinitionPerColumnInColumnOrder) {
    const QStringList radky = definiceSloupcu(d, terminal()).split(u'\r');
    ASSERT_EQ(radky.size(), static_cast<qsizetype>(d.tabulky[t_LCDTerminal]->Atributy.size()));
    for (qsizetype i = 0; i < radky.size(); ++i) {
        EXPECT_EQ(radky[i].count(QChar(1)), 23) << radky[i].toStdString();
        EXPECT_TRUE(radky[i].startsWith(
            d.tabulky[t_LCDTerminal]->Atributy[static_cast<std::size_t>(i)].JmenoSys + QChar(1)));
    }
}

TEST_F(BrowseColumns, TheTerminalBrowsesColumns) {
    // name|caption|short|width|mask|public|sum|print|position|key|required|values|host|filter|
    // sort|desc|picture|bar|colour|state|group|bubble|rich text|link
    EXPECT_EQ(definice("ID"), "ID|Systémové číslo|Sys.č.|0||0|0|1|0|1|1|||0|0|0|0|0|0|0|||0|0");
    EXPECT_EQ(definice("Akce"),
              "Akce|Akce||0||1|0|1|1|0|0|10=Zahájení operace~11=Ukončení operace~20=Zahájení prostoje~"
              "21=Ukončení prostoje~30=Zahájení bezobslužný provoz~31=Ukončení bezobslužńý provoz~"
              "40=Zahájení pomocníka~41=Ukončení pomocníka~70=Aut.evidence předešlých~||0|0|0|0|0|0|0|||0|0");
    EXPECT_EQ(definice("CelkCasS"), "CelkCasS|Celkový čas [sec]||0||1|1|1|5|0|0|||0|0|0|0|0|0|0|||0|0");
    // Computed by the view only, public by its own flag, not among the default columns.
    EXPECT_EQ(definice("CelkCasN"), "CelkCasN|Celkový čas [min]||0||1|1|1|0|0|0|||0|0|0|0|0|0|0|||0|0");
    EXPECT_EQ(definice("IDZam"), "IDZam|||0||0|0|1|0|0|0|||0|0|0|0|0|0|0|||0|0");
}

TEST_F(BrowseColumns, SortFiltersFlagsAndLineBreaks) {
    terminal().ORDERBY = " DatumPor  DESC \rIDZam ASC\r";
    terminal().AttrFor_sqlIDObdobi = "idzam";
    terminal().AttrFor_sqlRadaUctenek = "Alt";
    d.tabulky[t_LCDTerminal]->PrimarniKlic = "IDPrikaz, Doklad";
    sloupec("IPTerm").DalsiVlastnosti = kAtrObrazek | kAtrBarva;
    sloupec("NazevTerm").DalsiVlastnosti = kAtrProcentniPruh | kAtrStavovaIkona;
    sloupec("NazevTerm").Hint = "první\r\ndruhá\rtřetí";
    sloupec("NazevTerm").SkupinaNastav = "Terminál";

    EXPECT_EQ(definice("DatumPor"), "DatumPor|Datum pořízení||0||1|0|1|2|0|0|||0|1|1|0|0|0|0|||0|0");
    // Listed in the sort only: public because it is sorted.
    EXPECT_EQ(definice("IDZam"), "IDZam|||0||1|0|1|0|0|0|||4|2|0|0|0|0|0|||0|0");
    EXPECT_EQ(definice("Alt"), "Alt|Alternativa||0||0|0|1|0|0|0|||7|0|0|0|0|0|0|||0|0");
    EXPECT_EQ(definice("ID"), "ID|Systémové číslo|Sys.č.|0||0|0|1|0|0|1|||0|0|0|0|0|0|0|||0|0")
        << "a table with its own key leaves ID an ordinary required column";
    EXPECT_EQ(definice("Doklad"), "Doklad|Doklad||0||0|0|1|0|1|1|||0|0|0|0|0|0|0|||0|0");
    EXPECT_EQ(definice("IPTerm"), "IPTerm|IP adresa terminálu||0||1|0|1|0|0|0|||0|0|0|1|0|1|0|||0|0");
    EXPECT_EQ(definice("NazevTerm"),
              "NazevTerm|Název terminálu||0||1|0|1|0|0|0|||0|0|0|0|1|0|1|Terminál|první~druhá~třetí|0|0");
}

TEST_F(BrowseColumns, AStarShowsThePublicColumnsInOrder) {
    // The control-procedure header's list is written "*,".
    const auto& hlavicka = d.browse[b_KontrolniPostupHlavicka];
    int ocekavana = 0;
    for (const auto& s : sloupcePrehledu(d, hlavicka)) {
        const auto* a = d.atribut(t_KontrolniPostupHlavicka, s.jmenoSys);
        EXPECT_EQ(s.pozice, a->Verejny == vTrue ? ++ocekavana : 0) << s.jmenoSys.toStdString();
        EXPECT_EQ(s.verejny, a->Verejny == vTrue) << s.jmenoSys.toStdString();
    }
    EXPECT_GT(ocekavana, 0);
}

TEST_F(BrowseColumns, ABrowseWithoutAMainTableHasNoColumns) {
    terminal().HlavniTabulka = tZadna;
    EXPECT_EQ(definiceSloupcu(d, terminal()), "");
}

} // namespace
