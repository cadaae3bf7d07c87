#pragma once

#include <QMenu>

class QAction;
class QTimer;

namespace gantrel {

// The eight HD Loader compatibility flags as a popup that stays up while they are toggled one
// after the other, until "Done" (or Escape, which does what "Done" does): a click on a flag
// toggles it and leaves the menu open, and a menu closed otherwise (a click beside it) comes
// back while its timer runs.
class CompatFlagsMenu : public QMenu {
    Q_OBJECT
public:
    explicit CompatFlagsMenu(QWidget* parent = nullptr);

    const QList<QAction*>& flags() const { return m_flags; }
    QAction* done() const { return m_done; }
    // Runs while the menu is to stay up, from its opening until "Done".
    QTimer& keepUpTimer() { return *m_keepUp; }

    // Opens the menu at `place` (global coordinates) and keeps it up until "Done".
    void OpenAt(const QPoint& place);

    // "+1+3" for flags 1 and 3, in flag order; empty when none is checked.
    QString FlagsArgument() const;
    void ClearFlags();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void KeepUp();

    QList<QAction*> m_flags;
    QAction* m_done = nullptr;
    QTimer* m_keepUp = nullptr;
    QPoint m_place;
};

}  // namespace gantrel
