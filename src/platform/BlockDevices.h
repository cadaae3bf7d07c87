#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The disks and optical drives the system knows, as far as the system itself tells: nothing
// here opens a device.
namespace gantrel::platform {

struct BlockDevice {
    QString name;          // "sdb", "nvme0n1", "loop0", "sr0"
    QString path;          // "/dev/sdb": what names it to the tool
    qint64 sizeBytes = 0;  // 0 for a drive without a disc
    QString model;         // as the system reports it; may be empty
    bool optical = false;
};

// The whole-disk block devices (on Linux from /sys/block), without partitions, RAM disks,
// floppies, and loop and network block devices with nothing behind them; disks without
// media are left out, drives without a disc are not. Where the system tells nothing of its
// devices, the list is empty.
QList<BlockDevice> ListBlockDevices();

// The group that owns the device's node ("disk"), or the empty text.
QString DeviceGroup(const QString& path);

// Tests point the listing at folders shaped like /sys and /dev of their own; empty texts
// restore the system's.
void SetDeviceTreeForTesting(const QString& sysRoot, const QString& devRoot);

}  // namespace gantrel::platform
