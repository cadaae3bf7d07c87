#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

#include "exec/CommandResult.h"
#include "exec/ToolProbe.h"
#include "interpret/ToolOutputAssembler.h"

namespace gantrel {

class DialogService;
class cStdIO;
struct RunReport;

// Where the gateway shows what it runs: the activity view.
class CommandDisplay {
public:
    virtual ~CommandDisplay() = default;
    virtual void showCommand(const QString& arguments) = 0;
    virtual void clearOutput() = 0;
    virtual void showOutput(const QString& chunk) = 0;
    // The tool in use, when it is first run: its file and the version it reports.
    virtual void showToolInUse(const ToolInfo& tool) { Q_UNUSED(tool); }
};

// Every feature that needs the tool goes through here: the arguments are shown in the activity
// view, the tool's path is put in front, and the runner runs the command to its end. Output is
// relayed as it arrives into the activity view and, as whole answers or records, into the
// interpreter.
//
// A command runs to its end inside the handler that gave it while the event loop keeps
// turning, so another handler can run in the middle of it. The tool is therefore taken for a
// handler's whole use of it (a Session): while a session is open every other request is
// refused at once and leaves no trace, so nothing nests inside a command and no command reads
// another's output.
class ToolGateway : public QObject {
    Q_OBJECT
public:
    static constexpr int kAttempts = 4;
    static constexpr int kDefaultSilentWaitMs = 2000;

    // One handler's hold on the tool. Empty (false) when another handler has it.
    class Session {
    public:
        Session() = default;
        Session(Session&& other) noexcept;
        Session& operator=(Session&& other) noexcept;
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;
        ~Session();

        explicit operator bool() const { return m_gateway != nullptr; }

        // Whether the tool in use has the verb (read from its usage text the first time).
        bool ToolHas(const QString& verb);

        // For commands whose answer is needed: a silent tool is run again after a pause, four
        // runs in all, then the gateway gives up with its message (answer() -1). A run that
        // was stopped is never run again. The arguments reach the tool each as one argument;
        // a command line in its text form (a job's, which the user may have edited) is split
        // once, here.
        CommandResult HDL_Command(const QStringList& arguments);
        CommandResult HDL_Command(const QString& commandLine);
        // For commands whose output needs no retry.
        CommandResult HDL_Execute(const QStringList& arguments);
        CommandResult HDL_Execute(const QString& commandLine);

    private:
        friend class ToolGateway;
        explicit Session(ToolGateway& gateway) : m_gateway(&gateway) {}
        void end();

        ToolGateway* m_gateway = nullptr;
    };

    // `interpret` reads each answer or record; `mayMatter` tells when records can be passed over.
    ToolGateway(cStdIO& runner, DialogService& dialogs, CommandDisplay& display,
                std::function<void(QStringView)> interpret,
                std::function<bool(QStringView)> mayMatter = {}, QObject* parent = nullptr);

    // Takes the tool for the caller's handler; an empty session when it is taken.
    [[nodiscard]] Session Begin();
    // A handler (or its command) has the tool.
    bool busy() const { return m_sessionOpen; }

    // The status window's cancel: a transfer running now (inject_cd, inject_dvd, extract,
    // dump) stops being read and returns at once, and the tool is interrupted the way Ctrl+C
    // interrupts it; one waiting to be run again after a silent run is not run again. Any
    // other command is left to finish; nothing happens when none runs.
    void InterruptTransfer();

    // One command in a session of its own. Refused at once while the tool is taken; HDL_Execute
    // then shows "Unexpected error.", HDL_Command nothing.
    CommandResult HDL_Command(const QStringList& arguments);
    CommandResult HDL_Command(const QString& commandLine);
    CommandResult HDL_Execute(const QStringList& arguments);
    CommandResult HDL_Execute(const QString& commandLine);

    // The text form of a whole command line: the tool's path, one blank, the arguments.
    static QString ToolCommandLine(const QString& arguments);

    // How long HDL_Command waits after a silent run before it runs the tool again.
    void setSilentWaitMs(int ms) { m_silentWaitMs = ms; }

    // The message of HDL_Execute when the tool is taken.
    static QString BusyMessage();
    // The message of a command whose verb the tool in use does not have.
    static QString MissingVerbMessage(const ToolInfo& tool, const QString& verb);

    // What is known of the tool in use since it was last run; nothing before that.
    const ToolInfo& toolInfo() const { return m_toolInfo; }

Q_SIGNALS:
    // A handler took the tool (true) or gave it back (false).
    void busyChanged(bool busy);

private:
    CommandResult command(const QStringList& arguments);
    CommandResult execute(const QStringList& arguments);
    // One run of the tool; fills in what it came to.
    void run(const QStringList& arguments, CommandResult& result);
    void GotData(const QString& chunk);
    void endSession();
    // The tool in use, read from its usage text the first time it is run (and again when it
    // was replaced).
    const ToolInfo& ToolInUse();
    // A command whose verb the tool lacks is not given: the user is told instead.
    bool VerbAvailable(const QStringList& arguments, CommandResult& result);

    cStdIO& m_runner;
    DialogService& m_dialogs;
    CommandDisplay& m_display;
    ToolOutputAssembler m_assembler;
    bool m_sessionOpen = false;
    // The run in progress: its output seen, and the end of that output for its last line.
    bool m_running = false;
    bool m_runOutputSeen = false;
    // HDL_Command waits to run a silent transfer again; a cancel meanwhile ends it there.
    bool m_retrying = false;
    bool m_retryCancelled = false;
    QString m_runTail;
    QString m_runAnswer;  // a listing command's whole answer
    ToolInfo m_toolInfo;
    int m_silentWaitMs = kDefaultSilentWaitMs;
};

using ToolSession = ToolGateway::Session;

}  // namespace gantrel
