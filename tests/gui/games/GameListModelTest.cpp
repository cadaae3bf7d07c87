#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QTreeView>

#include "games/GameListModel.h"
#include "interpret/GameTable.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

namespace {

// A table of `count` games as the newer tool prints it.
QString TableOf(int count) {
    QString text = u"type     size flags           dma startup      name\n"_s;
    for (int i = 0; i < count; ++i) {
        text += u"%1 %2KB %3 *u4 SLUS_%4.%5  Game %6\n"_s.arg(i % 2 == 0 ? u"DVD"_s : u"CD "_s)
                    .arg(1048576 + i, 7)
                    .arg(i % 3 == 0 ? u"1+3"_s : u"0"_s, 15)
                    .arg(200 + i % 800, 3, 10, QChar(u'0'))
                    .arg(i % 100, 2, 10, QChar(u'0'))
                    .arg(i, 5, 10, QChar(u'0'));
    }
    return text + u"total 40000000MB, used 30000000MB, available 10000000MB\n"_s;
}

}  // namespace

// Thousands of games are shown in the order of the lines, each with its five texts; only the
// title can be edited, and no cell has a tip of its own (a cut one shows its text as a tip).
TEST(GameListModel, ShowsTheGamesInTheOrderOfTheLines) {
    GameListModel model;
    model.ShowGames(ParseGameTable(TableOf(20000)).games);
    ASSERT_EQ(model.rowCount(), 20000);
    ASSERT_EQ(model.columnCount(), 5);
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column) {
        headers.append(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    }
    EXPECT_EQ(headers,
              (QStringList{u"Game Title"_s, u"Startup"_s, u"Size"_s, u"Type"_s, u"Flags"_s}));
    const struct {
        int row;
        QString size;
    } rows[] = {{0, u"1.00GB"_s}, {1, u"1.00GB"_s}, {9999, u"1.01GB"_s}, {19999, u"1.02GB"_s}};
    for (const auto& [row, size] : rows) {
        SCOPED_TRACE(row);
        QStringList texts;
        for (int column = 0; column < model.columnCount(); ++column) {
            texts.append(model.index(row, column).data().toString());
        }
        EXPECT_EQ(texts[0], u"Game %1"_s.arg(row, 5, 10, QChar(u'0')));
        EXPECT_EQ(texts[1], u"SLUS_%1.%2"_s.arg(200 + row % 800, 3, 10, QChar(u'0'))
                                .arg(row % 100, 2, 10, QChar(u'0')));
        EXPECT_EQ(texts[2], size);
        EXPECT_EQ(texts[3], row % 2 == 0 ? u"DVD"_s : u"CD"_s);
        EXPECT_EQ(texts[4], row % 3 == 0 ? u"1+3"_s : u"0"_s);
    }
    for (int column = 0; column < model.columnCount(); ++column) {
        const QModelIndex cell = model.index(1, column);
        EXPECT_EQ(model.flags(cell).testFlag(Qt::ItemIsEditable), column == 0) << column;
        EXPECT_TRUE(model.flags(cell).testFlag(Qt::ItemIsSelectable));
        EXPECT_FALSE(cell.data(Qt::ToolTipRole).isValid());
    }
    EXPECT_FALSE(model.setData(model.index(1, 2), u"9.99GB"_s, Qt::EditRole));
    EXPECT_TRUE(model.setData(model.index(1, 0), u"Renamed"_s, Qt::EditRole));
    EXPECT_EQ(model.text(1, GameListModel::Title), u"Renamed"_s);
    EXPECT_EQ(model.text(1, GameListModel::Size), u"1.00GB"_s);
    EXPECT_TRUE(model.text(20000, GameListModel::Title).isEmpty());
}

// A table read again is a new list: the games chosen in the old one are no longer chosen,
// and no row is current, as the list emptied and filled again always did.
TEST(GameListModel, ATableReadAgainLeavesNoGameChosen) {
    GameListModel model;
    QTreeView view;
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setModel(&model);
    const GameTable table = ParseGameTable(TableOf(5000));
    model.ShowGames(table.games);
    view.setCurrentIndex(model.index(4000, 0));
    view.selectionModel()->select(model.index(10, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_EQ(view.selectionModel()->selectedRows().size(), 2);

    model.ShowGames(table.games);
    EXPECT_EQ(model.rowCount(), 5000);
    EXPECT_FALSE(view.currentIndex().isValid());
    EXPECT_TRUE(view.selectionModel()->selection().isEmpty());
    EXPECT_EQ(model.text(4999, GameListModel::Title), u"Game 04999"_s);

    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
}
