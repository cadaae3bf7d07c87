#pragma once

#include <QObject>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>
#include <optional>

#include "interpret/GameTable.h"
#include "ui_BrowseFrame.h"

class QGroupBox;
class QMenu;

namespace gantrel {

struct FeatureContext;
struct JobDescription;
class GameListModel;
class StatusWindow;
class TargetPanel;

// The Browse panel: the games installed on the target, renamed by editing a title in place,
// copied elsewhere as jobs of the queue (to the PC as an image, to another console, to
// another local disk), compared with an image file and deleted.
class GameListPanel : public QObject {
    Q_OBJECT
public:
    // The pause after each game's delete.
    static constexpr int kDeletePauseMs = 500;

    // Fills `frame` with the game list and its buttons; the games are those of `target`.
    // `diskMenu`: the menu of the local disks a game can be copied to, one entry per disk;
    // `status`: the window a comparison with an image shows its read-back in.
    GameListPanel(FeatureContext& context, QGroupBox& frame, TargetPanel& target, QMenu& diskMenu,
                  StatusWindow& status);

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

    // The title edited in place: a blank one is refused (the row keeps its old title);
    // otherwise the game is renamed on the disk and the list read again. Returns whether the
    // edit was accepted.
    bool AfterLabelEdit(const QString& oldTitle, const QString& newTitle,
                        const QModelIndex& row = QModelIndex());
    // A title can be edited only while no command has the tool.
    bool TitlesEditable() const;

    // "Copy to PC": the game saved as an image file, as a job.
    void CopyToPc();
    // "Copy to PS2": the game copied to another console, as a job.
    void CopyToPs2();
    // "Copy to HDD": the menu of the disks to copy to, just below the button.
    void ChooseCopyDisk();
    // An entry of that menu: the game copied to that disk, as a job.
    void CopyToDisk(int entry);
    // "Verify against image...": the selected game read back and compared with the image file
    // chosen, at once, under the status window; what it came to told in a message.
    void VerifyAgainstImage();
    // "Delete": the selected games, after a question, at once.
    void DeleteGames();

private:
    // "ISO Files (*.iso)|*.iso|All Files (*.*)|*.*|": the image files a game is saved to or
    // compared with, as the file dialog lists them.
    static QString ImageFilesFilter();
    // The current row when it is selected; nothing when there is none or it is not.
    std::optional<int> CurrentSelectedRow() const;
    // The rows whose title is selected, in list order.
    QList<int> SelectedRows() const;
    // The title of the game a copy is of: the current row, when it is selected and alone;
    // nothing (after the single-game message when several are selected) otherwise.
    std::optional<QString> TitleToCopy();
    void QueueCopy(const JobDescription& job, const QStringList& arguments);
    // A copy of the game of a row to another console or disk, as a job.
    void QueueGameCopy(const QString& task, int row, const QString& destination);
    void Rename(const QString& oldTitle, const QString& newTitle, const QPersistentModelIndex& row);

    // What the disk shows for a title, by the table read last; nothing when none was read.
    std::optional<bool> Listed(const QString& title) const;

    FeatureContext& m_context;
    TargetPanel& m_target;
    std::optional<GameTable> m_table;  // the last table read whole
    QGroupBox& m_frame;
    QMenu& m_diskMenu;
    StatusWindow& m_status;
    Ui::BrowseFrame m_ui;
    GameListModel* m_games = nullptr;  // the list's rows, owned by the list
};

}  // namespace gantrel
