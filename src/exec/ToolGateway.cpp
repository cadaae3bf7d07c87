#include "exec/ToolGateway.h"

#include "base/AppPaths.h"
#include "base/DialogService.h"
#include "exec/CommandLine.h"
#include "exec/LocalWait.h"
#include "exec/cStdIO.h"
#include "interpret/ToolText.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

CommandResult Refused() {
    CommandResult result;
    result.refused = true;
    return result;
}

// Enough of the end of a run's output to hold its last line.
constexpr qsizetype kTailLength = 4096;

}  // namespace

ToolGateway::Session::Session(Session&& other) noexcept
    : m_gateway(std::exchange(other.m_gateway, nullptr)) {}

ToolGateway::Session& ToolGateway::Session::operator=(Session&& other) noexcept {
    if (this != &other) {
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
        std::exchange(m_gateway, nullptr)->endSession();
    }
}

bool ToolGateway::Session::ToolHas(const QString& verb) {
    return m_gateway != nullptr && m_gateway->ToolInUse().has(verb);
}

CommandResult ToolGateway::Session::HDL_Command(const QStringList& arguments) {
    return m_gateway != nullptr ? m_gateway->command(arguments) : Refused();
}

CommandResult ToolGateway::Session::HDL_Command(const QString& commandLine) {
    return HDL_Command(SplitArguments(commandLine));
}

CommandResult ToolGateway::Session::HDL_Execute(const QStringList& arguments) {
    return m_gateway != nullptr ? m_gateway->execute(arguments) : Refused();
}

CommandResult ToolGateway::Session::HDL_Execute(const QString& commandLine) {
    return HDL_Execute(SplitArguments(commandLine));
}

ToolGateway::ToolGateway(cStdIO& runner, DialogService& dialogs, CommandDisplay& display,
                         std::function<void(QStringView)> interpret,
                         std::function<bool(QStringView)> mayMatter, QObject* parent)
    : QObject(parent),
      m_runner(runner),
      m_dialogs(dialogs),
      m_display(display),
      m_assembler(std::move(interpret), std::move(mayMatter)) {
    connect(&m_runner, &cStdIO::GotData, this, &ToolGateway::GotData);
    connect(&m_runner, &cStdIO::Drained, this, [this] { m_assembler.finish(); });
}

QString ToolGateway::ToolCommandLine(const QString& arguments) {
    return JoinArguments({ToolPath()}) + u' ' + arguments;
}

QString ToolGateway::BusyMessage() {
    return u"Unexpected error."_s;
}

QString ToolGateway::MissingVerbMessage(const ToolInfo& tool, const QString& verb) {
    const QString name =
        tool.version().isEmpty() ? ToolFileName() : ToolFileName() + u' ' + tool.version();
    return u"The "_s + name + u" in use has no \""_s + verb +
           u"\" command, so this cannot be done with it."_s;
}

const ToolInfo& ToolGateway::ToolInUse() {
    const QString path = ToolPath();
    if (m_toolInfo.describes(path)) {
        return m_toolInfo;
    }
    if (!FileExists(path)) {
        m_toolInfo = ToolInfo{path, {}, -1, std::nullopt};
        return m_toolInfo;
    }
    m_toolInfo = ProbeTool(path, ToolWorkingDir());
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
    m_sessionOpen = true;
    Q_EMIT busyChanged(true);
    return Session(*this);
}

void ToolGateway::InterruptTransfer() {
    static const QStringList kTransferVerbs = {u"inject_cd"_s, u"inject_dvd"_s, u"extract"_s,
                                               u"dump"_s};
    if (!kTransferVerbs.contains(m_runner.runArguments().value(0), Qt::CaseInsensitive)) {
        return;
    }
    if (m_running) {
        m_runner.InterruptRun();
    } else if (m_retrying) {
        m_retryCancelled = true;  // in the pause before it is run again: it is not
    }
}

void ToolGateway::endSession() {
    m_sessionOpen = false;
    Q_EMIT busyChanged(false);
}

CommandResult ToolGateway::HDL_Command(const QStringList& arguments) {
    Session session = Begin();
    return session.HDL_Command(arguments);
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

void ToolGateway::run(const QStringList& arguments, CommandResult& result) {
    // The text form is for the activity view only; the tool gets the list itself.
    m_display.showCommand(JoinArguments(arguments));
    m_display.clearOutput();
    m_running = true;
    m_runOutputSeen = false;
    m_runTail.clear();
    m_runAnswer.clear();
    RunReport report;
    m_runner.setWorkingDirectory(ToolWorkingDir());
    m_runner.ExecuteCommand(ToolPath(), arguments, &report);
    m_running = false;
    result.started = report.started;
    result.stopped = report.stopped;
    result.exitCode = report.exitCode;
    result.crashed = report.crashed;
    result.outputSeen = m_runOutputSeen;
    result.lastLine = LastPrintedLine(m_runTail);
    result.listing = std::exchange(m_runAnswer, QString());
}

CommandResult ToolGateway::command(const QStringList& arguments) {
    CommandResult result;
    if (!VerbAvailable(arguments, result)) {
        return result;
    }
    for (int attempt = 1;; ++attempt) {
        run(arguments, result);
        // Output seen on the last attempt still counts: the tool did answer. A run that was
        // stopped is never given again: it may have begun a transfer.
        if (result.outputSeen || result.stopped) {
            return result;
        }
        if (attempt >= kAttempts) {
            m_dialogs.warning(
                u"An unknown error has occurred. Please try restarting the program "
                u"and make sure to close "_s +
                ToolFileName() + u" by pressing CTRL+ALT+DEL."_s);
            return result;
        }
        // A pause before the next attempt; the session stays open, so nothing runs meanwhile.
        m_retrying = true;
        m_retryCancelled = false;
        WaitUntil([this] { return m_retryCancelled; }, m_silentWaitMs);
        m_retrying = false;
        if (m_retryCancelled) {
            result.stopped = true;
            return result;
        }
    }
}

CommandResult ToolGateway::execute(const QStringList& arguments) {
    CommandResult result;
    if (!VerbAvailable(arguments, result)) {
        return result;
    }
    run(arguments, result);
    return result;
}

void ToolGateway::GotData(const QString& chunk) {
    m_display.showOutput(chunk);
    m_assembler.append(chunk, m_runner.runArguments().value(0));
    if (!m_running) {
        return;  // a run given straight to the runner (the power-off at exit)
    }
    m_runOutputSeen = true;
    if (ToolOutputAssembler::IsListingVerb(m_runner.runArguments().value(0)) &&
        m_runAnswer.size() < ToolOutputAssembler::kMaxHeld) {
        m_runAnswer += chunk;
    }
    m_runTail += chunk;
    if (m_runTail.size() > 2 * kTailLength) {
        m_runTail.remove(0, m_runTail.size() - kTailLength);
    }
}

}  // namespace gantrel
