#include "base/ControlLock.h"

#include <QAction>
#include <QTimer>
#include <QWidget>

namespace gantrel {

void ControlLock::setControls(const QList<QObject*>& controls, const QSet<QString>& exempt) {
    m_controls.clear();
    for (QObject* control : controls) {
        m_controls.append(control);
    }
    m_exempt = exempt;
    m_savedEnabled.clear();
}

bool ControlLock::IsEnabled(const QObject& control) {
    if (const auto* widget = qobject_cast<const QWidget*>(&control)) {
        // The control's own state, not whether a disabled frame around it greys it out.
        return !widget->testAttribute(Qt::WA_ForceDisabled);
    }
    if (const auto* action = qobject_cast<const QAction*>(&control)) {
        return action->isEnabled();
    }
    if (const auto* timer = qobject_cast<const QTimer*>(&control)) {
        return timer->isActive();
    }
    return false;
}

void ControlLock::SetEnabled(QObject& control, bool enabled) {
    if (auto* widget = qobject_cast<QWidget*>(&control)) {
        widget->setEnabled(enabled);
    } else if (auto* action = qobject_cast<QAction*>(&control)) {
        action->setEnabled(enabled);
    } else if (auto* timer = qobject_cast<QTimer*>(&control)) {
        if (enabled) {
            timer->start();
        } else {
            timer->stop();
        }
    }
}

void ControlLock::SetControlsEnabled(bool enable) {
    if (!enable) {
        m_savedEnabled.clear();
        for (const QPointer<QObject>& control : m_controls) {
            m_savedEnabled.append(control && IsEnabled(*control));
        }
        for (const QPointer<QObject>& control : m_controls) {
            if (control && !m_exempt.contains(control->objectName())) {
                SetEnabled(*control, false);
            }
        }
        return;
    }
    if (m_savedEnabled.isEmpty()) {
        return;
    }
    for (qsizetype i = 0; i < m_controls.size() && i < m_savedEnabled.size(); ++i) {
        if (m_controls[i]) {
            SetEnabled(*m_controls[i], m_savedEnabled[i]);
        }
    }
}

}  // namespace gantrel
