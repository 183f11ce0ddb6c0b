// The plug-in's batch corpus, recorded from the plug-in itself. Each scenario drives the
// plug-in's code on a development-host workstation and records every batch it sends, set-up
// included; the recording must equal the checked-in script of that name, so that a changed batch
// template shows in review and, through this folder's golden tests, runs on the engine.
// With PLUGIN_BATCHES_UPDATE=1 the recordings are written over the checked-in scripts instead
// (their .out files are then made again with plugin_batch_shell, see CMakeLists.txt).

#include "CorpusWorkplace.h"
#include "QtApplication.h"

#include "base/PluginError.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

using namespace provozmat;
using namespace provozmat::test;

namespace {

// Scripts of this folder written by hand: templates of parts of the plug-in that are not built
// yet, kept as golden scripts of the engine until a scenario records them from the code.
const QStringList kHandWritten = {QStringLiteral("browse_actions"), QStringLiteral("lookup_links")};

std::vector<Scenario> allScenarios() {
    std::vector<Scenario> all;
    for (auto part : {installationScenarios, hostScenarios, terminalScenarios})
        for (Scenario& s : part())
            all.push_back(std::move(s));
    return all;
}

QString recorded(const Scenario& scenario) {
    Workplace place;
    if (scenario.onInstalledDatabase) {
        place.install();
        Workplace::newProcess();
    }
    devhost::BatchRecorder recorder(place.workstation());
    recorder.comment(QString::fromUtf8(scenario.heading));
    recorder.comment(QStringLiteral("Recorded from the plug-in by RecordedCorpusTest; do not edit."));
    scenario.record(place, recorder);
    return recorder.script();
}

QString checkedIn(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The first line in which the two scripts differ, for the failure message.
QString firstDifference(const QString& expected, const QString& actual) {
    const QStringList a = expected.split(u'\n');
    const QStringList b = actual.split(u'\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString left = i < a.size() ? a[i] : QStringLiteral("<end>");
        const QString right = i < b.size() ? b[i] : QStringLiteral("<end>");
        if (left != right)
            return QStringLiteral("line %1:\n  checked in: %2\n  recorded:   %3").arg(i + 1).arg(left, right);
    }
    return {};
}

class RecordedCorpus : public QtApplicationTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(RecordedCorpus, EqualsTheCheckedInScript) {
    const Scenario& scenario = GetParam();
    const QString path = QStringLiteral(PLUGIN_BATCHES_DIR "/%1.sql").arg(QString::fromUtf8(scenario.name));
    QString script;
    try {
        script = recorded(scenario);
    } catch (const PluginError& e) {
        FAIL() << "the plug-in failed: " << e.message().toStdString();
    }
    if (qEnvironmentVariableIntValue("PLUGIN_BATCHES_UPDATE") == 1) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(script.toUtf8());
        return;
    }
    const QString expected = checkedIn(path);
    EXPECT_TRUE(expected == script) << path.toStdString()
                                    << " differs from what the plug-in sends; run this test with "
                                       "PLUGIN_BATCHES_UPDATE=1 to record it, then review the change and "
                                       "make its .out again\n"
                                    << firstDifference(expected, script).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scenarios, RecordedCorpus, ::testing::ValuesIn(allScenarios()),
                         [](const auto& info) { return std::string(info.param.name); });

// A script added by hand would pass its golden test whatever the plug-in sends: every script of the
// folder is recorded, or named in the short list of hand-written ones.
TEST(RecordedCorpusFolder, EveryScriptIsRecordedOrListedAsHandWritten) {
    QStringList names;
    for (const Scenario& s : allScenarios())
        names.append(QString::fromUtf8(s.name));
    const QStringList scripts = QDir(QStringLiteral(PLUGIN_BATCHES_DIR)).entryList({QStringLiteral("*.sql")});
    for (const QString& script : scripts) {
        const QString name = script.chopped(4);
        EXPECT_TRUE(names.contains(name) || kHandWritten.contains(name))
            << script.toStdString() << " is neither recorded by a scenario nor listed as hand-written";
    }
    for (const QString& name : kHandWritten)
        EXPECT_FALSE(names.contains(name)) << name.toStdString() << " is recorded: take it off the list";
}

} // namespace
