/*
 * Reads and drives the game list through its model and selection model, without mouse events.
 * Cells are reached through GameCell; an invalid index has no data, so its text is empty.
 */
#include "support/GameListRows.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QTreeView>

namespace gantrel::test {

namespace {

// GameRowTexts reads this many columns, whatever the model has.
constexpr int kColumns = 5;

}  // namespace

int GameRowCount(const QTreeView& list) {
    return list.model()->rowCount();
}

QModelIndex GameCell(const QTreeView& list, int row, int column) {
    return list.model()->index(row, column);
}

QString GameText(const QTreeView& list, int row, int column) {
    return GameCell(list, row, column).data().toString();
}

QStringList GameRowTexts(const QTreeView& list, int row) {
    QStringList texts;
    for (int column = 0; column < kColumns; ++column) {
        texts.append(GameText(list, row, column));
    }
    return texts;
}

QStringList GameTitles(const QTreeView& list) {
    QStringList titles;
    for (int row = 0; row < GameRowCount(list); ++row) {
        titles.append(GameText(list, row, 0));
    }
    return titles;
}

int FindGameRow(const QTreeView& list, const QString& title) {
    // Compares whole titles, case included; of two equal titles the upper row is found.
    return static_cast<int>(GameTitles(list).indexOf(title));
}

QRect GameCellRect(const QTreeView& list, int row, int column) {
    return list.visualRect(GameCell(list, row, column));
}

void MakeCurrentRow(QTreeView& list, int row, int column) {
    list.setCurrentIndex(GameCell(list, row, column));
}

void SelectGameRow(QTreeView& list, int row) {
    // Without a Clear flag the earlier selection stays; Rows widens the one cell to its whole row.
    list.selectionModel()->select(GameCell(list, row),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

}  // namespace gantrel::test
