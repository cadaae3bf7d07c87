#include "interpret/DeviceListing.h"

#include <QCoreApplication>
#include <optional>

#include "interpret/TextConventions.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

constexpr auto kPs2Words = "formatted Playstation 2 HDD"_L1;

// The capacity field: between the space after the first colon and the character before the
// last "MB". A line whose "MB" does not start at least three characters after the colon has
// no such field.
std::optional<double> CapacityField(QStringView line, qsizetype colon1) {
    const qsizetype mbIndex = line.lastIndexOf(u"MB");
    if (colon1 <= 0 || mbIndex < 0)
        return std::nullopt;
    const qsizetype mb1 = mbIndex + 1;
    if (mb1 - colon1 < 3)
        return std::nullopt;
    return ReadNumber(Mid1(line, colon1 + 2, mb1 - colon1 - 3));
}

QString EntryText(QStringView device, double capacityMB) {
    return device.toString() + u"  ["_s + FormatHashDot0(capacityMB / 1024) + u" GB]"_s;
}

// The Tools tab's entry: the disk's entry and whether the tool calls it a PS2 disk.
QString ToolsEntryText(const QString& entryText, bool ps2) {
    if (ps2) {
        //: %1 is a disk's entry in the Tools tab's disk list: "hdd1:  [465.8 GB]".
        return QCoreApplication::translate("DeviceListing", "%1 - Playstation2 Formatted")
            .arg(entryText);
    }
    //: %1 is a disk's entry in the Tools tab's disk list: "hdd1:  [465.8 GB]".
    return QCoreApplication::translate("DeviceListing", "%1 - Unknown Format").arg(entryText);
}

}  // namespace

DeviceListing ParseDeviceListing(QStringView answer) {
    DeviceListing listing;
    for (QStringView line : SplitLines(answer)) {
        const qsizetype colon1 = line.indexOf(u':') + 1;  // 0 when the line has no colon
        const bool ps2 = line.contains(kPs2Words);
        const bool hardDisk = line.contains(u"\thdd");

        if (ps2 || hardDisk) {
            if (const auto capacity = CapacityField(line, colon1)) {
                ListedDisk disk;
                disk.device = TrimSpaces(Mid1(line, 2, colon1)).toString();
                disk.capacityMB = *capacity;
                disk.ps2Formatted = ps2;
                disk.entryText = EntryText(disk.device, disk.capacityMB);
                disk.toolsEntryText = ToolsEntryText(disk.entryText, ps2);
                if (ps2)
                    listing.ps2Disks.append(disk);
                if (hardDisk)
                    listing.allDisks.append(disk);
            }
        }

        if (line.contains(u"\tcd") && line.contains(u" MB")) {
            if (const auto capacity = CapacityField(line, colon1)) {
                ListedDrive drive;
                drive.device = Mid1(line, 2, 4).toString();
                drive.capacityMB = *capacity;
                drive.entryText = EntryText(drive.device, drive.capacityMB);
                listing.drives.append(drive);
            }
        }
    }
    return listing;
}

}  // namespace gantrel
