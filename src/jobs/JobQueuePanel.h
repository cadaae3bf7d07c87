#pragma once

#include <QObject>

#include "ui_JobQueueFrame.h"

class QGroupBox;

namespace gantrel {

struct FeatureContext;

// The Job Queue panel: the job list and the buttons that run and edit it.
class JobQueuePanel : public QObject {
    Q_OBJECT
public:
    // Fills `frame` with the panel's controls and shows the job list in it.
    JobQueuePanel(FeatureContext& context, QGroupBox& frame);

    Ui::JobQueueFrame& ui() { return m_ui; }
    // The columns' widths, as the program's start sets them.
    void SetColumnWidths();

Q_SIGNALS:
    // "Go Back to Main Window".
    void goBackRequested();

private:
    FeatureContext& m_context;
    Ui::JobQueueFrame m_ui;
};

}  // namespace gantrel
