#include "SkladovyProvoz.h"

#include "RawSql.h"

#include "engine/DokladyUkonceni.h"

#include "devhost/BrowseCatalog.h"
#include "tsql/exec/Database.h"

#include <gtest/gtest.h>

namespace provozmat::test {

namespace {

constexpr const char* kSklad = R"(
IF NOT EXISTS (SELECT * FROM TabHGlob) INSERT TabHGlob(RadaPrijemZmetku) VALUES (N'Z01')
UPDATE TabHGlob SET RadaPrijemZmetku=N'Z01'
INSERT TabStrom(Cislo, Nazev, Sklad) VALUES (N'S10', N'Lisovna', 0), (N'100', N'Sklad materiálu', 1),
  (N'200', N'Sklad výrobků', 1), (N'900', N'Sklad neshod', 1)
INSERT TabCPraco(Pracoviste, Nazev, IDTabStrom) VALUES (N'PRO', N'Soustruh', N'S10')
INSERT TabCisZam(Cislo, Prijmeni, Jmeno, PrijmeniJmeno, Stredisko) VALUES (101, N'Novák', N'Jan', N'Novák Jan', N'S10')
INSERT TabNakladovyOkruh(Cislo, Nazev) VALUES (N'101', N'Starý'), (N'1e2', N'Exponent'), (N'0101', N'Dílna Novák'),
  (N'abc', N'Jiný'), (N'102', N'Cizí')
INSERT TabDruhDokZbo(RadaDokladu, DruhPohybuZbo) VALUES (N'V01', 2), (N'P01', 0), (N'Z01', 0)
INSERT TabMJ(Kod) VALUES (N'ks'), (N'kg')
INSERT TabSkupinyZbozi(SkupZbo, Nazev) VALUES (N'600', N'Výrobky'), (N'100', N'Materiál')
INSERT TabKmenZbozi(SkupZbo, RegCis, Nazev1, MJEvidence, KontrolaVyrC) VALUES
  (N'600', N'600001', N'Pohon', N'ks', N'A'), (N'100', N'100001', N'Plech', N'kg', N'N'),
  (N'100', N'100002', N'Ložisko', N'ks', N'A'), (N'100', N'100003', N'Plech silný', N'kg', N'N'),
  (N'100', N'100004', N'Plech tenký', N'kg', N'N')
INSERT TabParKmZ(IDKmenZbozi, SkladNeshod) SELECT ID, N'900' FROM TabKmenZbozi WHERE RegCis=N'600001'
INSERT TabStavSkladu(IDSklad, IDKmenZbozi, Mnozstvi) SELECT N'100', kz.ID, s.Mnozstvi FROM TabKmenZbozi kz
  INNER JOIN (VALUES (N'100001', 50), (N'100002', 10), (N'100003', 20), (N'100004', 20)) s(RegCis, Mnozstvi)
  ON s.RegCis=kz.RegCis
INSERT TabUmisteni(IDSklad, Kod, Nazev) VALUES (N'100', N'U1', N'Regál 1'), (N'100', N'U2', N'Regál 2'),
  (N'200', N'PR', N'Příjem z výroby'), (N'900', N'ZM', N'Zmetky')
INSERT TabVyrCS(IDStavSkladu, Nazev1, Mnozstvi) SELECT ss.ID, v.Nazev1, 5 FROM TabStavSkladu ss
  INNER JOIN TabKmenZbozi kz ON kz.ID=ss.IDKmenZbozi AND kz.RegCis=N'100002'
  CROSS JOIN (VALUES (N'S-1'), (N'S-2')) v(Nazev1)
INSERT Korvel_PohybUmisteni(IDStavSkladu, IDKmenZbozi, IDVyrCis, IDUmisteni, DruhPohybu, Mnozstvi)
SELECT ss.ID, ss.IDKmenZbozi, vc.ID, u.ID, 1, p.Mnozstvi
FROM (VALUES (N'100001', N'U1', NULL, 20), (N'100001', N'U2', NULL, 30), (N'100002', N'U1', N'S-1', 5),
  (N'100002', N'U1', N'S-2', 5), (N'100003', N'U1', NULL, 20), (N'100004', N'U1', NULL, 20))
  p(RegCis, Kod, VyrCislo, Mnozstvi)
INNER JOIN TabKmenZbozi kz ON kz.RegCis=p.RegCis
INNER JOIN TabStavSkladu ss ON ss.IDKmenZbozi=kz.ID AND ss.IDSklad=N'100'
INNER JOIN TabUmisteni u ON u.Kod=p.Kod
LEFT OUTER JOIN TabVyrCS vc ON vc.IDStavSkladu=ss.ID AND vc.Nazev1=p.VyrCislo
INSERT TabRadyPrikazu(Rada, PredvyplnitVyrCisPriPrijmuZmetku) VALUES (N'VP', 1)
INSERT TabZakazka(CisloZakazky, Nazev) VALUES (N'Z-VLASTNI', N'Vlastní'), (N'Z-PLAN', N'Plánovaná')
INSERT TabPlan(Rada, Nazev, IDZakazka) SELECT N'PL', N'Plán', ID FROM TabZakazka WHERE CisloZakazky=N'Z-PLAN'
INSERT TabPrikaz(Rada, Prikaz, RadaPrikaz, IDTabKmen, IDZakazka, IDPlan, kusy_zad, kusy_ciste, kusy_zive, StavPrikazu,
  KmenoveStredisko)
SELECT N'VP', 2, N'VP/000002', kz.ID, NULL, (SELECT ID FROM TabPlan), 40, 40, 40, 30, N'200'
FROM TabKmenZbozi kz WHERE kz.RegCis=N'600001'
UPDATE TabPrikaz SET IDPrikazRidici=ID
INSERT TabPrikaz(Rada, Prikaz, RadaPrikaz, IDTabKmen, IDZakazka, IDPrikazRidici, kusy_zad, kusy_ciste, kusy_zive,
  StavPrikazu, KmenoveStredisko)
SELECT N'VP', 1, N'VP/000001', kz.ID, (SELECT ID FROM TabZakazka WHERE CisloZakazky=N'Z-VLASTNI'),
  (SELECT ID FROM TabPrikaz WHERE Prikaz=2), 40, 40, 40, 30, N'200'
FROM TabKmenZbozi kz WHERE kz.RegCis=N'600001'
INSERT TabPrPostup(IDPrikaz, Doklad, Alt, Operace, Nazev, pracoviste, Dilec, Kusy_zad, Kusy_zive, KusyPredOperaci,
  Odvadeci)
SELECT p.ID, r.Doklad, N'A', r.Operace, r.Nazev, cp.ID, p.IDTabKmen, 40, 40, r.Pred, r.Odvadeci
FROM TabPrikaz p CROSS JOIN TabCPraco cp
CROSS JOIN (VALUES (1, N'  10', N'Řezání', 40, 0), (2, N'  20', N'Montáž', 0, 1)) r(Doklad, Operace, Nazev, Pred, Odvadeci)
WHERE p.Prikaz=1
UPDATE TabPrPostup SET ID1=ID
INSERT TabPrKVazby(IDPrikaz, Doklad, vyssi, nizsi, operace, pozice, Sklad, mnoz_zad, mnozstvi, mnozstviSeZtratou,
  prednastaveno, priorita, VyrStredisko)
SELECT p.ID, k.Doklad, p.IDTabKmen, kz.ID, N'  10', N'P1', N'100', k.Mnozstvi, k.Mnozstvi / 40, k.Mnozstvi / 40,
  k.Prednastaveno, k.Priorita, N'S10'
FROM TabPrikaz p
CROSS JOIN (VALUES (1, N'100001', 8, 1, 1), (1, N'100003', 8, 0, 2), (2, N'100002', 40, 1, 1))
  k(Doklad, RegCis, Mnozstvi, Prednastaveno, Priorita)
INNER JOIN TabKmenZbozi kz ON kz.RegCis=k.RegCis
WHERE p.Prikaz=1
INSERT TabVyrCisPrikaz(IDPrikaz, VyrCislo, Mnozstvi) SELECT p.ID, N'VC-' + RIGHT(N'0' + CONVERT(NVARCHAR(10), n.c), 2), 1
  FROM TabPrikaz p CROSS JOIN (VALUES (1),(2),(3),(4),(5),(6),(7),(8),(9),(10),(11),(12)) n(c) WHERE p.Prikaz=1
INSERT KTab_LCDTerminal7EK(Akce, DatumPor, IDZam, IDPracoviste, IDPrikaz, Doklad, Alt)
SELECT 10, '20260826 08:00:00', z.ID, prp.pracoviste, prp.IDPrikaz, prp.Doklad, prp.Alt
FROM TabPrPostup prp CROSS JOIN TabCisZam z ORDER BY prp.Doklad
UPDATE KTab_LCDTerminal7EK SET ID1=ID
INSERT KTab_LCDKonfigurace7EK(ID, NazevPocitace) VALUES (5, N'DEVHOST')
)";

// The frame's tables as the finishing batch creates them, and its variables. The tables are made
// before the transaction, so a failed batch leaves them to the connection: dropped first.
constexpr const char* kRam = R"(SET NOCOUNT ON
DECLARE @IDMzdy INT, @IDTOperace INT, @IDLogLCDZah INT, @IDUmisteniPrijem INT, @IDUmisteniZmetky INT,
  @RadaVydej NVARCHAR(3), @RadaVydejDP INT, @RadaPrijem NVARCHAR(3), @RadaPrijemDP INT,
  @PoznV NVARCHAR(4000), @PoznP NVARCHAR(4000), @PoznZ NVARCHAR(4000),
  @TIDPrikaz INT, @TDoklad INT, @TAlt NCHAR(1), @TIDZam INT, @TKusy NUMERIC(19,6), @TZmetky NUMERIC(19,6)
IF OBJECT_ID(N'tempdb..#Operace') IS NOT NULL DROP TABLE #Operace
IF OBJECT_ID(N'tempdb..#Materialy') IS NOT NULL DROP TABLE #Materialy
CREATE TABLE #Operace (ID INT IDENTITY(1,1) NOT NULL PRIMARY KEY, KusyOdvadene NUMERIC(19,6), KusyZmetky NUMERIC(19,6),
  IDLogLCD INT, KonecneOdvedeni BIT, NormCas_S NUMERIC(19,6), SkutecnyCas_S NUMERIC(19,6),
  BezobsluznyCas_S NUMERIC(19,6), IDUmisteniPrijem INT, IDUmisteniZmetky INT)
CREATE TABLE #Materialy (ID INT IDENTITY(1,1) NOT NULL PRIMARY KEY, IdTempOperace INT, IDPrikaz INT, IDPrKVazby INT,
  DokladPrKVazby INT, IDKmenZbozi INT, sklad NVARCHAR(100), IDStavUmisteni INT, IDUmisteni INT, IDVyrobniCislo INT,
  Mnozstvi NUMERIC(19,6), provedenaZamena BIT)
)";

constexpr const char* kSmycka = R"(SET @IDTOperace=(SELECT MIN(ID) FROM #Operace)
WHILE @IDTOperace IS NOT NULL
BEGIN
  SELECT @IDLogLCDZah=o.IDLogLCD, @IDUmisteniPrijem=o.IDUmisteniPrijem, @IDUmisteniZmetky=o.IDUmisteniZmetky,
    @TKusy=o.KusyOdvadene, @TZmetky=o.KusyZmetky, @TIDPrikaz=t.IDPrikaz, @TDoklad=t.Doklad, @TAlt=t.Alt, @TIDZam=t.IDZam
  FROM #Operace o INNER JOIN KTab_LCDTerminal7EK t ON t.ID=o.IDLogLCD WHERE o.ID=@IDTOperace
  EXEC @IDMzdy=dbo.hp_EvidenceOperace @IDPrikaz=@TIDPrikaz, @Doklad=@TDoklad, @Alt=@TAlt, @Kusy_odv=@TKusy,
    @Kusy_zmet_neopr=@TZmetky, @IDZam=@TIDZam
  IF @@ERROR<>0 OR @IDMzdy=0 GOTO CHYBA
)";

constexpr const char* kKonec = R"(  SET @IDTOperace=(SELECT MIN(ID) FROM #Operace WHERE ID>@IDTOperace)
END
)";

constexpr const char* kCommit = R"(COMMIT
SELECT Pozn=@PoznV WHERE @PoznV IS NOT NULL
UNION ALL SELECT Pozn=@PoznP WHERE @PoznP IS NOT NULL
UNION ALL SELECT Pozn=@PoznZ WHERE @PoznZ IS NOT NULL
RETURN
CHYBA:
ROLLBACK
)";

QString naText(const HostValue& v) {
    return v.isNull() ? QStringLiteral("-") : v.toString();
}

} // namespace

SkladovyProvoz::SkladovyProvoz() {
    sql(QString::fromUtf8(kSklad));
    nastavRealizaci(true, false);
}

void SkladovyProvoz::nastavRealizaci(bool vydej, bool prijem) {
    sql(sql::statement(
            "UPDATE KTab_LCDKonfigurace7EK SET RealizovatVydej={}, RealizovatPrijem={} WHERE ID=5\r\n"
            "UPDATE KTab_LCDKonfigurace7EK SET RealizovatVydej={}, RealizovatPrijem={} WHERE ID=0",
            {sql::integer(vydej), sql::integer(prijem), sql::integer(!vydej), sql::integer(!prijem)})
            .text());
}

Host SkladovyProvoz::jinyTerminal() {
    auto terminal = devhost::Workstation::create(
        tsql::Database::open(slozka.filePath(QStringLiteral("host.db")).toStdString()),
        devhost::HostSettings{}, dialogs, windows);
    terminaly_.push_back(terminal);
    return Host(terminal->orvian(terminal->openBrowse(devhost::kEmployeeBrowse), 0));
}

QStringList SkladovyProvoz::dokonci(const std::vector<DokoncenaOperace>& operace,
                                    const std::vector<Pozice>& pozice, Rady rady) {
    return dokonci(host, operace, pozice, rady);
}

QStringList SkladovyProvoz::dokonci(const Host& terminal, const std::vector<DokoncenaOperace>& operace,
                                    const std::vector<Pozice>& pozice, Rady rady) {
    sql::Sql davka = rawSql(QString::fromUtf8(kRam)) + doklady::deklarace();
    for (const DokoncenaOperace& o : operace)
        davka += sql::statement("INSERT #Operace(KusyOdvadene, KusyZmetky, IDLogLCD, KonecneOdvedeni, "
                                "IDUmisteniPrijem, IDUmisteniZmetky)\r\n"
                                "SELECT {}, {}, t.ID, {}, (SELECT ID FROM TabUmisteni WHERE Kod={}), (SELECT "
                                "ID FROM TabUmisteni WHERE "
                                "Kod={})\r\n"
                                "FROM KTab_LCDTerminal7EK t WHERE t.Akce=10 AND t.Doklad={}\r\n",
                                {sql::decimal(o.kusy), sql::decimal(o.zmetky), sql::integer(o.konecne),
                                 sql::text(o.umisteniPrijmu), sql::text(o.umisteniZmetku),
                                 sql::integer(o.doklad)});
    for (const Pozice& p : pozice)
        davka += sql::statement(
            "INSERT #Materialy(IdTempOperace, IDPrikaz, IDPrKVazby, DokladPrKVazby, IDKmenZbozi, sklad, "
            "IDStavUmisteni,\r\n"
            "  IDUmisteni, IDVyrobniCislo, Mnozstvi, provedenaZamena)\r\n"
            "SELECT {}, k.IDPrikaz, k.ID, k.Doklad, kz.ID, k.Sklad, 0, ISNULL(u.ID, 0), ISNULL(vc.ID, -1), "
            "{}, {}\r\n"
            "FROM TabPrKVazby k\r\n"
            "INNER JOIN TabKmenZbozi kz ON kz.RegCis={}\r\n"
            "INNER JOIN TabStavSkladu ss ON ss.IDKmenZbozi=kz.ID AND ss.IDSklad=k.Sklad\r\n"
            "LEFT OUTER JOIN TabUmisteni u ON u.Kod={}\r\n"
            "LEFT OUTER JOIN TabVyrCS vc ON vc.IDStavSkladu=ss.ID AND vc.Nazev1={}\r\n"
            "WHERE k.Doklad={} AND k.prednastaveno=1\r\n",
            {sql::integer(p.operace), sql::decimal(p.mnozstvi), sql::integer(p.zamena), sql::text(p.polozka),
             sql::text(p.umisteni), sql::text(p.vyrobniCislo), sql::integer(p.dokladKusovniku)});
    davka += sql::statement("SELECT @RadaVydej={}, @RadaVydejDP={}, @RadaPrijem={}, @RadaPrijemDP={}\r\n"
                            "BEGIN TRANSACTION\r\n",
                            {rady.vydej ? sql::text(QStringLiteral("V01")) : sql::null(),
                             rady.vydej ? sql::integer(2) : sql::null(),
                             rady.prijem ? sql::text(QStringLiteral("P01")) : sql::null(),
                             rady.prijem ? sql::integer(0) : sql::null()});
    davka += doklady::opravaMaterialu() + rawSql(QString::fromUtf8(kSmycka)) +
             doklady::dokladyOperace("DEVHOST") + rawSql(QString::fromUtf8(kKonec)) + doklady::uklid() +
             rawSql(QString::fromUtf8(kCommit));
    HostQuery q = terminal.openSql(davka);
    QStringList poznamky;
    for (; !q.eof(); q.next())
        poznamky.append(q.value(0).toString());
    return poznamky;
}

QStringList SkladovyProvoz::radky(const QString& dotaz) {
    HostQuery q = host.openSql(rawSql(dotaz));
    QStringList out;
    for (; !q.eof(); q.next()) {
        QStringList pole;
        for (int i = 0; i < q.fieldCount(); ++i)
            pole.append(naText(q.value(i)));
        out.append(pole.join(u'|'));
    }
    return out;
}

QStringList SkladovyProvoz::otisk() {
    QStringList out;
    for (const char* tabulka : {"TabDokladyZbozi", "TabPohybyZbozi", "TabVyrCP", "TabVyrCS", "TabStavSkladu",
                                "Korvel_PohybUmisteni", "TabPrKVazby", "TabPrikazMzdyAZmetky", "TabPrPostup",
                                "TabPrikaz", "TabDruhDokZbo"}) {
        out.append(QString::fromUtf8(tabulka));
        out += radky(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(QString::fromUtf8(tabulka)));
    }
    return out;
}

} // namespace provozmat::test
