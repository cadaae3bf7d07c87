#include "base/ControlHold.h"

#include <QVariant>
#include <QWidget>

namespace gantrel {

namespace {

// Set on a held control: the enabled state it gets back when the hold ends.
constexpr char kStateAfterHold[] = "gantrelEnabledAfterHold";

bool OwnState(const QWidget& control) {
    // The control's own state, not whether a disabled frame around it greys it out.
    return !control.testAttribute(Qt::WA_ForceDisabled);
}

}  // namespace

ControlHold::ControlHold(const QList<QWidget*>& controls)
    : QObject(controls.value(0) != nullptr ? controls.value(0)->parentWidget() : nullptr) {
    for (QWidget* control : controls) {
        m_controls.append(control);
    }
}

std::optional<bool> ControlHold::StateAfterHold(const QWidget& control) {
    const QVariant state = control.property(kStateAfterHold);
    if (!state.isValid()) {
        return std::nullopt;
    }
    return state.toBool();
}

void ControlHold::SetEnabledHeldOrNot(QWidget& control, bool enabled) {
    if (StateAfterHold(control)) {
        control.setProperty(kStateAfterHold, enabled);
        return;
    }
    control.setEnabled(enabled);
}

void ControlHold::setHeld(bool held) {
    if (held == m_held) {
        return;
    }
    m_held = held;
    if (held) {
        m_focusBefore = nullptr;
        for (QWidget* control : std::as_const(m_controls)) {
            if (control == nullptr) {
                continue;
            }
            if (QWidget* focus = control->window()->focusWidget();
                focus != nullptr && (focus == control || control->isAncestorOf(focus))) {
                m_focusBefore = focus;
            }
            control->setProperty(kStateAfterHold, OwnState(*control));
            control->setEnabled(false);
        }
        return;
    }
    for (QWidget* control : std::as_const(m_controls)) {
        if (control == nullptr) {
            continue;
        }
        const bool enabled = StateAfterHold(*control).value_or(OwnState(*control));
        control->setProperty(kStateAfterHold, QVariant());
        control->setEnabled(enabled);
    }
    // Enter in the address box keeps the caret there for the next address.
    if (m_focusBefore != nullptr && m_focusBefore->isEnabled() && m_focusBefore->isVisible()) {
        m_focusBefore->setFocus();
    }
    m_focusBefore = nullptr;
}

}  // namespace gantrel
