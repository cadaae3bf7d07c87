#pragma once

#include <QString>
#include <QWidget>

#include "interpret/TransferProgress.h"
#include "jobs/ProgressPacer.h"
#include "ui_StatusWindow.h"

namespace gantrel {

struct FeatureContext;

// The status window that accompanies every transfer: progress of the current job and of the
// whole run, time remaining, speed, the command being run, and what to do when all jobs are
// complete. Its Cancel ends the run: the tool is interrupted, so that it stops cleanly, and
// the window says so until the tool has ended; a tool that will not stop can then be ended at
// once. A transfer whose console stops answering asks whether to keep waiting. Shown for a
// transfer, it has the focus on Cancel.
class StatusWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 6375;
    static constexpr int kHeightTwips = 2175;

    explicit StatusWindow(FeatureContext& context, QWidget* parent = nullptr);

    Ui::frmStatus& ui() { return m_ui; }

    // Each transfer loads the end-of-run boxes (and "Verify installs") from config.cfg; what the
    // user changes in the window holds for this run only. "Shutdown PS2" only with a networked
    // target.
    void LoadEndActions(bool networkedTarget);
    // The running job: the command line or the game being installed, and which of how many.
    void ShowJob(const QString& job, const QString& task);
    // The fields a progress report writes, a few times a second at most: the latest report
    // wins, and the end of a job shows at once.
    void ShowProgress(const ProgressDisplay& display);
    // Those fields as before any report: a new transfer never shows the last one's figures.
    void ResetProgress();
    // The next job of a queue begins: its own bar, time and speed start empty; the overall
    // figure stays.
    void ResetJobProgress();
    // Centred over `over` and shown, without blocking it.
    void ShowOver(const QWidget& over);

    // The end-of-run boxes as they stand now.
    bool PowerOffPs2Checked() const;
    bool ShutdownChecked() const;
    bool StandbyChecked() const;
    // "Verify installs": whether the installs and copies of this run are read back and compared
    // (config.cfg's choice at the start of the run; the user may change it while it runs).
    bool VerifyChecked() const;
    // The end of the run: "Shutdown PC" wins over "Standby PC"; nothing when neither is checked.
    void ShutdownOrStandby() const;

    // "Cancel": only while a transfer's tool runs; once it has ended nothing is undone.
    void Cancel();

    // Shown over the main window when asked for from the tray during a transfer.
    void ShowAgain();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ReserveCaptionRoom();
    void TransferRunningChanged(bool running);
    // The focus on Cancel as the window is shown for a transfer, or waiting for it.
    void FocusCancel();
    // "Shutdown PC" and "Standby PC" exclude each other: the one just checked stays.
    void KeepExclusive(QCheckBox& checked, QCheckBox& other);
    // The notice below the controls (a stalled console, a tool being stopped), or none; the
    // window grows to hold it.
    void ShowNotice(QWidget* notice);
    void ToolStopping(bool stopping);
    void StopOverdue();
    void ApplyProgress(const ProgressDisplay& display);

    FeatureContext& m_context;
    Ui::frmStatus m_ui;
    ProgressPacer m_pacer;
};

}  // namespace gantrel
