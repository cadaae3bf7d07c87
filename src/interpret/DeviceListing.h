#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

#include "interpret/GameTable.h"

// The answer of "query": the hard disks and optical drives attached to the PC.
namespace gantrel {

struct ListedDisk {
    QString device;  // the name the tool printed before the capacity, colon kept: "hdd1:"
    double capacityMB = 0;
    bool ps2Formatted = false;     // the line holds "formatted Playstation 2 HDD"
    bool needsPermission = false;  // the user may not open it (only where the program lists)
    // What else the program knows of it, shown beside the entry where there is room: the
    // model, and what the user must do to open it. Only where the program lists the disks.
    QString details;
    QString model;           // as the system reports it; only where the program lists the disks
    QString entryText;       // "hdd1:  [.5 GB]": the main window's disk list, the copy menu
    QString toolsEntryText;  // entryText + " - Playstation2 Formatted" / " - Unknown Format"
    // Where the program asked the tool of the disk itself, the game table it read.
    std::optional<GameTable> table;
};

struct ListedDrive {
    QString device;  // "cd0:"
    double capacityMB = 0;
    QString entryText;  // "cd0:  [.7 GB]"
};

struct DeviceListing {
    QList<ListedDisk> ps2Disks;  // the PS2-formatted disks, in the tool's order
    QList<ListedDisk> allDisks;  // every hard-disk line (tab followed by "hdd"), in order
    QList<ListedDrive> drives;   // optical drives that report a capacity, in order
};

// Lines are read at LF, CR LF and LF alone alike. Lines of other shapes are passed over, as are
// disk and drive lines that carry no capacity field.
DeviceListing ParseDeviceListing(QStringView answer);

}  // namespace gantrel
