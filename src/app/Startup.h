#pragma once

#include <memory>

namespace gantrel {

struct AppContext;
class JobListKeeper;
class MainWindow;
class SettingsWindow;

// The program's windows, loaded at start and kept until it ends.
struct ProgramWindows {
    std::unique_ptr<MainWindow> main;
    std::unique_ptr<SettingsWindow> settings;  // the status window is the main window's
    // Loads the job queue of the last run and saves every change of it.
    std::unique_ptr<JobListKeeper> jobKeeper;

    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(ProgramWindows&&) noexcept;
    ProgramWindows& operator=(ProgramWindows&&) noexcept;
};

// Everything of the start but the event loop: the settings file, the windows, the tray icon,
// the main window sized, centred, filled and shown, and the job queue of the last run loaded
// and from then on saved with every change.
ProgramWindows StartGantrel(AppContext& context);

// The program's entry.
int Main(int argc, char** argv);

}  // namespace gantrel
