#include "jobs/JobQueuePanel.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>

#include "base/DialogService.h"
#include "base/FeatureContext.h"
#include "base/JobList.h"
#include "base/ListViewRoom.h"
#include "base/WindowGeometry.h"
#include "jobs/JobListDelegate.h"
#include "jobs/JobRunner.h"
#include "jobs/JobTexts.h"
#include "jobs/StatusWindow.h"

using namespace Qt::StringLiterals;

namespace gantrel {

JobQueuePanel::JobQueuePanel(FeatureContext& context, QGroupBox& frame, StatusWindow& status,
                             TargetPanel& target)
    : m_context(context) {
    m_ui.setupUi(&frame);
    m_runner = std::make_unique<JobRunner>(context, *m_ui.lstJob, status, target);
    m_runner->setVerifyChoice([&status] { return status.VerifyChecked(); });
    m_ui.lstJob->setModel(&m_context.jobs);
    // The Result and the Task are kept in English and shown in the user's language.
    m_ui.lstJob->setItemDelegate(new JobListDelegate(m_ui.lstJob));
    m_ui.lstJob->header()->setStretchLastSection(false);  // every column keeps its width
    // A right-button press opens the command line of the row.
    m_ui.lstJob->viewport()->installEventFilter(this);
    connect(m_ui.cmdControls, &QPushButton::clicked, this, &JobQueuePanel::goBackRequested);
    connect(m_ui.cmdStart, &QPushButton::clicked, this, &JobQueuePanel::StartJobQueue);
    connect(m_ui.cmdRemove, &QPushButton::clicked, this, &JobQueuePanel::RemoveJob);
    connect(m_ui.cmdClear, &QPushButton::clicked, this, &JobQueuePanel::ClearJobs);
    // Every feature that appends a job enables the three buttons with it.
    connect(&m_context.jobs, &QAbstractItemModel::rowsInserted, this,
            [this] { EnableQueueButtons(true); });
}

JobQueuePanel::~JobQueuePanel() = default;

void JobQueuePanel::StartJobQueue() {
    m_runner->StartJobQueue();
}

void JobQueuePanel::SetColumnWidths() {
    const int widths[] = {1000, 1125, 1100, 1375, 1700, 1200, 900, 1000};
    for (int column = 0; column < 8; ++column) {
        m_ui.lstJob->setColumnWidth(column, TwipsToPixels(widths[column]));
    }
    // The short Results and the Tasks show whole in any language and font: in German
    // "Complete" is "Abgeschlossen".
    WidenColumnToFit(*m_ui.lstJob, JobList::Result,
                     {DisplayedResult(u"Pending"_s), DisplayedResult(u"Complete"_s),
                      DisplayedResult(u"Aborted"_s), DisplayedResult(u"Active"_s)});
    WidenColumnToFit(*m_ui.lstJob, JobList::Task,
                     {DisplayedTask(u"Install"_s), DisplayedTask(u"Make ISO"_s),
                      DisplayedTask(u"Backup to PC"_s), DisplayedTask(u"Copy to PS2"_s),
                      DisplayedTask(u"Copy to HDD"_s)});
    // A startup file's name and a media type are short and of one length: each row shows them
    // whole.
    WidenColumnToFit(*m_ui.lstJob, JobList::Startup, {u"SLUS_000.00"_s});
    WidenColumnToFit(*m_ui.lstJob, JobList::Type, {u"DVD-ROM"_s, u"CD-ROM"_s});
}

void JobQueuePanel::EnableQueueButtons(bool enable) {
    m_ui.cmdStart->setEnabled(enable);
    m_ui.cmdRemove->setEnabled(enable);
    m_ui.cmdClear->setEnabled(enable);
}

void JobQueuePanel::RemoveJob() {
    const QModelIndex current = m_ui.lstJob->currentIndex();
    if (current.isValid() && m_ui.lstJob->selectionModel()->isRowSelected(current.row())) {
        m_context.jobs.removeJob(current.row() + 1);
    }
    if (m_context.jobs.count() == 0) {
        EnableQueueButtons(false);
    }
}

void JobQueuePanel::ClearJobs() {
    // Jobs still to run are work the user would have to queue again: asked first.
    JobList& jobs = m_context.jobs;
    int waiting = 0;
    for (int row = 1; row <= jobs.count(); ++row) {
        if (!jobs.result(row).startsWith(u"Complete"_s)) {
            ++waiting;
        }
    }
    if (waiting > 0) {
        const QString text =
            waiting == 1 ? tr("1 job of the queue has not been completed. Clear the job queue "
                              "anyway? They cannot be brought back.")
                         : tr("%1 jobs of the queue have not been completed. Clear the job queue "
                              "anyway? They cannot be brought back.")
                               .arg(waiting);
        if (m_context.dialogs.message({text, MessageIcon::Warning, MessageButtons::YesNo}) !=
            MessageAnswer::Yes) {
            return;
        }
    }
    jobs.clearJobs();
    EnableQueueButtons(false);
}

void JobQueuePanel::EditCommand() {
    const QModelIndex current = m_ui.lstJob->currentIndex();
    if (m_context.jobs.count() == 0 || !current.isValid()) {
        return;
    }
    const int row = current.row() + 1;
    const std::optional<QString> answer =
        m_context.dialogs.input(tr("Make changes and click OK to save."), tr("Edit command"),
                                m_context.jobs.commandLine(row));
    // Blanks only, or Cancel, keep the old line; anything else is kept exactly as typed.
    if (!answer || answer->trimmed().isEmpty()) {
        return;
    }
    m_context.jobs.setCommandLine(row, *answer);
}

bool JobQueuePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui.lstJob->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // The row under the pointer becomes the current one; a click beside the rows keeps it.
        const QModelIndex under =
            m_ui.lstJob->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (under.isValid()) {
            m_ui.lstJob->setCurrentIndex(under);
        }
        EditCommand();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace gantrel
