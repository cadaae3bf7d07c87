#include "jobs/StatusWindow.h"

#include <QCloseEvent>
#include <QPushButton>

#include "base/AppPaths.h"
#include "base/FeatureContext.h"
#include "base/PlainTextLabels.h"
#include "base/ProgramFont.h"
#include "base/ProgramIcon.h"
#include "base/Settings.h"
#include "base/WindowGeometry.h"
#include "base/WindowKeys.h"
#include "exec/ToolGateway.h"
#include "interpret/RunState.h"
#include "jobs/VerifyStep.h"
#include "platform/SystemPower.h"

using namespace Qt::StringLiterals;

namespace gantrel {

StatusWindow::StatusWindow(FeatureContext& context, QWidget* parent)
    // A window of its own on the task bar that can be minimised there: while a transfer hides
    // the main window it is the way back to the program.
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_context(context),
      m_pacer([this](const ProgressDisplay& display) { ApplyProgress(display); }) {
    m_ui.setupUi(this);
    setWindowIcon(ProgramIcon());
    FollowProgramFont(*this);
    ShowLabelsAsPlainText(*this);
    ShowNotice(nullptr);
    // Labels and check boxes on light grey, in the dark text that grey was chosen for, on a
    // dark desktop too.
    const QList<QWidget*> onGrey = {
        m_ui.lblRemaining,   m_ui.lblTask,     m_ui.lblJob,     m_ui.fmEndActions, m_ui.Label1,
        m_ui.chkShutdownPS2, m_ui.chkShutdown, m_ui.chkStandby, m_ui.chkVerify,    m_ui.lblSpeed};
    // Styles fill a check box with the window's or the button's colour, and write it in one of
    // the three colours of text.
    for (QWidget* widget : onGrey) {
        QPalette colours = widget->palette();
        for (const QPalette::ColorRole text :
             {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            colours.setColor(QPalette::Active, text, Qt::black);
            colours.setColor(QPalette::Inactive, text, Qt::black);
            colours.setColor(QPalette::Disabled, text, QColor(0x80, 0x80, 0x80));
        }
        colours.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
        colours.setColor(QPalette::Button, QColor(0xE0, 0xE0, 0xE0));
        widget->setPalette(colours);
    }
    // Both buttons plain: neither is drawn as the default one, and Enter clicks the one that
    // has the focus.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    HandleWindowKeys(*this, nullptr, {});
    connect(m_ui.cmdStop, &QPushButton::clicked, this, &StatusWindow::Cancel);
    connect(m_ui.cmdMinimize, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(m_ui.chkShutdown, &QCheckBox::clicked, this,
            [this] { KeepExclusive(*m_ui.chkShutdown, *m_ui.chkStandby); });
    connect(m_ui.chkStandby, &QCheckBox::clicked, this,
            [this] { KeepExclusive(*m_ui.chkStandby, *m_ui.chkShutdown); });

    // Cancel acts on a running transfer only: before it, between jobs and during the checks
    // after one there is nothing to cancel that would not undo what is done.
    ToolGateway& gateway = m_context.gateway;
    m_ui.cmdStop->setEnabled(false);
    connect(&gateway, &ToolGateway::transferRunningChanged, this,
            &StatusWindow::TransferRunningChanged);
    connect(&gateway, &ToolGateway::transferStalled, this,
            [this](bool stalled) { ShowNotice(stalled ? m_ui.fmStalled : nullptr); });
    connect(&gateway, &ToolGateway::toolStopping, this, &StatusWindow::ToolStopping);
    connect(&gateway, &ToolGateway::stopOverdue, this, &StatusWindow::StopOverdue);
    connect(m_ui.cmdKeepWaiting, &QPushButton::clicked, &gateway, &ToolGateway::KeepWaiting);
    connect(m_ui.cmdStopStalled, &QPushButton::clicked, this, &StatusWindow::Cancel);
    connect(m_ui.cmdEndNow, &QPushButton::clicked, &gateway, &ToolGateway::EndToolNow);

    ReserveCaptionRoom();
    // The designed size, or what the texts need at the desktop's font, style and scale, and
    // with a notice shown.
    KeepFittedToContents(*this, QSize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips)));
}

// Each frame has the room for its caption with the largest percentage from the start, so
// that the window keeps its width while a transfer counts up; both are as wide.
void StatusWindow::ReserveCaptionRoom() {
    int width = 0;
    for (QGroupBox* frame : {m_ui.fmCurrent, m_ui.fmOverall}) {
        const QString title = frame->title();
        const QString base = frame == m_ui.fmCurrent ? tr("Current Job") : tr("Overall Completion");
        frame->setMinimumWidth(0);
        frame->setTitle(base + u" - 100%"_s);
        width = qMax(width, frame->minimumSizeHint().width());
        frame->setTitle(title);
    }
    for (QGroupBox* frame : {m_ui.fmCurrent, m_ui.fmOverall}) {
        frame->setMinimumWidth(width);
    }
}

void StatusWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        ReserveCaptionRoom();
    }
    QWidget::changeEvent(event);
}

// Cancel can be pressed only while the tool transfers. The window's focus waits on the window
// itself until then (Space on a box would tick it), and goes to Cancel as it can be pressed;
// when Cancel cannot be pressed between two jobs, the focus waits for it again.
void StatusWindow::TransferRunningChanged(bool running) {
    if (!running && focusWidget() == m_ui.cmdStop) {
        setFocus(Qt::OtherFocusReason);
    }
    m_ui.cmdStop->setEnabled(running);
    if (running && (focusWidget() == nullptr || focusWidget() == this)) {
        m_ui.cmdStop->setFocus(Qt::OtherFocusReason);
    }
}

void StatusWindow::FocusCancel() {
    if (m_ui.cmdStop->isEnabled()) {
        m_ui.cmdStop->setFocus(Qt::OtherFocusReason);
    } else {
        setFocus(Qt::OtherFocusReason);
    }
}

void StatusWindow::ShowNotice(QWidget* notice) {
    m_ui.fmStalled->setVisible(notice == m_ui.fmStalled);
    m_ui.fmStopping->setVisible(notice == m_ui.fmStopping);
}

void StatusWindow::ToolStopping(bool stopping) {
    if (!stopping) {
        ShowNotice(nullptr);
        return;
    }
    m_ui.lblStopping->setText(
        tr("Stopping %1: it ends at its next step and removes what it had begun.")
            .arg(ToolFileName()));
    m_ui.cmdEndNow->hide();
    ShowNotice(m_ui.fmStopping);
}

// The tool ignores the interrupt (it does while it waits on the network): the user may end it
// at once, knowing what that can leave behind.
void StatusWindow::StopOverdue() {
    m_ui.lblStopping->setText(tr("%1 has not stopped yet. End Now ends it at once, which can "
                                 "leave a half-written game on the disk.")
                                  .arg(ToolFileName()));
    m_ui.cmdEndNow->show();
    ShowNotice(m_ui.fmStopping);
}

void StatusWindow::ShowAgain() {
    showNormal();
    raise();
    activateWindow();
    FocusCancel();
}

void StatusWindow::KeepExclusive(QCheckBox& checked, QCheckBox& other) {
    if (checked.isChecked() && other.isChecked()) {
        other.setChecked(false);
    }
}

void StatusWindow::LoadEndActions(bool networkedTarget) {
    m_ui.chkShutdownPS2->setEnabled(networkedTarget);
    m_ui.chkShutdownPS2->setChecked(networkedTarget &&
                                    ReadSettingNumber(SettingKey::TurnOffPS2) == 1);
    // Each as a click would set it: with both settings on, the run starts in standby's favour.
    m_ui.chkShutdown->setChecked(ReadSettingNumber(SettingKey::TurnOffPC) == 1);
    KeepExclusive(*m_ui.chkShutdown, *m_ui.chkStandby);
    m_ui.chkStandby->setChecked(ReadSettingNumber(SettingKey::StandbyPC) == 1);
    KeepExclusive(*m_ui.chkStandby, *m_ui.chkShutdown);
    m_ui.chkVerify->setChecked(VerifyInstallsChosen());
}

bool StatusWindow::VerifyChecked() const {
    return m_ui.chkVerify->isChecked();
}

void StatusWindow::ShowJob(const QString& job, const QString& task) {
    m_ui.lblJob->setText(job);
    m_ui.lblTask->setText(task);
}

void StatusWindow::ShowProgress(const ProgressDisplay& display) {
    m_pacer.offer(display);
}

void StatusWindow::ApplyProgress(const ProgressDisplay& display) {
    if (display.remaining) {
        m_ui.lblRemaining->setText(*display.remaining);
    }
    if (display.speed) {
        m_ui.lblSpeed->setText(*display.speed);
    }
    m_ui.prgCurrent->setValue(display.current);
    m_ui.fmCurrent->setTitle(display.currentCaption);
    m_ui.prgOverall->setValue(display.overall);
    m_ui.fmOverall->setTitle(display.overallCaption);
    setWindowTitle(display.windowCaption);
}

void StatusWindow::ResetProgress() {
    ResetJobProgress();
    m_ui.prgOverall->setValue(0);
    m_ui.fmOverall->setTitle(tr("Overall Completion"));
    //: The status window's caption before the first progress report.
    setWindowTitle(tr("Status"));
}

void StatusWindow::ResetJobProgress() {
    m_pacer.drop();
    m_ui.prgCurrent->setValue(0);
    m_ui.fmCurrent->setTitle(tr("Current Job"));
    //: No figure yet: "n/a" stands for "not available".
    m_ui.lblRemaining->setText(tr("Time remaining n/a"));
    //: No figure yet: "n/a" stands for "not available".
    m_ui.lblSpeed->setText(tr("Speed: n/a"));
}

void StatusWindow::ShowOver(const QWidget& over) {
    CentreOver(*this, over);
    FocusCancel();
    showNormal();
    raise();
}

bool StatusWindow::PowerOffPs2Checked() const {
    return m_ui.chkShutdownPS2->isChecked();
}

bool StatusWindow::ShutdownChecked() const {
    return m_ui.chkShutdown->isChecked();
}

bool StatusWindow::StandbyChecked() const {
    return m_ui.chkStandby->isChecked();
}

void StatusWindow::ShutdownOrStandby() const {
    if (ShutdownChecked()) {
        platform::ShutdownComputer();
    } else if (StandbyChecked()) {
        platform::StandbyComputer();
    }
}

void StatusWindow::Cancel() {
    if (!m_context.gateway.transferRunning()) {
        return;
    }
    RunState& state = m_context.runState;
    state.cancelRequested = true;
    state.singleInstall = false;
    state.transferActive = false;
    // The tool gets what Ctrl+C sends and stops soon, removing the half-written game; its
    // further output is not read. The transfer returns once the tool has ended.
    m_context.gateway.InterruptTransfer();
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
