// Finishing operations: the wage records, the finish rows of the event log, the skipped earlier
// operations, the closed rows, the order quantity and the weight that a finish leaves; and the
// finishes that are refused or fail, which leave every table as it was and bring their message.

#include "UkonceniFixture.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace provozmat;
using namespace provozmat::test;

namespace {

// What the finish screens put on one operation of the set (by its routing row's Doklad).
struct Vstup {
    int doklad;
    double kusy;
    double zmetky = 0;
    bool konecne = false;
    double hmotnost = 0;
    bool mnozstvi = false;
    std::vector<double> pozice = {}; // quantities issued of material 100002, one position each
};

struct Pripad {
    const char* nazev;
    const char* scenar;     // the log before the finish, as scenario lines
    std::vector<Vstup> set; // finished by worker 101 at 09:00:00, in this order
    std::vector<const char*> priprava = {};
};

// Log rows: ID|Akce|worker|Doklad|IDKolegy|PomocnikProIDKolegy|ID1|time|CelkCasS|KusyDobre|KusySpatne_neopr
// Wage records, in booking order: Doklad|worker|kusy_odv|kusy_zmet_neopr|Sk_cas_S
struct Ukonceni : Pripad {
    QStringList log;
    QStringList mzdy;
    const char* dotaz = ""; // a query of the order to finish ({} is its ID) and its rows
    QStringList vysledek = {};
};

struct Selhani : Pripad {
    const char* hlaseni;
};

class Dokonceni : public UkonceniProvoz {
protected:
    void priprav(const Pripad& p) {
        for (const char* davka : p.priprava)
            sql(QString::fromUtf8(davka).replace(QStringLiteral("{}"), QString::number(idPrikazu)));
        scenar(QString::fromUtf8(p.scenar));
    }

    // Loads the worker's runs of the set, sets their inputs and finishes them; the error's text.
    QString ukonci(const Pripad& p) {
        nastavCas("2026-08-26 09:00:00");
        std::vector<std::unique_ptr<TOperace>> operace;
        TOperaceArr set;
        for (const Vstup& v : p.set) {
            auto o = beh(101, v.doklad);
            o->KusyOdvadene = v.kusy;
            o->PocetZmetku = v.zmetky;
            o->KonecneOdvedeni = v.konecne;
            o->HmotPrevazeni = v.hmotnost;
            o->UpravitZadaneMnozstvi = v.mnozstvi;
            for (const double mnozstvi : v.pozice) {
                TMaterial m;
                m.IDPrKVazby =
                    hodnota(QStringLiteral("SELECT ID FROM TabPrKVazby WHERE IDPrikaz=%1 AND Doklad=2")
                                .arg(idPrikazu))
                        .toInt();
                m.DokladPrKVazby = 2;
                m.Sklad = QStringLiteral("001");
                TVydej pozice;
                pozice.Sklad = QStringLiteral("001");
                pozice.Mnozstvi = mnozstvi;
                m.arrVydeje.push_back(pozice);
                o->Materialy.push_back(m);
            }
            set.push_back(o.get());
            operace.push_back(std::move(o));
        }
        return chybaVolani([&] { operace.front()->UkoncitOperaci(set); });
    }

    QStringList logPrikazu() {
        return radky(QStringLiteral(
            "SELECT t.ID, t.Akce, cz.Cislo, t.Doklad, t.IDKolegy, t.PomocnikProIDKolegy, t.ID1,\r\n"
            "  t.DatumPor, t.CelkCasS, t.KusyDobre, t.KusySpatne_neopr\r\n"
            "FROM KTab_LCDTerminal7EK t LEFT OUTER JOIN TabCisZam cz ON cz.ID=t.IDZam\r\n"
            "ORDER BY t.ID"));
    }

    QStringList mzdy() {
        return radky(QStringLiteral(
                         "SELECT m.DokladPrPostup, cz.Cislo, m.kusy_odv, m.kusy_zmet_neopr, m.Sk_cas_S\r\n"
                         "FROM TabPrikazMzdyAZmetky m LEFT OUTER JOIN TabCisZam cz ON cz.ID=m.Zamestnanec\r\n"
                         "WHERE m.IDPrikaz=%1 ORDER BY m.ID")
                         .arg(idPrikazu));
    }

    // Finish rows (11, and 41 of a finished run) whose wage record is missing or says something else
    // than the row: another worker, routing row, pieces, scrap or time; and booked rows (11, 41, 70)
    // whose three times differ.
    QStringList nesouhlasiSeMzdou() {
        return radky(
            QStringLiteral("SELECT t.ID FROM KTab_LCDTerminal7EK t\r\n"
                           "LEFT OUTER JOIN TabPrikazMzdyAZmetky m ON m.ID=t.IDMzdy\r\n"
                           "LEFT OUTER JOIN KTab_LCDTerminal7EK z ON z.ID=t.PomocnikProIDKolegy\r\n"
                           "WHERE ((t.Akce=11 OR (t.Akce=41 AND z.IDKolegy>0))\r\n"
                           "    AND (m.ID IS NULL OR m.Zamestnanec<>t.IDZam OR m.DokladPrPostup<>t.Doklad OR "
                           "m.kusy_odv<>t.KusyDobre\r\n"
                           "      OR m.kusy_zmet_neopr<>t.KusySpatne_neopr OR m.Sk_cas_S<>t.CelkCasS))\r\n"
                           "  OR (t.Akce IN (11,41,70) AND t.KusyDobre IS NOT NULL\r\n"
                           "    AND (t.S_cas_obsluhy_s<>t.CelkCasS OR t.Sk_Strojni_Cas<>t.CelkCasS))\r\n"
                           "ORDER BY t.ID"));
    }
};

class Dokoncene : public Dokonceni, public ::testing::WithParamInterface<Ukonceni> {};

TEST_P(Dokoncene, LeaveTheirBookings) {
    const Ukonceni& u = GetParam();
    priprav(u);
    EXPECT_EQ(ukonci(u), QString());
    EXPECT_EQ(logPrikazu(), u.log);
    EXPECT_EQ(mzdy(), u.mzdy);
    if (*u.dotaz) {
        EXPECT_EQ(radky(QString::fromUtf8(u.dotaz).replace(QStringLiteral("{}"), QString::number(idPrikazu))),
                  u.vysledek);
    }
    EXPECT_EQ(nesouhlasiSeMzdou(), QStringList());
    EXPECT_EQ(porusenaPravidla(), QStringList());
}

constexpr const char* kZakazka = "SELECT p.kusy_zad, pe._puvodniZadaneMnozstvi, kz.Hmotnost, "
                                 "CONVERT(INT, kze._Dunar_FyzyckyPrevazeno)\r\n"
                                 "FROM TabPrikaz p LEFT OUTER JOIN TabPrikaz_EXT pe ON pe.ID=p.ID\r\n"
                                 "INNER JOIN TabKmenZbozi kz ON kz.ID=p.IDTabKmen\r\n"
                                 "LEFT OUTER JOIN TabKmenZbozi_EXT kze ON kze.ID=kz.ID WHERE p.ID={}";

constexpr const char* kUzavreneRadky =
    "SELECT N'postup', p.Doklad, CONVERT(INT, p.Uzavreno), CASE WHEN p.AutorUzavreni IS NULL THEN 0 ELSE 1 "
    "END\r\n"
    "FROM TabPrPostup p WHERE p.IDPrikaz={}\r\n"
    "UNION ALL SELECT N'kusovník', k.Doklad, CONVERT(INT, k.uzavreno), CASE WHEN k.AutorUzavreni IS NULL "
    "THEN 0 "
    "ELSE 1 END\r\n"
    "FROM TabPrKVazby k WHERE k.IDPrikaz={}\r\n"
    "UNION ALL SELECT N'jiné', COUNT(*), 0, 0 FROM TabPrPostup p WHERE p.IDPrikaz<>{} AND p.Uzavreno=1";

Ukonceni dokonceni(Pripad p, QStringList log, QStringList mzdy, const char* dotaz = "",
                   QStringList vysledek = {}) {
    Ukonceni u;
    static_cast<Pripad&>(u) = std::move(p);
    u.log = std::move(log);
    u.mzdy = std::move(mzdy);
    u.dotaz = dotaz;
    u.vysledek = std::move(vysledek);
    return u;
}

const std::vector<Ukonceni> kUkonceni = {
    dokonceni({"OneOperationWithoutAHelper",
               "2026-08-26 08:00:00 T1 101 start A000000203B",
               {{.doklad = 3, .kusy = 10, .mnozstvi = true}}},
              {"1|10|101|3|2|-|1|08:00:00|-|-|-", "2|11|101|3|1|-|1|09:00:00|3600|10|0"}, {"3|101|10|0|3600"},
              kZakazka, {"40|-|1.25|0"}),
    // Another terminal of the worker, its clock ahead, started the run after this finish's time.
    dokonceni({"AFinishBeforeItsStartIsDatedAtTheStart",
               "2026-08-26 09:30:00 T2 101 start A000000203B",
               {{.doklad = 3, .kusy = 10}}},
              {"1|10|101|3|2|-|1|09:30:00|-|-|-", "2|11|101|3|1|-|1|09:30:00|0|10|0"}, {"3|101|10|0|0"}),
    dokonceni({"AHelperHalfTheTimeSharesThePiecesButNotTheScrap",
               "2026-08-26 08:00:00 T1 101 start A000000203B\n"
               "2026-08-26 08:30:00 T1 101 helper-in A000000203B 102",
               {{.doklad = 3, .kusy = 10, .zmetky = 2}}},
              {"1|10|101|3|4|-|1|08:00:00|-|-|-", "2|40|102|3|3|1|-|08:30:00|-|-|-",
               "3|41|102|3|2|1|-|09:00:00|1800|3.333333|0", "4|11|101|3|1|-|1|09:00:00|3600|6.666667|2"},
              {"3|101|6.666667|2|3600", "3|102|3.333333|0|1800"},
              "SELECT Kusy_real, Kusy_zmet FROM TabPrPostup WHERE IDPrikaz={} AND Doklad=3", {"10|2"}),
    dokonceni({"TheRemainderOfTheSplitGoesToTheMainWorker",
               "2026-08-26 08:00:00 T1 101 start A000000203B\n"
               "2026-08-26 08:00:00 T1 101 helper-in A000000203B 102\n"
               "2026-08-26 08:00:00 T1 101 helper-in A000000203B 103",
               {{.doklad = 3, .kusy = 10}}},
              {"1|10|101|3|6|-|1|08:00:00|-|-|-", "2|40|102|3|4|1|-|08:00:00|-|-|-",
               "3|40|103|3|5|1|-|08:00:00|-|-|-", "4|41|102|3|2|1|-|09:00:00|3600|3.333333|0",
               "5|41|103|3|3|1|-|09:00:00|3600|3.333333|0", "6|11|101|3|1|-|1|09:00:00|3600|3.333334|0"},
              {"3|101|3.333334|0|3600", "3|102|3.333333|0|3600", "3|103|3.333333|0|3600"}),
    dokonceni({"AHelperWhoLeftEarlierIsBookedToo",
               "2026-08-26 08:00:00 T1 101 start A000000203B\n"
               "2026-08-26 08:00:00 T1 101 helper-in A000000203B 102\n"
               "2026-08-26 08:30:00 T1 101 helper-out A000000203B 102",
               {{.doklad = 3, .kusy = 10}}},
              {"1|10|101|3|4|-|1|08:00:00|-|-|-", "2|40|102|3|3|1|-|08:00:00|-|-|-",
               "3|41|102|3|2|1|-|08:30:00|1800|3.333333|0", "4|11|101|3|1|-|1|09:00:00|3600|6.666667|0"},
              {"3|101|6.666667|0|3600", "3|102|3.333333|0|1800"}),
    dokonceni({"AHelperOfAGroupIsBookedOnEachOperation",
               "2026-08-26 08:00:00 T1 101 start A000000201B\n"
               "2026-08-26 08:00:00 T1 101 start A000000202B\n"
               "2026-08-26 08:00:00 T1 101 helper-in A000000201B 102",
               {{.doklad = 1, .kusy = 10}, {.doklad = 2, .kusy = 10}}},
              {"1|10|101|1|7|-|1|08:00:00|-|-|-", "2|10|101|2|8|-|2|08:00:00|-|-|-",
               "3|40|102|1|5|1|-|08:00:00|-|-|-", "4|40|102|2|6|2|-|08:00:00|-|-|-",
               "5|41|102|1|3|1|-|09:00:00|1800|5|0", "6|41|102|2|4|2|-|09:00:00|1800|5|0",
               "7|11|101|1|1|-|1|09:00:00|1800|5|0", "8|11|101|2|2|-|2|09:00:00|1800|5|0"},
              {"1|101|5|0|1800", "1|102|5|0|1800", "2|101|5|0|1800", "2|102|5|0|1800"}),
    dokonceni({"AGroupIsBookedByOperationNumberWithTheTimeShared",
               "2026-08-26 08:00:00 T1 101 start A000000201B\n"
               "2026-08-26 08:00:00 T1 101 start A000000202B",
               {{.doklad = 2, .kusy = 10}, {.doklad = 1, .kusy = 10}}},
              {"1|10|101|1|3|-|1|08:00:00|-|-|-", "2|10|101|2|4|-|2|08:00:00|-|-|-",
               "3|11|101|1|1|-|1|09:00:00|1800|10|0", "4|11|101|2|2|-|2|09:00:00|1800|10|0"},
              {"1|101|10|0|1800", "2|101|10|0|1800"}),
    dokonceni({"AnInterruptionIsNotBooked",
               "2026-08-26 08:00:00 T1 101 start A000000203B\n"
               "2026-08-26 08:20:00 T1 101 interrupt A000000203B\n"
               "2026-08-26 08:30:00 T1 101 resume A000000203B",
               {{.doklad = 3, .kusy = 10}}},
              {"1|10|101|3|4|-|1|08:00:00|-|-|-", "2|20|101|3|3|-|1|08:20:00|-|-|-",
               "3|21|101|3|2|-|1|08:30:00|600|-|-", "4|11|101|3|1|-|1|09:00:00|3000|10|0"},
              {"3|101|10|0|3000"}),
    dokonceni({"PiecesBeyondThoseWaitingAreBookedOnTheEarlierOperations",
               "2026-08-26 08:00:00 T1 101 start A000000203B",
               {{.doklad = 3, .kusy = 12}},
               {"UPDATE TabPrPostup SET KusyPredOperaci=10 WHERE IDPrikaz={} AND Doklad=3"}},
              {"1|10|101|3|4|-|1|08:00:00|-|-|-", "2|70|101|1|1|-|8|09:00:00|60|2|0",
               "3|70|101|2|1|-|9|09:00:00|180|2|0", "4|11|101|3|1|-|1|09:00:00|3600|12|0"},
              {"1|101|2|0|60", "2|101|2|0|180", "3|101|12|0|3600"}),
    dokonceni({"TheExcessOfTwoWorkersWithScrapIsBookedOnce",
               "2026-08-26 08:00:00 T1 101 start A000000203B\n"
               "2026-08-26 08:00:00 T1 101 helper-in A000000203B 102",
               {{.doklad = 3, .kusy = 12, .zmetky = 2}},
               {"UPDATE TabPrPostup SET KusyPredOperaci=10 WHERE IDPrikaz={} AND Doklad=3"}},
              {"1|10|101|3|4|-|1|08:00:00|-|-|-", "2|40|102|3|3|1|-|08:00:00|-|-|-",
               "3|41|102|3|2|1|-|09:00:00|3600|6|0", "4|11|101|3|1|-|1|09:00:00|3600|6|2",
               "5|70|102|1|2|-|8|09:00:00|60|4|0", "6|70|102|2|2|-|9|09:00:00|180|4|0"},
              {"3|101|6|2|3600", "1|102|4|0|60", "2|102|4|0|180", "3|102|6|0|3600"}),
    dokonceni({"FinalReportingClosesEveryRowOfTheOrder",
               "2026-08-26 08:00:00 T1 101 start A000000204B",
               {{.doklad = 4, .kusy = 10, .konecne = true}}},
              {"1|10|101|4|2|-|1|08:00:00|-|-|-", "2|11|101|4|1|-|1|09:00:00|3600|10|0"}, {"4|101|10|0|3600"},
              kUzavreneRadky,
              {"postup|1|1|1", "postup|2|1|1", "postup|3|1|1", "postup|4|1|1", "kusovník|1|1|1",
               "kusovník|2|1|1", "jiné|0|0|0"}),
    dokonceni({"TheLastPieceClosesTheOperationsOwnMaterial",
               "2026-08-26 08:00:00 T1 101 start A000000203B",
               {{.doklad = 3, .kusy = 40}}},
              {"1|10|101|3|2|-|1|08:00:00|-|-|-", "2|11|101|3|1|-|1|09:00:00|3600|40|0"}, {"3|101|40|0|3600"},
              kUzavreneRadky,
              {"postup|1|0|0", "postup|2|0|0", "postup|3|0|0", "postup|4|0|0", "kusovník|1|0|0",
               "kusovník|2|1|1", "jiné|0|0|0"}),
    dokonceni({"AnExcessRaisesTheOrderAndRemembersItsFirstQuantity",
               "2026-08-26 08:00:00 T1 101 start A000000203B",
               {{.doklad = 3, .kusy = 105, .zmetky = 3, .hmotnost = 2.5, .mnozstvi = true}},
               {"UPDATE TabPrikaz SET kusy_zad=100, kusy_ciste=100, kusy_zive=100 WHERE ID={}",
                "UPDATE TabPrPostup SET KusyPredOperaci=110 WHERE IDPrikaz={} AND Doklad=3"}},
              {"1|10|101|3|2|-|1|08:00:00|-|-|-", "2|11|101|3|1|-|1|09:00:00|3600|105|3"},
              {"3|101|105|3|3600"}, kZakazka, {"108|100|2.5|1"}),
    dokonceni({"ALaterExcessKeepsTheFirstQuantity",
               "2026-08-26 08:00:00 T1 101 start A000000203B",
               {{.doklad = 3, .kusy = 105, .zmetky = 3, .mnozstvi = true}},
               {"UPDATE TabPrikaz SET kusy_zad=100, kusy_ciste=100, kusy_zive=100 WHERE ID={}",
                "INSERT TabPrikaz_EXT(ID, _puvodniZadaneMnozstvi) VALUES ({}, 90)",
                "UPDATE TabPrPostup SET KusyPredOperaci=110 WHERE IDPrikaz={} AND Doklad=3"}},
              {"1|10|101|3|2|-|1|08:00:00|-|-|-", "2|11|101|3|1|-|1|09:00:00|3600|105|3"},
              {"3|101|105|3|3600"}, kZakazka, {"108|90|1.25|0"}),
};

INSTANTIATE_TEST_SUITE_P(Ukonceni, Dokoncene, ::testing::ValuesIn(kUkonceni),
                         [](const ::testing::TestParamInfo<Ukonceni>& info) { return info.param.nazev; });

class Neuspesne : public Dokonceni, public ::testing::WithParamInterface<Selhani> {};

TEST_P(Neuspesne, LeaveEveryTableAsItWas) {
    const Selhani& s = GetParam();
    priprav(s);
    const QStringList pred = otiskTabulek();
    EXPECT_EQ(ukonci(s), QString::fromUtf8(s.hlaseni));
    EXPECT_EQ(otiskTabulek(), pred);
    EXPECT_EQ(porusenaPravidla(), QStringList());
}

Selhani selhani(Pripad p, const char* hlaseni) {
    Selhani s;
    static_cast<Pripad&>(s) = std::move(p);
    s.hlaseni = hlaseni;
    return s;
}

// A wage-record procedure that books nothing and says nothing.
constexpr const char* kTichaMzda = "CREATE PROCEDURE dbo.hp_EvidenceOperace @IDPrikaz INT, @Doklad INT, @Alt "
                                   "NCHAR(1), @Kusy_odv NUMERIC(19,6),\r\n"
                                   "  @Kusy_zmet_neopr NUMERIC(19,6) = 0, @DatumZahajeniOp DATETIME = NULL, "
                                   "@DatumUkonceniOp DATETIME = NULL,\r\n"
                                   "  @Sk_Cas_S NUMERIC(19,6) = 0, @Sk_Cas_Obsluhy_S NUMERIC(19,6) = 0, "
                                   "@IDZam INT = NULL, @IDPracoviste INT = NULL\r\n"
                                   "AS\r\n"
                                   "RETURN 0";

// An order-quantity change that refuses without saying why.
constexpr const char* kTichaZmenaMnozstvi =
    "CREATE PROCEDURE dbo.hp_ZmenaKusyZadVyrPrikazu @IDPrikaz INT, @kusy_zad_new NUMERIC(19,6),\r\n"
    "  @kusy_ciste_new NUMERIC(19,6) = NULL, @prepocitatMatPol BIT = 1, @prepocitatOperace BIT = 1,\r\n"
    "  @prepocitatVyrCis BIT = 1, @prepocitatOPNzTPV BIT = 0, @prepocitatVedProd BIT = 0\r\n"
    "AS\r\n"
    "RETURN 1";

const std::vector<Selhani> kSelhani = {
    selhani({"AnOpenHostEditor",
             "2026-08-26 08:00:00 T1 101 start A000000204B\n"
             "2026-08-26 08:10:00 T1 101 helper-in A000000204B 102",
             {{.doklad = 4, .kusy = 45, .zmetky = 1, .konecne = true, .hmotnost = 3, .mnozstvi = true}},
             {"UPDATE TabPrPostup SET BlokovaniEditoru=1 WHERE IDPrikaz={} AND Doklad=2",
              "UPDATE TabPrPostup SET KusyPredOperaci=60 WHERE IDPrikaz={} AND Doklad=4"}},
            "Řádek je otevřen v editoru jiného uživatele, nelze jej nyní změnit."),
    selhani({"ARowOfAnInvalidDeviation",
             "2026-08-26 08:00:00 T1 101 start A000000204B",
             {{.doklad = 4, .kusy = 10, .konecne = true}},
             {"INSERT TabCOdchylek(Cislo, Nazev, platnost) VALUES (N'OD9', N'Zrušená', 0)",
              "UPDATE TabPrKVazby SET IDOdchylkyOd=(SELECT ID FROM TabCOdchylek WHERE Cislo=N'OD9') "
              "WHERE IDPrikaz={} AND Doklad=1"}},
            "Řádek pochází z neplatné odchylky, nelze jej změnit."),
    selhani({"AWageRecordFailingWithoutAnError",
             "2026-08-26 08:00:00 T1 101 start A000000203B\n"
             "2026-08-26 08:30:00 T1 101 helper-in A000000203B 102",
             {{.doklad = 3, .kusy = 10}},
             {"DROP PROCEDURE dbo.hp_EvidenceOperace", kTichaMzda}},
            "Ukončení operace nebylo zapsáno: procedura hp_EvidenceOperace skončila s výsledkem 0."),
    selhani(
        {"AnEarlierOperationFailingWithoutAnError",
         "2026-08-26 08:00:00 T1 101 start A000000203B",
         {{.doklad = 3, .kusy = 12}},
         {"UPDATE TabPrPostup SET KusyPredOperaci=10 WHERE IDPrikaz={} AND Doklad=3",
          "DROP PROCEDURE dbo.hp_EvidenceOperace", kTichaMzda}},
        "Ukončení operace nebylo zapsáno: procedura KEP_EvidencePredeslychOperaci skončila s výsledkem 1."),
    selhani({"AnOrderQuantityChangeFailingWithoutAnError",
             "2026-08-26 08:00:00 T1 101 start A000000203B",
             {{.doklad = 3, .kusy = 41, .hmotnost = 2, .mnozstvi = true}},
             {"UPDATE TabPrPostup SET KusyPredOperaci=50 WHERE IDPrikaz={} AND Doklad=3",
              "DROP PROCEDURE dbo.hp_ZmenaKusyZadVyrPrikazu", kTichaZmenaMnozstvi}},
            "Ukončení operace nebylo zapsáno: procedura hp_ZmenaKusyZadVyrPrikazu skončila s výsledkem 1."),
    selhani({"MaterialShortOnAnEarlierOperation",
             "2026-08-26 08:00:00 T1 101 start A000000203B",
             {{.doklad = 3, .kusy = 12}},
             {"UPDATE TabPrPostup SET KusyPredOperaci=10 WHERE IDPrikaz={} AND Doklad=3",
              "UPDATE TabPrKVazby SET Mnoz_skut_realizovane=0 WHERE IDPrikaz={} AND Doklad=1"}},
            "Na operaci   10 není odvedeno dostatečné množství: 100 100001 Plech"),
    selhani(
        {"NegativeGoodPieces", "2026-08-26 08:00:00 T1 101 start A000000203B", {{.doklad = 3, .kusy = -1}}},
        "Počet dobrých kusů nesmí být záporný."),
    selhani({"NegativeScrap",
             "2026-08-26 08:00:00 T1 101 start A000000203B",
             {{.doklad = 3, .kusy = 1, .zmetky = -1}}},
            "Počet zmetků nesmí být záporný."),
    selhani({"ANegativeIssue",
             "2026-08-26 08:00:00 T1 101 start A000000203B",
             {{.doklad = 3, .kusy = 1, .pozice = {1, -2}}}},
            "Množství k výdeji nesmí být záporné."),
    selhani({"AnInterruptedOperation",
             "2026-08-26 08:00:00 T1 101 start A000000203B\n"
             "2026-08-26 08:20:00 T1 101 interrupt A000000203B",
             {{.doklad = 3, .kusy = 10}}},
            "Ukončit operaci lze pouze u zahájené operace."),
    selhani(
        {"PartOfAGroup",
         "2026-08-26 08:00:00 T1 101 start A000000201B\n"
         "2026-08-26 08:00:00 T1 101 start A000000202B",
         {{.doklad = 1, .kusy = 10}}},
        "Sdružené operace musí být odváděny zároveň. Zkontrolujte jestli jsou všechny Vaše operace na tomto "
        "pracovišti ve stavu zahájeno."),
};

INSTANTIATE_TEST_SUITE_P(Ukonceni, Neuspesne, ::testing::ValuesIn(kSelhani),
                         [](const ::testing::TestParamInfo<Selhani>& info) { return info.param.nazev; });

// A second terminal (or a second press) finishing a run that is finished meanwhile writes nothing.
TEST_F(Dokonceni, ARunFinishedMeanwhileIsRefused) {
    scenar(QStringLiteral("2026-08-26 08:00:00 T1 101 start A000000203B"));
    nastavCas("2026-08-26 09:00:00");
    auto prvni = beh(101, 3);
    auto druhy = beh(101, 3);
    prvni->KusyOdvadene = druhy->KusyOdvadene = 10;
    TOperaceArr nic;
    prvni->UkoncitOperaci(nic);
    const QStringList pred = otiskTabulek();
    EXPECT_EQ(chybaVolani([&] { druhy->UkoncitOperaci(nic); }),
              QStringLiteral("Ukončit operaci lze pouze u zahájené operace."));
    EXPECT_EQ(otiskTabulek(), pred);
}

// Two terminals of the worker finish his run at the same moment, each from its own thread and
// connection: one finish is booked, the other is refused and writes nothing.
TEST_F(Dokonceni, TwoTerminalsFinishingOneRunAtOnceBookItOnce) {
    scenar(QStringLiteral("2026-08-26 08:00:00 T1 101 start A000000203B\n"
                          "2026-08-26 08:10:00 T1 101 helper-in A000000203B 102"));
    const QString handle = QString::number(beh(101, 3)->IDLogLCD);
    QString chyby[2];
    const auto ukonci = [&](int terminal, Host h) {
        RecordedDialogs dialogy;
        TGlobalData gd(h, dialogy);
        gd.PrihlasitZamestnance(QStringLiteral("101"));
        TOperace o(gd, h, handle, ioIDLogLCD);
        o.KusyOdvadene = 10;
        o.PocetZmetku = 1;
        TOperaceArr nic;
        chyby[terminal] = chybaVolani([&] { o.UkoncitOperaci(nic); });
    };
    const Host prvni = jinyTerminal();
    const Host druhy = jinyTerminal();
    std::thread vlakno([&] { ukonci(1, druhy); });
    ukonci(0, prvni);
    vlakno.join();
    const QStringList obe = {chyby[0], chyby[1]};
    EXPECT_EQ(obe.count(QString()), 1) << obe.join(u'|').toStdString();
    EXPECT_EQ(obe.count(QStringLiteral("Ukončit operaci lze pouze u zahájené operace.")), 1)
        << obe.join(u'|').toStdString();
    EXPECT_EQ(hodnota(QStringLiteral("SELECT COUNT(*) FROM KTab_LCDTerminal7EK WHERE Akce=11")), "1");
    EXPECT_EQ(hodnota(QStringLiteral("SELECT COUNT(*) FROM KTab_LCDTerminal7EK WHERE Akce=41")), "1");
    EXPECT_EQ(hodnota(QStringLiteral("SELECT COUNT(*) FROM TabPrikazMzdyAZmetky")), "2");
    EXPECT_EQ(hodnota(QStringLiteral("SELECT CONVERT(INT, SUM(kusy_zmet_neopr)) FROM TabPrikazMzdyAZmetky")),
              "1");
    EXPECT_EQ(nesouhlasiSeMzdou(), QStringList());
    EXPECT_EQ(porusenaPravidla(), QStringList());
}

// A failed finish leaves nothing behind in the session either: the same terminal finishes again.
TEST_F(Dokonceni, AFinishAfterAFailedOneSucceeds) {
    sql(QStringLiteral("UPDATE TabPrPostup SET BlokovaniEditoru=1 WHERE IDPrikaz=%1 AND Doklad=1")
            .arg(idPrikazu));
    scenar(QStringLiteral("2026-08-26 08:00:00 T1 101 start A000000204B"));
    nastavCas("2026-08-26 09:00:00");
    auto o = beh(101, 4);
    o->KusyOdvadene = 10;
    o->KonecneOdvedeni = true;
    TOperaceArr nic;
    EXPECT_EQ(chybaVolani([&] { o->UkoncitOperaci(nic); }),
              QStringLiteral("Řádek je otevřen v editoru jiného uživatele, nelze jej nyní změnit."));
    sql(QStringLiteral("UPDATE TabPrPostup SET BlokovaniEditoru=NULL"));
    EXPECT_EQ(chybaVolani([&] { o->UkoncitOperaci(nic); }).toStdString(), "");
    EXPECT_EQ(mzdy(), QStringList{"4|101|10|0|3600"});
    EXPECT_EQ(porusenaPravidla(), QStringList());
}

// A finish screen at a grouping workplace calls the finish for one operation of the group without
// the set: nothing happens and nothing is said; the main screen finishes the set afterwards.
TEST_F(Dokonceni, OneOperationOfAGroupAloneDoesNothing) {
    scenar(QStringLiteral("2026-08-26 08:00:00 T1 101 start A000000201B\n"
                          "2026-08-26 08:00:00 T1 101 start A000000202B"));
    nastavCas("2026-08-26 09:00:00");
    auto o = beh(101, 1);
    o->KusyOdvadene = 10;
    const QStringList pred = otiskTabulek();
    TOperaceArr nic;
    EXPECT_EQ(chybaVolani([&] { o->UkoncitOperaci(nic); }), QString());
    EXPECT_EQ(otiskTabulek(), pred);
    EXPECT_TRUE(dialogyPracovnika(101).chyby.isEmpty());
}

} // namespace
