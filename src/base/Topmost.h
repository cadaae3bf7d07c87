#pragma once

class QWidget;

namespace gantrel {

// Keeps a window above all other windows of the desktop, or no longer, without moving,
// resizing or activating it. A minimised window stays minimised, a hidden one hidden. Where the
// desktop does not let programs order their windows, nothing changes.
void SetTopmost(QWidget& window);
void ClearTopmost(QWidget& window);

}  // namespace gantrel
