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

}  // namespace gantrel
