#pragma once

#include <QObject>

#include "exec/ToolGateway.h"

class QTreeView;

namespace gantrel {

class StatusWindow;
class TargetPanel;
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

private:
    // One job: its row shown as running, its command line given to the tool, and what it put
    // on a disk checked there.
    void RunJob(ToolSession& session, TransferRun& run, int job);
    bool ClashesAccepted(ToolSession& session);
    // Empty when the job puts nothing on a disk, or the disk lists it as it should; otherwise
    // the Result that says what the disk shows.
    QString CheckJobOnDisk(ToolSession& session, TransferRun& run, const QStringList& arguments);

    FeatureContext& m_context;
    QTreeView& m_list;
    StatusWindow& m_status;
    TargetPanel& m_target;
};

}  // namespace gantrel
