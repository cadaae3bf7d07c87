#include "app/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <cstdlib>

#include "app/AppContext.h"
#include "base/DialogService.h"
#include "base/JobList.h"
#include "base/ListViewRoom.h"
#include "base/PlainTextLabels.h"
#include "base/ProgramFont.h"
#include "base/ProgramIcon.h"
#include "base/Settings.h"
#include "base/WindowGeometry.h"
#include "desktop/AboutWindow.h"
#include "desktop/TrayIcon.h"
#include "exec/CommandLine.h"
#include "games/GameListPanel.h"
#include "install/BatchAdd.h"
#include "install/CompatFlagsMenu.h"
#include "install/InstallPanel.h"
#include "jobs/JobQueuePanel.h"
#include "jobs/StatusWindow.h"
#include "settings/SettingsWindow.h"
#include "target/PingHost.h"
#include "target/TargetPanel.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// Controls that stay usable while a transfer locks the window: the user can still switch
// panels, look at the job queue and go back, scroll the lists, toggle the activity view and
// hide the window; and from the tray, bring the status window back and exit.
const QSet<QString> kAlwaysEnabled = {
    u"chkOutput"_s,  u"optInstall"_s, u"optBrowse"_s,  u"optJobQueue"_s,  u"cmdMinimize"_s,
    u"fmMain"_s,     u"fmInstall"_s,  u"fmBrowse"_s,   u"fmJob"_s,        u"fmOutput"_s,
    u"txtOutput"_s,  u"txtCommand"_s, u"lblCommand"_s, u"fmNavigation"_s, u"lstHD"_s,
    u"lstJob"_s,     u"cmdControls"_s, u"mnuStatus"_s,  u"mnuExit"_s};

// Set once the application's own event loop runs (MainLoopStarted).
bool g_mainLoopRunning = false;

void EndProgramNow() {
    // With no command running the event loop can simply be left; inside a command's wait, or
    // in a dialog of the start before the application's loop runs (leaving that dialog's loop
    // would only go on with the start), the program ends at once, as the exit steps promise
    // (settings are written the moment they change, so nothing is left to save).
    if (g_mainLoopRunning && QThread::currentThread()->loopLevel() <= 1) {
        QCoreApplication::exit(0);
        return;
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace

void MainWindow::MainLoopStarted() {
    g_mainLoopRunning = true;
}

Ui::frmMain MainWindow::SetUpForm(QWidget* form) {
    Ui::frmMain ui;
    ui.setupUi(form);
    return ui;
}

MainWindow::MainWindow(AppContext& context, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_interpreter(context.runState, context.jobs, context.dialogs, *this),
      m_activity(*m_ui.txtCommand, *m_ui.txtOutput),
      m_gateway(
          m_stdIO, context.dialogs, m_activity,
          [this](QStringView chunk) { m_interpreter.InterpretToolOutput(chunk); },
          [this](QByteArrayView records) { return m_interpreter.MayActOn(records); },
          [this](QByteArrayView record) { return m_interpreter.Superseded(record); }),
      m_fileDialog(context.dialogs),
      m_features{context.dialogs,  m_fileDialog, m_gateway,     *this,
                 context.runState, context.jobs, m_interpreter, *this},
      m_endProgram(EndProgramNow) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setWindowIcon(ProgramIcon());
    FollowProgramFont(*this);
    FollowOutputFont(*m_ui.txtOutput);
    SetOutputColours();
    SetActivityViewShown(false);

    m_gateway.setEndOfRunCheck([this](const CommandResult& run) {
        EndOfTransferCheck(m_context.runState, m_context.jobs,
                           {run.exitCode, run.crashed, run.outputSeen, run.lastMessage});
    });
    connect(&m_stdIO, &cStdIO::Drained, &m_activity, &ActivityView::flush);

    createMenus();
    m_tray = std::make_unique<TrayIcon>(*this, *m_mnuSystray);
    connect(m_tray.get(), &TrayIcon::doubleClicked, this, &MainWindow::ShowFromTray);
    createPanels();
    giveRoom();

    ShowLabelsAsPlainText(*this);
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);  // no button is drawn as the default one
    }
    connectNavigation();
    collectControls();
    setAcceptDrops(true);
    // Asked to end by the system or a terminal (a logout, kill, Ctrl+C): the exit steps, as
    // Exit takes them, so that a running tool is interrupted rather than orphaned.
    connect(&m_terminationRequests, &platform::TerminationRequests::requested, this,
            &MainWindow::ExitProgram);
}

// Each panel fills its frame of the window; what one tells, the others hear.
void MainWindow::createPanels() {
    m_target = std::make_unique<TargetPanel>(m_features, *m_ui.fmMain, *m_mnuBackup, *m_mnuHDD);
    m_games = std::make_unique<GameListPanel>(m_features, *m_ui.fmBrowse, *m_target, *m_mnuBackup);
    m_status = std::make_unique<StatusWindow>(m_features);
    m_about = std::make_unique<AboutWindow>();
    m_install = std::make_unique<InstallPanel>(m_features, *m_ui.fmInstall, *m_target, *m_status);
    m_jobQueue = std::make_unique<JobQueuePanel>(m_features, *m_ui.fmJob, *m_status, *m_target);

    // What the target frame discards is no longer listed, and nothing acts on it.
    connect(m_target.get(), &TargetPanel::contentsDiscarded, m_games.get(),
            &GameListPanel::ForgetGames);
    connect(m_target.get(), &TargetPanel::contentsDiscarded, m_install.get(),
            [this] { m_install->EnableInstallButtons(false); });
    connect(m_target.get(), &TargetPanel::gameCountCleared, m_games.get(),
            &GameListPanel::ClearGameCount);
    connect(m_target.get(), &TargetPanel::installHeld, m_install.get(),
            [this] { m_install->EnableInstallButtons(false); });
    connect(m_jobQueue.get(), &JobQueuePanel::goBackRequested, this,
            &MainWindow::GoBackToMainWindow);
}

MainWindow::~MainWindow() = default;

QList<QAction*> MainWindow::mnuHDD() const {
    return m_mnuHDD->actions();
}

QMenu& MainWindow::mnuCompat() {
    return m_install->compatMenu();
}

const QList<QAction*>& MainWindow::mnuFlags() const {
    return m_install->compatMenu().flags();
}

QTimer& MainWindow::tmrCompat() {
    return m_install->compatMenu().keepUpTimer();
}

void MainWindow::createMenus() {
    m_mnuSystray = new QMenu(u"systraymenu"_s, this);
    m_mnuSystray->setObjectName(u"mnuSystray"_s);
    m_mnuSettings = m_mnuSystray->addAction(u"Settings && Tools"_s);
    m_mnuSettings->setObjectName(u"mnuSettings"_s);
    m_mnuSystray->addSeparator()->setObjectName(u"mnuBar7"_s);
    m_mnuMinimize = m_mnuSystray->addAction(u"Minimize"_s);
    m_mnuMinimize->setObjectName(u"mnuMinimize"_s);
    // While a transfer hides the main window, its status window is always one click away.
    m_mnuStatus = m_mnuSystray->addAction(u"Show Status Window"_s);
    m_mnuStatus->setObjectName(u"mnuStatus"_s);
    m_mnuStatus->setVisible(false);
    m_mnuSystray->addSeparator()->setObjectName(u"mnuBar5"_s);
    m_mnuExit = m_mnuSystray->addAction(u"Exit"_s);
    m_mnuExit->setObjectName(u"mnuExit"_s);
    connect(m_mnuSettings, &QAction::triggered, this, &MainWindow::OpenSettings);
    connect(m_mnuMinimize, &QAction::triggered, this, &MainWindow::ToggleMinimize);
    connect(m_mnuStatus, &QAction::triggered, this, [this] { m_status->ShowAgain(); });
    connect(m_mnuExit, &QAction::triggered, this, &MainWindow::RequestExit);

    // The destination disks of "Copy to HDD": one entry per PS2 disk of the last listing of
    // the local disks, which makes them anew. The group holds them for the transfer lock.
    m_mnuBackup = new QMenu(u"mnuBackup"_s, this);
    m_mnuBackup->setObjectName(u"mnuBackup"_s);
    m_mnuHDD = new QActionGroup(m_mnuBackup);
    m_mnuHDD->setObjectName(u"mnuHDD"_s);
    m_mnuHDD->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
}

void MainWindow::connectNavigation() {
    connect(m_ui.optInstall, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            m_ui.fmInstall->show();
            m_ui.fmBrowse->hide();
            m_ui.fmJob->hide();
        }
    });
    connect(m_ui.optBrowse, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            m_ui.fmInstall->hide();
            m_ui.fmBrowse->show();
            m_ui.fmJob->hide();
        }
    });
    connect(m_ui.optJobQueue, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            m_ui.fmJob->show();
            m_ui.fmJob->raise();
        }
    });
    connect(m_ui.chkOutput, &QCheckBox::toggled, this, [this](bool checked) {
        SetActivityViewShown(checked);
        WriteSetting(SettingKey::ViewOutput, checked ? u"1"_s : u"0"_s);
    });
    connect(m_ui.cmdMinimize, &QPushButton::clicked, this, &MainWindow::Minimize);
    connect(m_ui.cmdSettings, &QPushButton::clicked, this, &MainWindow::OpenSettings);
    connect(m_ui.cmdAbout, &QPushButton::clicked, this, &MainWindow::OpenAbout);
    connect(m_ui.cmdExit, &QPushButton::clicked, this, &MainWindow::RequestExit);
}

// Back to the panel that showed before the Job Queue.
void MainWindow::GoBackToMainWindow() {
    if (m_ui.fmInstall->isVisibleTo(this)) {
        m_ui.optInstall->setChecked(true);
    }
    if (m_ui.fmBrowse->isVisibleTo(this)) {
        m_ui.optBrowse->setChecked(true);
    }
}

// The window's controls in their order: the form's named widgets, then the menu entries and
// the timer. Lines and menu separators have no enabled state and are left out. The entries of
// the copy-to-disk menu come and go with the listings: their group stands for them.
void MainWindow::collectControls() {
    QList<QObject*> controls;
    for (QWidget* widget : findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(u"qt_"_s) || name.startsWith(u"Line"_s) ||
            qobject_cast<QMenu*>(widget) != nullptr) {
            continue;
        }
        controls.append(widget);
    }
    CompatFlagsMenu& compat = m_install->compatMenu();
    const auto addEntries = [&controls](const QMenu& menu) {
        for (QAction* action : menu.actions()) {
            if (!action->isSeparator()) {
                controls.append(action);
            }
        }
    };
    addEntries(*m_mnuSystray);
    controls.append(m_mnuHDD);
    addEntries(compat);
    controls.append(&compat.keepUpTimer());
    m_lock.setControls(controls, kAlwaysEnabled);
}

void MainWindow::SetOutputColours() {
    // The output box is black with text in the window-background colour; under a dark
    // desktop palette that colour is dark too, and the text is light grey instead.
    const QColor background = QApplication::palette().color(QPalette::Base);
    QPalette outputColours = m_ui.txtOutput->palette();
    outputColours.setColor(QPalette::Base, Qt::black);
    outputColours.setColor(QPalette::Text,
                           background.lightness() >= 128 ? background : QColor(0xd8, 0xd8, 0xd8));
    m_ui.txtOutput->setPalette(outputColours);
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange) {
        SetOutputColours();  // the desktop went light or dark
    }
}

void MainWindow::giveRoom() {
    using Take = MainWindowRoom::Take;
    Ui::BrowseFrame& browse = m_games->ui();
    m_room.add(*m_ui.fmBrowse, Take::GrowWidth | Take::GrowPanelHeight);
    m_room.add(*browse.lstHD, Take::GrowWidth | Take::GrowPanelHeight);
    for (QWidget* button :
         {browse.cmdBackupPC, browse.cmdBackupPS2, browse.cmdBackupHDD, browse.cmdDelete}) {
        m_room.add(*button, Take::MovePanelDown);
    }
    Ui::JobQueueFrame& jobs = m_jobQueue->ui();
    m_room.add(*m_ui.fmJob, Take::GrowWidth | Take::GrowPanelHeight);
    m_room.add(*jobs.lstJob, Take::GrowWidth | Take::GrowPanelHeight);
    m_room.add(*jobs.cmdControls, Take::MoveRight);
    for (QWidget* button : {jobs.cmdStart, jobs.cmdRemove, jobs.cmdClear}) {
        m_room.add(*button, Take::MovePanelDown);
    }
    // Hidden, the activity view lies below the window's bottom edge, wherever that is.
    m_room.add(*m_ui.fmOutput, Take::GrowWidth | Take::MovePanelDown | Take::GrowActivityHeight);
    m_room.add(*m_ui.txtCommand, Take::GrowWidth);
    m_room.add(*m_ui.txtOutput, Take::GrowWidth | Take::GrowActivityHeight);
}

QSize MainWindow::DesignedSize(bool activityShown) {
    return ClientSizeForOuterTwips(kWidthTwips,
                                   activityShown ? kHeightWithActivityTwips : kHeightTwips);
}

void MainWindow::SetActivityViewShown(bool shown) {
    // The room the user gave the window is kept; the designed size is the least it can be.
    const QSize extra = m_extraRoom;
    m_activityShown = shown;
    const QSize designed = DesignedSize(shown);
    setMinimumSize(designed);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_extraRoom = extra;  // a new minimum may have resized the window already and lost it
    resize(designed + extra);
    m_room.layOut(extra, shown);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_extraRoom = (size() - DesignedSize(m_activityShown)).expandedTo(QSize(0, 0));
    m_room.layOut(m_extraRoom, m_activityShown);
}

void MainWindow::StartUp() {
    m_tray->AddTrayIcon();
    SetActivityViewShown(false);
    m_ui.fmJob->move(TwipsToPixels(120), 0);

    // Centred on the screen for the window's outer size.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const QSize outer = OuterSizeForClient(size());
        move(area.x() + area.width() / 2 - outer.width() / 2,
             area.y() + area.height() / 2 - outer.height() / 2);
    }

    m_ui.chkOutput->setChecked(ReadSettingNumber(SettingKey::ViewOutput) == 1);

    const QString address = ReadSetting(SettingKey::IP);
    m_target->ShowAddress(address.isEmpty() ? kDefaultConsoleAddress : address);

    m_games->SetColumnWidths();
    m_jobQueue->SetColumnWidths();
    KeepColumnWidths(*m_games->ui().lstHD, SettingKey::BrowseColumns);
    KeepColumnWidths(*m_jobQueue->ui().lstJob, SettingKey::JobColumns);
    ShowCutCellsInTips(*m_games->ui().lstHD);
    ShowCutCellsInTips(*m_jobQueue->ui().lstJob);
    show();
}

void MainWindow::Minimize() {
    if (m_tray->available()) {
        hide();
    } else {
        showMinimized();  // without a tray the window must stay reachable
    }
    m_mnuMinimize->setText(u"Maximize"_s);
}

void MainWindow::ToggleMinimize() {
    if (m_mnuMinimize->text() != u"Minimize"_s) {
        ShowFromTray();
    } else {
        Minimize();
    }
}

void MainWindow::ShowFromTray() {
    showNormal();
    raise();
    activateWindow();
    m_mnuMinimize->setText(u"Minimize"_s);
}

void MainWindow::BringForward() {
    // The status window is shown for the whole of a transfer, and only then.
    if (m_context.runState.transferActive || m_status->isVisible()) {
        if (m_status->isMinimized()) {
            m_status->showNormal();
        }
        m_status->show();
        m_status->raise();
        m_status->activateWindow();
        return;
    }
    ShowFromTray();
}

void MainWindow::OpenSettings() {
    if (m_settings == nullptr) {
        return;
    }
    m_settings->Open();
    CentreOver(*m_settings, *this);
    m_settings->show();
    m_settings->raise();
}

void MainWindow::OpenAbout() {
    m_about->Open(windowTitle(), &m_gateway);
}

void MainWindow::SetControlsEnabled(bool enable) {
    m_lock.SetControlsEnabled(enable);
    m_mnuStatus->setVisible(!enable);
}

void MainWindow::RequestExit() {
    if (m_context.runState.transferActive || m_gateway.transferRunning()) {
        const MessageAnswer answer = m_context.dialogs.message(
            {u"A transfer is running. Exit anyway? "_s + ToolFileName() +
                 u" is stopped the way Ctrl+C stops it, and the game it is writing is "
                 u"removed."_s,
             MessageIcon::Warning, MessageButtons::YesNo});
        if (answer != MessageAnswer::Yes) {
            return;
        }
    }
    ExitProgram();
}

void MainWindow::ExitProgram() {
    if (ReadSettingNumber(SettingKey::ClosePS2) == 1 && !m_target->isLocalTarget()) {
        const QString address = m_target->Address();
        if (PingHost(address) != -1) {
            // Straight on the runner: a busy runner refuses it, and the program ends anyway.
            m_stdIO.setWorkingDirectory(ToolWorkingDir());
            m_stdIO.ExecuteCommand(ToolPath(), {u"poweroff"_s, address});
        }
    }
    m_tray->RemoveTrayIcon();
    // A tool still running is stopped the way Ctrl+C stops it, never left behind.
    m_stdIO.Shutdown(m_exitGraceMs);
    // Rows added so far by a batch cut short by the exit are kept.
    m_context.jobs.FinishBatches();
    m_endProgram();
}

bool MainWindow::CanTakeDrop(const QList<QUrl>& urls) {
    if (urls.isEmpty()) {
        return false;
    }
    for (const QUrl& url : urls) {
        const QFileInfo file(url.toLocalFile());
        if (!url.isLocalFile() ||
            !(file.isDir() || (file.isFile() && BatchAdd::IsImageFile(file.filePath())))) {
            return false;
        }
    }
    return true;
}

void MainWindow::TakeDrop(const QList<QUrl>& urls) {
    QStringList paths;
    for (const QUrl& url : urls) {
        paths.append(url.toLocalFile());
    }
    if (paths.size() == 1 && QFileInfo(paths.constFirst()).isFile()) {
        m_ui.optInstall->setChecked(true);
        m_install->UseImage(paths.constFirst());
        return;
    }
    m_install->QueueImages(paths);
}

// Only what can be taken is accepted, so that the pointer shows a refusal for anything else;
// nothing is taken while the window is locked or the tool is busy.
void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!m_context.runState.transferActive && !m_gateway.busy() && event->mimeData()->hasUrls() &&
        CanTakeDrop(event->mimeData()->urls())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasUrls() || !CanTakeDrop(event->mimeData()->urls())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const QList<QUrl> urls = event->mimeData()->urls();
    // Taken once the drop is over: reading the images runs commands.
    QTimer::singleShot(0, this, [this, urls] { TakeDrop(urls); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    RequestExit();
}

void MainWindow::ListPs2Disks(const QList<ListedDisk>& disks) {
    m_target->ListPs2Disks(disks);
}

void MainWindow::ListOpticalDrives(const QList<ListedDrive>& drives) {
    m_install->ListOpticalDrives(drives);
}

bool MainWindow::FallBackWhenNoOpticalDrive() {
    return m_install->FallBackWhenNoOpticalDrive();
}

DiscSource MainWindow::CurrentDiscSource() {
    return m_install->CurrentDiscSource();
}

void MainWindow::ShowDiscInfo(const QString& startup, const QString& name, const QString& sizeText,
                              const QString& mediaType) {
    m_install->ShowDiscInfo(startup, name, sizeText, mediaType);
}

void MainWindow::ShowBalloon(const QString& text) {
    m_tray->ShowBalloon(text);
}

void MainWindow::ClearDriveSelection() {
    m_install->ClearDriveSelection();
}

void MainWindow::ShowTransferProgress(const ProgressDisplay& display) {
    m_status->ShowProgress(display);
}

bool MainWindow::StatusMinimized() {
    return m_status->isMinimized();
}

void MainWindow::ListToolsDisks(const QList<ListedDisk>& disks) {
    if (m_settings != nullptr) {
        m_settings->ListToolsDisks(disks);
    }
}

// An answer of hdl_toc reaches three frames: the disk space of the target, the game list, and
// the install buttons, which a summary line enables.
void MainWindow::ShowGameTable(const GameTable& table) {
    m_target->GameTableRead(table.space);
    m_games->ShowGameTable(table);
    if (table.space) {
        m_install->EnableInstallButtons(true);
    }
}

}  // namespace gantrel
