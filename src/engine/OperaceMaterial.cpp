// The material of a finish: the operation's bill-of-material items with the quantity required for
// the reported pieces, the stock positions each can be issued from, replacement of an item and a
// new bill-of-material row added from the terminal.

#include "engine/Operace.h"

#include "base/PluginError.h"
#include "engine/Prechod.h"

#include <cstddef>
#include <numeric>

namespace provozmat {

namespace {

// The item's columns the list and the replacement read alike (kz: the item, ss: its stock card in
// the warehouse, possibly missing).
constexpr sql::Fragment kSloupcePolozky =
    "Nazev1=ISNULL(kz.Nazev1,''), CisloZbozi=kz.SkupZbo+' '+kz.RegCis,\r\n"
    "  MnozstviSkladem=ISNULL(ss.Mnozstvi,0),\r\n"
    "  KontrolaVC=CASE WHEN kz.KontrolaVyrC<>'N' THEN 1 ELSE 0 END";

void prevezmiPolozku(const HostQuery& q, TMaterial& m) {
    m.Nazev1 = q.value(QStringLiteral("Nazev1")).toString();
    m.CisloZbozi = q.value(QStringLiteral("CisloZbozi")).toString();
    m.MnozstviSkladem = q.value(QStringLiteral("MnozstviSkladem")).toDouble();
    m.HlidatVC = q.value(QStringLiteral("KontrolaVC")).toBool();
}

// The bill-of-material rows of the operation's routing row (or the one row `idPrKVazby`) with the
// requirement for `kusy` good pieces: the row's quantity for the order in proportion to the pieces
// the routing row makes, truncated to 4 places, or the next whole number for an indivisible unit.
// At the part's first operation the rows without an operation belong to it as well.
sql::Sql dotazMaterialu(const TOperace& o, double kusy, std::int32_t idPrKVazby) {
    return sql::statement(
        "SET NOCOUNT ON\r\n"
        "DECLARE @IDPrikaz INT, @Doklad INT, @Alt NCHAR(1), @CelkMnozstvi NUMERIC(19,6), @IDPrKvazby INT\r\n"
        "SELECT @IDPrikaz={}, @Doklad={}, @Alt={}, @CelkMnozstvi={}, @IDPrKvazby={}\r\n"
        "DECLARE @Dilec INT, @Operace NVARCHAR(4), @Kusy_zad NUMERIC(19,6), @PrvniOperace BIT\r\n"
        "SELECT @Dilec=PrP.Dilec, @Operace=PrP.Operace, @Kusy_zad=PrP.Kusy_zad,\r\n"
        "  @PrvniOperace=CASE WHEN EXISTS(SELECT * FROM TabPrPostup d WHERE d.IDPrikaz=PrP.IDPrikaz\r\n"
        "    AND d.Dilec=PrP.Dilec AND d.IDOdchylkyDo IS NULL AND d.Operace<PrP.Operace) THEN 0 ELSE 1 "
        "END\r\n"
        "FROM TabPrPostup PrP\r\n"
        "WHERE PrP.IDPrikaz=@IDPrikaz AND PrP.Doklad=@Doklad AND PrP.Alt=@Alt AND PrP.IDOdchylkyDo IS "
        "NULL\r\n"
        "SELECT PrKV.ID, PrKV.Doklad, PrKV.Sklad, IDKmenZbozi=kz.ID, {},\r\n"
        "  pozadovano=CASE WHEN mj.Nedelitelna=1 THEN CEILING(PrKV.mnoz_zad*@CelkMnozstvi/@Kusy_zad)\r\n"
        "    ELSE ROUND(PrKV.mnoz_zad*@CelkMnozstvi/@Kusy_zad,4,1) END\r\n"
        "FROM TabPrKVazby PrKV\r\n"
        "INNER JOIN TabKmenZbozi kz ON kz.ID=PrKV.nizsi\r\n"
        "LEFT OUTER JOIN TabMJ mj ON mj.Kod=kz.MJEvidence\r\n"
        "LEFT OUTER JOIN TabStavSkladu ss ON ss.IDKmenZbozi=kz.ID AND ss.IDSklad=PrKV.Sklad\r\n"
        "WHERE PrKV.IDPrikaz=@IDPrikaz AND PrKV.vyssi=@Dilec\r\n"
        "  AND (PrKV.operace=@Operace OR (@PrvniOperace=1 AND ISNULL(PrKV.operace,'')=''))\r\n"
        "  AND PrKV.IDOdchylkyDo IS NULL AND PrKV.prednastaveno=1 AND PrKV.uzavreno=0 AND "
        "PrKV.RezijniMat=0\r\n"
        "  AND PrKV.Sklad IS NOT NULL AND (@IDPrKvazby IS NULL OR @IDPrKvazby=PrKV.ID)\r\n"
        "ORDER BY kz.Nazev1, PrKV.ID",
        {sql::integer(o.IDPrikaz), sql::integer(o.Doklad), sql::text(o.Alt), sql::decimal(kusy),
         idPrKVazby == 0 ? sql::null() : sql::integer(idPrKVazby), kSloupcePolozky});
}

// The positions (location, serial number) the material's item lies at in its warehouse. An item
// tracked by serial numbers is offered only where it has serial stock, each position limited to
// that serial number's quantity; a processing location of the workplace is the only one offered.
TVydeje pozice(const Host& host, const TMaterial& m, const QString& umisteniZpracovani) {
    HostQuery q = host.openSql(sql::statement(
        "SELECT IDStavUmisteni=su.ID, IDUmisteni=u.ID, IDVyrobniCislo=ISNULL(vc.ID,0),\r\n"
        "  labelVyrobniCislo=ISNULL(vc.Nazev1,''), labelUmisteni=ISNULL(u.Kod,''), Sklad=ss.IDSklad,\r\n"
        "  SkladMnozstvi=CASE WHEN vc.Mnozstvi<su.Mnozstvi THEN vc.Mnozstvi ELSE su.Mnozstvi END\r\n"
        "FROM hvw_Korvel_StavUmisteni su\r\n"
        "{} TabVyrCS vc ON vc.ID=su.IDVyrCis\r\n"
        "INNER JOIN TabUmisteni u ON u.ID=su.IDUmisteni{}\r\n"
        "INNER JOIN TabStavSkladu ss ON ss.ID=su.IDStavSkladu\r\n"
        "WHERE su.Mnozstvi>0.0 AND (vc.ID IS NULL OR vc.Mnozstvi>0)\r\n"
        "  AND su.IDKmenZbozi={} AND ss.IDSklad={}\r\n"
        "ORDER BY u.Kod, vc.Nazev1, su.ID",
        {m.HlidatVC ? sql::Sql("INNER JOIN") : sql::Sql("LEFT OUTER JOIN"),
         umisteniZpracovani.isEmpty() ? sql::Sql()
                                      : sql::statement(" AND u.Kod={}", {sql::text(umisteniZpracovani)}),
         sql::integer(m.IDKmenZbozi), sql::text(m.Sklad)}));
    TVydeje vydeje;
    for (; !q.eof(); q.next()) {
        TVydej v;
        v.IDStavUmisteni = q.value(QStringLiteral("IDStavUmisteni")).toInt();
        v.IDUmisteni = q.value(QStringLiteral("IDUmisteni")).toInt();
        v.IDVyrobniCislo = q.value(QStringLiteral("IDVyrobniCislo")).toInt();
        v.labelVyrobniCislo = q.value(QStringLiteral("labelVyrobniCislo")).toString();
        v.labelUmisteni = q.value(QStringLiteral("labelUmisteni")).toString();
        v.Sklad = q.value(QStringLiteral("Sklad")).toString();
        v.SkladMnozstvi = q.value(QStringLiteral("SkladMnozstvi")).toDouble();
        vydeje.push_back(std::move(v));
    }
    return vydeje;
}

TMaterial& materialNaIndexu(TMaterialy& materialy, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= materialy.size())
        throw PluginError(QStringLiteral("Materiál %1 v seznamu materiálů operace není.").arg(index));
    return materialy[static_cast<std::size_t>(index)];
}

double souceVydeju(const TVydeje& vydeje) {
    return std::accumulate(vydeje.begin(), vydeje.end(), 0.0,
                           [](double soucet, const TVydej& v) { return soucet + v.Mnozstvi; });
}

// Adds the bill-of-material row of the new item: the next number among the order's rows, one unit
// of the item per the order's item row of the part, at the highest operation of the routing row's
// number, from the order's home warehouse. The order's row is locked first, so two terminals
// adding to one order never take the same number. No row written (no item row of the part, an
// unknown item) and any error of the insert give the one message, and nothing stays written; a
// deadlock victim is sent once more.
sql::Sql davkaPridani(std::int32_t idPrikaz, std::int32_t doklad, std::int32_t idKmenZbozi) {
    return sql::statement(
        "SET NOCOUNT ON\r\n"
        "DECLARE @IDPrikaz INT, @Doklad INT, @IDTabKmenN INT, @IDTabKmenV INT, @DokladPrKV_New INT,\r\n"
        "  @Mnozstvi NUMERIC(19,6), @Operace NVARCHAR(4), @IDPrkVazba INT, @Zapsano INT\r\n"
        "SELECT @IDPrikaz={}, @Doklad={}, @IDTabKmenN={}, @Mnozstvi=1\r\n"
        "BEGIN TRY\r\n"
        "  BEGIN TRANSACTION\r\n"
        "  SELECT @IDTabKmenV=p.IDTabKmen FROM TabPrikaz p WITH (UPDLOCK, HOLDLOCK) WHERE p.ID=@IDPrikaz\r\n"
        "  SELECT @DokladPrKV_New=ISNULL(MAX(PrKV.Doklad),0)+1 FROM TabPrKVazby PrKV WITH (UPDLOCK, "
        "HOLDLOCK)\r\n"
        "    WHERE PrKV.IDPrikaz=@IDPrikaz\r\n"
        "  SELECT @Operace=MAX(PrP.Operace) FROM TabPrPostup PrP WHERE PrP.IDPrikaz=@IDPrikaz AND "
        "PrP.Doklad=@Doklad\r\n"
        "  INSERT INTO TabPrKVazby (IDPrikaz, Doklad, mnoz_zad, vyssi, nizsi, DavkaTPV, mnozstvi,\r\n"
        "    mnozstviSeZtratou, operace, predzpracovano, Sklad)\r\n"
        "  SELECT TOP (1) p.ID, @DokladPrKV_New, @Mnozstvi, pp.IDKmenZbozi, kz.ID, pp.DavkaTPV,\r\n"
        "    @Mnozstvi*pp.DavkaTPV/pp.mnoz_zad, @Mnozstvi*pp.DavkaTPV/pp.mnoz_zad, @Operace,\r\n"
        "    CASE WHEN p.StavPrikazu=20 THEN 1 ELSE 0 END, p.KmenoveStredisko\r\n"
        "  FROM TabPrikaz p\r\n"
        "  INNER JOIN TabPrikazP pp ON pp.IDPrikaz=p.ID AND pp.IDKmenZbozi=@IDTabKmenV AND "
        "pp.mnoz_zad>0.0\r\n"
        "  INNER JOIN TabKmenZbozi kz ON kz.ID=@IDTabKmenN\r\n"
        "  WHERE p.ID=@IDPrikaz\r\n"
        "  ORDER BY pp.ID\r\n"
        "  SELECT @Zapsano=@@ROWCOUNT, @IDPrkVazba=SCOPE_IDENTITY()\r\n"
        "  IF @Zapsano<>1 RAISERROR(N'Nelze založit položku kusovníku.',16,1)\r\n"
        "  COMMIT TRANSACTION\r\n"
        "  SELECT IDPrkVazba=@IDPrkVazba\r\n"
        "END TRY\r\n"
        "BEGIN CATCH\r\n"
        "  DECLARE @ChybaCislo INT\r\n"
        "  SET @ChybaCislo=ERROR_NUMBER()\r\n"
        "  IF @@TRANCOUNT>0 ROLLBACK TRANSACTION\r\n"
        "  IF @ChybaCislo=1205 RAISERROR({},16,1)\r\n"
        "  ELSE RAISERROR(N'Nelze založit položku kusovníku.',16,1)\r\n"
        "END CATCH",
        {sql::integer(idPrikaz), sql::integer(doklad), sql::integer(idKmenZbozi),
         sql::raiserrorMessage(prechod::textUvaznuti())});
}

} // namespace

TMaterialy& TOperace::GetMaterialyPodleKusyOdvadene(std::int32_t JenPridatIDPrKvazby) {
    if (JenPridatIDPrKvazby == 0 && !Materialy.empty())
        return Materialy;
    TMaterialy nove;
    HostQuery q = FOrvian.openSql(dotazMaterialu(*this, KusyOdvadene, JenPridatIDPrKvazby));
    for (; !q.eof(); q.next()) {
        TMaterial m;
        m.IDPrKVazby = q.value(QStringLiteral("ID")).toInt();
        m.DokladPrKVazby = q.value(QStringLiteral("Doklad")).toInt();
        m.IDKmenZbozi = q.value(QStringLiteral("IDKmenZbozi")).toInt();
        m.Sklad = q.value(QStringLiteral("Sklad")).toString();
        prevezmiPolozku(q, m);
        m.MnozstviPozadovano = q.value(QStringLiteral("pozadovano")).toDouble();
        nove.push_back(std::move(m));
    }
    for (TMaterial& m : nove)
        m.arrVydeje = pozice(FOrvian, m, UmisteniZpracovaniVP);
    Materialy.insert(Materialy.end(), std::make_move_iterator(nove.begin()),
                     std::make_move_iterator(nove.end()));
    return Materialy;
}

void TOperace::NactiVydeje(int indexMaterial) {
    TMaterial& m = materialNaIndexu(Materialy, indexMaterial);
    m.arrVydeje = pozice(FOrvian, m, UmisteniZpracovaniVP);
}

void TOperace::prepoctiMnozstviKvydeji() {
    for (TMaterial& m : Materialy)
        m.MnozstviKVydeji = souceVydeju(m.arrVydeje);
}

bool TOperace::JeNecoKVydani() const {
    for (const TMaterial& m : Materialy)
        if (m.MnozstviKVydeji > 0)
            return true;
    return false;
}

void TOperace::ZamenaMaterialu(int IndexMaterial, std::int32_t NovyIDKmenZbozi) {
    TMaterial& puvodni = materialNaIndexu(Materialy, IndexMaterial);
    if (NovyIDKmenZbozi != puvodni.IDKmenZbozi) {
        HostQuery q = FOrvian.openSql(
            sql::statement("SELECT kz.ID, {}\r\n"
                           "FROM TabKmenZbozi kz\r\n"
                           "INNER JOIN TabStavSkladu ss ON ss.IDKmenZbozi=kz.ID "
                           "AND ss.IDSklad={}\r\n"
                           "WHERE kz.ID={}",
                           {kSloupcePolozky, sql::text(puvodni.Sklad), sql::integer(NovyIDKmenZbozi)}));
        if (q.eof())
            return;
        // Built aside and taken over whole, so a failing read of the positions changes nothing.
        TMaterial zamena = puvodni;
        zamena.IDKmenZbozi = NovyIDKmenZbozi;
        prevezmiPolozku(q, zamena);
        zamena.provedenaZamena = true;
        zamena.arrVydeje = pozice(FOrvian, zamena, UmisteniZpracovaniVP);
        puvodni = std::move(zamena);
    }
    prepoctiMnozstviKvydeji();
}

void TOperace::PridaniMaterialu(std::int32_t NovyIDKmenZbozi) {
    HostQuery q = prechod::otevri(FOrvian, davkaPridani(IDPrikaz, Doklad, NovyIDKmenZbozi));
    const std::int32_t idPrKVazby = q.eof() ? 0 : q.value(QStringLiteral("IDPrkVazba")).toInt();
    if (idPrKVazby == 0)
        throw PluginError(QStringLiteral("Nelze založit položku kusovníku."));
    GetMaterialyPodleKusyOdvadene(idPrKVazby);
}

} // namespace provozmat
