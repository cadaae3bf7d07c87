#pragma once

class QString;
class QWidget;

namespace gantrel {

// Every label of the window shows its text as typed. Labels can hold what comes from outside
// (an address, a path, a game's title, the tool's words), and Qt would read "<b>..." as markup.
void ShowLabelsAsPlainText(QWidget& window);

// A tooltip that shows `text` as it is, line breaks and runs of blanks included: Qt reads a tip
// that looks like markup as markup, so the text is given escaped.
QString PlainTextTip(const QString& text);

}  // namespace gantrel
