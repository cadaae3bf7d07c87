#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

namespace gantrel {

// Locks a window while a transfer runs: the enabled state of every control is saved in the
// window's control order, all but the exempt controls are disabled, and the restore gives each
// control exactly the state it had when the lock began.
class ControlLock {
public:
    // Controls are widgets, menu entries (QAction) and timers (QTimer: enabled = running).
    void setControls(const QList<QObject*>& controls, const QSet<QString>& exempt);

    void SetControlsEnabled(bool enable);

    const QList<QPointer<QObject>>& controls() const { return m_controls; }

    static bool IsEnabled(const QObject& control);
    static void SetEnabled(QObject& control, bool enabled);

private:
    QList<QPointer<QObject>> m_controls;
    QSet<QString> m_exempt;
    QList<bool> m_savedEnabled;
};

}  // namespace gantrel
