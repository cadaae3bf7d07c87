#pragma once

class QWidget;

namespace gantrel {

// The word-wrapped labels inside `part` ask their layouts for the height of their lines at the
// width they are given, as their least height, instead of asking for a height that depends on
// their width: the least size of `part` is then known from its layouts alone, as a scrolling
// area that holds it must know it. Again whenever a label's width, text, font or style changes.
void LetWrappedLabelsAskTheirLines(QWidget& part);

}  // namespace gantrel
