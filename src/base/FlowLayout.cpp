/*
 * Wraps layout items onto as many lines as the given width calls for. Arrange serves both passes:
 * heightForWidth runs it without placing anything to learn the height, and setGeometry runs it
 * with the real rectangle to move the items. Both passes size an item by the larger of its size
 * hint and minimum size and skip empty items, so the height reported for a width is the height
 * then used.
 */
#include "base/FlowLayout.h"

#include <QStyle>
#include <QWidget>

namespace gantrel {

FlowLayout::FlowLayout(QWidget* parent) : QLayout(parent) {}

FlowLayout::~FlowLayout() {
    // The layout owns its items. takeAt answers null once the list is empty, and that ends the
    // loop.
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void FlowLayout::addItem(QLayoutItem* item) {
    m_items.append(item);
}

int FlowLayout::count() const {
    return static_cast<int>(m_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    // value() gives null for an index out of range, which is how Qt's walks over a layout find its
    // end.
    return m_items.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index) {
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const {
    return {};
}

bool FlowLayout::hasHeightForWidth() const {
    return true;
}

int FlowLayout::heightForWidth(int width) const {
    return Arrange(QRect(0, 0, width, 0), false);
}

// As wide as its widest control: narrower, one would be cut.
QSize FlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : m_items) {
        if (!item->isEmpty()) {
            size = size.expandedTo(item->sizeHint().expandedTo(item->minimumSize()));
        }
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// All of it on one line.
QSize FlowLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    bool first = true;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty()) {
            continue;
        }
        const QSize hint = item->sizeHint().expandedTo(item->minimumSize());
        width += hint.width() + (first ? 0 : HorizontalGap());
        height = qMax(height, hint.height());
        first = false;
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int FlowLayout::HorizontalGap() const {
    if (spacing() >= 0) {
        return spacing();
    }
    const QWidget* parent = parentWidget();
    return parent != nullptr
               ? parent->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, parent)
               : 6;
}

int FlowLayout::VerticalGap() const {
    if (spacing() >= 0) {
        return spacing();
    }
    const QWidget* parent = parentWidget();
    return parent != nullptr
               ? parent->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, parent)
               : 6;
}

int FlowLayout::Arrange(const QRect& rect, bool place) const {
    const QMargins margins = contentsMargins();
    const QRect area = rect.marginsRemoved(margins);
    // A style may answer -1 for a layout spacing; taken as it is, that would make neighbours
    // overlap by a pixel.
    const int hGap = qMax(0, HorizontalGap());
    const int vGap = qMax(0, VerticalGap());
    int top = area.top();
    QList<QLayoutItem*> line;
    int lineWidth = 0;
    int lineHeight = 0;
    const auto endLine = [&] {
        if (line.isEmpty()) {
            return;
        }
        if (place) {
            int x = area.left();
            for (QLayoutItem* item : line) {
                const QSize hint = item->sizeHint().expandedTo(item->minimumSize());
                item->setGeometry(QRect(QPoint(x, top + (lineHeight - hint.height()) / 2), hint));
                x += hint.width() + hGap;
            }
        }
        top += lineHeight + vGap;
        line.clear();
        lineWidth = 0;
        lineHeight = 0;
    };
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty()) {
            continue;
        }
        const QSize hint = item->sizeHint().expandedTo(item->minimumSize());
        // With a width of 100 and a gap of 6, items of 40 and 40 take 86; a third of 30 would need
        // 122, so it starts the next line. An item wider than the area still gets a line to
        // itself, since an empty line is never ended.
        if (!line.isEmpty() && lineWidth + hGap + hint.width() > area.width()) {
            endLine();
        }
        lineWidth += (line.isEmpty() ? 0 : hGap) + hint.width();
        lineHeight = qMax(lineHeight, hint.height());
        line.append(item);
    }
    endLine();
    // Every ended line added a gap below itself, so the last one is taken off: lines of 20 and 24
    // with a gap of 6 move top by 56 and use 50. Without items top has not moved, and nothing is
    // subtracted.
    const int used = top - area.top() - (top > area.top() ? vGap : 0);
    return used + margins.top() + margins.bottom();
}

}  // namespace gantrel
