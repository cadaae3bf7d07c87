#pragma once

#include <QObject>
#include <QSize>

#include "ui_MainWindow.h"
#include "ui_TargetFrame.h"

class QTimer;

namespace gantrel {

// Keeps the main window within its screen, in whatever font and style, without cutting a text.
// The panels stand as they are designed where the screen has the width for them. On a narrower
// screen the two targets and the navigation's options and buttons stand one below the other,
// in the same order; on a narrower one still, the target's buttons also stand below its
// address or disk. Where even that is more than the screen holds, the upper part of the window
// (the panels) scrolls: the window is never larger than its screen, and nothing in it is ever
// smaller than its text needs.
class ScreenFit : public QObject {
public:
    enum class Arrangement { Designed, Narrow, Narrowest };

    ScreenFit(QWidget& window, Ui::frmMain& ui, Ui::TargetFrame& target);

    // The room the window's screen leaves its client area.
    QSize ScreenRoom() const;
    Arrangement arrangement() const { return m_arrangement; }
    // The arrangement that fits the screen, chosen again.
    void ChooseArrangement();
    // With the activity view shown the panels keep the least they need, and the activity view
    // takes the height the window gains.
    void setActivityShown(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetArrangement(Arrangement arrangement);
    // What the screen leaves the panels, beside the window's margins and the activity view.
    QSize UpperPartRoom() const;
    int ScrollBarExtent() const;
    // The panels' part is never larger than the screen leaves it, and never smaller than it
    // needs where the screen has that room.
    void BoundUpperPart();
    // The part takes the whole of what it is shown in, and never less than it needs.
    void SizeUpperPart();

    QWidget& m_window;
    Ui::frmMain& m_ui;
    Ui::TargetFrame& m_target;
    Arrangement m_arrangement = Arrangement::Designed;
    bool m_activityShown = false;
    QTimer* m_arrange = nullptr;  // once a new font or style has reached every control
};

}  // namespace gantrel
