#pragma once

class QWidget;

// The font of the program's windows: the desktop's (the application's font), which a window
// follows as the desktop changes it, or, with "Classic font" chosen, the design font, Tahoma
// 8.25. Fixed-width views of the tool's output follow the desktop's size in a fixed-width face,
// or take Courier 9.75 with the classic font.
namespace gantrel {

// Whether "Classic font" is chosen (config.cfg, read at each use).
bool ClassicFontChosen();

// The window takes the program's font now, and again whenever the choice changes.
void FollowProgramFont(QWidget& window);
// The view of the tool's output takes its fixed-width font now, and again whenever the choice
// or the desktop's font changes.
void FollowOutputFont(QWidget& view);

// The choice changed: every window and view that follows it takes its font.
void ApplyProgramFont();

}  // namespace gantrel
