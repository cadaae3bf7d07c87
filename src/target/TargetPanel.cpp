#include "target/TargetPanel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>
#include <QStyledItemDelegate>
#include <limits>

#include "base/AppPaths.h"
#include "base/BusyPointer.h"
#include "base/CommonMessages.h"
#include "base/ControlHold.h"
#include "base/DialogService.h"
#include "base/FeatureContext.h"
#include "base/Settings.h"
#include "base/TextRoom.h"
#include "interpret/FailureTexts.h"
#include "interpret/GameTable.h"
#include "interpret/OutputInterpreter.h"
#include "interpret/RunState.h"
#include "target/LocalDevices.h"
#include "target/PingHost.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

constexpr int kDetailsRole = Qt::UserRole + 1;

// The open disk list shows each disk's details after its entry; the closed list shows the
// entry alone, which fits its width.
class DiskDetailsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QString details = index.data(kDetailsRole).toString();
        if (!details.isEmpty()) {
            option->text += u"  "_s + details;
        }
    }
};
}  // namespace

TargetPanel::TargetPanel(FeatureContext& context, QGroupBox& frame, QMenu& copyMenu,
                         QActionGroup& copyEntries)
    : m_context(context), m_copyMenu(copyMenu), m_copyEntries(copyEntries) {
    m_ui.setupUi(&frame);
    // While a command runs the target stays as it was: no answer is read for a target other
    // than the one it was asked of.
    m_targetHold = new ControlHold({m_ui.fmTargetKind, m_ui.fmTargetDevice});
    // The address is free text without a length limit; Qt's line edit would stop at 32767.
    m_ui.txtIP->setMaxLength(std::numeric_limits<int>::max());
    KeepRoomFor(*m_ui.txtIP, u"000.000.000.000"_s);  // an address shows whole

    m_ui.cmbHD->setItemDelegate(new DiskDetailsDelegate(m_ui.cmbHD));

    connect(m_ui.optLAN, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            ChooseNetworkedTarget();
        }
    });
    // Choosing the local target again re-reads the disks, keeping the one chosen.
    connect(m_ui.optLocal, &QRadioButton::clicked, this, [this] { ChooseLocalTarget(); });
    connect(m_ui.txtIP, &QLineEdit::textChanged, this, &TargetPanel::AddressChanged);
    connect(m_ui.txtIP, &QLineEdit::returnPressed, this, qOverload<>(&TargetPanel::Refresh));
    connect(m_ui.cmbHD, &QComboBox::currentIndexChanged, this, &TargetPanel::DiskSelected);
    connect(m_ui.cmdAttach, &QPushButton::clicked, this, qOverload<>(&TargetPanel::Refresh));
    connect(m_ui.cmdShutdownPS2, &QPushButton::clicked, this, &TargetPanel::PowerOff);
    connect(m_ui.cmdOtherDevice, &QToolButton::clicked, this, &TargetPanel::AddNamedDevice);
    connect(&m_context.gateway, &ToolGateway::busyChanged, m_targetHold, &ControlHold::setHeld);
}

bool TargetPanel::isLocalTarget() const {
    return !m_ui.optLAN->isChecked();
}

QString TargetPanel::Address() const {
    return m_ui.txtIP->text();
}

void TargetPanel::ShowAddress(const QString& address) {
    m_ui.txtIP->setText(address);
}

int TargetPanel::LocalDiskCount() const {
    return m_ui.cmbHD->count();
}

QString TargetPanel::SelectedDiskDevice() const {
    return m_ui.cmbHD->currentIndex() >= 0 ? m_ui.cmbHD->currentData().toString() : QString();
}

QString TargetPanel::TargetArgument() const {
    return isLocalTarget() ? SelectedDiskDevice() : m_ui.txtIP->text();
}

// The list, its caption, the space display and the buttons then all describe a disk not read.
void TargetPanel::DiscardTargetContents() {
    ClearDiskSpace();
    Q_EMIT contentsDiscarded();
}

void TargetPanel::ClearDiskSpace() {
    m_ui.prgDiskSpace->setValue(0);
    ShowDiskSpaceText(QString());
}

// A screen reader reads the figures with the bar and the label, which are named for what they
// show.
void TargetPanel::ShowDiskSpaceText(const QString& text) {
    m_ui.lblDiskSpace->setText(text);
    m_ui.lblDiskSpace->setAccessibleDescription(text);
    m_ui.prgDiskSpace->setAccessibleDescription(text);
}

void TargetPanel::GameTableRead(const std::optional<DiskSpace>& space) {
    ++m_tablesShown;
    ClearDiskSpace();
    if (!space) {
        return;
    }
    const DiskSpaceDisplay display = MakeDiskSpaceDisplay(*space);
    m_ui.prgDiskSpace->setRange(0, display.barMaximum);
    m_ui.prgDiskSpace->setValue(display.barValue);
    ShowDiskSpaceText(display.label);
}

bool TargetPanel::IsShownTarget(const QString& target) const {
    const QString shown = TargetArgument();
    if (shown.isEmpty()) {
        return false;
    }
    if (!isLocalTarget()) {
        const std::optional<quint32> address = ParseIPv4Address(target);
        if (address && address == ParseIPv4Address(shown)) {
            return true;
        }
    }
    return target == shown;
}

bool TargetPanel::ShowTableRead(const QString& target, const GameTable& table) {
    if (!table.diskRead() || !IsShownTarget(target)) {
        return false;
    }
    m_context.interpreter.ReadGameTable(table);
    return true;
}

void TargetPanel::ShowNetworkedLayout() {
    m_ui.cmbHD->hide();
    m_ui.cmdOtherDevice->hide();
    m_ui.Label6->show();
    m_ui.txtIP->show();
    m_ui.cmdShutdownPS2->show();
    m_ui.cmdAttach->setText(tr("&Refresh PS2"));
    NarrowToText(*m_ui.cmdAttach);
    m_ui.targetDeviceLayout->setStretch(1, 0);
    m_ui.targetButtonsLayout->setStretchFactor(m_ui.cmdAttach, 0);
    m_localLayout = false;
}

void TargetPanel::ShowLocalLayout() {
    m_ui.Label6->hide();
    m_ui.txtIP->hide();
    m_ui.cmdOtherDevice->setVisible(m_listsDevicesItself);
    m_ui.cmdAttach->setText(tr("&Refresh HDD"));
    NarrowToText(*m_ui.cmdAttach);
    // Beside the disk list, the button takes the room of the hidden power-off button.
    m_ui.targetDeviceLayout->setStretch(1, 1);
    m_ui.targetButtonsLayout->setStretchFactor(m_ui.cmdAttach, 1);
    m_ui.cmdShutdownPS2->hide();
    m_localLayout = true;
}

void TargetPanel::ChooseNetworkedTarget() {
    m_ui.cmbHD->setCurrentIndex(-1);
    ShowNetworkedLayout();
    DiscardTargetContents();
}

void TargetPanel::ChooseLocalTarget() {
    ToolSession session = m_context.gateway.Begin();
    if (!session) {
        // Another command has the tool: the option goes back to the layout on the screen.
        const QSignalBlocker blockLan(m_ui.optLAN);
        const QSignalBlocker blockLocal(m_ui.optLocal);
        (m_localLayout ? m_ui.optLocal : m_ui.optLAN)->setChecked(true);
        return;
    }
    ChooseLocalTarget(session);
}

void TargetPanel::ChooseLocalTarget(ToolSession& session, const QString& preferredDevice) {
    DialogService& dialogs = m_context.dialogs;
    if (!FileExists(ToolPath())) {
        dialogs.warning(ToolNotFoundMessage());
        m_ui.optLAN->setChecked(true);
        return;
    }
    RereadLocalDisks(session);
    if (m_ui.cmbHD->count() == 0) {
        m_ui.optLAN->setChecked(true);
        dialogs.warning(tr("No PS2 formatted HDD's were found on your system."));
        // Where the program lists the disks itself, the user may name one it cannot see.
        if (m_listsDevicesItself && OfferToNameDevice()) {
            m_ui.optLocal->setChecked(true);
            ChooseLocalTarget(session, ReadSetting(SettingKey::OtherDevice));
        }
        return;
    }
    if (const int named = m_ui.cmbHD->findData(preferredDevice);
        !preferredDevice.isEmpty() && named >= 0) {
        m_ui.cmbHD->setCurrentIndex(named);
    }
    ShowLocalLayout();
    DiscardTargetContents();
    m_ui.cmbHD->show();
    DiskSelected(m_ui.cmbHD->currentIndex());
}

bool TargetPanel::OfferToNameDevice() {
    const MessageAnswer answer = m_context.dialogs.message(
        {tr("Name the PS2 disk yourself: a device such as /dev/sdc, or a disk image?"),
         MessageIcon::Information, MessageButtons::YesNo});
    return answer == MessageAnswer::Yes && NameDevice();
}

bool TargetPanel::NameDevice() {
    const QString named = ReadSetting(SettingKey::OtherDevice);
    FileDialogRequest request;
    request.title = tr("PS2 disk or disk image");
    request.filter = tr("All files") + u"|*|"_s;
    request.initialDirectory = named.isEmpty() ? u"/dev"_s : QFileInfo(named).absolutePath();
    request.fileName = named;
    request.mustExist = true;
    const std::optional<QString> chosen = m_context.dialogs.file(request);
    if (!chosen || chosen->isEmpty()) {
        return false;
    }
    WriteSetting(SettingKey::OtherDevice, *chosen);
    return true;
}

// "..." beside the disk list: another device or disk image to list and browse.
void TargetPanel::AddNamedDevice() {
    ToolSession session = m_context.gateway.Begin();
    if (!session || !NameDevice()) {
        return;
    }
    ChooseLocalTarget(session, ReadSetting(SettingKey::OtherDevice));
}

void TargetPanel::RereadLocalDisks(ToolSession& session) {
    const int remembered = m_ui.cmbHD->currentIndex();
    m_ui.cmbHD->clear();
    Q_EMIT gameCountCleared();
    RunState& state = m_context.runState;
    m_listsDevicesItself = !session.ToolHas(u"query"_s);
    if (m_listsDevicesItself) {
        // The tool cannot list the disks (its Linux builds): the program lists the system's,
        // asking the tool of each, and hands the listing to the blocks that read the tool's.
        const DeviceListing listing =
            ListLocalDevices(session, ReadSetting(SettingKey::OtherDevice));
        state.hddQuery = true;
        m_context.interpreter.ReadDeviceListing(listing);
    } else {
        state.hddQuery = true;
        session.HDL_Command(QStringList{u"query"_s});
    }
    // The answer is read before the command returns; one that never came is not awaited.
    state.hddQuery = false;
    if (remembered != -1 && remembered < m_ui.cmbHD->count()) {
        m_ui.cmbHD->setCurrentIndex(remembered);
    }
}

void TargetPanel::AddressChanged(const QString& address) {
    WriteSetting(SettingKey::IP, address);
    DiscardTargetContents();
}

// The copy-to-disk menu never offers the disk being browsed as the destination.
void TargetPanel::DiskSelected(int index) {
    const QList<QAction*> menu = m_copyEntries.actions();
    if (index >= 0 && index < menu.size()) {
        menu[index]->setEnabled(false);
    }
    for (int entry = 0; entry < menu.size(); ++entry) {
        if (entry != index && entry < m_ui.cmbHD->count()) {
            menu[entry]->setEnabled(true);
        }
    }
}

// The copy-to-disk menu is made anew: one entry per PS2 disk listed, in the list's order, so
// that entry k names the same disk as list entry k, however many there are.
void TargetPanel::ListPs2Disks(const QList<ListedDisk>& disks) {
    for (QAction* entry : m_copyEntries.actions()) {
        m_copyEntries.removeAction(entry);
        m_copyMenu.removeAction(entry);
        entry->deleteLater();  // it may be the one whose menu is still closing
    }
    for (const ListedDisk& disk : disks) {
        m_ui.cmbHD->addItem(disk.entryText, disk.device);
        m_ui.cmbHD->setItemData(m_ui.cmbHD->count() - 1, disk.details, kDetailsRole);
        m_ui.cmbHD->setItemData(m_ui.cmbHD->count() - 1, disk.details, Qt::ToolTipRole);
        m_ui.cmbHD->setCurrentIndex(0);
        QAction* entry = m_copyMenu.addAction(disk.entryText);
        entry->setObjectName(u"mnuHDD(%1)"_s.arg(m_copyEntries.actions().size()));
        entry->setToolTip(disk.details);
        entry->setData(disk.device);
        m_copyEntries.addAction(entry);
    }
    // The open list is as wide as its entries and their details.
    m_ui.cmbHD->view()->setMinimumWidth(m_ui.cmbHD->view()->sizeHintForColumn(0) +
                                        m_ui.cmbHD->view()->frameWidth() * 2);
    if (!disks.isEmpty() && m_ui.optLocal->isChecked()) {
        // The first disk is the one the list selected as the source.
        m_copyEntries.actions().constFirst()->setEnabled(false);
    }
}

// The checks before a command on the target: the tool is there, a local disk is chosen (when
// asked for), a console has an address. Each failure is a warning and stops the command.
bool TargetPanel::TargetReady(bool needsDisk) {
    DialogService& dialogs = m_context.dialogs;
    if (!FileExists(ToolPath())) {
        dialogs.warning(ToolNotFoundMessage());
        return false;
    }
    if (needsDisk && isLocalTarget() && m_ui.cmbHD->currentText().isEmpty()) {
        dialogs.warning(tr("No hard-drive selected."));
        return false;
    }
    if (!isLocalTarget() && m_ui.txtIP->text().isEmpty()) {
        dialogs.warning(tr("Please enter the IP address of your PlayStation2."));
        return false;
    }
    return true;
}

// A console that does not answer the echo gets the warning, and no hdl_toc answer is awaited.
bool TargetPanel::ConsoleAnswers(const QString& address) {
    if (PingHost(address) != -1) {
        return true;
    }
    m_context.dialogs.warning(ConsoleNotFoundMessage(address));
    m_context.runState.tocQuery = false;
    return false;
}

void TargetPanel::Refresh() {
    ToolSession session = m_context.gateway.Begin();
    if (!session) {
        return;  // another command has the tool: the click changes nothing
    }
    Refresh(session);
}

void TargetPanel::Refresh(ToolSession& session) {
    if (!TargetReady(true)) {
        return;
    }
    Q_EMIT installHeld();
    BusyPointer busy;

    // While a console is browsed, the local disks are re-read so that the copy-to-disk menu
    // stays current; a tool without "query" is not asked for them only for that.
    if (!isLocalTarget() && session.ToolHas(u"query"_s)) {
        RereadLocalDisks(session);
    }
    const QString target = TargetArgument();
    RunState& state = m_context.runState;
    state.tocQuery = true;
    if (!isLocalTarget() && !ConsoleAnswers(target)) {
        DiscardTargetContents();
        return;
    }
    const int tablesBefore = m_tablesShown;
    const int messagesBefore = m_context.interpreter.messagesShown();
    const CommandResult result = session.HDL_Command(QStringList{u"hdl_toc"_s, target});
    // An answer that never came must not be read from a later command's output.
    state.tocQuery = false;

    // What a failed listing could not read is shown as not read, and a failure that no
    // message has reported yet is told in the tool's own words.
    if (m_tablesShown == tablesBefore || result.failed() || result.timedOut) {
        DiscardTargetContents();
        if (m_context.interpreter.messagesShown() != messagesBefore) {
            return;
        }
        if (result.timedOut) {
            m_context.dialogs.warning(NoAnswerMessage(target, ParseIPv4Address(target).has_value(),
                                                      AnswerTimeoutSeconds()));
            return;
        }
        // A disk that went away is listed as one of no size at all.
        if (const GameTable table = ParseGameTable(result.listing);
            !result.failed() && table.space && !table.diskRead()) {
            //: %1: the tool's file name, such as hdl_dump, %2: the disk's device.
            m_context.dialogs.warning(
                tr("%1 could not read %2: it lists a disk of 0 MB. The disk may have been removed "
                   "or may not be connected any more.")
                    .arg(ToolFileName(), target));
            return;
        }
        if (result.failed()) {
            //: Completes "hdl_dump could not ...: <the tool's words>". %1: the disk's device or
            //: the console's address.
            QString message = ToolFailedMessage(tr("read %1").arg(target), result);
            if (isLocalTarget() && m_listsDevicesItself && SaysPermissionDenied(result.lastLine)) {
                //: %1: the name of a group of the system's users, such as "disk".
                message += u"\n\n"_s + tr("To open it, join the group \"%1\" that owns it, then "
                                          "log in again.")
                                           .arg(DeviceOwningGroup(target));
            }
            m_context.dialogs.warning(message);
        }
    }
}

void TargetPanel::PowerOff() {
    ToolSession session = m_context.gateway.Begin();
    if (!session) {
        m_context.dialogs.message({ToolGateway::BusyMessage(), MessageIcon::Critical});
        return;
    }
    const QString address = m_ui.txtIP->text();
    if (!TargetReady(false) || !ConsoleAnswers(address)) {
        return;
    }
    DiscardTargetContents();
    session.HDL_Execute(QStringList{u"poweroff"_s, address});
}

}  // namespace gantrel
