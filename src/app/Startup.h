#pragma once

#include <memory>

namespace gantrel {

struct AppContext;
class MainWindow;
class SettingsWindow;

// The program's windows, loaded at start and kept until it ends.
struct ProgramWindows {
    std::unique_ptr<MainWindow> main;
    std::unique_ptr<SettingsWindow> settings;  // the status window is the main window's

    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(ProgramWindows&&) noexcept;
    ProgramWindows& operator=(ProgramWindows&&) noexcept;
};

// Everything of the start but the event loop: the settings file, the windows, the tray icon,
// and the main window sized, centred, filled and shown.
ProgramWindows StartGantrel(AppContext& context);

// The program's entry.
int Main(int argc, char** argv);

}  // namespace gantrel
