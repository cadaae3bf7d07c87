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
    // Controls are widgets, menu entries (QAction), timers (QTimer: enabled = running) and
    // groups of menu entries that come and go (QActionGroup). A group stands for the entries
    // it holds when the lock begins, each saved and restored as a control of its own; the
    // group itself is disabled, so that an entry added while the lock holds is disabled too,
    // and has the state its feature gave it once the lock ends.
    void setControls(const QList<QObject*>& controls, const QSet<QString>& exempt);

    void SetControlsEnabled(bool enable);

    const QList<QPointer<QObject>>& controls() const { return m_controls; }

    static bool IsEnabled(const QObject& control);
    static void SetEnabled(QObject& control, bool enabled);

private:
    struct Saved {
        QPointer<QObject> control;
        bool enabled = false;
    };

    QList<QPointer<QObject>> m_controls;
    QSet<QString> m_exempt;
    // In the order of the restore: a group before its entries.
    QList<Saved> m_saved;
};

}  // namespace gantrel
