#include "games/GameListPanel.h"

#include <QGroupBox>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>

#include "base/BusyPointer.h"
#include "base/CommonMessages.h"
#include "base/DialogService.h"
#include "base/FeatureContext.h"
#include "base/WindowGeometry.h"
#include "exec/ToolGateway.h"
#include "interpret/TextConventions.h"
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

GameListPanel::GameListPanel(FeatureContext& context, QGroupBox& frame, TargetPanel& target)
    : m_context(context), m_target(target), m_frame(frame) {
    m_ui.setupUi(&frame);
    m_ui.lstHD->setHeaderLabels({u"Game Title"_s, u"Startup"_s, u"Size"_s, u"Type"_s, u"Flags"_s});
    m_ui.lstHD->setItemDelegate(new TitleEditDelegate(*this, m_ui.lstHD));
}

void GameListPanel::SetColumnWidths() {
    const int widths[] = {1265, 1070, 720, 540, 690};
    for (int column = 0; column < 5; ++column) {
        m_ui.lstHD->setColumnWidth(column, TwipsToPixels(widths[column]));
    }
    // A startup name is always eleven characters: its column shows one whole in any font.
    const int startupWidth =
        m_ui.lstHD->fontMetrics().horizontalAdvance(u"SLUS_000.00"_s) +
        2 * m_ui.lstHD->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_ui.lstHD) + 8;
    m_ui.lstHD->setColumnWidth(1, qMax(m_ui.lstHD->columnWidth(1), startupWidth));
}

void GameListPanel::ClearGames() {
    m_ui.lstHD->clear();
    ClearGameCount();
}

void GameListPanel::ClearGameCount() {
    m_frame.setTitle(BrowseFrameCaption(0));
}

void GameListPanel::ForgetGames() {
    ClearGames();
    for (QPushButton* button :
         {m_ui.cmdBackupPC, m_ui.cmdBackupPS2, m_ui.cmdBackupHDD, m_ui.cmdDelete}) {
        button->setEnabled(false);
    }
}

void GameListPanel::AddGameRow(const QString& title, const QString& startup, const QString& size,
                               const QString& type, const QString& flags) {
    auto* row = new QTreeWidgetItem(m_ui.lstHD, {title, startup, size, type, flags});
    row->setFlags(row->flags() | Qt::ItemIsEditable);
}

void GameListPanel::ShowGameTable(const GameTable& table) {
    ClearGames();
    if (!table.games.isEmpty()) {
        m_ui.cmdBackupPC->setEnabled(true);
        m_ui.cmdBackupPS2->setEnabled(true);
        m_ui.cmdDelete->setEnabled(true);
        // Another PS2 disk must be there to copy to; a local source is one of the listed disks.
        // Set either way: a disk listed at the last refresh may be gone by now.
        const int disks = m_target.LocalDiskCount();
        m_ui.cmdBackupHDD->setEnabled(m_target.isLocalTarget() ? disks >= 2 : disks >= 1);
    }
    for (const GameRow& game : table.games) {
        AddGameRow(game.title, game.startup, game.sizeText, game.type, game.flags);
    }
    m_frame.setTitle(BrowseFrameCaption(m_ui.lstHD->topLevelItemCount()));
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
        m_context.dialogs.warning(
            ToolFailedMessage(u"rename \""_s + oldTitle + u"\" to \""_s + newTitle + u'"', result));
    }
}

}  // namespace gantrel
