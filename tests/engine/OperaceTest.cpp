// Loading an operation by bar code and by log row, and the change of workplace before a start.

#include "Provoz.h"

#include "engine/AkceLogu.h"

#include <QLocale>

#include <utility>

#include <gtest/gtest.h>

using namespace provozmat;
using namespace provozmat::test;

namespace {

class Nacteni : public Provoz {};

TEST_F(Nacteni, ByBarCodeTheCurrentRoutingRowWithItsOrderPartAndWorkplace) {
    const QLocale predtim;
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    auto o = podleKodu(101, 1);
    QLocale::setDefault(predtim);
    EXPECT_EQ(o->Doklad, 1);
    EXPECT_EQ(o->Alt, "A");
    EXPECT_EQ(o->labelOperace, "10 / Řezání")
        << "the deviation row sharing the bar code is not the operation";
    EXPECT_EQ(o->labelPrikaz, "VP/000001");
    EXPECT_EQ(o->labelDilec, "600 600001 / Pohon");
    EXPECT_EQ(o->labelKusyZive, "12.5");
    EXPECT_EQ(o->labelPracoviste, "SDR / Svařovna");
    EXPECT_EQ(o->UmisteniZpracovaniVP, "V-OBR");
    EXPECT_EQ(o->KZKontrolaVyrC, "A");
    EXPECT_TRUE(o->PovolitNovyMaterial);
    EXPECT_FALSE(o->ZjednuduseniEvidenceLCD);
    EXPECT_FALSE(o->Odvadeci);
    EXPECT_EQ(o->Prikaz_VolneMnozstviProVyrCis, -2) << "twelve serial numbers of a ten-piece order";
    EXPECT_EQ(o->Prikaz_kusy_zive, 10);
    EXPECT_EQ(o->IDLogLCD, 0);
    EXPECT_EQ(o->AkceLCD, 0);
    EXPECT_EQ(o->ID1, o->ID);

    auto odvadeci = podleKodu(101, 5);
    EXPECT_TRUE(odvadeci->Odvadeci);
    EXPECT_TRUE(odvadeci->KonecneOdvedeni);
    EXPECT_TRUE(dialogyPracovnika(101).chyby.isEmpty());
}

TEST_F(Nacteni, ByTheRowOfAnInterruptionTheRunInItsStateAtItsWorkplace) {
    auto start = podleKodu(101, 3);
    start->ZmenaPracoviste(hodnota("SELECT ID FROM TabCPraco WHERE Pracoviste=N'SDR'"));
    start->ZahajitOperaci();
    behPracovnika(101, 3)->PrerusitOperaci();
    auto o = behPracovnika(101, 3);
    EXPECT_EQ(o->AkceLCD, akce::kPreruseni);
    EXPECT_EQ(o->IDLogLCD, 2);
    EXPECT_EQ(o->ident2, "2");
    EXPECT_EQ(o->Doklad, 3);
    EXPECT_EQ(o->labelOperace, "30 / Soustružení");
    EXPECT_EQ(o->labelPracoviste, "SDR / Svařovna") << "the run's workplace, not the routing row's";
}

TEST_F(Nacteni, WhatIsNotFoundIsShownAndRefusedByEveryTransition) {
    sql("UPDATE TabPrPostup SET Barcode=N'A000000199B' WHERE IDOdchylkyDo IS NOT NULL");
    struct Pripad {
        const char* ident;
        TypIdentOperace typ;
    };
    for (const Pripad& p :
         {Pripad{"A000000199B", ioBarcode}, Pripad{"A000000777B", ioBarcode}, Pripad{"999", ioIDLogLCD},
          Pripad{"12; DELETE KTab_LCDTerminal7EK", ioIDLogLCD}}) {
        auto& dialogy = dialogyPracovnika(101);
        dialogy.chyby.clear();
        TOperace o(terminalPracovnika(101), host, QString::fromUtf8(p.ident), p.typ);
        EXPECT_EQ(dialogy.chyby, QStringList{"Operace nebyla nalezena."}) << p.ident;
        EXPECT_EQ(o.ID, 0);
        EXPECT_EQ(o.IDLogLCD, 0);
        EXPECT_EQ(chybaVolani([&] { o.ZahajitOperaci(); }), "Operace není načtena");
        EXPECT_EQ(chybaVolani([&] { o.ZahajitViceOperaci(); }), "Operace není načtena");
        EXPECT_EQ(chybaVolani([&] { o.PrerusitOperaci(); }), "Operace není načtena");
        EXPECT_EQ(chybaVolani([&] { o.PrihlasitPomocnika(idZamestnance(102)); }), "Operace není načtena");
    }
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(Nacteni, AnEmptyIdentifierOrARoutingRowWithoutWorkplaceIsAnError) {
    sql("UPDATE TabPrPostup SET pracoviste=NULL WHERE Doklad=6");
    auto& gd = terminalPracovnika(101);
    EXPECT_EQ(chybaVolani([&] { TOperace(gd, host, QString(), ioBarcode); }), "Čárový kód nebyl zadán.");
    EXPECT_EQ(chybaVolani([&] { TOperace(gd, host, QString(), ioIDLogLCD); }),
              "Nebyl zadán identifikátor logu operace.");
    EXPECT_EQ(chybaVolani([&] { podleKodu(101, 6); }), "Na operaci není vyplněno pracoviště.");
}

TEST_F(Nacteni, AChangeOfWorkplaceThatFailsIsShownAndChangesNothing) {
    auto o = podleKodu(101, 1);
    const std::int32_t puvodni = o->IDPracoviste;
    auto& dialogy = dialogyPracovnika(101);
    const std::pair<const char*, const char*> pripady[] = {{"", "Identifikátor pracoviště nebyl zadán."},
                                                           {"9999", "Pracoviště nebylo nalezeno"},
                                                           {"PRO", "Pracoviště nebylo nalezeno"}};
    for (const auto& [ident, hlaseni] : pripady) {
        dialogy.chyby.clear();
        o->ZmenaPracoviste(QString::fromUtf8(ident));
        EXPECT_EQ(dialogy.chyby, QStringList{QString::fromUtf8(hlaseni)}) << ident;
        EXPECT_EQ(o->IDPracoviste, puvodni);
        EXPECT_EQ(o->labelPracoviste, "SDR / Svařovna");
    }
    dialogy.chyby.clear();
    o->ZmenaPracoviste(hodnota("SELECT ID FROM TabCPraco WHERE Pracoviste=N'PRO'"));
    EXPECT_TRUE(dialogy.chyby.isEmpty());
    EXPECT_EQ(o->labelPracoviste, "PRO / Soustruh");
    EXPECT_EQ(o->UmisteniZpracovaniVP, "V-OBR");
}

} // namespace
