#pragma once

class QWidget;

namespace gantrel {

// Every label of the window shows its text as typed. Labels can hold what comes from outside
// (an address, a path, a game's title, the tool's words), and Qt would read "<b>..." as markup.
void ShowLabelsAsPlainText(QWidget& window);

}  // namespace gantrel
