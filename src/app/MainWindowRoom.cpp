/*
 * Records each control's geometry once and computes every layout from that record, so repeated
 * resizes don't add up.
 */
#include "app/MainWindowRoom.h"

#include <QWidget>

namespace gantrel {

// Call before layOut moves the control, which must outlive later layOut calls because only its
// pointer is kept.
void MainWindowRoom::add(QWidget& control, int takes) {
    m_entries.append({&control, control.geometry(), takes});
}

void MainWindowRoom::layOut(QSize extra, bool activityShown) const {
    // Negative room counts as zero, so nothing shrinks below its designed size.
    const int dx = qMax(0, extra.width());
    const int dy = qMax(0, extra.height());
    // One side gets all the height: with dy 40 and the activity view shown, panelDy is 0 and
    // activityDy 40.
    const int panelDy = activityShown ? 0 : dy;
    const int activityDy = activityShown ? dy : 0;
    for (const Entry& entry : m_entries) {
        QRect rect = entry.designed;
        if (entry.takes & GrowWidth) {
            rect.setWidth(rect.width() + dx);
        }
        if (entry.takes & MoveRight) {
            rect.translate(dx, 0);
        }
        if (entry.takes & GrowPanelHeight) {
            rect.setHeight(rect.height() + panelDy);
        }
        if (entry.takes & MovePanelDown) {
            rect.translate(0, panelDy);
        }
        if (entry.takes & GrowActivityHeight) {
            rect.setHeight(rect.height() + activityDy);
        }
        if (entry.control->geometry() != rect) {
            entry.control->setGeometry(rect);
        }
    }
}

}  // namespace gantrel
