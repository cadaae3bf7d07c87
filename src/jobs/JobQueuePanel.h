#pragma once

#include <QObject>
#include <memory>

#include "ui_JobQueueFrame.h"

class QGroupBox;

namespace gantrel {

class JobRunner;
class StatusWindow;
class TargetPanel;
struct FeatureContext;

// The Job Queue panel: the job list and the buttons that run and edit it. "Start Job Queue",
// "Remove Job" and "Clear Jobs" are enabled together when a job is appended and disabled
// together when the panel empties the list.
class JobQueuePanel : public QObject {
    Q_OBJECT
public:
    // Fills `frame` with the panel's controls and shows the job list in it. The queue runs
    // under `status` and reads `target` again when it is done.
    JobQueuePanel(FeatureContext& context, QGroupBox& frame, StatusWindow& status,
                  TargetPanel& target);
    ~JobQueuePanel() override;

    Ui::JobQueueFrame& ui() { return m_ui; }
    // The columns' widths, as the program's start sets them.
    void SetColumnWidths();

    // "Start Job Queue".
    void StartJobQueue();
    // "Remove Job": the current row, when it is selected.
    void RemoveJob();
    // "Clear Jobs".
    void ClearJobs();
    // A right click on the list: the current row's command line, to view or edit.
    void EditCommand();

Q_SIGNALS:
    // "Go Back to Main Window".
    void goBackRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EnableQueueButtons(bool enable);

    FeatureContext& m_context;
    Ui::JobQueueFrame m_ui;
    std::unique_ptr<JobRunner> m_runner;
};

}  // namespace gantrel
