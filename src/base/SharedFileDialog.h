#pragma once

#include <QString>
#include <optional>

#include "base/DialogService.h"

namespace gantrel {

// The one file dialog of the main window and the Tools tab: the file name chosen last carries
// over to the next use, unless that use names a file itself.
class SharedFileDialog {
public:
    explicit SharedFileDialog(DialogService& dialogs) : m_dialogs(dialogs) {}

    // Nothing when the user cancelled.
    std::optional<QString> Choose(FileDialogRequest request);

private:
    DialogService& m_dialogs;
    QString m_fileName;
};

}  // namespace gantrel
