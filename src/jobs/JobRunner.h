#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

#include "exec/ToolGateway.h"

class QTreeView;

namespace gantrel {

class StatusWindow;
class TargetPanel;
struct GameTable;
class TransferRun;
struct FeatureContext;

// "Start Job Queue": every job of the list that is not yet complete, one after the other in
// list order, under the status window; then the end-of-queue actions, the target read again
// and the main window back. The interpreter records each job's outcome in its row; the runner
// writes "Pending", "Active" and, after a cancel, "Aborted".
class JobRunner : public QObject {
    Q_OBJECT
public:
    JobRunner(FeatureContext& context, QTreeView& list, StatusWindow& status, TargetPanel& target);

    void StartJobQueue();

    // Whether the installs and copies of the run are read back and compared (asked as each
    // job begins and again as it ends): by default config.cfg's VerifyInstalls; the status
    // window's choice for the run where it has one.
    void setVerifyChoice(std::function<bool()> chosen) { m_verifyChosen = std::move(chosen); }

private:
    // One job: its row shown as running, its command line given to the tool, what it put on a
    // disk checked there and, when chosen, read back and compared.
    void RunJob(ToolSession& session, TransferRun& run, int job);
    bool ClashesAccepted(ToolSession& session);
    // Empty when the job puts nothing on a disk, or the disk lists it as it should; otherwise
    // the Result that says what the disk shows. The table read goes to `tableRead`.
    QString CheckJobOnDisk(ToolSession& session, TransferRun& run, const QStringList& arguments,
                           GameTable* tableRead = nullptr);

    FeatureContext& m_context;
    QTreeView& m_list;
    StatusWindow& m_status;
    TargetPanel& m_target;
    std::function<bool()> m_verifyChosen;
    // The warnings of the verifies that failed, told once the run is over.
    QStringList m_verifyWarnings;
};

}  // namespace gantrel
