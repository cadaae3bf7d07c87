/*
 * Shows file dialogs through a DialogService and remembers the last chosen name, which single and
 * multiple choice share. A cancelled or empty answer leaves the remembered name as it was.
 */
#include "base/SharedFileDialog.h"

namespace gantrel {

std::optional<QString> SharedFileDialog::Choose(FileDialogRequest request) {
    if (request.fileName.isEmpty()) {
        request.fileName = m_fileName;
    }
    std::optional<QString> chosen = m_dialogs.file(request);
    if (chosen && !chosen->isEmpty()) {
        m_fileName = *chosen;
    }
    return chosen;
}

std::optional<QStringList> SharedFileDialog::ChooseMany(FileDialogRequest request) {
    if (request.fileName.isEmpty()) {
        request.fileName = m_fileName;
    }
    std::optional<QStringList> chosen = m_dialogs.files(request);
    // constFirst needs a non-empty list, so emptiness is tested first.
    if (chosen && !chosen->isEmpty() && !chosen->constFirst().isEmpty()) {
        m_fileName = chosen->constFirst();
    }
    return chosen;
}

}  // namespace gantrel
