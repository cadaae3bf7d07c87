#include "exec/ToolGateway.h"

#include "app/AppPaths.h"
#include "app/DialogService.h"
#include "exec/CommandLine.h"
#include "exec/LocalWait.h"
#include "exec/cStdIO.h"

using namespace Qt::StringLiterals;

namespace gantrel {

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

void ToolGateway::run(const QString& arguments) {
    m_display.showCommand(arguments);
    m_display.clearOutput();
    m_runner.ExecuteCommand(ToolCommandLine(arguments));
}

int ToolGateway::HDL_Command(const QString& arguments) {
    m_outputReceived = false;
    for (int attempt = 1;; ++attempt) {
        if (m_runner.Ready()) {
            run(arguments);
        }
        // Output seen on the last attempt still counts: the tool did answer.
        if (attempt >= kAttempts && !m_outputReceived) {
            m_dialogs.warning(
                u"An unknown error has occurred. Please try restarting the program "
                u"and make sure to close "_s +
                ToolFileName() + u" by pressing CTRL+ALT+DEL."_s);
            return -1;
        }
        if (WaitUntil([this] { return m_outputReceived; }, m_silentWaitMs)) {
            return 1;
        }
    }
}

int ToolGateway::HDL_Command(const QStringList& arguments) {
    return HDL_Command(JoinArguments(arguments));
}

void ToolGateway::HDL_Execute(const QString& arguments) {
    if (!m_runner.Ready()) {
        m_dialogs.message({u"Unexpected error."_s, MessageIcon::Critical});
        return;
    }
    run(arguments);
}

void ToolGateway::HDL_Execute(const QStringList& arguments) {
    HDL_Execute(JoinArguments(arguments));
}

void ToolGateway::WaitForAnswer(bool& flag) {
    WaitUntil([this, &flag] { return !flag || m_runner.Ready(); });
    flag = false;
}

void ToolGateway::GotData(const QString& chunk) {
    m_display.showOutput(chunk);
    m_assembler.append(chunk, m_runner.runArguments().value(0));
    m_outputReceived = true;
}

}  // namespace gantrel
