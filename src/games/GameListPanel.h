#pragma once

#include <QObject>
#include <QPersistentModelIndex>
#include <QString>

#include "interpret/GameTable.h"

class QTreeWidgetItem;

namespace Ui {
class frmMain;
}

namespace gantrel {

struct FeatureContext;
class TargetPanel;

// The Browse panel: the games installed on the target, renamed by editing a title in place,
// and the disk-space display of the target frame.
class GameListPanel : public QObject {
    Q_OBJECT
public:
    GameListPanel(FeatureContext& context, Ui::frmMain& form, TargetPanel& target);

    // An "hdl_toc" answer: rows, disk space, game count, and the buttons that need a disk.
    void ShowGameTable(const GameTable& table);
    // Empties the game list and the disk-space display; the caption then counts no games.
    void ClearGames();

    void AddGameRow(const QString& title, const QString& startup, const QString& size,
                    const QString& type, const QString& flags);

    // The title edited in place: a blank one is refused (the row keeps its old title);
    // otherwise the game is renamed on the disk and the list read again. Returns whether the
    // edit was accepted.
    bool AfterLabelEdit(const QString& oldTitle, const QString& newTitle,
                        const QModelIndex& row = QModelIndex());
    // A title can be edited only while no command has the tool.
    bool TitlesEditable() const;

Q_SIGNALS:
    // An answer of hdl_toc is on the screen.
    void gameTableShown();

private:
    void Rename(const QString& oldTitle, const QString& newTitle, const QPersistentModelIndex& row);

    FeatureContext& m_context;
    TargetPanel& m_target;
    Ui::frmMain& m_ui;
};

}  // namespace gantrel
