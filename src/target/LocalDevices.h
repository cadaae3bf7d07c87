#pragma once

#include <QString>

#include "exec/ToolGateway.h"
#include "interpret/DeviceListing.h"

namespace gantrel {

// The disks and optical drives attached to this computer where the tool cannot list them
// itself (its Linux builds have no "query"): the system's block devices, and the one the user
// named, each disk asked of the tool with hdl_toc whether it is a PS2 disk, so that the
// program still reads no disk itself. Every disk is named by its device path. Nothing is
// written to any device.
//
// PS2 disks, and disks the user may not open (with a hint that names the group to join), go
// to the main window's list; every disk to the Tools list; drives with a disc in them to the
// install source. A disk the system itself uses (a mounted file system, swap, a volume built
// on it) goes nowhere unless the tool reads it as a PS2 disk.
// With `askDisks` false only the drives are listed, and the tool is asked nothing.
DeviceListing ListLocalDevices(ToolSession& session, const QString& namedDevice,
                               bool askDisks = true);

// Why the system uses the device at this moment ("a file system on it is mounted"), or the
// empty text when it does not (also for a name that is no device of the system, "hdd1:").
QString SystemUseOfDisk(const QString& device);

// The group whose members may open the device: the one that owns its node, usually "disk".
QString DeviceOwningGroup(const QString& path);
// The hint of a disk the user may not open: "needs permission: join group "disk"".
QString PermissionHint(const QString& group);

}  // namespace gantrel
