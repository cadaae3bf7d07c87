#pragma once

class QWidget;

namespace gantrel {

// What a transfer does with the main window while it runs under the status window: its
// controls locked and restored, the window hidden the way its Minimize button hides it, and
// brought back.
class MainWindowShell {
public:
    virtual ~MainWindowShell() = default;
    virtual void SetControlsEnabled(bool enable) = 0;
    virtual void Minimize() = 0;
    virtual void ShowFromTray() = 0;
    // The window itself, to centre other windows over.
    virtual QWidget& mainWindow() = 0;
};

}  // namespace gantrel
