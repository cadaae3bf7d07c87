#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <optional>

class QWidget;

namespace gantrel {

// Holds controls still while a command runs: they are greyed and take no input, so that
// nothing a running command reads (its target, its source) changes under it. They stay what
// and where they are, the same objects under the same parent, so that a screen reader keeps
// finding them. The transfer lock also saves and restores the controls' own enabled states: it
// reads and sets, for a held control, the state the control gets back when the hold ends, so
// that neither undoes what the other did, in whatever order they begin and end. The keyboard
// focus comes back to where it was.
class ControlHold : public QObject {
    Q_OBJECT
public:
    // The controls are held as a whole: their children keep their own states.
    explicit ControlHold(const QList<QWidget*>& controls);

    void setHeld(bool held);
    bool held() const { return m_held; }

    // The enabled state a held control gets back when the hold ends; none while it is not held.
    static std::optional<bool> StateAfterHold(const QWidget& control);
    // The state a control is to have: at once, or, while it is held, once the hold ends.
    static void SetEnabledHeldOrNot(QWidget& control, bool enabled);

private:
    QList<QPointer<QWidget>> m_controls;
    QPointer<QWidget> m_focusBefore;
    bool m_held = false;
};

}  // namespace gantrel
