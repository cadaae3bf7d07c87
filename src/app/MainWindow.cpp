#include "app/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "app/AppContext.h"
#include "app/ScreenFit.h"
#include "base/ButtonKeys.h"
#include "base/DialogService.h"
#include "base/JobList.h"
#include "base/ListViewRoom.h"
#include "base/PlainTextLabels.h"
#include "base/ProgramFont.h"
#include "base/ProgramIcon.h"
#include "base/Settings.h"
#include "base/TextRoom.h"
#include "base/WindowGeometry.h"
#include "base/WindowPlace.h"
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
    u"chkOutput"_s, u"optInstall"_s,  u"optBrowse"_s,  u"optJobQueue"_s,  u"cmdMinimize"_s,
    u"fmMain"_s,    u"fmInstall"_s,   u"fmBrowse"_s,   u"fmJob"_s,        u"fmOutput"_s,
    u"txtOutput"_s, u"txtCommand"_s,  u"lblCommand"_s, u"fmNavigation"_s, u"lstHD"_s,
    u"lstJob"_s,    u"cmdControls"_s, u"mnuStatus"_s,  u"mnuExit"_s};

// Set once the application's own event loop runs (MainLoopStarted).
bool g_mainLoopRunning = false;

// The controls of a frame that the Tab key reaches, in the order the frame's form gives them.
QList<QWidget*> FocusOrderIn(QWidget& frame) {
    QList<QWidget*> order;
    for (QWidget* widget = frame.nextInFocusChain(); widget != &frame;
         widget = widget->nextInFocusChain()) {
        if (frame.isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) &&
            widget->focusProxy() == nullptr && !order.contains(widget)) {
            order.append(widget);
        }
    }
    return order;
}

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

    m_gateway.setEndOfRunCheck([this](const CommandResult& run) {
        EndOfTransferCheck(m_context.runState, m_context.jobs,
                           {run.exitCode, run.crashed, run.outputSeen, run.lastMessage});
    });
    connect(&m_stdIO, &cStdIO::Drained, &m_activity, &ActivityView::flush);

    createMenus();
    m_tray = std::make_unique<TrayIcon>(*this, *m_mnuSystray);
    connect(m_tray.get(), &TrayIcon::doubleClicked, this, &MainWindow::ShowFromTray);
    createPanels();
    m_fit = new ScreenFit(*this, m_ui, m_target->ui());

    ShowLabelsAsPlainText(*this);
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);  // no button is drawn as the default one
    }
    EnterClicksFocusedButtons(*this);
    LetButtonsNarrowToTheirText(*this);
    connectNavigation();
    createShortcuts();
    orderTabs();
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
    m_status = std::make_unique<StatusWindow>(m_features);
    m_games = std::make_unique<GameListPanel>(m_features, *m_ui.fmBrowse, *m_target, *m_mnuBackup,
                                              *m_status);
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
    m_mnuSettings = m_mnuSystray->addAction(tr("Settings && Tools"));
    m_mnuSettings->setObjectName(u"mnuSettings"_s);
    m_mnuSystray->addSeparator()->setObjectName(u"mnuBar7"_s);
    m_mnuMinimize = m_mnuSystray->addAction(tr("Minimize"));
    m_mnuMinimize->setObjectName(u"mnuMinimize"_s);
    // While a transfer hides the main window, its status window is always one click away.
    m_mnuStatus = m_mnuSystray->addAction(tr("Show Status Window"));
    m_mnuStatus->setObjectName(u"mnuStatus"_s);
    m_mnuStatus->setVisible(false);
    m_mnuSystray->addSeparator()->setObjectName(u"mnuBar5"_s);
    m_mnuExit = m_mnuSystray->addAction(tr("Exit"));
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
            ShowPanel(Panel::Install);
        }
    });
    connect(m_ui.optBrowse, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            ShowPanel(Panel::Browse);
        }
    });
    connect(m_ui.optJobQueue, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            ShowPanel(Panel::JobQueue);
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

// The Job Queue frame covers the whole upper part of the window; the frames it covers are
// hidden meanwhile, so that neither the Tab key nor a screen reader reaches what cannot be
// seen.
void MainWindow::ShowPanel(Panel panel) {
    const bool jobQueue = panel == Panel::JobQueue;
    if (jobQueue && !m_ui.fmJob->isVisibleTo(this)) {
        m_panelBeforeJobQueue = m_ui.fmBrowse->isVisibleTo(this) ? Panel::Browse : Panel::Install;
    }
    const bool focusInJobQueue = m_ui.fmJob->isAncestorOf(focusWidget());
    m_ui.fmJob->setVisible(jobQueue);
    m_ui.fmMain->setVisible(!jobQueue);
    m_ui.fmNavigation->setVisible(!jobQueue);
    m_ui.fmInstall->setVisible(panel == Panel::Install);
    m_ui.fmBrowse->setVisible(panel == Panel::Browse);
    if (!jobQueue && focusInJobQueue) {
        // Back from the Job Queue, the keyboard is where the user left the navigation.
        (panel == Panel::Browse ? m_ui.optBrowse : m_ui.optInstall)->setFocus();
    }
}

// Back to the panel that showed before the Job Queue.
void MainWindow::GoBackToMainWindow() {
    (m_panelBeforeJobQueue == Panel::Browse ? m_ui.optBrowse : m_ui.optInstall)->setChecked(true);
}

void MainWindow::createShortcuts() {
    const auto shortcut = [this](const QKeySequence& keys, auto action) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    // Each as its button does it: nothing while the button cannot be clicked.
    shortcut(QKeySequence(Qt::Key_F5), [this] { m_target->ui().cmdAttach->click(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { RequestExit(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_O), [this] {
        QToolButton& browse = *m_install->ui().cmdISO;
        if (browse.isEnabled()) {
            m_ui.optInstall->setChecked(true);  // the image chosen is shown there
            browse.click();
        }
    });
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        shortcut(QKeySequence(Qt::CTRL | enter), [this] {
            if (m_ui.fmInstall->isVisible()) {
                m_install->ui().cmdInstall->click();
            }
        });
    }
    // Delete in the game list deletes the games selected there.
    QTreeView& games = *m_games->ui().lstHD;
    auto* remove = new QShortcut(QKeySequence(QKeySequence::Delete), &games);
    remove->setContext(Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, [this] { m_games->ui().cmdDelete->click(); });
}

void MainWindow::orderTabs() {
    QList<QWidget*> order;
    for (QWidget* frame :
         {static_cast<QWidget*>(m_ui.fmMain), static_cast<QWidget*>(m_ui.fmNavigation),
          static_cast<QWidget*>(m_ui.fmInstall), static_cast<QWidget*>(m_ui.fmBrowse),
          static_cast<QWidget*>(m_ui.fmJob), static_cast<QWidget*>(m_ui.fmOutput)}) {
        order += FocusOrderIn(*frame);
    }
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

// The window's controls in their order: the form's named widgets, then the menu entries and
// the timer. Lines and menu separators have no enabled state and are left out. The entries of
// the copy-to-disk menu come and go with the listings: their group stands for them.
void MainWindow::collectControls() {
    QList<QObject*> controls;
    for (QWidget* widget : findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        // What only holds a layout (the scrolling upper part) is no control.
        if (name.isEmpty() || name.startsWith(u"qt_"_s) || name.startsWith(u"Line"_s) ||
            qobject_cast<QMenu*>(widget) != nullptr || widget->property("layoutOnly").toBool()) {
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

QSize MainWindow::DesignedSize(bool activityShown) {
    return ClientSizeForOuterTwips(kWidthTwips,
                                   activityShown ? kHeightWithActivityTwips : kHeightTwips);
}

void MainWindow::SetActivityViewShown(bool shown) {
    if (shown == m_activityShown) {
        return;
    }
    m_activityShown = shown;
    const QSize before = size();
    const int spacing = m_ui.mainLayout->spacing();
    if (shown) {
        m_ui.fmOutput->show();
        m_fit->setActivityShown(true);
        layout()->activate();  // the least the window can be, with the view
        m_activityRoom = qMax(m_activityRoom, m_ui.fmOutput->minimumSizeHint().height() + spacing);
        // No taller than the screen, where the panels can scroll instead.
        resize(before.width(), qMax(minimumHeight(), qMin(before.height() + m_activityRoom,
                                                          m_fit->ScreenRoom().height())));
        // Grown at the bottom, it stays on its screen: up as far as the screen's bottom needs.
        if (const QScreen* display = screen()) {
            const QRect area = display->availableGeometry();
            const int below =
                pos().y() + OuterSizeForClient(size()).height() - (area.y() + area.height());
            if (below > 0) {
                move(pos().x(), qMax(area.y(), pos().y() - below));
            }
        }
        return;
    }
    // The room it had, given again when it is shown again.
    if (isVisible()) {
        m_activityRoom = m_ui.fmOutput->height() + spacing;
    }
    m_ui.fmOutput->hide();
    m_fit->setActivityShown(false);
    layout()->activate();
    resize(before.width(), qMax(minimumHeight(), before.height() - m_activityRoom));
}

void MainWindow::PlaceAtStart() {
    // The panels lie in a scroll area, out of reach of the window's own layout: what their
    // layouts last worked out may be older than their texts and fonts.
    for (QLayout* part : m_ui.upperPart->findChildren<QLayout*>()) {
        part->invalidate();
    }
    m_fit->ChooseArrangement();
    layout()->activate();
    // As designed where the screen and the content leave it that room; centred on the screen.
    const QSize start = DesignedSize(m_activityShown)
                            .expandedTo(minimumSize())
                            .boundedTo(m_fit->ScreenRoom())
                            .expandedTo(minimumSize());
    resize(start);
    if (const QScreen* display = screen()) {
        const QRect area = display->availableGeometry();
        const QSize outer = OuterSizeForClient(start);
        move(area.x() + area.width() / 2 - outer.width() / 2,
             area.y() + area.height() / 2 - outer.height() / 2);
    }
}

void MainWindow::StartUp() {
    m_tray->AddTrayIcon();
    PlaceAtStart();

    // Shown, the activity view grows the window at the bottom.
    m_ui.chkOutput->setChecked(ReadSettingNumber(SettingKey::ViewOutput) == 1);
    // Where the user left the window, when that is on a screen of this desktop.
    RestoreWindowPlace(*this, SettingKey::MainWindowGeometry);

    const QString address = ReadSetting(SettingKey::IP);
    m_target->ShowAddress(address.isEmpty() ? kDefaultConsoleAddress : address);

    m_games->SetColumnWidths();
    m_jobQueue->SetColumnWidths();
    KeepColumnWidths(*m_games->ui().lstHD, SettingKey::BrowseColumns);
    KeepColumnWidths(*m_jobQueue->ui().lstJob, SettingKey::JobColumns);
    ShowCutCellsInTips(*m_games->ui().lstHD);
    ShowCutCellsInTips(*m_jobQueue->ui().lstJob);
    KeepHeadersWhole(*m_games->ui().lstHD);
    KeepHeadersWhole(*m_jobQueue->ui().lstJob);
    show();
    KeepWindowPlace(*this, SettingKey::MainWindowGeometry);
    if (QWindow* window = windowHandle()) {
        connect(window, &QWindow::screenChanged, m_fit, &ScreenFit::ChooseArrangement);
    }
}

void MainWindow::Minimize() {
    if (m_tray->available()) {
        hide();
    } else {
        showMinimized();  // without a tray the window must stay reachable
    }
    //: The tray menu's entry that shows the hidden main window again.
    m_mnuMinimize->setText(tr("Maximize"));
}

void MainWindow::ToggleMinimize() {
    if (m_mnuMinimize->text() != tr("Minimize")) {
        ShowFromTray();
    } else {
        Minimize();
    }
}

void MainWindow::ShowFromTray() {
    showNormal();
    raise();
    activateWindow();
    m_mnuMinimize->setText(tr("Minimize"));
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
    // The keyboard comes back to the control it was on: a disabled control passes the focus
    // on, and a keyboard user would otherwise start again from the top of the window.
    if (!enable) {
        m_focusBeforeLock = focusWidget();
    }
    m_lock.SetControlsEnabled(enable);
    m_mnuStatus->setVisible(!enable);
    if (enable && m_focusBeforeLock && m_focusBeforeLock->isEnabled() &&
        m_focusBeforeLock->isVisibleTo(this)) {
        m_focusBeforeLock->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::RequestExit() {
    if (m_context.runState.transferActive || m_gateway.transferRunning()) {
        const MessageAnswer answer = m_context.dialogs.message(
            {tr("A transfer is running. Exit anyway? %1 is stopped the way Ctrl+C stops it, and "
                "the game it is writing is removed.")
                 .arg(ToolFileName()),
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

bool MainWindow::ShowsBalloons() const {
    return m_tray->showsMessages();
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
