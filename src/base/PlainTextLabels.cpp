/*
 * Sets the labels a window holds at the time of the call to plain text, and builds tips as
 * escaped, preformatted HTML.
 */
#include "base/PlainTextLabels.h"

#include <QLabel>
#include <QString>

using namespace Qt::StringLiterals;

namespace gantrel {

void ShowLabelsAsPlainText(QWidget& window) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
    }
}

QString PlainTextTip(const QString& text) {
    return u"<p style='white-space:pre'>"_s + text.toHtmlEscaped() + u"</p>"_s;
}

}  // namespace gantrel
