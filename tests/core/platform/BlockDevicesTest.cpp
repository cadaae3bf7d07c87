#include <gtest/gtest.h>

#include <QFile>
#include <limits>

#include "platform/BlockDevices.h"
#include "support/TestEnvironment.h"

using namespace Qt::StringLiterals;
using DeviceKind = gantrel::test::TestEnvironment::DeviceKind;

namespace gantrel::platform {
namespace {

#ifdef __linux__
QString UseName(SystemUse use) {
    switch (use) {
        case SystemUse::None:
            return u"free"_s;
        case SystemUse::Mounted:
            return u"mounted"_s;
        case SystemUse::Swap:
            return u"swap"_s;
        case SystemUse::Held:
            return u"held"_s;
        case SystemUse::Unknown:
            break;
    }
    return u"unknown"_s;
}

// What the system lists: whole disks with something in them, and the optical drives; the
// kinds of device that cannot hold a PS2 disk are passed over.
TEST(BlockDevices, TheSystemsWholeDisksAndDrivesAreListed) {
    test::TestEnvironment env;
    env.addBlockDevice(u"sdb"_s, 80'026'361'856LL, u"WDC WD800JB-00JJ"_s);
    env.addBlockDevice(u"nvme0n1"_s, 512'110'190'592LL, u"Samsung SSD 970"_s);
    env.addBlockDevice(u"loop0"_s, 0, {}, DeviceKind::Loop);
    env.addBlockDevice(u"loop3"_s, 40LL << 30, {}, DeviceKind::LoopWithFile);
    env.addBlockDevice(u"nbd0"_s, 0, {}, DeviceKind::Nbd);
    env.addBlockDevice(u"nbd1"_s, 120LL << 30, {}, DeviceKind::NbdConnected);
    env.addBlockDevice(u"ram0"_s, 16 << 20, {}, DeviceKind::Ram);
    env.addBlockDevice(u"zram0"_s, 4LL << 30, {}, DeviceKind::Ram);
    env.addBlockDevice(u"fd0"_s, 1474560, {}, DeviceKind::Ram);
    env.addBlockDevice(u"sdz"_s, 0, u"Card Reader"_s);
    env.addBlockDevice(u"sr0"_s, 700 << 20, u"DVD-RW DRU-810A"_s, DeviceKind::Optical);
    env.addBlockDevice(u"sr1"_s, 0, u"BD-ROM"_s, DeviceKind::Optical);

    QStringList listed;
    for (const BlockDevice& device : ListBlockDevices()) {
        listed.append(u"%1 %2 %3 %4 %5"_s.arg(device.name, device.path)
                          .arg(device.sizeBytes)
                          .arg(device.model, device.optical ? u"optical"_s : u"disk"_s));
    }
    EXPECT_EQ(
        listed,
        (QStringList{
            u"loop3 "_s + env.devicePath(u"loop3"_s) + u" 42949672960  disk"_s,
            u"nbd1 "_s + env.devicePath(u"nbd1"_s) + u" 128849018880  disk"_s,
            u"nvme0n1 "_s + env.devicePath(u"nvme0n1"_s) + u" 512110190592 Samsung SSD 970 disk"_s,
            u"sdb "_s + env.devicePath(u"sdb"_s) + u" 80026361856 WDC WD800JB-00JJ disk"_s,
            u"sr0 "_s + env.devicePath(u"sr0"_s) + u" 734003200 DVD-RW DRU-810A optical"_s,
            u"sr1 "_s + env.devicePath(u"sr1"_s) + u" 0 BD-ROM optical"_s}));
}

// How the system uses each disk, as its own tables tell: a disk is in use when it or one of
// its partitions is mounted (known by its number, or by its source where the file system is
// numbered apart from its devices), is active swap, or has a device built on it.
TEST(BlockDevices, HowTheSystemUsesEachDiskIsTold) {
    test::TestEnvironment env;
    env.addBlockDevice(u"vda"_s, 256LL << 30, u"QEMU HARDDISK"_s);
    env.addPartition(u"vda"_s, u"vda1"_s);
    env.addPartition(u"vda"_s, u"vda2"_s);
    // The root file system, whose source the table names only as /dev/root.
    env.addMountLine("22 1 " + env.deviceNumber(u"vda2"_s).toLatin1() +
                     " / / rw,relatime shared:1 - ext4 /dev/root rw");
    env.addBlockDevice(u"sdb"_s, 80LL << 30);
    env.addPartition(u"sdb"_s, u"sdb1"_s);
    env.addBlockDevice(u"sdc"_s, 80LL << 30);
    env.addPartition(u"sdc"_s, u"sdc1"_s);
    env.addMountLine("30 22 0:27 /@home /home\\040dir rw shared:2 - btrfs " +
                     env.devicePath(u"sdc1"_s).toUtf8() + " rw");
    env.addBlockDevice(u"sdd"_s, 80LL << 30);
    env.mountDevice(u"sdd"_s, u"/mnt/backup"_s);  // a file system on the whole disk
    env.addBlockDevice(u"sde"_s, 80LL << 30);
    env.addPartition(u"sde"_s, u"sde2"_s);
    env.addSwap(u"sde2"_s);
    env.addBlockDevice(u"sdf"_s, 80LL << 30);
    env.addHolder(u"sdf"_s, u"md0"_s);  // a RAID member
    env.addBlockDevice(u"sdg"_s, 80LL << 30);
    env.addPartition(u"sdg"_s, u"sdg1"_s);
    env.addHolder(u"sdg1"_s, u"dm-0"_s);  // an encrypted partition, opened
    env.addBlockDevice(u"sr0"_s, 700 << 20, {}, DeviceKind::Optical);
    env.addMountLine("40 22 11:0 / /media/cdrom ro - iso9660 /dev/sr0 ro");
    env.addMountLine("41 22 0:5 / /dev rw - devtmpfs udev rw");

    QStringList uses;
    for (const BlockDevice& device : ListBlockDevices()) {
        uses.append(device.name + u' ' + UseName(device.use));
    }
    EXPECT_EQ(uses.join(u", "_s).toStdString(),
              "sdb free, sdc mounted, sdd mounted, sde swap, sdf held, sdg held, sr0 free, "
              "vda mounted");

    // Asked of a path: a disk with its partitions, a partition alone, a link to a disk.
    const QString link = env.devicePath(u"disk-by-id"_s);
    ASSERT_TRUE(QFile::link(env.devicePath(u"vda"_s), link));
    const std::pair<QString, SystemUse> paths[] = {
        {env.devicePath(u"vda"_s), SystemUse::Mounted},
        {env.devicePath(u"vda1"_s), SystemUse::None},
        {env.devicePath(u"vda2"_s), SystemUse::Mounted},
        {link, SystemUse::Mounted},
        {env.devicePath(u"sdb1"_s), SystemUse::None},
        {env.devicePath(u"sde2"_s), SystemUse::Swap},
        {env.devicePath(u"sdg1"_s), SystemUse::Held},
        {env.dir() + u"ps2.img"_s, SystemUse::None},  // a disk image, no device
        {u"hdd1:"_s, SystemUse::None},                // a name the tool gives a disk
    };
    for (const auto& [path, expected] : paths) {
        EXPECT_EQ(UseName(SystemUseOf(path)).toStdString(), UseName(expected).toStdString())
            << qPrintable(path);
    }
}

// A system whose mount table cannot be read says of no disk that it is free.
TEST(BlockDevices, WithoutTheMountTableNoDiskIsTakenForFree) {
    test::TestEnvironment env;
    const QString disk = env.addBlockDevice(u"sdb"_s, 80LL << 30);
    ASSERT_TRUE(QFile::remove(env.dir() + u"proc/self/mountinfo"_s));
    ASSERT_EQ(ListBlockDevices().size(), 1);
    EXPECT_EQ(ListBlockDevices()[0].use, SystemUse::Unknown);
    EXPECT_EQ(SystemUseOf(disk), SystemUse::Unknown);
    EXPECT_EQ(SystemUseOf(env.dir() + u"ps2.img"_s), SystemUse::None);
}

// A size attribute beyond what bytes can count stops at the largest size.
TEST(BlockDevices, AnAbsurdSizeStaysASize) {
    test::TestEnvironment env;
    env.addBlockDevice(u"sdb"_s, 0);
    QFile size(env.dir() + u"sys/block/sdb/size"_s);
    ASSERT_TRUE(size.open(QIODevice::WriteOnly));
    size.write("36028797018963968\n");  // 2^55 sectors: 2^64 bytes
    size.close();
    const QList<BlockDevice> devices = ListBlockDevices();
    ASSERT_EQ(devices.size(), 1);
    EXPECT_EQ(devices[0].sizeBytes, std::numeric_limits<qint64>::max());
}
#endif

}  // namespace
}  // namespace gantrel::platform
