#include "target/LocalDevices.h"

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
    return device.path + u"  ["_s + FormatHashDot0(device.sizeBytes / kBytesPerMB / 1024) +
           u" GB]"_s;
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
    disk.toolsEntryText = disk.entryText + (disk.ps2Formatted      ? u" - Playstation2 Formatted"_s
                                            : disk.needsPermission ? u" - Needs Permission"_s
                                                                   : u" - Unknown Format"_s);
    return disk;
}

}  // namespace

QString SystemUseOfDisk(const QString& device) {
    switch (platform::SystemUseOf(device)) {
        case platform::SystemUse::None:
            return {};
        case platform::SystemUse::Mounted:
            return u"a file system on it is mounted"_s;
        case platform::SystemUse::Swap:
            return u"it is in use as swap space"_s;
        case platform::SystemUse::Held:
            return u"another device is built on it (a volume group, encryption or RAID)"_s;
        case platform::SystemUse::Unknown:
            break;
    }
    return u"the system's table of mounted file systems cannot be read, so it may be in use"_s;
}

QString DeviceOwningGroup(const QString& path) {
    const QString group = platform::DeviceGroup(path);
    return group.isEmpty() ? u"disk"_s : group;
}

QString PermissionHint(const QString& group) {
    return u"needs permission: join group \""_s + group + u'"';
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
