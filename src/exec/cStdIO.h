#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

namespace gantrel {

class LocalWait;

namespace platform {
class ToolChild;
}

// What one run of the runner came to.
struct RunReport {
    bool started = false;  // the program's process started
    bool stopped = false;  // it was asked to stop (interrupted or killed) before it ended
    int exitCode = -1;     // how it ended; -1 when it was ended by a signal
    bool crashed = false;  // it was ended by a signal
};

// Runs one console program at a time with its standard output and error merged into one
// stream, and hands every piece of output to its owner as it arrives. ExecuteCommand returns
// only when the program has ended and its output has been delivered, also after it was asked to
// stop: a program is never left running beside the next one. Meanwhile the event loop keeps
// turning, at least every kFloodTurnMs, so the windows stay live and other handlers run.
class cStdIO : public QObject {
    Q_OBJECT
public:
    // What one read takes at most: a flood of output arrives in few pieces.
    static constexpr int kChunkSize = 64 * 1024;
    // While a flood comes (the pipe gave whole chunks), and at the start of a run, the output is
    // waited for without a turn of the event loop, which costs many times what a read does (a
    // short run ends without one); the loop still gets a turn at least this often.
    static constexpr int kFloodTurnMs = 10;
    static constexpr int kDefaultExitGraceMs = 10000;
    // How often a system that cannot tell the end of a program by a descriptor is asked.
    static constexpr int kEndPollMs = 20;

    explicit cStdIO(QObject* parent = nullptr);
    ~cStdIO() override;

    // The command line of the next or current run: its text form, which is split once into
    // the program and its arguments when it is stored.
    QString CommandLine() const;
    void setCommandLine(const QString& commandLine);
    bool Ready() const { return m_ready; }
    QString version() const;

    // Runs the program with the arguments as given, each one argument of the process, to its
    // end; returns the last chunk of output read, or the empty text when nothing was read or
    // the run did not start. `report`, when given, receives what the run came to.
    QString ExecuteCommand(const QString& program, const QStringList& arguments,
                           RunReport* report = nullptr);
    // The same for a command line in its text form (or the stored one when empty).
    QString ExecuteCommand(const QString& commandLine = QString(), RunReport* report = nullptr);
    // Runs as ExecuteCommand does, for a caller that reads the output as it arrives: the last
    // chunk is not decoded for an answer nobody reads.
    void RunCommand(const QString& program, const QStringList& arguments,
                    RunReport* report = nullptr);
    // Runs the program to its end as ExecuteCommand does, but keeps its output instead of
    // handing it out (at most `maxBytes`: a program that prints more is ended): how the tool's
    // usage text is read.
    QByteArray ReadOutput(const QString& program, const QStringList& arguments, qsizetype maxBytes,
                          RunReport* report = nullptr);

    // During a run: the program is handed to cKillProcess at once, and its further output is
    // thrown away until it has ended. Outside a run: Error 402.
    void Cancel();

    // Writes the text and CR LF to the program's standard input; the text's own byte count, or -1.
    int WriteData(const QString& text);

    // Asks the running program to stop the way Ctrl+C does; the run goes on reading until it
    // has ended (a program whose output is not read blocks and never reaches its stop).
    void InterruptRun();
    // Ends the running program at once (the kill signal). Only for a program that may be ended
    // so, or one the user chose to end after it ignored the interrupt.
    void KillRun();

    // Program exit: a program still running is interrupted, given `graceMs` to stop, and only
    // then killed; it is reaped. Later runs are refused.
    void Shutdown(int graceMs = kDefaultExitGraceMs);

    // The folder the programs run in; empty: the program's own current folder.
    void setWorkingDirectory(const QString& folder) { m_workingDirectory = folder; }

    // The arguments of the current or last run, without the program.
    QStringList runArguments() const { return m_runArguments; }
    // Process id of the running program, 0 when none.
    qint64 processId() const;
    // A program of a run is running now.
    bool programRunning() const;

Q_SIGNALS:
    // Each piece of output as the program wrote it, cut only between whole characters.
    void Output(const QByteArray& bytes);
    // The same as text, for those that want it decoded (only decoded when someone listens).
    void GotData(const QString& text);
    void CancelSuccess();
    void CancelFail();
    void Complete();
    void Error(const QString& description, int number);
    // Everything the run will deliver has been delivered; the run ends next.
    void Drained();

private:
    // The last chunk's text when `answer` asks for it.
    QString run(RunReport* report, bool answer = true);
    void deliver(QByteArray bytes);
    void deliverDecoderRest();

    QString m_program;
    QStringList m_arguments;
    QString m_workingDirectory;
    bool m_ready = true;
    bool m_cancelPending = false;
    bool m_cancelReached = false;  // the cancel's interrupt reached the program
    bool m_stopAsked = false;      // the program of this run was asked to stop
    bool m_shutDown = false;
    QByteArray m_lastOutput;       // the last piece delivered
    QByteArray m_undecoded;        // the start of a multi-byte character cut by the last read
    QByteArray* m_kept = nullptr;  // ReadOutput's run keeps its output here
    qsizetype m_keptMax = 0;
    QStringList m_runArguments;
    platform::ToolChild* m_child = nullptr;  // the program of the current run
    QElapsedTimer m_sinceTurn;   // since the event loop's last turn known to the runner
    bool m_turnAwaited = false;  // no turn of the loop has come since the last run
    LocalWait* m_wait = nullptr;
};

}  // namespace gantrel
