#pragma once

#include <QString>
#include <QStringList>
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
    // Several existing files at once; the first of them carries over.
    std::optional<QStringList> ChooseMany(FileDialogRequest request);

private:
    DialogService& m_dialogs;
    QString m_fileName;
};

}  // namespace gantrel
