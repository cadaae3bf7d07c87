/*
 * Makes Enter and Return click focused buttons through an event filter. A single filter object,
 * owned by the window, serves every push and tool button found at the time of the call, so buttons
 * created later are not covered.
 */
#include "base/ButtonKeys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace gantrel {

namespace {

class EnterClicks : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        // Keypad Enter arrives with KeypadModifier set, so that bit is masked out below.
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // With Ctrl or Alt it is a shortcut of the window's, not a press of this button.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        auto* button = static_cast<QAbstractButton*>(watched);
        if (button->isEnabled()) {
            button->click();
        }
        // Consumed for a disabled button too, so the key goes no further.
        return true;
    }
};

}  // namespace

void EnterClicksFocusedButtons(QWidget& window) {
    auto* filter = new EnterClicks(&window);
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (qobject_cast<QPushButton*>(button) != nullptr ||
            qobject_cast<QToolButton*>(button) != nullptr) {
            button->installEventFilter(filter);
        }
    }
}

}  // namespace gantrel
