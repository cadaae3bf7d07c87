#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "base/AppPaths.h"
#include "base/CommonMessages.h"
#include "base/Settings.h"
#include "base/WindowGeometry.h"
#include "gui/target/TargetPanelFixture.h"
#include "support/ShownText.h"
#include "support/StandIn.h"
#include "target/PingHost.h"
#include "target/TargetPanel.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::ConsoleState;
using test::StandInGame;
using test::StandInState;

namespace {

using TargetPanelTest = test::TargetPanelFixture;
using test::kThreeGames;

}  // namespace

TEST_F(TargetPanelTest, RefreshOfAConsoleListsItsGamesAndTheDiskSpace) {
    startWithConsole();
    targetUi().cmdAttach->click();
    // The whole list of runs is compared, so a run made on starting, a second read or another
    // order would fail here as well. The local disks are queried first and the console's table is
    // read after them.
    EXPECT_EQ(env.toolRuns(), (QList<QStringList>{{u"query"_s}, {u"hdl_toc"_s, u"127.0.0.1"_s}}));
    EXPECT_EQ(gameTitles(), (QStringList{u"Jak and Daxter - The Precursor Legacy"_s, u"Ico"_s,
                                         u"Kingdom Hearts"_s}));
    EXPECT_EQ(row(0), (QStringList{u"Jak and Daxter - The Precursor Legacy"_s, u"SCUS_971.24"_s,
                                   u"1.40GB"_s, u"DVD"_s, u"1+3"_s}));
    EXPECT_EQ(row(1), (QStringList{u"Ico"_s, u"SCUS_971.13"_s, u"0.63GB"_s, u"CD"_s, u"2"_s}));
    EXPECT_EQ(ui().fmBrowse->title(), u"Browse, Backup, and Delete - 3 Games"_s);
    EXPECT_EQ(targetUi().prgDiskSpace->maximum(), 8192);
    // The bar counts in MB and the label in GB of 1024 MB: 4736 / 1024 = 4.625 gives 4.63, and the
    // 3456 MB left give 3.375, shown as 3.38. Each figure is rounded by itself, so the two parts
    // add up to 8.01 and not to 8.00.
    EXPECT_EQ(targetUi().prgDiskSpace->value(), 4736);
    EXPECT_EQ(targetUi().lblDiskSpace->text(), u"8.00GB Total - 4.63GB Used - 3.38GB Available"_s);
    EXPECT_TRUE(targetButtonsEnabled());
    EXPECT_TRUE(browseUi().cmdBackupHDD->isEnabled()) << "a local PS2 disk to copy to";
    // 76319 MB / 1024 is 74.53, shown with one decimal. The fixture's hdd9: is missing here
    // because it is not a PS2 disk.
    EXPECT_EQ(diskEntries(), QStringList{u"hdd1:  [74.5 GB]"_s});
    EXPECT_EQ(main().mnuHDD()[0]->text(), u"hdd1:  [74.5 GB]"_s);
    EXPECT_TRUE(main().mnuHDD()[0]->isVisible());
    EXPECT_TRUE(main().mnuHDD()[0]->isEnabled());
    EXPECT_EQ(main().mnuHDD().size(), 1) << "one entry per PS2 disk";
    EXPECT_FALSE(runState().hddQuery || runState().tocQuery);
    EXPECT_EQ(main().cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

TEST_F(TargetPanelTest, EnterInTheAddressBoxRefreshesAndKeepsTheText) {
    startWithConsole();
    QTest::keyClick(targetUi().txtIP, Qt::Key_Return);
    EXPECT_EQ(targetUi().txtIP->text(), u"127.0.0.1"_s);
    EXPECT_EQ(env.toolVerbs(), (QStringList{u"query"_s, u"hdl_toc"_s}));
    EXPECT_EQ(gameTitles().size(), 3);
}

TEST_F(TargetPanelTest, AddressesThatCannotBeAConsoleAreNeverSentAnything) {
    startWithConsole();
    // The leading blank counts as part of the address: it is not trimmed away to make a valid one,
    // and the message quotes the text with it.
    for (const QString& address : {u"localhost"_s, u" 127.0.0.1"_s, u"0.0.0.0"_s,
                                   u"255.255.255.255"_s, u"not an address"_s}) {
        targetUi().txtIP->setText(address);
        dialogs.clear();
        targetUi().cmdAttach->click();
        EXPECT_EQ(dialogs.messages(), QStringList{ConsoleNotFoundMessage(address)})
            << qPrintable(address);
        EXPECT_EQ(env.toolRuns().constLast(), QStringList{u"query"_s})
            << "the local disks are re-read, no hdl_toc";
        EXPECT_FALSE(runState().tocQuery);
        EXPECT_FALSE(installUi().cmdInstall->isEnabled());
        EXPECT_EQ(main().cursor().shape(), Qt::ArrowCursor);
    }
    // Markup and very long text are kept and shown as typed.
    for (const QString& address : {u"<b>10.0.0.1</b>"_s, QString(40000, u'9')}) {
        targetUi().txtIP->setText(address);
        // QLineEdit cuts its text at 32767 characters by default, so the 40000 nines come back
        // whole only while the box has a higher limit.
        EXPECT_EQ(targetUi().txtIP->text(), address);
        dialogs.clear();
        targetUi().cmdAttach->click();
        EXPECT_EQ(dialogs.messages(), QStringList{ConsoleNotFoundMessage(address)});
    }
    targetUi().txtIP->clear();
    dialogs.clear();
    // An empty box is turned down earlier than a wrong address: there the local disks are still
    // queried, here the number of runs must not change at all.
    const qsizetype runs = env.toolRuns().size();
    targetUi().cmdAttach->click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{u"Please enter the IP address of your PlayStation2."_s});
    EXPECT_EQ(env.toolRuns().size(), runs);
}

TEST_F(TargetPanelTest, EditingTheAddressStoresItAndDiscardsWhatWasRead) {
    startWithConsole();
    targetUi().cmdAttach->click();
    ASSERT_EQ(gameTitles().size(), 3);
    // Emptied before the slot below is connected, so that the list holds only what the typing
    // stores.
    targetUi().txtIP->clear();
    QStringList stored;
    // Qt calls slots in the order they were connected. This one is added after the window was
    // built, so it reads the setting after the slots connected by then have run. Four keys give
    // four entries, which shows that the address is stored at each change and not when the editing
    // ends.
    QObject::connect(targetUi().txtIP, &QLineEdit::textChanged,
                     [&] { stored.append(ReadSetting(SettingKey::IP)); });
    QTest::keyClicks(targetUi().txtIP, u"10.1"_s);
    EXPECT_EQ(stored, (QStringList{u"1"_s, u"10"_s, u"10."_s, u"10.1"_s}));
    EXPECT_TRUE(gameTitles().isEmpty());
    EXPECT_EQ(targetUi().lblDiskSpace->text(), QString());
    EXPECT_EQ(targetUi().prgDiskSpace->value(), 0);
    EXPECT_FALSE(anyTargetButtonEnabled());
}

TEST_F(TargetPanelTest, ALocalDiskIsListedByItsDeviceAndRefreshedAlone) {
    startWithConsole({u"hdd1:"_s, u"hdd12:"_s});
    // A layout places its widgets anew when a posted LayoutRequest is delivered. Sending these
    // events at once makes the geometry read afterwards the final one; without it, the positions
    // from before the change could be compared.
    const auto laidOut = [] { QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); };
    laidOut();
    const QRect networkedRefresh = targetUi().cmdAttach->geometry();
    // Measured while the label and the address box are still shown, since the next click hides
    // both. The union gives the left edge where the disk list has to stand.
    const QRect address = targetUi().Label6->geometry().united(targetUi().txtIP->geometry());
    const int rowEnd = targetUi().cmdShutdownPS2->geometry().right();
    targetUi().optLocal->click();
    // Choosing the local target only lists the disks. Their games are read by the refresh button,
    // so no hdl_toc may appear yet.
    EXPECT_EQ(env.toolRuns(), (QList<QStringList>{{u"query"_s}}));
    EXPECT_EQ(diskEntries(), (QStringList{u"hdd1:  [74.5 GB]"_s, u"hdd12:  [74.5 GB]"_s}));
    EXPECT_TRUE(targetUi().cmbHD->isVisible());
    EXPECT_FALSE(targetUi().txtIP->isVisible());
    EXPECT_FALSE(targetUi().Label6->isVisible());
    EXPECT_FALSE(targetUi().cmdShutdownPS2->isVisible());
    EXPECT_EQ(test::ShownText(targetUi().cmdAttach->text()), u"Refresh HDD"_s);
    // The disk list stands where the address stood, and the button takes the room of the
    // hidden power-off button, to the end of the row.
    laidOut();
    EXPECT_EQ(targetUi().cmbHD->x(), address.x());
    EXPECT_GT(targetUi().cmdAttach->width(), networkedRefresh.width());
    EXPECT_EQ(targetUi().cmdAttach->geometry().right(), rowEnd);
    EXPECT_NEAR(targetUi().cmdAttach->geometry().center().y(),
                targetUi().cmbHD->geometry().center().y(), 1)
        << "in the same row";
    // The disk being browsed is never a destination of a copy.
    EXPECT_FALSE(main().mnuHDD()[0]->isEnabled());
    EXPECT_TRUE(main().mnuHDD()[1]->isEnabled());
    // The blocked menu entry follows the box: with index 1 chosen, hdd12: becomes the source and
    // hdd1: is free to be copied to.
    targetUi().cmbHD->setCurrentIndex(1);
    EXPECT_TRUE(main().mnuHDD()[0]->isEnabled());
    EXPECT_FALSE(main().mnuHDD()[1]->isEnabled());

    targetUi().cmdAttach->click();
    EXPECT_EQ(env.toolRuns().constLast(), (QStringList{u"hdl_toc"_s, u"hdd12:"_s}));
    EXPECT_EQ(gameTitles(), QStringList{u"Ico"_s});
    EXPECT_TRUE(browseUi().cmdBackupHDD->isEnabled()) << "two local disks: one to copy to";
    EXPECT_EQ(main().targetPanel().TargetArgument(), u"hdd12:"_s);

    // Choosing the local target again re-reads the disks and keeps the second one chosen.
    targetUi().optLocal->click();
    EXPECT_EQ(env.toolRuns().constLast(), QStringList{u"query"_s});
    EXPECT_EQ(targetUi().cmbHD->currentIndex(), 1);
    EXPECT_TRUE(gameTitles().isEmpty());

    // The console again: its layout comes back and nothing of the disk stays.
    targetUi().optLAN->click();
    EXPECT_EQ(test::ShownText(targetUi().cmdAttach->text()), u"Refresh PS2"_s);
    laidOut();
    EXPECT_EQ(targetUi().cmdAttach->geometry(), networkedRefresh);
    EXPECT_EQ(targetUi().cmdShutdownPS2->geometry().right(), rowEnd);
    EXPECT_FALSE(targetUi().cmbHD->isVisible());
    EXPECT_TRUE(targetUi().txtIP->isVisible());
    // No disk may stay chosen behind the hidden box, or a later step could take it for the target.
    EXPECT_EQ(targetUi().cmbHD->currentIndex(), -1);
}

TEST_F(TargetPanelTest, TheCopyMenuOffersEveryListedDiskAndNoneWithoutAnyDisk) {
    const QStringList seven = {u"hdd1:"_s, u"hdd2:"_s, u"hdd3:"_s, u"hdd4:"_s,
                               u"hdd5:"_s, u"hdd6:"_s, u"hdd12:"_s};
    startWithConsole(seven);
    targetUi().cmdAttach->click();
    EXPECT_EQ(diskEntries().size(), 7);
    // An ASSERT, because the loop below indexes the menu and would run past the end of a shorter
    // list.
    ASSERT_EQ(main().mnuHDD().size(), 7);
    for (int entry = 0; entry < 7; ++entry) {
        EXPECT_EQ(main().mnuHDD()[entry]->text(), diskEntries()[entry]);
        // The text carries the size as well, so the device to copy to is kept apart in the entry's
        // data: \"hdd12:\" beside \"hdd12:  [74.5 GB]\".
        EXPECT_EQ(main().mnuHDD()[entry]->data().toString(), seven[entry]);
        // The number is the place in the menu and not that of the device: hdd12: is the seventh
        // entry and is named mnuHDD(6).
        EXPECT_EQ(main().mnuHDD()[entry]->objectName(), u"mnuHDD(%1)"_s.arg(entry));
        EXPECT_TRUE(main().mnuHDD()[entry]->isVisible());
        EXPECT_TRUE(main().mnuHDD()[entry]->isEnabled()) << "a console is the source";
    }
    // Compares the actions themselves and their order, so an entry left over from an earlier
    // listing or a stray separator would be noticed.
    EXPECT_EQ(main().mnuBackup().actions(), main().mnuHDD());

    // A later listing with fewer disks, then none: the menu holds what it lists.
    const auto listAgain = [this](const QStringList& disks) {
        StandInState world;
        world.addConsole(u"127.0.0.1"_s, 8192, ConsoleState::Up, kThreeGames);
        for (const QString& device : disks) {
            world.addDisk(device, 76319, true);
        }
        world.save(env.statePath());
        targetUi().cmdAttach->click();
    };
    listAgain({u"hdd3:"_s});
    EXPECT_EQ(diskEntries(), QStringList{u"hdd3:  [74.5 GB]"_s});
    ASSERT_EQ(main().mnuHDD().size(), 1);
    EXPECT_EQ(main().mnuHDD()[0]->data().toString(), u"hdd3:"_s);
    listAgain({});
    EXPECT_TRUE(diskEntries().isEmpty());
    EXPECT_TRUE(main().mnuHDD().isEmpty());
    EXPECT_TRUE(main().mnuBackup().actions().isEmpty());
    EXPECT_FALSE(browseUi().cmdBackupHDD->isEnabled()) << "no disk to copy to";
}

TEST_F(TargetPanelTest, OneLocalDiskLeavesNothingToCopyTo) {
    startWithConsole({u"hdd1:"_s});
    targetUi().optLocal->click();
    targetUi().cmdAttach->click();
    EXPECT_EQ(gameTitles(), QStringList{u"Ico"_s});
    // Shows that the disk was read. Without this line, the disabled button below could just as
    // well come from a refresh that failed.
    EXPECT_TRUE(browseUi().cmdBackupPC->isEnabled());
    EXPECT_FALSE(browseUi().cmdBackupHDD->isEnabled());
}

TEST_F(TargetPanelTest, WithoutAPs2DiskTheConsoleStaysTheTarget) {
    // The world still has hdd9:, so the query does answer with a disk, only with none in PS2
    // format.
    startWithConsole({});
    targetUi().optLocal->click();
    EXPECT_TRUE(targetUi().optLAN->isChecked());
    EXPECT_TRUE(targetUi().txtIP->isVisible());
    EXPECT_EQ(dialogs.messages(),
              QStringList{u"No PS2 formatted HDD's were found on your system."_s});

    // With the tool gone the panel falls back to the console in the same way, but names the
    // missing tool as the cause instead of reporting that no disk was found.
    env.removeTool();
    dialogs.clear();
    targetUi().optLocal->click();
    EXPECT_TRUE(targetUi().optLAN->isChecked());
    EXPECT_EQ(dialogs.messages(), QStringList{ToolNotFoundMessage()});
}

TEST_F(TargetPanelTest, AQueryThatNeverAnswersStillEndsTheWait) {
    startWith(StandInState().addScript({.verb = u"query"_s, .silent = true}));
    targetUi().optLocal->click();
    // The silent query is run four times in all before the panel gives up. The flag has to be down
    // after that, and the choice has to go back to the console.
    EXPECT_EQ(env.toolVerbs(), QStringList(4, u"query"_s));
    EXPECT_FALSE(runState().hddQuery);
    EXPECT_TRUE(targetUi().optLAN->isChecked());
    // Only the last message is compared; what the attempts before it may have told is left open.
    EXPECT_EQ(dialogs.messages().constLast(),
              u"No PS2 formatted HDD's were found on your system."_s);
}

TEST_F(TargetPanelTest, AnAnswerCutShortOrOfOtherShapesShowsWhatCouldBeReadAndNothingStale) {
    startWithConsole();
    targetUi().cmdAttach->click();
    ASSERT_EQ(gameTitles().size(), 3);
    StandInState world;
    world.addConsole(u"127.0.0.1"_s, 8192, ConsoleState::Up, kThreeGames);
    // Four lines with one fault each at most: the heading, a line to be skipped, a complete row,
    // and a row that ends within its size. The refresh must take the third and as much as it can
    // of the fourth.
    world.addScript({.verb = u"hdl_toc"_s,
                     .out = "type     size flags           startup      name\r\n"
                            "some warning the program does not know\r\n"
                            "CD   655360KB               2 SCUS_971.13  Ico\r\n"
                            "DVD 14684"});
    world.save(env.statePath());
    targetUi().cmdAttach->click();
    // The row cut short is kept with an empty title and its medium in column 3. Rows alone do not
    // make the target usable: without the summary line, installing stays off.
    EXPECT_EQ(gameTitles(), (QStringList{u"Ico"_s, QString()}));
    EXPECT_EQ(row(1).value(3), u"DVD"_s);
    EXPECT_EQ(targetUi().lblDiskSpace->text(), QString()) << "no summary line came";
    EXPECT_FALSE(installUi().cmdInstall->isEnabled());

    // No answer at all: the gateway gives up with its message, and the wait is over.
    world.scripts = {{.verb = u"hdl_toc"_s, .silent = true}};
    world.save(env.statePath());
    dialogs.clear();
    targetUi().cmdAttach->click();
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_FALSE(runState().tocQuery);
    EXPECT_FALSE(installUi().cmdInstall->isEnabled());

    // Another target: nothing of this one stays.
    targetUi().txtIP->setText(u"127.0.0.2"_s);
    EXPECT_TRUE(gameTitles().isEmpty());
}

TEST_F(TargetPanelTest, BothGenerationsOnBothPlatformsListTheSameGames) {
    // The window is started once and reads four different tools in turn, so anything it remembered
    // of one generation or platform would show in the next pass.
    start();
    for (const QString& generation : {u"0.8.6"_s, u"0.9.2"_s}) {
        for (const QString& platform : {u"windows"_s, u"linux"_s}) {
            StandInState world;
            world.setGeneration(generation).setPlatform(platform);
            world.addConsole(u"127.0.0.1"_s, 8192, ConsoleState::Up, kThreeGames);
            world.save(env.statePath());
            targetUi().cmdAttach->click();
            SCOPED_TRACE(qPrintable(generation + u' ' + platform));
            EXPECT_EQ(gameTitles(), (QStringList{u"Jak and Daxter - The Precursor Legacy"_s,
                                                 u"Ico"_s, u"Kingdom Hearts"_s}));
            EXPECT_EQ(row(2),
                      (QStringList{u"Kingdom Hearts"_s, u"SLUS_203.70"_s, u"2.15GB"_s, u"DVD"_s,
                                   generation == u"0.9.2"_s ? u"0"_s : QString()}));
            EXPECT_EQ(targetUi().lblDiskSpace->text(),
                      u"8.00GB Total - 4.63GB Used - 3.38GB Available"_s);
        }
    }
}

TEST_F(TargetPanelTest, TheToolsFailuresAreShownInTheirOwnWords) {
    struct Case {
        ConsoleState state;
        QString message;
    };
    const Case cases[] = {
        {ConsoleState::Timeout,
         u"The PS2 console could not be found at the IP address entered. Make sure that the "
         u"console has hdld_svr.elf running and the IP address is configured properly in "
         u"IPCONFIG.DAT."_s},
        {ConsoleState::Refused,
         u"An error has occurred and you must reload hdld_svr.elf on PS2."_s},
        {ConsoleState::Reset, u"An error has occurred and you must reload hdld_svr.elf on PS2."_s},
    };
    startWithConsole();
    for (const Case& c : cases) {
        for (const QString& platform : {u"windows"_s, u"linux"_s}) {
            SCOPED_TRACE(qPrintable(platform));
            StandInState world;
            world.setPlatform(platform).addConsole(u"127.0.0.1"_s, 8192, ConsoleState::Up,
                                                   kThreeGames);
            world.save(env.statePath());
            // A good read comes first in each pass, so that there are games on show which the
            // failing one has to take away.
            targetUi().cmdAttach->click();
            ASSERT_EQ(gameTitles().size(), 3);
            // The change goes through the pointer into this world and reaches the tool only with
            // the save that follows.
            world.console(u"127.0.0.1"_s)->state = c.state;
            world.save(env.statePath());
            dialogs.clear();
            targetUi().cmdAttach->click();
            EXPECT_EQ(dialogs.messages(), QStringList{c.message});
            EXPECT_FALSE(runState().tocQuery) << "an answer that never came is not awaited";
            // What could not be read is shown as not read: the games of the last good refresh
            // do not stay under the caption of this one.
            EXPECT_TRUE(gameTitles().isEmpty());
            EXPECT_EQ(ui().fmBrowse->title(), u"Browse, Backup, and Delete - 0 Games"_s);
            EXPECT_EQ(targetUi().lblDiskSpace->text(), QString());
            EXPECT_FALSE(anyTargetButtonEnabled());
        }
    }
}

TEST_F(TargetPanelTest, AFailureNoMessageNamesIsQuotedInTheToolsWords) {
    startWithConsole();
    targetUi().optLocal->click();
    targetUi().cmdAttach->click();
    ASSERT_EQ(gameTitles(), QStringList{u"Ico"_s});
    const struct {
        QByteArray err;
        QByteArray out;
        int exitCode;
        QString message;
    } cases[] = {
        {"0000000d (13): Permission denied\n",
         {},
         1,
         ToolFileName() + u" could not read hdd1:: 0000000d (13): Permission denied"_s},
        {"00000015 (21): Is a directory\n",
         {},
         1,
         ToolFileName() + u" could not read hdd1:: 00000015 (21): Is a directory"_s},
        {"Input or output is unsupported.\n",
         {},
         114,
         ToolFileName() + u" could not read hdd1:: Input or output is unsupported."_s},
        // A table begun, then a failure: nothing of it is listed.
        {{},
         "type     size flags           startup      name\r\n"
         "CD   655360KB               2 SCUS_971.13  Ico\r\n"
         "hdd1: 00000005 (5): Input/output error\r\n",
         1,
         ToolFileName() + u" could not read hdd1:: hdd1: 00000005 (5): Input/output error"_s},
    };
    for (const auto& c : cases) {
        // Loaded and not built anew: the console and the disks stay as they were, and only the
        // scripted answer is exchanged for that of the case.
        StandInState world = StandInState::Load(env.statePath());
        world.scripts = {
            {.verb = u"hdl_toc"_s, .out = c.out, .err = c.err, .exitCode = c.exitCode}};
        world.save(env.statePath());
        dialogs.clear();
        targetUi().cmdAttach->click();
        EXPECT_EQ(dialogs.messages(), QStringList{c.message});
        EXPECT_EQ(dialogs.messageRequests().value(0).icon, MessageIcon::Warning);
        EXPECT_TRUE(gameTitles().isEmpty());
        EXPECT_EQ(ui().fmBrowse->title(), u"Browse, Backup, and Delete - 0 Games"_s);
        EXPECT_FALSE(installUi().cmdInstall->isEnabled());
    }
}

TEST_F(TargetPanelTest, AConsoleThatStopsAnsweringTakesItsGamesWithIt) {
    startWithConsole();
    targetUi().cmdAttach->click();
    ASSERT_EQ(gameTitles().size(), 3);
    // The first address could be a console's, the second cannot. After both edits and the refused
    // refresh, the list, its caption and the buttons must agree that nothing is read.
    targetUi().txtIP->setText(u"127.0.0.2"_s);
    targetUi().txtIP->setText(u"localhost"_s);
    targetUi().cmdAttach->click();
    EXPECT_TRUE(gameTitles().isEmpty());
    EXPECT_EQ(ui().fmBrowse->title(), u"Browse, Backup, and Delete - 0 Games"_s);
    EXPECT_FALSE(anyTargetButtonEnabled());
}

TEST_F(TargetPanelTest, ABrokenLocalDiskIsNotAPs2Disk) {
    StandInState world;
    // Marked as a PS2 disk and broken at once, a mix that is set directly on the list of disks.
    // The messages are not cleared between the two clicks, so together they must give exactly one.
    world.disks.append({.id = u"hdd1:"_s, .sizeMB = 512, .ps2 = true, .broken = true});
    startWith(world);
    targetUi().optLocal->click();
    targetUi().cmdAttach->click();
    EXPECT_EQ(dialogs.messages(), QStringList{u"This drive is not a PlayStation 2 HDD."_s});
    EXPECT_TRUE(gameTitles().isEmpty());
}

TEST_F(TargetPanelTest, PowerOffTurnsTheConsoleOffAndForgetsItsGames) {
    startWithConsole();
    ui().chkOutput->setChecked(true);
    targetUi().cmdAttach->click();
    ASSERT_EQ(gameTitles().size(), 3);
    targetUi().cmdShutdownPS2->click();
    EXPECT_EQ(env.toolRuns().constLast(), (QStringList{u"poweroff"_s, u"127.0.0.1"_s}));
    EXPECT_EQ(ui().txtCommand->text(), u"poweroff 127.0.0.1"_s);
    EXPECT_TRUE(gameTitles().isEmpty());
    EXPECT_EQ(ui().fmBrowse->title(), u"Browse, Backup, and Delete - 0 Games"_s);
    EXPECT_FALSE(anyTargetButtonEnabled());
    // Read back from the state file, because the tool's run changes the world there and not in an
    // object this test holds.
    EXPECT_EQ(StandInState::Load(env.statePath()).console(u"127.0.0.1"_s)->state,
              ConsoleState::Off);

    targetUi().txtIP->setText(u"localhost"_s);
    dialogs.clear();
    // Power-off checks the address before it runs anything. A refresh with the same address would
    // still query the local disks.
    const qsizetype runs = env.toolRuns().size();
    targetUi().cmdShutdownPS2->click();
    EXPECT_EQ(dialogs.messages(), QStringList{ConsoleNotFoundMessage(u"localhost"_s)});
    EXPECT_EQ(env.toolRuns().size(), runs);
}
