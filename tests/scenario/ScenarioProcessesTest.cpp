// Several terminals in several processes on one database file: each process is the scenario driver
// running a seeded random walk of every transition of the engine for its computer and worker, with
// deliberate contention (two terminals of one worker at the grouping workplace, helpers joining the
// runs the other terminal of the same worker interrupts), and journals its successes. Afterwards the
// log must hold exactly what the journals say and nothing else, and the label requests among the
// actions must have drawn each serial number once. SCENARIO_STRESS_PROCESSES,
// SCENARIO_STRESS_ACTIONS, SCENARIO_STRESS_SECONDS and SCENARIO_STRESS_SEED (0: from the clock) make
// the run longer for the soak.

#include "Provoz.h"
#include "RawSql.h"
#include "ScenarioLine.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <tuple>

namespace provozmat::test {

namespace {

int setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

struct Walker {
    QString computer;
    int worker;
    std::vector<int> helpers;
};

QString barcode(int doklad) {
    return QStringLiteral("A00000010%1B").arg(doklad);
}

int dokladOf(const QString& code) {
    return code.mid(8, 2).toInt();
}

// A random walk: every verb of the engine's transitions on the plant's bar codes. Times are unique
// across processes (step × processes + index seconds after the start), so a row whose time the
// engine takes from the action names the action that wrote it.
QString walk(const Walker& w, int index, int processes, int actions, std::mt19937& random) {
    static const QStringList verbs = {
        QStringLiteral("start"),     QStringLiteral("start-order"), QStringLiteral("interrupt"),
        QStringLiteral("resume"),    QStringLiteral("unattended"),  QStringLiteral("unattended-end"),
        QStringLiteral("helper-in"), QStringLiteral("helper-out"),  QStringLiteral("workplace"),
        QStringLiteral("labels"),    QStringLiteral("finish")};
    static const QStringList workplaces = {QStringLiteral("SDR"), QStringLiteral("PRO"),
                                           QStringLiteral("BLK")};
    const QDateTime start =
        QDateTime::fromString(QStringLiteral("2026-08-26 06:00:00"), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    auto pick = [&random](qsizetype n) {
        return static_cast<qsizetype>(random() % static_cast<unsigned>(n));
    };
    QString script;
    QTextStream out(&script);
    for (int step = 0; step < actions; ++step) {
        const QString& verb = verbs[pick(verbs.size())];
        out << start.addSecs(static_cast<qint64>(step) * processes + index)
                   .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
            << ' ' << w.computer << ' ' << w.worker << ' ' << verb << ' '
            << barcode(1 + static_cast<int>(pick(6)));
        if (verb.startsWith(QStringLiteral("helper")))
            out << ' ' << w.helpers[pick(w.helpers.size())];
        if (verb == u"workplace")
            out << ' ' << workplaces[pick(workplaces.size())];
        if (verb == u"labels")
            out << ' ' << 1 + pick(3);
        if (verb == u"finish")
            out << ' ' << 1 + pick(5);
        out << '\n';
    }
    return script;
}

void write(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

QString read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

struct LogRow {
    int id = 0;
    int akce = 0;
    int person = 0; // the worker's number (the helper's on 40/41)
    int doklad = 0;
    int kolegy = 0;
    QString time;
    bool together = false;
};

// What a journalled success must have written: (code, person, time).
using Key = std::tuple<int, int, QString>;

} // namespace

class ScenarioProcesses : public Provoz {
protected:
    ScenarioProcesses() {
        // The whole-order start is offered for the plant's order.
        sql(QStringLiteral("UPDATE KTab_LCDKonfigurace7EK SET LimitCasuVP=100000 WHERE ID=0"));
        // Labels: the order's serial numbers go to warehouse 200.
        sql(QStringLiteral("INSERT TabStrom(Cislo, Nazev) VALUES (N'200', N'Sklad výrobků')\r\n"
                           "UPDATE TabPrikaz SET KmenoveStredisko=N'200'"));
    }

    std::vector<LogRow> logRows() {
        HostQuery q = host.openSql(
            rawSql("SELECT t.ID, t.Akce, cz.Cislo, ISNULL(t.Doklad, 0), ISNULL(t.IDKolegy, 0), "
                   "CONVERT(NVARCHAR(19), t.DatumPor, 120), CONVERT(INT, t.ZahajSdruzene)\r\n"
                   "FROM KTab_LCDTerminal7EK t LEFT OUTER JOIN TabCisZam cz ON cz.ID=t.IDZam ORDER BY t.ID"));
        std::vector<LogRow> rows;
        for (; !q.eof(); q.next())
            rows.push_back(LogRow{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(),
                                  q.value(3).toInt(), q.value(4).toInt(), q.value(5).toString(),
                                  q.value(6).toInt() == 1});
        return rows;
    }

    // Runs the driver on a script; its output.
    QString runDriver(const QString& scriptPath, const QString& journalPath, QProcess& process) {
        process.setProgram(QStringLiteral(SCENARIO_PROGRAM));
        process.setArguments({QStringLiteral("--db"), slozka.filePath(QStringLiteral("host.db")),
                              QStringLiteral("--journal"), journalPath, scriptPath});
        process.setStandardOutputFile(scriptPath + QStringLiteral(".out"));
        process.setStandardErrorFile(scriptPath + QStringLiteral(".err"));
        process.start();
        return scriptPath + QStringLiteral(".out");
    }
};

TEST_F(ScenarioProcesses, RandomWalksOfSeveralTerminalsWriteEachSuccessOnce) {
    const int processes = std::max(4, setting("SCENARIO_STRESS_PROCESSES", 4));
    const int actions = setting("SCENARIO_STRESS_ACTIONS", 25);
    unsigned seed = static_cast<unsigned>(setting("SCENARIO_STRESS_SEED", 1));
    if (seed == 0)
        seed = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    // Terminals 0 and 1 act for worker 101 (both at the grouping workplace SDR); 2 and 3 for 102, who
    // also helps 101 (and 101 him) while the other terminals interrupt; more processes take turns.
    std::vector<QString> scripts, journals;
    std::vector<int> lines;
    for (int i = 0; i < processes; ++i) {
        const Walker walker{QStringLiteral("TERM%1").arg(i), i % 4 < 2 ? 101 : 102,
                            i % 4 < 2 ? std::vector<int>{102, 103} : std::vector<int>{101, 103}};
        scripts.push_back(slozka.filePath(QStringLiteral("walk%1.scn").arg(i)));
        journals.push_back(slozka.filePath(QStringLiteral("walk%1.journal").arg(i)));
        write(scripts.back(), walk(walker, i, processes, actions, random));
    }
    std::vector<std::unique_ptr<QProcess>> running;
    std::vector<QString> outputs;
    for (int i = 0; i < processes; ++i) {
        running.push_back(std::make_unique<QProcess>());
        outputs.push_back(runDriver(scripts[i], journals[i], *running.back()));
    }
    for (int i = 0; i < processes; ++i) {
        QProcess& p = *running[i];
        ASSERT_TRUE(p.waitForFinished(setting("SCENARIO_STRESS_SECONDS", 120) * 1000)) << "terminal " << i;
        // 1 is a walk in which some actions were refused, as most are; anything else is a crash.
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "terminal " << i;
        EXPECT_TRUE(p.exitCode() == 0 || p.exitCode() == 1) << "terminal " << i << " exit " << p.exitCode();
        EXPECT_EQ(read(scripts[i] + QStringLiteral(".err")), QString()) << "terminal " << i;
        const QString output = read(outputs[i]);
        EXPECT_FALSE(output.contains(QStringLiteral("locked"))) << output.toStdString();
        EXPECT_FALSE(output.contains(QStringLiteral("malformed"))) << output.toStdString();
        EXPECT_EQ(output.count(QStringLiteral(": ok\n")) + output.count(QStringLiteral(": error ")), actions)
            << "terminal " << i << " did not answer every action";
    }

    // The successes the journals hold.
    std::map<std::pair<int, int>, int> singleStarts; // (worker, doklad) -> count
    std::map<int, int> wholeOrderStarts;             // worker -> count
    std::set<Key> openers;                           // (20|30|40, person, time)
    std::vector<Key> closers;                        // (21|31|41, person, time)
    int serialNumbers = 0;                           // generated by the journalled label requests
    std::set<std::pair<int, QString>> finishes;      // (worker, time) of the journalled finishes
    std::set<QString> finishTimes;
    for (const QString& journal : journals) {
        for (const QString& text : read(journal).split(u'\n', Qt::SkipEmptyParts)) {
            const auto line = scenario::parseScenarioLine(text);
            ASSERT_TRUE(line.has_value());
            const QString& verb = line->verb;
            const int helper = line->operands.value(1).toInt();
            if (verb == u"start")
                ++singleStarts[{line->worker, dokladOf(line->operands[0])}];
            else if (verb == u"start-order")
                ++wholeOrderStarts[line->worker];
            else if (verb == u"interrupt")
                openers.insert({20, line->worker, line->time});
            else if (verb == u"unattended")
                openers.insert({30, line->worker, line->time});
            else if (verb == u"helper-in")
                openers.insert({40, helper, line->time});
            else if (verb == u"resume")
                closers.push_back({21, line->worker, line->time});
            else if (verb == u"unattended-end")
                closers.push_back({31, line->worker, line->time});
            else if (verb == u"helper-out")
                closers.push_back({41, helper, line->time}); // writes nothing when the helper was not there
            else if (verb == u"labels")
                serialNumbers += line->operands.value(1).toInt();
            else if (verb == u"finish") {
                finishes.insert({line->worker, line->time});
                finishTimes.insert(line->time);
            }
        }
    }

    const std::vector<LogRow> rows = logRows();
    std::size_t starts = wholeOrderStarts.size();
    for (const auto& [key, count] : singleStarts)
        starts += static_cast<std::size_t>(count);
    std::printf(
        "%zu log rows; journalled: %zu start kinds, %zu openers, %zu closers, %zu finishes, %d serial "
        "numbers\n",
        rows.size(), starts, openers.size(), closers.size(), finishes.size(), serialNumbers);
    EXPECT_FALSE(openers.empty()) << "the walks changed no state: the test shows nothing";
    std::map<int, const LogRow*> byId;
    for (const LogRow& r : rows)
        byId[r.id] = &r;
    std::map<std::pair<int, int>, int> openStartRows, singleRows;
    std::map<int, std::set<QString>> wholeOrderTimes;
    std::set<Key> openerRows;
    std::map<int, int> closersOf; // opener ID -> closing rows
    std::set<Key> closerRows;     // (code, person, time the action ran at or before)
    for (const LogRow& r : rows) {
        SCOPED_TRACE("log row " + std::to_string(r.id));
        switch (r.akce) {
        case 10:
            if (r.kolegy <= 0)
                ++openStartRows[{r.person, r.doklad}];
            if (r.together)
                wholeOrderTimes[r.person].insert(r.time);
            else
                ++singleRows[{r.person, r.doklad}];
            break;
        case 20:
        case 30:
        case 40:
            EXPECT_TRUE(openers.count({r.akce, r.person, r.time})) << "no journalled action wrote it";
            openerRows.insert({r.akce, r.person, r.time});
            break;
        case 21:
        case 31:
        case 41: {
            const auto opener = byId.find(r.kolegy);
            ASSERT_NE(opener, byId.end()) << "a closing row points to no row";
            EXPECT_EQ(opener->second->akce, r.akce - 1);
            EXPECT_EQ(opener->second->kolegy, r.id) << "the opener does not point back";
            ++closersOf[r.kolegy];
            // Closed at the action's time, or at the opener's when that was later; a helper also
            // when the run he helped on was finished (at the finish's time, or at his row's).
            const bool atOpener = r.time == opener->second->time;
            const bool journalled =
                (r.akce == 41 && (finishTimes.count(r.time) ||
                                  (atOpener && !finishTimes.empty() && *finishTimes.begin() < r.time))) ||
                std::any_of(closers.begin(), closers.end(), [&](const Key& c) {
                    return std::get<0>(c) == r.akce && std::get<1>(c) == r.person &&
                           (std::get<2>(c) == r.time || (std::get<2>(c) < r.time && atOpener));
                });
            EXPECT_TRUE(journalled) << "no journalled action wrote it";
            break;
        }
        case 11: {
            const auto start = byId.find(r.kolegy);
            ASSERT_NE(start, byId.end()) << "a finish row points to no row";
            // Dated at the finish's time, or at its start's when another terminal of the worker,
            // whose clock runs ahead in these walks, started the run later.
            const bool journalled = finishes.count({r.person, r.time}) ||
                                    (r.time == start->second->time &&
                                     std::any_of(finishes.begin(), finishes.end(), [&](const auto& f) {
                                         return f.first == r.person && f.second < r.time;
                                     }));
            EXPECT_TRUE(journalled) << "no journalled finish wrote it";
            EXPECT_EQ(start->second->akce, 10);
            EXPECT_EQ(start->second->kolegy, r.id) << "the start row does not point to its finish";
            ++closersOf[r.kolegy];
            break;
        }
        case 70:
            // An earlier operation booked by a finish.
            EXPECT_TRUE(finishTimes.count(r.time)) << "no journalled finish wrote it";
            break;
        default:
            ADD_FAILURE() << "an unexpected action code " << r.akce;
        }
    }
    for (const auto& [opener, count] : closersOf)
        EXPECT_EQ(count, 1) << "row " << opener << " is closed more than once";
    // A worker's routing row runs once at a time (it is started again only after a finish), and the
    // single starts wrote exactly the journalled rows.
    for (const auto& [key, count] : openStartRows)
        EXPECT_EQ(count, 1) << "worker " << key.first << " runs routing row " << key.second << " twice";
    EXPECT_EQ(singleRows, singleStarts);
    for (const auto& [worker, count] : wholeOrderStarts) {
        EXPECT_GE(wholeOrderTimes[worker].size(), 1u) << "worker " << worker;
        EXPECT_LE(wholeOrderTimes[worker].size(), static_cast<std::size_t>(count)) << "worker " << worker;
    }
    for (const auto& [worker, times] : wholeOrderTimes)
        EXPECT_TRUE(wholeOrderStarts.count(worker))
            << "whole-order rows of worker " << worker << " nobody started";
    EXPECT_EQ(openerRows, openers) << "a journalled interruption, unattended run or helper left no row";
    for (const Key& c : closers) {
        if (std::get<0>(c) == 41)
            continue;
        const bool written = std::any_of(rows.begin(), rows.end(), [&](const LogRow& r) {
            return r.akce == std::get<0>(c) && r.person == std::get<1>(c) && r.time >= std::get<2>(c) &&
                   (r.time == std::get<2>(c) || r.time == byId.at(r.kolegy)->time);
        });
        EXPECT_TRUE(written) << "a journalled " << std::get<0>(c) << " at " << std::get<2>(c).toStdString()
                             << " left no row";
    }

    // Label requests of all terminals drew every serial number once, and only the journalled ones.
    EXPECT_EQ(hodnota(QStringLiteral("SELECT COUNT(*) FROM TabVyrCisPrikaz WHERE VyrCislo LIKE N'600001%'")),
              QString::number(serialNumbers));
    EXPECT_EQ(hodnota(QStringLiteral("SELECT COUNT(DISTINCT Nazev1) FROM TabVyrCS")),
              QString::number(serialNumbers));
    EXPECT_EQ(hodnota(QStringLiteral("SELECT COUNT(*) FROM TabVyrCS")), QString::number(serialNumbers));

    // The chaining rules, with the invariant checker the driver has in this build.
    const QString check = slozka.filePath(QStringLiteral("check.scn"));
    write(check, QStringLiteral("2026-08-27 06:00:00 TERM0 101 check\n"));
    QProcess checker;
    const QString output = runDriver(check, slozka.filePath(QStringLiteral("check.journal")), checker);
    ASSERT_TRUE(checker.waitForFinished(60000));
    const QString answer = read(output);
    EXPECT_TRUE(answer == u"1: ok\n" || answer.startsWith(QStringLiteral("1: skipped")))
        << answer.toStdString();
}

// One terminal's script: each line's answer, expectations that hold and that do not, malformed lines
// and refusals in the driver's and the terminal's words; the whole script runs and the exit status
// says that something did not go as expected.
TEST_F(ScenarioProcesses, ScriptAnswersEveryLineAndFailsOnAnUnmetExpectation) {
    sql(QStringLiteral("UPDATE KTab_LCDKonfigurace7EK SET LimitCasuVP=NULL WHERE ID=0"));
    const QStringList script = {
        QStringLiteral("# worker 101 at the lathe"),
        QString(),
        QStringLiteral("2026-08-26 08:00:00 T1 101 workplace A000000103B SDR => ok"),
        QStringLiteral("2026-08-26 08:00:05 T1 101 start \"A000000103B\"   # at SDR now"),
        QStringLiteral("2026-08-26 08:00:06 T1 101 start A000000103B => error \"Operace je již\""),
        QStringLiteral("2026-08-26 08:10:00 T1 101 interrupt A000000103B => error \"Přerušit\""),
        QStringLiteral("2026-08-26 8:10 T1 101 resume A000000103B"),
        QStringLiteral("2026-08-26 08:11:00 T1 101 start A000000199B => ok"),
        QStringLiteral("2026-08-26 08:12:00 T1 101 helper-in A000000103B 999"),
        QStringLiteral("2026-08-26 08:13:00 T1 101 resume A000000102B"),
        QStringLiteral("2026-08-26 08:14:00 T1 101 start-order A000000101B"),
        QStringLiteral("2026-08-26 08:15:00 T1 101 workplace A000000101B XYZ => error \"Pracoviště nebylo\""),
        QStringLiteral("2026-08-26 08:20:00 T1 101 resume A000000103B => ok"),
        QStringLiteral("2026-08-26 08:21:00 T1 101 start A000000101B => error"),
    };
    const QString path = slozka.filePath(QStringLiteral("one.scn"));
    write(path, script.join(u'\n') + u'\n');
    QProcess driver;
    const QString output = runDriver(path, slozka.filePath(QStringLiteral("one.journal")), driver);
    ASSERT_TRUE(driver.waitForFinished(60000));
    EXPECT_EQ(driver.exitCode(), 1);
    EXPECT_EQ(
        read(output).split(u'\n', Qt::SkipEmptyParts),
        QStringList({
            QStringLiteral("3: ok"),
            QStringLiteral("4: ok"),
            QStringLiteral("5: error \"Operace je již zahájena\""),
            QStringLiteral("6: ok"),
            QStringLiteral("6: expected error \"Přerušit\""),
            QStringLiteral("7: malformed line: \"2026-08-26 8:10\" is not a time of the form yyyy-mm-dd "
                           "hh:mm:ss"),
            QStringLiteral("8: error \"Operace nebyla nalezena.\""),
            QStringLiteral("8: expected ok"),
            QStringLiteral("9: error \"Pomocník 999 nebyl nalezen.\""),
            QStringLiteral("9: expected ok"),
            QStringLiteral("10: error \"Pracovník nemá rozpracovanou operaci A000000102B.\""),
            QStringLiteral("10: expected ok"),
            QStringLiteral("11: error \"Zahájení celého výrobního příkazu se nenabízí.\""),
            QStringLiteral("11: expected ok"),
            QStringLiteral("12: error \"Pracoviště nebylo nalezeno\""),
            QStringLiteral("13: ok"),
            QStringLiteral("14: malformed line: => error needs the error text or its beginning in quotes"),
        }));
    // The start at the changed workplace, its interruption and resumption; the refusals wrote nothing.
    EXPECT_EQ(log(), QStringList({QStringLiteral("1|10|101|SDR|3|-|-|1|08:00:05|-|0"),
                                  QStringLiteral("2|20|101|SDR|3|3|-|1|08:10:00|-|0"),
                                  QStringLiteral("3|21|101|SDR|3|2|-|1|08:20:00|600|0")}));
    EXPECT_EQ(read(slozka.filePath(QStringLiteral("one.journal"))).count(u'\n'), 4);
}

} // namespace provozmat::test
