/*
 * Gives push buttons and text boxes a minimum width computed from their current style and font.
 * The width is set at once when asked for, and event filters compute it again when a watched
 * control gets a font change, style change or polish event. The filters are QObject children of
 * the window or box they serve and are deleted with it.
 */
#include "base/TextRoom.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

namespace gantrel {

namespace {

// Characters of a caption wide enough that no style widens its button any further.
constexpr int kLongCaption = 40;

// One filter serves many buttons. The cast holds because it is installed on push buttons only;
// returning false lets the button still handle the event.
class TextWidths : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
            event->type() == QEvent::Polish) {
            NarrowToText(*static_cast<QPushButton*>(watched));
        }
        return false;
    }
};

// The style adds its frame to the sample's width, the text margins and the cursor's room, so the
// minimum is that of the whole box.
void FitSample(QLineEdit& box, const QString& sample) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    const QMargins margins = box.textMargins();
    const QSize text(box.fontMetrics().horizontalAdvance(sample) + margins.left() +
                         margins.right() + 2 * 2,  // the cursor's room at either end
                     box.fontMetrics().height());
    box.setMinimumWidth(
        box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &box).width());
}

class SampleRoom : public QObject {
public:
    SampleRoom(QLineEdit& box, const QString& sample) : QObject(&box), m_sample(sample) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
            event->type() == QEvent::Polish) {
            FitSample(*static_cast<QLineEdit*>(watched), m_sample);
        }
        return false;
    }

private:
    QString m_sample;
};

}  // namespace

void KeepRoomFor(QLineEdit& box, const QString& sample) {
    box.installEventFilter(new SampleRoom(box, sample));
    FitSample(box, sample);
}

void NarrowToText(QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.features = button.isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
    if (button.menu() != nullptr) {
        option.features |= QStyleOptionButton::HasMenu;
    }
    const QFontMetrics& metrics = button.fontMetrics();
    // What the style puts around a caption, measured on one long enough that no style widens
    // the button to its least button width (some styles measure the caption themselves).
    option.text = QString(kLongCaption, u'x');
    const QSize longText = metrics.size(Qt::TextShowMnemonic, option.text);
    // The difference is what the style adds around a caption. If it answers 224 for a text of 200
    // pixels, the frame is 24, and a caption of 18 pixels gets a minimum of 42, before any menu
    // indicator.
    const int frame = button.style()
                          ->sizeFromContents(QStyle::CT_PushButton, &option, longText, &button)
                          .width() -
                      longText.width();
    int width = metrics.size(Qt::TextShowMnemonic, button.text()).width() + qMax(0, frame);
    if (button.menu() != nullptr) {
        width += button.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, &button);
    }
    // In a layout an explicit minimum replaces the button's minimum size hint, while its size hint
    // still gives the preferred width.
    button.setMinimumWidth(width);
}

void LetButtonsNarrowToTheirText(QWidget& window) {
    auto* filter = new TextWidths(&window);
    // Buttons created after this call get neither the filter nor the minimum.
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        button->installEventFilter(filter);
        NarrowToText(*button);
    }
}

}  // namespace gantrel
