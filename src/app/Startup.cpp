#include "app/Startup.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>

#include "app/AppContext.h"
#include "app/FileOpener.h"
#include "app/MainWindow.h"
#include "app/ProgramArguments.h"
#include "app/SingleInstance.h"
#include "app/Translations.h"
#include "base/AppPaths.h"
#include "base/DialogService.h"
#include "base/JobListFile.h"
#include "base/QtDialogService.h"
#include "base/Settings.h"
#include "exec/ToolInfo.h"
#include "exec/cStdIO.h"
#include "jobs/GameVerifier.h"
#include "jobs/StatusWindow.h"
#include "platform/ProgramSignals.h"
#include "settings/SettingsWindow.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

QString DamagedQueueMessage(const JobListLoad& load, const QString& path) {
    const QString file = QDir::toNativeSeparators(path);
    if (load.rowsLost == 1) {
        return QCoreApplication::translate(
                   "Startup",
                   "The saved job queue is damaged: 1 job could not be read and is lost. The "
                   "file %1 is kept as it was until the queue changes.")
            .arg(file);
    }
    if (load.rowsLost > 0) {
        return QCoreApplication::translate(
                   "Startup",
                   "The saved job queue is damaged: %1 jobs could not be read and are lost. The "
                   "file %2 is kept as it was until the queue changes.")
            .arg(QString::number(load.rowsLost), file);
    }
    return QCoreApplication::translate("Startup",
                                       "The saved job queue could not be read; the queue starts "
                                       "empty. The file %1 is kept as it was until the queue "
                                       "changes.")
        .arg(file);
}

// A later start: the one that holds the settings folder is asked to come forward.
// A later start hands its files, or else the wish to see the window, to the running one.
int HandOverToFirst(SingleInstance& instance, const QStringList& files) {
    const QString folder = QDir::toNativeSeparators(SettingsDir());
    const QByteArray message =
        files.isEmpty() ? QByteArray(SingleInstance::kComeForward) : OpenFilesMessage(files);
    if (!instance.AskFirst(message)) {
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(
                         QCoreApplication::translate(
                             "Startup", "Gantrel is already running on %1, but it does not answer.")
                             .arg(folder)));
        return 1;
    }
    const QString told =
        files.isEmpty()
            ? QCoreApplication::translate(
                  "Startup", "Gantrel is already running on %1: it was asked to come forward.")
            : QCoreApplication::translate(
                  "Startup", "Gantrel is already running on %1: it was handed the files.");
    std::printf("%s\n", qUtf8Printable(told.arg(folder)));
    return 0;
}

// --help and --version: text, and no window. The tool is asked for its version the way the
// program asks it (through the runner, which needs an event loop but no display).
int PrintText(int argc, char** argv) {
    QCoreApplication core(argc, argv);
    InstallTranslations(core);
    const ProgramArguments given =
        ReadProgramArguments(QCoreApplication::arguments().mid(1), QDir::currentPath());
    if (given.help || !given.version) {
        std::printf("%s", qUtf8Printable(HelpText()));
        return 0;
    }
    const QString path = ToolPath();
    cStdIO runner;
    const ToolInfo tool = ReadToolInfo(runner, path, ToolWorkingDir());
    std::printf("%s",
                qUtf8Printable(VersionText(path, FileExists(path),
                                           tool.usage ? tool.usage->versionLine : QString())));
    return 0;
}

}  // namespace

ProgramWindows::ProgramWindows() = default;
ProgramWindows::~ProgramWindows() = default;
ProgramWindows::ProgramWindows(ProgramWindows&&) noexcept = default;
ProgramWindows& ProgramWindows::operator=(ProgramWindows&&) noexcept = default;

ProgramWindows StartGantrel(AppContext& context) {
    // An installed program keeps its files in the user's configuration folder, which may not
    // be there yet; when it cannot be made, nothing can be kept, and the user hears so once.
    if (!MakeSettingsDir()) {
        context.dialogs.warning(
            QCoreApplication::translate("Startup",
                                        "Gantrel cannot keep its settings or its job queue: the "
                                        "folder %1 cannot be made. Changes last until the program "
                                        "ends.")
                .arg(QDir::toNativeSeparators(SettingsDir())));
    }
    if (!FileExists(ConfigPath())) {
        WriteDefaultSettings();
    }
    // Games read back by a run that never ended (a crash) are gone by the next start.
    RemoveLeftoverReadBacks();
    ProgramWindows windows;
    windows.main = std::make_unique<MainWindow>(context);
    windows.settings =
        std::make_unique<SettingsWindow>(windows.main->features(), *windows.main,
                                         windows.main->statusWindow(), windows.main->targetPanel());
    windows.main->setSettingsWindow(windows.settings.get());
    // Its load keeps the windows on top and paints them before the first is shown.
    windows.settings->Load();
    windows.main->StartUp();

    // Loaded once the Job Queue panel listens, so that its buttons follow the loaded rows.
    const QString jobsPath = JobListPath();
    windows.jobKeeper = std::make_unique<JobListKeeper>(context.jobs, jobsPath);
    const JobListLoad load = windows.jobKeeper->Load();
    if (load.damaged()) {
        context.dialogs.warning(DamagedQueueMessage(load, jobsPath));
    }
    return windows;
}

int Main(int argc, char** argv) {
    platform::IgnoreFileSizeLimitSignal();
    QStringList line;
    for (int i = 1; i < argc; ++i) {
        line.append(QString::fromLocal8Bit(argv[i]));
    }
    if (AsksForTextOnly(line)) {
        return PrintText(argc, argv);
    }
    // Named before the application exists: the window system takes its window class (the
    // desktop entry's StartupWMClass) and, on Wayland, its app id from these.
    QApplication::setApplicationName(QStringLiteral("Gantrel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.gantrel.Gantrel"));
    QApplication app(argc, argv);
    // The desktop's language, before the first window reads its texts.
    InstallTranslations(app);
    // Hiding the main window to the tray must not end the program; only its exit steps do.
    QApplication::setQuitOnLastWindowClosed(false);
    // The application has taken its own options (-style, -platform, ...) off the line.
    const ProgramArguments given =
        ReadProgramArguments(QApplication::arguments().mid(1), QDir::currentPath());
    if (!given.error.isEmpty()) {
        std::fprintf(stderr, "gantrel: %s\n\n%s", qUtf8Printable(given.error),
                     qUtf8Printable(HelpText()));
        return 2;
    }
    // Two copies on one config.cfg and jobs.json would overwrite each other's changes: a later
    // start brings the one running forward and ends.
    MakeSettingsDir();  // where the lock lies; the start tells when it cannot be made
    SingleInstance instance(SettingsDir());
    if (instance.Claim() == SingleInstance::Role::Second) {
        return HandOverToFirst(instance, given.files);
    }
    QtDialogService dialogs;
    AppContext context(dialogs);
    ProgramWindows windows = StartGantrel(context);
    // Where a dialog goes when no window of the program is active or shown (hidden to the tray).
    dialogs.SetMainWindow(windows.main.get());
    FileOpener opener(*windows.main);
    instance.setHandler([&windows, &opener](const QByteArray& message) -> QByteArray {
        if (message == SingleInstance::kComeForward) {
            windows.main->BringForward();
            return "shown";
        }
        if (const std::optional<QStringList> files = ReadOpenFilesMessage(message)) {
            windows.main->BringForward();
            // Opened once the answer has gone: reading them runs the tool.
            QTimer::singleShot(0, &opener, [&opener, paths = *files] { opener.Open(paths); });
            return "taken";
        }
        return "unknown";
    });
    // The first event the application's loop handles: no dialog of the start runs any more.
    QTimer::singleShot(0, &MainWindow::MainLoopStarted);
    if (!given.files.isEmpty()) {
        QTimer::singleShot(0, &opener, [&opener, &given] { opener.Open(given.files); });
    }
    return QApplication::exec();
}

}  // namespace gantrel
