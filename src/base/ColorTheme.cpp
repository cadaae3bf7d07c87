#include "base/ColorTheme.h"

// Stub: the passes come next.
namespace gantrel {

QColor ColorFromStored(qint64) {
    return {};
}
qint64 StoredFromColor(const QColor&) {
    return 0;
}
void ApplyColors(bool, qint64, const QList<QWidget*>&) {}

}  // namespace gantrel
