#pragma once

#include <QString>
#include <QTranslator>

namespace gantrel::test {

// A translation in which every text of the job list's own words (context "JobTexts") comes
// back as <text>, so that a test sees which parts of what is shown went through it; every other
// text is left as it is.
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        return qstrcmp(context, "JobTexts") == 0 ? u'<' + QString::fromUtf8(source) + u'>'
                                                 : QString();
    }
};

}  // namespace gantrel::test
