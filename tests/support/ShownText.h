#pragma once

#include <QString>

namespace gantrel::test {

// A caption as the user reads it: without the marks of its mnemonic ("&Refresh PS2" reads
// "Refresh PS2", "Settings && Tools" reads "Settings & Tools").
inline QString ShownText(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
        }
        shown += caption[i];
    }
    return shown;
}

}  // namespace gantrel::test
