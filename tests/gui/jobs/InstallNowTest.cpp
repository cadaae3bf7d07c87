#include <gtest/gtest.h>
#include <signal.h>

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

#include "base/CommonMessages.h"
#include "base/Settings.h"
#include "desktop/TrayIcon.h"
#include "exec/LocalWait.h"
#include "install/CompatFlagsMenu.h"
#include "jobs/StatusWindow.h"
#include "support/GameListRows.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::StandInDisc;
using test::StandInScript;
using test::StandInState;

namespace {

const QString kImage = u"/games/Ōkami \"Special\" Edition.iso"_s;
const StandInDisc kOkami{.startup = u"SLUS_215.15"_s, .label = u"OKAMI"_s, .sizeKB = 3000000};

// Install Now from an image to the console at 127.0.0.1, through the real runner and the
// stand-in, under the status window.
class InstallNowTest : public test::ProgramFixture {
protected:
    StandInState world(int durationMs = 600) {
        StandInState w;
        w.addConsole(u"127.0.0.1"_s, 65536);
        w.addImage(kImage, kOkami);
        // Reports flushed often, so that the window has something to show soon.
        w.setProgress({.reportsPerSecond = 50,
                       .durationMs = durationMs,
                       .flushIntervalMs = 50,
                       .timeScale = 20});
        return w;
    }
    // The program started on `w`, the console's disk read, the image chosen and named.
    void ready(const StandInState& w, const QString& name = u"Ōkami  "_s) {
        w.save(env.statePath());
        start();
        targetUi().cmdAttach->click();
        dialogs.answerFile(kImage);
        installUi().cmdISO->click();
        installUi().txtGameName->setText(name);
        ASSERT_TRUE(installUi().cmdInstall->isEnabled());
    }
    // Runs `action` once from the event loop the install's wait keeps turning, as soon as
    // `when` holds while the tool transfers.
    void during(std::function<bool()> when, std::function<void()> action) {
        auto* poll = new QTimer(&main());
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, when, action] {
            if (!main().StdIO().Ready() &&
                main().StdIO().runArguments().value(0).startsWith(u"inject"_s) && when()) {
                poll->stop();
                poll->deleteLater();
                action();
            }
        });
        poll->start(5);
    }
    Ui::frmStatus& statusUi() { return status().ui(); }
    QList<QStringList> transfers() {
        QList<QStringList> runs;
        for (const QStringList& run : env.toolRuns()) {
            if (run.value(0).startsWith(u"inject"_s)) {
                runs.append(run);
            }
        }
        return runs;
    }
    StandInState state() { return StandInState::Load(env.statePath()); }
};

}  // namespace

TEST_F(InstallNowTest, InstallsUnderTheStatusWindowToTheEnd) {
    ready(world());
    main().installPanel().compatMenu().flags()[0]->trigger();  // flag 1, no startup typed
    installUi().txtGameStartup->clear();

    bool seen = false;
    QStringList midway;
    during([this] { return statusUi().prgCurrent->value() > 10; },
           [&] {
               seen = true;
               midway = {statusUi().lblJob->text(), statusUi().lblTask->text(),
                         statusUi().fmCurrent->title(), statusUi().lblRemaining->text(),
                         statusUi().lblSpeed->text()};
               EXPECT_TRUE(status().isVisible());
               EXPECT_FALSE(main().isVisible() && !main().isMinimized());
               EXPECT_FALSE(ui().cmdExit->isEnabled()) << "the window's controls are locked";
               EXPECT_EQ(main().tray().lastBalloon(), u"Installing Ōkami  "_s);
               // A second command asked for now is refused and leaves no trace.
               targetUi().cmdAttach->click();
               main().targetPanel().Refresh();
               installUi().cmdInstall->click();
               main().installPanel().InstallNow();
           });
    installUi().cmdInstall->click();

    ASSERT_TRUE(seen);
    EXPECT_EQ(midway[0], u"Installing Ōkami  "_s);
    EXPECT_EQ(midway[1], u"Currently on Job 1 of 1"_s);
    EXPECT_TRUE(midway[2].startsWith(u"Current Job - "_s));
    EXPECT_TRUE(midway[3].endsWith(u" remaining"_s)) << qPrintable(midway[3]);
    EXPECT_TRUE(midway[4].startsWith(u"Speed: "_s) && midway[4].endsWith(u"MB/sec"_s))
        << qPrintable(midway[4]);

    // The tool got the name as typed and the image path whole, once.
    EXPECT_EQ(transfers(), (QList<QStringList>{{u"inject_dvd"_s, u"127.0.0.1"_s, u"Ōkami  "_s,
                                                kImage, u""_s, u"+1"_s}}));
    EXPECT_EQ(statusUi().prgCurrent->value(), 100);
    EXPECT_EQ(statusUi().fmCurrent->title(), u"Current Job - 100%"_s);
    EXPECT_EQ(statusUi().fmOverall->title(), u"Overall Completion - 100%"_s);
    EXPECT_EQ(runState().transferOutcome, u"Complete"_s);
    EXPECT_EQ(context.jobs.count(), 0) << "Install Now writes no row";

    // The end: the disk read again, the windows back, the panel empty for the next game.
    EXPECT_EQ(env.toolVerbs().constLast(), u"hdl_toc"_s);
    EXPECT_TRUE(state().game(u"127.0.0.1"_s, u"Ōkami  "_s).has_value());
    EXPECT_FALSE(status().isVisible());
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(ui().cmdExit->isEnabled());
    EXPECT_EQ(main().tray().lastBalloon(), u"Installation of Ōkami   complete!"_s);
    EXPECT_TRUE(installUi().txtISO->text().isEmpty());
    EXPECT_TRUE(installUi().txtGameName->text().isEmpty());
    EXPECT_TRUE(installUi().txtGameSize->text().isEmpty());
    EXPECT_EQ(installUi().cmbType->currentText(), u"DVD-ROM"_s);
    EXPECT_FALSE(installUi().cmdCompat->isEnabled());
    EXPECT_TRUE(main().installPanel().CompatFlagsArgument().isEmpty());
    EXPECT_FALSE(runState().transferActive);
    EXPECT_FALSE(runState().singleInstall);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(env.powerCommands().isEmpty());
}

TEST_F(InstallNowTest, EndActionsFollowAnInstallThatWasNotCancelled) {
    WriteSetting(SettingKey::TurnOffPS2, u"1"_s);
    WriteSetting(SettingKey::TurnOffPC, u"1"_s);
    ready(world(200));
    installUi().cmdInstall->click();
    const QStringList verbs = env.toolVerbs();
    ASSERT_GE(verbs.size(), 2);
    EXPECT_EQ(env.toolRuns()[verbs.indexOf(u"poweroff"_s)],
              (QStringList{u"poweroff"_s, u"127.0.0.1"_s}));
    EXPECT_GT(verbs.indexOf(u"poweroff"_s), verbs.indexOf(u"inject_dvd"_s));
    EXPECT_EQ(env.powerCommands(), (QList<QStringList>{{u"systemctl"_s, u"poweroff"_s}}));
}

// Where the desktop cannot show the program's notices, the end of an install is told in a
// message once the main window is back; a failed install is never told as complete.
TEST_F(InstallNowTest, AnInstallIsConfirmedInTheWindowWhereNoTrayCanShowIt) {
    TrayIcon::SetShowsMessagesForTesting(false);
    ready(world(200));
    bool mainShownWhenTold = false;
    dialogs.onMessage([&] { mainShownWhenTold = main().isVisible() && !status().isVisible(); });
    installUi().cmdInstall->click();
    ASSERT_EQ(dialogs.messages(), QStringList{u"Installation of Ōkami   complete!"_s});
    EXPECT_EQ(dialogs.messageRequests()[0].icon, MessageIcon::Information);
    EXPECT_TRUE(mainShownWhenTold);

    StandInState w = state();
    w.addScript({.verb = u"inject_dvd"_s, .err = "127.0.0.1: not enough free space.\n",
                 .exitCode = 1});
    w.save(env.statePath());
    dialogs.clear();
    dialogs.answerFile(kImage);
    installUi().cmdISO->click();
    installUi().txtGameName->setText(u"Game"_s);
    installUi().cmdInstall->click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{u"Game was not installed: Insufficient disk space."_s});
    TrayIcon::SetShowsMessagesForTesting({});
}

// Each failure the tool reports, in the words of either build family: no "complete", the user
// is told that the game was not installed (the disk, read again, does not list it), and the
// windows come back as they were.
TEST_F(InstallNowTest, AFailedInstallIsToldForEveryFailureText) {
    const std::pair<QByteArray, QString> cases[] = {
        {"Input or output is unsupported.\n", u"Input or output is unsupported."_s},
        {"00000050 (80): The file exists.\r\n", u"File already exists."_s},
        {"00000011 (17): File exists\n", u"File already exists."_s},
        {"127.0.0.1: not enough free space.\n", u"Insufficient disk space."_s},
        {"00000070 (112): There is not enough space on the disk.\r\n",
         u"Insufficient disk space."_s},
        {"0000001c (28): No space left on device\n", u"Insufficient disk space."_s},
        {"00000057 (87): The parameter is incorrect.\r\n", u"The parameter is incorrect."_s},
        {"00000016 (22): Invalid argument\n", u"The parameter is incorrect."_s},
        {"\nInterrupted.\n", QString()},
    };
    ready(world());
    for (const auto& [text, reason] : cases) {
        StandInState w = state();
        w.scripts.clear();
        // The failure on standard error, ahead of the reports still in the buffer.
        w.addScript(
            {.verb = u"inject_dvd"_s, .out = " 10%\r 20%\r100%\r", .err = text, .exitCode = 1});
        w.save(env.statePath());
        dialogs.clear();
        dialogs.answerFile(kImage);
        installUi().cmdISO->click();
        installUi().txtGameName->setText(u"Game"_s);
        const QString before = main().tray().lastBalloon();
        installUi().cmdInstall->click();
        const QString expected =
            u"Game was not installed: "_s +
            (reason.isEmpty() ? u"the installation was interrupted."_s : reason);
        EXPECT_EQ(dialogs.messages(), QStringList{expected}) << text.constData();
        EXPECT_EQ(main().tray().lastBalloon(), u"Installing Game"_s) << "never complete";
        EXPECT_FALSE(status().isVisible());
        EXPECT_TRUE(ui().cmdExit->isEnabled());
        Q_UNUSED(before);
    }
}

// A tool that ends without its "100%", a game the disk does not show, or a tool killed
// mid-transfer: never complete, and what the disk shows is told.
TEST_F(InstallNowTest, AToolThatEndsWithoutItsLastReportHasNotInstalled) {
    ready(world());
    const std::pair<StandInScript, QString> cases[] = {
        {{.verb = u"inject_dvd"_s, .out = " 10%\r 50%\r"},
         u"Game was not installed: Dual-Layer DVD?"_s},
        {{.verb = u"inject_dvd"_s, .out = " 10%\r100%\r", .exitCode = 3},
         u"Game was not installed: Ended with exit code 3."_s},
        // "100%" and exit 0, but the disk, read again, does not list the game.
        {{.verb = u"inject_dvd"_s, .out = " 10%\r100%\r"},
         u"Installation of Game failed: Not on the disk after install."_s},
        // A failure the program has no words of its own for: the tool's.
        {{.verb = u"inject_dvd"_s,
          .err = "hdl_dump: the moon is in the wrong phase\n",
          .exitCode = 1},
         u"Game was not installed: hdl_dump: the moon is in the wrong phase."_s},
        // Nothing at all: never run a second time, and told as such.
        {{.verb = u"inject_dvd"_s, .silent = true},
         u"Game was not installed: "_s + ToolFileName() + u" printed nothing."_s},
    };
    for (const auto& [script, reason] : cases) {
        StandInState w = state();
        w.scripts = {script};
        w.save(env.statePath());
        dialogs.clear();
        dialogs.answerFile(kImage);
        installUi().cmdISO->click();
        installUi().txtGameName->setText(u"Game"_s);
        const qsizetype before = transfers().size();
        installUi().cmdInstall->click();
        EXPECT_EQ(dialogs.messages(), QStringList{reason});
        EXPECT_EQ(transfers().size(), before + 1) << "given once";
    }

    // Killed while it writes.
    StandInState w = state();
    w.scripts.clear();
    w.save(env.statePath());
    dialogs.clear();
    dialogs.answerFile(kImage);
    installUi().cmdISO->click();
    installUi().txtGameName->setText(u"Killed"_s);
    during([this] { return statusUi().prgCurrent->value() > 0; },
           [this] { ::kill(static_cast<pid_t>(main().StdIO().processId()), SIGKILL); });
    installUi().cmdInstall->click();
    // The tool had begun the game and could not remove it: the disk lists it.
    EXPECT_EQ(dialogs.messages(),
              QStringList{u"Installation of Killed failed: Ended abnormally. The disk lists "
                          u"Killed now, but it may be incomplete: delete it before you install "
                          u"it again."_s});
    EXPECT_NE(main().tray().lastBalloon(), u"Installation of Killed complete!"_s);
}

// The disk must list the game with the flags the install gave: one written without them has
// not installed as asked, and the user is told what the disk shows.
TEST_F(InstallNowTest, AGameTheDiskListsWithoutItsFlagsIsNotInstalled) {
    StandInState w = world();
    w.dropFlags = true;
    ready(w, u"Flagged"_s);
    main().installPanel().compatMenu().flags()[0]->trigger();
    main().installPanel().compatMenu().flags()[2]->trigger();
    installUi().cmdInstall->click();
    ASSERT_EQ(transfers().size(), 1);
    EXPECT_EQ(transfers()[0].constLast(), u"+1+3"_s);
    EXPECT_EQ(dialogs.messages(), QStringList{u"Installation of Flagged failed: On the disk "
                                              u"without its flags +1+3."_s});
    EXPECT_NE(main().tray().lastBalloon(), u"Installation of Flagged complete!"_s);

    // Written with them, it is installed.
    w = state();
    w.dropFlags = false;
    w.save(env.statePath());
    dialogs.clear();
    dialogs.answerFile(kImage);
    installUi().cmdISO->click();
    installUi().txtGameName->setText(u"Kept"_s);
    main().installPanel().compatMenu().flags()[1]->trigger();
    installUi().cmdInstall->click();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << qPrintable(dialogs.messages().join(u'\n'));
    EXPECT_EQ(state().game(u"127.0.0.1"_s, u"Kept"_s)->flags, u"2"_s);
}

TEST_F(InstallNowTest, CancelStopsReadingAndInterruptsTheTool) {
    WriteSetting(SettingKey::TurnOffPS2, u"1"_s);
    WriteSetting(SettingKey::StandbyPC, u"1"_s);
    ready(world(60000));
    during([this] { return statusUi().prgCurrent->value() > 0; },
           [this] { statusUi().cmdStop->click(); });
    QElapsedTimer clock;
    clock.start();
    installUi().cmdInstall->click();
    EXPECT_LT(clock.elapsed(), 20000) << "the command returned long before the transfer's end";

    EXPECT_TRUE(runState().cancelRequested);
    EXPECT_FALSE(runState().singleInstall);
    EXPECT_FALSE(runState().transferActive);
    EXPECT_EQ(main().tray().lastBalloon(), u"Installing Ōkami  "_s) << "no completion";
    EXPECT_FALSE(env.toolVerbs().contains(u"poweroff"_s));
    EXPECT_TRUE(env.powerCommands().isEmpty());
    EXPECT_EQ(env.toolVerbs().constLast(), u"hdl_toc"_s) << "the console answers: read again";
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "a cancel is what the user asked for";
    EXPECT_FALSE(status().isVisible());
    EXPECT_TRUE(ui().cmdExit->isEnabled());

    // The interrupted tool stops at its next report and removes the half-made game.
    EXPECT_TRUE(WaitUntil([this] { return !main().StdIO().programRunning(); }, 10000));
    EXPECT_FALSE(state().game(u"127.0.0.1"_s, u"Ōkami  "_s).has_value());
    EXPECT_EQ(transfers().size(), 1) << "never given twice";
}

// A tool that ignores the interrupt (the real one does while it waits on the network) is
// never left running beside the next command: the window stays locked, saying so, until the
// tool has ended; once the grace period is over the user can end it at once.
TEST_F(InstallNowTest, ACancelledToolThatIgnoresTheInterruptHoldsTheWindowUntilItEnds) {
    StandInState w = world();
    w.addScript({.verb = u"inject_dvd"_s, .out = "  0%\r", .hang = true, .ignoreInterrupt = true});
    ready(w);
    main().gateway().setStopGraceMs(300);
    qint64 pid = 0;
    bool printed = false;  // by then it has its signals set up
    QObject::connect(&main().StdIO(), &cStdIO::GotData, &main(), [&] { printed = true; });
    struct {
        bool stopping = false, endNowAtFirst = true, endNowLater = false, running = false,
             locked = false, cancelLater = true;
        QString firstText, laterText;
    } seen;
    during([&] { return printed; },
           [&] {
               pid = main().StdIO().processId();
               statusUi().cmdStop->click();
               seen.stopping = statusUi().fmStopping->isVisible();
               seen.endNowAtFirst = statusUi().cmdEndNow->isVisible();
               seen.firstText = statusUi().lblStopping->text();
               QTimer::singleShot(800, &main(), [&] {
                   seen.endNowLater = statusUi().cmdEndNow->isVisible();
                   seen.laterText = statusUi().lblStopping->text();
                   seen.running = ::kill(static_cast<pid_t>(pid), 0) == 0;
                   seen.locked = status().isVisible() && !ui().cmdExit->isEnabled();
                   seen.cancelLater = statusUi().cmdStop->isEnabled();
                   // Nothing else runs meanwhile.
                   installUi().cmdInstall->click();
                   targetUi().cmdAttach->click();
                   statusUi().cmdEndNow->click();
               });
           });
    installUi().cmdInstall->click();

    ASSERT_GT(pid, 0);
    EXPECT_TRUE(seen.stopping);
    EXPECT_FALSE(seen.endNowAtFirst) << "the tool first gets its chance to stop cleanly";
    EXPECT_TRUE(seen.firstText.startsWith(u"Stopping "_s)) << qPrintable(seen.firstText);
    EXPECT_TRUE(seen.running) << "the command waited for the tool";
    EXPECT_TRUE(seen.locked);
    EXPECT_FALSE(seen.cancelLater);
    EXPECT_TRUE(seen.endNowLater);
    EXPECT_TRUE(seen.laterText.contains(u"End Now"_s)) << qPrintable(seen.laterText);
    EXPECT_NE(::kill(static_cast<pid_t>(pid), 0), 0) << "ended and reaped";
    EXPECT_EQ(transfers().size(), 1) << "never two tools at once";
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "a cancel is what the user asked for";
    EXPECT_FALSE(status().isVisible());
    EXPECT_FALSE(statusUi().fmStopping->isVisible());
    EXPECT_TRUE(ui().cmdExit->isEnabled());
}

TEST_F(InstallNowTest, WhatIsMissingIsToldBeforeAnythingRuns) {
    ready(world());
    const int runs = env.toolRuns().size();
    installUi().txtGameName->clear();
    installUi().cmdInstall->click();
    installUi().txtGameName->setText(u"Game"_s);
    installUi().txtISO->clear();
    installUi().cmdInstall->click();
    env.removeTool();
    installUi().cmdInstall->click();
    EXPECT_EQ(dialogs.messages(),
              (QStringList{u"Please enter a name for the game to be added."_s,
                           u"Please select an ISO to install."_s, ToolNotFoundMessage()}));
    EXPECT_EQ(env.toolRuns().size(), runs);
    EXPECT_FALSE(status().isVisible());
    EXPECT_FALSE(runState().singleInstall);
}

// Once the transfer is over, Cancel leaves the disk to be read whole (the check of the game and
// the refresh); only the end actions are dropped.
// Once the transfer has ended there is nothing to cancel: a click on Cancel during the check
// that follows changes nothing that is done, and the check's read of the disk is what the
// window then shows, without a second read.
TEST_F(InstallNowTest, ACancelAfterTheTransferChangesNothingThatIsDone) {
    StandInState w = world(200);
    ready(w);
    w = state();
    w.addScript({.verb = u"hdl_toc"_s, .sleepMs = 400, .passThrough = true});
    w.save(env.statePath());
    bool clicked = false;
    bool cancelEnabled = true;
    auto* poll = new QTimer(&main());
    QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
        if (!main().StdIO().Ready() && main().StdIO().runArguments().value(0) == u"hdl_toc"_s &&
            status().isVisible()) {
            poll->stop();
            clicked = true;
            cancelEnabled = statusUi().cmdStop->isEnabled();
            statusUi().cmdStop->click();
            status().Cancel();
        }
    });
    poll->start(5);
    installUi().cmdInstall->click();
    ASSERT_TRUE(clicked);
    EXPECT_FALSE(cancelEnabled);
    EXPECT_FALSE(runState().cancelRequested);
    EXPECT_EQ(test::GameRowCount(*browseUi().lstHD), 1) << "the new game is listed";
    EXPECT_EQ(ui().fmBrowse->title(), u"Browse, Backup, and Delete - 1 Game"_s);
    EXPECT_FALSE(targetUi().lblDiskSpace->text().isEmpty());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(env.toolVerbs().count(u"hdl_toc"_s), 2) << "the first read and the check";
    EXPECT_EQ(main().tray().lastBalloon(), u"Installation of Ōkami   complete!"_s);
}

// The console's server dies in the middle of the install: one message names the game and says
// what became of it; no second box of the console's, and no read of a console that refuses.
TEST_F(InstallNowTest, AConsoleLostMidwayIsToldOnceWithTheGame) {
    StandInState w = world();
    w.console(u"127.0.0.1"_s)->resetAtPercent = 40;
    ready(w, u"Game"_s);
    const qsizetype reads = env.toolVerbs().count(u"hdl_toc"_s);
    installUi().cmdInstall->click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{u"Installation of Game failed: Must restart hdld_svr.elf. The "
                          u"connection to the console was lost: reload hdld_svr.elf on the PS2, "
                          u"then refresh the list to see whether a part of Game was left on the "
                          u"disk."_s});
    EXPECT_EQ(env.toolVerbs().count(u"hdl_toc"_s), reads);
    EXPECT_EQ(test::GameRowCount(*browseUi().lstHD), 0);
    EXPECT_FALSE(installUi().cmdInstall->isEnabled()) << "nothing is listed to install to";
    EXPECT_NE(main().tray().lastBalloon(), u"Installation of Game complete!"_s);
}
