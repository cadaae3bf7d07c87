#include "app/Startup.h"

#include <QApplication>

#include "app/AppContext.h"
#include "app/MainWindow.h"
#include "base/AppPaths.h"
#include "base/QtDialogService.h"
#include "base/Settings.h"
#include "jobs/StatusWindow.h"
#include "platform/ProgramSignals.h"
#include "settings/SettingsWindow.h"

namespace gantrel {

ProgramWindows::ProgramWindows() = default;
ProgramWindows::~ProgramWindows() = default;
ProgramWindows::ProgramWindows(ProgramWindows&&) noexcept = default;
ProgramWindows& ProgramWindows::operator=(ProgramWindows&&) noexcept = default;

ProgramWindows StartGantrel(AppContext& context) {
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
    return windows;
}

int Main(int argc, char** argv) {
    platform::IgnoreFileSizeLimitSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gantrel"));
    // Hiding the main window to the tray must not end the program; only its exit steps do.
    QApplication::setQuitOnLastWindowClosed(false);
    QtDialogService dialogs;
    AppContext context(dialogs);
    ProgramWindows windows = StartGantrel(context);
    return QApplication::exec();
}

}  // namespace gantrel
