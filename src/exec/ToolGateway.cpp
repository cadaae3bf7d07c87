/*
 * Runs the external tool one command at a time and turns each run into a CommandResult. A caller
 * takes a Session from Begin(); command() or execute() first has VerbAvailable() check the verb,
 * then run() resets the per-run members and blocks in the runner while the event loop keeps
 * calling GotData(), Silent() and the stop methods. Those report to run() through m_stopping,
 * m_stalled and m_timedOut, which it reads once the tool has ended. VerbAvailable() must come
 * before run(), because it refreshes the tool path that run() uses.
 */
#include "exec/ToolGateway.h"

#include "base/AppPaths.h"
#include "base/DialogService.h"
#include "base/Settings.h"
#include "exec/CommandLine.h"
#include "exec/LocalWait.h"
#include "exec/cStdIO.h"
#include "interpret/ToolText.h"
#include "interpret/TransferProgress.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

CommandResult Refused() {
    CommandResult result;
    result.refused = true;
    return result;
}

// Enough of the end of a run's output to hold its last lines.
constexpr qsizetype kTailLength = 4096;

}  // namespace

ToolGateway::Session::Session(Session&& other) noexcept
    : m_gateway(std::exchange(other.m_gateway, nullptr)) {}

ToolGateway::Session& ToolGateway::Session::operator=(Session&& other) noexcept {
    if (this != &other) {
        // The right side is evaluated first: a new Begin() assigned to a session that still holds
        // the tool is refused, and then the held one is ended here, so the session ends up empty.
        // Let the old one go before taking another.
        end();
        m_gateway = std::exchange(other.m_gateway, nullptr);
    }
    return *this;
}

ToolGateway::Session::~Session() {
    end();
}

void ToolGateway::Session::end() {
    if (m_gateway != nullptr) {
        // The pointer is cleared before endSession() emits busyChanged, so a slot that reaches
        // this session again finds it empty and cannot give the tool back twice.
        std::exchange(m_gateway, nullptr)->endSession();
    }
}

bool ToolGateway::Session::ToolHas(const QString& verb) {
    return m_gateway != nullptr && m_gateway->ToolInUse().has(verb);
}

const ToolInfo& ToolGateway::Session::ToolInUse() {
    static const ToolInfo unknown;
    return m_gateway != nullptr ? m_gateway->ToolInUse() : unknown;
}

ToolInfo ToolGateway::Session::ReadToolAt(const QString& path) {
    if (m_gateway == nullptr) {
        return ToolInfo{path, {}, -1, std::nullopt};
    }
    return ReadToolInfo(m_gateway->m_runner, path, ToolWorkingDir());
}

CommandResult ToolGateway::Session::HDL_Command(const QStringList& arguments, Reading reading) {
    return m_gateway != nullptr ? m_gateway->command(arguments, reading) : Refused();
}

CommandResult ToolGateway::Session::HDL_Command(const QString& commandLine) {
    return HDL_Command(SplitArguments(commandLine));
}

CommandResult ToolGateway::Session::HDL_Command(const QStringList& arguments,
                                                const ToolOutputAssembler::Deliver& records) {
    return m_gateway != nullptr ? m_gateway->command(arguments, Reading::ShownOnly, records)
                                : Refused();
}

CommandResult ToolGateway::Session::HDL_Execute(const QStringList& arguments) {
    return m_gateway != nullptr ? m_gateway->execute(arguments) : Refused();
}

CommandResult ToolGateway::Session::HDL_Execute(const QString& commandLine) {
    return HDL_Execute(SplitArguments(commandLine));
}

ToolGateway::ToolGateway(cStdIO& runner, DialogService& dialogs, CommandDisplay& display,
                         std::function<void(QStringView)> interpret,
                         std::function<bool(QByteArrayView)> mayMatter,
                         std::function<bool(QByteArrayView)> superseded, QObject* parent)
    : QObject(parent),
      m_runner(runner),
      m_dialogs(dialogs),
      m_display(display),
      m_assembler(std::move(interpret), std::move(mayMatter), std::move(superseded)) {
    connect(&m_runner, &cStdIO::Output, this, &ToolGateway::GotData);
    // Once the run is stopping, the caller's assembler is not finished, in line with GotData(),
    // which feeds it nothing more from then on.
    connect(&m_runner, &cStdIO::Drained, this, [this] {
        m_assembler.finish();
        if (m_ownAssembler && !m_stopping) {
            m_ownAssembler->finish();
        }
    });
    m_silence.setSingleShot(true);
    connect(&m_silence, &QTimer::timeout, this, &ToolGateway::Silent);
    m_kill.setSingleShot(true);
    connect(&m_kill, &QTimer::timeout, &m_runner, &cStdIO::KillRun);
    m_overdue.setSingleShot(true);
    connect(&m_overdue, &QTimer::timeout, this, [this] {
        if (m_running && m_stopping) {
            Q_EMIT stopOverdue();
        }
    });
}

ToolGateway::Kind ToolGateway::KindOf(const QString& verb) {
    static const QStringList kReads = {u"hdl_toc"_s, u"query"_s, u"cdvd_info"_s, u"cdvd_info2"_s,
                                       u"toc"_s};
    static const QStringList kTransfers = {u"inject_cd"_s, u"inject_dvd"_s, u"extract"_s,
                                           u"dump"_s};
    if (kReads.contains(verb, Qt::CaseInsensitive)) {
        return Kind::Read;
    }
    if (kTransfers.contains(verb, Qt::CaseInsensitive)) {
        return Kind::Transfer;
    }
    // A verb in neither list, an empty one included, counts as a change: it is not retried and
    // gets at least kChangeTimeoutMs of silence.
    return Kind::Change;
}

QString ToolGateway::ToolCommandLine(const QString& arguments) {
    return JoinArguments({ToolPath()}) + u' ' + arguments;
}

QString ToolGateway::BusyMessage() {
    return tr("Unexpected error.");
}

QString ToolGateway::MissingVerbMessage(const ToolInfo& tool, const QString& verb) {
    const QString name =
        tool.version().isEmpty() ? ToolFileName() : ToolFileName() + u' ' + tool.version();
    //: %1 is the tool's name and version ("hdl_dump 0.9.2"), %2 one of its commands.
    return tr("The %1 in use has no \"%2\" command, so this cannot be done with it.")
        .arg(name, verb);
}

const ToolInfo& ToolGateway::ToolInUse() {
    const QString path = ToolPath();
    // The cached answer holds while path and file stamp are the same. The returned reference is to
    // m_toolInfo, which a later call may overwrite.
    if (m_toolInfo.describes(path)) {
        return m_toolInfo;
    }
    if (!FileExists(path)) {
        m_toolInfo = ToolInfo{path, {}, -1, std::nullopt};
        return m_toolInfo;
    }
    // Neither shown nor interpreted: the activity view says what was found.
    m_toolInfo = ReadToolInfo(m_runner, path, ToolWorkingDir());
    m_display.showToolInUse(m_toolInfo);
    return m_toolInfo;
}

bool ToolGateway::VerbAvailable(const QStringList& arguments, CommandResult& result) {
    const QString verb = arguments.value(0);
    const ToolInfo& tool = ToolInUse();
    if (tool.has(verb)) {
        return true;
    }
    result.missingVerb = true;
    m_dialogs.warning(MissingVerbMessage(tool, verb));
    return false;
}

ToolGateway::Session ToolGateway::Begin() {
    if (m_sessionOpen) {
        return Session();
    }
    // Set before the signal, so that a slot calling Begin() is refused.
    m_sessionOpen = true;
    Q_EMIT busyChanged(true);
    return Session(*this);
}

void ToolGateway::InterruptTransfer() {
    if (!transferRunning()) {
        return;
    }
    // With -1 no kill timer is set: after the grace period stopOverdue() is emitted, and the
    // gateway ends the tool outright only when EndToolNow() is called. A second cancel returns
    // above, since StopRun() makes transferRunning() false.
    StopRun(-1);
    Q_EMIT toolStopping(true);
    m_overdue.start(m_stopGraceMs);
}

void ToolGateway::EndToolNow() {
    if (m_running) {
        m_runner.KillRun();
    }
}

void ToolGateway::KeepWaiting() {
    if (!m_running || !m_stalled) {
        return;
    }
    m_stalled = false;
    Q_EMIT transferStalled(false);
    ArmSilence();
}

bool ToolGateway::transferRunning() const {
    // False as soon as the tool is asked to stop, though it may still be running; StopRun() and
    // run() rely on this to emit transferRunningChanged(false) once.
    return m_running && m_kind == Kind::Transfer && !m_stopping;
}

int ToolGateway::SilenceLimitMs() const {
    if (m_kind == Kind::Transfer) {
        return m_stallMs;
    }
    const int readMs = AnswerTimeoutSeconds() * 1000;
    // With an answer timeout of 30 seconds a read gets 30000 ms and a change 60000; with 90
    // seconds both get 90000.
    return m_kind == Kind::Read ? readMs : qMax(readMs, kChangeTimeoutMs);
}

void ToolGateway::ArmSilence() {
    m_silenceLimitMs = SilenceLimitMs();
    m_sinceOutput.start();
    m_silence.start(m_silenceLimitMs);
}

// Nothing came for the whole limit: a read or a change is stopped as one that will not answer;
// a transfer is the user's to decide, since a slow console may still be writing.
void ToolGateway::Silent() {
    if (!m_running || m_stopping) {
        return;
    }
    // With a limit of 60000 and the last chunk 45000 ms after the timer was armed, the timer fires
    // with quietMs at 15000 and is started again for the missing 45000.
    const qint64 quietMs = m_sinceOutput.elapsed();
    if (quietMs < m_silenceLimitMs) {
        m_silence.start(static_cast<int>(m_silenceLimitMs - quietMs));  // output came since
        return;
    }
    if (m_kind == Kind::Transfer) {
        // The timer stays off from here; GotData() or KeepWaiting() arms it again.
        m_stalled = true;
        Q_EMIT transferStalled(true);
        return;
    }
    m_timedOut = true;
    StopRun(m_kind == Kind::Read ? kReadKillMs : kChangeKillMs);
}

void ToolGateway::StopRun(int killAfterMs) {
    // Read before m_stopping is set, because transferRunning() is false afterwards and the signal
    // below would be lost.
    const bool transfer = transferRunning();
    // Set before the interrupt, so output arriving from now on is shown but no longer interpreted.
    m_stopping = true;
    m_silence.stop();
    if (m_stalled) {
        m_stalled = false;
        Q_EMIT transferStalled(false);
    }
    m_runner.InterruptRun();
    if (killAfterMs >= 0) {
        m_kill.start(killAfterMs);
    }
    if (transfer) {
        Q_EMIT transferRunningChanged(false);
    }
}

void ToolGateway::endSession() {
    // Cleared before the signal, so a slot reacting to busyChanged(false) can already take the
    // tool.
    m_sessionOpen = false;
    Q_EMIT busyChanged(false);
}

CommandResult ToolGateway::HDL_Command(const QStringList& arguments) {
    Session session = Begin();
    return session.HDL_Command(arguments, Reading::Interpreted);
}

CommandResult ToolGateway::HDL_Command(const QString& commandLine) {
    return HDL_Command(SplitArguments(commandLine));
}

CommandResult ToolGateway::HDL_Execute(const QStringList& arguments) {
    Session session = Begin();
    if (!session) {
        m_dialogs.message({BusyMessage(), MessageIcon::Critical});
        return Refused();
    }
    return session.HDL_Execute(arguments);
}

CommandResult ToolGateway::HDL_Execute(const QString& commandLine) {
    return HDL_Execute(SplitArguments(commandLine));
}

void ToolGateway::run(const QStringList& arguments, CommandResult& result, Reading reading,
                      const ToolOutputAssembler::Deliver& ownRecords) {
    // The text form is for the activity view only; the tool gets the list itself.
    m_display.showCommand(JoinArguments(arguments));
    m_display.clearOutput();
    // The per-run state is set before the timer and the runner start, because GotData() and
    // Silent() look at it from inside RunCommand().
    m_running = true;
    m_kind = KindOf(arguments.value(0));
    m_reading = reading;
    m_runOutputSeen = false;
    m_stopping = false;
    m_timedOut = false;
    m_stalled = false;
    m_runTail.clear();
    m_runAnswer.clear();
    if (ownRecords) {
        // Of a row of progress reports the last one is what counts, never passing over a
        // "100%".
        m_ownAssembler = std::make_unique<ToolOutputAssembler>(
            ownRecords, ToolOutputAssembler::Matters(), IsPassingProgressReport);
    }
    ArmSilence();
    const bool transfer = m_kind == Kind::Transfer;
    if (transfer) {
        Q_EMIT transferRunningChanged(true);
    }
    RunReport report;
    // RunCommand() returns only after the run is over. Until then slots run from the event loop
    // and may change m_stopping, m_stalled and m_timedOut, so their values are read only after it.
    m_runner.setWorkingDirectory(ToolWorkingDir());
    // The tool the command was checked against (VerbAvailable): its path is not looked up again.
    m_runner.RunCommand(m_toolInfo.path, arguments, &report);
    m_ownAssembler.reset();
    m_silence.stop();
    m_kill.stop();
    m_overdue.stop();
    // Both are taken before the flags are cleared, since transferRunning() depends on m_running
    // and m_stopping. A cancelled transfer had its transferRunningChanged(false) from StopRun(),
    // so wasRunningTransfer is false and the signal is not sent again.
    const bool wasStopping = m_stopping;
    const bool wasRunningTransfer = transferRunning();
    m_running = false;
    m_stopping = false;
    if (std::exchange(m_stalled, false)) {
        Q_EMIT transferStalled(false);
    }
    if (transfer && wasRunningTransfer) {
        Q_EMIT transferRunningChanged(false);
    }
    // Silent() never stops a transfer, so a stopping one came through InterruptTransfer(), and
    // this answers its toolStopping(true).
    if (transfer && wasStopping) {
        Q_EMIT toolStopping(false);
    }
    result.started = report.started;
    result.stopped = report.stopped;
    result.timedOut = m_timedOut;
    result.exitCode = report.exitCode;
    result.crashed = report.crashed;
    result.outputSeen = m_runOutputSeen;
    const QString tail = DecodeToolText(m_runTail);
    result.lastLine = LastPrintedLine(tail);
    result.lastMessage = LastToolMessage(tail);
    result.listing = DecodeToolText(std::exchange(m_runAnswer, QByteArray()));
    // The session is still open during the check, so a command it gives through the gateway is
    // refused. A read that is repeated calls it once for each run that started.
    if (reading == Reading::Interpreted && report.started && m_endOfRunCheck) {
        m_endOfRunCheck(result);
    }
}

CommandResult ToolGateway::command(const QStringList& arguments, Reading reading,
                                   const ToolOutputAssembler::Deliver& ownRecords) {
    CommandResult result;
    if (!VerbAvailable(arguments, result)) {
        return result;
    }
    // Only a read is ever given twice: anything else may have begun to change a disk. A
    // command read by its caller is given once.
    const bool retried = KindOf(arguments.value(0)) == Kind::Read && !ownRecords;
    // With kAttempts at 4 and the default pause of 2000 ms, a silent read runs four times with
    // three pauses, about 6 seconds plus the runs themselves. Each run overwrites the result, so
    // the caller sees the last one.
    for (int attempt = 1;; ++attempt) {
        run(arguments, result, reading, ownRecords);
        // Output seen on the last attempt still counts: the tool did answer. A run that was
        // stopped is never given again.
        if (!retried || result.outputSeen || result.stopped) {
            return result;
        }
        if (attempt >= kAttempts) {
            //: %1 is the tool's file name.
            m_dialogs.warning(tr("An unknown error has occurred. Please try restarting the "
                                 "program and make sure to close %1 by pressing CTRL+ALT+DEL.")
                                  .arg(ToolFileName()));
            return result;
        }
        // A pause before the next attempt; the session stays open, so nothing runs meanwhile.
        WaitUntil([] { return false; }, m_silentWaitMs);
    }
}

CommandResult ToolGateway::execute(const QStringList& arguments) {
    CommandResult result;
    if (!VerbAvailable(arguments, result)) {
        return result;
    }
    run(arguments, result, Reading::Interpreted);
    return result;
}

void ToolGateway::GotData(const QByteArray& chunk) {
    m_display.showOutput(chunk);
    if (!m_running) {
        // A run given straight to the runner (the power-off at exit).
        m_assembler.append(chunk, m_runner.runArguments().value(0));
        return;
    }
    // Output after a stop request counts too, so a command that printed only then is not taken for
    // silent.
    m_runOutputSeen = true;
    if (!m_stopping) {
        if (std::exchange(m_stalled, false)) {
            Q_EMIT transferStalled(false);
            ArmSilence();  // a minute's silence again asks again
        } else {
            m_sinceOutput.restart();
        }
    }
    if (ToolOutputAssembler::IsListingVerb(m_runner.runArguments().value(0)) &&
        m_runAnswer.size() < ToolOutputAssembler::kMaxHeld) {
        // The size is tested before the append, so the last chunk taken may carry the answer past
        // kMaxHeld.
        m_runAnswer += chunk;
    }
    // Only the end of a large piece can hold the last lines. Cut at a line's start, so that
    // no character of the tail is cut in two.
    m_runTail += QByteArrayView(chunk).last(qMin(chunk.size(), 2 * kTailLength));
    if (m_runTail.size() > 2 * kTailLength) {
        // For 10000 bytes the cut begins at 5904 and moves back to the start of that line, so at
        // least 4096 bytes stay. If it reaches 0, no line break was found before it; then exactly
        // kTailLength bytes are kept, so one endless line cannot grow the tail without bound.
        qsizetype cut = m_runTail.size() - kTailLength;
        while (cut > 0 && m_runTail[cut - 1] != '\n' && m_runTail[cut - 1] != '\r') {
            --cut;
        }
        m_runTail.remove(0, cut > 0 ? cut : m_runTail.size() - kTailLength);
    }
    // What a tool prints after it was asked to stop is no answer to anything.
    if (m_reading == Reading::Interpreted && !m_stopping) {
        m_assembler.append(chunk, m_runner.runArguments().value(0));
    }
    // Independent of m_reading: a caller with its own records runs as ShownOnly, so the block
    // above is skipped for it.
    if (m_ownAssembler && !m_stopping) {
        m_ownAssembler->append(chunk, m_runner.runArguments().value(0));
    }
}

}  // namespace gantrel
