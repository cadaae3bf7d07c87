#include "base/WrappingLabel.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace gantrel {

WrappingLabel::WrappingLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

bool WrappingLabel::hasHeightForWidth() const {
    return true;
}

QSize WrappingLabel::Extra() const {
    const QMargins frame = contentsMargins();
    return {frame.left() + frame.right() + 2 * margin(),
            frame.top() + frame.bottom() + 2 * margin()};
}

qreal WrappingLabel::LayOut(QTextLayout& layout, qreal width) const {
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFont(font());
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qMax<qreal>(1, width));
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    // An empty label keeps the height of one line.
    return qMax<qreal>(height, fontMetrics().height());
}

int WrappingLabel::heightForWidth(int width) const {
    QTextLayout layout(text());
    const QSize extra = Extra();
    return static_cast<int>(std::ceil(LayOut(layout, width - extra.width()))) + extra.height();
}

// It asks for no more width than its least: its text takes the lines it needs in the width
// the other controls give the window.
QSize WrappingLabel::sizeHint() const {
    const int width = minimumSizeHint().width();
    return {width, heightForWidth(width)};
}

// A few characters wide: the text takes more lines rather than more width.
QSize WrappingLabel::minimumSizeHint() const {
    const QSize extra = Extra();
    return {fontMetrics().averageCharWidth() * 8 + extra.width(),
            fontMetrics().height() + extra.height()};
}

void WrappingLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    QTextLayout layout(text());
    const qreal height = LayOut(layout, area.width());
    qreal top = area.top();
    if (alignment() & Qt::AlignVCenter) {
        top += (area.height() - height) / 2;
    } else if (alignment() & Qt::AlignBottom) {
        top += area.height() - height;
    }
    // In the colour group the widget is in: disabled, or of an active or an inactive window.
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(area.left(), top));
}

}  // namespace gantrel
