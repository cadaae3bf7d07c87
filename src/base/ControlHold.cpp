#include "base/ControlHold.h"

#include <QRect>
#include <QWidget>

namespace gantrel {

ControlHold::ControlHold(const QList<QWidget*>& controls) {
    QWidget* parent = controls.value(0) != nullptr ? controls.value(0)->parentWidget() : nullptr;
    if (parent == nullptr) {
        return;
    }
    setParent(parent);
    QRect area;
    for (QWidget* control : controls) {
        area = area.united(control->geometry());
    }
    // Unnamed: the window's list of controls passes it over.
    m_container = new QWidget(parent);
    m_container->setGeometry(area);
    for (QWidget* control : controls) {
        const QPoint at = control->pos() - area.topLeft();
        const bool shown = !control->isHidden();
        control->setParent(m_container);
        control->move(at);
        control->setVisible(shown);
    }
    m_container->show();
}

void ControlHold::setHeld(bool held) {
    if (m_container == nullptr) {
        return;
    }
    if (held) {
        QWidget* focus = m_container->window()->focusWidget();
        m_focusBefore = focus != nullptr && m_container->isAncestorOf(focus) ? focus : nullptr;
        m_container->setEnabled(false);
        return;
    }
    m_container->setEnabled(true);
    // Enter in the address box keeps the caret there for the next address.
    if (m_focusBefore != nullptr && m_focusBefore->isEnabled() && m_focusBefore->isVisible()) {
        m_focusBefore->setFocus();
    }
    m_focusBefore = nullptr;
}

}  // namespace gantrel
