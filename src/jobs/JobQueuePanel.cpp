#include "jobs/JobQueuePanel.h"

#include <QGroupBox>

#include "base/FeatureContext.h"
#include "base/JobList.h"
#include "base/WindowGeometry.h"

namespace gantrel {

JobQueuePanel::JobQueuePanel(FeatureContext& context, QGroupBox& frame) : m_context(context) {
    m_ui.setupUi(&frame);
    m_ui.lstJob->setModel(&m_context.jobs);
    connect(m_ui.cmdControls, &QPushButton::clicked, this, &JobQueuePanel::goBackRequested);
}

void JobQueuePanel::SetColumnWidths() {
    const int widths[] = {1000, 1125, 1100, 1375, 1700, 1200, 900, 1000};
    for (int column = 0; column < 8; ++column) {
        m_ui.lstJob->setColumnWidth(column, TwipsToPixels(widths[column]));
    }
}

}  // namespace gantrel
