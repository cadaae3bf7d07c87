#include "jobs/StatusWindow.h"

#include <QCloseEvent>
#include <QPushButton>

#include "base/FeatureContext.h"
#include "base/PlainTextLabels.h"
#include "base/ProgramIcon.h"
#include "base/WindowGeometry.h"
#include "interpret/RunState.h"

namespace gantrel {

StatusWindow::StatusWindow(FeatureContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_context(context) {
    m_ui.setupUi(this);
    setWindowIcon(ProgramIcon());
    setFont(DesignFont());
    ShowLabelsAsPlainText(*this);
    SetFixedOuterSize(*this, kWidthTwips, kHeightTwips);
    // Labels and check boxes on light grey.
    const QList<QWidget*> onGrey = {m_ui.lblRemaining, m_ui.lblTask,        m_ui.lblJob,
                                    m_ui.Label1,       m_ui.chkShutdownPS2, m_ui.chkShutdown,
                                    m_ui.chkStandby,   m_ui.lblSpeed};
    for (QWidget* widget : onGrey) {
        QPalette colours = widget->palette();
        colours.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
        widget->setPalette(colours);
    }
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
    }
    connect(m_ui.cmdMinimize, &QPushButton::clicked, this, &QWidget::showMinimized);
}

// Closing the window during a transfer only minimizes it; the run goes on.
void StatusWindow::closeEvent(QCloseEvent* event) {
    if (m_context.runState.transferActive) {
        event->ignore();
        showMinimized();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace gantrel
