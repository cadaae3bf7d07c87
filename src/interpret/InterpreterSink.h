#pragma once

#include <QList>

#include "interpret/DeviceListing.h"
#include "interpret/GameTable.h"

namespace gantrel {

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
};

}  // namespace gantrel
