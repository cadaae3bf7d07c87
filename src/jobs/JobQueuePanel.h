#pragma once

#include <QObject>

#include "ui_JobQueueFrame.h"

class QGroupBox;

namespace gantrel {

struct FeatureContext;

// The Job Queue panel: the job list and the buttons that run and edit it. "Start Job Queue",
// "Remove Job" and "Clear Jobs" are enabled together when a job is appended and disabled
// together when the panel empties the list.
class JobQueuePanel : public QObject {
    Q_OBJECT
public:
    // Fills `frame` with the panel's controls and shows the job list in it.
    JobQueuePanel(FeatureContext& context, QGroupBox& frame);

    Ui::JobQueueFrame& ui() { return m_ui; }
    // The columns' widths, as the program's start sets them.
    void SetColumnWidths();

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
};

}  // namespace gantrel
