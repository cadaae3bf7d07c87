#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include "exec/ToolGateway.h"

class QLineEdit;
class QPlainTextEdit;

namespace gantrel {

// The activity view: the arguments of the last command given through the gateway, and the
// latest chunk of the tool's output. Output can arrive far faster than a screen repaints, and
// a transfer reports many times a second, so the box shows the latest chunk twice a second
// rather than every chunk (each repaint of the box costs about as much as all the reading
// between two of them; the status window shows the progress itself); a chunk is decoded only
// when it is shown, and the box is left alone when what it would show has not changed. While
// the box cannot be seen (the view is off, as it is by default, or the window is hidden) it is
// not filled at all, nor is the command box: they get the latest when they are shown.
class ActivityView : public QObject, public CommandDisplay {
    Q_OBJECT
public:
    static constexpr int kRepaintIntervalMs = 500;
    // The most of the latest chunk the box shows: its end.
    static constexpr qsizetype kShownBytes = 4096;

    ActivityView(QLineEdit& command, QPlainTextEdit& output, QObject* parent = nullptr);

    void showCommand(const QString& arguments) override;
    void clearOutput() override;
    void showOutput(const QByteArray& chunk) override;
    void showToolInUse(const ToolInfo& tool) override;

    // Puts the latest chunk into the box now (also at the end of every run).
    void flush();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPendingCommand();

    QLineEdit& m_command;
    QPlainTextEdit& m_output;
    QString m_pendingCommand;
    bool m_commandDirty = false;
    QByteArray m_pending;   // the latest chunk, as the tool wrote it
    QString m_pendingText;  // or a text of the program's own
    bool m_pendingIsText = false;
    bool m_dirty = false;
    QString m_shown;
    QTimer m_repaint;
};

}  // namespace gantrel
