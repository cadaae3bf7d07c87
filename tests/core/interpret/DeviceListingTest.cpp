/*
 * Checks how the tool's device listing is split into PS2 disks, all disks and optical drives.
 * ParseDeviceListing takes the whole answer as text, and the tests compare its three lists by
 * their display texts, device names and capacities. The two disk lists follow different rules, so
 * one line can be in one and not in the other. The helpers below reduce each list to its texts, so
 * that one comparison covers content, order and count together.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "interpret/DeviceListing.h"

using namespace Qt::StringLiterals;

namespace gantrel {
namespace {

QStringList Entries(const QList<ListedDisk>& disks) {
    QStringList out;
    for (const ListedDisk& d : disks)
        out.append(d.entryText);
    return out;
}

// Reads the longer text, which also tells the format, as in "hdd0:  [74.5 GB] - Unknown Format".
QStringList ToolsEntries(const QList<ListedDisk>& disks) {
    QStringList out;
    for (const ListedDisk& d : disks)
        out.append(d.toolsEntryText);
    return out;
}

QStringList Entries(const QList<ListedDrive>& drives) {
    QStringList out;
    for (const ListedDrive& d : drives)
        out.append(d.entryText);
    return out;
}

// What the Windows build prints, with CR LF line ends.
const QString kAnswer =
    u"Hard drives:\r\n"
    "\thdd0: 76319 MB\r\n"
    "\thdd1: 512 MB formatted Playstation 2 HDD\r\n"
    "\thdd2: 190782 MB formatted Playstation 2 HDD\r\n"
    "\r\n"
    "Optical drives:\r\n"
    "\tcd0: 700 MB\r\n"
    "\tcd1: no disc\r\n"
    "\tcd2: 0 MB\r\n"_s;

TEST(DeviceListing, ReadsDisksAndDrivesInOrder) {
    const DeviceListing listing = ParseDeviceListing(kAnswer);

    // Ends the test on a wrong count, because the checks below index into the list.
    ASSERT_EQ(listing.ps2Disks.size(), 2);
    // Capacities are divided by 1024 and shown with one decimal, without a zero before the point:
    // 512 MB is 0.5 and shows as ".5", 190782 MB is 186.31 and shows as "186.3".
    EXPECT_EQ(Entries(listing.ps2Disks),
              (QStringList{u"hdd1:  [.5 GB]"_s, u"hdd2:  [186.3 GB]"_s}));
    EXPECT_EQ(listing.ps2Disks[0].device, u"hdd1:");
    EXPECT_DOUBLE_EQ(listing.ps2Disks[1].capacityMB, 190782);
    EXPECT_TRUE(listing.ps2Disks[0].ps2Formatted);

    // Unlike the PS2 list, this one keeps hdd0, whose line lacks the format words.
    EXPECT_EQ(ToolsEntries(listing.allDisks),
              (QStringList{u"hdd0:  [74.5 GB] - Unknown Format"_s,
                           u"hdd1:  [.5 GB] - Playstation2 Formatted"_s,
                           u"hdd2:  [186.3 GB] - Playstation2 Formatted"_s}));
    EXPECT_FALSE(listing.allDisks[0].ps2Formatted);

    // The drive without a disc reports no capacity and is passed over; 0 MB shows ".0".
    EXPECT_EQ(Entries(listing.drives), (QStringList{u"cd0:  [.7 GB]"_s, u"cd2:  [.0 GB]"_s}));
    EXPECT_EQ(listing.drives[0].device, u"cd0:");
    EXPECT_DOUBLE_EQ(listing.drives[0].capacityMB, 700);
}

TEST(DeviceListing, LineFeedsAloneGiveTheSameListing) {
    QString lfOnly = kAnswer;
    // Dropping the carriage returns from the same text leaves the line ends as the only difference
    // between the two answers.
    lfOnly.remove(u'\r');
    const DeviceListing crlf = ParseDeviceListing(kAnswer);
    const DeviceListing lf = ParseDeviceListing(lfOnly);
    EXPECT_EQ(ToolsEntries(lf.allDisks), ToolsEntries(crlf.allDisks));
    EXPECT_EQ(Entries(lf.ps2Disks), Entries(crlf.ps2Disks));
    EXPECT_EQ(Entries(lf.drives), Entries(crlf.drives));
}

TEST(DeviceListing, KeepsEveryDiskAndTwoDigitNames) {
    const QString answer =
        u"Hard drives:\n"
        "\thdd1: 1024 MB formatted Playstation 2 HDD\n"
        "\thdd2: 2048 MB formatted Playstation 2 HDD\n"
        "\thdd3: 3072 MB formatted Playstation 2 HDD\n"
        "\thdd4: 4096 MB formatted Playstation 2 HDD\n"
        "\thdd10: 5120 MB formatted Playstation 2 HDD\n"
        "\thdd12: 6144 MB formatted Playstation 2 HDD\n"_s;
    const DeviceListing listing = ParseDeviceListing(answer);
    ASSERT_EQ(listing.ps2Disks.size(), 6);
    EXPECT_EQ(listing.ps2Disks[4].device, u"hdd10:");
    // The device name runs up to and including the colon, so a second digit must survive. Taking a
    // fixed number of characters would turn hdd12 into another disk.
    EXPECT_EQ(listing.ps2Disks[5].device, u"hdd12:");
    EXPECT_EQ(listing.ps2Disks[5].entryText, u"hdd12:  [6.0 GB]");
    EXPECT_EQ(listing.allDisks.size(), 6);
}

TEST(DeviceListing, LinesWithoutACapacityFieldArePassedOver) {
    const QString answer =
        u"\thdd1 512 MB formatted Playstation 2 HDD\n"  // no colon
        "\thdd2: unknown size\n"                        // no MB
        "\thdd3: MB formatted Playstation 2 HDD\n"      // MB too close
        "\tcd0:MB\n"
        "\thdd4: 5MB\n"  // field of length zero: reads 0
        "\tcd1: 7 MB\n"_s;
    const DeviceListing listing = ParseDeviceListing(answer);
    EXPECT_TRUE(listing.ps2Disks.isEmpty());
    // Only hdd4 has both a colon and a size field, although an empty one. With no format words on
    // its line it shows as unknown, and it stays out of the PS2 list.
    EXPECT_EQ(ToolsEntries(listing.allDisks), (QStringList{u"hdd4:  [.0 GB] - Unknown Format"_s}));
    // cd1 is listed because its field can be read: 7 / 1024 is about 0.007, which rounds to ".0".
    EXPECT_EQ(Entries(listing.drives), (QStringList{u"cd1:  [.0 GB]"_s}));
}

TEST(DeviceListing, SizeWithoutSpaceBeforeMBLosesItsLastDigit) {
    const DeviceListing listing =
        ParseDeviceListing(u"\thdd1: 20480MB formatted Playstation 2 HDD\r\n"_s);
    ASSERT_EQ(listing.ps2Disks.size(), 1);
    // The field ends one character before "MB", where a blank normally stands. Here that character
    // is the last 0, so 20480 is read as 2048 and shown as 2.0 GB.
    EXPECT_DOUBLE_EQ(listing.ps2Disks[0].capacityMB, 2048);
    EXPECT_EQ(listing.ps2Disks[0].entryText, u"hdd1:  [2.0 GB]");
}

TEST(DeviceListing, MainListTakesAnyLineWithThePs2Words) {
    // Not a tab followed by "hdd": the main list still takes it, the Tools list does not.
    const DeviceListing listing =
        ParseDeviceListing(u"  hdd5: 1024 MB formatted Playstation 2 HDD\n"_s);
    ASSERT_EQ(listing.ps2Disks.size(), 1);
    EXPECT_EQ(listing.ps2Disks[0].device, u"hdd5:");
    // The line begins with blanks instead of a tab, which is enough to keep it out of this list.
    EXPECT_TRUE(listing.allDisks.isEmpty());
}

TEST(DeviceListing, HeaderOnlyOrEmptyAnswerGivesEmptyLists) {
    // The null QString stands for a tool that printed nothing; it must give the same empty lists
    // as the bare headings.
    for (const QString& answer : {u"Hard drives:\r\n\r\nOptical drives:\r\n"_s, QString()}) {
        const DeviceListing listing = ParseDeviceListing(answer);
        EXPECT_TRUE(listing.ps2Disks.isEmpty());
        EXPECT_TRUE(listing.allDisks.isEmpty());
        EXPECT_TRUE(listing.drives.isEmpty());
    }
}

}  // namespace
}  // namespace gantrel
