/*
 * Freezes a set of controls and later puts them back as they were. SetControlsEnabled(false)
 * records the states and then disables what is not exempt; SetControlsEnabled(true) replays the
 * records. Calling setControls between the two drops the records, so the restore would change
 * nothing. For widgets, reading and setting both go through ControlHold, which lets a hold and a
 * lock overlap.
 */
#include "base/ControlLock.h"

#include <QAction>
#include <QActionGroup>
#include <QTimer>
#include <QWidget>

#include "base/ControlHold.h"

namespace gantrel {

void ControlLock::setControls(const QList<QObject*>& controls, const QSet<QString>& exempt) {
    m_controls.clear();
    for (QObject* control : controls) {
        m_controls.append(control);
    }
    m_exempt = exempt;
    m_saved.clear();
}

bool ControlLock::IsEnabled(const QObject& control) {
    if (const auto* widget = qobject_cast<const QWidget*>(&control)) {
        // Held still by a running command: the state it has once the command is over.
        if (const std::optional<bool> held = ControlHold::StateAfterHold(*widget)) {
            return *held;
        }
        // The control's own state, not whether a disabled frame around it greys it out.
        return !widget->testAttribute(Qt::WA_ForceDisabled);
    }
    if (const auto* action = qobject_cast<const QAction*>(&control)) {
        return action->isEnabled();
    }
    if (const auto* group = qobject_cast<const QActionGroup*>(&control)) {
        return group->isEnabled();
    }
    if (const auto* timer = qobject_cast<const QTimer*>(&control)) {
        return timer->isActive();
    }
    return false;
}

void ControlLock::SetEnabled(QObject& control, bool enabled) {
    if (auto* widget = qobject_cast<QWidget*>(&control)) {
        ControlHold::SetEnabledHeldOrNot(*widget, enabled);
    } else if (auto* action = qobject_cast<QAction*>(&control)) {
        action->setEnabled(enabled);
    } else if (auto* group = qobject_cast<QActionGroup*>(&control)) {
        group->setEnabled(enabled);
    } else if (auto* timer = qobject_cast<QTimer*>(&control)) {
        if (enabled) {
            // Starts a full interval from zero, with the interval the timer already has; the time
            // left when it was stopped is not kept.
            timer->start();
        } else {
            timer->stop();
        }
    }
}

void ControlLock::SetControlsEnabled(bool enable) {
    if (!enable) {
        m_saved.clear();
        // All states are read before anything is disabled: a group disables its entries, which
        // would then be saved as disabled.
        for (const QPointer<QObject>& control : m_controls) {
            m_saved.append({control, control && IsEnabled(*control)});
            if (const auto* group = qobject_cast<const QActionGroup*>(control.data())) {
                for (QAction* entry : group->actions()) {
                    m_saved.append({entry, entry->isEnabled()});
                }
            }
        }
        // A group's entries are disabled with it.
        for (const QPointer<QObject>& control : m_controls) {
            if (control && !m_exempt.contains(control->objectName())) {
                SetEnabled(*control, false);
            }
        }
        return;
    }
    // Exempt controls were recorded too, so a change made to one during the lock is undone here. A
    // group saved as enabled with one entry saved as disabled ends that way, because the entry's
    // record is applied last.
    for (const Saved& saved : m_saved) {
        if (saved.control) {
            SetEnabled(*saved.control, saved.enabled);
        }
    }
}

}  // namespace gantrel
