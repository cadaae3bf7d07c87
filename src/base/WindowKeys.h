#pragma once

#include <functional>

class QPushButton;
class QWidget;

// The keys of a window that is not a dialog, as a dialog has them: Enter or Return clicks the
// button that has the focus, and elsewhere the window's default button when it has one
// (none is drawn as the default one); Escape does what the window's way out does.
namespace gantrel {

void HandleWindowKeys(QWidget& window, QPushButton* defaultButton, std::function<void()> escape);

}  // namespace gantrel
