#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "interpret/DeviceListing.h"

namespace Ui {
class frmMain;
}

namespace gantrel {

class MainWindow;

// The "Playstation 2 Device" frame: a networked console by its address or a PS2 disk attached
// to the PC, Refresh, and turning the console off.
class TargetPanel : public QObject {
    Q_OBJECT
public:
    explicit TargetPanel(MainWindow& window);

    bool isLocalTarget() const;
    // What names the disk in a command: the address as typed for a console; for a local disk
    // the device name the tool listed it under ("hdd1:", "hdd12:").
    QString TargetArgument() const;
    // The device of the selected local disk, empty when none is selected.
    QString SelectedDiskDevice() const;

    // "Refresh PS2" / "Refresh HDD": re-reads the local disks (networked target), then the game
    // table of the target.
    void Refresh();
    // "Shutdown PS2".
    void PowerOff();

    // A "query" answer read for the main window: the disk list and the copy-to-disk menu.
    void ListPs2Disks(const QList<ListedDisk>& disks);

private:
    void ChooseNetworkedTarget();
    void ChooseLocalTarget();
    void AddressChanged(const QString& address);
    void DiskSelected(int index);
    // Re-reads the local disks into the list, keeping the selected position where it still
    // exists.
    void RereadLocalDisks();
    // Forgets what was read from the previous target.
    void DiscardTargetContents();
    void DisableTargetButtons();
    bool TargetReady(bool needsDisk);
    bool ConsoleAnswers(const QString& address);

    MainWindow& m_window;
    Ui::frmMain& m_ui;
};

}  // namespace gantrel
