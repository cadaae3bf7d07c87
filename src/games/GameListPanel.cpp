#include "games/GameListPanel.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTimer>
#include <vector>

#include "base/BalloonNotices.h"
#include "base/BusyPointer.h"
#include "base/CommonMessages.h"
#include "base/DialogService.h"
#include "base/FeatureContext.h"
#include "base/JobList.h"
#include "base/ListViewRoom.h"
#include "base/Settings.h"
#include "base/SharedFileDialog.h"
#include "base/WindowGeometry.h"
#include "exec/CommandLine.h"
#include "exec/LocalWait.h"
#include "exec/ToolGateway.h"
#include "games/GameListModel.h"
#include "interpret/DiskCheck.h"
#include "interpret/InstallCommand.h"
#include "interpret/TextConventions.h"
#include "interpret/TitleRules.h"
#include "jobs/VerifyStep.h"
#include "target/PingHost.h"
#include "target/TargetPanel.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// Only the title can be edited; a new title goes to the panel, which may refuse it.
class TitleEditDelegate : public QStyledItemDelegate {
public:
    TitleEditDelegate(GameListPanel& panel, QObject* parent)
        : QStyledItemDelegate(parent), m_panel(panel) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        if (index.column() != 0 || !m_panel.TitlesEditable()) {
            return nullptr;
        }
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        const QString oldTitle = index.data().toString();
        const QString newTitle = editor->property("text").toString();
        if (m_panel.AfterLabelEdit(oldTitle, newTitle, index)) {
            model->setData(index, newTitle);
        }
    }

private:
    GameListPanel& m_panel;
};

}  // namespace

GameListPanel::GameListPanel(FeatureContext& context, QGroupBox& frame, TargetPanel& target,
                             QMenu& diskMenu, StatusWindow& status)
    : m_context(context), m_target(target), m_frame(frame), m_diskMenu(diskMenu),
      m_status(status) {
    m_ui.setupUi(&frame);
    m_games = new GameListModel(m_ui.lstHD);
    m_ui.lstHD->setModel(m_games);
    m_ui.lstHD->setItemDelegate(new TitleEditDelegate(*this, m_ui.lstHD));
    connect(m_ui.cmdBackupPC, &QPushButton::clicked, this, &GameListPanel::CopyToPc);
    connect(m_ui.cmdBackupPS2, &QPushButton::clicked, this, &GameListPanel::CopyToPs2);
    connect(m_ui.cmdBackupHDD, &QPushButton::clicked, this, &GameListPanel::ChooseCopyDisk);
    connect(m_ui.cmdVerify, &QPushButton::clicked, this, &GameListPanel::VerifyAgainstImage);
    connect(m_ui.cmdDelete, &QPushButton::clicked, this, &GameListPanel::DeleteGames);
    // The menu's entries are made anew by every listing of the local disks: the one picked is
    // found by its place in the menu.
    connect(&m_diskMenu, &QMenu::triggered, this, [this](QAction* entry) {
        CopyToDisk(static_cast<int>(m_diskMenu.actions().indexOf(entry)));
    });
}

QString GameListPanel::ImageFilesFilter() {
    return tr("ISO Files") + u" (*.iso)|*.iso|"_s + tr("All Files") + u" (*.*)|*.*|"_s;
}

void GameListPanel::SetColumnWidths() {
    const int widths[] = {1265, 1070, 720, 540, 690};
    for (int column = 0; column < GameListModel::ColumnCount; ++column) {
        m_ui.lstHD->setColumnWidth(column, TwipsToPixels(widths[column]));
    }
    // A startup name is always eleven characters, a game's size one digit of GB (a dual-layer
    // DVD holds 8.5 GB): their columns show one whole in any font.
    WidenColumnToFit(*m_ui.lstHD, GameListModel::Startup, {u"SLUS_000.00"_s});
    WidenColumnToFit(*m_ui.lstHD, GameListModel::Size, {u"8.88GB"_s});
}

void GameListPanel::ClearGames() {
    m_table.reset();
    m_games->Clear();
    ClearGameCount();
}

void GameListPanel::ClearGameCount() {
    m_frame.setTitle(BrowseFrameCaption(0));
}

void GameListPanel::ForgetGames() {
    ClearGames();
    for (QPushButton* button :
         {m_ui.cmdBackupPC, m_ui.cmdBackupPS2, m_ui.cmdBackupHDD, m_ui.cmdVerify, m_ui.cmdDelete}) {
        button->setEnabled(false);
    }
}

void GameListPanel::ShowGameTable(const GameTable& table) {
    m_table.reset();
    // Copy and Delete act on a listed game: after a listing of an empty disk there is none.
    const bool games = !table.games.isEmpty();
    m_ui.cmdBackupPC->setEnabled(games);
    m_ui.cmdBackupPS2->setEnabled(games);
    m_ui.cmdVerify->setEnabled(games);
    m_ui.cmdDelete->setEnabled(games);
    // Another PS2 disk must be there to copy to; a local source is one of the listed disks.
    // Set either way: a disk listed at the last refresh may be gone by now.
    const int disks = m_target.LocalDiskCount();
    m_ui.cmdBackupHDD->setEnabled(games &&
                                  (m_target.isLocalTarget() ? disks >= 2 : disks >= 1));
    // The rows at once, in the order of the lines: one reset of the list, whatever their number.
    m_games->ShowGames(table.games);
    if (table.space) {
        m_table = table;
    }
    m_frame.setTitle(BrowseFrameCaption(m_games->count()));
}

bool GameListPanel::TitlesEditable() const {
    return !m_context.gateway.busy();
}

bool GameListPanel::AfterLabelEdit(const QString& oldTitle, const QString& newTitle,
                                   const QModelIndex& row) {
    if (TrimSpaces(newTitle).isEmpty()) {
        return false;
    }
    if (!TitlesEditable()) {
        m_context.dialogs.message({ToolGateway::BusyMessage(), MessageIcon::Critical});
        return false;
    }
    // The rename runs once the edit has been committed and the editor has closed: the refresh
    // after it rebuilds the list the editor belongs to.
    QTimer::singleShot(0, this, [this, oldTitle, newTitle, edited = QPersistentModelIndex(row)] {
        Rename(oldTitle, newTitle, edited);
    });
    return true;
}

void GameListPanel::Rename(const QString& oldTitle, const QString& newTitle,
                           const QPersistentModelIndex& row) {
    ToolSession session = m_context.gateway.Begin();
    if (!session) {
        // Another command took the tool meanwhile: nothing is sent, the row shows the title
        // the disk still holds.
        if (row.isValid()) {
            m_ui.lstHD->model()->setData(row, oldTitle);
        }
        m_context.dialogs.message({ToolGateway::BusyMessage(), MessageIcon::Critical});
        return;
    }
    BusyPointer busy;
    const CommandResult result = session.HDL_Execute(
        QStringList{u"modify"_s, m_target.TargetArgument(), oldTitle, newTitle});
    m_target.Refresh(session);
    // The tool takes a title that differs only in case for the same one and changes nothing.
    const bool sameTitle = oldTitle.compare(newTitle, Qt::CaseInsensitive) == 0;
    if (result.failed() && !sameTitle) {
        //: Completes "hdl_dump could not ...: <the tool's words>". %1: the old title, %2: the
        //: new one.
        m_context.dialogs.warning(
            ToolFailedMessage(tr("rename \"%1\" to \"%2\"").arg(oldTitle, newTitle), result));
        return;
    }
    // What the disk shows, not what the tool said.
    if (!result.failed() && !sameTitle && Listed(newTitle) == false) {
        m_context.dialogs.warning(
            tr("The disk does not list \"%1\" after the rename.").arg(TitleAsKept(newTitle).kept));
    }
}

std::optional<bool> GameListPanel::Listed(const QString& title) const {
    if (!m_table) {
        return std::nullopt;
    }
    return ListedGame(*m_table, title).has_value();
}

std::optional<int> GameListPanel::CurrentSelectedRow() const {
    const QModelIndex current = m_ui.lstHD->currentIndex();
    if (m_games->count() == 0 || !current.isValid() ||
        !m_ui.lstHD->selectionModel()->isSelected(current.siblingAtColumn(GameListModel::Title))) {
        return std::nullopt;
    }
    return current.row();
}

// From the selection's ranges rather than row by row: a list of thousands of games selected
// whole is one range.
QList<int> GameListPanel::SelectedRows() const {
    std::vector<bool> selected(static_cast<size_t>(m_games->count()), false);
    for (const QItemSelectionRange& range : m_ui.lstHD->selectionModel()->selection()) {
        if (range.left() > GameListModel::Title || range.right() < GameListModel::Title) {
            continue;
        }
        for (int row = range.top(); row <= range.bottom(); ++row) {
            selected[static_cast<size_t>(row)] = true;
        }
    }
    QList<int> rows;
    for (size_t row = 0; row < selected.size(); ++row) {
        if (selected[row]) {
            rows.append(static_cast<int>(row));
        }
    }
    return rows;
}

std::optional<QString> GameListPanel::TitleToCopy() {
    const std::optional<int> current = CurrentSelectedRow();
    if (!current) {
        return std::nullopt;
    }
    if (SelectedRows().size() >= 2) {
        m_context.dialogs.warning(tr("This command does not support multiple games."));
        return std::nullopt;
    }
    return m_games->text(*current, GameListModel::Title);
}

void GameListPanel::QueueCopy(const JobDescription& job, const QStringList& arguments) {
    m_context.jobs.AddJob(job, JoinArguments(arguments));
    NotifyByBalloon(m_context.notices, tr("Job added to job queue"));
}

// The copy keeps the game as the list shows it: its media type, startup file and flags, which
// the job's row shows too.
void GameListPanel::QueueGameCopy(const QString& task, int row, const QString& destination) {
    const QString source = m_target.TargetArgument();
    const auto text = [this, row](GameListModel::Column column) {
        return m_games->text(row, column);
    };
    const InstallPieces pieces =
        CopyPieces(text(GameListModel::Title), text(GameListModel::Type),
                   text(GameListModel::Startup), text(GameListModel::Flags), source, destination);
    QueueCopy({task, source, destination, pieces.name, pieces.startup,
               pieces.dvd ? u"DVD-ROM"_s : u"CD-ROM"_s, pieces.flags},
              InstallArguments(pieces));
}

void GameListPanel::CopyToPc() {
    const std::optional<QString> title = TitleToCopy();
    if (!title) {
        return;
    }
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.filter = ImageFilesFilter();
    request.defaultSuffix = u"iso"_s;
    // A file already there is replaced once the copy has completed: the user agrees to it here.
    request.confirmOverwrite = true;
    // The part after the title's last backslash, and nothing in it that names another folder.
    request.fileName = ImageFileNameFor(title->mid(title->lastIndexOf(u'\\') + 1));
    request.initialDirectory = ReadSetting(SettingKey::DefaultISO);
    const std::optional<QString> file = m_context.fileDialog.Choose(request);
    if (!file || file->isEmpty()) {
        return;
    }
    const QString source = m_target.TargetArgument();
    QueueCopy({u"Backup to PC"_s, source, *file, *title, {}, {}, {}},
              {u"extract"_s, source, *title, *file});
}

void GameListPanel::VerifyAgainstImage() {
    const std::optional<QString> title = TitleToCopy();
    if (!title) {
        return;
    }
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.title = tr("Choose the image to compare \"%1\" with").arg(*title);
    request.filter = ImageFilesFilter();
    request.mustExist = true;
    request.initialDirectory = ReadSetting(SettingKey::DefaultISO);
    const std::optional<QString> image = m_context.fileDialog.Choose(request);
    if (!image || image->isEmpty()) {
        return;
    }
    VerifyGameAgainstImage(m_context, m_status, m_target, *title, *image);
}

void GameListPanel::CopyToPs2() {
    const std::optional<QString> title = TitleToCopy();
    if (!title) {
        return;
    }
    const std::optional<QString> answer = m_context.dialogs.input(
        tr("Please enter the IP address of the PS2 console to copy the selected game to."),
        tr("Destination IP Address"), QString());
    if (!answer || TrimSpaces(*answer).isEmpty()) {
        return;
    }
    if (SameConsoleAddress(TrimSpaces(*answer).toString(), m_target.Address())) {
        m_context.dialogs.warning(
            tr("The address you entered matches the source PS2 address. Try again."));
        return;
    }
    if (PingHost(*answer) == -1) {
        m_context.dialogs.warning(ConsoleNotFoundMessage(*answer));
        return;
    }
    // The list may have been read again while the questions were open: the game is the one
    // chosen, or none.
    const std::optional<int> row = CurrentSelectedRow();
    if (!row || m_games->text(*row, GameListModel::Title) != *title) {
        return;
    }
    QueueGameCopy(u"Copy to PS2"_s, *row, *answer);
}

void GameListPanel::ChooseCopyDisk() {
    if (SelectedRows().size() >= 2) {
        m_context.dialogs.warning(tr("This command does not support multiple games."));
        return;
    }
    m_diskMenu.popup(m_ui.cmdBackupHDD->mapToGlobal(QPoint(0, m_ui.cmdBackupHDD->height())));
}

void GameListPanel::CopyToDisk(int entry) {
    const QList<QAction*> entries = m_diskMenu.actions();
    if (entry < 0 || entry >= entries.size()) {
        return;
    }
    const std::optional<int> current = CurrentSelectedRow();
    if (!current) {
        return;
    }
    QueueGameCopy(u"Copy to HDD"_s, *current, entries[entry]->data().toString());
}

void GameListPanel::DeleteGames() {
    QStringList titles;
    for (const int row : SelectedRows()) {
        titles.append(m_games->text(row, GameListModel::Title));
    }
    if (titles.isEmpty()) {
        return;  // nothing is chosen: nothing to ask about
    }
    ToolSession session = m_context.gateway.Begin();
    if (!session) {
        m_context.dialogs.message({ToolGateway::BusyMessage(), MessageIcon::Critical});
        return;
    }
    // A tool that cannot delete is told before anything is asked.
    if (!session.ToolHas(u"delete"_s)) {
        m_context.dialogs.warning(
            ToolGateway::MissingVerbMessage(m_context.gateway.toolInfo(), u"delete"_s));
        return;
    }
    const MessageAnswer answer = m_context.dialogs.message(
        {tr("Are you sure you would like to permanently delete the following game(s)?") +
             u"\n\n"_s + titles.join(u'\n'),
         MessageIcon::Warning, MessageButtons::YesNo});
    if (answer != MessageAnswer::Yes) {
        return;
    }
    BusyPointer busy;
    const QString target = m_target.TargetArgument();
    QStringList failures;
    QStringList failedTitles;
    bool lastDeleted = false;
    for (const QString& title : titles) {
        const CommandResult result = session.HDL_Execute(QStringList{u"delete"_s, target, title});
        lastDeleted = !result.failed() && result.started;
        if (result.failed()) {
            //: Completes "hdl_dump could not ...: <the tool's words>". %1: the game's title.
            failures.append(ToolFailedMessage(tr("delete \"%1\"").arg(title), result));
            failedTitles.append(title);
        }
        // A moment for the tool to let go of the disk before the next command.
        WaitUntil([] { return false; }, kDeletePauseMs);
    }
    m_target.Refresh(session);
    // A game the tool said it deleted but the disk still lists is told as such.
    for (const QString& title : titles) {
        if (Listed(title) == true && !failedTitles.contains(title)) {
            failures.append(tr("\"%1\" is still on the disk after the delete.").arg(title));
            if (title == titles.constLast()) {
                lastDeleted = false;
            }
        }
    }
    if (lastDeleted) {
        NotifyByBalloon(m_context.notices, tr("%1 deleted from HDD").arg(titles.constLast()));
    }
    for (const QString& failure : failures) {
        m_context.dialogs.warning(failure);
    }
}

}  // namespace gantrel
