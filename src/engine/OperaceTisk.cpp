// Label printing for the order of an operation: serial numbers generated for the order with one
// label each, or copies of the order's label. A request runs in this order:
//  1. one batch tests and sets this computer's block of the label kind (a stamp in its
//     configuration row, refused while fewer than six minute boundaries have passed since it) and
//     makes a temporary print setting of the label form, on the label printer, without preview or
//     dialog, the form's only preset setting;
//  2. the serial numbers are generated (labels with serial numbers only);
//  3. the form is printed, once per serial number or once with the copies in the setting;
//  4. the clean-up deletes the temporary setting, gives the preset flag back to the setting that
//     had it and clears the block.
// A blocked request therefore generates nothing. When generating fails nothing was printed, so the
// block is cleared again; when printing fails the block stays and expires by time, so a job half
// handed to the printer is not sent again at once. Either way the temporary setting goes and the
// former preset setting gets its flag back.

#include "engine/Operace.h"
#include "engine/Prechod.h"
#include "engine/TiskStitku.h"

#include "base/PluginError.h"
#include "terminal/ConfigurationRow.h"
#include "terminal/GlobalData.h"

#include <functional>
#include <vector>

namespace provozmat {

namespace {

// The host's browses the label forms print from.
constexpr int kPrehledVyrobnichCiselPrikazu = 11083;
constexpr int kPrehledVyrobnichPrikazu = 11011;

// One kind of label: its temporary print setting and the column of the configuration row that
// blocks it.
struct DruhStitku {
    const char* nazevNastaveni;
    sql::Fragment sloupecBlokace;
};

constexpr DruhStitku kStitkySVC{"Tisk štít. s VC!", "DatumBlokaceTiskuStitkuSVC"};
constexpr DruhStitku kStitkyBezVC{"Tisk štít. bez VC!", "DatumBlokaceTiskuStitkuBezVC"};

// One label request of a kind on one form.
struct Pozadavek {
    const DruhStitku& druh;
    std::int32_t formular;
    QString tiskarna;
    int pocetKopii;
};

// The print setting that was the form's preset one before the request (0: none).
using PredchoziPrednastaveni = std::int32_t;

QString nazevNastaveni(const DruhStitku& druh) {
    return QString::fromUtf8(druh.nazevNastaveni);
}

// Step 1. The configuration row is read under an update lock, so two terminals sharing a row (the
// base row) cannot both pass the test.
PredchoziPrednastaveni zablokujANastav(const Host& host, const Pozadavek& p) {
    const sql::Sql deklarace = sql::statement(
        "DECLARE @IDForm INT, @NazevTiskoveFronty NVARCHAR(255), @NazevNastaveni NVARCHAR(100), @PocetKopii "
        "INT,\r\n"
        "  @IDKonfigurace INT, @DatumBlokaceTiskuStitku DATETIME, @IDNastaveniPrednastavenoOld INT,\r\n"
        "  @IDNastaveniLCD INT\r\n"
        "SELECT @IDForm={}, @NazevTiskoveFronty={}, @NazevNastaveni={}, @PocetKopii={}",
        {sql::integer(p.formular), sql::text(p.tiskarna), sql::text(nazevNastaveni(p.druh)),
         sql::integer(p.pocetKopii)});
    const sql::Sql telo = sql::statement(
        "  SELECT @IDKonfigurace=k.ID, @DatumBlokaceTiskuStitku=k.{}\r\n"
        "  FROM KTab_LCDKonfigurace7EK k WITH (UPDLOCK, HOLDLOCK) WHERE k.ID={}\r\n"
        "  IF @DatumBlokaceTiskuStitku IS NOT NULL AND DATEDIFF(MINUTE, @DatumBlokaceTiskuStitku, "
        "GETDATE())<=5\r\n"
        "    RAISERROR(N'Tisk je blokován, zkuste to prosím později.',16,1)\r\n"
        "  UPDATE KTab_LCDKonfigurace7EK SET {}=GETDATE() WHERE ID=@IDKonfigurace\r\n"
        "  DELETE FROM TabDefTisk WHERE FormDefID=@IDForm AND LoginName=SUSER_SNAME() AND "
        "Nazev=@NazevNastaveni\r\n"
        "  INSERT INTO TabDefTisk (LoginName, FormDefID, Nazev, Prednastaveno, Implicitni, ZobrazNahled,\r\n"
        "    ZobrazTiskDialog, BezDiakritiky, OkrajHorni, OkrajDolni, OkrajLevy, OkrajPravy, "
        "PDFElPodpisOffsetX,\r\n"
        "    PDFElPodpisOffsetY, PDFZobrazitElPodpis, VyskaStrany, SirkaStrany, Rozvrzeni, PocetKopii, "
        "Collation,\r\n"
        "    DelegovatKopie, Duplex, TiskFronta, TiskDoSouboru, DoSouboruCesta)\r\n"
        "  VALUES (SUSER_SNAME(), @IDForm, @NazevNastaveni, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,\r\n"
        "    @PocetKopii, 1, 0, 0, @NazevTiskoveFronty, 0, N'')\r\n"
        "  SET @IDNastaveniLCD=SCOPE_IDENTITY()\r\n"
        "  SELECT TOP 1 @IDNastaveniPrednastavenoOld=d.ID FROM TabDefTisk d\r\n"
        "  WHERE d.FormDefID=@IDForm AND d.Prednastaveno=1 ORDER BY d.ID DESC\r\n"
        "  UPDATE TabDefTisk SET Prednastaveno=CASE WHEN ID=@IDNastaveniLCD THEN 1 ELSE 0 END\r\n"
        "  WHERE FormDefID=@IDForm AND (Prednastaveno=1 OR ID=@IDNastaveniLCD)\r\n",
        {p.druh.sloupecBlokace, radekKonfiguracePocitace(), p.druh.sloupecBlokace});
    HostQuery q = prechod::otevri(
        host, prechod::davka(deklarace, "SELECT ID=CAST(NULL AS INT)", telo,
                             "  SELECT IDNastaveniPrednastavenoOld=ISNULL(@IDNastaveniPrednastavenoOld,0), "
                             "IDNastaveniLCD=@IDNastaveniLCD\r\n"));
    return q.eof() ? 0 : q.value(0).toInt();
}

// Step 4; with uvolnitBlok false the block stays.
void uklid(const Host& host, const Pozadavek& p, PredchoziPrednastaveni predchozi, bool uvolnitBlok) {
    const sql::Sql uvolneni =
        uvolnitBlok ? sql::statement("  UPDATE KTab_LCDKonfigurace7EK SET {}=NULL WHERE ID={}\r\n",
                                     {p.druh.sloupecBlokace, radekKonfiguracePocitace()})
                    : sql::Sql();
    const sql::Sql telo = sql::statement(
        "  DELETE FROM TabDefTisk WHERE FormDefID={} AND LoginName=SUSER_SNAME() AND Nazev={}\r\n"
        "  UPDATE TabDefTisk SET Prednastaveno=1 WHERE ID={} AND FormDefID={}\r\n"
        "{}",
        {sql::integer(p.formular), sql::text(nazevNastaveni(p.druh)), sql::integer(predchozi),
         sql::integer(p.formular), uvolneni});
    prechod::spust(host, prechod::davka({}, "SELECT ID=CAST(NULL AS INT)", telo));
}

// The clean-up after a failure, which is what the worker is told about; a failing clean-up then
// adds nothing to it.
void uklidPoChybe(const Host& host, const Pozadavek& p, PredchoziPrednastaveni predchozi, bool uvolnitBlok) {
    try {
        uklid(host, p, predchozi, uvolnitBlok);
    } catch (const std::exception&) {
    }
}

// Steps 1 to 4 of one request; `podminky` prepares what is printed (step 2) and gives the
// condition of every print job.
void vytiskni(const Host& host, const Pozadavek& p, int prehled,
              const std::function<std::vector<sql::Sql>()>& podminky) {
    const PredchoziPrednastaveni predchozi = zablokujANastav(host, p);
    std::vector<sql::Sql> tisky;
    try {
        tisky = podminky();
    } catch (...) {
        uklidPoChybe(host, p, predchozi, true);
        throw;
    }
    try {
        for (const sql::Sql& podminka : tisky)
            host.printForm(prehled, p.formular, podminka);
    } catch (...) {
        uklidPoChybe(host, p, predchozi, false);
        throw;
    }
    uklid(host, p, predchozi, true);
}

// The serial numbers of the order's part, committed, as the IDs of the order's new serial-number
// rows (TabVyrCisPrikaz), left in the session's #VyrCis_IDs.
std::vector<std::int32_t> generujVyrobniCisla(const Host& host, int pocet, std::int32_t idPrikaz) {
    HostQuery q = host.openSql(
        sql::statement("SET NOCOUNT ON\r\n"
                       "IF OBJECT_ID(N'tempdb..#VyrCis_IDs') IS NOT NULL DROP TABLE #VyrCis_IDs\r\n"
                       "CREATE TABLE #VyrCis_IDs (IDVC INT NULL, IDVCPrikaz INT NULL)\r\n"
                       "DECLARE @Vysledek INT\r\n"
                       "EXEC @Vysledek = dbo.KEP_GENERUJ_VCProTisk @Pocet={}, @IDPrikaz={}\r\n"
                       "IF @Vysledek=0 SELECT IDVCPrikaz FROM #VyrCis_IDs ORDER BY IDVCPrikaz\r\n",
                       {sql::integer(pocet), sql::integer(idPrikaz)}));
    std::vector<std::int32_t> id;
    for (; !q.eof(); q.next())
        id.push_back(q.value(0).toInt());
    return id;
}

void zahodSeznamVyrobnichCisel(const Host& host) {
    try {
        host.execSql("IF OBJECT_ID(N'tempdb..#VyrCis_IDs') IS NOT NULL DROP TABLE #VyrCis_IDs");
    } catch (const std::exception&) {
    }
}

void vyzadujPocet(int pocet, const QString& hlaseni) {
    if (pocet < 1)
        throw PluginError(hlaseni);
}

} // namespace

void TOperace::GenerujVyrCislaATiskni(int aPocet) {
    try {
        vyzadujPocet(aPocet, tiskStitku::textPocetVyrobnichCisel());
        if (ID == 0)
            throw PluginError(QStringLiteral("Operace není načtena"));
        const TKonfigurace& k = FGD.konfigurace();
        vytiskni(FOrvian, Pozadavek{kStitkySVC, k.IDTiskStitkuSVC, k.JmenoTiskarnyTiskStitku, 1},
                 kPrehledVyrobnichCiselPrikazu, [&] {
                     std::vector<sql::Sql> podminky;
                     for (const std::int32_t id : generujVyrobniCisla(FOrvian, aPocet, IDPrikaz))
                         podminky.push_back(sql::statement("TabVyrCisPrikaz.ID={}", {sql::integer(id)}));
                     return podminky;
                 });
        FGD.ZobrazInfo(tiskStitku::textOdeslano());
    } catch (const std::exception& e) {
        FGD.ZobrazChybu(exceptionText(e));
    }
    zahodSeznamVyrobnichCisel(FOrvian);
}

void TOperace::TiskBezVC(int aPocetKopii) {
    try {
        vyzadujPocet(aPocetKopii, tiskStitku::textPocetKopii());
        if (ID == 0)
            throw PluginError(QStringLiteral("Operace není načtena"));
        const TKonfigurace& k = FGD.konfigurace();
        vytiskni(FOrvian, Pozadavek{kStitkyBezVC, k.IDTiskuBezVC, k.JmenoTiskarnyTiskStitku, aPocetKopii},
                 kPrehledVyrobnichPrikazu, [&] {
                     return std::vector<sql::Sql>{
                         sql::statement("TabPrikaz.ID={}", {sql::integer(IDPrikaz)})};
                 });
        FGD.ZobrazInfo(tiskStitku::textOdeslano());
    } catch (const std::exception& e) {
        FGD.ZobrazChybu(exceptionText(e));
    }
}

} // namespace provozmat
