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
