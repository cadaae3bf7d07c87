#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace gantrel::platform {

// One run of the tool as a child of the program: started the way the C library's posix_spawn
// starts a program (the program's memory is not copied), with its output and error output
// into a pipe the runner reads, its input a pipe of its own, and the set-up a tool needs should
// the program die without its exit steps. A batch gives the tool hundreds of short runs: each
// costs one start, one descriptor to watch for the end and one reap, nothing more.
class ToolChild {
public:
    ToolChild() = default;
    // A child still running is killed and reaped: a run never leaves a process behind.
    ~ToolChild();
    ToolChild(const ToolChild&) = delete;
    ToolChild& operator=(const ToolChild&) = delete;

    // Starts `program` (found on the search path when it names no folder) with `arguments`,
    // in `workingDirectory` (empty: the program's own), writing into `outputDescriptor`.
    // Returns once the program runs: false when it could not (not found, not runnable, the
    // folder missing), and then nothing runs.
    bool start(const QString& program, const QStringList& arguments,
               const QString& workingDirectory, int outputDescriptor);

    // The child's process id until it has been reaped, then 0.
    qint64 processId() const { return m_reaped ? 0 : m_pid; }
    // Becomes readable once the child has ended; -1 when the system has no such descriptor
    // (then running() is to be asked now and then).
    int endDescriptor() const { return m_endDescriptor; }
    // Whether the child still runs; the first call that finds it ended reaps it.
    bool running();
    // Waits outside the event loop at most `timeoutMs` for the end; true once it has ended.
    bool waitForEnd(int timeoutMs);
    // Waits outside the event loop at most `timeoutMs` for output on `outputDescriptor` or the
    // end, whichever comes first: true when one came.
    bool waitForOutputOrEnd(int outputDescriptor, int timeoutMs);
    // The kill signal, while the child has not been reaped.
    void kill();
    // Writes to the child's input without waiting: the bytes written, or -1.
    qint64 writeInput(QByteArrayView bytes);

    // How a reaped child ended: its exit code, or ended by a signal.
    int exitCode() const { return m_exitCode; }
    bool crashed() const { return m_crashed; }

    // Tests play a system without end descriptors (an old kernel, a sandbox that refuses them).
    static void SetEndDescriptorsForTesting(bool available);

private:
    void closeDescriptors();

    qint64 m_pid = 0;
    bool m_reaped = false;
    int m_endDescriptor = -1;
    int m_input = -1;
    int m_exitCode = -1;
    bool m_crashed = false;
};

}  // namespace gantrel::platform
