#include "Provoz.h"

#include "RawSql.h"

#include "engine/PrehledOperaci.h"

#include "devhost/BrowseCatalog.h"
#include "tsql/exec/Database.h"

#include <gtest/gtest.h>

namespace provozmat::test {

namespace {

constexpr const char* kZavod = R"(
INSERT TabStrom(Cislo, Nazev) VALUES (N'S10', N'Lisovna')
INSERT TabCPraco(Pracoviste, Nazev, IDTabStrom, Blokovano) VALUES (N'SDR', N'Svařovna', N'S10', 0),
  (N'PRO', N'Soustruh', N'S10', 0), (N'BLK', N'Odstavená', N'S10', 1)
INSERT TabCPraco_EXT(ID, _SdruzeniOperaci, _UmisteniZpracovaniVP)
  SELECT ID, CASE WHEN Pracoviste=N'SDR' THEN 1 ELSE 0 END, N'V-OBR' FROM TabCPraco
INSERT TabCisZam(Cislo, Prijmeni, Jmeno, PrijmeniJmeno, Stredisko) VALUES
  (101, N'Novák', N'Jan', N'Novák Jan', N'S10'), (102, N'Dvořák', N'Petr', N'Dvořák Petr', N'S10'),
  (103, N'Malá', N'Eva', N'Malá Eva', NULL)
INSERT TabMJ(Kod) VALUES (N'ks')
INSERT TabSkupinyZbozi(SkupZbo, Nazev) VALUES (N'600', N'Výrobky')
INSERT TabKmenZbozi(SkupZbo, RegCis, Nazev1, MJEvidence, KontrolaVyrC) VALUES (N'600', N'600001', N'Pohon', N'ks', N'A')
INSERT TabRadyPrikazu(Rada) VALUES (N'VP')
INSERT TabRadyPrikazu_EXT(ID, _PolozkaKusovnikuZLCD, _ZjednuduseniEvidenceLCD) SELECT ID, 1, 0 FROM TabRadyPrikazu
INSERT TabZakazka(CisloZakazky, Nazev) VALUES (N'Z-17', N'Pohony')
INSERT TabPrikaz(Rada, Prikaz, RadaPrikaz, IDTabKmen, IDZakazka, kusy_zad, kusy_ciste, kusy_zive, StavPrikazu, CelkNakl)
  SELECT N'VP', 1, N'VP/000001', kz.ID, z.ID, 10, 10, 10, 30, 5000 FROM TabKmenZbozi kz, TabZakazka z
INSERT TabCOdchylek(Cislo, Nazev) VALUES (N'OD1', N'Změna postupu')
INSERT TabPrPostup(IDPrikaz, Doklad, Alt, Operace, Nazev, pracoviste, Dilec, Barcode, Kusy_zad, Kusy_zive, Prednastaveno,
  Odvadeci, TAC_S, DavkaTPV_VO, TBC_N, TEC_N, IDOdchylkyDo)
SELECT p.ID, r.Doklad, N'A', r.Operace, r.Nazev, cp.ID, p.IDTabKmen, r.Barcode, 10, r.Zive, r.Prednastaveno, r.Odvadeci,
  60, 1, 5, 5, CASE WHEN r.Odchylka=1 THEN (SELECT ID FROM TabCOdchylek) END
FROM TabPrikaz p
CROSS JOIN (VALUES (1, N'  10', N'Řezání', N'SDR', N'A000000101B', 12.5, 1, 0, 0),
  (2, N'  20', N'Svařování', N'SDR', N'A000000102B', 10, 1, 0, 0),
  (3, N'  30', N'Soustružení', N'PRO', N'A000000103B', 10, 1, 0, 0),
  (4, N'  40', N'Broušení', N'SDR', N'A000000104B', 10, 1, 0, 0),
  (5, N'  50', N'Lakování', N'SDR', N'A000000105B', 10, 1, 1, 0),
  (6, N'  60', N'Balení', N'PRO', N'A000000106B', 10, 0, 0, 0),
  (1, N'  10', N'Řezání (původní)', N'PRO', N'A000000101B', 10, 1, 0, 1))
  AS r(Doklad, Operace, Nazev, Pracoviste, Barcode, Zive, Prednastaveno, Odvadeci, Odchylka)
INNER JOIN TabCPraco cp ON cp.Pracoviste=r.Pracoviste
UPDATE TabPrPostup SET ID1=ID
INSERT TabVyrCisPrikaz(IDPrikaz, VyrCislo, Mnozstvi) SELECT p.ID, N'VC-' + CONVERT(NVARCHAR(10), n.c), 1
  FROM TabPrikaz p CROSS JOIN (VALUES (1),(2),(3),(4),(5),(6),(7),(8),(9),(10),(11),(12)) n(c)
)";

QString nebo(const HostValue& v) {
    return v.isNull() ? QStringLiteral("-") : v.toString();
}

// Every row of the query, its values joined by "|".
QStringList radky(HostQuery& q) {
    QStringList radky;
    for (; !q.eof(); q.next()) {
        QStringList pole;
        for (int i = 0; i < q.fieldCount(); ++i) {
            const HostValue v = q.value(i);
            const bool cas = v.variant().type() == OV_VT_DATE; // a time as hh:mm:ss
            pole.append(cas ? v.toDateTime()->toString(QStringLiteral("hh:mm:ss")) : nebo(v));
        }
        radky.append(pole.join(u'|'));
    }
    return radky;
}

} // namespace

Provoz::Provoz() {
    nastavZakladniRadek(0, false, QString(), QString());
    sql(QString::fromUtf8(kZavod));
    sql(sql::statement("CREATE VIEW {} AS\r\n{}",
                       {sql::name(prehledOperaci::nazevView()), prehledOperaci::telo()})
            .text());
    nastavCas("2026-08-26 08:00:00");
}

Host Provoz::jinyTerminal() {
    devhost::HostSettings nastaveni;
    nastaveni.computerName = QStringLiteral("TERM2");
    auto terminal = devhost::Workstation::create(
        tsql::Database::open(slozka.filePath(QStringLiteral("host.db")).toStdString()), nastaveni, dialogs,
        windows);
    terminaly_.push_back(terminal);
    return Host(terminal->orvian(terminal->openBrowse(devhost::kEmployeeBrowse), 0));
}

TGlobalData& Provoz::terminalPracovnika(int cislo) {
    auto& gd = sezeni_[cislo];
    if (!gd) {
        auto& d = dialogy_[cislo];
        d = std::make_unique<RecordedDialogs>();
        gd = std::make_unique<TGlobalData>(host, *d);
        EXPECT_TRUE(gd->PrihlasitZamestnance(QString::number(cislo))) << d->chyby.join('\n').toStdString();
    }
    return *gd;
}

RecordedDialogs& Provoz::dialogyPracovnika(int cislo) {
    terminalPracovnika(cislo);
    return *dialogy_[cislo];
}

std::int32_t Provoz::idZamestnance(int cislo) {
    return hodnota(sql::statement("SELECT ID FROM TabCisZam WHERE Cislo={}", {sql::integer(cislo)}).text())
        .toInt();
}

std::unique_ptr<TOperace> Provoz::podleKodu(int cislo, int doklad) {
    return std::make_unique<TOperace>(terminalPracovnika(cislo), host,
                                      QStringLiteral("A00000010%1B").arg(doklad), ioBarcode);
}

std::unique_ptr<TOperace> Provoz::behPracovnika(int cislo, int doklad) {
    const QString handle = hodnota(sql::statement("SELECT X_IDLogLCD FROM hvw__LCDPrehledOperaci7EK X "
                                                  "WHERE X.X_IDZamestnanec={} AND X.X_Doklad={}",
                                                  {sql::integer(idZamestnance(cislo)), sql::integer(doklad)})
                                       .text());
    EXPECT_FALSE(handle.isEmpty()) << "worker " << cislo << " runs no operation " << doklad;
    return std::make_unique<TOperace>(terminalPracovnika(cislo), host, handle, ioIDLogLCD);
}

QStringList Provoz::log() {
    HostQuery q =
        host.openSql(test::rawSql("SELECT t.ID, t.Akce, cz.Cislo, cp.Pracoviste, t.Doklad, t.IDKolegy, "
                                  "t.PomocnikProIDKolegy, t.ID1,\r\n"
                                  "  t.DatumPor, t.CelkCasS, CONVERT(INT, t.ZahajSdruzene)\r\n"
                                  "FROM KTab_LCDTerminal7EK t\r\n"
                                  "LEFT OUTER JOIN TabCisZam cz ON cz.ID=t.IDZam\r\n"
                                  "LEFT OUTER JOIN TabCPraco cp ON cp.ID=t.IDPracoviste\r\n"
                                  "ORDER BY t.ID"));
    return radky(q);
}

QStringList Provoz::prehled(int cislo) {
    HostQuery q = host.openSql(sql::statement(
        "SELECT X.X_Doklad, X.X_IDLogLCD, X.X_AkceLCD, X.NazevAkce, X.PocetPomocniku, "
        "X.X_MaKontrolniPostup\r\n"
        "FROM hvw__LCDPrehledOperaci7EK X WHERE X.X_IDZamestnanec={}\r\n"
        "ORDER BY CASE X.X_AkceLCD WHEN 10 THEN 1 WHEN 30 THEN 2 WHEN 20 THEN 3 END ASC, X.X_IDLogLCD DESC",
        {sql::integer(idZamestnance(cislo))}));
    return radky(q);
}

} // namespace provozmat::test
