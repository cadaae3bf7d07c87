#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include "interpret/GameTable.h"

namespace gantrel {

// The rows of the Browse panel's game list: one per game of the table read last, in the order
// of its lines, each with the five texts the list shows. The rows are the table's own list,
// shared rather than copied: showing a disk of thousands of games is one reset of the model,
// and a row costs the view nothing until it is drawn. Only the title can be edited. The list
// is shown in the order the tool printed it; a click on a header does not sort it.
class GameListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Title, Startup, Size, Type, Flags, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // The list shows `games` and nothing else; a current row and a selection are gone.
    void ShowGames(const QList<GameRow>& games);
    void Clear();

    int count() const { return static_cast<int>(m_games.size()); }
    // The text a cell shows; the empty text outside the list.
    QString text(int row, Column column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The title edited in place (or given back after a refused rename).
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<GameRow> m_games;
};

}  // namespace gantrel
