#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace gantrel::platform {

// The pipe the tool writes its output and its error output into, read by the program itself:
// the runner chooses when it reads, so that a tool printing a report every few milliseconds
// does not wake the program for each one. It has room for more than the system's small
// default, so that a flood of output seldom makes the tool wait.
class ToolOutputPipe {
public:
    ToolOutputPipe();
    ~ToolOutputPipe();
    ToolOutputPipe(const ToolOutputPipe&) = delete;
    ToolOutputPipe& operator=(const ToolOutputPipe&) = delete;

    bool isOpen() const { return m_read >= 0 && m_write >= 0; }
    // What the pipe holds before the tool has to wait for the program to read.
    qsizetype capacity() const { return m_capacity; }
    int readDescriptor() const { return m_read; }
    int writeDescriptor() const { return m_write; }
    // Once the tool holds its own copy of the writing end.
    void closeWriteEnd();
    // What the pipe holds now, at most `max` bytes, without waiting: empty when nothing has
    // come (or the pipe has ended).
    QByteArray read(qsizetype max);
    // Waits at most `timeoutMs` for something to read, outside the event loop: true when it has
    // come, false when the time ran out or the pipe has ended.
    bool waitReadable(int timeoutMs);

private:
    int m_read = -1;
    int m_write = -1;
    qsizetype m_capacity = 0;
};

}  // namespace gantrel::platform
