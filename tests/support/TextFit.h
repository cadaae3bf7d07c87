#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace gantrel::test {

// A text a window shows without the room to show it whole, at the font and in the style it is
// drawn with.
struct CutText {
    QString widget;  // the control's object name (its class where it has none)
    QString text;
    QString why;  // "needs 96 x 17 px, has 80 x 17"
};

// Every text that the shown controls of `window` cut: labels, push buttons, check boxes and
// option buttons, group box titles, tab titles, list headers and list rows, and the text of
// line edits and drop-down lists. Hidden controls, and those inside hidden frames, are passed
// over: a test shows each panel in turn.
QList<CutText> FindCutText(const QWidget& window);

// One line a cut, for a test's failure message.
QString Describe(const QList<CutText>& cuts);

}  // namespace gantrel::test
