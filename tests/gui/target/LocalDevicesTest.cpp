#include <gtest/gtest.h>

#include <QFileInfo>

#include "base/AppPaths.h"
#include "base/Settings.h"
#include "games/GameListPanel.h"
#include "gui/target/TargetPanelFixture.h"
#include "platform/BlockDevices.h"
#include "support/ShownText.h"
#include "target/LocalDevices.h"
#include "target/TargetPanel.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::ConsoleState;
using test::kThreeGames;
using test::StandInGame;
using test::StandInState;
using DeviceKind = test::TestEnvironment::DeviceKind;

namespace {

constexpr qint64 kGB = qint64(1) << 30;

const StandInGame kLocalGame{.name = u"Local Game"_s, .sizeKB = 1024, .startup = u"SLES_500.01"_s};

// A Linux build of the tool, which has no "query": the program lists the disks of a device
// tree of the test's own and asks the stand-in of each.
class LocalDevicesTest : public test::TargetPanelFixture,
                         public ::testing::WithParamInterface<const char*> {
protected:
    StandInState linuxWorld() {
        StandInState world;
        world.setGeneration(QString::fromLatin1(GetParam())).setPlatform(u"linux"_s);
        world.addConsole(u"127.0.0.1"_s, 8192, ConsoleState::Up, kThreeGames);
        return world;
    }

    // Three disks the program should list or hint at, and devices it should pass over.
    void startWithThreeDisks() {
        StandInState world = linuxWorld();
        image = env.addBlockDevice(u"loop1"_s, 40 * kGB, {}, DeviceKind::LoopWithFile);
        ps2 = env.addBlockDevice(u"sdb"_s, 80 * 1000 * 1000 * 1000LL, u"WDC WD800JB-00JJ"_s);
        other = env.addBlockDevice(u"sdc"_s, 160 * kGB, u"Samsung SSD"_s);
        denied = env.addBlockDevice(u"sdd"_s, 250 * kGB);
        env.addBlockDevice(u"loop0"_s, 0, {}, DeviceKind::Loop);
        env.addBlockDevice(u"nbd0"_s, 0, {}, DeviceKind::Nbd);
        env.addBlockDevice(u"ram0"_s, 16 << 20, {}, DeviceKind::Ram);
        env.addBlockDevice(u"sdz"_s, 0, u"Card reader"_s);  // no card in it
        world.addDisk(image, 40 * 1024, true, {});
        world.addDisk(ps2, 76293, true, {kLocalGame});
        world.addDisk(other, 163840, false);
        world.addDisk(denied, 256000, true, {kLocalGame});
        world.disks.last().denied = true;
        startWith(world);
        nodesBefore = env.deviceNodes();
    }

    QString image, ps2, other, denied;
    QByteArray nodesBefore;
};

}  // namespace

TEST_P(LocalDevicesTest, TheSystemsDisksAreListedAndTheToolAskedOfEach) {
    startWithThreeDisks();
    targetUi().optLocal->click();

    EXPECT_EQ(env.toolRuns(), (QList<QStringList>{{u"hdl_toc"_s, image},
                                                  {u"hdl_toc"_s, ps2},
                                                  {u"hdl_toc"_s, other},
                                                  {u"hdl_toc"_s, denied}}))
        << "no query; each disk asked, nothing else";
    const QString group = DeviceOwningGroup(denied);
    EXPECT_EQ(diskEntries(), (QStringList{image + u"  [40.0 GB]"_s, ps2 + u"  [74.5 GB]"_s,
                                          denied + u"  [250.0 GB]"_s}));
    // Beside them, where there is room (the open list, the tips): the model, and what the
    // user must do to open the disk.
    EXPECT_EQ(targetUi().cmbHD->itemData(1, Qt::ToolTipRole).toString(), u"WDC WD800JB-00JJ"_s);
    EXPECT_EQ(targetUi().cmbHD->itemData(2, Qt::ToolTipRole).toString(),
              u"("_s + PermissionHint(group) + u')');
    EXPECT_TRUE(dialogs.asked().isEmpty());
    EXPECT_EQ(test::ShownText(targetUi().cmdAttach->text()), u"Refresh HDD"_s);
    EXPECT_TRUE(targetUi().cmdOtherDevice->isVisible());
    EXPECT_EQ(main().mnuHDD()[1]->text(), diskEntries()[1]);

    // The PS2 disk: its games, and every command names it by its path.
    targetUi().cmbHD->setCurrentIndex(1);
    targetUi().cmdAttach->click();
    EXPECT_EQ(env.toolRuns().constLast(), (QStringList{u"hdl_toc"_s, ps2}));
    EXPECT_EQ(gameTitles(), QStringList{u"Local Game"_s});
    EXPECT_EQ(main().targetPanel().TargetArgument(), ps2);

    // The disk the user may not open: told why, in the tool's words, never "not a PS2 disk".
    targetUi().cmbHD->setCurrentIndex(2);
    targetUi().cmdAttach->click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{ToolFileName() + u" could not read "_s + denied +
                          u": 0000000d (13): Permission denied\n\nTo open it, join the group \""_s +
                          group + u"\" that owns it, then log in again."_s});
    EXPECT_TRUE(gameTitles().isEmpty());

    EXPECT_EQ(env.deviceNodes(), nodesBefore) << "nothing wrote to a device";
}

TEST_P(LocalDevicesTest, AConsoleIsRefreshedWithoutAskingForDisksTheToolCannotList) {
    startWithThreeDisks();
    targetUi().cmdAttach->click();
    EXPECT_EQ(env.toolRuns(), (QList<QStringList>{{u"hdl_toc"_s, u"127.0.0.1"_s}}));
    EXPECT_EQ(gameTitles().size(), 3);
    EXPECT_TRUE(dialogs.asked().isEmpty());
    EXPECT_EQ(env.usageReads(), 1);
}

TEST_P(LocalDevicesTest, WithoutAPs2DiskTheUserCanNameOne) {
    StandInState world = linuxWorld();
    env.addBlockDevice(u"sdc"_s, 160 * kGB);
    world.addDisk(env.devicePath(u"sdc"_s), 163840, false);
    // A disk image the system does not list as a device.
    const QString named = env.dir() + u"ps2 disk.img"_s;
    world.addDisk(named, 8192, true, {kLocalGame});
    startWith(world);

    dialogs.answerMessage(MessageAnswer::Ok);
    dialogs.answerMessage(MessageAnswer::No);
    targetUi().optLocal->click();
    EXPECT_TRUE(targetUi().optLAN->isChecked());
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[0], u"No PS2 formatted HDD's were found on your system."_s);

    dialogs.clear();
    dialogs.answerMessage(MessageAnswer::Ok);
    dialogs.answerMessage(MessageAnswer::Yes);
    dialogs.answerFile(named);
    targetUi().optLocal->click();
    EXPECT_TRUE(targetUi().optLocal->isChecked());
    EXPECT_EQ(test::ShownText(targetUi().cmdAttach->text()), u"Refresh HDD"_s);
    EXPECT_EQ(main().targetPanel().SelectedDiskDevice(), named);
    EXPECT_EQ(ReadSetting(SettingKey::OtherDevice), named);
    targetUi().cmdAttach->click();
    EXPECT_EQ(env.toolRuns().constLast(), (QStringList{u"hdl_toc"_s, named}))
        << "the path with its blank is one argument";
    EXPECT_EQ(gameTitles(), QStringList{u"Local Game"_s});

    // Named once, listed from then on.
    dialogs.clear();
    targetUi().optLocal->click();
    EXPECT_EQ(main().targetPanel().SelectedDiskDevice(), named);
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

TEST_P(LocalDevicesTest, AnotherDeviceCanBeNamedBesideTheListedOnes) {
    startWithThreeDisks();
    targetUi().optLocal->click();
    StandInState world = StandInState::Load(env.statePath());
    const QString named = env.dir() + u"second.img"_s;
    world.addDisk(named, 8192, true, {});
    world.save(env.statePath());
    dialogs.answerFile(named);
    targetUi().cmdOtherDevice->click();
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].file.title, u"PS2 disk or disk image"_s);
    EXPECT_EQ(diskEntries().size(), 4);
    EXPECT_EQ(main().targetPanel().SelectedDiskDevice(), named);
}

TEST_P(LocalDevicesTest, ADiskThatWentAwaySinceTheListingIsToldInTheToolsWords) {
    startWithThreeDisks();
    targetUi().optLocal->click();
    targetUi().cmbHD->setCurrentIndex(1);
    // Unplugged: its node goes with it.
    StandInState world = StandInState::Load(env.statePath());
    world.disks.removeAt(1);
    world.save(env.statePath());
    QFile::remove(ps2);
    targetUi().cmdAttach->click();
    EXPECT_EQ(dialogs.messages(), QStringList{ToolFileName() + u" could not read "_s + ps2 +
                                              u": 00000002 (2): No such file or directory"_s});
    EXPECT_TRUE(gameTitles().isEmpty());
}

// The disks the system uses (the one it runs from, its swap, the members of a volume) are
// offered nowhere: not for games, not in the Tools tab, not with the hint to open them, not
// when the user named one. A PS2 disk the tool reads is listed all the same.
TEST_P(LocalDevicesTest, DisksTheSystemUsesAreListedNowhere) {
    StandInState world = linuxWorld();
    const QString system = env.addBlockDevice(u"vda"_s, 256 * kGB, u"QEMU HARDDISK"_s);
    const QString root = env.addPartition(u"vda"_s, u"vda1"_s);
    env.mountDevice(u"vda1"_s, u"/"_s);
    const QString swap = env.addBlockDevice(u"sdb"_s, 16 * kGB);
    env.addSwap(u"sdb"_s);
    const QString member = env.addBlockDevice(u"sdc"_s, 500 * kGB);
    env.addPartition(u"sdc"_s, u"sdc1"_s);
    env.addHolder(u"sdc1"_s, u"dm-0"_s);
    const QString heldPs2 = env.addBlockDevice(u"sdd"_s, 80 * 1000 * 1000 * 1000LL);
    env.addHolder(u"sdd"_s, u"dm-1"_s);
    const QString free = env.addBlockDevice(u"sde"_s, 160 * kGB, u"Samsung SSD"_s);
    // As a user who may not open them would find them: denied.
    for (const QString& device : {system, root, member}) {
        world.addDisk(device, 1024, false);
        world.disks.last().denied = true;
    }
    world.addDisk(swap, 16384, false);
    world.addDisk(heldPs2, 76293, true, {kLocalGame});
    world.addDisk(free, 163840, false);
    WriteSetting(SettingKey::OtherDevice, root);  // named by the user once
    startWith(world);
    nodesBefore = env.deviceNodes();

    targetUi().optLocal->click();
    EXPECT_EQ(diskEntries(), QStringList{heldPs2 + u"  [74.5 GB]"_s});
    EXPECT_TRUE(dialogs.asked().isEmpty());
    for (int entry = 0; entry < main().mnuHDD().size(); ++entry) {
        EXPECT_TRUE(main().mnuHDD()[entry]->text().isEmpty() ||
                    main().mnuHDD()[entry]->text() == diskEntries()[0]);
    }

    main().OpenSettings();
    settings().ui().TabStrip->setCurrentIndex(2);
    settings().ui().cmdRefresh->click();
    QStringList tools;
    for (int i = 0; i < settings().ui().cmbHD->count(); ++i) {
        tools.append(settings().ui().cmbHD->itemText(i));
    }
    EXPECT_EQ(tools, (QStringList{heldPs2 + u"  [74.5 GB] - Playstation2 Formatted"_s,
                                  free + u"  [160.0 GB] - Unknown Format"_s, u"127.0.0.1"_s}));
    EXPECT_EQ(env.deviceNodes(), nodesBefore) << "nothing wrote to a device";
}

INSTANTIATE_TEST_SUITE_P(Generations, LocalDevicesTest, ::testing::Values("0.8.6", "0.9.2"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return info.param[2] == '8' ? std::string("Classic")
                                                         : std::string("Newer");
                         });

// Drives go to the install source, with the size of the disc in them; a drive without a disc
// offers nothing to install from. No drive is asked of the tool.
TEST_P(LocalDevicesTest, OpticalDrivesAreListedWithTheirDiscs) {
    startWithThreeDisks();
    const QString withDisc =
        env.addBlockDevice(u"sr0"_s, 700 << 20, u"DVD-RW DRU-810A"_s, DeviceKind::Optical);
    env.addBlockDevice(u"sr1"_s, 0, u"BD-ROM"_s, DeviceKind::Optical);
    ToolSession session = main().gateway().Begin();
    const DeviceListing listing = ListLocalDevices(session, QString());
    ASSERT_EQ(listing.drives.size(), 1);
    EXPECT_EQ(listing.drives[0].device, withDisc);
    EXPECT_EQ(listing.drives[0].entryText, withDisc + u"  [.7 GB]"_s);
    EXPECT_EQ(listing.allDisks.size(), 4);
    for (const QStringList& run : env.toolRuns()) {
        EXPECT_FALSE(run.contains(withDisc));
    }
}
