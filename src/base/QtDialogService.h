#pragma once

#include <QString>

#include "base/DialogService.h"

namespace gantrel {

// The dialogs as the user sees them: message boxes, the input box, file, folder and colour
// dialogs of Qt, over the window that is active.
class QtDialogService : public DialogService {
public:
    MessageAnswer message(const MessageRequest& request) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    std::optional<QString> file(const FileDialogRequest& request) override;
    std::optional<QStringList> files(const FileDialogRequest& request) override;
    std::optional<QString> folder(const QString& title, const QString& start) override;
    std::optional<quint32> color(quint32 initial) override;

    // "ISO Files (*.iso)|*.iso|All Files (*.*)|*.*|" as Qt writes name filters.
    static QString ToQtFilter(const QString& filter);
};

}  // namespace gantrel
