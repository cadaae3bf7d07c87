#pragma once

#include <QModelIndex>
#include <QRect>
#include <QString>
#include <QStringList>

class QTreeView;

// The rows of the Browse panel's game list as the tests reach them: through the list's model,
// the texts its cells show, and rows made current or selected as a click does.
namespace gantrel::test {

int GameRowCount(const QTreeView& list);
QModelIndex GameCell(const QTreeView& list, int row, int column = 0);
// The text a cell shows; the empty text outside the list.
QString GameText(const QTreeView& list, int row, int column);
// The five texts of a row, column by column.
QStringList GameRowTexts(const QTreeView& list, int row);
QStringList GameTitles(const QTreeView& list);
// The first row whose title is exactly `title`; -1 when none is.
int FindGameRow(const QTreeView& list, const QString& title);
// The rectangle of a row's cell in the list's viewport.
QRect GameCellRect(const QTreeView& list, int row, int column = 0);

// The row becomes the current one and the only one selected, as a click on it does.
void MakeCurrentRow(QTreeView& list, int row, int column = 0);
// The row is selected as well; the current row and the other selected rows stay.
void SelectGameRow(QTreeView& list, int row);

}  // namespace gantrel::test
