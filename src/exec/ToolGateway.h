#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTimer>
#include <functional>
#include <memory>

#include "exec/CommandResult.h"
#include "exec/ToolInfo.h"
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
    // The latest piece of output, as the tool wrote it: shown decoded, the latest when shown.
    virtual void showOutput(const QByteArray& chunk) = 0;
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
//
// No command waits without an end: a read that prints nothing for the answer timeout is
// stopped and reported as timed out; a transfer that prints nothing for a minute is reported
// as stalled, for the user to decide; a command stopped for any reason is waited for until its
// tool has ended, so that two tools never run at once.
class ToolGateway : public QObject {
    Q_OBJECT
public:
    static constexpr int kAttempts = 4;
    static constexpr int kDefaultSilentWaitMs = 2000;
    // Reads may print nothing for the answer timeout of config.cfg (AnswerTimeoutSeconds).
    // Commands that change a disk are quick; they get at least this long.
    static constexpr int kChangeTimeoutMs = 60000;
    // A transfer that prints nothing this long is stalled.
    static constexpr int kDefaultStallMs = 60000;
    // A stopped read that ignores the interrupt (a tool waiting on the network does) is then
    // ended outright: it writes nothing. A stopped command that changes a disk gets longer.
    static constexpr int kReadKillMs = 2000;
    static constexpr int kChangeKillMs = 10000;
    // After a cancel, how long the tool gets to stop before the user is offered to end it.
    static constexpr int kDefaultStopGraceMs = 10000;

    // What a verb does, which decides how long it may stay silent and whether it is retried.
    enum class Kind {
        Read,      // hdl_toc, query, cdvd_info, cdvd_info2: writes nothing, may be run again
        Transfer,  // inject_cd, inject_dvd, extract, dump
        Change,    // everything else: delete, modify, initialize, TOC backup and restore, ...
    };
    static Kind KindOf(const QString& verb);

    // Whether the output of a command goes to the interpreter, or only to the activity view
    // (a check of the program's own, which reads the answer itself).
    enum class Reading { Interpreted, ShownOnly };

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
        // The tool in use, read from its usage text the first time (and again when it was
        // replaced); for an empty session, what is known of it.
        const ToolInfo& ToolInUse();
        // What the program at `path` says of itself, read on the gateway's runner: a program
        // the user is about to choose as the tool. The tool in use stays as it is; nothing is
        // shown in the activity view. Nothing is run for an empty session.
        ToolInfo ReadToolAt(const QString& path);

        // For commands whose answer is needed. A read whose tool printed nothing is run again
        // after a pause, four runs in all, then the gateway gives up with its message (answer()
        // -1); any other command is given once. A run that was stopped is never run again. The
        // arguments reach the tool each as one argument; a command line in its text form (a
        // job's, which the user may have edited) is split once, here.
        CommandResult HDL_Command(const QStringList& arguments,
                                  Reading reading = Reading::Interpreted);
        CommandResult HDL_Command(const QString& commandLine);
        // A transfer of the program's own whose output is no answer for the interpreter (a
        // game read back to be compared): shown like every command, and its records (each
        // ends at CR or LF) handed to `records` as they come, of a row of progress reports
        // only the last; nothing the tool prints once it was asked to stop. Given once.
        CommandResult HDL_Command(const QStringList& arguments,
                                  const ToolOutputAssembler::Deliver& records);
        // For commands whose output needs no retry.
        CommandResult HDL_Execute(const QStringList& arguments);
        CommandResult HDL_Execute(const QString& commandLine);

    private:
        friend class ToolGateway;
        explicit Session(ToolGateway& gateway) : m_gateway(&gateway) {}
        void end();

        ToolGateway* m_gateway = nullptr;
    };

    // `interpret` reads each answer or record; `mayMatter` tells when records can be passed
    // over, and `superseded` which records are worth reading only when no record like them
    // follows (see ToolOutputAssembler).
    ToolGateway(cStdIO& runner, DialogService& dialogs, CommandDisplay& display,
                std::function<void(QStringView)> interpret,
                std::function<bool(QByteArrayView)> mayMatter = {},
                std::function<bool(QByteArrayView)> superseded = {}, QObject* parent = nullptr);

    // Takes the tool for the caller's handler; an empty session when it is taken.
    [[nodiscard]] Session Begin();
    // A handler (or its command) has the tool.
    bool busy() const { return m_sessionOpen; }

    // The status window's cancel: a transfer running now (inject_cd, inject_dvd, extract,
    // dump) is interrupted the way Ctrl+C interrupts it, and its command returns once the tool
    // has ended; its further output is shown but not read. Any other command is left to
    // finish; nothing happens when none runs.
    void InterruptTransfer();
    // A tool that was asked to stop and has not: ended at once.
    void EndToolNow();
    // The user keeps waiting for a stalled transfer: asked again after another stall.
    void KeepWaiting();
    // A transfer's tool is running now (and was not asked to stop).
    bool transferRunning() const;

    // One command in a session of its own. Refused at once while the tool is taken; HDL_Execute
    // then shows "Unexpected error.", HDL_Command nothing.
    CommandResult HDL_Command(const QStringList& arguments);
    CommandResult HDL_Command(const QString& commandLine);
    CommandResult HDL_Execute(const QStringList& arguments);
    CommandResult HDL_Execute(const QString& commandLine);

    // The text form of a whole command line: the tool's path, one blank, the arguments.
    static QString ToolCommandLine(const QString& arguments);

    // How long HDL_Command waits after a silent read before it runs the tool again.
    void setSilentWaitMs(int ms) { m_silentWaitMs = ms; }
    // How long a transfer may print nothing before it is reported as stalled.
    void setStallMs(int ms) { m_stallMs = ms; }
    // How long a cancelled tool gets to stop before the user is offered to end it.
    void setStopGraceMs(int ms) { m_stopGraceMs = ms; }

    // Called at the end of every interpreted run, once its output has been interpreted, with
    // what the command came to: the program's end-of-transfer check.
    void setEndOfRunCheck(std::function<void(const CommandResult&)> check) {
        m_endOfRunCheck = std::move(check);
    }

    // The message of HDL_Execute when the tool is taken.
    static QString BusyMessage();
    // The message of a command whose verb the tool in use does not have.
    static QString MissingVerbMessage(const ToolInfo& tool, const QString& verb);

    // What is known of the tool in use since it was last run; nothing before that.
    const ToolInfo& toolInfo() const { return m_toolInfo; }

Q_SIGNALS:
    // A handler took the tool (true) or gave it back (false).
    void busyChanged(bool busy);
    // A transfer's tool started (true) or ended or was asked to stop (false).
    void transferRunningChanged(bool running);
    // The running transfer has printed nothing for the stall time (true); it printed again,
    // the user keeps waiting, or it ended (false).
    void transferStalled(bool stalled);
    // A cancelled tool is being waited for (true) until it has ended (false).
    void toolStopping(bool stopping);
    // A cancelled tool has not stopped within the grace period.
    void stopOverdue();

private:
    CommandResult command(const QStringList& arguments, Reading reading,
                          const ToolOutputAssembler::Deliver& ownRecords = {});
    CommandResult execute(const QStringList& arguments);
    // One run of the tool in use, as VerbAvailable found it for the command; fills in what it
    // came to. `ownRecords`: the records of a command read by its caller.
    void run(const QStringList& arguments, CommandResult& result, Reading reading,
             const ToolOutputAssembler::Deliver& ownRecords = {});
    void GotData(const QByteArray& chunk);
    void endSession();
    // The tool in use, read from its usage text the first time it is run (and again when it
    // was replaced).
    const ToolInfo& ToolInUse();
    // A command whose verb the tool lacks is not given: the user is told instead.
    bool VerbAvailable(const QStringList& arguments, CommandResult& result);
    // How long the running command may print nothing.
    int SilenceLimitMs() const;
    void ArmSilence();
    void Silent();
    // The running tool asked to stop; ended outright after `killAfterMs` (-1: never).
    void StopRun(int killAfterMs);

    cStdIO& m_runner;
    DialogService& m_dialogs;
    CommandDisplay& m_display;
    ToolOutputAssembler m_assembler;
    // The records of the running command, for its caller, when it reads them itself.
    std::unique_ptr<ToolOutputAssembler> m_ownAssembler;
    bool m_sessionOpen = false;
    // The run in progress: its output seen, and the end of that output for its last line.
    bool m_running = false;
    Kind m_kind = Kind::Read;
    Reading m_reading = Reading::Interpreted;
    bool m_runOutputSeen = false;
    bool m_stopping = false;  // asked to stop: its output is shown, no longer read
    bool m_timedOut = false;
    bool m_stalled = false;
    QByteArray m_runTail;
    QByteArray m_runAnswer;  // a listing command's whole answer
    // A run's bound on silence: the timer is armed once, and when it runs out it looks at the
    // time since the last chunk (a chunk costs a clock read, not a timer's restart).
    QTimer m_silence;
    QElapsedTimer m_sinceOutput;
    int m_silenceLimitMs = 0;
    QTimer m_kill;           // ends a stopped run that ignores the interrupt
    QTimer m_overdue;        // a cancelled tool that takes too long to stop
    ToolInfo m_toolInfo;
    int m_silentWaitMs = kDefaultSilentWaitMs;
    int m_stallMs = kDefaultStallMs;
    int m_stopGraceMs = kDefaultStopGraceMs;
    std::function<void(const CommandResult&)> m_endOfRunCheck;
};

using ToolSession = ToolGateway::Session;

}  // namespace gantrel
