#pragma once

class QLineEdit;
class QPushButton;
class QString;
class QWidget;

// The room controls ask of a layout for their texts, in whatever font and style they are
// drawn with: each again whenever its font or style changes.
namespace gantrel {

// Styles make a push button at least 80 pixels wide, however short its caption, and a row of
// short buttons then asks more width of the window than its captions need. The push buttons of
// `window` keep the width the style gives them wherever there is the room, and can be made as
// narrow as their captions and the style's frame around them need where there is not.
void LetButtonsNarrowToTheirText(QWidget& window);

// The same for one button, again after its caption has changed.
void NarrowToText(QPushButton& button);

// A text box is never narrower than `sample` needs to show whole (an address, say).
void KeepRoomFor(QLineEdit& box, const QString& sample);

}  // namespace gantrel
