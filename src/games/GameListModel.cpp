/*
 * Serves a list of games to a Qt view as a table of text cells. Cells are read through text(),
 * which checks the bounds before CellText picks the field. The whole list is swapped inside a
 * model reset, while an edited title changes one row in place and is announced by dataChanged.
 */
#include "games/GameListModel.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// Gives a reference into the row; Title has no case of its own and comes from the default.
const QString& CellText(const GameRow& game, int column) {
    switch (column) {
        case GameListModel::Startup:
            return game.startup;
        case GameListModel::Size:
            return game.sizeText;
        case GameListModel::Type:
            return game.type;
        case GameListModel::Flags:
            return game.flags;
        default:
            return game.title;
    }
}

}  // namespace

void GameListModel::ShowGames(const QList<GameRow>& games) {
    beginResetModel();
    m_games = games;
    endResetModel();
}

void GameListModel::Clear() {
    // An empty list sends no reset, which would cost the views their state for nothing.
    if (m_games.isEmpty()) {
        return;
    }
    beginResetModel();
    m_games.clear();
    endResetModel();
}

QString GameListModel::text(int row, Column column) const {
    // Must come before the list is indexed, which does not tolerate a bad row; ColumnCount is 5,
    // so columns 0 to 4 pass.
    if (row < 0 || row >= count() || column < 0 || column >= ColumnCount) {
        return QString();
    }
    return CellText(m_games[row], column);
}

int GameListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : count();
}

int GameListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// The text alone: no tip of a cell's own (a cut one shows its text as a tip, ShowCutCellsInTips),
// and the view's own alignment, font and colours.
QVariant GameListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return QVariant();
    }
    return text(index.row(), static_cast<Column>(index.column()));
}

bool GameListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != Title || role != Qt::EditRole ||
        index.row() >= count()) {
        return false;
    }
    // Writing detaches the shared list, so a copy held elsewhere, such as the one given to
    // ShowGames, keeps the old title.
    m_games[index.row()].title = value.toString();
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags GameListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    const Qt::ItemFlags row = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    return index.column() == Title ? row | Qt::ItemIsEditable : row;
}

QVariant GameListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers get no text from here.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return QVariant();
    }
    switch (section) {
        case Title:
            return tr("Game Title");
        case Startup:
            //: Column title: the game's startup file, such as SLUS_200.62.
            return tr("Startup");
        case Size:
            return tr("Size");
        case Type:
            //: Column title: the game's media type, CD or DVD.
            return tr("Type");
        case Flags:
            //: Column title: the game's compatibility flags.
            return tr("Flags");
        default:
            return QVariant();
    }
}

}  // namespace gantrel
