#include "engine/PrehledOperaci.h"

#include "engine/AkceLogu.h"
#include "engine/PlatnaHlavickaKontroly.h"

namespace provozmat::prehledOperaci {

QString nazevView() {
    return QStringLiteral("hvw__LCDPrehledOperaci7EK");
}

QString titulek() {
    return QStringLiteral("Vnitřní přehled operací");
}

namespace {

// One arm of the body: the start rows that pass the given test of IDKolegy.
sql::Sql beh(const sql::Sql& otevreny) {
    // PocetPomocniku counts the helpers present now (open helper rows), the ones the log-out offers.
    return sql::statement(
        "SELECT X_ID=PrP.ID, X_IDPrikaz=PrP.IDPrikaz, X_Doklad=PrP.Doklad, X_Alt=PrP.Alt,\r\n"
        "  X_IDZamestnanec=T.IDZam, X_IDPracoviste=PrP.pracoviste, X_IDKmenZbozi=KZ.ID,\r\n"
        "  X_CisloZakazky=ISNULL(Z.CisloZakazky,''), X_ID1Operace=PrP.ID1,\r\n"
        "  X_IDLogLCD=ISNULL(TPrerABezob.ID,T.ID),\r\n"
        "  X_MaKontrolniPostup=CASE WHEN KPH.ID IS NULL THEN 0 ELSE 1 END,\r\n"
        "  PrikazRada=P.Rada, PrikazCislo=P.Prikaz, SkupZbo=KZ.SkupZbo, RegCis=KZ.RegCis, "
        "Nazev1_KZ=KZ.Nazev1,\r\n"
        "  Kusy_zad=PrP.Kusy_zad, Kusy_Zive=PrP.Kusy_zive,\r\n"
        "  PocetPomocniku=(SELECT COUNT(*) FROM KTab_LCDTerminal7EK H\r\n"
        "    WHERE H.PomocnikProIDKolegy=T.ID AND H.Akce={} AND H.IDKolegy IS NULL),\r\n"
        "  X_AkceLCD=ISNULL(TPrerABezob.Akce,T.Akce),\r\n"
        "  NazevAkce=CASE ISNULL(TPrerABezob.Akce,T.Akce) WHEN {} THEN {} WHEN {} THEN {} WHEN {} THEN {} "
        "END,\r\n"
        "  Operace=PrP.Operace, OperaceNazev=PrP.Nazev\r\n"
        "FROM KTab_LCDTerminal7EK T\r\n"
        "INNER JOIN TabPrikaz P ON P.ID=T.IDPrikaz\r\n"
        "INNER JOIN TabPrPostup PrP ON PrP.IDPrikaz=P.ID AND PrP.IDOdchylkyDo IS NULL AND "
        "PrP.Doklad=T.Doklad\r\n"
        "  AND PrP.Alt=T.Alt\r\n"
        "INNER JOIN TabKmenZbozi KZ ON KZ.ID=PrP.Dilec\r\n"
        "LEFT OUTER JOIN TabZakazka Z ON Z.ID=P.IDZakazka\r\n"
        "LEFT OUTER JOIN KTab_LCDTerminal7EK TPrerABezob ON TPrerABezob.ID=-T.IDKolegy\r\n"
        "  AND TPrerABezob.Akce IN ({},{})\r\n"
        "{}\r\n"
        "WHERE T.Akce={} AND {} AND T.PomocnikProIDKolegy IS NULL",
        {sql::integer(akce::kPomocnik), sql::integer(akce::kZahajeni),
         sql::text(akce::nazevStavu(akce::kZahajeni)), sql::integer(akce::kPreruseni),
         sql::text(akce::nazevStavu(akce::kPreruseni)), sql::integer(akce::kBezobsluzny),
         sql::text(akce::nazevStavu(akce::kBezobsluzny)), sql::integer(akce::kPreruseni),
         sql::integer(akce::kBezobsluzny), platnaHlavickaKontroly("T.IDPracoviste", "KZ", "P", "KPH"),
         sql::integer(akce::kZahajeni), otevreny});
}

} // namespace

sql::Sql telo() {
    // A run is not finished while its start row's IDKolegy is NULL (running) or not positive (an
    // open interruption or unattended row). The two tests are two arms, each a seek in the index on
    // IDZam,IDKolegy once the list's worker is pushed into them, so that a worker's list reads his
    // open runs, not his whole history.
    return beh("T.IDKolegy IS NULL") + "\r\nUNION ALL\r\n" + beh("T.IDKolegy<=0");
}

std::vector<TAttrOfDefPreh> sloupce() {
    const auto skryty = [](const char* nazev, const QString& titulek = {}, int sirka = 0) {
        return TAttrOfDefPreh{QString::fromUtf8(nazev), titulek, {}, false, sirka};
    };
    const auto viditelny = [](const char* nazev, const QString& titulek, int sirka) {
        return TAttrOfDefPreh{QString::fromUtf8(nazev), titulek, {}, true, sirka};
    };
    return {
        skryty("X_ID"),
        skryty("X_IDPrikaz"),
        skryty("X_Doklad", QStringLiteral("Doklad")),
        skryty("X_Alt", QStringLiteral("Alt")),
        skryty("X_IDZamestnanec"),
        skryty("X_IDPracoviste"),
        skryty("X_IDKmenZbozi"),
        skryty("X_CisloZakazky", QStringLiteral("Číslo zakázky")),
        skryty("X_ID1Operace"),
        skryty("X_IDLogLCD", {}, 6),
        skryty("X_MaKontrolniPostup"),
        viditelny("PrikazRada", QStringLiteral("Řada příkazu"), 20),
        viditelny("PrikazCislo", QStringLiteral("Příkaz"), 20),
        viditelny("SkupZbo", QStringLiteral("SZ"), 15),
        viditelny("RegCis", QStringLiteral("Reg. č."), 40),
        viditelny("Nazev1_KZ", QStringLiteral("Název 1"), 100),
        viditelny("Kusy_zad", QStringLiteral("Kusy zadané"), 30),
        viditelny("Kusy_Zive", QStringLiteral("Kusy živé"), 30),
        viditelny("PocetPomocniku", QStringLiteral("Počet pomocníků"), 35),
        skryty("X_AkceLCD"),
        viditelny("NazevAkce", QStringLiteral("Stav operace"), 45),
        viditelny("Operace", QStringLiteral("Operace"), 20),
        viditelny("OperaceNazev", QStringLiteral("Název operace"), 100),
    };
}

} // namespace provozmat::prehledOperaci
