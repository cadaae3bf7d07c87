#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The disks and optical drives the system knows, and how the system itself uses them, as far
// as the system itself tells: nothing here opens a device.
namespace gantrel::platform {

// What the system does with a device now. A device it uses holds its files, its swap or a
// volume built on it: formatting it would destroy them.
enum class SystemUse {
    None,
    Mounted,  // a file system on it is mounted
    Swap,     // it is active swap space
    Held,     // another device is built on it (a volume group, encryption, RAID)
    Unknown,  // the system's table of mounts cannot be read: it may be any of these
};

struct BlockDevice {
    QString name;          // "sdb", "nvme0n1", "loop0", "sr0"
    QString path;          // "/dev/sdb": what names it to the tool
    qint64 sizeBytes = 0;  // 0 for a drive without a disc
    QString model;         // as the system reports it; may be empty
    bool optical = false;
    SystemUse use = SystemUse::None;  // of the whole disk or any of its partitions
};

// The whole-disk block devices (on Linux from /sys/block), without partitions, RAM disks,
// floppies, and loop and network block devices with nothing behind them; disks without
// media are left out, drives without a disc are not. Where the system tells nothing of its
// devices, the list is empty.
QList<BlockDevice> ListBlockDevices();

// How the system uses the device `path` names at this moment: a whole disk together with its
// partitions, or a single partition. On Linux from /proc/self/mountinfo (by the device's
// number and by the mount's source), /proc/swaps and the holders folders of /sys. A path that
// names no block device the system knows (a disk image, a name the tool gives a disk) is used
// by nothing.
SystemUse SystemUseOf(const QString& path);

// The group that owns the device's node ("disk"), or the empty text.
QString DeviceGroup(const QString& path);

// Tests point the listing at folders shaped like /sys, /dev and /proc of their own; empty
// texts restore the system's.
void SetDeviceTreeForTesting(const QString& sysRoot, const QString& devRoot,
                             const QString& procRoot);

}  // namespace gantrel::platform
