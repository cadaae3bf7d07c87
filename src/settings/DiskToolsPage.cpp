#include "settings/DiskToolsPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSignalBlocker>

#include "base/AppPaths.h"
#include "base/BalloonNotices.h"
#include "base/BusyPointer.h"
#include "base/CommonMessages.h"
#include "base/DialogService.h"
#include "base/FeatureContext.h"
#include "base/Settings.h"
#include "base/SharedFileDialog.h"
#include "interpret/OutputInterpreter.h"
#include "interpret/RunState.h"
#include "target/LocalDevices.h"
#include "target/PingHost.h"
#include "target/TargetPanel.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

QString TocFilter() {
    return QCoreApplication::translate("DiskToolsPage", "HDLoader TOC File (*.bak)") + u"|*.bak|"_s;
}

// What names a disk entry to the user beyond its list text: its path, size and model.
constexpr int kDiskNameRole = Qt::UserRole + 1;
// Whether an entry's table of contents can be backed up and restored: false for a disk whose
// format is unknown. Kept beside the entry, whose text is in the user's language.
constexpr int kTocRole = Qt::UserRole + 2;

QString DiskName(const ListedDisk& disk) {
    return disk.model.isEmpty() ? disk.entryText : disk.entryText + u"  "_s + disk.model;
}

// Shown in the tool's words when it refused: nothing else would tell.
void TellFailure(DialogService& dialogs, const QString& couldNot, const CommandResult& result) {
    if (result.failed()) {
        dialogs.warning(ToolFailedMessage(couldNot, result));
    }
}

}  // namespace

DiskToolsPage::DiskToolsPage(FeatureContext& context, Ui::frmSettings& ui, QWidget& window,
                             TargetPanel& target)
    : m_context(context), m_ui(ui), m_window(window), m_target(target) {
    QObject::connect(m_ui.cmdRefresh, &QPushButton::clicked, &window, [this] { Refresh(); });
    QObject::connect(m_ui.cmbHD, &QComboBox::currentIndexChanged, &window,
                     [this](int index) { EntrySelected(index); });
    QObject::connect(m_ui.cmdFormat, &QPushButton::clicked, &window, [this] { FormatDrive(); });
    QObject::connect(m_ui.cmdBackupTOC, &QPushButton::clicked, &window, [this] { BackupToc(); });
    QObject::connect(m_ui.cmdRestoreTOC, &QPushButton::clicked, &window, [this] { RestoreToc(); });
}

void DiskToolsPage::Clear() {
    m_ui.cmbHD->clear();
    m_networkEntryPresent = false;
    m_ui.cmdFormat->setEnabled(false);
    m_ui.cmdBackupTOC->setEnabled(false);
    m_ui.cmdRestoreTOC->setEnabled(false);
}

void DiskToolsPage::Refresh() {
    ToolSession session = m_context.gateway.Begin();
    if (!session) {
        return;  // another command has the tool: the click changes nothing
    }
    if (!FileExists(ToolPath())) {
        m_context.dialogs.warning(ToolNotFoundMessage());
        return;
    }
    Refresh(session);
}

void DiskToolsPage::Refresh(ToolSession& session) {
    Clear();
    RunState& state = m_context.runState;
    if (session.ToolHas(u"query"_s)) {
        state.toolsHddQuery = true;
        session.HDL_Command(QStringList{u"query"_s});
    } else {
        // The tool cannot list the disks (its Linux builds): the system's, asked of the tool.
        const DeviceListing listing =
            ListLocalDevices(session, ReadSetting(SettingKey::OtherDevice));
        state.toolsHddQuery = true;
        m_context.interpreter.ReadDeviceListing(listing);
    }
    // The answer was read before the command returned, or will not come.
    state.toolsHddQuery = false;
    const QString address = m_target.Address();
    m_networkEntryPresent = !address.isEmpty();
    if (m_networkEntryPresent) {
        m_ui.cmbHD->addItem(address);
    }
    if (m_ui.cmbHD->count() == 0) {
        Clear();
    } else if (m_ui.cmbHD->currentIndex() < 0) {
        m_ui.cmbHD->setCurrentIndex(0);
    }
    EntrySelected(m_ui.cmbHD->currentIndex());
}

void DiskToolsPage::ListToolsDisks(const QList<ListedDisk>& disks) {
    for (const ListedDisk& disk : disks) {
        m_ui.cmbHD->addItem(disk.toolsEntryText, disk.device);
        m_ui.cmbHD->setItemData(m_ui.cmbHD->count() - 1, DiskName(disk), kDiskNameRole);
        m_ui.cmbHD->setItemData(m_ui.cmbHD->count() - 1, disk.ps2Formatted || disk.needsPermission,
                                kTocRole);
        // The table read to list a disk is the one the main window shows, when it shows it.
        if (disk.table && m_target.ShowTableRead(disk.device, *disk.table)) {
            m_shownTableRead = true;
        }
    }
    if (!disks.isEmpty()) {
        m_ui.cmbHD->setCurrentIndex(0);
    }
}

bool DiskToolsPage::ConsoleSelected() const {
    return m_networkEntryPresent && m_ui.cmbHD->currentIndex() == m_ui.cmbHD->count() - 1;
}

void DiskToolsPage::EntrySelected(int index) {
    if (index < 0) {
        m_ui.cmdFormat->setEnabled(false);
        return;
    }
    // The console's entry has no such mark: its table can always be asked for.
    const QVariant mark = m_ui.cmbHD->itemData(index, kTocRole);
    const bool toc = !mark.isValid() || mark.toBool();
    m_ui.cmdBackupTOC->setEnabled(toc);
    m_ui.cmdRestoreTOC->setEnabled(toc);
    // Only a disk is formatted: the console's address names none.
    m_ui.cmdFormat->setEnabled(!ConsoleSelected());
}

QString DiskToolsPage::TargetArgument(bool backup) const {
    if (ConsoleSelected()) {
        return backup ? m_target.Address() : m_ui.cmbHD->currentText();
    }
    return m_ui.cmbHD->currentData().toString();
}

bool DiskToolsPage::ConsoleReady(const QString& address) {
    if (!ConsoleSelected() || PingHost(address) != -1) {
        return true;
    }
    m_context.dialogs.warning(ConsoleNotFoundMessage(address));
    m_context.runState.tocQuery = false;
    return false;
}

void DiskToolsPage::FormatDrive() {
    const int index = m_ui.cmbHD->currentIndex();
    if (index < 0 || ConsoleSelected()) {
        return;  // only a listed disk can be formatted
    }
    ToolSession session = m_context.gateway.Begin();
    if (!session) {
        m_context.dialogs.message({ToolGateway::BusyMessage(), MessageIcon::Critical});
        return;
    }
    if (!FileExists(ToolPath())) {
        m_context.dialogs.warning(ToolNotFoundMessage());
        return;
    }
    // A tool that cannot format is told before anything is asked.
    if (!session.ToolHas(u"initialize"_s)) {
        m_context.dialogs.warning(
            ToolGateway::MissingVerbMessage(m_context.gateway.toolInfo(), u"initialize"_s));
        return;
    }
    const QString device = m_ui.cmbHD->currentData().toString();
    const MessageAnswer answer = m_context.dialogs.message(
        {tr("ARE YOU SURE YOU WANT TO FORMAT THIS HARD DRIVE?\n\n%1\n\nALL EXISTING DATA ON THIS "
            "DRIVE WILL BE LOST")
             .arg(m_ui.cmbHD->currentData(kDiskNameRole).toString()),
         MessageIcon::Critical, MessageButtons::YesNo, tr("ARE YOU 100% SURE?")});
    if (answer != MessageAnswer::Yes) {
        return;
    }
    // The system may have taken the disk since it was listed (or while the question stood): a
    // disk it uses is never formatted.
    if (const QString use = SystemUseOfDisk(device); !use.isEmpty()) {
        //: %2 says what the system uses the disk for.
        m_context.dialogs.warning(
            tr("%1 was not formatted: %2. A disk the system uses is never formatted.")
                .arg(device, use));
        return;
    }
    CommandResult result;
    {
        BusyPointer busy;
        result = session.HDL_Execute(QStringList{u"initialize"_s, device});
        m_shownTableRead = false;
        Refresh(session);
        // The main window shows the disk as it is now: from the listing, where it read the
        // disk, or read once for it.
        if (m_target.isLocalTarget() && m_target.IsShownTarget(device) && !m_shownTableRead) {
            m_target.Refresh(session);
        }
    }
    if (index < m_ui.cmbHD->count()) {
        m_ui.cmbHD->setCurrentIndex(index);
    }
    if (result.started && !result.failed()) {
        TellDone(m_context.notices, m_context.dialogs,
                 tr("%1 has been formatted for HDLoader").arg(m_ui.cmbHD->currentText()));
    }
    //: Completes "hdl_dump could not ...: <the tool's reason>".
    TellFailure(m_context.dialogs, tr("format %1").arg(device), result);
}

void DiskToolsPage::BackupToc() {
    ToolSession session = m_context.gateway.Begin();
    if (!session) {
        m_context.dialogs.message({ToolGateway::BusyMessage(), MessageIcon::Critical});
        return;
    }
    if (!ConsoleReady(m_target.Address())) {
        return;
    }
    const QString target = TargetArgument(true);
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.filter = TocFilter();
    request.fileName = u"hdltoc.bak"_s;
    request.initialDirectory = SettingsDir();
    request.confirmOverwrite = true;
    const std::optional<QString> file = m_context.fileDialog.Choose(request);
    if (!file || file->isEmpty()) {
        return;
    }
    // The user agreed to replace it, and the tool writes a new one; but the old backup is only
    // set aside until the tool has written the new one, so that a failed backup loses none.
    QString setAside = *file + u".old"_s;
    for (int n = 1; QFileInfo::exists(setAside); ++n) {
        setAside = *file + u".old"_s + QString::number(n);  // never a file of the user's
    }
    const bool hadOld = QFile::exists(*file);
    if (hadOld) {
        if (!QFile::rename(*file, setAside)) {
            m_context.dialogs.warning(tr("Could not replace %1: the file cannot be moved.")
                                          .arg(QDir::toNativeSeparators(*file)));
            return;
        }
    }
    CommandResult result;
    {
        BusyPointer busy;
        result = session.HDL_Execute(QStringList{u"backup_toc"_s, target, *file});
    }
    const bool written = !result.failed() && result.started && !result.stopped &&
                         QFileInfo(*file).isFile() && QFileInfo(*file).size() > 0;
    if (hadOld) {
        if (written) {
            QFile::remove(setAside);
        } else {
            QFile::remove(*file);  // whatever the failed run left
            QFile::rename(setAside, *file);
        }
    }
    if (written) {
        TellDone(m_context.notices, m_context.dialogs,
                 tr("The table of contents of %1 has been backed up to %2.")
                     .arg(target, QDir::toNativeSeparators(*file)));
    }
    //: Completes "hdl_dump could not ...: <the tool's reason>".
    TellFailure(m_context.dialogs, tr("back up the table of contents of %1").arg(target), result);
    // A tool that ended well but left no file has not backed anything up either.
    if (!written && result.started && !result.stopped && !result.failed()) {
        m_context.dialogs.warning(
            tr("The table of contents of %1 was not backed up: hdl_dump wrote no file to %2.")
                .arg(target, QDir::toNativeSeparators(*file)));
    }
}

void DiskToolsPage::RestoreToc() {
    ToolSession session = m_context.gateway.Begin();
    if (!session) {
        m_context.dialogs.message({ToolGateway::BusyMessage(), MessageIcon::Critical});
        return;
    }
    if (!ConsoleReady(m_ui.cmbHD->currentText())) {
        return;
    }
    const QString target = TargetArgument(false);
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.filter = TocFilter() + tr("All Files (*.*)") + u"|*.*|"_s;
    request.initialDirectory = SettingsDir();
    request.mustExist = true;
    const std::optional<QString> file = m_context.fileDialog.Choose(request);
    if (!file || file->isEmpty()) {
        return;
    }
    // A backup of another disk would give this one that disk's games: the question names the
    // disk, the file and when the file was written, so that the user can tell.
    const QString written =
        QLocale().toString(QFileInfo(*file).lastModified(), QLocale::ShortFormat);
    if (m_context.dialogs.message(
            //: %1 is the disk, %2 the backup file, %3 the date and time it was written.
            {tr("The table of contents of\n%1\nwill be replaced by the backup\n%2\nwritten "
                "%3.\n\nAre you sure you want to do this?")
                 .arg(m_ui.cmbHD->currentText(), QDir::toNativeSeparators(*file), written),
             MessageIcon::Warning, MessageButtons::YesNo}) != MessageAnswer::Yes) {
        return;
    }
    CommandResult result;
    {
        BusyPointer busy;
        result = session.HDL_Execute(QStringList{u"restore_toc"_s, target, *file});
    }
    if (result.started && !result.stopped && !result.failed()) {
        TellDone(m_context.notices, m_context.dialogs,
                 tr("The table of contents of %1 has been restored from %2.")
                     .arg(m_ui.cmbHD->currentText(), QDir::toNativeSeparators(*file)));
    }
    //: Completes "hdl_dump could not ...: <the tool's reason>".
    TellFailure(m_context.dialogs, tr("restore the table of contents of %1").arg(target), result);
}

}  // namespace gantrel
