#pragma once

#include <QStyledItemDelegate>

namespace gantrel {

// Draws the job list's rows with the Result and the Task in the user's language (JobTexts.h);
// the list itself, and jobs.json, keep them in English. Their tips say the same.
class JobListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The text the row shows in the cell at `index`.
    static QString ShownText(const QModelIndex& index);

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace gantrel
