#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QProcess;

namespace gantrel {

class LocalWait;

// What one run of the runner came to.
struct RunReport {
    bool started = false;  // the program's process started
    bool stopped = false;  // reading was stopped before the program ended (cancel, exit)
    int exitCode = -1;     // when it ended by itself; -1 otherwise
    bool crashed = false;  // it was ended by a signal
};

// Runs one console program at a time with its standard output and error merged into one
// stream, and hands every piece of output to its owner as it arrives. ExecuteCommand returns
// only when the program has ended (or the run was stopped) and its output has been delivered;
// meanwhile the event loop keeps turning, so the windows stay live and other handlers run.
class cStdIO : public QObject {
    Q_OBJECT
public:
    static constexpr int kChunkSize = 4096;
    static constexpr int kDefaultExitGraceMs = 10000;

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

    // During a run: stop reading, then hand the program to cKillProcess. Outside a run: Error 402.
    void Cancel();

    // Writes the text and CR LF to the program's standard input; the text's own byte count, or -1.
    int WriteData(const QString& text);

    // The status window's cancel: the run stops reading at once and returns, and the tool is
    // asked to stop with the interrupt (Ctrl+C). Its further output is not read.
    void InterruptRun();

    // Program exit: every tool process still running is interrupted, given `graceMs` to stop,
    // and only then killed; all are reaped. Later runs are refused.
    void Shutdown(int graceMs = kDefaultExitGraceMs);

    // The folder the programs run in; empty: the program's own current folder.
    void setWorkingDirectory(const QString& folder) { m_workingDirectory = folder; }

    // The arguments of the current or last run, without the program.
    QStringList runArguments() const { return m_runArguments; }
    // Process id of the running program, 0 when none.
    qint64 processId() const;
    // Tool processes that were stopped being read but have not ended yet.
    int pendingProcessCount() const { return static_cast<int>(m_detached.size()); }

    // Called after every run's output has been delivered, before the run ends, with what the
    // run came to: the program's end-of-transfer check.
    void setEndOfRunCheck(std::function<void(const RunReport&)> check) {
        m_endOfRunCheck = std::move(check);
    }

Q_SIGNALS:
    void GotData(const QString& text);
    void CancelSuccess();
    void CancelFail();
    void Complete();
    void Error(const QString& description, int number);
    // Everything the run will deliver has been delivered (sent before the end-of-run check).
    void Drained();

private:
    QString run(RunReport* report);
    bool start(QProcess& process);
    void deliver(QByteArray bytes);
    void deliverDecoderRest();
    void detach(QProcess* process);
    void finishRun(QProcess* process);

    QString m_program;
    QStringList m_arguments;
    QString m_workingDirectory;
    bool m_ready = true;
    bool m_cancelPending = false;
    bool m_stopReading = false;
    bool m_shutDown = false;
    QString m_lastOutput;
    QByteArray m_undecoded;  // the start of a multi-byte character cut by the last read
    QStringList m_runArguments;
    QProcess* m_process = nullptr;
    LocalWait* m_wait = nullptr;
    QList<QProcess*> m_detached;
    std::function<void(const RunReport&)> m_endOfRunCheck;
};

}  // namespace gantrel
