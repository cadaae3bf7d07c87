/*
 * Sizes the columns of a tree view, stores their widths as a setting and shows cut cell text in
 * tips. A resize starts a timer, and its timeout writes the widths; FitHeaders marks the view with
 * a property while it widens columns, so that its own resizes start no save. Restore widths with
 * KeepColumnWidths before calling KeepHeadersWhole, since a stored width may be narrower than its
 * header. The timer and the event filters are children of the view and go with it.
 */
#include "base/ListViewRoom.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>

#include "base/PlainTextLabels.h"
#include "base/Settings.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

constexpr int kMinWidth = 4;
constexpr int kMaxWidth = 10000;
// A drag gives a width with every mouse move: the file is written once it rests.
constexpr int kSaveDelayMs = 300;
// Set on a view while its columns are widened for their headers, not by the user.
constexpr char kFittingHeaders[] = "gantrelFittingHeaders";

// The last column of a list that stretches it fills whatever room is left: its width is the
// view's, not the user's.
bool StretchedToTheEnd(const QHeaderView& header, int column) {
    return header.stretchLastSection() && column == header.count() - 1;
}

// The stretched last column is written too, since ApplyStoredWidths compares the number of parts
// with the number of columns: three columns give, say, "120,80,300".
QString WidthsText(const QHeaderView& header) {
    QStringList widths;
    for (int column = 0; column < header.count(); ++column) {
        widths.append(QString::number(header.sectionSize(column)));
    }
    return widths.join(u',');
}

void ApplyStoredWidths(QTreeView& view, const QString& stored) {
    const QStringList parts = stored.split(u',');
    QHeaderView& header = *view.header();
    if (stored.isEmpty() || parts.size() != header.count()) {
        return;
    }
    // All parts are checked before a column is touched, so "120,abc,300" changes nothing rather
    // than the first column alone.
    QList<int> widths;
    for (const QString& part : parts) {
        bool ok = false;
        const int width = part.trimmed().toInt(&ok);
        if (!ok || width < kMinWidth || width > kMaxWidth) {
            return;
        }
        widths.append(width);
    }
    for (int column = 0; column < widths.size(); ++column) {
        if (!StretchedToTheEnd(header, column)) {
            view.setColumnWidth(column, widths[column]);
        }
    }
}

class CutCellTips : public QObject {
public:
    explicit CutCellTips(QTreeView& view) : QObject(&view), m_view(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || watched != m_view.viewport()) {
            return false;
        }
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = m_view.indexAt(help->pos());
        if (!index.isValid() || index.data(Qt::ToolTipRole).isValid()) {
            return false;  // the view's own handling: no tip, or the cell's own
        }
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect cell = m_view.visualRect(index);
        // The delegate's size hint tells the width the cell needs, margins included. The font is
        // set by hand, as initFrom fills only the base style option, which has none.
        QStyleOptionViewItem option;
        option.initFrom(&m_view);
        option.font = m_view.font();
        option.rect = cell;
        const int needed = m_view.itemDelegateForIndex(index)->sizeHint(option, index).width();
        if (text.isEmpty() || needed <= cell.width()) {
            // A tip still up from a neighbouring cell would otherwise stay. Returning true ends
            // the event here.
            QToolTip::hideText();
            return true;
        }
        QToolTip::showText(help->globalPos(), PlainTextTip(text), m_view.viewport(), cell);
        return true;
    }

private:
    QTreeView& m_view;
};

void FitHeaders(QTreeView& view) {
    QHeaderView& header = *view.header();
    // setColumnWidth emits sectionResized before it returns, so the mark must stand around the
    // whole loop; an invalid QVariant removes it again.
    view.setProperty(kFittingHeaders, true);
    for (int column = 0; column < header.count(); ++column) {
        const int needed = header.sectionSizeHint(column);
        if (!StretchedToTheEnd(header, column) && header.sectionSize(column) < needed) {
            view.setColumnWidth(column, needed);
        }
    }
    view.setProperty(kFittingHeaders, QVariant());
}

class HeaderFit : public QObject {
public:
    explicit HeaderFit(QTreeView& view) : QObject(&view), m_view(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_view.header() &&
            (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) {
            FitHeaders(m_view);  // the header draws with the new font or style already
        }
        return false;
    }

private:
    QTreeView& m_view;
};

}  // namespace

void KeepHeadersWhole(QTreeView& view) {
    FitHeaders(view);
    view.header()->installEventFilter(new HeaderFit(view));
}

void KeepColumnWidths(QTreeView& view, const QString& key) {
    // Applied before the signal is connected, so restoring the widths does not count as a change.
    ApplyStoredWidths(view, ReadSetting(key));
    auto* save = new QTimer(&view);
    save->setSingleShot(true);
    save->setInterval(kSaveDelayMs);
    QObject::connect(save, &QTimer::timeout, &view, [&view, key] {
        const QString widths = WidthsText(*view.header());
        // A column dragged away and back to its old width causes no write.
        if (widths != ReadSetting(key)) {
            WriteSetting(key, widths);
        }
    });
    QHeaderView* header = view.header();
    QObject::connect(header, &QHeaderView::sectionResized, save, [&view, header, save](int column) {
        if (!StretchedToTheEnd(*header, column) && !view.property(kFittingHeaders).toBool()) {
            // Starting a running timer restarts it: moves at 0, 100 and 200 ms lead to one save at
            // 500 ms.
            save->start();
        }
    });
}

void WidenColumnToFit(QTreeView& view, int column, const QStringList& texts) {
    const QFontMetrics metrics = view.fontMetrics();
    int widest = 0;
    for (const QString& text : texts) {
        widest = qMax(widest, metrics.horizontalAdvance(text));
    }
    // Room for the focus frame on both sides and 8 pixels more: with a frame margin of 3, a text
    // of 92 pixels needs 106, so a column of 100 grows and one of 120 stays.
    const int margins =
        2 * view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 8;
    view.setColumnWidth(column, qMax(view.columnWidth(column), widest + margins));
}

void ShowCutCellsInTips(QTreeView& view) {
    view.viewport()->installEventFilter(new CutCellTips(view));
}

}  // namespace gantrel
