/*
 * Starts the program against a scripted tool and a written disk state, clicks its real controls,
 * and checks what the windows show and which commands the tool was given. Most tests run on a
 * fixture that starts the program in SetUp; those that need a particular tool behaviour at startup
 * save the state first and start afterwards. The first half covers panels, tray, control lock,
 * activity view and balloons, and the second the exit steps. There a timer or a signal strikes
 * from inside a blocking tool run, and programEnded counts how often the exit steps finished.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTimer>
#include <csignal>

#include "base/BalloonNotices.h"
#include "base/ControlLock.h"
#include "base/Settings.h"
#include "desktop/TrayIcon.h"
#include "exec/LocalWait.h"
#include "settings/SettingsWindow.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"
#include "support/StartedProgram.h"

using gantrel::test::StandInState;

using namespace Qt::StringLiterals;
using namespace gantrel;

namespace {

class MainWindowTest : public test::ProgramFixture {
protected:
    void SetUp() override { start(); }

    QStringList controlNames() {
        QStringList names;
        for (const auto& control : main().controlLock().controls()) {
            names.append(control->objectName());
        }
        return names;
    }
};

// Beside the window's own controls, the tray's way back to the status window and its Exit
// stay usable during a transfer: the windows can always be reached, and the program left.
const QSet<QString> kExempt = {
    u"chkOutput"_s, u"optInstall"_s,  u"optBrowse"_s,  u"optJobQueue"_s,  u"cmdMinimize"_s,
    u"fmMain"_s,    u"fmInstall"_s,   u"fmBrowse"_s,   u"fmJob"_s,        u"fmOutput"_s,
    u"txtOutput"_s, u"txtCommand"_s,  u"lblCommand"_s, u"fmNavigation"_s, u"lstHD"_s,
    u"lstJob"_s,    u"cmdControls"_s, u"mnuStatus"_s,  u"mnuExit"_s};

}  // namespace

// The way back depends on the panel shown before the Job Queue, so both are tried: first the
// Install panel the window starts with, then Browse. The option button must follow the panel, or
// the navigation would name a panel that is not shown.
TEST_F(MainWindowTest, GoingBackFromTheJobQueueShowsThePanelShownBefore) {
    ui().optJobQueue->click();
    EXPECT_TRUE(ui().fmJob->isVisible());
    jobsUi().cmdControls->click();
    EXPECT_FALSE(ui().fmJob->isVisible());
    EXPECT_TRUE(ui().fmInstall->isVisible());
    EXPECT_TRUE(ui().optInstall->isChecked());

    ui().optBrowse->click();
    ui().optJobQueue->click();
    jobsUi().cmdControls->click();
    EXPECT_TRUE(ui().fmBrowse->isVisible());
    EXPECT_FALSE(ui().fmInstall->isVisible());
    EXPECT_FALSE(ui().fmJob->isVisible());
    EXPECT_TRUE(ui().optBrowse->isChecked());
}

TEST_F(MainWindowTest, MinimizeAndTheTrayMenuBringTheWindowBack) {
    ui().cmdMinimize->click();
    EXPECT_EQ(main().mnuMinimize()->text(), u"Maximize"_s);
    // Either state counts as put away, hidden or minimized. The menu entry's text is the sure sign
    // of the direction the next trigger takes, so it is checked after each step.
    EXPECT_TRUE(main().isHidden() || main().isMinimized());
    main().mnuMinimize()->trigger();
    EXPECT_EQ(main().mnuMinimize()->text(), u"Minimize"_s);
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(main().isMinimized());
    main().mnuMinimize()->trigger();
    EXPECT_EQ(main().mnuMinimize()->text(), u"Maximize"_s);
    main().ShowFromTray();  // the tray icon's double-click
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(main().mnuMinimize()->text(), u"Minimize"_s);
    EXPECT_EQ(main().mnuSystray().actions().size(), 6)
        << "two separators among three entries, and the status window's, shown during transfers";
    EXPECT_FALSE(main().mnuStatus()->isVisible());
    // In a Qt menu text a single ampersand marks the shortcut letter, so a literal one is written
    // doubled; the user reads "Settings & Tools".
    EXPECT_EQ(main().mnuSettings()->text(), u"Settings && Tools"_s);
}

// What a later start of the program asks of this one: the main window shown as the tray's
// double-click shows it, or the status window while a transfer runs.
TEST_F(MainWindowTest, ALaterStartBringsTheMainWindowOrTheStatusWindowForward) {
    ui().cmdMinimize->click();
    main().BringForward();
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(main().isMinimized());
    EXPECT_EQ(main().mnuMinimize()->text(), u"Minimize"_s);

    status().show();
    status().showMinimized();
    // The flag alone makes the window believe a transfer runs; no tool is started here. It has to
    // be set before Minimize and BringForward, since with it BringForward picks the status window
    // and leaves the main window away. The status window is minimized beforehand to show that it
    // is restored too, and not merely left visible.
    runState().transferActive = true;
    main().Minimize();
    main().BringForward();
    EXPECT_TRUE(status().isVisible());
    EXPECT_FALSE(status().isMinimized());
    EXPECT_TRUE(main().isHidden() || main().isMinimized()) << "hidden for the transfer";
    runState().transferActive = false;
    status().hide();
}

TEST_F(MainWindowTest, SettingsAndToolsOpensOnItsFirstTab) {
    // Leaves the window on another tab before it is hidden, so that index 0 afterwards proves that
    // opening resets the tab.
    settings().ui().TabStrip->setCurrentIndex(2);
    settings().hide();
    ui().cmdSettings->click();
    EXPECT_TRUE(settings().isVisible());
    EXPECT_EQ(settings().ui().TabStrip->currentIndex(), 0);
    EXPECT_TRUE(settings().ui().fmHDL_Dump->isVisible());
    EXPECT_FALSE(settings().ui().fmTools->isVisible());
    // The window opens centred over the main window; two pixels are allowed because halving odd
    // sizes rounds.
    EXPECT_NEAR(settings().geometry().center().x(), main().geometry().center().x(), 2);
    EXPECT_NEAR(settings().geometry().center().y(), main().geometry().center().y(), 2);
    settings().hide();
    main().mnuSettings()->trigger();
    EXPECT_TRUE(settings().isVisible());
}

TEST_F(MainWindowTest, LockingDisablesAllButTheExemptControlsAndRestoresEachState) {
    const QStringList names = controlNames();
    // A sample of what the lock must cover: frames, inner controls, menu entries and a timer.
    // Without this check the loops over the controls further down would also pass on an empty or
    // shortened list.
    for (const QString& name :
         {u"fmMain"_s, u"fmTargetKind"_s, u"optLAN"_s, u"txtIP"_s, u"cmdAttach"_s, u"lstHD"_s,
          u"cmdExit"_s, u"txtOutput"_s, u"mnuSettings"_s, u"mnuExit"_s, u"mnuHDD"_s,
          u"mnuFlags(7)"_s, u"mnuDone"_s, u"tmrCompat"_s}) {
        EXPECT_TRUE(names.contains(name)) << qPrintable(name);
    }
    EXPECT_FALSE(names.contains(u"Line1"_s)) << "lines have no enabled state";
    for (const QString& layoutOnly : {u"upperScroll"_s, u"upperPart"_s}) {
        EXPECT_FALSE(names.contains(layoutOnly)) << "what holds a layout is no control";
    }
    // An exempt name that matches no control would go unnoticed in the comparison below, so each
    // one must be found among the lock's controls first.
    for (const QString& name : kExempt) {
        EXPECT_TRUE(names.contains(name)) << qPrintable(name);
    }

    // Sets up states that differ from the usual ones before the lock: a button already disabled,
    // which must not come back enabled, and a running timer, which must be stopped by the lock and
    // run again after it.
    browseUi().cmdBackupPC->setEnabled(false);
    main().tmrCompat().start(1000);
    main().SetControlsEnabled(false);
    for (const auto& control : main().controlLock().controls()) {
        EXPECT_EQ(ControlLock::IsEnabled(*control), kExempt.contains(control->objectName()))
            << qPrintable(control->objectName());
    }
    EXPECT_FALSE(targetUi().cmdAttach->isEnabled()) << "inside a disabled inner frame";
    EXPECT_TRUE(ui().optInstall->isEnabled());
    // This container is not among the lock's controls, yet it matters: in Qt a disabled parent
    // disables all its children, so disabling it would take the exempt controls with it.
    EXPECT_TRUE(ui().upperPart->isEnabled()) << "the exempt controls in it stay usable";

    // A control a feature changes during the lock gets its state of the lock's start back.
    browseUi().cmdBackupPC->setEnabled(true);
    // The two buttons changed here were disabled when the lock began, so both must end disabled
    // although they were enabled meanwhile. Code that wants a lasting change has to make it after
    // the restore.
    installUi().cmdInstall->setEnabled(true);
    main().SetControlsEnabled(true);
    EXPECT_FALSE(browseUi().cmdBackupPC->isEnabled());
    EXPECT_FALSE(installUi().cmdInstall->isEnabled());
    EXPECT_TRUE(targetUi().cmdAttach->isEnabled());
    EXPECT_TRUE(main().mnuExit()->isEnabled());
    EXPECT_TRUE(main().tmrCompat().isActive());
}

// The copy-to-disk menu's entries are made by the listings of the local disks, after the
// window: the lock disables each one, also one a listing makes while it holds, and the restore
// gives the entries of the lock's start their states back.
TEST(MainWindowLockTest, LockingCoversTheCopyMenuEntriesTheListingsMake) {
    test::StartedProgram program([](test::TestEnvironment& env) {
        StandInState world;
        world.addConsole(u"127.0.0.1"_s, 8192);
        for (const QString& device : {u"hdd1:"_s, u"hdd2:"_s, u"hdd3:"_s}) {
            world.addDisk(device, 76319, true);
        }
        world.save(env.statePath());
    });
    MainWindow& main = program.main();
    const auto enabled = [&main] {
        QList<bool> states;
        for (QAction* entry : main.mnuHDD()) {
            states.append(entry->isEnabled());
        }
        return states;
    };
    // The listing makes one menu entry for each of the three disks. The middle one is then
    // disabled by hand, so the restore can be told apart from one that simply enables everything:
    // the expected result is true, false, true.
    main.targetPanel().Refresh();
    ASSERT_EQ(main.mnuHDD().size(), 3);
    main.mnuHDD()[1]->setEnabled(false);

    main.SetControlsEnabled(false);
    EXPECT_EQ(enabled(), QList<bool>(3, false));
    main.mnuHDD()[1]->setEnabled(true);  // a feature's change during the lock
    EXPECT_EQ(enabled(), QList<bool>(3, false));
    main.SetControlsEnabled(true);
    EXPECT_EQ(enabled(), (QList<bool>{true, false, true})) << "the states of the lock's start";

    // A listing while the lock holds: its entries are disabled until it ends, then as made.
    main.SetControlsEnabled(false);
    // Takes hdd1: out of the saved state, so the next listing replaces the three entries with two,
    // for hdd2: and hdd3:. These did not exist when the lock began and have no recorded state;
    // they must be disabled at once all the same, and get the state the listing gave them when the
    // lock ends.
    StandInState world = StandInState::Load(program.env.statePath());
    world.disks.removeFirst();
    world.save(program.env.statePath());
    main.targetPanel().Refresh();
    ASSERT_EQ(main.mnuHDD().size(), 2);
    EXPECT_EQ(main.mnuHDD()[0]->data().toString(), u"hdd2:"_s);
    EXPECT_EQ(enabled(), QList<bool>(2, false));
    main.SetControlsEnabled(true);
    EXPECT_EQ(enabled(), QList<bool>(2, true)) << "a console is the source: both are offered";
}

TEST_F(MainWindowTest, LockingTwiceKeepsTheControlsDisabledAndRestoreWithoutLockChangesNothing) {
    // A restore with no lock before it has no states to give back and must leave cmdExit enabled.
    main().SetControlsEnabled(true);
    EXPECT_TRUE(ui().cmdExit->isEnabled());
    main().SetControlsEnabled(false);
    // Locks do not nest. The second one starts from controls that are already disabled, so these
    // are the states the single restore gives back, and cmdExit stays disabled. Callers must
    // therefore pair each lock with one restore; chkOutput is exempt and is not touched by either.
    main().SetControlsEnabled(false);
    main().SetControlsEnabled(true);
    EXPECT_FALSE(ui().cmdExit->isEnabled());
    EXPECT_FALSE(targetUi().optLAN->isEnabled());
    EXPECT_TRUE(ui().chkOutput->isEnabled());
}

TEST_F(MainWindowTest, ActivityViewShowsTheArgumentsAndTheLatestChunk) {
    StandInState::Default()
        .addScript({.verb = u"modify"_s, .out = "first line\r\n"})
        .save(env.statePath());
    ASSERT_FALSE(ui().chkOutput->isChecked()) << "the view is off by default";
    main().HDL_Execute(QStringList{u"modify"_s, u"127.0.0.1"_s, u"Old Name"_s, u"New"_s});
    EXPECT_NE(ui().txtOutput->toPlainText(), u"first line"_s) << "not filled while it is off";
    // Switching the view on after the run fills it from what was kept of that run. The shown
    // command puts quotes around the argument with a space, while the tool itself receives the
    // four arguments separately and without quotes, as toolRuns shows.
    ui().chkOutput->setChecked(true);
    EXPECT_EQ(ui().txtCommand->text(), u"modify 127.0.0.1 \"Old Name\" New"_s);
    EXPECT_EQ(ui().txtOutput->toPlainText(), u"first line"_s) << "without the final line break";
    EXPECT_EQ(env.toolRuns().value(0),
              (QStringList{u"modify"_s, u"127.0.0.1"_s, u"Old Name"_s, u"New"_s}));
}

TEST_F(MainWindowTest, OutputThatIsNotTextIsStillShownAsText) {
    ui().chkOutput->setChecked(true);
    // The length is given explicitly because the text holds a NUL byte, at which a plain C string
    // would end. The 16 bytes are followed by 300000 letters without a line break, so the view
    // must cut the line itself: it shows at most kChunkSize characters, taken from the end.
    StandInState::Default()
        .addScript({.verb = u"modify"_s,
                    .out = QByteArray("nul\0here \xff\xfe bad ", 16) + QByteArray(300000, 'L')})
        .save(env.statePath());
    main().HDL_Execute(QStringList{u"modify"_s, u"127.0.0.1"_s, u"a"_s, u"b"_s});
    const QString shown = ui().txtOutput->toPlainText();
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.endsWith(u"LLLL"_s)) << "the latest chunk of a very long line";
    EXPECT_LE(shown.size(), cStdIO::kChunkSize);

    StandInState::Default()
        .addScript({.verb = u"modify"_s, .out = QByteArray("nul\0here \xff\xfe bad", 15)})
        .save(env.statePath());
    main().HDL_Execute(QStringList{u"modify"_s, u"127.0.0.1"_s, u"a"_s, u"b"_s});
    // The NUL and the two bytes that are not valid UTF-8 become one replacement character each, so
    // nothing after them is lost and their places stay visible.
    EXPECT_EQ(ui().txtOutput->toPlainText(), u"nul\uFFFDhere \uFFFD\uFFFD bad"_s);
}

TEST_F(MainWindowTest, TerminalEscapesAreShownAsNothing) {
    ui().chkOutput->setChecked(true);
    // The newer tool's help is bold on and off, even into a pipe: a verb given without its
    // arguments prints it.
    StandInState world = StandInState::Default();
    world.setGeneration(u"0.9.2"_s);
    world.save(env.statePath());
    const CommandResult result = main().HDL_Command(QStringList{u"hdl_toc"_s});
    const QString shown = ui().txtOutput->toPlainText();
    EXPECT_FALSE(shown.isEmpty());
    // Both the escape character and the rest of the sequence must go: removing only the character
    // 0x1B would leave "[1m" in the text. The last line handed back to the caller is cleaned as
    // well.
    EXPECT_FALSE(shown.contains(QChar(0x1B)));
    EXPECT_FALSE(shown.contains(u"[1m"_s));
    EXPECT_FALSE(shown.contains(u"[0m"_s));
    EXPECT_EQ(result.exitCode, 100);
    EXPECT_FALSE(result.lastLine.contains(QChar(0x1B)));
}

TEST_F(MainWindowTest, EveryLabelShowsItsTextAsTyped) {
    // A QLabel left on its default format guesses whether a text is rich text, so a game name with
    // tags in it could be rendered instead of shown. A new label in any of these three windows has
    // to be set to plain text to pass.
    for (QWidget* window : {static_cast<QWidget*>(&main()), static_cast<QWidget*>(&settings()),
                            static_cast<QWidget*>(&status())}) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << qPrintable(label->objectName());
        }
    }
}

TEST_F(MainWindowTest, BalloonNoticesAreShownOnlyWhileBalloonTipsReadsZero) {
    // The setting is read as a number: an empty value and "yes" count as zero and show the notice,
    // while " 2" counts as two despite its leading space and suppresses it.
    const struct {
        QString setting;
        bool shown;
    } cases[] = {
        {u"0"_s, true}, {QString(), true}, {u"yes"_s, true}, {u"1"_s, false}, {u" 2"_s, false}};
    int n = 0;
    for (const auto& c : cases) {
        WriteSetting(SettingKey::BalloonTips, c.setting);
        // The running number makes every text different. A suppressed notice leaves the previous
        // text in place, which could not be told from a shown one if the texts were alike.
        const QString text = u"Job added to job queue "_s + QString::number(++n);
        const QString before = main().tray().lastBalloon();
        NotifyByBalloon(main().features().notices, text);
        EXPECT_EQ(main().tray().lastBalloon(), c.shown ? text : before) << qPrintable(c.setting);
    }
    // A very long game title: the notice is cut to 255 characters, never half a character.
    WriteSetting(SettingKey::BalloonTips, u"0"_s);
    NotifyByBalloon(main().features().notices, u"Installing "_s + QString(300, u'x'));
    EXPECT_EQ(main().tray().lastBalloon().size(), 255);
    // The emoji takes two UTF-16 units, so the text is 256 long. A plain cut at 255 would keep the
    // first half of the pair; the cut goes back to 254 instead.
    NotifyByBalloon(main().features().notices, QString(254, u'x') + u"😀"_s);
    EXPECT_EQ(main().tray().lastBalloon(), QString(254, u'x'));
}

namespace {

// Starts the program with the power-off setting on and with a transfer that reports 3% and then
// hangs, so a run of inject_dvd ends only when something ends it. Both are written before start().
class ExitTest : public test::ProgramFixture {
protected:
    void SetUp() override {
        StandInState world = StandInState::Default();
        world.addScript({.verb = u"inject_dvd"_s, .out = "  3%\r", .hang = true});
        world.save(env.statePath());
        WriteSetting(SettingKey::ClosePS2, u"1"_s);
        start();
    }

    QStringList verbs() { return env.toolVerbs(); }
};

}  // namespace

TEST_F(ExitTest, PowersTheConsoleOffWhenAskedAndItAnswers) {
    ui().chkOutput->setChecked(true);
    ui().cmdExit->click();
    EXPECT_EQ(env.toolRuns(), (QList<QStringList>{{u"poweroff"_s, u"127.0.0.1"_s}}));
    EXPECT_EQ(ui().txtCommand->text(), QString()) << "not given through the gateway";
    EXPECT_FALSE(main().tray().shown());
    EXPECT_EQ(programEnded, 1);
}

TEST_F(ExitTest, NeverPowersOffFromTheLocalTargetOrWhenNotAsked) {
    targetUi().optLocal->click();
    ASSERT_TRUE(targetUi().optLocal->isChecked());
    main().mnuExit()->trigger();
    // The query comes from the click on the local target, which lists the local disks; a power-off
    // would appear as a second verb. The second half returns to the console target but clears the
    // setting, so each of the two conditions is shown to prevent the power-off by itself.
    EXPECT_EQ(verbs(), QStringList{u"query"_s});
    EXPECT_EQ(programEnded, 1);

    targetUi().optLAN->click();
    WriteSetting(SettingKey::ClosePS2, u"0"_s);
    main().close();  // the close box runs the same steps
    EXPECT_EQ(verbs(), QStringList{u"query"_s});
    EXPECT_EQ(programEnded, 2);
}

TEST_F(ExitTest, ATransferStillRunningIsInterruptedNotLeftBehind) {
    ui().chkOutput->setChecked(true);
    // The answer has to be waiting before the window is closed, because closing during a transfer
    // asks first. The close comes from a timer since HDL_Command returns only when the run is
    // over; its event loop lets the timer fire in the middle of it.
    dialogs.answerMessage(MessageAnswer::Yes);  // exit anyway
    QTimer::singleShot(200, &main(), [this] { main().close(); });
    main().HDL_Command(QStringList{u"inject_dvd"_s, u"127.0.0.1"_s, u"Game"_s, u"game.iso"_s});
    EXPECT_EQ(programEnded, 1);
    EXPECT_EQ(verbs(), QStringList{u"inject_dvd"_s}) << "the busy runner refused the power-off";
    EXPECT_FALSE(main().StdIO().programRunning());
    EXPECT_TRUE(ui().txtOutput->toPlainText().contains(u"Interrupted."_s))
        << "the tool stopped the way Ctrl+C stops it";
}

// The tool's first run, which reads its usage text, is a run like any other: the exit steps
// end it too, even when it ignores the interrupt, and nothing is left running.
TEST_F(ExitTest, TheRunThatReadsTheUsageTextIsEndedToo) {
    // An ignored signal stays ignored across exec, so sleep does not react to the interrupt
    // either, and exec keeps the process id the same. Only a forced end after the grace period,
    // shortened here to 300 ms, can stop it before its 30 seconds are up; the limit of 10 seconds
    // below tells the two apart.
    env.replaceToolWithScript("trap '' INT\nexec sleep 30\n");
    main().setExitGraceMs(300);
    qint64 pid = 0;
    QTimer::singleShot(300, &main(), [&] {
        // Read while the tool still runs, and before the close that ends it.
        pid = main().StdIO().processId();
        main().close();
    });
    QElapsedTimer clock;
    clock.start();
    targetUi().cmdAttach->click();
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(programEnded, 1);
    ASSERT_GT(pid, 0) << "the usage text was being read";
    // Signal 0 delivers nothing and only asks whether the process exists. An ended process that
    // was not waited for still exists, so the failure expected here shows that it was reaped as
    // well. The check for a positive id comes first because 0 would address the test's own process
    // group.
    EXPECT_NE(::kill(static_cast<pid_t>(pid), 0), 0) << "ended and reaped";
}

namespace {

// The system or a terminal asks the program to end while the tool writes a game to the disk.
class EndedBySignalTest : public test::ProgramFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        StandInState world = StandInState::Default();
        world.addImage(u"/games/slow.iso"_s,
                       {.startup = u"SLUS_200.02"_s, .label = u"SLOW"_s, .sizeKB = 1048576});
        // The write would take a minute and reports 20 times a second, so the first report comes
        // early and the signal lands long before the game is complete.
        world.setProgress({.reportsPerSecond = 20, .durationMs = 60000, .flushIntervalMs = 0});
        world.save(env.statePath());
        start();
    }
};

}  // namespace

TEST_P(EndedBySignalTest, TheToolIsInterruptedAndRemovesItsHalfMadeGame) {
    bool asked = false;
    // The tool's first output is the moment to strike: the run is under way and the unfinished
    // game is already in the saved state. The flag keeps later output from raising the signal
    // again. By default each of these signals would kill the test process, so reaching the checks
    // below already shows that the program handles it.
    QObject::connect(&main().StdIO(), &cStdIO::GotData, &main(), [&] {
        if (!asked) {
            asked = true;
            ASSERT_TRUE(StandInState::Load(env.statePath())
                            .game(u"127.0.0.1"_s, u"Slow Game"_s)
                            .has_value())
                << "the tool has begun the game";
            ::raise(GetParam());
        }
    });
    main().HDL_Command(
        QStringList{u"inject_dvd"_s, u"127.0.0.1"_s, u"Slow Game"_s, u"/games/slow.iso"_s});
    EXPECT_TRUE(asked);
    EXPECT_EQ(programEnded, 1) << "the exit steps ran";
    EXPECT_FALSE(main().StdIO().programRunning()) << "no tool is left running";
    EXPECT_FALSE(
        StandInState::Load(env.statePath()).game(u"127.0.0.1"_s, u"Slow Game"_s).has_value())
        << "the interrupted tool removed what it had half written";
    EXPECT_EQ(env.toolVerbs(), QStringList{u"inject_dvd"_s});
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedBySignalTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Names the cases by signal instead of by index. Everything that is
                             // not SIGTERM or SIGHUP is called SIGINT, so a further signal in the
                             // list needs its own branch here, or two cases would share a name.
                             return std::string(info.param == SIGTERM  ? "SIGTERM"
                                                : info.param == SIGHUP ? "SIGHUP"
                                                                       : "SIGINT");
                         });
