// The terminal's actions on the event log through the development host, on the benchmark-size host
// database with the plug-in installed and an event log of realistic shape: ten years of finished
// runs of 300 workers at 40 workplaces on 50,000 order IDs, each run a start, an interruption, a
// helper, an unattended stretch and a finish (8 rows). Every benchmark runs at two sizes of the log
// (its argument: 100,000 and 1,000,000 rows); each action must stay under 16 ms, and its figure at
// 1,000,000 rows must stay within 1.5 times its figure at 100,000, which shows that no action reads
// the whole log.
//
// The measured worker has 20 open runs: 15 started at a plain workplace and 5 at a grouping one.
// Every action that writes is undone outside the timing, so each iteration sees the same log.
// Finishing has a target of its own: under 30 ms.

#include "RawSql.h"

#include "base/Host.h"
#include "definitions/CompiledDefinitions.h"
#include "definitions/PluginKonfig.h"
#include "definitions/Preparation.h"
#include "engine/Operace.h"
#include "engine/PrehledOperaci.h"
#include "hostui/InstallationRun.h"
#include "install/Installation.h"
#include "terminal/GlobalData.h"
#include "terminal/RecordedDialogs.h"

#include "devhost/BrowseCatalog.h"
#include "devhost/HostDatabaseSetup.h"
#include "devhost/ScriptedDialogs.h"
#include "devhost/Workstation.h"
#include "tsql/exec/Database.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

using namespace provozmat;

namespace {

constexpr int kRadkuNaBeh = 8;
constexpr int kPracovnik = 107; // employee number; his ID is 7
constexpr std::int32_t kIdPomocnika = 8;
constexpr std::int32_t kIdDruhehoPomocnika = 9;

// The rows of one finished run, by position: action, the position its IDKolegy points to (0 for
// none), whether it carries ID1, whether it is the helper's row, CelkCasS, seconds after the start.
constexpr const char* kTvarBehu =
    "(VALUES (0, 10, 8, 1, 0, NULL, 0), (1, 20, 3, 1, 0, NULL, 600), (2, 21, 2, 1, 0, 300, 900),\r"
    "  (3, 40, 5, 0, 1, NULL, 1000), (4, 41, 4, 0, 1, 300, 1300), (5, 30, 7, 1, 0, NULL, 1400),\r"
    "  (6, 31, 6, 1, 0, 500, 1900), (7, 11, 1, 1, 0, 2000, 2000))\r"
    "  AS p(Poz, Akce, Kolega, MaID1, Pomocnik, CelkCasS, Posun)";

// Fills the empty log with `radku` rows (a multiple of 8 and a power of ten) by one set-based
// INSERT ... SELECT from a cross join of a table of digits. The identity gives row n the ID n + 1,
// which the rows of a run use to point at each other. The runs spread evenly over the ten years
// up to 2026-12-13; run r is worker r % 300 + 1's, a helper of another worker's, at workplace
// (r + r / 300) % 40 + 1, on order r % 50,000 + 1 and its routing row r % 5 + 1.
void naplnEvidenci(const Host& host, int radku) {
    QStringList tabulky;
    QStringList cislice;
    int rad = 1;
    for (int i = 0; rad < radku; ++i, rad *= 10) {
        tabulky.append(QStringLiteral("#d d%1").arg(i));
        cislice.append(QStringLiteral("%1 * d%2.n").arg(rad).arg(i));
    }
    if (rad != radku || radku % kRadkuNaBeh != 0)
        throw std::invalid_argument("the log size must be a power of ten divisible by 8");
    const long long rozestup = 315'576'000LL / (radku / kRadkuNaBeh); // ten years in seconds per run
    host.execSql(test::rawSql(
        QStringLiteral(
            "CREATE TABLE #d(n INT NOT NULL)\r"
            "INSERT #d VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9)\r"
            "INSERT KTab_LCDTerminal7EK(IDKolegy, PomocnikProIDKolegy, ID1, Akce, DatumPor, IDZam, "
            "IDPracoviste, IDPrikaz, Doklad, Alt, KusyDobre, CelkCasS)\r"
            "SELECT r.b + p.Kolega, CASE p.Pomocnik WHEN 1 THEN r.b + 1 END, CASE p.MaID1 WHEN 1 THEN r.b "
            "+ 1 END,\r"
            "  p.Akce, DATEADD(SECOND, r.beh * %1 + p.Posun, '20161213'),\r"
            "  CASE p.Pomocnik WHEN 1 THEN (r.beh + 150) % 300 + 1 ELSE r.beh % 300 + 1 END,\r"
            "  (r.beh + r.beh / 300) % 40 + 1, r.beh % 50000 + 1, r.beh % 5 + 1, N'A',\r"
            "  CASE p.Akce WHEN 11 THEN 10 END, p.CelkCasS\r"
            "FROM (SELECT x.n / 8 AS beh, x.n - x.n % 8 AS b, x.n % 8 AS poz\r"
            "  FROM (SELECT %2 AS n FROM %3) x) r\r"
            "INNER JOIN %4 ON p.Poz = r.poz\r"
            "DROP TABLE #d\r"
            "IF (SELECT COUNT(*) FROM KTab_LCDTerminal7EK) <> %5\r"
            "RAISERROR(N'the event log has not got the rows asked for', 16, 1)")
            .arg(rozestup)
            .arg(cislice.join(QStringLiteral(" + ")), tabulky.join(QStringLiteral(" CROSS JOIN ")),
                 QString::fromUtf8(kTvarBehu))
            .arg(radku)));
}

int cislo(const Host& host, const QString& dotaz) {
    HostQuery q = host.openSql(test::rawSql(dotaz));
    if (q.eof() || q.value(0).isNull())
        throw std::runtime_error("the benchmark set-up found nothing: " + dotaz.toStdString());
    return q.value(0).toInt();
}

// A benchmark database of one log size, made once per run.
struct Zavod {
    explicit Zavod(int radku) {
        QElapsedTimer cas;
        cas.start();
        const std::string cesta = slozka.filePath(QStringLiteral("engine.db")).toStdString();
        devhost::initHostDatabase(cesta, devhost::DatabaseSize::Benchmark, true);
        workstation = devhost::Workstation::create(tsql::Database::open(cesta), devhost::HostSettings{},
                                                   dialogs, windows);
        host = Host(workstation->orvian(workstation->openBrowse(devhost::kEmployeeBrowse), 0));
        TplgDefinice d = zkompilovaneDefinice();
        pripravDefinice(d, {QStringLiteral("KTab"), QString(), TPluginKonfig::kVerzePluginu}, host);
        if (!Instalace(host, d, identitaInstalace(), true, {}).spust().dokonceno)
            throw std::runtime_error("the plug-in could not be installed");
        const qint64 instalace = cas.restart();
        naplnEvidenci(host, radku);
        const qint64 evidence = cas.restart();
        pripravPracovnika();
        std::fprintf(stderr, "log of %d rows: database and plug-in %lld ms, log %lld ms, the rest %lld ms\n",
                     radku, static_cast<long long>(instalace), static_cast<long long>(evidence),
                     static_cast<long long>(cas.elapsed()));
    }

    // The plant around the measured worker: his 20 open runs on routing rows of the host's orders,
    // an order of 8 preset routing rows he does not run (the whole-order start; its first row is
    // the single start), the main overview's view and his session.
    void pripravPracovnika() {
        host.execSql(test::rawSql(QStringLiteral(
            "UPDATE KTab_LCDKonfigurace7EK SET ZpusobPrihlaseni=0, PozadovatHeslo=0 WHERE ID=0")));
        sdruzujici =
            cislo(host, QStringLiteral("SELECT MIN(cp.ID) FROM TabCPraco cp INNER JOIN TabCPraco_EXT e "
                                       "ON e.ID=cp.ID WHERE e._SdruzeniOperaci=1 AND cp.Blokovano=0"));
        const QString prosta = QStringLiteral("FROM TabCPraco cp LEFT OUTER JOIN TabCPraco_EXT e ON "
                                              "e.ID=cp.ID WHERE ISNULL(e._SdruzeniOperaci,0)=0 "
                                              "AND cp.Blokovano=0");
        const int obycejne = cislo(host, QStringLiteral("SELECT MIN(cp.ID) ") + prosta);
        const int zacatek = cislo(host, QStringLiteral("SELECT MAX(ID) FROM KTab_LCDTerminal7EK"));
        host.execSql(test::rawSql(
            QStringLiteral(
                "INSERT KTab_LCDTerminal7EK(Akce, DatumPor, IDZam, IDPrikaz, IDPracoviste, Doklad, Alt, "
                "ZahajSdruzene)\r"
                "SELECT TOP 15 10, GETDATE(), 7, prp.IDPrikaz, %1, prp.Doklad, prp.Alt, 0 FROM TabPrPostup "
                "prp\r"
                "INNER JOIN TabKmenZbozi kz ON kz.ID=prp.Dilec\r"
                "WHERE prp.IDOdchylkyDo IS NULL AND prp.Doklad=1 AND prp.IDPrikaz BETWEEN 101 AND 2000 ORDER "
                "BY "
                "prp.IDPrikaz\r"
                "INSERT KTab_LCDTerminal7EK(Akce, DatumPor, IDZam, IDPrikaz, IDPracoviste, Doklad, Alt, "
                "ZahajSdruzene)\r"
                "SELECT TOP 5 10, GETDATE(), 7, prp.IDPrikaz, %2, prp.Doklad, prp.Alt, 0 FROM TabPrPostup "
                "prp\r"
                "INNER JOIN TabKmenZbozi kz ON kz.ID=prp.Dilec\r"
                "WHERE prp.IDOdchylkyDo IS NULL AND prp.Doklad=1 AND prp.IDPrikaz BETWEEN 2001 AND 4000 "
                "ORDER BY "
                "prp.IDPrikaz\r"
                "UPDATE KTab_LCDTerminal7EK SET ID1=ID WHERE ID>%3")
                .arg(obycejne)
                .arg(sdruzujici)
                .arg(zacatek)));
        prvniOtevreny = zacatek + 1;
        posledniOtevreny = cislo(host, QStringLiteral("SELECT MAX(ID) FROM KTab_LCDTerminal7EK"));
        if (posledniOtevreny - zacatek != 20)
            throw std::runtime_error("the measured worker has not got 20 open runs");
        behObycejny = prvniOtevreny;
        behSdruzeny = posledniOtevreny;
        konec = posledniOtevreny;

        // The order of the whole-order start: 8 preset routing rows at the plain workplaces.
        host.execSql(test::rawSql(
            QStringLiteral(
                "INSERT TabPrikaz(Rada, Prikaz, RadaPrikaz, IDTabKmen, kusy_zad, kusy_ciste, kusy_zive, "
                "StavPrikazu)\r"
                "SELECT Rada, 999001, Rada + N'/999001', IDTabKmen, 10, 10, 10, 30 FROM TabPrikaz WHERE "
                "ID=101\r"
                "INSERT TabPrPostup(IDPrikaz, Doklad, Alt, Operace, Nazev, pracoviste, Dilec, Barcode, "
                "Kusy_zad, "
                "Kusy_zive, Prednastaveno, Odvadeci, TAC_S, DavkaTPV_VO, TBC_N, TEC_N)\r"
                "SELECT p.ID, r.n, N'A', N'  ' + CONVERT(NVARCHAR(2), r.n * 10), N'Operace', "
                "(SELECT MIN(cp.ID) %1 AND cp.ID>=%2 + r.n), p.IDTabKmen,\r"
                "  N'B99900' + CONVERT(NVARCHAR(2), r.n), 10, 10, 1, 0, 60, 1, 5, 5\r"
                "FROM TabPrikaz p CROSS JOIN (VALUES (1), (2), (3), (4), (5), (6), (7), (8)) r(n)\r"
                "WHERE p.Prikaz=999001\r"
                "UPDATE TabPrPostup SET ID1=ID WHERE ID1 IS NULL")
                .arg(prosta)
                .arg(obycejne)));
        if (cislo(host,
                  QStringLiteral("SELECT COUNT(DISTINCT pracoviste) FROM TabPrPostup WHERE Barcode LIKE "
                                 "N'B99900%'")) < 2)
            throw std::runtime_error("the whole-order start's routing rows have no workplaces");
        host.execSql(sql::statement("CREATE VIEW {} AS\r\n{}",
                                    {sql::name(prehledOperaci::nazevView()), prehledOperaci::telo()}));
        sezeni = std::make_unique<TGlobalData>(host, dialogy);
        if (!sezeni->PrihlasitZamestnance(QString::number(kPracovnik)))
            throw std::runtime_error("the measured worker could not log in");
    }

    // Puts the log back as it was after the set-up: the rows the action wrote go, the open runs are
    // plainly started again.
    void obnov() const {
        host.execSql(
            test::rawSql(QStringLiteral("DELETE FROM KTab_LCDTerminal7EK WHERE ID>%1\r"
                                        "UPDATE KTab_LCDTerminal7EK SET IDKolegy=NULL WHERE ID BETWEEN %2 "
                                        "AND %3")
                             .arg(konec)
                             .arg(prvniOtevreny)
                             .arg(posledniOtevreny)));
    }

    std::unique_ptr<TOperace> podleLogu(int handle) {
        return std::make_unique<TOperace>(*sezeni, host, QString::number(handle), ioIDLogLCD);
    }
    std::unique_ptr<TOperace> podleKodu() {
        return std::make_unique<TOperace>(*sezeni, host, QStringLiteral("B999001"), ioBarcode);
    }

    QTemporaryDir slozka;
    devhost::ScriptedDialogs dialogs;
    devhost::RecordingWindows windows;
    std::shared_ptr<devhost::Workstation> workstation;
    Host host;
    RecordedDialogs dialogy;
    std::unique_ptr<TGlobalData> sezeni;
    int sdruzujici = 0;
    int prvniOtevreny = 0;
    int posledniOtevreny = 0;
    int behObycejny = 0; // a started run at the plain workplace
    int behSdruzeny = 0; // one of the 5 started runs at the grouping workplace
    int konec = 0;       // the last row of the set-up
};

Zavod& zavod(const benchmark::State& state) {
    static int argc = 1;
    static char name[] = "engine_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication aplikace(argc, argv);
    static std::map<int, std::unique_ptr<Zavod>> zavody;
    auto& z = zavody[static_cast<int>(state.range(0))];
    if (!z)
        z = std::make_unique<Zavod>(static_cast<int>(state.range(0)));
    return *z;
}

// Ends the benchmark with an error when an action showed one through the session.
void zkontrolujChyby(benchmark::State& state, Zavod& z) {
    if (!z.dialogy.chyby.isEmpty()) {
        static std::string zprava;
        zprava = z.dialogy.chyby.join(u'\n').toStdString();
        state.SkipWithError(zprava.c_str());
        z.dialogy.chyby.clear();
    }
}

void BM_LoadByLogRow(benchmark::State& state) {
    Zavod& z = zavod(state);
    for (auto _ : state) {
        TOperace o(*z.sezeni, z.host, QString::number(z.behObycejny), ioIDLogLCD);
        benchmark::DoNotOptimize(o.ID);
    }
    zkontrolujChyby(state, z);
}

void BM_LoadByBarcode(benchmark::State& state) {
    Zavod& z = zavod(state);
    for (auto _ : state) {
        TOperace o(*z.sezeni, z.host, QStringLiteral("B999001"), ioBarcode);
        benchmark::DoNotOptimize(o.ID);
    }
    zkontrolujChyby(state, z);
}

// The main screen's list of the worker's runs, in its order.
void BM_MainListOf20Runs(benchmark::State& state) {
    Zavod& z = zavod(state);
    const sql::Sql dotaz = sql::statement(
        "SELECT X.* FROM hvw__LCDPrehledOperaci7EK X WHERE X.X_IDZamestnanec={}\r\n"
        "ORDER BY CASE X.X_AkceLCD WHEN 10 THEN 1 WHEN 30 THEN 2 WHEN 20 THEN 3 END ASC, X.X_IDLogLCD DESC",
        {sql::integer(7)});
    for (auto _ : state) {
        int radku = 0;
        for (HostQuery q = z.host.openSql(dotaz); !q.eof(); q.next())
            ++radku;
        if (radku != 20)
            state.SkipWithError("the main list has not got 20 runs");
    }
}

void BM_SingleStart(benchmark::State& state) {
    Zavod& z = zavod(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto o = z.podleKodu();
        state.ResumeTiming();
        o->ZahajitOperaci();
        state.PauseTiming();
        z.obnov();
        state.ResumeTiming();
    }
    zkontrolujChyby(state, z);
}

void BM_WholeOrderStartOf8(benchmark::State& state) {
    Zavod& z = zavod(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto o = z.podleKodu();
        state.ResumeTiming();
        o->ZahajitViceOperaci();
        state.PauseTiming();
        if (cislo(z.host,
                  QStringLiteral("SELECT COUNT(*) FROM KTab_LCDTerminal7EK WHERE ID>%1").arg(z.konec)) != 8)
            state.SkipWithError("the whole-order start has not written 8 rows");
        z.obnov();
        state.ResumeTiming();
    }
    zkontrolujChyby(state, z);
}

void BM_InterruptGroupOf5(benchmark::State& state) {
    Zavod& z = zavod(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto o = z.podleLogu(z.behSdruzeny);
        state.ResumeTiming();
        o->PrerusitOperaci();
        state.PauseTiming();
        if (cislo(z.host,
                  QStringLiteral("SELECT COUNT(*) FROM KTab_LCDTerminal7EK WHERE ID>%1").arg(z.konec)) != 5)
            state.SkipWithError("the interruption has not written 5 rows");
        z.obnov();
        state.ResumeTiming();
    }
    zkontrolujChyby(state, z);
}

void BM_ResumeGroupOf5(benchmark::State& state) {
    Zavod& z = zavod(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto o = z.podleLogu(z.behSdruzeny);
        o->PrerusitOperaci();
        state.ResumeTiming();
        o->UkoncitPreruseni();
        state.PauseTiming();
        if (cislo(z.host,
                  QStringLiteral("SELECT COUNT(*) FROM KTab_LCDTerminal7EK WHERE ID>%1").arg(z.konec)) != 10)
            state.SkipWithError("the resumption has not written 5 rows");
        z.obnov();
        state.ResumeTiming();
    }
    zkontrolujChyby(state, z);
}

void BM_HelperIn(benchmark::State& state) {
    Zavod& z = zavod(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto o = z.podleLogu(z.behObycejny);
        state.ResumeTiming();
        o->PrihlasitPomocnika(kIdPomocnika);
        state.PauseTiming();
        if (cislo(z.host,
                  QStringLiteral("SELECT COUNT(*) FROM KTab_LCDTerminal7EK WHERE ID>%1").arg(z.konec)) != 1)
            state.SkipWithError("the helper has not been logged in");
        z.obnov();
        state.ResumeTiming();
    }
    zkontrolujChyby(state, z);
}

void BM_HelperOut(benchmark::State& state) {
    Zavod& z = zavod(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto o = z.podleLogu(z.behObycejny);
        o->PrihlasitPomocnika(kIdPomocnika);
        state.ResumeTiming();
        o->OdhlasitPomocnika(kIdPomocnika);
        state.PauseTiming();
        if (cislo(z.host,
                  QStringLiteral("SELECT COUNT(*) FROM KTab_LCDTerminal7EK WHERE ID>%1").arg(z.konec)) != 2)
            state.SkipWithError("the helper has not been logged out");
        z.obnov();
        state.ResumeTiming();
    }
    zkontrolujChyby(state, z);
}

// What a finish changes outside the log, saved before the timing and put back after each round:
// the wage records it booked and the routing rows of the finished runs' orders.
class ZalohaUkonceni {
public:
    ZalohaUkonceni(const Zavod& z, int prvniBeh, int posledniBeh)
        : z_(z), mzdy_(cislo(z.host, QStringLiteral("SELECT ISNULL(MAX(ID),0) FROM TabPrikazMzdyAZmetky"))) {
        z.host.execSql(test::rawSql(
            QStringLiteral("IF OBJECT_ID(N'tempdb..#ZalohaPostupu') IS NOT NULL DROP TABLE #ZalohaPostupu\r"
                           "SELECT ID, Kusy_real, Kusy_zmet, KusyPredOperaci, Kusy_zive, Uzavreno INTO "
                           "#ZalohaPostupu\r"
                           "FROM TabPrPostup WHERE IDPrikaz IN (SELECT IDPrikaz FROM KTab_LCDTerminal7EK "
                           "WHERE ID BETWEEN %1 AND %2)")
                .arg(prvniBeh)
                .arg(posledniBeh)));
    }
    int zapsaneMzdy() const {
        return cislo(z_.host,
                     QStringLiteral("SELECT COUNT(*) FROM TabPrikazMzdyAZmetky WHERE ID>%1").arg(mzdy_));
    }
    void obnov() const {
        z_.obnov();
        z_.host.execSql(
            test::rawSql(QStringLiteral("DELETE FROM TabPrikazMzdyAZmetky WHERE ID>%1\r"
                                        "UPDATE p SET Kusy_real=z.Kusy_real, Kusy_zmet=z.Kusy_zmet, "
                                        "KusyPredOperaci=z.KusyPredOperaci,\r"
                                        "  Kusy_zive=z.Kusy_zive, Uzavreno=z.Uzavreno FROM TabPrPostup p "
                                        "INNER JOIN #ZalohaPostupu z ON z.ID=p.ID")
                             .arg(mzdy_)));
    }

private:
    const Zavod& z_;
    int mzdy_;
};

// Finishing one started run at the plain workplace with one helper who joined it: the helper ended,
// the split, the actual times from the time axis, two wage records, the finish rows, the stock
// documents. The wage records, the routing rows of the run's order and the log are put back outside
// the timing.
void BM_FinishWithAHelper(benchmark::State& state) {
    Zavod& z = zavod(state);
    const ZalohaUkonceni zaloha(z, z.behObycejny, z.behObycejny);
    for (auto _ : state) {
        state.PauseTiming();
        auto o = z.podleLogu(z.behObycejny);
        o->PrihlasitPomocnika(kIdPomocnika);
        o->KusyOdvadene = 1;
        o->KonecneOdvedeni = false;
        TOperaceArr sama;
        state.ResumeTiming();
        o->UkoncitOperaci(sama);
        state.PauseTiming();
        if (zaloha.zapsaneMzdy() != 2)
            state.SkipWithError("the finish has not booked two wage records");
        zaloha.obnov();
        state.ResumeTiming();
    }
    zkontrolujChyby(state, z);
}

// Finishing the 5 runs at the grouping workplace together, with two helpers on each of them (they
// joined the group): 15 wage records, the finish rows and the documents of five operations.
void BM_FinishGroupOf5WithTwoHelpers(benchmark::State& state) {
    Zavod& z = zavod(state);
    const int prvni = z.posledniOtevreny - 4;
    const ZalohaUkonceni zaloha(z, prvni, z.posledniOtevreny);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<TOperace>> skupina;
        for (int id = prvni; id <= z.posledniOtevreny; ++id)
            skupina.push_back(z.podleLogu(id));
        skupina.front()->PrihlasitPomocnika(kIdPomocnika);
        skupina.front()->PrihlasitPomocnika(kIdDruhehoPomocnika);
        TOperaceArr sada;
        for (auto& o : skupina) {
            o->KusyOdvadene = 1;
            sada.push_back(o.get());
        }
        state.ResumeTiming();
        sada.front()->UkoncitOperaci(sada);
        state.PauseTiming();
        if (zaloha.zapsaneMzdy() != 15)
            state.SkipWithError("the finish has not booked fifteen wage records");
        zaloha.obnov();
        state.ResumeTiming();
    }
    zkontrolujChyby(state, z);
}

// A worker with a long history: 1,000 finished runs an hour apart (each 40 minutes with a
// 5-minute interruption) and two runs open now, started 30 and 20 minutes ago. Made once per log
// size; the result is the first open run's start row.
constexpr int kPracovnikSHistorii = 9000; // IDZam; the log needs no employee row

int pracovnikSHistorii(const Zavod& z) {
    static std::map<const Zavod*, int> zahajeni;
    if (const auto hotovo = zahajeni.find(&z); hotovo != zahajeni.end())
        return hotovo->second;
    const int zacatek = cislo(z.host, QStringLiteral("SELECT MAX(ID) FROM KTab_LCDTerminal7EK"));
    const QString historie =
        QStringLiteral(
            "CREATE TABLE #d(n INT NOT NULL)\r"
            "INSERT #d VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9)\r"
            "INSERT KTab_LCDTerminal7EK(Akce, DatumPor, IDZam, IDPracoviste, IDPrikaz, Doklad, Alt)\r"
            "SELECT 10, DATEADD(MINUTE, -60 * (k.n + 2), GETDATE()), %1, 1, k.n % 50 + 1, 1, N'A'\r"
            "FROM (SELECT a.n * 100 + b.n * 10 + c.n AS n FROM #d a CROSS JOIN #d b CROSS JOIN #d c) k\r"
            "UPDATE KTab_LCDTerminal7EK SET ID1 = ID WHERE ID > %2\r"
            "INSERT KTab_LCDTerminal7EK(Akce, DatumPor, IDZam, IDPracoviste, IDPrikaz, Doklad, Alt, ID1)\r"
            "SELECT 20, DATEADD(MINUTE, 10, s.DatumPor), s.IDZam, 1, s.IDPrikaz, 1, N'A', s.ID\r"
            "FROM KTab_LCDTerminal7EK s WHERE s.ID > %2 AND s.Akce = 10\r"
            "INSERT KTab_LCDTerminal7EK(Akce, DatumPor, IDZam, IDPracoviste, IDPrikaz, Doklad, Alt, ID1, "
            "IDKolegy, "
            "CelkCasS)\r"
            "SELECT 21, DATEADD(MINUTE, 5, p.DatumPor), p.IDZam, 1, p.IDPrikaz, 1, N'A', p.ID1, p.ID, 300\r"
            "FROM KTab_LCDTerminal7EK p WHERE p.ID > %2 AND p.Akce = 20\r"
            "UPDATE KTab_LCDTerminal7EK SET IDKolegy = (SELECT k.ID FROM KTab_LCDTerminal7EK k\r"
            "  WHERE k.IDKolegy = KTab_LCDTerminal7EK.ID AND k.Akce = 21) WHERE ID > %2 AND Akce = 20\r"
            "INSERT KTab_LCDTerminal7EK(Akce, DatumPor, IDZam, IDPracoviste, IDPrikaz, Doklad, Alt, ID1, "
            "IDKolegy, "
            "CelkCasS)\r"
            "SELECT 11, DATEADD(MINUTE, 40, s.DatumPor), s.IDZam, 1, s.IDPrikaz, 1, N'A', s.ID, s.ID, 2100\r"
            "FROM KTab_LCDTerminal7EK s WHERE s.ID > %2 AND s.Akce = 10\r"
            "UPDATE KTab_LCDTerminal7EK SET IDKolegy = (SELECT k.ID FROM KTab_LCDTerminal7EK k\r"
            "  WHERE k.IDKolegy = KTab_LCDTerminal7EK.ID AND k.Akce = 11) WHERE ID > %2 AND Akce = 10\r"
            "INSERT KTab_LCDTerminal7EK(Akce, DatumPor, IDZam, IDPracoviste, IDPrikaz, Doklad, Alt)\r"
            "VALUES (10, DATEADD(MINUTE, -30, GETDATE()), %1, 1, 1, 2, N'A'),\r"
            "  (10, DATEADD(MINUTE, -20, GETDATE()), %1, 1, 2, 2, N'A')\r"
            "UPDATE KTab_LCDTerminal7EK SET ID1 = ID WHERE ID > %2 AND Akce = 10 AND ID1 IS NULL\r"
            "DROP TABLE #d")
            .arg(kPracovnikSHistorii)
            .arg(zacatek);
    z.host.execSql(test::rawSql(historie));
    const QString dotaz =
        QStringLiteral("SELECT %1(ID) FROM KTab_LCDTerminal7EK WHERE IDZam = %2 AND Akce = 10 "
                       "AND IDKolegy IS NULL");
    if (cislo(z.host,
              QStringLiteral("SELECT COUNT(*) FROM KTab_LCDTerminal7EK WHERE ID > %1").arg(zacatek)) !=
            4002 ||
        cislo(z.host, dotaz.arg(QStringLiteral("COUNT")).arg(kPracovnikSHistorii)) != 2)
        throw std::runtime_error("the worker with a history has not got 1,000 finished runs and 2 open ones");
    return zahajeni[&z] = cislo(z.host, dotaz.arg(QStringLiteral("MIN")).arg(kPracovnikSHistorii));
}

// His actual time on the older open run: ten minutes alone, twenty shared with the other run.
void BM_ActualTimeOfAWorkerWith1000Runs(benchmark::State& state) {
    Zavod& z = zavod(state);
    const sql::Sql dotaz = sql::statement("DECLARE @c NUMERIC(19,6)\r\n"
                                          "EXEC dbo.KEP_SkutecnyCasZamestnance @c OUT, {}\r\n"
                                          "SELECT @c AS c",
                                          {sql::integer(pracovnikSHistorii(z))});
    for (auto _ : state) {
        HostQuery q = z.host.openSql(dotaz);
        if (q.eof() || q.value(0).toDouble() < 1190.0)
            state.SkipWithError("the actual time is not ten minutes alone and twenty shared");
    }
}

void velikosti(benchmark::internal::Benchmark* b) {
    b->ArgName("rows")
        ->Arg(100'000)
        ->Arg(1'000'000)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(BM_LoadByLogRow)->Apply(velikosti);
BENCHMARK(BM_LoadByBarcode)->Apply(velikosti);
BENCHMARK(BM_MainListOf20Runs)->Apply(velikosti);
BENCHMARK(BM_SingleStart)->Apply(velikosti);
BENCHMARK(BM_WholeOrderStartOf8)->Apply(velikosti);
BENCHMARK(BM_InterruptGroupOf5)->Apply(velikosti);
BENCHMARK(BM_ResumeGroupOf5)->Apply(velikosti);
BENCHMARK(BM_HelperIn)->Apply(velikosti);
BENCHMARK(BM_HelperOut)->Apply(velikosti);
BENCHMARK(BM_FinishWithAHelper)->Apply(velikosti);
BENCHMARK(BM_FinishGroupOf5WithTwoHelpers)->Apply(velikosti);
BENCHMARK(BM_ActualTimeOfAWorkerWith1000Runs)->Apply(velikosti);
BENCHMARK_MAIN();
