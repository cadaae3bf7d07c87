#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include "exec/ToolGateway.h"

class QLineEdit;
class QPlainTextEdit;

namespace gantrel {

// The activity view: the arguments of the last command given through the gateway, and the
// latest chunk of the tool's output. Output can arrive far faster than a screen repaints, so
// the box shows the latest chunk at each repaint rather than every chunk.
class ActivityView : public QObject, public CommandDisplay {
    Q_OBJECT
public:
    static constexpr int kRepaintIntervalMs = 100;

    ActivityView(QLineEdit& command, QPlainTextEdit& output, QObject* parent = nullptr);

    void showCommand(const QString& arguments) override;
    void clearOutput() override;
    void showOutput(const QString& chunk) override;
    void showToolInUse(const ToolInfo& tool) override;

    // Puts the latest chunk into the box now (also at the end of every run).
    void flush();

private:
    QLineEdit& m_command;
    QPlainTextEdit& m_output;
    QString m_pending;
    bool m_dirty = false;
    QTimer m_repaint;
};

}  // namespace gantrel
