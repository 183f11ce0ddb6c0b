// Label printing on the engine's plant: the order VP/000001 of the serial-numbered part 600001 gets
// the warehouse 200, whose stock card already holds the part's serial number …041 (beside numbers
// that do not follow the part's pattern). This computer is LCD1 with a configuration row of its
// own: label forms 501 (serial numbers) and 502 (without), printer "Zebra-1". Both forms have a
// preset print setting "Standard" on another printer. The print recorder writes a PDF per job.

#include "Provoz.h"
#include "RawSql.h"

#include "engine/TiskStitku.h"
#include "terminal/ComputerName.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace provozmat::test {

namespace {

// Seeds the data every test starts from. It runs on top of the base fixture's rows. Each row in
// TabStavSkladu gets the same four names in TabVyrCS. The tests expect the next number to be 042.
// So numbering continues from the highest name that fits the part's pattern (041), skipping 099
// (it has a letter) and 0500 (one digit longer). The configuration row with ID 0 is first given
// the forms and printer, then copied into rows 1 to 3. That gives LCD1, LBL1 and LBL2 each a row
// with identical settings.
constexpr const char* kStitky = R"(
INSERT TabStrom(Cislo, Nazev) VALUES (N'200', N'Sklad výrobků')
UPDATE TabPrikaz SET KmenoveStredisko=N'200'
INSERT TabStavSkladu(IDSklad, IDKmenZbozi) SELECT N'200', ID FROM TabKmenZbozi
INSERT TabVyrCS(IDStavSkladu, Nazev1) SELECT ss.ID, v.Nazev1 FROM TabStavSkladu ss
  CROSS JOIN (VALUES (N'600001000000007'), (N'600001000000041'), (N'600001X00000099'), (N'6000010000000500'))
  AS v(Nazev1)
UPDATE KTab_LCDKonfigurace7EK SET IDTiskuStitkuSVC=501, IDTiskuStitkuBezVC=502, JmenoTiskarnyTiskStitku=N'Zebra-1'
INSERT KTab_LCDKonfigurace7EK(ID, NazevPocitace, ZpusobPrihlaseni, PozadovatHeslo, SysNazevSlSKodemCipu,
  SysNazevSlSHeslemZam, IDTiskuStitkuSVC, IDTiskuStitkuBezVC, JmenoTiskarnyTiskStitku)
SELECT n.ID, n.Nazev, k.ZpusobPrihlaseni, k.PozadovatHeslo, k.SysNazevSlSKodemCipu, k.SysNazevSlSHeslemZam,
  k.IDTiskuStitkuSVC, k.IDTiskuStitkuBezVC, k.JmenoTiskarnyTiskStitku
FROM KTab_LCDKonfigurace7EK k CROSS JOIN (VALUES (1, N'LCD1'), (2, N'LBL1'), (3, N'LBL2')) AS n(ID, Nazev)
WHERE k.ID=0
INSERT TabDefTisk(FormDefID, Nazev, Prednastaveno, TiskFronta) VALUES (501, N'Standard', 1, N'Laser'),
  (501, N'Archiv', 0, N'Laser'), (502, N'Standard', 1, N'Laser')
)";

// Fixture for the label requests of worker 101. Its helpers turn database rows and recorded jobs
// into pipe-joined strings, so each expectation is one list comparison.
class TiskStitku : public Provoz {
protected:
    // The seed must run before any operation is built. The print folder is created up front so the
    // recorder has a place for the PDF files that the first test checks.
    TiskStitku() {
        sql(QString::fromUtf8(kStitky));
        workstation->settings().printFolder = slozka.filePath(QStringLiteral("tisk"));
        QDir().mkpath(workstation->settings().printFolder);
    }

    // The caller owns the returned operation. The tests use it for a single request and then drop
    // it.
    std::unique_ptr<TOperace> operace() { return podleKodu(101, 1); }
    // The recorded errors and messages accumulate across requests, which is why the looping tests
    // clear chyby before each case.
    RecordedDialogs& dialogy() { return dialogyPracovnika(101); }

    // The serial numbers generated so far, as the order's rows hold them: VyrCislo|Mnozstvi|stock
    // card's warehouse of the number of that name.
    QStringList vyrobniCisla() {
        // Both joins are outer joins, so a number without a matching stock card still shows, with
        // "-" as its warehouse. The join is by name, so a name held by two cards would appear
        // twice. Mnozstvi is converted to INT so that it prints as 1.
        return radky("SELECT p.VyrCislo, CONVERT(INT, p.Mnozstvi), ss.IDSklad FROM TabVyrCisPrikaz p\r\n"
                     "LEFT OUTER JOIN TabVyrCS vc ON vc.Nazev1=p.VyrCislo\r\n"
                     "LEFT OUTER JOIN TabStavSkladu ss ON ss.ID=vc.IDStavSkladu\r\n"
                     "WHERE p.VyrCislo LIKE N'600001%' ORDER BY p.ID");
    }
    // The recorded jobs: browse|form|condition|printer|copies.
    QStringList tisky() const {
        QStringList t;
        // The two-string arg call fills %3 and %4 at once. Each earlier call has already consumed
        // the lowest marker left, so the five fields land in order.
        for (const auto& job : workstation->printJobs)
            t << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(job.browseNumber)
                     .arg(job.formId)
                     .arg(job.condition, job.printer)
                     .arg(job.copies);
        return t;
    }
    // The print settings: form|name|preset|printer|copies.
    QStringList nastaveniTisku() {
        // Compared against nastaveniPred after each request, this catches both a leftover
        // temporary row and a preset flag that was not restored. PocetKopii is included so that a
        // changed copy count left behind also shows.
        return radky(
            "SELECT FormDefID, Nazev, CONVERT(INT, Prednastaveno), TiskFronta, PocetKopii FROM TabDefTisk "
            "ORDER BY ID");
    }
    // The blocks of this computer's row: with serial numbers|without, "-" when clear.
    QString bloky() {
        // Style 120 yields "yyyy-mm-dd hh:mi:ss", exactly 19 characters, which is the form the
        // tests expect. A NULL stamp becomes "-". If row 1 were missing, the result would be an
        // empty string.
        return radky("SELECT ISNULL(CONVERT(NVARCHAR(19), DatumBlokaceTiskuStitkuSVC, 120), N'-') + N'|' + "
                     "ISNULL(CONVERT(NVARCHAR(19), DatumBlokaceTiskuStitkuBezVC, 120), N'-') "
                     "FROM KTab_LCDKonfigurace7EK WHERE ID=1")
            .join(u'\n');
    }
    void nastavBlok(const char* sloupec, const char* cas) {
        // The column name goes in as a bare identifier and the time as a quoted literal. Callers
        // therefore pass only the column names from their case tables.
        sql(QStringLiteral("UPDATE KTab_LCDKonfigurace7EK SET %1='%2' WHERE ID=1")
                .arg(QLatin1String(sloupec), QLatin1String(cas)));
    }
    bool seznamVyrobnichCiselZahozen() {
        // OBJECT_ID gives NULL when the temporary table does not exist on this connection. ISNULL
        // turns that into 0, so "0" means the list of serial numbers was dropped.
        return hodnota(QStringLiteral("SELECT ISNULL(OBJECT_ID(N'tempdb..#VyrCis_IDs'), 0)")) == u"0";
    }

    // Rows are rendered with toString, and NULL fields become "-".
    QStringList radky(const char* dotaz) {
        HostQuery q = host.openSql(rawSql(QString::fromUtf8(dotaz)));
        QStringList r;
        for (; !q.eof(); q.next()) {
            QStringList pole;
            for (int i = 0; i < q.fieldCount(); ++i)
                pole << (q.value(i).isNull() ? QStringLiteral("-") : q.value(i).toString());
            r << pole.join(u'|');
        }
        return r;
    }

    // These mirror the seed's three print settings. PocetKopii is not set by the seed and reads as
    // 1.
    const QStringList nastaveniPred = {QStringLiteral("501|Standard|1|Laser|1"),
                                       QStringLiteral("501|Archiv|0|Laser|1"),
                                       QStringLiteral("502|Standard|1|Laser|1")};
    // The order holds no number with the part's prefix before a request, so matching this proves
    // nothing was kept.
    const QStringList cislaPred = {};

private:
    // Sets the computer name to LCD1 for the fixture's lifetime, matching configuration row ID 1,
    // which bloky and nastavBlok use.
    Promenna pocitac_{kPromennaNazvuPocitace, QStringLiteral("LCD1")};
};

TEST_F(TiskStitku, SerialNumbersContinueThePartsNumberingWithOneLabelEach) {
    operace()->GenerujVyrCislaATiskni(3);

    EXPECT_EQ(dialogy().chyby, QStringList());
    EXPECT_EQ(dialogy().informace, QStringList{tiskStitku::textOdeslano()});
    EXPECT_EQ(vyrobniCisla(),
              (QStringList{"600001000000042|1|200", "600001000000043|1|200", "600001000000044|1|200"}));
    // The row IDs are assigned by the database, so they are read back to build the expected job
    // conditions.
    const QStringList id = radky("SELECT ID FROM TabVyrCisPrikaz WHERE VyrCislo LIKE N'600001%' ORDER BY ID");
    ASSERT_EQ(id.size(), 3);
    // Each job printed on the terminal's setting, which was the form's preset one while it printed.
    EXPECT_EQ(tisky(), (QStringList{"11083|501|TabVyrCisPrikaz.ID=" + id[0] + "|Zebra-1|1",
                                    "11083|501|TabVyrCisPrikaz.ID=" + id[1] + "|Zebra-1|1",
                                    "11083|501|TabVyrCisPrikaz.ID=" + id[2] + "|Zebra-1|1"}));
    // Each recorded job must have produced its PDF in the print folder set up by the constructor.
    for (const auto& job : workstation->printJobs)
        EXPECT_TRUE(QFile::exists(job.pdfPath)) << job.pdfPath.toStdString();
    // The temporary setting is gone and the form's former preset setting has its flag back.
    EXPECT_EQ(nastaveniTisku(), nastaveniPred);
    EXPECT_EQ(bloky(), "-|-");
    EXPECT_TRUE(seznamVyrobnichCiselZahozen());
}

TEST_F(TiskStitku, NumberingSpansTheWarehousesAndCreatesAMissingStockCard) {
    // S10 has no card holding the part's numbers, yet the next number is still 042. So the highest
    // number is taken across warehouses. The S10 shown comes through the new number's own stock
    // card.
    sql(QStringLiteral("UPDATE TabPrikaz SET KmenoveStredisko=N'S10'"));
    operace()->GenerujVyrCislaATiskni(1);
    EXPECT_EQ(dialogy().chyby, QStringList());
    EXPECT_EQ(vyrobniCisla(), QStringList{"600001000000042|1|S10"});
}

TEST_F(TiskStitku, CopiesOfTheOrdersLabelAreOneJobWithTheCopiesInItsSetting) {
    // A copies request makes no serial numbers. The tests expect one job on form 502 for the order
    // row, carrying the count as its copies.
    operace()->TiskBezVC(4);

    EXPECT_EQ(dialogy().chyby, QStringList());
    EXPECT_EQ(dialogy().informace, QStringList{tiskStitku::textOdeslano()});
    EXPECT_EQ(tisky(), QStringList{"11011|502|TabPrikaz.ID=1|Zebra-1|4"});
    EXPECT_EQ(vyrobniCisla(), cislaPred);
    EXPECT_EQ(nastaveniTisku(), nastaveniPred);
    EXPECT_EQ(bloky(), "-|-");
}

// The block counts minute boundaries: a request is refused while the stamp of its kind is at most
// five boundaries old, which is between five and six minutes of real time. Each kind has its own.
TEST_F(TiskStitku, ARequestWithinFiveMinuteBoundariesOfItsKindIsRefusedAndWritesNothing) {
    struct Pripad {
        const char* nazev;
        const char* sloupec;
        const char* blok;
        const char* ted;
        bool serioveCislo; // the request: serial numbers, or copies
        bool odmitnuto;
    };
    // Worked cases: a stamp of 07:55:00 checked at 08:00:59 is five boundaries back, so it is
    // refused after almost six minutes. A stamp of 07:55:59 checked at 08:01:00 is six boundaries
    // back (07:56 through 08:01), so it is served after five minutes and one second. A stamp later
    // than the clock is refused.
    const Pripad pripady[] = {
        {"within a minute", "DatumBlokaceTiskuStitkuSVC", "2026-08-26 08:00:00", "2026-08-26 08:00:40", true,
         true},
        {"five boundaries, almost six minutes", "DatumBlokaceTiskuStitkuSVC", "2026-08-26 07:55:00",
         "2026-08-26 08:00:59", true, true},
        {"six boundaries, just over five minutes", "DatumBlokaceTiskuStitkuSVC", "2026-08-26 07:55:59",
         "2026-08-26 08:01:00", true, false},
        {"a stamp ahead of the clock", "DatumBlokaceTiskuStitkuSVC", "2026-08-26 08:03:00",
         "2026-08-26 08:00:00", true, true},
        {"copies within a minute", "DatumBlokaceTiskuStitkuBezVC", "2026-08-26 08:00:00",
         "2026-08-26 08:00:40", false, true},
        {"copies while serial numbers are blocked", "DatumBlokaceTiskuStitkuSVC", "2026-08-26 08:00:00",
         "2026-08-26 08:00:40", false, false},
        {"serial numbers while copies are blocked", "DatumBlokaceTiskuStitkuBezVC", "2026-08-26 08:00:00",
         "2026-08-26 08:00:40", true, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Both stamps are reset first, so a case never inherits the block set by the one before
        // it.
        sql(QStringLiteral("UPDATE KTab_LCDKonfigurace7EK SET DatumBlokaceTiskuStitkuSVC=NULL, "
                           "DatumBlokaceTiskuStitkuBezVC=NULL"));
        nastavBlok(p.sloupec, p.blok);
        nastavCas(p.ted);
        // These snapshots let a refusal be checked as writing nothing: the same numbers, jobs and
        // stamps as before.
        const QString blokyPred = bloky();
        const QStringList cisla = vyrobniCisla();
        const qsizetype tiskyPred = workstation->printJobs.size();
        dialogy().chyby.clear();

        if (p.serioveCislo)
            operace()->GenerujVyrCislaATiskni(2);
        else
            operace()->TiskBezVC(2);

        if (p.odmitnuto) {
            EXPECT_EQ(dialogy().chyby, QStringList{"Tisk je blokován, zkuste to prosím později."});
            EXPECT_EQ(vyrobniCisla(), cisla);
            EXPECT_EQ(workstation->printJobs.size(), tiskyPred);
            EXPECT_EQ(bloky(), blokyPred);
        } else {
            EXPECT_EQ(dialogy().chyby, QStringList());
            // A served serial request adds two numbers and two jobs, one per number. A served
            // copies request adds one job and no numbers.
            EXPECT_EQ(vyrobniCisla().size(), cisla.size() + (p.serioveCislo ? 2 : 0));
            EXPECT_EQ(workstation->printJobs.size(), tiskyPred + (p.serioveCislo ? 2 : 1));
            // Only the block of the request's kind is cleared.
            EXPECT_EQ(bloky(), p.serioveCislo ? "-|" + blokyPred.section(u'|', 1)
                                              : blokyPred.section(u'|', 0, 0) + "|-");
        }
        // Whether refused or served, the print settings are back to the seeded ones and the
        // temporary list is gone.
        EXPECT_EQ(nastaveniTisku(), nastaveniPred);
        EXPECT_TRUE(seznamVyrobnichCiselZahozen());
    }
}

TEST_F(TiskStitku, ASecondRequestRightAfterACompletedOneIsServed) {
    operace()->GenerujVyrCislaATiskni(1);
    // Ten seconds after the first request, which would lie inside the block's window. It is served
    // only because a completed request clears its own block.
    nastavCas("2026-08-26 08:00:10");
    operace()->GenerujVyrCislaATiskni(1);
    EXPECT_EQ(dialogy().chyby, QStringList());
    EXPECT_EQ(vyrobniCisla(), (QStringList{"600001000000042|1|200", "600001000000043|1|200"}));
}

// A failed print leaves the block to expire by time (the serial numbers were committed before);
// the temporary setting still goes and the former preset setting gets its flag back.
TEST_F(TiskStitku, AFailedPrintLeavesTheBlockUntilItExpires) {
    // A non-empty printRefusal makes the recorder fail the job, and its text is reported as the
    // error.
    workstation->printRefusal = QStringLiteral("Tiskárna Zebra-1 není dostupná.");
    operace()->GenerujVyrCislaATiskni(2);
    EXPECT_EQ(dialogy().chyby, QStringList{"Tiskárna Zebra-1 není dostupná."});
    EXPECT_EQ(dialogy().informace, QStringList());
    EXPECT_EQ(vyrobniCisla(), (QStringList{"600001000000042|1|200", "600001000000043|1|200"}));
    EXPECT_EQ(bloky(), "2026-08-26 08:00:00|-");
    EXPECT_EQ(nastaveniTisku(), nastaveniPred);
    EXPECT_TRUE(seznamVyrobnichCiselZahozen());

    workstation->printRefusal.clear();
    dialogy().chyby.clear();
    // Five minute boundaries after the stamp of 08:00:00, so the block still holds.
    nastavCas("2026-08-26 08:05:30");
    operace()->GenerujVyrCislaATiskni(1);
    EXPECT_EQ(dialogy().chyby, QStringList{"Tisk je blokován, zkuste to prosím později."});
    EXPECT_EQ(vyrobniCisla().size(), 2);

    dialogy().chyby.clear();
    // The sixth boundary lets the request through. The count of 1 recorded job shows the failed
    // attempt recorded none.
    nastavCas("2026-08-26 08:06:00");
    operace()->GenerujVyrCislaATiskni(1);
    EXPECT_EQ(dialogy().chyby, QStringList());
    EXPECT_EQ(vyrobniCisla().value(2), "600001000000044|1|200");
    EXPECT_EQ(tisky().size(), 1);
    EXPECT_EQ(bloky(), "-|-");
}

// When generating fails nothing was printed: the block is cleared again and no number is kept.
TEST_F(TiskStitku, AFailedGenerationKeepsNoNumberAndClearsTheBlock) {
    // Each case applies a change, makes a request for three numbers, and then undoes the change.
    struct Pripad {
        const char* nazev;
        const char* zmena;
        const char* navrat;
        const char* hlaseni;
    };
    const Pripad pripady[] = {
        {"order without a warehouse", "UPDATE TabPrikaz SET KmenoveStredisko=NULL",
         "UPDATE TabPrikaz SET KmenoveStredisko=N'200'", "Na příkaze není zadán sklad pro odvedení."},
        // The second of three numbers cannot be written: the first is rolled back with it.
        {"a number that cannot be inserted",
         "ALTER TABLE TabVyrCisPrikaz ADD CONSTRAINT CK_TestVyrCislo CHECK (VyrCislo<>N'600001000000043')",
         "ALTER TABLE TabVyrCisPrikaz DROP CONSTRAINT CK_TestVyrCislo",
         "Chyba při generování výrobních čísel"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        sql(QString::fromUtf8(p.zmena));
        dialogy().chyby.clear();
        operace()->GenerujVyrCislaATiskni(3);
        EXPECT_EQ(dialogy().chyby, QStringList{QString::fromUtf8(p.hlaseni)});
        EXPECT_EQ(vyrobniCisla(), cislaPred);
        // Only the four seeded names remain, so no new number reached a stock card either.
        EXPECT_EQ(hodnota(QStringLiteral("SELECT COUNT(*) FROM TabVyrCS")), "4");
        EXPECT_EQ(tisky(), QStringList());
        EXPECT_EQ(bloky(), "-|-");
        EXPECT_EQ(nastaveniTisku(), nastaveniPred);
        EXPECT_TRUE(seznamVyrobnichCiselZahozen());
        // The change is undone so the next case starts from the seeded state.
        sql(QString::fromUtf8(p.navrat));
    }
}

TEST_F(TiskStitku, ACountBelowOneIsRefusedBeforeAnythingIsSent) {
    struct Pripad {
        const char* nazev;
        std::function<void(TOperace&)> pozadavek;
        QString hlaseni;
    };
    const Pripad pripady[] = {
        {"no serial number", [](TOperace& o) { o.GenerujVyrCislaATiskni(0); },
         tiskStitku::textPocetVyrobnichCisel()},
        {"a negative number", [](TOperace& o) { o.GenerujVyrCislaATiskni(-2); },
         tiskStitku::textPocetVyrobnichCisel()},
        {"no copy", [](TOperace& o) { o.TiskBezVC(0); }, tiskStitku::textPocetKopii()},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // The operation is built before the hook is set, so only the request's own batches are
        // captured.
        auto o = operace();
        dialogy().chyby.clear();
        QStringList poslano;
        // The lambda refers to the local list. It is reset before the iteration ends so that it
        // never outlives that list, and so the helper queries below are not captured.
        workstation->recordBatch = [&poslano](const QString& batch) { poslano << batch; };
        p.pozadavek(*o);
        workstation->recordBatch = nullptr;
        EXPECT_EQ(dialogy().chyby, QStringList{p.hlaseni});
        // Only the drop of a leftover list of serial numbers may be sent.
        for (const QString& batch : poslano)
            EXPECT_TRUE(batch.startsWith(QStringLiteral("IF OBJECT_ID(N'tempdb..#VyrCis_IDs')")))
                << batch.toStdString();
        EXPECT_EQ(tisky(), QStringList());
        EXPECT_EQ(bloky(), "-|-");
        EXPECT_EQ(nastaveniTisku(), nastaveniPred);
    }
}

#ifdef SCENARIO_PROGRAM
// Two terminals in two processes generate serial numbers for the same part at once, each with its
// own configuration row: every number is drawn once, and the numbering has no gap.
TEST_F(TiskStitku, TwoProcessesGeneratingForOnePartDrawDistinctNumbers) {
    // Two processes with 8 requests of 3 numbers each make 48 numbers in all: 042 to 089.
    constexpr int kPozadavku = 8;
    constexpr int kKusu = 3;
    std::vector<std::unique_ptr<QProcess>> procesy;
    for (const QString& pocitac : {QStringLiteral("LBL1"), QStringLiteral("LBL2")}) {
        const QString skript = slozka.filePath(pocitac + QStringLiteral(".scn"));
        QFile soubor(skript);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&soubor);
        // The request times run 00, 07, 14 and so on up to 49 minutes past nine. Seven minutes
        // apart is more than five boundaries, so even an uncleared block would have expired.
        for (int i = 0; i < kPozadavku; ++i)
            out << QStringLiteral("2026-08-26 09:%1:00 ").arg(i * 7, 2, 10, QLatin1Char('0')) << pocitac
                << " 101 labels A000000101B " << kKusu << '\n';
        soubor.close();
        auto proces = std::make_unique<QProcess>();
        // Both processes open the fixture's own host.db, so they draw from the same numbering.
        proces->setProgram(QStringLiteral(SCENARIO_PROGRAM));
        proces->setArguments({QStringLiteral("--db"), slozka.filePath(QStringLiteral("host.db")), skript});
        proces->setStandardOutputFile(skript + QStringLiteral(".out"));
        proces->setStandardErrorFile(skript + QStringLiteral(".err"));
        procesy.push_back(std::move(proces));
    }
    // All processes are started before any is awaited, so their requests overlap.
    for (auto& p : procesy)
        p->start();
    for (auto& p : procesy) {
        ASSERT_TRUE(p->waitForFinished(120000));
        // The last argument is the script path, which also names the output file.
        QFile vystup(p->arguments().last() + QStringLiteral(".out"));
        ASSERT_TRUE(vystup.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(vystup.readAll());
        EXPECT_EQ(p->exitCode(), 0) << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral(": ok")), kPozadavku) << text.toStdString();
    }
    const QStringList cisla = vyrobniCisla();
    ASSERT_EQ(cisla.size(), 2 * kPozadavku * kKusu);
    std::set<QString> ruzna(cisla.begin(), cisla.end());
    EXPECT_EQ(ruzna.size(), cisla.size());
    // For example, i=0 pads 42 to "00000042", which gives "600001000000042|1|200". Every number
    // from 042 to 089 must be present exactly once.
    for (int i = 0; i < cisla.size(); ++i)
        EXPECT_TRUE(ruzna.contains(QStringLiteral("6000010%1|1|200").arg(42 + i, 8, 10, QLatin1Char('0'))))
            << "missing number " << 42 + i;
    // A self-join on equal names with different IDs finds any stock-card number written twice.
    EXPECT_EQ(
        hodnota(QStringLiteral("SELECT COUNT(*) FROM TabVyrCS vc INNER JOIN TabVyrCS d ON d.Nazev1=vc.Nazev1 "
                               "AND d.ID<>vc.ID")),
        "0");
}
#endif

} // namespace

} // namespace provozmat::test
