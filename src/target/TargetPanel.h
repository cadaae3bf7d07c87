#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

#include "exec/ToolGateway.h"
#include "interpret/DeviceListing.h"
#include "interpret/GameTable.h"
#include "ui_TargetFrame.h"

class QAction;
class QActionGroup;
class QMenu;
class QGroupBox;
class QWidget;

namespace gantrel {

class ControlHold;
struct FeatureContext;

// The "Playstation 2 Device" frame: a networked console by its address or a PS2 disk attached
// to the PC, Refresh, turning the console off, and the disk space of what was read.
class TargetPanel : public QObject {
    Q_OBJECT
public:
    // Fills `frame` with the target's controls. `copyMenu`: the copy-to-disk menu, to which
    // every listing of the local disks gives one entry per PS2 disk, each also in
    // `copyEntries`.
    TargetPanel(FeatureContext& context, QGroupBox& frame, QMenu& copyMenu,
                QActionGroup& copyEntries);

    Ui::TargetFrame& ui() { return m_ui; }

    bool isLocalTarget() const;
    // The console's address as typed in the IP box.
    QString Address() const;
    // Puts an address into the IP box, as the start does; its change handling runs.
    void ShowAddress(const QString& address);
    // How many PS2 disks the last listing of the local disks found.
    int LocalDiskCount() const;
    // What names the disk in a command: the address as typed for a console; for a local disk
    // the device name the tool listed it under ("hdd1:", "hdd12:").
    QString TargetArgument() const;
    // The device of the selected local disk, empty when none is selected.
    QString SelectedDiskDevice() const;

    // "Refresh PS2" / "Refresh HDD": re-reads the local disks (networked target), then the game
    // table of the target. Nothing at all happens while another command has the tool.
    void Refresh();
    // The same within a handler that holds the tool already (after a rename, a transfer).
    void Refresh(ToolSession& session);
    // "Shutdown PS2".
    void PowerOff();

    // A "query" answer read for the main window: the disk list and the copy-to-disk menu.
    void ListPs2Disks(const QList<ListedDisk>& disks);
    // An answer of hdl_toc was read: the disk-space bar and label show its summary line, and
    // are empty without one.
    void GameTableRead(const std::optional<DiskSpace>& space);
    // A game table read by a check of the program's own (after an install or a copy): when it
    // is the table of the target shown, the list, its caption and the space show it, as after
    // a refresh. Returns whether it was shown.
    bool ShowTableRead(const QString& target, const GameTable& table);
    // Whether `target` names the target shown (the same address, written either way, or the
    // same disk).
    bool IsShownTarget(const QString& target) const;
    // Forgets what was read from the target: the list, the space and what acts on them.
    void DiscardTargetContents();

Q_SIGNALS:
    // What was read from the target no longer describes it: the game list is to be emptied and
    // everything that acts on the target disabled.
    void contentsDiscarded();
    // The local disks are being read again: the game count no longer holds.
    void gameCountCleared();
    // A refresh has begun: installing waits for the disk's answer.
    void installHeld();

private:
    void ChooseNetworkedTarget();
    void ChooseLocalTarget();
    // Lists the local disks and lays the frame out for the chosen one, `preferredDevice` when
    // it is listed.
    void ChooseLocalTarget(ToolSession& session, const QString& preferredDevice = QString());
    // Asks whether the user names a disk the program cannot see, and lets them.
    bool OfferToNameDevice();
    // The user names a PS2 disk: a device node or a disk image, kept in config.cfg.
    bool NameDevice();
    void AddNamedDevice();
    void AddressChanged(const QString& address);
    void DiskSelected(int index);
    // Re-reads the local disks into the list, keeping the selected position where it still
    // exists.
    void RereadLocalDisks(ToolSession& session);
    void ClearDiskSpace();
    void ShowDiskSpaceText(const QString& text);
    bool TargetReady(bool needsDisk);
    bool ConsoleAnswers(const QString& address);
    // Lays the frame out for a console or for a local disk.
    void ShowNetworkedLayout();
    void ShowLocalLayout();

    FeatureContext& m_context;
    Ui::TargetFrame m_ui;
    QMenu& m_copyMenu;
    QActionGroup& m_copyEntries;
    int m_tablesShown = 0;
    ControlHold* m_targetHold = nullptr;
    bool m_localLayout = false;
    // The tool has no "query": the program lists the local disks itself.
    bool m_listsDevicesItself = false;
};

}  // namespace gantrel
