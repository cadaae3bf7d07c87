#include "base/WrappedLabels.h"

#include <QEvent>
#include <QLabel>

namespace gantrel {

namespace {

void AskForLines(QLabel& label, const QWidget& part) {
    // A label sets it again with each new text.
    if (QSizePolicy policy = label.sizePolicy(); policy.hasHeightForWidth()) {
        policy.setHeightForWidth(false);
        label.setSizePolicy(policy);
    }
    // Hidden, it has not been given a width yet, or not the one it will have: it asks again
    // when it is shown.
    if (!label.isVisibleTo(&part)) {
        return;
    }
    const int lines = label.heightForWidth(label.width());
    if (lines > 0 && label.minimumHeight() != lines) {
        label.setMinimumHeight(lines);
    }
}

class WrappedLines : public QObject {
public:
    explicit WrappedLines(QWidget& part) : QObject(&part), m_part(part) {}

    void watch(QLabel& label) {
        label.installEventFilter(this);
        AskForLines(label, m_part);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_part) {
            if (event->type() == QEvent::LayoutRequest) {  // a text may have changed
                for (QLabel* label : m_part.findChildren<QLabel*>()) {
                    if (label->wordWrap()) {
                        AskForLines(*label, m_part);
                    }
                }
            }
            return false;
        }
        switch (event->type()) {
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::FontChange:
            case QEvent::StyleChange:
                AskForLines(*static_cast<QLabel*>(watched), m_part);
                break;
            default:
                break;
        }
        return false;
    }

private:
    QWidget& m_part;
};

}  // namespace

void LetWrappedLabelsAskTheirLines(QWidget& part) {
    auto* lines = new WrappedLines(part);
    for (QLabel* label : part.findChildren<QLabel*>()) {
        if (label->wordWrap()) {
            lines->watch(*label);
        }
    }
    part.installEventFilter(lines);
}

}  // namespace gantrel
