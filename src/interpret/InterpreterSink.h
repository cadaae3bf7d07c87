#pragma once

#include <QList>
#include <QString>

#include "interpret/DeviceListing.h"
#include "interpret/GameTable.h"
#include "interpret/TransferProgress.h"

namespace gantrel {

// Where the disc whose information is awaited comes from: the install panel's source.
struct DiscSource {
    bool optical = false;        // an optical drive (else an image file)
    bool driveSelected = false;  // a drive of the list is selected
    QString imagePath;           // the image file, for the optical source empty
};

// What the output interpreter needs from the windows: it reads the tool's answers and decides;
// the windows show the results in their controls.
class InterpreterSink {
public:
    virtual ~InterpreterSink() = default;

    // A "query" answer read for the main window: the PS2 disks go into the local-disk list (the
    // first entry selected) and the first five into the copy-to-disk menu.
    virtual void ListPs2Disks(const QList<ListedDisk>& disks) = 0;
    // A "query" answer read for the install panel's drive list.
    virtual void ListOpticalDrives(const QList<ListedDrive>& drives) = 0;
    // The Optical Drive source is chosen but no drive holds a disc: the source goes back to ISO
    // File. Returns whether it did.
    virtual bool FallBackWhenNoOpticalDrive() = 0;
    // A "query" answer read for the Tools tab's disk list.
    virtual void ListToolsDisks(const QList<ListedDisk>& disks) = 0;
    // An "hdl_toc" answer: the game list, the disk-space display, the game count and the buttons
    // that need a listed disk.
    virtual void ShowGameTable(const GameTable& table) = 0;
    // The install panel's source, as the disc-information block reads it.
    virtual DiscSource CurrentDiscSource() = 0;
    // A "cdvd_info" or "cdvd_info2" answer: the game's startup file, name and size into the
    // install panel, and the buttons that need a known game. `mediaType` is the media type
    // list's entry for the type the tool read ("CD-ROM", "DVD-ROM"); empty when the answer
    // does not tell, and the list keeps the user's choice.
    virtual void ShowDiscInfo(const QString& startup, const QString& name, const QString& sizeText,
                              const QString& mediaType) = 0;
    // The selected drive holds no disc: its selection is cleared.
    virtual void ClearDriveSelection() = 0;
    // A progress report of a transfer: the status window's bars, captions and labels.
    virtual void ShowTransferProgress(const ProgressDisplay& display) = 0;
    // Whether the status window is minimised (its caption then carries the figures).
    virtual bool StatusMinimized() = 0;
};

}  // namespace gantrel
