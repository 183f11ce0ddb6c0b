// The plug-in's batch corpus, recorded from the plug-in itself. Each scenario drives the
// plug-in's code on a development-host workstation and records every batch it sends, set-up
// included; the recording must equal the checked-in script of that name, so that a changed batch
// template shows in review and, through this folder's golden tests, runs on the engine.
// With PLUGIN_BATCHES_UPDATE=1 the recordings are written over the checked-in scripts instead
// (their .out files are then made again with plugin_batch_shell, see CMakeLists.txt).

#include "RawSql.h"

#include "base/Host.h"
#include "base/PluginError.h"
#include "core/ProcessState.h"
#include "core/RunDispatch.h"
#include "lang/LanguageState.h"
#include "terminal/ComputerName.h"
#include "terminal/GlobalData.h"
#include "terminal/RecordedDialogs.h"

#include "devhost/BatchRecorder.h"
#include "devhost/BrowseCatalog.h"
#include "devhost/HostSchema.h"
#include "devhost/HostWindows.h"
#include "devhost/ScriptedDialogs.h"
#include "devhost/Workstation.h"
#include "tsql/exec/Database.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace provozmat;

namespace {

// A workstation on a fresh in-memory host database, and the plug-in's process state as a new
// host process has it.
class Workplace {
public:
    Workplace()
        : workstation_(devhost::Workstation::create(tsql::Database::open(":memory:"), devhost::HostSettings{},
                                                    dialogs_, windows_)) {
        devhost::runHostSchema(workstation_->session());
        newProcess();
    }
    ~Workplace() { TplgJazyky::instance().reset(); }
    Workplace(const Workplace&) = delete;
    Workplace& operator=(const Workplace&) = delete;

    devhost::Workstation& workstation() { return *workstation_; }

    // What the plug-in keeps between runs forgotten, as in a host process started anew.
    static void newProcess() {
        pluginProcessState() = PluginProcessState{};
        TplgJazyky::instance().reset();
    }

    // One run of the plug-in for that command in a new browse of that number.
    void run(int browse, int command) {
        const Host host(workstation_->orvian(workstation_->openBrowse(browse), command));
        runPlugin(host);
    }

    // Set-up SQL sent through the host, as a test of the plug-in would send it.
    void setUp(const QString& batch) { employeeBrowse().execSql(test::rawSql(batch)); }

    // The plug-in installed silently from the host's plug-in list.
    void install() { run(devhost::kPluginListBrowse, -3); }

    // A host interface in the employee browse, as the terminal gets it.
    Host employeeBrowse() {
        return Host(workstation_->orvian(workstation_->openBrowse(devhost::kEmployeeBrowse), 0));
    }

private:
    devhost::ScriptedDialogs dialogs_;
    devhost::RecordingWindows windows_;
    std::shared_ptr<devhost::Workstation> workstation_;
};

struct Scenario {
    const char* name;
    const char* heading;
    bool onInstalledDatabase; // the golden run gives it the database plugin_objects.sql makes
    std::function<void(Workplace&, devhost::BatchRecorder&)> record;
};

// Names this computer for the length of a scope, so that the terminal finds the same
// configuration row wherever the test runs.
class ComputerNamed {
public:
    explicit ComputerNamed(const char* name)
        : saved_(qgetenv(kPromennaNazvuPocitace)),
          wasSet_(qEnvironmentVariableIsSet(kPromennaNazvuPocitace)) {
        qputenv(kPromennaNazvuPocitace, name);
    }
    ~ComputerNamed() {
        if (wasSet_)
            qputenv(kPromennaNazvuPocitace, saved_);
        else
            qunsetenv(kPromennaNazvuPocitace);
    }
    ComputerNamed(const ComputerNamed&) = delete;
    ComputerNamed& operator=(const ComputerNamed&) = delete;

private:
    QByteArray saved_;
    bool wasSet_;
};

// Workers 123 (chip "0042A", password "tajne", cost centre S10), 42 (chip "O'Neil", no
// password) and 7 (no extension row), and the terminal's base configuration row set to that
// login method with the password asked.
void workersAndLoginMethod(Workplace& place, devhost::BatchRecorder& recorder, int method) {
    recorder.comment(QStringLiteral("Set-up: three workers and the login method of the base row."));
    place.setUp(QStringLiteral("ALTER TABLE TabCisZam_Ext ADD _HesloLCD NVARCHAR(20) NULL"));
    place.setUp(QStringLiteral(
        "INSERT TabStrom(Cislo, Nazev) VALUES(N'S10', N'Lisovna')\n"
        "INSERT TabCisZam(Cislo, Prijmeni, Jmeno, PrijmeniJmeno, Stredisko, KodCipu) VALUES"
        "(123, N'Novák', N'Jan', N'Novák Jan', N'S10', NULL),"
        "(42, N'O''Brien', N'Pat', N'O''Brien Pat', NULL, NULL),"
        "(7, N'Dvořák', N'Petr', NULL, NULL, N'555')\n"
        "INSERT TabCisZam_Ext(ID, _VstupniKodLCD, _HesloLCD) SELECT ID, N'0042A', N'tajne' FROM TabCisZam "
        "WHERE Cislo=123\n"
        "INSERT TabCisZam_Ext(ID, _VstupniKodLCD, _HesloLCD) SELECT ID, N'O''Neil', NULL FROM TabCisZam "
        "WHERE Cislo=42"));
    place.setUp(QStringLiteral("UPDATE KTab_LCDKonfigurace7EK SET ZpusobPrihlaseni=%1, PozadovatHeslo=1, "
                               "SysNazevSlSKodemCipu=N'_VstupniKodLCD', SysNazevSlSHeslemZam=N'_HesloLCD' "
                               "WHERE ID=0")
                    .arg(method));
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

const Scenario kScenarios[] = {
    {"plugin_objects",
     "The plug-in installed silently from the host's plug-in list on a host database without it:\n"
     "every batch of the run, the installation's steps included. Every other script of this folder\n"
     "runs on a database made by this one.",
     false, [](Workplace& place, devhost::BatchRecorder&) { place.install(); }},
    {"reinstallation",
     "The same version installed silently once more: the installation on a database that already\n"
     "holds everything it creates.",
     true, [](Workplace& place, devhost::BatchRecorder&) { place.install(); }},
    {"configuration_run",
     "The configuration opened from the host's plug-in list by a user with his language, icon set and\n"
     "legislation: the run's checks and the configuration browse's number.",
     true,
     [](Workplace& place, devhost::BatchRecorder& recorder) {
         recorder.comment(QStringLiteral("Set-up: the user's settings."));
         place.setUp(
             QStringLiteral("INSERT INTO TabHGlob (Legislativa, RadaPrijemZmetku) VALUES (0, N'PZN')\n"
                            "INSERT INTO TabUziv (LoginName, Jmeno, Jazyk, Jazyk2) VALUES "
                            "(SUSER_SNAME(), N'Správce', 1, -1)\n"
                            "INSERT INTO TabUserCfg (LoginName, SadaIkonek) VALUES (SUSER_SNAME(), 2)"));
         recorder.comment(QStringLiteral("The run."));
         place.run(devhost::kPluginListBrowse, -4);
     }},
    {"terminal_identification",
     "The terminal on computer DILNA-01 identifies workers: by number, then by chip code (also one\n"
     "with an apostrophe), with the password step; a wrong password and an unknown worker refused.",
     true,
     [](Workplace& place, devhost::BatchRecorder& recorder) {
         const ComputerNamed computer("DILNA-01");
         RecordedDialogs dialogs;
         workersAndLoginMethod(place, recorder, 0);
         {
             recorder.comment(QStringLiteral("By number."));
             TGlobalData session(place.employeeBrowse(), dialogs);
             session.PrihlasitZamestnance(QStringLiteral("123"));
             session.ZadatHesloZamestnance(QStringLiteral("spatne"));
             session.ZadatHesloZamestnance(QStringLiteral("tajne"));
             session.PrihlasitZamestnance(QStringLiteral("999"));
         }
         recorder.comment(QStringLiteral("Set-up: login by chip code."));
         place.setUp(QStringLiteral("UPDATE KTab_LCDKonfigurace7EK SET ZpusobPrihlaseni=1 WHERE ID=0"));
         {
             recorder.comment(QStringLiteral("By chip code."));
             TGlobalData session(place.employeeBrowse(), dialogs);
             session.PrihlasitZamestnance(QStringLiteral("0042A"));
             session.ZadatHesloZamestnance(QStringLiteral("tajne"));
             session.PrihlasitZamestnance(QStringLiteral("O'Neil"));
         }
     }},
};

class RecordedCorpus : public ::testing::TestWithParam<Scenario> {};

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

INSTANTIATE_TEST_SUITE_P(Scenarios, RecordedCorpus, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
