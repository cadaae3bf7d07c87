#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

namespace gantrel {

// The main window beyond its designed size: the room it gains is handed to the game list and
// the job list (and their frames and buttons), or, while the activity view is shown, the
// height goes to the activity view. The designed size stays the default and the minimum.
class MainWindowRoom {
public:
    // How a control takes the room: its width grows with the extra width or it moves right by
    // it; its height grows with the extra height of the panels or of the activity view, or it
    // moves down with the panels'.
    enum Take {
        GrowWidth = 1,
        MoveRight = 2,
        GrowPanelHeight = 4,
        MovePanelDown = 8,
        GrowActivityHeight = 16
    };

    // Remembers where the control lies now, as designed.
    void add(QWidget& control, int takes);

    // Lays the controls out for `extra` room beyond the designed size, with the activity view
    // shown or not.
    void layOut(QSize extra, bool activityShown) const;

private:
    struct Entry {
        QWidget* control;
        QRect designed;
        int takes;
    };
    QList<Entry> m_entries;
};

}  // namespace gantrel
