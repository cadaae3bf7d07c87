#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <functional>

#include "base/AppPaths.h"
#include "base/JobList.h"
#include "base/Settings.h"
#include "desktop/TrayIcon.h"
#include "exec/CommandLine.h"
#include "exec/LocalWait.h"
#include "install/CompatFlagsMenu.h"
#include "jobs/StatusWindow.h"
#include "support/GameListRows.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::StandInDisc;
using test::StandInGame;
using test::StandInState;

namespace {

const QString kImage = u"/isos/Ōkami.iso"_s;
const StandInDisc kOkami{
    .startup = u"SLUS_215.15"_s, .label = u"OKAMI"_s, .sizeKB = 300000, .type = u"DVD"_s};
const StandInDisc kIco{.startup = u"SCUS_971.13"_s, .label = u"ICO"_s, .sizeKB = 200000};
const StandInGame kOnDisk{.name = u"Ico \"PAL\" @ home"_s,
                          .type = u"CD"_s,
                          .sizeKB = 200000,
                          .startup = u"SCES_501.23"_s};

// "Start Job Queue" through the real runner and the stand-in: jobs appended as a user appends
// them, run under the status window.
class JobRunnerTest : public test::ProgramFixture {
protected:
    void SetUp() override {
        StandInState world;
        world.addConsole(u"127.0.0.1"_s, 8192, test::ConsoleState::Up, {kOnDisk});
        world.addImage(kImage, kOkami);
        world.addDrive(u"cd0:"_s, kIco);
        world.setProgress({.reportsPerSecond = 50, .durationMs = 300, .flushIntervalMs = 50});
        world.save(env.statePath());
        start();
        targetUi().cmdAttach->click();
    }
    StandInState state() { return StandInState::Load(env.statePath()); }
    void script(const test::StandInScript& s) {
        StandInState w = state();
        w.addScript(s);
        w.save(env.statePath());
    }
    QString folder() { return env.dir(); }
    void clearScripts() {
        StandInState w = state();
        w.scripts.clear();
        w.save(env.statePath());
    }

    void queueInstall(const QString& name) {
        dialogs.answerFile(kImage);
        installUi().optISO->click();
        installUi().cmdISO->click();
        installUi().txtGameName->setText(name);
        installUi().cmdAddGame->click();
    }
    void queueCopyToPc(const QString& file) {
        test::MakeCurrentRow(*browseUi().lstHD, 0);
        dialogs.answerFile(file);
        browseUi().cmdBackupPC->click();
    }
    void queueDump(const QString& file) {
        installUi().optOptical->click();
        installUi().cmbOptical->setCurrentIndex(0);
        dialogs.answerFile(file);
        installUi().cmdMakeISO->click();
    }
    QStringList results() {
        QStringList texts;
        for (int row = 1; row <= context.jobs.count(); ++row) {
            texts.append(context.jobs.result(row));
        }
        return texts;
    }
    // Runs `action` once, while the tool runs the transfer of `job` (1-based).
    void duringJob(int job, std::function<void()> action) {
        auto* poll = new QTimer(&main());
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, job, action] {
            if (!main().StdIO().Ready() && runState().currentJob == job &&
                runState().transferActive && status().ui().prgCurrent->value() > 0) {
                poll->stop();
                poll->deleteLater();
                action();
            }
        });
        poll->start(5);
    }
    QList<QStringList> transfers() {
        QList<QStringList> runs;
        for (const QStringList& run : env.toolRuns()) {
            if (QStringList{u"inject_dvd"_s, u"inject_cd"_s, u"extract"_s, u"dump"_s}.contains(
                    run.value(0))) {
                runs.append(run);
            }
        }
        return runs;
    }
};

}  // namespace

TEST_F(JobRunnerTest, AQueueOfAnInstallACopyAndADumpRunsToTheEnd) {
    WriteSetting(SettingKey::StayOnTop, u"0"_s);
    const QString backup = folder() + u"Ico \"PAL\" @ home.iso"_s;
    const QString dump = folder() + u"ico disc.iso"_s;
    queueInstall(u"Ōkami"_s);
    queueCopyToPc(backup);
    queueDump(dump);
    ASSERT_EQ(context.jobs.count(), 3);
    ASSERT_TRUE(jobsUi().cmdStart->isEnabled());

    QStringList tasks;
    bool clicked = false;
    duringJob(1, [&] {
        EXPECT_TRUE(status().isVisible());
        EXPECT_FALSE(jobsUi().cmdRemove->isEnabled()) << "locked while the queue runs";
        EXPECT_TRUE(jobsUi().lstJob->isEnabled()) << "the list itself stays usable";
        // A later row's line, edited now, is the one that runs.
        dialogs.answerInput(JoinArguments({u"dump"_s, u"cd0:"_s, dump}));
        const QRect cell = jobsUi().lstJob->visualRect(context.jobs.index(2, 0));
        QTest::mousePress(jobsUi().lstJob->viewport(), Qt::RightButton, {}, cell.center());
        jobsUi().cmdStart->click();              // refused: locked
        main().jobQueuePanel().StartJobQueue();  // refused: the tool is taken
        clicked = true;
    });
    duringJob(3, [&] { tasks.append(status().ui().lblTask->text()); });
    jobsUi().cmdStart->click();

    EXPECT_TRUE(clicked);
    EXPECT_EQ(results(), (QStringList{u"Complete"_s, u"Complete"_s, u"Complete"_s}));
    EXPECT_EQ(tasks, QStringList{u"Currently on Job 3 of 3"_s});
    // The images are written beside the files chosen, each in a folder of its own, and moved
    // into place once complete.
    QList<QStringList> runs = transfers();
    ASSERT_EQ(runs.size(), 3);
    for (QStringList* run : {&runs[1], &runs[2]}) {
        const QFileInfo written(run->constLast());
        const QFileInfo folder(written.absolutePath());
        EXPECT_TRUE(folder.fileName().startsWith(u"gantrel-part-"_s))
            << qPrintable(written.filePath());
        EXPECT_FALSE(folder.exists()) << "gone with the run";
        run->last() = folder.absolutePath() + u'/' + written.fileName();
    }
    EXPECT_EQ(runs, (QList<QStringList>{
                        {u"inject_dvd"_s, u"127.0.0.1"_s, u"Ōkami"_s, kImage, kOkami.startup},
                        {u"extract"_s, u"127.0.0.1"_s, kOnDisk.name, backup},
                        {u"dump"_s, u"cd0:"_s, dump}}));
    EXPECT_TRUE(QFile::exists(backup));
    EXPECT_TRUE(QFile::exists(dump));
    // The check after the install has read the disk and the list shows it: no jobs after it
    // changed the disk, and it is not read again for the list. The windows are back.
    EXPECT_EQ(env.toolVerbs().constLast(), u"dump"_s);
    EXPECT_EQ(test::GameRowCount(*browseUi().lstHD), 2);
    EXPECT_EQ(ui().fmBrowse->title(), u"Browse, Backup, and Delete - 2 Games"_s);
    EXPECT_FALSE(status().isVisible());
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(jobsUi().cmdRemove->isEnabled());
    EXPECT_FALSE(runState().transferActive);
    EXPECT_EQ(runState().currentJob, 4) << "one past the last row";
    EXPECT_TRUE(env.powerCommands().isEmpty());
    EXPECT_FALSE(status().windowFlags() & Qt::WindowStaysOnTopHint) << "StayOnTop reads 0";

    // A second start runs nothing again, but still ends as a run ends.
    const qsizetype before = transfers().size();
    jobsUi().cmdStart->click();
    EXPECT_EQ(transfers().size(), before);
    EXPECT_EQ(env.toolVerbs().constLast(), u"hdl_toc"_s);
}

TEST_F(JobRunnerTest, FailuresAndACancelEndEveryRowWithAResult) {
    WriteSetting(SettingKey::TurnOffPS2, u"1"_s);
    WriteSetting(SettingKey::TurnOffPC, u"1"_s);
    queueInstall(u"Too Big"_s);
    queueInstall(u"Cancelled"_s);
    queueInstall(u"Never Run"_s);
    queueInstall(u"Done Before"_s);
    context.jobs.setResult(4, u"Complete"_s);
    script({.verb = u"inject_dvd"_s,
            .args = QStringList{u"127.0.0.1"_s, u"Too Big"_s, kImage, kOkami.startup},
            .err = "127.0.0.1: not enough free space.\n",
            .exitCode = 106});
    StandInState w = state();
    w.progress.durationMs = 60000;  // the second job runs until it is cancelled
    w.save(env.statePath());
    duringJob(2, [this] { status().ui().cmdStop->click(); });
    jobsUi().cmdStart->click();

    EXPECT_EQ(results(), (QStringList{u"Error (Insufficient disk space)"_s, u"Aborted"_s,
                                      u"Aborted"_s, u"Complete"_s}))
        << "a job complete before the run stays complete";
    EXPECT_EQ(runState().currentJob, 2) << "left on the cancelled row";
    EXPECT_EQ(context.jobs.count(), 4) << "nothing is lost from the list";
    EXPECT_FALSE(env.toolVerbs().contains(u"poweroff"_s));
    EXPECT_TRUE(env.powerCommands().isEmpty());
    EXPECT_EQ(env.toolVerbs().constLast(), u"hdl_toc"_s) << "read again after a cancel too";
    EXPECT_FALSE(status().isVisible());

    // The next run repeats what is not complete; end actions follow a run not cancelled.
    // (The interrupted tool has removed its half-made game and let go of the world first.)
    ASSERT_TRUE(WaitUntil([this] { return !main().StdIO().programRunning(); }, 10000));
    w = state();
    w.scripts.clear();
    w.progress.durationMs = 200;
    w.save(env.statePath());
    context.jobs.setResult(3, u"Complete"_s);
    jobsUi().cmdStart->click();
    EXPECT_EQ(results(), (QStringList{u"Complete"_s, u"Complete"_s, u"Complete"_s, u"Complete"_s}));
    QStringList names;
    for (const QStringList& run : transfers()) {
        names.append(run.value(2));
    }
    EXPECT_EQ(names, (QStringList{u"Too Big"_s, u"Cancelled"_s, u"Too Big"_s, u"Cancelled"_s}))
        << "nothing complete is installed twice";
    EXPECT_TRUE(env.toolVerbs().contains(u"poweroff"_s));
    EXPECT_EQ(env.powerCommands(), (QList<QStringList>{{u"systemctl"_s, u"poweroff"_s}}));
}

// A row whose line names nothing the tool can do, or a tool that dies, still ends with a
// Result, and the queue goes on.
TEST_F(JobRunnerTest, JobsTheToolCannotRunStillEndWithAResult) {
    queueInstall(u"First"_s);
    queueInstall(u"Second"_s);
    queueInstall(u"Third"_s);
    context.jobs.setCommandLine(1, u"frobnicate 127.0.0.1"_s);
    WriteSetting(SettingKey::StayOnTop, u"1"_s);
    script({.verb = u"inject_dvd"_s,
            .args = QStringList{u"127.0.0.1"_s, u"Second"_s, kImage, kOkami.startup},
            .out = " 10%\r",
            .exitCode = 0});
    jobsUi().cmdStart->click();
    EXPECT_EQ(results(),
              (QStringList{u"Error (Not run)"_s, u"Error (Dual-Layer DVD?)"_s, u"Complete"_s}));
    ASSERT_EQ(dialogs.messages().size(), 2) << "the missing command is told once";
    EXPECT_EQ(dialogs.messages()[1], u"3 jobs: 1 complete, 2 failed"_s) << "the run summed up";
    EXPECT_EQ(dialogs.messageRequests()[1].icon, MessageIcon::Warning);
    EXPECT_EQ(main().tray().lastBalloon(), u"3 jobs: 1 complete, 2 failed"_s) << "and as a notice";
    EXPECT_TRUE(status().windowFlags() & Qt::WindowStaysOnTopHint);
}

// The tool's "100%" is not taken on trust: the disk's table, read again, must list the game.
TEST_F(JobRunnerTest, AnInstallTheDiskDoesNotShowIsNotComplete) {
    queueInstall(u"Phantom"_s);
    queueInstall(u"Real"_s);
    script({.verb = u"inject_dvd"_s,
            .args = QStringList{u"127.0.0.1"_s, u"Phantom"_s, kImage, kOkami.startup},
            .out = " 50%\r100%\r"});
    jobsUi().cmdStart->click();
    EXPECT_EQ(results(), (QStringList{u"Not on the disk after install"_s, u"Complete"_s}));
    // One table read per job, shown like every other command.
    QList<QStringList> reads;
    for (const QStringList& run : env.toolRuns()) {
        if (run.value(0) == u"hdl_toc"_s) {
            reads.append(run);
        }
    }
    EXPECT_EQ(reads.size(), 4) << "the first refresh, the look before the run, one per job: the "
                                  "last check showed the disk, which is not read again";
    EXPECT_EQ(test::GameRowCount(*browseUi().lstHD), 2) << "the last table read: Real is there";

    // A later start runs it again: it is not done.
    clearScripts();
    jobsUi().cmdStart->click();
    EXPECT_EQ(results(), (QStringList{u"Complete"_s, u"Complete"_s}));
}

// A queued install is complete only when the disk lists the game as the line asked, flags
// included: a tool that drops them leaves a Result that says what the disk shows.
TEST_F(JobRunnerTest, AnInstallTheDiskShowsWithOtherFlagsIsNotComplete) {
    dialogs.answerFile(kImage);
    installUi().cmdISO->click();
    installUi().txtGameName->setText(u"Flags Dropped"_s);
    main().installPanel().compatMenu().flags()[0]->trigger();
    installUi().cmdAddGame->click();
    ASSERT_EQ(context.jobs.text(1, JobList::Flags), u"+1"_s);
    queueInstall(u"No Flags"_s);
    StandInState w = state();
    w.dropFlags = true;
    w.save(env.statePath());
    jobsUi().cmdStart->click();
    EXPECT_EQ(results(), (QStringList{u"On the disk without its flags +1"_s, u"Complete"_s}));
    EXPECT_EQ(state().game(u"127.0.0.1"_s, u"Flags Dropped"_s)->flags, QString());
}

// Jobs that would end up with the same title, or the same name as a game already there, are
// pointed out before anything runs; the user decides.
TEST_F(JobRunnerTest, ClashingTitlesAreToldBeforeTheQueueRuns) {
    queueInstall(u"Ico \"PAL\" @ HOME"_s);  // the game on the disk, in other letters
    queueInstall(u"Twice"_s);
    queueInstall(u"twice"_s);
    const qsizetype before = transfers().size();
    dialogs.answerMessage(MessageAnswer::No);
    jobsUi().cmdStart->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    const QString told = dialogs.messages()[0];
    EXPECT_TRUE(told.startsWith(u"Some jobs would clash on the disk:"_s)) << qPrintable(told);
    EXPECT_TRUE(told.contains(u"Job 1"_s)) << qPrintable(told);
    EXPECT_TRUE(told.contains(u"Job 2 and job 3"_s)) << qPrintable(told);
    EXPECT_EQ(transfers().size(), before) << "No: nothing runs";
    EXPECT_EQ(results(), (QStringList{u"Pending"_s, u"Pending"_s, u"Pending"_s}));
    EXPECT_FALSE(status().isVisible());

    // Answered Yes, the queue runs, and the tool says what it says.
    dialogs.answerMessage(MessageAnswer::Yes);
    jobsUi().cmdStart->click();
    EXPECT_EQ(transfers().size(), before + 3);
}

// A result names the cause the tool gave: a game of that name already on the disk (the
// classic tool refuses a second one), a failure in the tool's own words, a tool that printed
// nothing at all, which is never given a second time.
TEST_F(JobRunnerTest, AResultNamesTheCauseTheToolGave) {
    queueInstall(kOnDisk.name);  // the classic generation refuses a name it has
    queueInstall(u"Strange"_s);
    queueInstall(u"Silent"_s);
    script({.verb = u"inject_dvd"_s,
            .args = QStringList{u"127.0.0.1"_s, u"Strange"_s, kImage, kOkami.startup},
            .err = "127.0.0.1: the moon is in the wrong phase\n",
            .exitCode = 1});
    script({.verb = u"inject_dvd"_s,
            .args = QStringList{u"127.0.0.1"_s, u"Silent"_s, kImage, kOkami.startup},
            .silent = true});
    dialogs.answerMessage(MessageAnswer::Yes);  // the clash told before the run: run anyway
    jobsUi().cmdStart->click();
    EXPECT_EQ(results(), (QStringList{u"Error (A game of that name is already on the disk)"_s,
                                      u"Error (127.0.0.1: the moon is in the wrong phase)"_s,
                                      u"Error ("_s + ToolFileName() + u" printed nothing)"_s}));
    EXPECT_EQ(transfers().size(), 3) << "each given once";
}

// The console's server dies in the middle of a job: its row says so, and at the end the
// console is not read again (it would only refuse); the list no longer claims to show it.
TEST_F(JobRunnerTest, AConsoleThatLostItsServerIsNotReadAgain) {
    queueInstall(u"Lost"_s);
    StandInState w = state();
    w.console(u"127.0.0.1"_s)->resetAtPercent = 40;
    w.save(env.statePath());
    const qsizetype reads = env.toolVerbs().count(u"hdl_toc"_s);
    jobsUi().cmdStart->click();
    EXPECT_EQ(results(), QStringList{u"Error (Must restart hdld_svr.elf)"_s});
    EXPECT_EQ(env.toolVerbs().count(u"hdl_toc"_s), reads + 1) << "only the look before the run";
    EXPECT_EQ(dialogs.messages(), QStringList{u"1 job: 1 failed"_s}) << "the row tells";
    EXPECT_EQ(test::GameRowCount(*browseUi().lstHD), 0);
    EXPECT_TRUE(targetUi().lblDiskSpace->text().isEmpty());
}

// Cancel can be pressed only while a job's tool transfers: the focus is on it for each job of
// the run, and waits on the window between two jobs rather than on a box Space would tick; a
// control the user chose keeps the focus.
TEST_F(JobRunnerTest, TheFocusIsOnCancelForEveryJobOfTheRun) {
    for (const QString& name : {u"One"_s, u"Two"_s, u"Three"_s}) {
        queueInstall(name);
    }
    QList<QWidget*> focused;
    const auto record = [&] { focused.append(status().focusWidget()); };
    duringJob(1, record);
    duringJob(2, [&] {
        record();
        status().ui().chkShutdown->setFocus();
    });
    duringJob(3, record);
    jobsUi().cmdStart->click();
    EXPECT_EQ(results(), (QStringList{u"Complete"_s, u"Complete"_s, u"Complete"_s}));
    EXPECT_EQ(focused, (QList<QWidget*>{status().ui().cmdStop, status().ui().cmdStop,
                                        status().ui().chkShutdown}));
}
