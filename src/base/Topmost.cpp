#include "base/Topmost.h"

#include <QWidget>

namespace gantrel {

namespace {

void SetStaysOnTop(QWidget& window, bool onTop) {
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) {
        return;
    }
    // Qt re-creates the native window for new flags, which hides it: it is shown again where
    // it was and as it was, and not brought to the front of the user's work.
    const bool shown = window.isVisible();
    const bool minimised = window.isMinimized();
    const QPoint place = window.pos();
    const bool quiet = window.testAttribute(Qt::WA_ShowWithoutActivating);
    window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (!shown) {
        return;
    }
    window.setAttribute(Qt::WA_ShowWithoutActivating, true);
    window.move(place);
    if (minimised) {
        window.showMinimized();
    } else {
        window.show();
    }
    window.setAttribute(Qt::WA_ShowWithoutActivating, quiet);
}

}  // namespace

void SetTopmost(QWidget& window) {
    SetStaysOnTop(window, true);
}

void ClearTopmost(QWidget& window) {
    SetStaysOnTop(window, false);
}

}  // namespace gantrel
