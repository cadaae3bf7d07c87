#include "exec/cStdIO.h"

#include <QElapsedTimer>
#include <QMetaMethod>
#include <QSocketNotifier>
#include <QTimer>
#include <optional>

#include "exec/CommandLine.h"
#include "exec/LocalWait.h"
#include "exec/OutputPace.h"
#include "exec/cKillProcess.h"
#include "interpret/ToolText.h"
#include "platform/ProcessSignal.h"
#include "platform/ToolChild.h"
#include "platform/ToolProcess.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// How many bytes at the end of `bytes` begin a UTF-8 character that the next read completes.
qsizetype IncompleteUtf8Tail(const QByteArray& bytes) {
    const qsizetype n = bytes.size();
    for (qsizetype back = 1; back <= 3 && back <= n; ++back) {
        const auto c = static_cast<unsigned char>(bytes[n - back]);
        if ((c & 0xC0) == 0x80) {
            continue;  // a continuation byte: look further back for its lead
        }
        qsizetype length = 1;
        if ((c & 0xE0) == 0xC0) {
            length = 2;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
        }
        return length > back ? back : 0;
    }
    return 0;
}

}  // namespace

cStdIO::cStdIO(QObject* parent) : QObject(parent) {}

cStdIO::~cStdIO() {
    Shutdown();
}

QString cStdIO::CommandLine() const {
    return m_program.isEmpty() && m_arguments.isEmpty()
               ? QString()
               : JoinArguments(QStringList{m_program} + m_arguments);
}

void cStdIO::setCommandLine(const QString& commandLine) {
    if (!m_ready) {
        Q_EMIT Error(u"Not ready to change settings."_s, 402);
        return;
    }
    QStringList arguments = SplitArguments(commandLine);
    m_program = arguments.isEmpty() ? QString() : arguments.takeFirst();
    m_arguments = arguments;
}

QString cStdIO::version() const {
    return u"Standard Input/Output Class - Version 0.1 beta - by quenbry"_s;
}

qint64 cStdIO::processId() const {
    return m_child != nullptr ? m_child->processId() : 0;
}

QString cStdIO::ExecuteCommand(const QString& program, const QStringList& arguments,
                               RunReport* report) {
    if (m_ready && !m_shutDown) {
        m_program = program;
        m_arguments = arguments;
    }
    return run(report);
}

void cStdIO::RunCommand(const QString& program, const QStringList& arguments, RunReport* report) {
    if (m_ready && !m_shutDown) {
        m_program = program;
        m_arguments = arguments;
    }
    run(report, false);
}

QByteArray cStdIO::ReadOutput(const QString& program, const QStringList& arguments,
                              qsizetype maxBytes, RunReport* report) {
    QByteArray output;
    if (!m_ready || m_shutDown) {
        run(report);  // refused as any run is
        return output;
    }
    m_program = program;
    m_arguments = arguments;
    m_kept = &output;
    m_keptMax = maxBytes;
    run(report);
    m_kept = nullptr;
    return output;
}

QString cStdIO::ExecuteCommand(const QString& commandLine, RunReport* report) {
    if (m_ready && !m_shutDown && !commandLine.isEmpty()) {
        setCommandLine(commandLine);
    }
    return run(report);
}

QString cStdIO::run(RunReport* report, bool answer) {
    RunReport ignored;
    RunReport& outcome = report != nullptr ? *report : ignored;
    outcome = RunReport();
    if (!m_ready || m_shutDown) {
        Q_EMIT Error(u"Not ready to process another command."_s, 400);
        return QString();
    }
    m_ready = false;
    m_cancelPending = false;
    m_cancelReached = false;
    m_stopAsked = false;
    if (m_program.isEmpty() && m_arguments.isEmpty()) {
        m_ready = true;
        Q_EMIT Error(u"Command Line empty."_s, 401);
        return QString();
    }

    const QString program = m_program;
    m_runArguments = m_arguments;
    platform::ToolOutputPipe output;
    platform::ToolChild child;
    // Nothing starts without a program or a pipe to write into (its descriptor is then -1).
    const bool started =
        child.start(program, m_runArguments, m_workingDirectory, output.writeDescriptor());
    output.closeWriteEnd();  // the tool holds its own; the pipe ends when the tool's does
    if (!started) {
        m_ready = !m_shutDown;
        Q_EMIT Error(u"CreateProcess failed."_s, 406);
        return QString();
    }
    outcome.started = true;

    m_child = &child;
    m_lastOutput.clear();
    m_undecoded.clear();
    LocalWait wait;
    m_wait = &wait;
    // The watches of the event loop are set up at the first wait in it: a short run (most
    // reads of a disk) ends before its first turn and needs none. The output's notifier is off
    // from its signal until the next wait: a dialog opened while output is delivered must not
    // spin on a pipe that nobody reads meanwhile. The end is told by a descriptor of its own,
    // watched until it fires once; a system without one is asked a few times a second.
    std::optional<QSocketNotifier> readable;
    std::optional<QSocketNotifier> ended;
    QTimer endPoll;
    const auto watchInEventLoop = [&] {
        if (readable) {
            return;
        }
        readable.emplace(output.readDescriptor(), QSocketNotifier::Read);
        readable->setEnabled(false);
        connect(&*readable, &QSocketNotifier::activated, &wait, [&readable, &wait] {
            readable->setEnabled(false);
            wait.wake();
        });
        if (child.endDescriptor() >= 0) {
            ended.emplace(child.endDescriptor(), QSocketNotifier::Read);
            connect(&*ended, &QSocketNotifier::activated, &wait, [&ended, &wait] {
                ended->setEnabled(false);
                wait.wake();
            });
        } else {
            connect(&endPoll, &QTimer::timeout, &wait, [&child, &wait] {
                if (!child.running()) {
                    wait.wake();
                }
            });
            endPoll.start(kEndPollMs);
        }
    };
    QTimer paused;
    paused.setSingleShot(true);
    connect(&paused, &QTimer::timeout, &wait, &LocalWait::wake);
    OutputPace pace(output.capacity());
    QElapsedTimer clock;
    clock.start();

    // Reading until the program has ended, also after it was asked to stop: a program whose
    // output is no longer read blocks on the full pipe and never reaches its stop. Whatever
    // has arrived goes out in chunks (after a cancel it is thrown away); then the wait sleeps
    // in the event loop until more output arrives (after a pause, while it trickles) or the
    // program ends. Once it has ended, all it wrote is in the pipe, and is read to the end.
    // A flood is read without a turn of the event loop between its chunks, but the loop gets
    // one at least every kFloodTurnMs, also while the pipe is never empty; so is the start of a
    // run, so that a short run ends without a turn at all.
    qsizetype sinceWake = 0;
    // A flood: the last read took a whole chunk, and the pipe was empty after it. A read that
    // takes less than a chunk is a trickle, which gathers in the pipe for a while instead.
    bool flooding = false;
    bool turned = false;  // the event loop has had a turn during this run
    // Runs given one after another with no turn between them (the reads of a batch) share the
    // time: the loop's turn is due 10 ms after its last one, not after each run's start.
    QElapsedTimer sinceTurn = m_sinceTurn;
    if (!m_turnAwaited || !sinceTurn.isValid()) {
        sinceTurn.start();
    }
    while (true) {
        QByteArray bytes = output.read(kChunkSize);
        const qsizetype got = bytes.size();
        if (got > 0) {
            sinceWake += got;
            if (!m_cancelPending) {
                deliver(std::move(bytes));
            }
        }
        const bool turnDue = sinceTurn.hasExpired(kFloodTurnMs);
        if (got == kChunkSize) {
            flooding = true;
            if (!turnDue) {
                continue;  // more is waiting
            }
        } else {
            if (!child.running()) {
                if (got > 0) {
                    continue;
                }
                break;
            }
            // Until the loop's turn is due, one wait outside it: in a flood for the next chunk,
            // at a run's start for output or the end.
            const int turnInMs = static_cast<int>(kFloodTurnMs - sinceTurn.elapsed());
            if (turnInMs > 0 &&
                (flooding ? got == 0 && output.waitReadable(turnInMs)
                          : !turned && child.waitForOutputOrEnd(output.readDescriptor(),
                                                                turnInMs))) {
                continue;
            }
        }
        flooding = false;
        watchInEventLoop();
        if (!paused.isActive()) {
            const qint64 pauseMs = pace.pauseAfterRead(sinceWake, clock.nsecsElapsed());
            sinceWake = 0;
            if (pauseMs > 0) {
                paused.start(static_cast<int>(pauseMs));
            } else {
                readable->setEnabled(true);
            }
        }
        wait.waitForWake();
        turned = true;
        sinceTurn.restart();
    }
    m_wait = nullptr;
    m_sinceTurn = sinceTurn;
    if (!m_turnAwaited) {
        // Cleared by the loop's next turn, wherever it comes.
        m_turnAwaited = true;
        QMetaObject::invokeMethod(this, [this] { m_turnAwaited = false; }, Qt::QueuedConnection);
    }
    if (readable) {
        readable->setEnabled(false);
    }
    endPoll.stop();
    if (!m_cancelPending && m_kept == nullptr) {
        deliverDecoderRest();
    }
    Q_EMIT Drained();

    const bool cancelled = m_cancelPending;
    outcome.stopped = m_stopAsked;
    outcome.crashed = child.crashed();
    outcome.exitCode = outcome.crashed ? -1 : child.exitCode();
    m_child = nullptr;
    const QString result = answer ? DecodeToolText(m_lastOutput) : QString();
    m_ready = !m_shutDown;
    if (cancelled) {
        if (m_cancelReached) {
            Q_EMIT CancelSuccess();
        } else {
            Q_EMIT CancelFail();
        }
    } else {
        Q_EMIT Complete();
    }
    return result;
}

void cStdIO::deliver(QByteArray bytes) {
    if (m_kept != nullptr) {
        m_kept->append(bytes);
        if (m_kept->size() > m_keptMax) {
            m_kept->truncate(m_keptMax);
            KillRun();
        }
        return;
    }
    if (!m_undecoded.isEmpty()) {
        bytes.prepend(m_undecoded);
        m_undecoded.clear();
    }
#ifndef Q_OS_WIN
    const qsizetype tail = IncompleteUtf8Tail(bytes);
    if (tail > 0) {
        m_undecoded = bytes.right(tail);
        bytes.chop(tail);
    }
#endif
    if (bytes.isEmpty()) {
        return;
    }
    m_lastOutput = bytes;
    Q_EMIT Output(m_lastOutput);
    if (isSignalConnected(QMetaMethod::fromSignal(&cStdIO::GotData))) {
        Q_EMIT GotData(DecodeToolText(m_lastOutput));
    }
}

void cStdIO::deliverDecoderRest() {
    if (m_undecoded.isEmpty()) {
        return;
    }
    m_lastOutput = std::exchange(m_undecoded, QByteArray());
    Q_EMIT Output(m_lastOutput);
    if (isSignalConnected(QMetaMethod::fromSignal(&cStdIO::GotData))) {
        Q_EMIT GotData(DecodeToolText(m_lastOutput));
    }
}

void cStdIO::Cancel() {
    if (m_ready) {
        Q_EMIT Error(u"Not processing a command to cancel."_s, 402);
        return;
    }
    if (m_cancelPending || m_child == nullptr) {
        return;
    }
    m_cancelPending = true;
    m_stopAsked = true;
    cKillProcess killer;
    m_cancelReached = killer.KillProcess(m_child->processId());
    if (m_wait != nullptr) {
        m_wait->wake();
    }
}

bool cStdIO::programRunning() const {
    return m_child != nullptr && m_child->running();
}

void cStdIO::InterruptRun() {
    // A program that has ended may have left its id to another process by now.
    if (!programRunning()) {
        return;
    }
    m_stopAsked = true;
    platform::InterruptProcess(m_child->processId());
    if (m_wait != nullptr) {
        m_wait->wake();
    }
}

void cStdIO::KillRun() {
    if (!programRunning()) {
        return;
    }
    m_stopAsked = true;
    m_child->kill();
}

int cStdIO::WriteData(const QString& text) {
    if (m_child == nullptr) {
        return -1;
    }
    const QByteArray bytes = (text + u"\r\n"_s).toLocal8Bit();
    const qint64 written = m_child->writeInput(bytes);
    if (written < 0) {
        return -1;
    }
    return static_cast<int>(written) - 2;
}

void cStdIO::Shutdown(int graceMs) {
    m_shutDown = true;
    m_ready = false;
    if (!programRunning()) {
        return;
    }
    platform::ToolChild& child = *m_child;
    m_stopAsked = true;
    platform::InterruptProcess(child.processId());
    if (!child.waitForEnd(graceMs)) {
        child.kill();  // the grace period is over: nothing else stops it
        child.waitForEnd(2000);
    }
}

}  // namespace gantrel
