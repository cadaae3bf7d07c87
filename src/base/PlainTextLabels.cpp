#include "base/PlainTextLabels.h"

#include <QLabel>

namespace gantrel {

void ShowLabelsAsPlainText(QWidget& window) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
    }
}

}  // namespace gantrel
