// Interruptions (20/21) and unattended running (30/31) of a started operation. Each affected start
// row gets an opening row of its own and points to it with the negative ID; closing writes a
// closing row per opening row and lets the start rows run again.

#include "engine/AkceLogu.h"
#include "engine/Operace.h"
#include "engine/Prechod.h"
#include "engine/SkupinaRadku.h"

namespace provozmat {

namespace {

sql::Sql zamekVlastnikaRadku() {
    return "SELECT ID=IDZam FROM KTab_LCDTerminal7EK WHERE ID=@IDLogLCD";
}

// Fills @Skupina with the rows z of the group of the selected row m that are in the state given.
sql::Sql vyberSkupiny(const sql::Sql& stavRadku) {
    return sql::statement("  DECLARE @Skupina TABLE (ID INT NOT NULL PRIMARY KEY)\r\n"
                          "  DECLARE @IDRadku INT, @IDNovy INT\r\n"
                          "  INSERT INTO @Skupina (ID)\r\n"
                          "  SELECT z.ID FROM KTab_LCDTerminal7EK m\r\n"
                          "  INNER JOIN KTab_LCDTerminal7EK z WITH (UPDLOCK, HOLDLOCK) ON {} AND {}\r\n"
                          "  WHERE m.ID=@IDLogLCD\r\n"
                          "  SELECT @IDRadku=MIN(ID) FROM @Skupina\r\n",
                          {stavRadku, skupina::radkySkupiny()});
}

sql::Sql dalsiRadekSkupiny() {
    return "    SELECT @IDRadku=MIN(ID) FROM @Skupina WHERE ID>@IDRadku\r\n";
}

} // namespace

void TOperace::prevezmiStav(HostQuery& vysledek, int akceLCD) {
    if (vysledek.eof() || vysledek.value(0).isNull())
        return;
    IDLogLCD = vysledek.value(0).toInt();
    AkceLCD = akceLCD;
}

void TOperace::zahajStav(int novaAkce, const QString& hlaseniStavu) {
    vyzadujStav(akce::kZahajeni, hlaseniStavu);
    // An operation that has or had a helper cannot run unattended.
    const sql::Sql bezPomocniku =
        novaAkce == akce::kBezobsluzny
            ? sql::Sql(
                  "  IF EXISTS (SELECT * FROM KTab_LCDTerminal7EK WHERE PomocnikProIDKolegy=@IDLogLCD)\r\n"
                  "    RAISERROR(N'Operace v bezobslužném provozu nesmí mít pomocníky.',16,1)\r\n")
            : sql::Sql();
    const sql::Sql deklarace = sql::statement(
        "DECLARE @IDLogLCD INT, @AkceZahajeni INT, @AkceNova INT, @DatumAkt DATETIME, @IDVysledek INT\r\n"
        "SELECT @IDLogLCD={}, @AkceZahajeni={}, @AkceNova={}",
        {sql::integer(IDLogLCD), sql::integer(akce::kZahajeni), sql::integer(novaAkce)});
    const sql::Sql telo = sql::statement(
        "  IF NOT EXISTS (SELECT * FROM KTab_LCDTerminal7EK m WITH (UPDLOCK, HOLDLOCK)\r\n"
        "      WHERE m.ID=@IDLogLCD AND m.Akce=@AkceZahajeni AND m.IDKolegy IS NULL)\r\n"
        "    RAISERROR({},16,1)\r\n"
        "{}"
        "  SET @DatumAkt=GETDATE()\r\n"
        "{}"
        "  WHILE @IDRadku IS NOT NULL\r\n"
        "  BEGIN\r\n"
        "    INSERT INTO KTab_LCDTerminal7EK (Akce, DatumPor, IDZam, IDPracoviste, IDPrikaz, Doklad, "
        "Alt, ID1)\r\n"
        "    SELECT @AkceNova, @DatumAkt, z.IDZam, z.IDPracoviste, z.IDPrikaz, z.Doklad, z.Alt, z.ID1\r\n"
        "    FROM KTab_LCDTerminal7EK z WHERE z.ID=@IDRadku\r\n"
        "    SET @IDNovy=SCOPE_IDENTITY()\r\n"
        "    UPDATE KTab_LCDTerminal7EK SET IDKolegy=-@IDNovy WHERE ID=@IDRadku\r\n"
        "    IF @IDRadku=@IDLogLCD SET @IDVysledek=@IDNovy\r\n"
        "{}"
        "  END\r\n",
        {sql::raiserrorMessage(hlaseniStavu), bezPomocniku,
         vyberSkupiny("z.Akce=@AkceZahajeni AND z.IDKolegy IS NULL"), dalsiRadekSkupiny()});
    HostQuery q = prechod::otevri(
        FOrvian, prechod::davka(deklarace, zamekVlastnikaRadku(), telo, "  SELECT ID=@IDVysledek\r\n"));
    prevezmiStav(q, novaAkce);
}

void TOperace::ukonciStav(int otevrenaAkce, int zaviraciAkce, const QString& hlaseniStavu) {
    vyzadujStav(otevrenaAkce, hlaseniStavu);
    const sql::Sql deklarace = sql::statement(
        "DECLARE @IDLogLCD INT, @AkceOtevrena INT, @AkceZaviraci INT, @AkceZahajeni INT, @CasDo DATETIME,\r\n"
        "  @CasOd DATETIME, @CasDoRadku DATETIME, @CelkCasS INT, @IDVysledek INT\r\n"
        "SELECT @IDLogLCD={}, @AkceOtevrena={}, @AkceZaviraci={}, @AkceZahajeni={}",
        {sql::integer(IDLogLCD), sql::integer(otevrenaAkce), sql::integer(zaviraciAkce),
         sql::integer(akce::kZahajeni)});
    // The closing moment is now, or a row's own start when that is later (a clock set back), for
    // that row only.
    const sql::Sql telo = sql::statement(
        "  IF NOT EXISTS (SELECT * FROM KTab_LCDTerminal7EK m WITH (UPDLOCK, HOLDLOCK)\r\n"
        "      WHERE m.ID=@IDLogLCD AND m.Akce=@AkceOtevrena AND m.IDKolegy IS NULL)\r\n"
        "    RAISERROR({},16,1)\r\n"
        "  SET @CasDo=GETDATE()\r\n"
        "{}"
        "  WHILE @IDRadku IS NOT NULL\r\n"
        "  BEGIN\r\n"
        "    SELECT @CasOd=z.DatumPor FROM KTab_LCDTerminal7EK z WHERE z.ID=@IDRadku\r\n"
        "    SET @CasDoRadku=CASE WHEN @CasDo<@CasOd THEN @CasOd ELSE @CasDo END\r\n"
        "    SET @CelkCasS=DATEDIFF(SECOND,@CasOd,@CasDoRadku)\r\n"
        "    INSERT INTO KTab_LCDTerminal7EK (IDKolegy, Akce, DatumPor, IDZam, IDPracoviste, IDPrikaz, "
        "Doklad, Alt,\r\n"
        "      ID1, CelkCasS)\r\n"
        "    SELECT z.ID, @AkceZaviraci, @CasDoRadku, z.IDZam, z.IDPracoviste, z.IDPrikaz, z.Doklad, z.Alt, "
        "z.ID1,\r\n"
        "      @CelkCasS\r\n"
        "    FROM KTab_LCDTerminal7EK z WHERE z.ID=@IDRadku\r\n"
        "    SET @IDNovy=SCOPE_IDENTITY()\r\n"
        "    UPDATE KTab_LCDTerminal7EK SET IDKolegy=@IDNovy WHERE ID=@IDRadku\r\n"
        "    IF @IDRadku=@IDLogLCD\r\n"
        "      SELECT @IDVysledek=s.ID FROM KTab_LCDTerminal7EK s\r\n"
        "      WHERE s.IDKolegy=-@IDRadku AND s.Akce=@AkceZahajeni\r\n"
        "    UPDATE s SET IDKolegy=NULL FROM KTab_LCDTerminal7EK s\r\n"
        "    INNER JOIN KTab_LCDTerminal7EK z ON z.ID=@IDRadku AND s.IDZam=z.IDZam\r\n"
        "    WHERE s.IDKolegy=-@IDRadku\r\n"
        "{}"
        "  END\r\n",
        {sql::raiserrorMessage(hlaseniStavu),
         vyberSkupiny("z.Akce=@AkceOtevrena AND ISNULL(z.IDKolegy,0)<=0"), dalsiRadekSkupiny()});
    HostQuery q = prechod::otevri(
        FOrvian, prechod::davka(deklarace, zamekVlastnikaRadku(), telo, "  SELECT ID=@IDVysledek\r\n"));
    prevezmiStav(q, akce::kZahajeni);
}

void TOperace::PrerusitOperaci() {
    zahajStav(akce::kPreruseni, QStringLiteral("Přerušit lze pouze zahájenou operaci"));
}

void TOperace::UkoncitPreruseni() {
    ukonciStav(akce::kPreruseni, akce::kUkonceniPreruseni,
               QStringLiteral("Ukončit přerušení lze pouze u přerušené operace."));
}

void TOperace::ZahajitBezosluznyProvoz() {
    zahajStav(akce::kBezobsluzny, QStringLiteral("Bezobslužný provoz lze zahájit pouze na zahájené operaci"));
}

void TOperace::UkoncitBezobsluznyProvoz() {
    ukonciStav(akce::kBezobsluzny, akce::kUkonceniBezobsluzneho,
               QStringLiteral("Ukončit bezobslužný provoz lze pouze u bezobslužné operace."));
}

} // namespace provozmat
