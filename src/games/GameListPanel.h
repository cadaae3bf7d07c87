#pragma once

#include <QObject>
#include <QPersistentModelIndex>
#include <QString>

#include "interpret/GameTable.h"
#include "ui_BrowseFrame.h"

class QGroupBox;

namespace gantrel {

struct FeatureContext;
class TargetPanel;

// The Browse panel: the games installed on the target, renamed by editing a title in place.
class GameListPanel : public QObject {
    Q_OBJECT
public:
    // Fills `frame` with the game list and its buttons; the games are those of `target`.
    GameListPanel(FeatureContext& context, QGroupBox& frame, TargetPanel& target);

    Ui::BrowseFrame& ui() { return m_ui; }
    // The columns' widths, as the program's start sets them.
    void SetColumnWidths();

    // An "hdl_toc" answer: the rows, the game count, and the buttons that need a listed game.
    void ShowGameTable(const GameTable& table);
    // Empties the game list; the caption then counts no games.
    void ClearGames();
    // The target changed or was not read: no game is listed and nothing acts on one.
    void ForgetGames();
    // "Browse, Backup, and Delete - 0 Games" while the list waits to be read again.
    void ClearGameCount();

    void AddGameRow(const QString& title, const QString& startup, const QString& size,
                    const QString& type, const QString& flags);

    // The title edited in place: a blank one is refused (the row keeps its old title);
    // otherwise the game is renamed on the disk and the list read again. Returns whether the
    // edit was accepted.
    bool AfterLabelEdit(const QString& oldTitle, const QString& newTitle,
                        const QModelIndex& row = QModelIndex());
    // A title can be edited only while no command has the tool.
    bool TitlesEditable() const;

private:
    void Rename(const QString& oldTitle, const QString& newTitle, const QPersistentModelIndex& row);

    FeatureContext& m_context;
    TargetPanel& m_target;
    QGroupBox& m_frame;
    Ui::BrowseFrame m_ui;
};

}  // namespace gantrel
