// Starting operations: a single start, the whole-order start, the rule that offers the latter and
// the count of operations finished together.

#include "engine/AkceLogu.h"
#include "engine/Operace.h"
#include "engine/Prechod.h"
#include "engine/SkupinaRadku.h"

#include "base/PluginError.h"
#include "terminal/ConfigurationRow.h"
#include "terminal/GlobalData.h"

namespace provozmat {

namespace {

QString jizZahajena() {
    return QStringLiteral("Operace je již zahájena");
}

sql::Sql deklaraceZahajeni(const TOperace& o, std::int32_t idZamestnance) {
    return sql::statement(
        "DECLARE @IDPracoviste INT, @IDZamestnanec INT, @AkceZahajeni INT, @IDPrikaz INT, @Doklad INT,\r\n"
        "  @Alt NVARCHAR(1), @DatumPor DATETIME, @StrediskoKonfigurace NVARCHAR(30), @IDNovy INT\r\n"
        "SELECT @IDPracoviste={}, @IDZamestnanec={}, @AkceZahajeni={}, @IDPrikaz={}, @Doklad={}, @Alt={}",
        {sql::integer(o.IDPracoviste), sql::integer(idZamestnance), sql::integer(akce::kZahajeni),
         sql::integer(o.IDPrikaz), sql::integer(o.Doklad), sql::text(o.Alt)});
}

// The checks both starts make at the scanned operation's workplace, and the start time: at a
// grouping workplace the time of the worker's newest open row there, so that all the operations
// running there measure their time from one moment.
sql::Sql kontrolyZahajeni() {
    return sql::statement(
        "  IF EXISTS (SELECT * FROM TabCPraco WHERE ID=@IDPracoviste AND Blokovano=1)\r\n"
        "    RAISERROR(N'Pracoviště je blokováno.',16,1)\r\n"
        "  SELECT @StrediskoKonfigurace=Stredisko FROM TabCisZam WHERE ID=@IDZamestnanec\r\n"
        "  IF ISNULL(@StrediskoKonfigurace,'')=''\r\n"
        "    RAISERROR(N'Na zaměstnanci není vyplněno středisko',16,1)\r\n"
        "  IF EXISTS (SELECT * FROM KTab_LCDTerminal7EK t WITH (UPDLOCK, HOLDLOCK)\r\n"
        "      WHERE t.IDZam=@IDZamestnanec AND t.Akce<>@AkceZahajeni AND t.IDPracoviste=@IDPracoviste\r\n"
        "        AND ISNULL(t.IDKolegy,0)<=0)\r\n"
        "    RAISERROR(N'Na tomto pracovišti máte operaci, která není ve stavu zahájeno.',16,1)\r\n"
        "  IF {}\r\n"
        "    SELECT @DatumPor=MAX(t.DatumPor) FROM KTab_LCDTerminal7EK t WITH (UPDLOCK, HOLDLOCK)\r\n"
        "      WHERE t.IDZam=@IDZamestnanec AND t.IDPracoviste=@IDPracoviste AND ISNULL(t.IDKolegy,0)<=0\r\n"
        "  SET @DatumPor=ISNULL(@DatumPor,GETDATE())\r\n",
        {skupina::sdruzujiciPracoviste("@IDPracoviste")});
}

// Inserts the start row whose workplace, Doklad, Alt and ZahajSdruzene the select list (with its
// FROM, when it reads a table) gives
// and makes it the head of its run: ID1 = its own ID.
sql::Sql vlozeniStartu(const sql::Sql& hodnoty) {
    return sql::statement(
        "    INSERT INTO KTab_LCDTerminal7EK (Akce, DatumPor, IDZam, IDPrikaz, IDPracoviste, Doklad, Alt,\r\n"
        "      ZahajSdruzene)\r\n"
        "    SELECT @AkceZahajeni, @DatumPor, @IDZamestnanec, @IDPrikaz, {}\r\n"
        "    SET @IDNovy=SCOPE_IDENTITY()\r\n"
        "    UPDATE KTab_LCDTerminal7EK SET ID1=@IDNovy WHERE ID=@IDNovy\r\n",
        {hodnoty});
}

sql::Sql zamekZamestnance() {
    return "SELECT ID=@IDZamestnanec";
}

} // namespace

std::int32_t TOperace::vyzadujNezahajenou() {
    if (ID == 0)
        throw PluginError(QStringLiteral("Operace není načtena"));
    if (IDLogLCD != 0)
        throw PluginError(jizZahajena());
    return FGD.GetoZamestnanec().IDZamestnanec;
}

void TOperace::ZahajitOperaci() {
    const std::int32_t zamestnanec = vyzadujNezahajenou();
    const sql::Sql telo =
        kontrolyZahajeni() +
        sql::statement("  IF EXISTS (SELECT * FROM KTab_LCDTerminal7EK t WITH (UPDLOCK, HOLDLOCK)\r\n"
                       "      WHERE t.IDZam=@IDZamestnanec AND t.Akce=@AkceZahajeni AND "
                       "t.IDPrikaz=@IDPrikaz\r\n"
                       "        AND t.Doklad=@Doklad AND t.Alt=@Alt AND ISNULL(t.IDKolegy,0)<=0)\r\n"
                       "    RAISERROR({},16,1)\r\n",
                       {sql::raiserrorMessage(jizZahajena())}) +
        vlozeniStartu("@IDPracoviste, @Doklad, @Alt, 0");
    prechod::spust(FOrvian, prechod::davka(deklaraceZahajeni(*this, zamestnanec), zamekZamestnance(), telo));
}

void TOperace::ZahajitViceOperaci() {
    const std::int32_t zamestnanec = vyzadujNezahajenou();
    // The preset routing rows of the order without a run of this worker (a start row still running,
    // or an open interruption or unattended row, which carries the routing row too), each checked at
    // its own workplace before anything is written. The worker's open rows are found by two seeks on
    // IDZam,IDKolegy (NULL, and not positive) and only then matched to the workplaces, so that the
    // check never reads his history at those workplaces.
    const sql::Sql telo =
        kontrolyZahajeni() +
        sql::statement(
            "  DECLARE @Radky TABLE (ID INT NOT NULL PRIMARY KEY, Doklad INT NOT NULL, Alt NVARCHAR(1) NOT "
            "NULL,\r\n"
            "    Pracoviste INT NULL)\r\n"
            "  DECLARE @IDRadku INT\r\n"
            "  INSERT INTO @Radky (ID, Doklad, Alt, Pracoviste)\r\n"
            "  SELECT prp.ID, prp.Doklad, prp.Alt, prp.pracoviste\r\n"
            "  FROM TabPrPostup prp\r\n"
            "  INNER JOIN TabPrikaz p ON prp.IDPrikaz=p.ID\r\n"
            "  LEFT OUTER JOIN KTab_LCDTerminal7EK lcd WITH (UPDLOCK, HOLDLOCK) ON lcd.Doklad=prp.Doklad\r\n"
            "    AND lcd.Alt=prp.Alt AND lcd.IDPrikaz=prp.IDPrikaz AND lcd.IDZam=@IDZamestnanec\r\n"
            "    AND lcd.IDKolegy IS NULL\r\n"
            "  WHERE prp.Prednastaveno=1 AND prp.IDOdchylkyDo IS NULL AND p.ID=@IDPrikaz AND lcd.ID IS "
            "NULL\r\n"
            "  IF NOT EXISTS (SELECT * FROM @Radky)\r\n"
            "    RAISERROR({},16,1)\r\n"
            "  IF EXISTS (SELECT * FROM @Radky WHERE Pracoviste IS NULL)\r\n"
            "    RAISERROR(N'Na operaci není vyplněno pracoviště.',16,1)\r\n"
            "  IF EXISTS (SELECT * FROM @Radky r INNER JOIN TabCPraco cp ON cp.ID=r.Pracoviste WHERE "
            "cp.Blokovano=1)\r\n"
            "    RAISERROR(N'Pracoviště je blokováno.',16,1)\r\n"
            "  IF EXISTS (SELECT * FROM KTab_LCDTerminal7EK t WITH (UPDLOCK, HOLDLOCK)\r\n"
            "      WHERE t.IDZam=@IDZamestnanec AND t.IDKolegy IS NULL AND t.Akce<>@AkceZahajeni\r\n"
            "        AND EXISTS (SELECT * FROM @Radky r WHERE r.Pracoviste=t.IDPracoviste))\r\n"
            "    OR EXISTS (SELECT * FROM KTab_LCDTerminal7EK t WITH (UPDLOCK, HOLDLOCK)\r\n"
            "      WHERE t.IDZam=@IDZamestnanec AND t.IDKolegy<=0 AND t.Akce<>@AkceZahajeni\r\n"
            "        AND EXISTS (SELECT * FROM @Radky r WHERE r.Pracoviste=t.IDPracoviste))\r\n"
            "    RAISERROR(N'Na tomto pracovišti máte operaci, která není ve stavu zahájeno.',16,1)\r\n"
            "  SELECT @IDRadku=MIN(ID) FROM @Radky\r\n"
            "  WHILE @IDRadku IS NOT NULL\r\n"
            "  BEGIN\r\n"
            "{}"
            "    SELECT @IDRadku=MIN(ID) FROM @Radky WHERE ID>@IDRadku\r\n"
            "  END\r\n",
            {sql::raiserrorMessage(jizZahajena()),
             vlozeniStartu("r.Pracoviste, r.Doklad, r.Alt, 1 FROM @Radky r WHERE r.ID=@IDRadku")});
    prechod::spust(FOrvian, prechod::davka(deklaraceZahajeni(*this, zamestnanec), zamekZamestnance(), telo));
}

bool TOperace::NabidnoutZahajeniCelehoVP() {
    // The norm time in minutes (the run time TAC_S in seconds per batch of DavkaTPV_VO pieces, a batch
    // of 0 counting as no run time, plus the set-up and finishing minutes) compared as it stands with
    // the configured limit. The limit is this computer's, the base row's when the computer's is empty.
    HostQuery q = FOrvian.openSql(sql::statement(
        "SELECT Nabidnout=CASE WHEN x.Pocet>1 AND x.Limit>=x.SumNormCas THEN 1 ELSE 0 END\r\n"
        "FROM (SELECT Pocet=COUNT(*),\r\n"
        "    SumNormCas=SUM(CASE WHEN prp.DavkaTPV_VO=0 THEN 0\r\n"
        "      ELSE prp.Kusy_Zive*prp.TAC_S/(60.0*prp.DavkaTPV_VO) END+prp.TBC_N+prp.TEC_N),\r\n"
        "    Limit=(SELECT ISNULL(k.LimitCasuVP,\r\n"
        "        (SELECT b.LimitCasuVP FROM KTab_LCDKonfigurace7EK b WHERE b.ID={}))\r\n"
        "      FROM KTab_LCDKonfigurace7EK k WHERE k.ID={})\r\n"
        "  FROM TabPrPostup prp\r\n"
        "  WHERE prp.Prednastaveno=1 AND prp.IDOdchylkyDo IS NULL AND prp.IDPrikaz={}) x",
        {radekKonfigurace(QString()), radekKonfiguracePocitace(), sql::integer(IDPrikaz)}));
    return !q.eof() && q.value(0).toInt() == 1;
}

int TOperace::PocetZdruzenychVcetne() {
    sql::Sql dotaz;
    if (SdruzPrikaz) {
        dotaz =
            sql::statement("SELECT COUNT(*) FROM KTab_LCDTerminal7EK t\r\n"
                           "INNER JOIN KTab_LCDTerminal7EK b ON b.IDZam=t.IDZam AND b.IDPrikaz=t.IDPrikaz\r\n"
                           "WHERE b.ID={} AND t.IDKolegy IS NULL AND t.Akce={} AND t.ZahajSdruzene=1",
                           {sql::integer(IDLogLCD), sql::integer(akce::kZahajeni)});
    } else {
        dotaz =
            sql::statement("SELECT CASE WHEN {} THEN (SELECT COUNT(*) FROM KTab_LCDTerminal7EK t\r\n"
                           "  WHERE t.IDZam={} AND t.IDPracoviste={} AND ISNULL(t.IDKolegy,0)<=0) ELSE 1 END",
                           {skupina::sdruzujiciPracoviste(sql::integer(IDPracoviste)),
                            sql::integer(FGD.GetoZamestnanec().IDZamestnanec), sql::integer(IDPracoviste)});
    }
    HostQuery q = FOrvian.openSql(dotaz);
    const int pocet = q.eof() ? 0 : q.value(0).toInt();
    return pocet > 0 ? pocet : 1;
}

} // namespace provozmat
