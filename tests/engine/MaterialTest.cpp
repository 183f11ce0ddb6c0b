// The material of a finish: the list with its requirements and stock positions, replacement of an
// item, a bill-of-material row added from the terminal.

#include "MaterialProvoz.h"

#include <gtest/gtest.h>

#include <vector>

using namespace provozmat;
using namespace provozmat::test;

namespace {

class Material : public MaterialProvoz {
protected:
    // The operation of routing row Doklad with that many good pieces reported.
    std::unique_ptr<TOperace> operace(int doklad, double kusy) {
        auto o = podleKodu(101, doklad);
        o->KusyOdvadene = kusy;
        return o;
    }
    const TMaterial& material(const TMaterialy& materialy, const QString& regCis) {
        for (const TMaterial& m : materialy)
            if (m.CisloZbozi == QStringLiteral("100 ") + regCis)
                return m;
        ADD_FAILURE() << "no material " << regCis.toStdString();
        static const TMaterial zadny;
        return zadny;
    }
    int pocetRadkuKusovniku() { return hodnota("SELECT COUNT(*) FROM TabPrKVazby").toInt(); }
};

TEST_F(Material, TheRequirementIsTheRowsShareOfTheRoutingRowsPiecesTruncatedOrWholeForAnIndivisibleUnit) {
    struct Pripad {
        double kusy;
        const char* polozka;
        const char* pozadovano;
    };
    const std::vector<Pripad> pripady = {
        {10, "PLECH", "2"},      // 8 kg for 40 pieces, 10 reported
        {3, "PLECH", "0.6"},     //
        {3, "SROUB", "1"},       // 0.75 of an indivisible unit
        {4, "SROUB", "1"},       // exactly one stays one
        {10, "SROUB", "3"},      // 2.5
        {10, "MIKRO", "0.0017"}, // 0.00175 truncated, not rounded
        {0, "PLECH", "0"},       //
        {12.5, "KABEL", "1.25"}, //
    };
    for (const Pripad& p : pripady) {
        auto o = operace(2, p.kusy);
        const TMaterial& m = material(o->GetMaterialyPodleKusyOdvadene(0), QString::fromUtf8(p.polozka));
        EXPECT_EQ(popis(m).section(u'|', 5, 5), p.pozadovano) << p.polozka << " for " << p.kusy << " pieces";
    }
    EXPECT_TRUE(dialogyPracovnika(101).chyby.isEmpty());
}

TEST_F(Material, TheFirstOperationAlsoTakesTheRowsWithoutAnOperationAndNoRowThatDoesNotQualify) {
    struct Pripad {
        int doklad;
        QStringList seznam;
    };
    const std::vector<Pripad> pripady = {
        {1, {"5 100 BARVA", "7 100 BARVA", "6 100 DRAT"}},
        {2, {"3 100 KABEL", "4 100 MIKRO", "1 100 PLECH", "2 100 SROUB"}},
        {3, {}},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(seznam(operace(p.doklad, 10)->GetMaterialyPodleKusyOdvadene(0)), p.seznam) << p.doklad;

    auto o = operace(2, 10);
    const TMaterialy& materialy = o->GetMaterialyPodleKusyOdvadene(0);
    EXPECT_EQ(popis(materialy[2]), "1|100 PLECH|Plech|M01|47|2|0|-|-|A-01//30/0 A-02//12/0 V-OBR//5/0");
    EXPECT_EQ(popis(materialy[0]), "3|100 KABEL|Kabel|M01|15|1|0|VC|-|A-01/K1/2/0 A-02/K3/3/0");
}

TEST_F(Material,
       PositionsAreSerialStockForASerialTrackedItemAndOnlyTheProcessingLocationWhenTheWorkplaceHasOne) {
    struct Pripad {
        const char* nazev;
        const char* priprava;
        const char* polozka;
        QStringList pozice;
    };
    const std::vector<Pripad> pripady = {
        {"every location with stock", "", "PLECH", {"A-01//30/M01", "A-02//12/M01", "V-OBR//5/M01"}},
        {"serial numbers in stock, each capped by its quantity",
         "",
         "KABEL",
         {"A-01/K1/2/M01", "A-02/K3/3/M01"}},
        {"the same stock of an item not tracked",
         "UPDATE TabKmenZbozi SET KontrolaVyrC=N'N' WHERE RegCis=N'KABEL'",
         "KABEL",
         {"A-01/K1/2/M01", "A-02//4/M01", "A-02/K3/3/M01"}},
        {"the processing location",
         "UPDATE TabCPraco_EXT SET _UmisteniZpracovaniVP=N'V-OBR'",
         "PLECH",
         {"V-OBR//5/M01"}},
        {"nothing at the processing location",
         "UPDATE TabCPraco_EXT SET _UmisteniZpracovaniVP=N'V-OBR'",
         "KABEL",
         {}},
    };
    for (const Pripad& p : pripady) {
        sql("UPDATE TabCPraco_EXT SET _UmisteniZpracovaniVP=NULL UPDATE TabKmenZbozi SET KontrolaVyrC=N'A' "
            "WHERE "
            "RegCis=N'KABEL'");
        sql(QString::fromUtf8(p.priprava));
        auto o = operace(2, 10);
        EXPECT_EQ(pozice(material(o->GetMaterialyPodleKusyOdvadene(0), QString::fromUtf8(p.polozka))),
                  p.pozice)
            << p.nazev;
    }
}

TEST_F(Material, TheListIsLoadedOnceAndARowIsAppendedOnlyWhenEverythingWasRead) {
    auto o = operace(2, 10);
    TMaterialy& materialy = o->GetMaterialyPodleKusyOdvadene(0);
    EXPECT_EQ(&materialy, &o->Materialy);
    materialy[2].arrVydeje[0].Mnozstvi = 3;
    sql("UPDATE TabPrKVazby SET mnoz_zad=80 WHERE Doklad=1 UPDATE TabPrKVazby SET operace=N'  20' WHERE "
        "Doklad=6");
    o->KusyOdvadene = 20;
    EXPECT_EQ(popis(o->GetMaterialyPodleKusyOdvadene(0)[2]),
              "1|100 PLECH|Plech|M01|47|2|0|-|-|A-01//30/3 A-02//12/0 V-OBR//5/0")
        << "a later call returns the list as it was, the worker's quantities included";

    const QString drat = hodnota("SELECT ID FROM TabPrKVazby WHERE Doklad=6");
    o->GetMaterialyPodleKusyOdvadene(drat.toInt());
    ASSERT_EQ(seznam(o->Materialy),
              QStringList({"3 100 KABEL", "4 100 MIKRO", "1 100 PLECH", "2 100 SROUB", "6 100 DRAT"}));
    EXPECT_EQ(o->Materialy[4].MnozstviPozadovano, 0.5) << "the appended row takes the pieces reported now";
    o->GetMaterialyPodleKusyOdvadene(hodnota("SELECT ID FROM TabPrKVazby WHERE Doklad=8").toInt());
    EXPECT_EQ(o->Materialy.size(), 5u) << "a row that does not qualify is not appended";

    // A routing row without pieces fails with the server's division error and changes nothing.
    sql("UPDATE TabPrPostup SET Kusy_zad=0");
    EXPECT_EQ(chybaVolani([&] { o->GetMaterialyPodleKusyOdvadene(drat.toInt()); }),
              "Divide by zero error encountered.");
    EXPECT_EQ(o->Materialy.size(), 5u);
    auto nova = operace(2, 10);
    EXPECT_EQ(chybaVolani([&] { nova->GetMaterialyPodleKusyOdvadene(0); }),
              "Divide by zero error encountered.");
    EXPECT_TRUE(nova->Materialy.empty());
}

TEST_F(Material, QuantitiesToIssueAreTheSumsOfThePositions) {
    auto o = operace(2, 10);
    TMaterialy& materialy = o->GetMaterialyPodleKusyOdvadene(0);
    EXPECT_FALSE(o->JeNecoKVydani());
    materialy[0].arrVydeje[0].Mnozstvi = 1;
    materialy[0].arrVydeje[1].Mnozstvi = 0.5;
    EXPECT_FALSE(o->JeNecoKVydani()) << "until recomputed";
    o->prepoctiMnozstviKvydeji();
    EXPECT_EQ(materialy[0].MnozstviKVydeji, 1.5);
    EXPECT_EQ(materialy[2].MnozstviKVydeji, 0);
    EXPECT_TRUE(o->JeNecoKVydani());

    o->NactiVydeje(0);
    EXPECT_EQ(popis(materialy[0]).section(u'|', 9), "A-01/K1/2/0 A-02/K3/3/0")
        << "reloaded positions start at 0";
    o->prepoctiMnozstviKvydeji();
    EXPECT_FALSE(o->JeNecoKVydani());
    EXPECT_EQ(chybaVolani([&] { o->NactiVydeje(4); }), "Materiál 4 v seznamu materiálů operace není.");
}

TEST_F(Material, AReplacementNeedsAStockCardInTheMaterialsWarehouseAndKeepsTheRowAndTheRequirement) {
    auto o = operace(2, 10);
    TMaterialy& materialy = o->GetMaterialyPodleKusyOdvadene(0);
    materialy[2].arrVydeje[0].Mnozstvi = 3;
    const QString plech = popis(materialy[2]);
    const std::int32_t idRadku = materialy[2].IDPrKVazby;

    o->ZamenaMaterialu(2, idPolozky("PLECH"));
    EXPECT_EQ(popis(materialy[2]), "1|100 PLECH|Plech|M01|47|2|3|-|-|A-01//30/3 A-02//12/0 V-OBR//5/0")
        << "the same item only recomputes the quantity to issue";

    o->ZamenaMaterialu(2, idPolozky("CIZI"));
    EXPECT_EQ(popis(materialy[2]).section(u'|', 0, 5), plech.section(u'|', 0, 5)) << "no stock card in M01";
    EXPECT_FALSE(materialy[2].provedenaZamena);

    o->ZamenaMaterialu(2, idPolozky("NAHRADA"));
    EXPECT_EQ(popis(materialy[2]), "1|100 NAHRADA|Nahrada|M01|20|2|0|-|zamena|A-01//20/0");
    EXPECT_EQ(materialy[2].IDPrKVazby, idRadku);
    EXPECT_EQ(materialy[2].IDKmenZbozi, idPolozky("NAHRADA"));
    EXPECT_FALSE(o->JeNecoKVydani());

    o->ZamenaMaterialu(0, idPolozky("NOVY"));
    EXPECT_EQ(popis(materialy[0]).section(u'|', 1, 1), "100 KABEL") << "Novy has no stock card";
    o->ZamenaMaterialu(0, idPolozky("NAHRADA"));
    EXPECT_EQ(popis(materialy[0]), "3|100 NAHRADA|Nahrada|M01|20|1|0|-|zamena|A-01//20/0")
        << "the serial-number tracking follows the new item";
    EXPECT_EQ(chybaVolani([&] { o->ZamenaMaterialu(-1, idPolozky("NAHRADA")); }),
              "Materiál -1 v seznamu materiálů operace není.");
    EXPECT_EQ(pocetRadkuKusovniku(), 13) << "a replacement writes nothing";
}

TEST_F(Material, AnAddedItemIsWrittenAtOnceAsTheNextRowOfTheOperationAndListed) {
    auto o = operace(2, 10);
    o->GetMaterialyPodleKusyOdvadene(0);
    o->PridaniMaterialu(idPolozky("NOVY"));
    EXPECT_EQ(
        hodnota(
            "SELECT CONVERT(NVARCHAR(10), k.Doklad)+'|'+k.operace+'|'+CONVERT(NVARCHAR(30), k.mnoz_zad)+'|'"
            "+kz.RegCis+'|'+CONVERT(NVARCHAR(10), k.vyssi-p.IDTabKmen)+'|'+CONVERT(NVARCHAR(30), k.DavkaTPV)"
            "+'|'+CONVERT(NVARCHAR(30), k.mnozstvi)+'|'+CONVERT(NVARCHAR(30), k.mnozstviSeZtratou)+'|'"
            "+CONVERT(NVARCHAR(1), k.predzpracovano)+'|'+k.Sklad FROM TabPrKVazby k "
            "INNER JOIN TabKmenZbozi kz ON kz.ID=k.nizsi INNER JOIN TabPrikaz p ON p.ID=k.IDPrikaz "
            "WHERE k.Doklad=14"),
        "14|  20|1.000000|NOVY|0|2.000000|0.050000|0.050000|0|M01");
    ASSERT_EQ(o->Materialy.size(), 5u);
    EXPECT_EQ(popis(o->Materialy[4]), "14|100 NOVY|Novy|M01|0|0.25|0|-|-|");

    sql("UPDATE TabPrikaz SET StavPrikazu=20");
    auto uvolneny = operace(2, 10);
    uvolneny->PridaniMaterialu(idPolozky("NAHRADA"));
    EXPECT_EQ(hodnota("SELECT CONVERT(INT, predzpracovano) FROM TabPrKVazby WHERE Doklad=15"), "1");
    EXPECT_EQ(seznam(uvolneny->Materialy), QStringList({"15 100 NAHRADA"}))
        << "only the new row is appended to a list not loaded yet";
}

TEST_F(Material, AnItemThatCannotBeAddedWritesNothing) {
    struct Pripad {
        const char* nazev;
        const char* priprava;
        std::int32_t polozka; // 0: Novy
    };
    const std::vector<Pripad> pripady = {
        {"unknown item", "", 999999},
        {"an item row without quantity", "UPDATE TabPrikazP SET mnoz_zad=0", 0},
        {"no item row of the part", "DELETE TabPrikazP", 0},
    };
    for (const Pripad& p : pripady) {
        sql(QString::fromUtf8(p.priprava));
        auto o = operace(2, 10);
        o->GetMaterialyPodleKusyOdvadene(0);
        EXPECT_EQ(chybaVolani([&] { o->PridaniMaterialu(p.polozka ? p.polozka : idPolozky("NOVY")); }),
                  "Nelze založit položku kusovníku.")
            << p.nazev;
        EXPECT_EQ(pocetRadkuKusovniku(), 13) << p.nazev;
        EXPECT_EQ(o->Materialy.size(), 4u) << p.nazev;
    }
}

} // namespace
