/*
 * Translates two columns only at display time: painting and tooltips both take their text from
 * ShownText, so a cell and its tip agree, and the model's strings are read but not changed.
 */
#include "jobs/JobListDelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

#include "base/JobList.h"
#include "jobs/JobTexts.h"

namespace gantrel {

QString JobListDelegate::ShownText(const QModelIndex& index) {
    const QString kept = index.data(Qt::DisplayRole).toString();
    switch (index.column()) {
        case JobList::Result:
            return DisplayedResult(kept);
        case JobList::Task:
            return DisplayedTask(kept);
        default:
            return kept;
    }
}

void JobListDelegate::initStyleOption(QStyleOptionViewItem* option,
                                      const QModelIndex& index) const {
    // The base call fills the option's text from the model, so it must come first; run afterwards,
    // it would overwrite the translated text.
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() == JobList::Result || index.column() == JobList::Task) {
        option->text = ShownText(index);
    }
}

bool JobListDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                const QStyleOptionViewItem& option, const QModelIndex& index) {
    // The model's own tip only decides whether one appears; its wording is replaced by the cell's
    // text.
    if (event != nullptr && view != nullptr && event->type() == QEvent::ToolTip &&
        (index.column() == JobList::Result || index.column() == JobList::Task) &&
        index.data(Qt::ToolTipRole).isValid()) {
        // Given the cell's rectangle, Qt hides the tip once the pointer leaves that cell.
        QToolTip::showText(event->globalPos(), ShownText(index), view->viewport(),
                           view->visualRect(index));
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

}  // namespace gantrel
