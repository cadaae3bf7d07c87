#pragma once

class QWidget;

namespace gantrel {

// Enter (or Return) on a focused push button or tool button of `window` clicks it, as the
// space bar does. No button is made a default one for it: none is drawn with the default
// button's frame, and Enter in a text box still does what that box does with it.
void EnterClicksFocusedButtons(QWidget& window);

}  // namespace gantrel
