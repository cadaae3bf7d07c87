#include "install/InstallPanel.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QTimer>

#include "base/AppPaths.h"
#include "base/BalloonNotices.h"
#include "base/BusyPointer.h"
#include "base/CommonMessages.h"
#include "base/ControlHold.h"
#include "base/DialogService.h"
#include "base/FeatureContext.h"
#include "base/JobList.h"
#include "base/MainWindowShell.h"
#include "base/Settings.h"
#include "base/SharedFileDialog.h"
#include "base/TextRoom.h"
#include "exec/CommandLine.h"
#include "install/BatchAdd.h"
#include "install/CompatFlagsMenu.h"
#include "interpret/DiskCheck.h"
#include "interpret/GameTable.h"
#include "interpret/InstallCommand.h"
#include "interpret/OutputInterpreter.h"
#include "interpret/RunState.h"
#include "interpret/TitleRules.h"
#include "jobs/InstallCheck.h"
#include "jobs/StatusWindow.h"
#include "jobs/TransferRun.h"
#include "jobs/VerifyStep.h"
#include "target/LocalDevices.h"
#include "target/TargetPanel.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// The descriptions are the user's language; the patterns after them stay as they are.
QString ImageFilter() {
    return QCoreApplication::translate("gantrel::InstallPanel", "ISO Files (*.iso)") +
           u"|*.iso|"_s +
           QCoreApplication::translate("gantrel::InstallPanel", "CUE Files (*.cue)") +
           u"|*.cue|"_s +
           QCoreApplication::translate("gantrel::InstallPanel", "Nero Burning Image (*.nrg)") +
           u"|*.nrg|"_s +
           QCoreApplication::translate("gantrel::InstallPanel", "RecordNow! Global Image (*.gi)") +
           u"|*.gi|"_s +
           QCoreApplication::translate("gantrel::InstallPanel",
                                       "Sony CD/DVD Generator's Intermediate (*.iml)") +
           u"|*.iml|"_s;
}

}  // namespace

InstallPanel::InstallPanel(FeatureContext& context, QGroupBox& frame, TargetPanel& target,
                           StatusWindow& status)
    : m_context(context), m_target(target), m_status(status) {
    m_ui.setupUi(&frame);
    m_ui.cmbType->addItems({u"CD-ROM"_s, u"DVD-ROM"_s});
    // A startup file's name and a disc's size always show whole.
    KeepRoomFor(*m_ui.txtGameStartup, u"MMMM_000.00"_s);
    KeepRoomFor(*m_ui.txtGameSize, u"0.00GB"_s);
    m_ui.cmbType->setCurrentIndex(1);
    m_compat = new CompatFlagsMenu(&frame);
    // While a command runs the source stays as it was: it may be what the command reads.
    auto* hold = new ControlHold({m_ui.fmSource});
    connect(&m_context.gateway, &ToolGateway::busyChanged, hold, &ControlHold::setHeld);

    connect(m_ui.optISO, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            ChooseImageSource();
        }
    });
    connect(m_ui.optOptical, &QRadioButton::clicked, this, &InstallPanel::ChooseOpticalSource);
    connect(m_ui.cmbOptical, &QComboBox::currentIndexChanged, this, &InstallPanel::DriveSelected);
    connect(m_ui.cmdISO, &QToolButton::clicked, this, &InstallPanel::BrowseImage);
    // Beside "Browse", for many games at once.
    auto* more = new QMenu(m_ui.cmdISO);
    more->setObjectName(u"mnuAddImages"_s);
    QAction* folder = more->addAction(tr("Add a Folder of Images to the Job Queue..."));
    folder->setObjectName(u"mnuAddFolder"_s);
    connect(folder, &QAction::triggered, this, &InstallPanel::AddFolder);
    m_ui.cmdISO->setMenu(more);
    connect(m_ui.txtISO, &QLineEdit::textChanged, this,
            [this](const QString& path) { m_ui.cmdCompat->setEnabled(!path.isEmpty()); });
    connect(m_ui.cmdCompat, &QPushButton::clicked, this, &InstallPanel::OpenCompatFlags);
    connect(m_ui.cmdInstall, &QPushButton::clicked, this, &InstallPanel::InstallNow);
    connect(m_ui.cmdAddGame, &QPushButton::clicked, this, &InstallPanel::AddToJobQueue);
    connect(m_ui.cmdMakeISO, &QPushButton::clicked, this, &InstallPanel::MakeIso);
    connect(m_ui.txtGameName, &QLineEdit::textChanged, this, &InstallPanel::ShowNameLimit);
    ShowNameLimit(QString());
    // Enter in the name box queues the game, as "Add to Job Queue" does, whether or not the
    // button can be clicked.
    connect(m_ui.txtGameName, &QLineEdit::returnPressed, this, &InstallPanel::AddToJobQueue);
}

InstallPanel::~InstallPanel() = default;

void InstallPanel::ShowNameLimit(const QString& name) {
    const KeptTitle title = TitleAsKept(name);
    m_ui.lblNameLimit->setText(QString::number(title.bytes) + u'/' +
                               QString::number(kMaxTitleBytes));
    QPalette colours = m_ui.lblNameLimit->palette();
    // Grey while the whole title is kept, red once the tool would cut it.
    colours.setColor(QPalette::WindowText,
                     title.cut.isEmpty()
                         ? m_ui.txtGameName->palette().color(QPalette::Disabled, QPalette::Text)
                         : QColor(0xC0, 0x00, 0x00));
    m_ui.lblNameLimit->setPalette(colours);
    // Only the weight is the label's own: the rest of the font follows the window's.
    QFont weight;
    weight.setBold(!title.cut.isEmpty());
    m_ui.lblNameLimit->setFont(weight);
    const QString tip =
        title.cut.isEmpty()
            ? tr("The tool keeps the first %1 bytes of a title.").arg(kMaxTitleBytes)
            : tr("The tool keeps the first %1 bytes of a title: \"%2\" will be cut, and the "
                 "game will be called \"%3\".")
                  .arg(QString::number(kMaxTitleBytes), title.cut, title.kept);
    m_ui.lblNameLimit->setToolTip(tip);
    m_ui.lblNameLimit->setAccessibleDescription(tip);
    m_ui.txtGameName->setToolTip(title.cut.isEmpty() ? QString() : tip);
    m_ui.txtGameName->setAccessibleDescription(m_ui.txtGameName->toolTip());
}

void InstallPanel::EnableInstallButtons(bool enable) {
    m_ui.cmdInstall->setEnabled(enable);
    m_ui.cmdAddGame->setEnabled(enable);
}

void InstallPanel::ListOpticalDrives(const QList<ListedDrive>& drives) {
    for (const ListedDrive& drive : drives) {
        const QSignalBlocker quiet(m_ui.cmbOptical);  // listing selects nothing to read
        m_ui.cmbOptical->addItem(drive.entryText, drive.device);
        m_ui.cmbOptical->setCurrentIndex(-1);
    }
}

bool InstallPanel::FallBackWhenNoOpticalDrive() {
    if (!m_ui.optOptical->isChecked() || m_ui.cmbOptical->count() > 0) {
        return false;
    }
    m_ui.optISO->setChecked(true);
    return true;
}

DiscSource InstallPanel::CurrentDiscSource() const {
    return {m_ui.optOptical->isChecked(), m_ui.cmbOptical->currentIndex() >= 0,
            m_ui.optISO->isChecked() ? m_ui.txtISO->text() : QString()};
}

void InstallPanel::ShowDiscInfo(const QString& startup, const QString& name,
                                const QString& sizeText, const QString& mediaType) {
    m_ui.txtGameStartup->setText(startup);
    m_ui.txtGameName->setText(name);
    m_ui.txtGameSize->setText(sizeText);
    // The type the tool read from the disc decides inject_cd or inject_dvd; where it does not
    // tell, the user's choice stands.
    const int entry = mediaType.isEmpty() ? -1 : m_ui.cmbType->findText(mediaType);
    if (entry >= 0) {
        m_ui.cmbType->setCurrentIndex(entry);
    }
    m_ui.cmdCompat->setEnabled(true);
    if (m_ui.optOptical->isChecked()) {
        m_ui.cmdMakeISO->setEnabled(true);
    }
}

void InstallPanel::ClearDriveSelection() {
    {
        const QSignalBlocker quiet(m_ui.cmbOptical);
        m_ui.cmbOptical->setCurrentIndex(-1);
    }
    ForgetDisc();
}

// No disc is read any more: nothing can be dumped, and the details of the last disc read do not
// describe the drive now chosen, if any.
void InstallPanel::ForgetDisc() {
    m_ui.cmdMakeISO->setEnabled(false);
    if (m_ui.optOptical->isChecked()) {
        ClearGameDetails(true, false);
        m_ui.cmdCompat->setEnabled(false);
    }
}

QString InstallPanel::SourceArgument() const {
    if (m_ui.optISO->isChecked()) {
        return m_ui.txtISO->text();
    }
    return m_ui.cmbOptical->currentIndex() >= 0 ? m_ui.cmbOptical->currentData().toString()
                                                : QString();
}

QString InstallPanel::CompatFlagsArgument() const {
    return m_compat->FlagsArgument();
}

void InstallPanel::ClearCompatFlags() {
    m_compat->ClearFlags();
}

void InstallPanel::ClearGameDetails(bool size, bool type) {
    m_ui.txtGameName->clear();
    m_ui.txtGameStartup->clear();
    if (size) {
        m_ui.txtGameSize->clear();
    }
    if (type) {
        m_ui.cmbType->setCurrentIndex(1);  // DVD-ROM
    }
}

void InstallPanel::ChooseImageSource() {
    {
        const QSignalBlocker quiet(m_ui.cmbOptical);
        m_ui.cmbOptical->setCurrentIndex(-1);
    }
    m_ui.cmbOptical->setEnabled(false);
    m_ui.cmdISO->setEnabled(true);
    m_ui.txtISO->setEnabled(true);
    ClearGameDetails(false, false);  // the size shown stays
    m_ui.cmdCompat->setEnabled(false);
    m_ui.cmdMakeISO->setEnabled(false);
    ClearCompatFlags();
}

void InstallPanel::ChooseOpticalSource() {
    ToolSession session = m_context.gateway.Begin();
    if (!session) {
        // Another command has the tool: the option goes back to the source on the screen.
        const QSignalBlocker blockImage(m_ui.optISO);
        const QSignalBlocker blockOptical(m_ui.optOptical);
        (m_ui.cmbOptical->isEnabled() ? m_ui.optOptical : m_ui.optISO)->setChecked(true);
        return;
    }
    if (!FileExists(ToolPath())) {
        m_context.dialogs.warning(ToolNotFoundMessage());
        m_ui.optISO->setChecked(true);
        return;
    }
    m_ui.txtISO->clear();
    m_ui.txtISO->setEnabled(false);
    m_ui.cmdISO->setEnabled(false);
    ClearGameDetails(true, true);
    m_ui.cmbOptical->setEnabled(true);
    m_ui.cmdCompat->setEnabled(false);
    m_ui.cmdMakeISO->setEnabled(false);  // the drives are listed anew: no disc is read yet
    const int remembered = m_ui.cmbOptical->currentIndex();
    {
        const QSignalBlocker quiet(m_ui.cmbOptical);
        m_ui.cmbOptical->clear();
    }
    ListDrives(session);
    if (m_ui.cmbOptical->count() > 0 && remembered != -1 && remembered < m_ui.cmbOptical->count()) {
        m_ui.cmbOptical->setCurrentIndex(remembered);  // and its disc is read again
        ReadDiscInfo(session, m_ui.cmbOptical->currentData().toString());
    }
    ClearCompatFlags();
}

void InstallPanel::ListDrives(ToolSession& session) {
    RunState& state = m_context.runState;
    if (session.ToolHas(u"query"_s)) {
        state.opticalQuery = true;
        session.HDL_Command(QStringList{u"query"_s});
    } else {
        // The tool cannot list the drives (its Linux builds): the system's, read the same way.
        const DeviceListing listing = ListLocalDevices(session, QString(), false);
        state.opticalQuery = true;
        m_context.interpreter.ReadDeviceListing(listing);
    }
    // The answer is read before the command returns; one that never came is not awaited.
    state.opticalQuery = false;
}

void InstallPanel::DriveSelected(int index) {
    if (index < 0) {
        return;
    }
    // What was read of another drive's disc does not describe this one.
    ForgetDisc();
    ToolSession session = m_context.gateway.Begin();
    if (!session) {
        return;  // another command has the tool; this one is read by the next choice
    }
    if (!FileExists(ToolPath())) {
        m_context.dialogs.warning(ToolNotFoundMessage());
        return;
    }
    ReadDiscInfo(session, m_ui.cmbOptical->itemData(index).toString());
}

void InstallPanel::BrowseImage() {
    ToolSession session = m_context.gateway.Begin();
    if (!session) {
        return;  // another command has the tool: the click changes nothing
    }
    if (!FileExists(ToolPath())) {
        m_context.dialogs.warning(ToolNotFoundMessage());
        return;
    }
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.filter = ImageFilter();
    request.defaultSuffix = u"*.iso"_s;
    request.mustExist = true;
    request.initialDirectory = ReadSetting(SettingKey::DefaultISO);
    const std::optional<QStringList> chosen = m_context.fileDialog.ChooseMany(request);
    if (!chosen || chosen->isEmpty() || chosen->constFirst().isEmpty()) {
        // A source chosen before is dropped.
        m_ui.txtISO->clear();
        ClearGameDetails(true, true);
        m_ui.cmdCompat->setEnabled(false);
        return;
    }
    if (chosen->size() == 1) {
        ShowImage(session, chosen->constFirst());
        return;
    }
    BatchAdd(m_context, *m_ui.cmdISO->window()).AddImages(session, *chosen, BatchChoices());
}

void InstallPanel::ShowImage(ToolSession& session, const QString& path) {
    if (!m_ui.optISO->isChecked()) {
        m_ui.optISO->setChecked(true);
    }
    ClearCompatFlags();
    m_ui.txtISO->setText(path);
    ReadDiscInfo(session, path);
}

BatchAdd::Choices InstallPanel::BatchChoices() const {
    return {m_target.TargetArgument(), m_ui.cmbType->currentText() == u"DVD-ROM"_s,
            m_ui.cmbType->currentText(), CompatFlagsArgument()};
}

void InstallPanel::UseImage(const QString& path) {
    ToolSession session = m_context.gateway.Begin();
    if (!session) {
        return;
    }
    if (!FileExists(ToolPath())) {
        m_context.dialogs.warning(ToolNotFoundMessage());
        return;
    }
    ShowImage(session, path);
}

void InstallPanel::QueueImages(const QStringList& paths) {
    ToolSession session = m_context.gateway.Begin();
    if (!session) {
        return;
    }
    if (!FileExists(ToolPath())) {
        m_context.dialogs.warning(ToolNotFoundMessage());
        return;
    }
    QStringList images;
    for (const QString& path : paths) {
        if (QFileInfo(path).isDir()) {
            images += BatchAdd::ImagesIn(path);
        } else {
            images.append(path);
        }
    }
    BatchAdd(m_context, *m_ui.cmdISO->window()).AddImages(session, images, BatchChoices());
}

void InstallPanel::AddFolder() {
    const std::optional<QString> folder = m_context.dialogs.folder(
        tr("Add the images of a folder to the job queue"), ReadSetting(SettingKey::DefaultISO));
    if (!folder || folder->isEmpty()) {
        return;
    }
    QueueImages({*folder});
}

void InstallPanel::ReadDiscInfo(ToolSession& session, const QString& source) {
    RunState& state = m_context.runState;
    BusyPointer busy;
    state.discInfoQuery = true;
    const CommandResult read =
        session.HDL_Command(DiscInfoArguments(source, session.ToolHas(u"cdvd_info2"_s)));
    // Its answer came before the command returned, or will not come: no later output is read
    // as its answer.
    state.discInfoQuery = false;
    if (read.timedOut) {
        m_context.dialogs.warning(NoAnswerMessage(source, false, AnswerTimeoutSeconds()));
    }
}

void InstallPanel::OpenCompatFlags() {
    m_compat->OpenAt(m_ui.cmdCompat->mapToGlobal(QPoint(0, m_ui.cmdCompat->height())));
}

bool InstallPanel::InstallSourceAndNameGiven() {
    if (m_ui.optISO->isChecked() && m_ui.txtISO->text().isEmpty()) {
        m_context.dialogs.warning(tr("Please select an ISO to install."));
        return false;
    }
    if (m_ui.optOptical->isChecked() && m_ui.cmbOptical->currentText().isEmpty()) {
        m_context.dialogs.warning(
            tr("Please select an optical drive with a PS2 game cd\\dvd in it."));
        return false;
    }
    if (m_ui.txtGameName->text().isEmpty()) {  // a name of blanks is a name
        m_context.dialogs.warning(tr("Please enter a name for the game to be added."));
        return false;
    }
    return true;
}

InstallPieces InstallPanel::InstallPiecesNow() const {
    return {m_ui.cmbType->currentText() == u"DVD-ROM"_s,
            m_target.TargetArgument(),
            m_ui.txtGameName->text(),
            SourceArgument(),
            m_ui.txtGameStartup->text(),
            CompatFlagsArgument()};
}

void InstallPanel::ResetForNextGame() {
    ClearCompatFlags();
    m_ui.cmdCompat->setEnabled(false);
    m_ui.txtISO->clear();
    m_ui.txtGameName->clear();
    m_ui.txtGameStartup->clear();
    m_ui.txtGameSize->clear();
    m_ui.cmbType->setCurrentIndex(1);  // DVD-ROM
    ClearDriveSelection();             // and no disc is read any more
}

void InstallPanel::InstallNow() {
    ToolSession session = m_context.gateway.Begin();
    if (!session) {
        return;  // another command has the tool: the click changes nothing
    }
    if (!FileExists(ToolPath())) {
        m_context.dialogs.warning(ToolNotFoundMessage());
        return;
    }
    if (!InstallSourceAndNameGiven()) {
        return;
    }
    const InstallPieces pieces = InstallPiecesNow();
    RunState& state = m_context.runState;
    TransferRun run(m_context, m_status, m_target);

    NotifyByBalloon(m_context.notices, tr("Installing %1").arg(pieces.name));
    state.singleInstall = true;
    m_status.ShowJob(tr("Installing %1").arg(pieces.name), tr("Currently on Job 1 of 1"));
    run.Begin();

    state.transferActive = true;
    state.commandFinished = true;
    state.cancelRequested = false;
    state.transferOutcome.clear();
    const int messagesBefore = m_context.interpreter.messagesShown();
    run.Changing(pieces.target);
    const QStringList arguments = InstallArguments(pieces);
    // Made before the transfer: the image is read for its digest while the tool reads it anyway.
    std::unique_ptr<VerifyStep> verify =
        m_status.VerifyChecked() ? VerifyStep::For(arguments) : nullptr;
    session.HDL_Command(arguments);
    // Its outcome was read before the command returned (or it was cancelled).
    state.singleInstall = false;
    QString outcome = state.transferOutcome;
    GameOnDisk onDisk = GameOnDisk::Unknown;
    if (outcome == u"Error (Must restart hdld_svr.elf)"_s) {
        run.ConsoleLost(pieces.target);  // nothing can be read from it until it is reloaded
    } else if (!state.cancelRequested) {
        // The disk tells what the install came to: complete only when it lists the game, as
        // the type and with the flags asked, and after a failure whether anything of it is
        // left. The table read is the one the window then shows.
        GameTable table;
        const QString seen = CheckInstalled(session, pieces.target, ExpectedFromInstall(pieces),
                                            u"install"_s, &table);
        run.TableRead(pieces.target, table);
        if (seen == kConsoleSilentCheck) {
            run.ConsoleLost(pieces.target);  // a second read would wait as long again
        }
        if (outcome == u"Complete"_s) {
            if (!seen.isEmpty()) {
                outcome = seen;
            } else if (m_status.VerifyChecked()) {
                // Ticked during the transfer: the image's digest is worked out alongside.
                if (!verify) {
                    verify = VerifyStep::For(arguments);
                }
                if (verify) {
                    outcome = verify->Run(session, m_status, StatusPlace{}, table);
                }
            }
        } else if (table.diskRead()) {
            onDisk = ListedGame(table, pieces.name) ? GameOnDisk::Listed : GameOnDisk::Absent;
        }
    }
    const bool told = m_context.interpreter.messagesShown() != messagesBefore;

    // The window's controls as they were, then the panel ready for the next game (in this
    // order, so that the restore cannot enable what the reset disabled).
    m_context.shell.SetControlsEnabled(true);
    ResetForNextGame();
    if (!state.cancelRequested) {
        run.EndActions(session);
    }
    run.Finish(session);
    state.transferActive = false;
    // Told once the main window is back, so that a message stands above it.
    if (!state.cancelRequested && IsCompleteResult(outcome)) {
        TellDone(m_context.notices, m_context.dialogs,
                 tr("Installation of %1 complete!").arg(pieces.name));
    }

    // An install that did not complete is never passed over in silence.
    const QString verifyFailed = verify ? verify->failureMessage() : QString();
    if (!verifyFailed.isEmpty()) {
        m_context.dialogs.warning(verifyFailed);
    } else if (!state.cancelRequested && !IsCompleteResult(outcome) && !told) {
        m_context.dialogs.warning(InstallFailureMessage(pieces.name, outcome, onDisk));
    }
}

void InstallPanel::AddToJobQueue() {
    if (!InstallSourceAndNameGiven()) {
        return;
    }
    const InstallPieces pieces = InstallPiecesNow();
    m_context.jobs.AddJob({u"Install"_s, pieces.source, pieces.target, pieces.name,
                           m_ui.txtGameStartup->text(), m_ui.cmbType->currentText(), pieces.flags},
                          JoinArguments(InstallArguments(pieces)));
    ResetForNextGame();
    NotifyByBalloon(m_context.notices, tr("Job added to job queue"));
}

void InstallPanel::MakeIso() {
    if (!FileExists(ToolPath())) {
        m_context.dialogs.warning(ToolNotFoundMessage());
        return;
    }
    // Only the disc of a drive chosen now is dumped, never a drive left out of the line.
    if (!m_ui.optOptical->isChecked() || m_ui.cmbOptical->currentIndex() < 0) {
        m_ui.cmdMakeISO->setEnabled(false);
        m_context.dialogs.warning(
            tr("Please select an optical drive with a PS2 game cd\\dvd in it."));
        return;
    }
    const QString name = m_ui.txtGameName->text();
    if (name.trimmed().isEmpty()) {
        m_context.dialogs.warning(tr("Please enter a name for the game."));
        return;
    }
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.filter = ImageFilter();
    request.defaultSuffix = u"*.iso"_s;
    request.confirmOverwrite = true;
    request.fileName = ImageFileNameFor(name);
    request.initialDirectory = ReadSetting(SettingKey::DefaultISO);
    const std::optional<QString> chosen = m_context.fileDialog.Choose(request);
    if (!chosen || chosen->isEmpty()) {
        return;
    }
    // A file already there stays until the dump has completed: the job runner writes the new
    // image beside it and only then puts it in its place, as the user agreed.
    const QString drive = SourceArgument();
    m_context.jobs.AddJob({u"Make ISO"_s, drive, *chosen, name, {}, {}, {}},
                          JoinArguments(DumpArguments(drive, *chosen)));
    NotifyByBalloon(m_context.notices, tr("Job added to job queue"));
}

}  // namespace gantrel
