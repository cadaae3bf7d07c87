#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

#include "interpret/ToolOutputAssembler.h"

namespace gantrel {

class DialogService;
class cStdIO;

// Where the gateway shows what it runs: the activity view.
class CommandDisplay {
public:
    virtual ~CommandDisplay() = default;
    virtual void showCommand(const QString& arguments) = 0;
    virtual void clearOutput() = 0;
    virtual void showOutput(const QString& chunk) = 0;
};

// Every feature that needs the tool goes through here: the arguments are shown in the activity
// view, the tool's path is put in front, and the runner runs the command to its end. Output is
// relayed as it arrives into the activity view and, as whole answers or records, into the
// interpreter.
class ToolGateway : public QObject {
    Q_OBJECT
public:
    static constexpr int kAttempts = 4;
    static constexpr int kDefaultSilentWaitMs = 2000;

    // `interpret` reads each answer or record; `mayMatter` tells when records can be passed over.
    ToolGateway(cStdIO& runner, DialogService& dialogs, CommandDisplay& display,
                std::function<void(QStringView)> interpret,
                std::function<bool(QStringView)> mayMatter = {}, QObject* parent = nullptr);

    // For commands whose answer is needed: 1 when the tool printed something, -1 when the
    // gateway gave up on a silent tool (after four runs) with its message.
    int HDL_Command(const QString& arguments);
    int HDL_Command(const QStringList& arguments);
    // For commands whose output needs no retry. A busy runner: "Unexpected error.", dropped.
    void HDL_Execute(const QString& arguments);
    void HDL_Execute(const QStringList& arguments);

    // Waits while the interpreter has not served `flag` and the command is still running, then
    // clears it: a wait for an answer always ends when the command has ended.
    void WaitForAnswer(bool& flag);

    // The whole command line for the runner: the tool's path, one blank, the arguments.
    static QString ToolCommandLine(const QString& arguments);

    bool outputReceived() const { return m_outputReceived; }
    // How long HDL_Command waits for output after a silent run before it runs the tool again.
    void setSilentWaitMs(int ms) { m_silentWaitMs = ms; }

private:
    void GotData(const QString& chunk);
    void run(const QString& arguments);

    cStdIO& m_runner;
    DialogService& m_dialogs;
    CommandDisplay& m_display;
    ToolOutputAssembler m_assembler;
    bool m_outputReceived = false;
    int m_silentWaitMs = kDefaultSilentWaitMs;
};

}  // namespace gantrel
