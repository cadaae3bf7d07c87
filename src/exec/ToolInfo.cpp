#include "exec/ToolInfo.h"

#include <QFileInfo>

namespace gantrel {

bool ToolInfo::describes(const QString& file) const {
    const QFileInfo info(file);
    return file == path && info.lastModified() == modified && info.size() == size;
}

}  // namespace gantrel
