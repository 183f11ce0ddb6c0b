// gui: the host's main window over a database, with the plug-in module loaded beside the
// program. --terminal then starts the terminal as a user of the host would: it installs the
// plug-in silently when the database does not have it yet, opens the event-log browse and runs
// its action "Evidence...", which shows the terminal's login screen in front of the main window.
// --screenshots DIR renders the main window and the employee browse (and with --terminal the
// login screen) to PNG files there and ends instead of waiting for the user.

#include "Commands.h"

#include "devhost/BrowseCatalog.h"
#include "devhost/MainWindow.h"
#include "devhost/PluginModule.h"
#include "devhost/SqlRunner.h"
#include "devhost/WidgetDialogs.h"
#include "devhost/WidgetWindows.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

namespace provozmathost {

namespace {

int saveScreenshots(devhost::MainWindow& main, const QString& folder) {
    QDir().mkpath(folder);
    QApplication::processEvents();
    bool saved = main.grab().save(QDir(folder).filePath(QStringLiteral("main-window.png")));
    if (auto* browse = main.openBrowse(devhost::kEmployeeBrowse)) {
        QApplication::processEvents();
        saved = browse->grab().save(QDir(folder).filePath(QStringLiteral("browse-86.png"))) && saved;
    }
    std::printf("screenshots %s in %s\n", saved ? "saved" : "not saved", folder.toLocal8Bit().constData());
    return saved ? 0 : 1;
}

// The request that moves a terminal screen onto the second monitor, as the plug-in's screens
// understand it: an event of type QEvent::User + 105 (the plug-in reserves that type).
constexpr int kSecondMonitorEvent = QEvent::User + 105;

// Ctrl+Alt+M anywhere posts the second-monitor request to the modal window in front (a terminal
// screen), else to the active window.
class SecondMonitorShortcut : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto wanted = Qt::ControlModifier | Qt::AltModifier;
        if (key->key() != Qt::Key_M || (key->modifiers() & wanted) != wanted)
            return QObject::eventFilter(watched, event);
        QWidget* target = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                            : QApplication::activeWindow();
        if (target)
            QCoreApplication::postEvent(target, new QEvent(static_cast<QEvent::Type>(kSecondMonitorEvent)));
        return true;
    }
};

// The plug-in's event log, over which the terminal's launch action lies.
const QString kEventLogView = QStringLiteral("hvw__LCDTerminal7EK");
const QString kLaunchCaption = QStringLiteral("Evidence...");
const QString kLoginTitle = QStringLiteral("Přihlášení");

bool pluginInstalled(devhost::Workstation& workstation) {
    const devhost::RowSet rows =
        devhost::queryHostBatch(workstation.session(), "SELECT OBJECT_ID(N'dbo.KTab_LCDTerminal7EK', N'U')");
    return !rows.rows.empty() && !rows.rows.front().empty() && !rows.rows.front().front().isNull();
}

// Installs the plug-in when needed, then runs the event-log browse's launch action in its window.
// The silent installation needs no restart of this host: it reads the browses' registrations
// from the database whenever it shows them.
void startTerminal(devhost::Workstation& workstation, devhost::MainWindow& main,
                   devhost::PluginModule& module, const devhost::CommandRunner& runner,
                   devhost::Dialogs& dialogs) {
    if (!pluginInstalled(workstation)) {
        devhost::RunOutcome outcome;
        {
            auto host = workstation.orvian(workstation.openBrowse(devhost::kPluginListBrowse),
                                           devhost::kSilentInstallCommand);
            outcome = module.run(host.get());
        }
        if (!outcome.ok || !pluginInstalled(workstation)) {
            dialogs.showError(outcome.ok ? QStringLiteral("The plug-in was not installed.")
                                         : outcome.errorText);
            return;
        }
        // The installation asks for a restart (#RestartPlease); this host needs none, so the
        // request is withdrawn before the terminal's launch, which would otherwise report it.
        try {
            devhost::runHostBatch(workstation.session(), "DROP TABLE #RestartPlease");
        } catch (const devhost::BatchError&) {
        }
    }
    const auto number = devhost::findDefinedBrowse(workstation.session(), kEventLogView);
    if (!number) {
        dialogs.showError(
            QStringLiteral("The plug-in's event-log browse is not registered in this database."));
        return;
    }
    devhost::BrowseWindow* window = main.openBrowse(*number);
    for (const devhost::BrowseCommand& command : devhost::findBrowseCommands(workstation.session(), *number))
        if (command.caption == kLaunchCaption) {
            runner(window ? window->browse() : workstation.openBrowse(*number), command.id);
            return;
        }
    dialogs.showError(QStringLiteral("The event-log browse has no action \"Evidence...\"."));
}

// Saves the terminal's login screen once it shows, then closes it, which ends the launch.
void saveTerminalScreenshot(const QString& folder, int* result) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(100);
    QObject::connect(timer, &QTimer::timeout, [timer, folder, result] {
        // The installation shows its own modal windows first; the terminal's screen has this title.
        QWidget* front = QApplication::activeModalWidget();
        if (!front || front->windowTitle() != kLoginTitle)
            return;
        timer->stop();
        timer->deleteLater();
        const bool saved = front->grab().save(QDir(folder).filePath(QStringLiteral("terminal-login.png")));
        std::printf("terminal screenshot %s\n", saved ? "saved" : "not saved");
        *result = saved ? *result : 1;
        front->close();
    });
    timer->start();
}

} // namespace

int runGui(const CommandLine& line, int argc, char** argv) {
    const devhost::HostSettings settings = hostSettings(line);
    publishComputerName(settings);
    const auto screenshots = line.option("screenshots");
    if (screenshots && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SecondMonitorShortcut secondMonitor(&application);
    application.installEventFilter(&secondMonitor);

    devhost::WidgetDialogs dialogs;
    devhost::WidgetWindows windows;
    auto workstation =
        devhost::Workstation::create(openExistingDatabase(line.required("db")), settings, dialogs, windows);

    std::unique_ptr<devhost::PluginModule> module;
    QString loadError;
    try {
        module = devhost::PluginModule::load(devhost::PluginModule::besideExecutable());
    } catch (const std::exception& e) {
        loadError = QString::fromUtf8(e.what());
    }

    devhost::CommandRunner runner = [&](const std::shared_ptr<devhost::Browse>& browse,
                                        std::int32_t command) {
        if (!module)
            return;
        devhost::RunOutcome outcome;
        {
            auto host = workstation->orvian(browse, command);
            outcome = module->run(host.get());
        }
        if (!outcome.ok)
            dialogs.showError(outcome.errorText);
        else if (workstation->restartRequested())
            dialogs.showMessage(QStringLiteral("The plug-in asks for the host to be restarted."));
    };
    windows.attach(workstation, runner);

    devhost::MainWindow main(workstation, windows, runner, module ? module->sysAndClassName() : QString());
    windows.setMainWindow(&main);
    dialogs.setParent(&main);
    main.show();
    if (!loadError.isEmpty())
        dialogs.showError(QStringLiteral("The plug-in module was not loaded:\r") + loadError);
    const bool terminal = line.flag("terminal") && module;
    if (screenshots) {
        int result = saveScreenshots(main, QString::fromStdString(*screenshots));
        if (terminal) {
            saveTerminalScreenshot(QString::fromStdString(*screenshots), &result);
            startTerminal(*workstation, main, *module, runner, dialogs);
        }
        return result;
    }
    if (terminal)
        QTimer::singleShot(0, &main, [&] { startTerminal(*workstation, main, *module, runner, dialogs); });
    return application.exec();
}

} // namespace provozmathost
