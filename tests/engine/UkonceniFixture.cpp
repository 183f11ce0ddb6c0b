/*
 * Builds a fixture around one seeded production order of 40 pieces. The order has four operations
 * (only the last marked Odvadeci) and two material links, one with all 40 issued. The constructor
 * seeds the order and keeps its ID. beh then finds the operation a worker is running on that order
 * from the overview view and wraps its log handle in a TOperace. scenar runs script lines through
 * terminals opened once, on first use, directly on the fixture's host.db file. radky, otiskTabulek
 * and porusenaPravidla render rows, whole-table snapshots and rule violations as strings that
 * tests compare before and after.
 */
#include "UkonceniFixture.h"

#include "RawSql.h"

#include "ScenarioScript.h"
#include "ScenarioTerminals.h"

#include "engine/LogInvariants.h"

#include "tsql/exec/Database.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <sstream>

namespace provozmat::test {

namespace {

// The TabStrom_EXT insert picks warehouse S10 by its number. That warehouse is not created here,
// so the row appears only if earlier seed data holds S10.
constexpr const char* kPrikaz = R"(
INSERT TabStrom(Cislo, Nazev, Sklad) VALUES (N'001', N'Materiál', 1), (N'002', N'Hotové výrobky', 1),
  (N'003', N'Neshodné zboží', 1)
INSERT TabDruhDokZbo(RadaDokladu, DruhPohybuZbo, Nazev) VALUES (N'VYR', 2, N'Výdej do výroby'),
  (N'PRV', 0, N'Příjem z výroby'), (N'PZN', 0, N'Příjem zmetků')
IF NOT EXISTS (SELECT * FROM TabHGlob) INSERT TabHGlob(RadaPrijemZmetku) VALUES (N'PZN')
UPDATE TabHGlob SET RadaPrijemZmetku=N'PZN'
INSERT TabStrom_EXT(ID, _RadaVydejVyroba, _RadaPrijemVyroba)
  SELECT s.ID, (SELECT ID FROM TabDruhDokZbo WHERE RadaDokladu=N'VYR'), (SELECT ID FROM TabDruhDokZbo WHERE RadaDokladu=N'PRV')
  FROM TabStrom s WHERE s.Cislo=N'S10'
INSERT TabSkupinyZbozi(SkupZbo, Nazev) VALUES (N'100', N'Materiál')
INSERT TabKmenZbozi(SkupZbo, RegCis, Nazev1, MJEvidence, Hmotnost) VALUES (N'600', N'600002', N'Rám', N'ks', 1.25),
  (N'100', N'100001', N'Plech', N'ks', 0), (N'100', N'100002', N'Šroub', N'ks', 0)
INSERT TabParKmZ(IDKmenZbozi, SkladNeshod) SELECT ID, N'003' FROM TabKmenZbozi WHERE RegCis=N'600002'
INSERT TabKmenZbozi_EXT(ID, _Dunar_FyzyckyPrevazeno) SELECT ID, 0 FROM TabKmenZbozi WHERE RegCis=N'600002'
INSERT TabPrikaz(Rada, Prikaz, RadaPrikaz, IDTabKmen, kusy_zad, kusy_ciste, kusy_zive, StavPrikazu, KmenoveStredisko)
  SELECT N'VP', 2, N'VP/000002', kz.ID, 40, 40, 40, 30, N'002' FROM TabKmenZbozi kz WHERE kz.RegCis=N'600002'
UPDATE TabPrikaz SET IDPrikazRidici=ID WHERE Prikaz=2
INSERT TabPrPostup(IDPrikaz, Doklad, Alt, Operace, Nazev, pracoviste, Dilec, Barcode, Kusy_zad, Kusy_zive, KusyPredOperaci,
  Prednastaveno, Odvadeci, TAC_S, TAC_J_S, DavkaTPV_VO)
SELECT p.ID, r.Doklad, N'A', r.Operace, r.Nazev, cp.ID, p.IDTabKmen, r.Barcode, 40, 40, 40, 1, r.Odvadeci, r.TAC, r.TAC, 1
FROM TabPrikaz p
CROSS JOIN (VALUES (1, N'  10', N'Stříhání', N'SDR', N'A000000201B', 60, 0),
  (2, N'  20', N'Ohýbání', N'SDR', N'A000000202B', 180, 0),
  (3, N'  30', N'Vrtání', N'PRO', N'A000000203B', 120, 0),
  (4, N'  40', N'Kontrola', N'PRO', N'A000000204B', 60, 1)) AS r(Doklad, Operace, Nazev, Pracoviste, Barcode, TAC, Odvadeci)
INNER JOIN TabCPraco cp ON cp.Pracoviste=r.Pracoviste
WHERE p.Prikaz=2
UPDATE TabPrPostup SET ID1=ID WHERE ID1 IS NULL
INSERT TabPrKVazby(IDPrikaz, Doklad, vyssi, nizsi, operace, Sklad, mnoz_zad, Mnoz_skut_realizovane)
SELECT p.ID, r.Doklad, p.IDTabKmen, kz.ID, r.Operace, N'001', 40, r.Vydano
FROM TabPrikaz p
CROSS JOIN (VALUES (1, N'100001', N'  10', 40), (2, N'100002', N'  30', 0)) AS r(Doklad, RegCis, Operace, Vydano)
INNER JOIN TabKmenZbozi kz ON kz.RegCis=r.RegCis
WHERE p.Prikaz=2
)";

// Times keep only hh:mm:ss. Numbers get six decimals, and then trailing zeros and a bare dot are
// removed. For example, 1.25 becomes "1.250000" and then "1.25", while 40 becomes "40.000000" and
// then "40". A NULL value becomes "-".
QString text(const HostValue& v) {
    if (v.isNull())
        return QStringLiteral("-");
    switch (v.variant().type()) {
    case OV_VT_DATE:
        return v.toDateTime()->toString(QStringLiteral("hh:mm:ss"));
    case OV_VT_DECIMAL:
    case OV_VT_R8:
        return QString::number(v.toDouble(), 'f', 6).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    default:
        return v.toString();
    }
}

} // namespace

UkonceniProvoz::UkonceniProvoz() {
    sql(QString::fromUtf8(kPrikaz));
    // The order's ID is assigned by the database, so it is read back after seeding.
    idPrikazu = hodnota(QStringLiteral("SELECT ID FROM TabPrikaz WHERE Prikaz=2")).toInt();
}

UkonceniProvoz::~UkonceniProvoz() = default;

void UkonceniProvoz::scenar(const QString& radky) {
    // The terminals are opened once and reused by later calls, so their state carries across
    // script fragments within one test.
    if (!terminaly_)
        terminaly_ = std::make_unique<scenario::ScenarioTerminals>(
            tsql::Database::open(slozka.filePath(QStringLiteral("host.db")).toStdString()));
    std::istringstream skript(radky.toStdString());
    std::ostringstream vystup;
    // A non-zero result fails the test and prints both the script and its output.
    EXPECT_EQ(scenario::runScenarioScript(skript, *terminaly_, vystup, nullptr), 0)
        << radky.toStdString() << "\n"
        << vystup.str();
}

std::unique_ptr<TOperace> UkonceniProvoz::beh(int cislo, int doklad) {
    const QString handle = hodnota(
        sql::statement("SELECT X_IDLogLCD FROM hvw__LCDPrehledOperaci7EK X "
                       "WHERE X.X_IDZamestnanec={} AND X.X_IDPrikaz={} AND X.X_Doklad={}",
                       {sql::integer(idZamestnance(cislo)), sql::integer(idPrikazu), sql::integer(doklad)})
            .text());
    // An empty handle is reported, but a TOperace is still built with it.
    EXPECT_FALSE(handle.isEmpty()) << "worker " << cislo << " runs no operation " << doklad;
    return std::make_unique<TOperace>(terminalPracovnika(cislo), host, handle, ioIDLogLCD);
}

QStringList UkonceniProvoz::radky(const QString& dotaz) {
    HostQuery q = host.openSql(test::rawSql(dotaz));
    QStringList vysledek;
    for (; !q.eof(); q.next()) {
        QStringList pole;
        for (int i = 0; i < q.fieldCount(); ++i)
            pole.append(text(q.value(i)));
        vysledek.append(pole.join(u'|'));
    }
    return vysledek;
}

// Each table's name line precedes its rows, ordered by ID. Two snapshots can then be compared as
// whole lists, and a difference points to its table.
QStringList UkonceniProvoz::otiskTabulek() {
    QStringList otisk;
    for (const char* tabulka :
         {"KTab_LCDTerminal7EK", "TabPrikazMzdyAZmetky", "TabPrPostup", "TabPrKVazby", "TabPrikaz",
          "TabPrikaz_EXT", "TabKmenZbozi", "TabKmenZbozi_EXT", "TabDokladyZbozi", "TabPohybyZbozi",
          "TabVyrCP", "TabStavSkladu", "TabVyrCS", "Korvel_PohybUmisteni"}) {
        otisk.append(QString::fromUtf8(tabulka));
        otisk += radky(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(QString::fromUtf8(tabulka)));
    }
    return otisk;
}

QStringList UkonceniProvoz::porusenaPravidla() {
    QStringList pravidla;
    for (const auto& [pravidlo, radky] : LogInvariants::violations(host)) {
        QStringList id;
        for (const std::int64_t r : radky)
            id.append(QString::number(r));
        // One line per violated rule: the rule, then the offending row IDs joined by commas.
        pravidla.append(pravidlo + QStringLiteral(": ") + id.join(u','));
    }
    return pravidla;
}

} // namespace provozmat::test
