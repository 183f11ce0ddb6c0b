// Helpers joining (40) and leaving (41) a started operation. Both act for the main worker and the
// helper, so both workers are locked.

#include "engine/AkceLogu.h"
#include "engine/Operace.h"
#include "engine/Prechod.h"
#include "engine/SkupinaRadku.h"

namespace provozmat {

namespace {

sql::Sql deklaracePomocnika(std::int32_t idLogLCD, std::int32_t idPomocnika) {
    return sql::statement(
        "DECLARE @IDLogLCD INT, @IDZamestnanec INT, @AkceZahajeni INT, @AkceZahajeniPomocnika INT,\r\n"
        "  @Dnes DATETIME\r\n"
        "SELECT @IDLogLCD={}, @IDZamestnanec={}, @AkceZahajeni={}, @AkceZahajeniPomocnika={}",
        {sql::integer(idLogLCD), sql::integer(idPomocnika), sql::integer(akce::kZahajeni),
         sql::integer(akce::kPomocnik)});
}

sql::Sql zamekHlavnihoAPomocnika() {
    return "SELECT ID=IDZam FROM KTab_LCDTerminal7EK WHERE ID=@IDLogLCD UNION SELECT @IDZamestnanec";
}

// Refuses, with the method's message, a start row that is no longer running (finished, interrupted,
// unattended or cancelled by another terminal).
sql::Sql vyzadujZahajeny(const QString& hlaseni) {
    return sql::statement("  IF NOT EXISTS (SELECT * FROM KTab_LCDTerminal7EK m WITH (UPDLOCK, HOLDLOCK)\r\n"
                          "      WHERE m.ID=@IDLogLCD AND m.Akce=@AkceZahajeni AND m.IDKolegy IS NULL)\r\n"
                          "    RAISERROR({},16,1)\r\n",
                          {sql::raiserrorMessage(hlaseni)});
}

} // namespace

void TOperace::PrihlasitPomocnika(std::int32_t aIdZamestnanec) {
    const QString hlaseni = QStringLiteral("Pomocník se může přihlásit jen k zahájené operaci.");
    vyzadujStav(akce::kZahajeni, hlaseni);
    // The helper is busy with a run of his own that is started (not interrupted, not unattended),
    // an open interruption or an open helper row; an unattended run of his own does not keep him.
    const sql::Sql telo =
        vyzadujZahajeny(hlaseni) +
        sql::statement(
            "  IF NOT EXISTS (SELECT * FROM TabCisZam WHERE ID=@IDZamestnanec)\r\n"
            "    RAISERROR(N'Zaměstnanec nebyl nalezen.',16,1)\r\n"
            "  IF EXISTS (SELECT * FROM KTab_LCDTerminal7EK tz WITH (UPDLOCK, HOLDLOCK)\r\n"
            "      WHERE tz.IDZam=@IDZamestnanec AND tz.Akce<>{} AND tz.IDKolegy IS NULL)\r\n"
            "    RAISERROR(N'Pomocník nesmí mít zahájenu jinou operaci.',16,1)\r\n"
            "  SET @Dnes=GETDATE()\r\n"
            "  INSERT INTO KTab_LCDTerminal7EK (Akce, DatumPor, IDZam, IDPracoviste, IDPrikaz, Doklad, "
            "Alt,\r\n"
            "    PomocnikProIDKolegy)\r\n"
            "  SELECT @AkceZahajeniPomocnika, @Dnes, @IDZamestnanec, z.IDPracoviste, z.IDPrikaz, z.Doklad, "
            "z.Alt, "
            "z.ID\r\n"
            "  FROM KTab_LCDTerminal7EK m\r\n"
            "  INNER JOIN KTab_LCDTerminal7EK z WITH (UPDLOCK, HOLDLOCK) ON z.Akce=@AkceZahajeni\r\n"
            "    AND ISNULL(z.IDKolegy,0)<=0 AND {}\r\n"
            "  WHERE m.ID=@IDLogLCD\r\n"
            "  ORDER BY z.ID\r\n",
            {sql::integer(akce::kBezobsluzny), skupina::radkySkupiny()});
    prechod::spust(FOrvian, prechod::davka(deklaracePomocnika(IDLogLCD, aIdZamestnanec),
                                           zamekHlavnihoAPomocnika(), telo));
}

void TOperace::OdhlasitPomocnika(std::int32_t aIdZamestnanec) {
    const QString hlaseni = QStringLiteral("Pomocník se může ohlašovat jen ze zahájené operace.");
    vyzadujStav(akce::kZahajeni, hlaseni);
    // A helper who is not present is left as he is: nothing is written and nothing reported.
    const sql::Sql telo = vyzadujZahajeny(hlaseni) +
                          "  EXEC dbo.KEP_UkonciPomocnikaProIDLogZahajeni @IDLogLCD=@IDLogLCD, "
                          "@IDZam=@IDZamestnanec\r\n";
    prechod::spust(FOrvian, prechod::davka(deklaracePomocnika(IDLogLCD, aIdZamestnanec),
                                           zamekHlavnihoAPomocnika(), telo));
}

} // namespace provozmat
