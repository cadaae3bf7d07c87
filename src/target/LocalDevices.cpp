#include "target/LocalDevices.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "interpret/FailureTexts.h"
#include "interpret/GameTable.h"
#include "interpret/TextConventions.h"
#include "platform/BlockDevices.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

constexpr double kBytesPerMB = 1024.0 * 1024.0;

// As the tool's own listing names a disk: its name and its size.
QString EntryText(const platform::BlockDevice& device) {
    //: A disk or drive in a list: %1: its device, %2: its size in gigabytes, such as 40 or .7.
    return QCoreApplication::translate("LocalDevices", "%1  [%2 GB]")
        .arg(device.path, FormatHashDot0(device.sizeBytes / kBytesPerMB / 1024));
}

QString JoinDetails(const QString& first, const QString& second) {
    if (first.isEmpty() || second.isEmpty()) {
        return first + second;
    }
    return first + u"  "_s + second;
}

// A device the user named that the system does not list: a disk image, or a device node.
platform::BlockDevice NamedDevice(const QString& path) {
    platform::BlockDevice device;
    device.path = path;
    device.name = QFileInfo(path).fileName();
    const QFileInfo file(path);
    device.sizeBytes = file.isFile() ? file.size() : 0;
    device.use = platform::SystemUseOf(path);
    return device;
}

ListedDisk AskedDisk(ToolSession& session, const platform::BlockDevice& device) {
    ListedDisk disk;
    disk.device = device.path;
    disk.capacityMB = device.sizeBytes / kBytesPerMB;
    disk.entryText = EntryText(device);
    disk.model = device.model;
    disk.details = device.model;
    // The tool's own answer tells: a game table, or why it could not read one.
    const CommandResult answer = session.HDL_Execute(QStringList{u"hdl_toc"_s, device.path});
    // A device of no size lists as a disk of 0 MB: no disk that was read.
    const GameTable table = ParseGameTable(answer.listing);
    disk.ps2Formatted = answer.started && answer.exitCode == 0 && table.diskRead();
    if (disk.ps2Formatted) {
        disk.table = table;
    }
    disk.needsPermission = SaysPermissionDenied(answer.lastLine);
    if (disk.needsPermission) {
        disk.details = JoinDetails(disk.details,
                                   u"("_s + PermissionHint(DeviceOwningGroup(device.path)) + u')');
    }
    // In the list of the disk tools; %1 is the disk's device and size.
    if (disk.ps2Formatted) {
        disk.toolsEntryText =
            QCoreApplication::translate("LocalDevices", "%1 - Playstation2 Formatted")
                .arg(disk.entryText);
    } else if (disk.needsPermission) {
        disk.toolsEntryText = QCoreApplication::translate("LocalDevices", "%1 - Needs Permission")
                                  .arg(disk.entryText);
    } else {
        disk.toolsEntryText =
            QCoreApplication::translate("LocalDevices", "%1 - Unknown Format").arg(disk.entryText);
    }
    return disk;
}

}  // namespace

QString SystemUseOfDisk(const QString& device) {
    switch (platform::SystemUseOf(device)) {
        case platform::SystemUse::None:
            return {};
        case platform::SystemUse::Mounted:
            //: Why a disk is not offered: the system uses it.
            return QCoreApplication::translate("LocalDevices", "a file system on it is mounted");
        case platform::SystemUse::Swap:
            //: Why a disk is not offered: the system uses it.
            return QCoreApplication::translate("LocalDevices", "it is in use as swap space");
        case platform::SystemUse::Held:
            //: Why a disk is not offered: the system uses it.
            return QCoreApplication::translate(
                "LocalDevices",
                "another device is built on it (a volume group, encryption or RAID)");
        case platform::SystemUse::Unknown:
            break;
    }
    //: Why a disk is not offered: the system may use it.
    return QCoreApplication::translate(
        "LocalDevices",
        "the system's table of mounted file systems cannot be read, so it may be in use");
}

QString DeviceOwningGroup(const QString& path) {
    const QString group = platform::DeviceGroup(path);
    return group.isEmpty() ? u"disk"_s : group;
}

QString PermissionHint(const QString& group) {
    //: Beside a disk the user may not open. %1: the name of a group of the system's users.
    return QCoreApplication::translate("LocalDevices", "needs permission: join group \"%1\"")
        .arg(group);
}

DeviceListing ListLocalDevices(ToolSession& session, const QString& namedDevice, bool askDisks) {
    QList<platform::BlockDevice> devices = platform::ListBlockDevices();
    if (!namedDevice.isEmpty()) {
        const bool listed = std::any_of(devices.cbegin(), devices.cend(),
                                        [&](const auto& d) { return d.path == namedDevice; });
        if (!listed) {
            devices.append(NamedDevice(namedDevice));
        }
    }
    DeviceListing listing;
    for (const platform::BlockDevice& device : devices) {
        if (device.optical) {
            if (device.sizeBytes > 0) {  // a drive without a disc has nothing to install from
                listing.drives.append(
                    {device.path, device.sizeBytes / kBytesPerMB, EntryText(device)});
            }
            continue;
        }
        if (!askDisks) {
            continue;
        }
        const ListedDisk disk = AskedDisk(session, device);
        // A disk the system uses (its file systems, its swap, a volume built on it) is not
        // offered for games nor for formatting, nor to be opened by joining a group: listed
        // only when it is a PS2 disk already.
        if (device.use != platform::SystemUse::None && !disk.ps2Formatted) {
            continue;
        }
        if (disk.ps2Formatted || disk.needsPermission) {
            listing.ps2Disks.append(disk);
        }
        listing.allDisks.append(disk);
    }
    return listing;
}

}  // namespace gantrel
