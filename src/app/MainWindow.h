#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/ActivityView.h"
#include "base/BalloonNotices.h"
#include "base/ControlLock.h"
#include "base/FeatureContext.h"
#include "base/MainWindowShell.h"
#include "base/SharedFileDialog.h"
#include "exec/ToolGateway.h"
#include "exec/cStdIO.h"
#include "interpret/InterpreterSink.h"
#include "interpret/OutputInterpreter.h"
#include "platform/ProgramSignals.h"
#include "ui_MainWindow.h"

class QAction;
class QActionGroup;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QUrl;
class QMenu;
class QTimer;

namespace gantrel {

struct AppContext;
class AboutWindow;
class GameListPanel;
class InstallPanel;
class JobQueuePanel;
class ScreenFit;
class SettingsWindow;
class StatusWindow;
class TargetPanel;
class TrayIcon;

// The main window's shell: the frames of the panels (the target, install, browse and job
// queue panels fill their own), the navigation and the activity view. It owns the one process
// runner and the gateway every command goes through, hands the panels their services, and
// wires what one panel tells the others.
class MainWindow : public QWidget,
                   private InterpreterSink,
                   private BalloonNotices,
                   private MainWindowShell {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 9975;
    static constexpr int kHeightTwips = 3750;
    static constexpr int kHeightWithActivityTwips = 6375;

    explicit MainWindow(AppContext& context, QWidget* parent = nullptr);
    ~MainWindow() override;

    Ui::frmMain& ui() { return m_ui; }
    AppContext& context() { return m_context; }
    // The services every feature gets from the composition.
    FeatureContext& features() { return m_features; }
    cStdIO& StdIO() { return m_stdIO; }
    ToolGateway& gateway() { return m_gateway; }
    ActivityView& activityView() { return m_activity; }
    TrayIcon& tray() { return *m_tray; }
    TargetPanel& targetPanel() { return *m_target; }
    GameListPanel& gameListPanel() { return *m_games; }
    InstallPanel& installPanel() { return *m_install; }
    JobQueuePanel& jobQueuePanel() { return *m_jobQueue; }
    // The window that accompanies every transfer.
    StatusWindow& statusWindow() { return *m_status; }
    AboutWindow& aboutWindow() { return *m_about; }

    OutputInterpreter& interpreter() { return m_interpreter; }

    CommandResult HDL_Command(const QStringList& arguments) {
        return m_gateway.HDL_Command(arguments);
    }
    CommandResult HDL_Execute(const QStringList& arguments) {
        return m_gateway.HDL_Execute(arguments);
    }

    // Also offers the status window in the tray menu while a transfer locks the window.
    void SetControlsEnabled(bool enable) override;
    const ControlLock& controlLock() const { return m_lock; }

    // The rest of the startup that concerns this window, after the windows have loaded.
    void StartUp();
    // The activity view shown below the panels or wholly out of sight: the window grows or
    // shrinks at the bottom by its height, and its top-left corner stays.
    void SetActivityViewShown(bool shown);
    // The client size the window starts with, with or without the activity view, where the
    // desktop's font and style leave its content that room; the layouts decide the least.
    static QSize DesignedSize(bool activityShown);

    void setSettingsWindow(SettingsWindow* settings) { m_settings = settings; }

    // The menus of the window: the tray menu, the copy-to-disk menu, the compatibility flags.
    QMenu& mnuSystray() { return *m_mnuSystray; }
    QAction* mnuSettings() const { return m_mnuSettings; }
    QAction* mnuMinimize() const { return m_mnuMinimize; }
    QAction* mnuStatus() const { return m_mnuStatus; }
    QAction* mnuExit() const { return m_mnuExit; }
    QMenu& mnuBackup() { return *m_mnuBackup; }
    // The entries of the copy-to-disk menu, one per PS2 disk listed, in the listing's order.
    QList<QAction*> mnuHDD() const;
    QActionGroup& mnuHDDGroup() { return *m_mnuHDD; }
    QMenu& mnuCompat();
    const QList<QAction*>& mnuFlags() const;
    QTimer& tmrCompat();

    // The window's actions, as its buttons and menu entries run them.
    void Minimize() override;      // hide to the tray
    void ToggleMinimize();         // the tray menu's Minimize / Maximize
    void ShowFromTray() override;  // double-click on the tray icon
    // A later start of the program asks this one to come forward: the status window while a
    // transfer runs, the main window otherwise, as the tray icon's double-click shows it.
    void BringForward();
    void OpenSettings();
    void OpenAbout();
    // "Exit", the tray's Exit and the close box: during a transfer the user is asked first,
    // since the transfer is then stopped.
    void RequestExit();
    // The exit steps themselves (also when the system asks the program to end).
    void ExitProgram();
    // How the exit steps end the program; tests replace it.
    void setEndProgram(std::function<void()> endProgram) { m_endProgram = std::move(endProgram); }
    // Called from the application's own event loop once it runs: before that, the exit steps
    // have no loop of the program's to leave and end it at once.
    static void MainLoopStarted();
    // How long a tool that is still running at exit gets to stop after the interrupt.
    void setExitGraceMs(int ms) { m_exitGraceMs = ms; }

    // Files dropped on the window: one image goes to the install panel, several (or a folder)
    // to the job queue; anything else is refused.
    static bool CanTakeDrop(const QList<QUrl>& urls);
    void TakeDrop(const QList<QUrl>& urls);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createMenus();
    void createPanels();
    void createShortcuts();
    // The frames' controls in reading order, each form's own order after the other.
    void orderTabs();
    void SetOutputColours();
    void connectNavigation();
    void collectControls();
    // The panel the navigation chose, in the upper part of the window.
    enum class Panel { Install, Browse, JobQueue };
    void ShowPanel(Panel panel);
    void GoBackToMainWindow();
    // Where the window starts before the place of the last run is given back: centred on the
    // screen, as large as designed where the screen and the content allow.
    void PlaceAtStart();

    // InterpreterSink
    void ListPs2Disks(const QList<ListedDisk>& disks) override;
    void ListOpticalDrives(const QList<ListedDrive>& drives) override;
    bool FallBackWhenNoOpticalDrive() override;
    void ListToolsDisks(const QList<ListedDisk>& disks) override;
    void ShowGameTable(const GameTable& table) override;
    DiscSource CurrentDiscSource() override;
    void ShowDiscInfo(const QString& startup, const QString& name, const QString& sizeText,
                      const QString& mediaType) override;
    void ClearDriveSelection() override;
    void ShowTransferProgress(const ProgressDisplay& display) override;
    bool StatusMinimized() override;

    // MainWindowShell
    QWidget& mainWindow() override { return *this; }

    // BalloonNotices
    void ShowBalloon(const QString& text) override;
    bool ShowsBalloons() const override;

    static Ui::frmMain SetUpForm(QWidget* form);

    AppContext& m_context;
    Ui::frmMain m_ui = SetUpForm(this);
    QMenu* m_mnuSystray = nullptr;
    QAction* m_mnuSettings = nullptr;
    QAction* m_mnuMinimize = nullptr;
    QAction* m_mnuStatus = nullptr;
    QAction* m_mnuExit = nullptr;
    QMenu* m_mnuBackup = nullptr;
    QActionGroup* m_mnuHDD = nullptr;

    cStdIO m_stdIO;
    OutputInterpreter m_interpreter;
    ActivityView m_activity;
    ToolGateway m_gateway;
    SharedFileDialog m_fileDialog;
    FeatureContext m_features;
    ControlLock m_lock;
    QPointer<QWidget> m_focusBeforeLock;
    std::unique_ptr<TrayIcon> m_tray;
    std::unique_ptr<TargetPanel> m_target;
    std::unique_ptr<GameListPanel> m_games;
    std::unique_ptr<InstallPanel> m_install;
    std::unique_ptr<JobQueuePanel> m_jobQueue;
    std::unique_ptr<StatusWindow> m_status;
    std::unique_ptr<AboutWindow> m_about;
    SettingsWindow* m_settings = nullptr;
    platform::TerminationRequests m_terminationRequests;
    std::function<void()> m_endProgram;
    int m_exitGraceMs = cStdIO::kDefaultExitGraceMs;
    // The height the activity view takes in the window, while it is shown and to give it when
    // it is shown again.
    int m_activityRoom = DesignedSize(true).height() - DesignedSize(false).height();
    bool m_activityShown = false;
    ScreenFit* m_fit = nullptr;
    // The Install or Browse panel, which shows again when the Job Queue closes.
    Panel m_panelBeforeJobQueue = Panel::Install;
};

}  // namespace gantrel
