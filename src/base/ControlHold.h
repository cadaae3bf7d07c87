#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace gantrel {

// Holds controls still while a command runs: they are greyed and take no input, so that
// nothing a running command reads (its target, its source) changes under it. The controls are
// put into a container of the hold's own, which keeps them where they were; the container is no
// control of the window, so the transfer lock, which saves and restores the controls' own
// states, never sees the hold. The keyboard focus comes back to where it was.
class ControlHold : public QObject {
    Q_OBJECT
public:
    // The controls must be children of one parent widget.
    explicit ControlHold(const QList<QWidget*>& controls);

    void setHeld(bool held);

private:
    QWidget* m_container = nullptr;
    QPointer<QWidget> m_focusBefore;
};

}  // namespace gantrel
