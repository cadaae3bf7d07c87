#pragma once

// What the composition of the program hands every feature: the services they share, for the
// program's whole life. Their types live in the folders that own them (the gateway to the tool
// in exec, the run state and the output interpreter in interpret); a feature includes the
// headers of those it uses. Settings are read and written through base/Settings.h.
namespace gantrel {

class BalloonNotices;
class DialogService;
class JobList;
class MainWindowShell;
class SharedFileDialog;
class OutputInterpreter;
class ToolGateway;
struct RunState;

struct FeatureContext {
    DialogService& dialogs;
    // The file dialog that the main window's features and the Tools tab share.
    SharedFileDialog& fileDialog;
    ToolGateway& gateway;
    // The notices by the icon in the notification area (through NotifyByBalloon).
    BalloonNotices& notices;
    RunState& runState;
    JobList& jobs;
    // Reads the listings the program makes itself, and tells how many messages it has shown
    // about what it read.
    OutputInterpreter& interpreter;
    // The main window, as a transfer locks, hides and restores it.
    MainWindowShell& shell;
};

}  // namespace gantrel
