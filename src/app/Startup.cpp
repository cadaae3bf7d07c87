#include "app/Startup.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>

#include "app/AppContext.h"
#include "app/MainWindow.h"
#include "app/SingleInstance.h"
#include "base/AppPaths.h"
#include "base/DialogService.h"
#include "base/JobListFile.h"
#include "base/QtDialogService.h"
#include "base/Settings.h"
#include "jobs/StatusWindow.h"
#include "platform/ProgramSignals.h"
#include "settings/SettingsWindow.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

QString DamagedQueueMessage(const JobListLoad& load, const QString& path) {
    QString what;
    if (load.rowsLost > 0) {
        what = u"The saved job queue is damaged: "_s + QString::number(load.rowsLost) +
               (load.rowsLost == 1 ? u" job could not be read and is lost."_s
                                   : u" jobs could not be read and are lost."_s);
    } else {
        what = u"The saved job queue could not be read; the queue starts empty."_s;
    }
    return what + u" The file "_s + QDir::toNativeSeparators(path) +
           u" is kept as it was until the queue changes."_s;
}

// A later start: the one that holds the settings folder is asked to come forward.
int HandOverToFirst(SingleInstance& instance) {
    const QString folder = QDir::toNativeSeparators(SettingsDir());
    if (!instance.AskFirst(SingleInstance::kComeForward)) {
        std::fprintf(stderr, "Gantrel is already running on %s, but it does not answer.\n",
                     qUtf8Printable(folder));
        return 1;
    }
    std::printf("Gantrel is already running on %s: it was asked to come forward.\n",
                qUtf8Printable(folder));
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
            u"Gantrel cannot keep its settings or its job queue: the folder "_s +
            QDir::toNativeSeparators(SettingsDir()) +
            u" cannot be made. Changes last until the program ends."_s);
    }
    if (!FileExists(ConfigPath())) {
        WriteDefaultSettings();
    }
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
    // Named before the application exists: the window system takes its window class (the
    // desktop entry's StartupWMClass) and, on Wayland, its app id from these.
    QApplication::setApplicationName(QStringLiteral("Gantrel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.gantrel.Gantrel"));
    QApplication app(argc, argv);
    // Hiding the main window to the tray must not end the program; only its exit steps do.
    QApplication::setQuitOnLastWindowClosed(false);
    // Two copies on one config.cfg and jobs.json would overwrite each other's changes: a later
    // start brings the one running forward and ends.
    MakeSettingsDir();  // where the lock lies; the start tells when it cannot be made
    SingleInstance instance(SettingsDir());
    if (instance.Claim() == SingleInstance::Role::Second) {
        return HandOverToFirst(instance);
    }
    QtDialogService dialogs;
    AppContext context(dialogs);
    ProgramWindows windows = StartGantrel(context);
    // Where a dialog goes when no window of the program is active or shown (hidden to the tray).
    dialogs.SetMainWindow(windows.main.get());
    instance.setHandler([&windows](const QByteArray& message) -> QByteArray {
        if (message == SingleInstance::kComeForward) {
            windows.main->BringForward();
            return "shown";
        }
        return "unknown";
    });
    // The first event the application's loop handles: no dialog of the start runs any more.
    QTimer::singleShot(0, &MainWindow::MainLoopStarted);
    return QApplication::exec();
}

}  // namespace gantrel
