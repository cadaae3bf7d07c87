#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "base/AppPaths.h"
#include "base/CommonMessages.h"
#include "base/Settings.h"
#include "exec/CommandLine.h"
#include "exec/LocalWait.h"
#include "install/CompatFlagsMenu.h"
#include "install/InstallPanel.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::StandInDisc;
using test::StandInState;
using DeviceKind = test::TestEnvironment::DeviceKind;

namespace {

const StandInDisc kColossus{
    .startup = u"SCUS_974.72"_s, .label = u"SHADOW OF THE COLOSSUS"_s, .sizeKB = 2516992};

class InstallPanelTest : public test::ProgramFixture {
protected:
    // The Windows build of the tool, an image and a drive with a disc.
    void startWith(StandInState world) {
        world.save(env.statePath());
        start();
    }
    StandInState windowsWorld() {
        StandInState world;
        world.addConsole(u"127.0.0.1"_s, 8192);
        world.addImage(image, kColossus);
        world.addDrive(u"cd0:"_s, kColossus);
        return world;
    }

    QStringList details() {
        return {installUi().txtGameName->text(), installUi().txtGameStartup->text(),
                installUi().txtGameSize->text(), installUi().cmbType->currentText()};
    }
    QStringList drives() {
        QStringList entries;
        for (int i = 0; i < installUi().cmbOptical->count(); ++i) {
            entries.append(installUi().cmbOptical->itemText(i));
        }
        return entries;
    }
    // A file chosen with "Browse", as the user chooses it.
    void browse(const std::optional<QString>& file) {
        dialogs.answerFile(file);
        installUi().cmdISO->click();
    }
    CompatFlagsMenu& flagsMenu() { return main().installPanel().compatMenu(); }

    // A path with a blank, a quote and letters beyond ASCII: one argument all the same.
    const QString image = u"/games/Shadow \"of\" the Colossus – Ünï.iso"_s;
};

}  // namespace

// An image the tool gives no answer about (a drive that hangs, a file on a dead network share)
// is not waited for without end: the read is stopped and told, and run once.
TEST_F(InstallPanelTest, AnImageTheToolGivesNoAnswerAboutIsToldAndNotWaitedFor) {
    StandInState world = windowsWorld();
    world.addScript({.verb = u"cdvd_info2"_s, .sleepMs = 60000, .passThrough = true});
    startWith(world);
    WriteSetting(SettingKey::AnswerTimeout, u"1"_s);
    browse(image);
    EXPECT_EQ(dialogs.messages(), QStringList{NoAnswerMessage(image, false, 1)});
    EXPECT_EQ(env.toolVerbs().count(u"cdvd_info2"_s), 1);
    EXPECT_EQ(details(), (QStringList{QString(), QString(), QString(), u"DVD-ROM"_s}));
    EXPECT_FALSE(main().StdIO().programRunning());
}

TEST_F(InstallPanelTest, AnImageFileIsReadAndItsDetailsFilledIn) {
    WriteSetting(SettingKey::DefaultISO, u"/games"_s);
    startWith(windowsWorld());
    browse(image);

    ASSERT_EQ(dialogs.asked().size(), 1);
    const FileDialogRequest& asked = dialogs.asked()[0].file;
    EXPECT_EQ(asked.initialDirectory, u"/games"_s);
    EXPECT_EQ(asked.defaultSuffix, u"*.iso"_s);
    EXPECT_TRUE(asked.mustExist);
    EXPECT_TRUE(asked.filter.startsWith(u"ISO Files (*.iso)|*.iso|CUE Files (*.cue)|*.cue|"_s));
    EXPECT_EQ(env.toolRuns(), (QList<QStringList>{{u"cdvd_info2"_s, image}}));
    EXPECT_EQ(installUi().txtISO->text(), image);
    EXPECT_EQ(details(), (QStringList{u"SHADOW OF THE COLOSSUS"_s, u"SCUS_974.72"_s, u"2.40GB"_s,
                                      u"DVD-ROM"_s}));
    EXPECT_TRUE(installUi().cmdCompat->isEnabled());
    EXPECT_FALSE(installUi().cmdMakeISO->isEnabled()) << "only a disc in a drive is dumped";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(runState().discInfoQuery);

    // The dialog's file name carries over; a cancelled choice drops the source.
    installUi().cmbType->setCurrentIndex(0);
    browse(std::nullopt);
    EXPECT_EQ(dialogs.asked()[1].file.fileName, image);
    EXPECT_TRUE(installUi().txtISO->text().isEmpty());
    EXPECT_EQ(details(), (QStringList{QString(), QString(), QString(), u"DVD-ROM"_s}));
    EXPECT_FALSE(installUi().cmdCompat->isEnabled());
    EXPECT_EQ(env.toolRuns().size(), 1);
}

TEST_F(InstallPanelTest, ADiscInADriveIsReadAndCanBeDumped) {
    startWith(windowsWorld());
    installUi().optOptical->click();
    EXPECT_EQ(env.toolRuns(), (QList<QStringList>{{u"query"_s}}));
    EXPECT_EQ(drives(), QStringList{u"cd0:  [2.4 GB]"_s});
    EXPECT_EQ(installUi().cmbOptical->currentIndex(), -1) << "the user picks the drive";
    EXPECT_FALSE(installUi().txtISO->isEnabled());
    EXPECT_FALSE(installUi().cmdISO->isEnabled());

    installUi().cmbOptical->setCurrentIndex(0);
    EXPECT_EQ(env.toolRuns().constLast(), (QStringList{u"cdvd_info2"_s, u"cd0:"_s}));
    EXPECT_EQ(details()[0], u"SHADOW OF THE COLOSSUS"_s);
    EXPECT_TRUE(installUi().cmdMakeISO->isEnabled());
    EXPECT_EQ(main().installPanel().SourceArgument(), u"cd0:"_s);

    // Back to an image file: nothing of the drive stays chosen, the size shown stays.
    installUi().optISO->click();
    EXPECT_EQ(installUi().cmbOptical->currentIndex(), -1);
    EXPECT_FALSE(installUi().cmbOptical->isEnabled());
    EXPECT_TRUE(installUi().txtISO->text().isEmpty());
    EXPECT_EQ(details(), (QStringList{QString(), QString(), u"2.40GB"_s, u"DVD-ROM"_s}));
    EXPECT_FALSE(installUi().cmdMakeISO->isEnabled());

    // To the drive again: listed anew, none chosen; chosen, then the option clicked again: the
    // drives are listed once more and the one chosen is read again.
    installUi().optOptical->click();
    EXPECT_EQ(installUi().cmbOptical->currentIndex(), -1);
    installUi().cmbOptical->setCurrentIndex(0);
    installUi().optOptical->click();
    EXPECT_EQ(env.toolRuns().mid(2), (QList<QStringList>{{u"query"_s},
                                                         {u"cdvd_info2"_s, u"cd0:"_s},
                                                         {u"query"_s},
                                                         {u"cdvd_info2"_s, u"cd0:"_s}}));
    EXPECT_EQ(installUi().cmbOptical->currentIndex(), 0);
    EXPECT_EQ(details()[0], u"SHADOW OF THE COLOSSUS"_s);
}

TEST_F(InstallPanelTest, OnLinuxTheDrivesAreTheSystemsAndNamedByTheirPaths) {
    StandInState world;
    world.setGeneration(u"0.9.2"_s).setPlatform(u"linux"_s);
    const QString sr0 =
        env.addBlockDevice(u"sr0"_s, kColossus.sizeKB * 1024, u"DVD-RW"_s, DeviceKind::Optical);
    env.addBlockDevice(u"sr1"_s, 0, u"BD-ROM"_s, DeviceKind::Optical);
    env.addBlockDevice(u"sdb"_s, 80LL << 30, u"Disk"_s);
    world.addDrive(sr0, kColossus);
    startWith(world);
    installUi().optOptical->click();
    EXPECT_TRUE(env.toolRuns().isEmpty()) << "no query, and no disk asked";
    EXPECT_EQ(drives(), QStringList{sr0 + u"  [2.4 GB]"_s});
    installUi().cmbOptical->setCurrentIndex(0);
    EXPECT_EQ(env.toolRuns(), (QList<QStringList>{{u"cdvd_info2"_s, sr0}}));
    EXPECT_EQ(details()[1], u"SCUS_974.72"_s);
}

TEST_F(InstallPanelTest, WithoutADiscInAnyDriveTheSourceIsTheImageFileAgain) {
    StandInState world = windowsWorld();
    world.drives = {{.device = u"cd0:"_s}};
    startWith(world);
    installUi().optOptical->click();
    EXPECT_TRUE(installUi().optISO->isChecked());
    EXPECT_EQ(dialogs.messages(),
              QStringList{u"There were no game disks found in any of your optical drives."_s});
    EXPECT_FALSE(runState().opticalQuery);

    env.removeTool();
    dialogs.clear();
    installUi().optOptical->click();
    EXPECT_TRUE(installUi().optISO->isChecked());
    EXPECT_EQ(dialogs.messages(), QStringList{ToolNotFoundMessage()});
}

TEST_F(InstallPanelTest, WhatTheToolCannotReadIsToldAndNoLaterOutputIsTakenForIt) {
    StandInState world = windowsWorld();
    world.addImage(u"/games/music.iso"_s, {.label = u"MUSIC"_s, .sizeKB = 64, .notPs2 = true});
    world.addImage(u"/games/broken.iso"_s, {.label = u"X"_s, .sizeKB = 64, .badIsofs = true});
    world.addImage(
        u"/games/dual.iso"_s,
        {.startup = u"SLUS_209.46"_s, .label = u"BIG"_s, .sizeKB = 7838208, .dualLayer = true});
    startWith(world);
    for (const QString& file : {u"/games/music.iso"_s, u"/games/broken.iso"_s}) {
        dialogs.clear();
        browse(file);
        ASSERT_EQ(dialogs.messageRequests().size(), 1) << qPrintable(file);
        EXPECT_EQ(dialogs.messageRequests()[0].title, u"Not a PS2 Game"_s);
        EXPECT_EQ(dialogs.messageRequests()[0].text,
                  u"The selected image is not a PS2 game disc."_s);
        EXPECT_FALSE(runState().discInfoQuery);
        EXPECT_TRUE(installUi().txtGameName->text().isEmpty());
    }
    dialogs.clear();
    browse(u"/games/dual.iso"_s);
    EXPECT_EQ(details()[2], u"7.48GB"_s);
    EXPECT_EQ(dialogs.messages(),
              QStringList{u"The disk you selected is a dual-layer DVD which sometimes causes "
                          u"errors with HDL_Dump while both dumping ISOs and installing games."_s});

    // A disc taken out of the drive after the drives were listed.
    installUi().optOptical->click();
    world.drives = {{.device = u"cd0:"_s}};
    world.save(env.statePath());
    dialogs.clear();
    installUi().cmbOptical->setCurrentIndex(0);
    EXPECT_EQ(installUi().cmbOptical->currentIndex(), -1);
    EXPECT_EQ(dialogs.messages(),
              QStringList{u"There is either no disc in the drive or a PS2 game was not found on "
                          u"the disc."_s});
}

TEST_F(InstallPanelTest, TheFlagsPopupStaysUpWhileFlagsAreToggledUntilDone) {
    startWith(windowsWorld());
    browse(image);
    CompatFlagsMenu& menu = flagsMenu();
    installUi().cmdCompat->click();
    ASSERT_TRUE(menu.isVisible());
    const QPoint below =
        installUi().cmdCompat->mapToGlobal(QPoint(0, installUi().cmdCompat->height()));
    // Just below the button, at its left edge (moved left where the screen ends).
    EXPECT_EQ(menu.pos().y(), below.y());
    EXPECT_LE(menu.pos().x(), below.x());

    // Flags 8, then 2, then 5 twice: each click toggles and the menu stays.
    for (int flag : {8, 2, 5, 5}) {
        QAction* action = menu.flags()[flag - 1];
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
        EXPECT_TRUE(menu.isVisible()) << flag;
    }
    EXPECT_EQ(main().installPanel().CompatFlagsArgument(), u"+2+8"_s);

    // Closed by other means, it comes back while the flags are being chosen.
    menu.hide();
    EXPECT_TRUE(WaitUntil([&] { return menu.isVisible(); }, 2000));

    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(menu.done()).center());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(menu.keepUpTimer().isActive());
    QTest::qWait(50);
    EXPECT_FALSE(menu.isVisible()) << "after Done it stays away";
    EXPECT_EQ(main().installPanel().CompatFlagsArgument(), u"+2+8"_s);

    // A change of source clears every flag.
    for (QAction* flag : menu.flags()) {
        flag->setChecked(true);
    }
    EXPECT_EQ(main().installPanel().CompatFlagsArgument(), u"+1+2+3+4+5+6+7+8"_s);
    installUi().optOptical->click();
    EXPECT_TRUE(main().installPanel().CompatFlagsArgument().isEmpty());
}

TEST_F(InstallPanelTest, EnterInTheNameBoxQueuesTheGame) {
    startWith(windowsWorld());
    targetUi().cmdAttach->click();  // a disk whose space was read: installing is possible
    browse(image);
    installUi().txtGameName->clear();
    QTest::keyClick(installUi().txtGameName, Qt::Key_Return);
    EXPECT_EQ(dialogs.messages(), QStringList{u"Please enter a name for the game to be added."_s});
    EXPECT_EQ(context.jobs.count(), 0);

    installUi().txtGameName->setText(u"My Game "_s);
    QTest::keyClick(installUi().txtGameName, Qt::Key_Return);
    ASSERT_EQ(context.jobs.count(), 1);
    EXPECT_EQ(context.jobs.text(1, JobList::Name), u"My Game "_s) << "blanks and all";
    EXPECT_TRUE(installUi().txtGameName->text().isEmpty()) << "the panel is ready for the next";
}

// The tool keeps 64 bytes of a title: the count beside the name says how many are typed, and
// what would be cut is named before it is cut.
TEST_F(InstallPanelTest, TheNameFieldShowsWhatTheToolWillKeep) {
    startWith(windowsWorld());
    installUi().txtGameName->setText(u"Ico"_s);
    EXPECT_EQ(installUi().lblNameLimit->text(), u"3/64"_s);
    EXPECT_TRUE(installUi().txtGameName->toolTip().isEmpty());

    const QString kept = QString(60, u'x') + u"Ōka"_s;  // 64 bytes: Ō takes two
    installUi().txtGameName->setText(kept + u"mi!"_s);
    EXPECT_EQ(installUi().lblNameLimit->text(), u"67/64"_s);
    EXPECT_TRUE(installUi().lblNameLimit->font().bold());
    EXPECT_TRUE(installUi().txtGameName->toolTip().contains(u"\"mi!\" will be cut"_s))
        << qPrintable(installUi().txtGameName->toolTip());
    EXPECT_TRUE(installUi().txtGameName->toolTip().contains(u"called \""_s + kept + u'"'));
    EXPECT_TRUE(installUi().fmGameInfo->rect().contains(installUi().lblNameLimit->geometry()));
}

namespace {

// Two drives with a disc each, on either build of the tool.
class MakeIsoDriveTest : public InstallPanelTest,
                         public ::testing::WithParamInterface<const char*> {
protected:
    bool windows() const { return QString::fromLatin1(GetParam()) == u"windows"_s; }
    void startWithTwoDrives() {
        StandInState world;
        world.setPlatform(QString::fromLatin1(GetParam()))
            .setGeneration(windows() ? u"0.8.6"_s : u"0.9.2"_s);
        world.addConsole(u"127.0.0.1"_s, 8192);
        for (const char* name : {"0", "1"}) {
            const QString device = windows() ? u"cd"_s + QLatin1StringView(name) + u':'
                                             : env.addBlockDevice(u"sr"_s + QLatin1StringView(name),
                                                                  kColossus.sizeKB * 1024,
                                                                  u"DVD-RW"_s, DeviceKind::Optical);
            world.addDrive(device, kColossus);
            devices.append(device);
        }
        startWith(world);
        installUi().optOptical->click();
        ASSERT_EQ(drives().size(), 2);
        installUi().cmbOptical->setCurrentIndex(0);
        ASSERT_TRUE(installUi().cmdMakeISO->isEnabled());
        ASSERT_EQ(details()[0], u"SHADOW OF THE COLOSSUS"_s);
    }
    QStringList devices;
};

}  // namespace

// Make ISO dumps only a disc that was read in the drive chosen now: a drive that is not ready,
// or any change of the source, leaves nothing to dump and no details of a disc it was not.
TEST_P(MakeIsoDriveTest, ADriveThatIsNotReadyLeavesNothingToDump) {
    startWithTwoDrives();
    const QString kept = env.dir() + u"kept.iso"_s;
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    // The second drive's disc is taken out after the drives were listed.
    StandInState world = StandInState::Load(env.statePath());
    world.drives[1].disc.reset();
    world.save(env.statePath());
    dialogs.clear();
    installUi().cmbOptical->setCurrentIndex(1);
    EXPECT_EQ(env.toolRuns().constLast(), (QStringList{u"cdvd_info2"_s, devices[1]}));
    EXPECT_EQ(dialogs.messages(),
              QStringList{u"There is either no disc in the drive or a PS2 game was not found on "
                          u"the disc."_s});
    EXPECT_EQ(installUi().cmbOptical->currentIndex(), -1);
    EXPECT_FALSE(installUi().cmdMakeISO->isEnabled());
    EXPECT_EQ(details(), (QStringList{QString(), QString(), QString(), u"DVD-ROM"_s}))
        << "the first disc's details are not this drive's";

    // Asked all the same (a click that came through): nothing is asked, queued or deleted.
    dialogs.clear();
    dialogs.answerFile(kept);
    main().installPanel().MakeIso();
    EXPECT_EQ(dialogs.messages(),
              QStringList{u"Please select an optical drive with a PS2 game cd\\dvd in it."_s});
    EXPECT_EQ(context.jobs.count(), 0);
    EXPECT_TRUE(QFile::exists(kept));

    // The first drive again: dumped once its disc is read.
    installUi().cmbOptical->setCurrentIndex(0);
    EXPECT_TRUE(installUi().cmdMakeISO->isEnabled());
    dialogs.clear();
    dialogs.answerFile(kept);
    installUi().cmdMakeISO->click();
    ASSERT_EQ(context.jobs.count(), 1);
    EXPECT_EQ(SplitArguments(context.jobs.commandLine(1)),
              (QStringList{u"dump"_s, devices[0], kept}));
    EXPECT_TRUE(QFile::exists(kept));
}

TEST_P(MakeIsoDriveTest, AChangeOfSourceOrARereadOfTheDrivesDisablesMakeIso) {
    startWithTwoDrives();
    // The drives listed again: nothing is read until a drive is chosen or read again.
    StandInState world = StandInState::Load(env.statePath());
    world.drives[0].disc->notPs2 = true;  // and its disc is not a game any more
    world.save(env.statePath());
    installUi().optOptical->click();
    EXPECT_EQ(installUi().cmbOptical->currentIndex(), 0) << "read again";
    EXPECT_FALSE(installUi().cmdMakeISO->isEnabled());
    EXPECT_TRUE(details()[0].isEmpty());

    world.drives[0].disc->notPs2 = false;
    world.save(env.statePath());
    installUi().cmbOptical->setCurrentIndex(1);
    installUi().cmbOptical->setCurrentIndex(0);
    ASSERT_TRUE(installUi().cmdMakeISO->isEnabled());
    installUi().optISO->click();
    EXPECT_FALSE(installUi().cmdMakeISO->isEnabled());
    dialogs.clear();
    main().installPanel().MakeIso();
    EXPECT_EQ(context.jobs.count(), 0);
    EXPECT_EQ(dialogs.messages(),
              QStringList{u"Please select an optical drive with a PS2 game cd\\dvd in it."_s});
}

INSTANTIATE_TEST_SUITE_P(Builds, MakeIsoDriveTest, ::testing::Values("windows", "linux"));
