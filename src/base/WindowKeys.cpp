#include "base/WindowKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace gantrel {

namespace {

// Sees the keys that no control of the window took for itself: those go on to the window.
class WindowKeys : public QObject {
public:
    WindowKeys(QWidget& window, QPushButton* defaultButton, std::function<void()> escape)
        : QObject(&window),
          m_window(window),
          m_default(defaultButton),
          m_escape(std::move(escape)) {
        m_window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_window || event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~(Qt::KeypadModifier)) {
            return false;
        }
        if (key->key() == Qt::Key_Escape && m_escape) {
            m_escape();
            return true;
        }
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
            return false;
        }
        // A push button or a tool button ("..."); a check box is no button to click.
        QAbstractButton* focused = qobject_cast<QPushButton*>(m_window.focusWidget());
        if (focused == nullptr) {
            focused = qobject_cast<QToolButton*>(m_window.focusWidget());
        }
        QAbstractButton* button = focused != nullptr ? focused : m_default.data();
        if (button == nullptr || !button->isEnabled() || !button->isVisibleTo(&m_window)) {
            return false;
        }
        button->click();
        return true;
    }

private:
    QWidget& m_window;
    QPointer<QPushButton> m_default;
    std::function<void()> m_escape;
};

}  // namespace

void HandleWindowKeys(QWidget& window, QPushButton* defaultButton, std::function<void()> escape) {
    new WindowKeys(window, defaultButton, std::move(escape));
}

}  // namespace gantrel
