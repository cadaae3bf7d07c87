#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTimer>
#include <functional>
#include <string>

#include "base/AppPaths.h"
#include "base/JobList.h"
#include "base/JobListFile.h"
#include "base/Settings.h"
#include "desktop/TrayIcon.h"
#include "exec/CommandLine.h"
#include "interpret/GameTable.h"
#include "interpret/InstallCommand.h"
#include "interpret/RunState.h"
#include "jobs/GameVerifier.h"
#include "jobs/StatusWindow.h"
#include "jobs/VerifyStep.h"
#include "support/GameListRows.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::StandInGame;
using test::StandInScript;
using test::StandInState;

namespace {

// Bytes that differ from offset to offset, as an image's do.
QByteArray ImageBytes(qsizetype size, int salt = 0) {
    // Multiplying by 131, an odd number, makes neighbouring offsets differ, but alone it would
    // repeat every 256 bytes. Adding i / 977 shifts the pattern every 977 bytes: offsets 0 and 256
    // both give 0, while offset 977 gives (127987 + 1) & 0xFF = 244. A read-back with blocks out
    // of place therefore tends to show as a difference.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 131 + i / 977 + salt) & 0xFF);
    }
    return bytes;
}

// Opening with WriteOnly empties an existing file first, which the tests use to replace an image
// in place. A failed ASSERT leaves this helper alone and the calling test goes on, so a later
// failure there may have its cause here.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The folders of read-backs in a folder.
QStringList ReadBacksIn(const QString& folder) {
    // Matches folders by prefix alone, so a folder the program did not make counts too if its name
    // starts alike. Loose files are not listed.
    return QDir(folder).entryList({kReadBackPrefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot);
}

// One run of the parameterised suite. BuildName reads the third character of the generation and
// the first of the platform, so a new entry has to stay distinguishable by those two.
struct Build {
    const char* generation;
    const char* platform;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Build.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Build& b, std::ostream* os) {
    *os << b.generation << " " << b.platform;
}

// Offsets count from 0, so the first mebibyte is 0 to 1048575 and this is the second byte after
// it. Both the image of 2098152 bytes and the console's game of 3145728 bytes reach past it; a
// shorter one would have no such byte to flip.
constexpr qint64 kFlipAt = 1048577;  // a byte past the first mebibyte

// Each install from an image file, and each copy, read back with the tool and compared, through
// the real runner and the stand-in, under the status window; in both generations of the tool.
class VerifyInstallsTest : public test::ProgramFixture,
                           public ::testing::WithParamInterface<Build> {
protected:
    // The simulated world and the setting are written before start(), so the program finds them
    // from its first moment. The click on attach comes last because it needs the console already
    // in the state file.
    void SetUp() override {
        WriteFile(image, ImageBytes(2 * 1024 * 1024 + 1000));
        StandInState world;
        world.setGeneration(QString::fromLatin1(GetParam().generation))
            .setPlatform(QString::fromLatin1(GetParam().platform));
        world.addConsole(u"127.0.0.1"_s, 8192, test::ConsoleState::Up, {kOnConsole});
        world.addDisk(disk(), 8192);
        world.setProgress({.reportsPerSecond = 50, .durationMs = 300, .flushIntervalMs = 50});
        world.save(env.statePath());
        WriteSetting(SettingKey::VerifyInstalls, u"1"_s);
        start();
        targetUi().cmdAttach->click();
    }
    void TearDown() override {
        // The override is set through a free function and not held by the fixture, so it would
        // reach later tests if it were not dropped here.
        SetReadBackRoomForTesting({});
        test::ProgramFixture::TearDown();
    }
    QString disk() const {
        return QString::fromLatin1(GetParam().platform) == u"windows"_s ? u"hdd1:"_s
                                                                        : u"/dev/sdb"_s;
    }
    // Loads the state file afresh, edits the copy and saves it, so that games installed by earlier
    // tool runs are kept. Saving a world built in SetUp instead would wipe them out. An edit
    // counts for tool runs that start after the save.
    void change(const std::function<void(StandInState&)>& edit) {
        StandInState world = StandInState::Load(env.statePath());
        edit(world);
        world.save(env.statePath());
    }
    // An install of the image appended as a user appends it.
    void queueInstall(const QString& name) {
        // The answer is laid ready first because the click on cmdISO opens the file dialog and
        // needs it at once.
        dialogs.answerFile(image);
        installUi().optISO->click();
        installUi().cmdISO->click();
        installUi().txtGameName->setText(name);
        installUi().cmdAddGame->click();
    }
    // A copy of the console's game to the disk, as "Copy to HDD" appends it.
    void queueCopy() {
        // Builds the row and its command line directly, without the panel's button. The command
        // comes from CopyPieces and InstallArguments, so it has the form that the program's own
        // code produces.
        const InstallPieces copy =
            CopyPieces(kOnConsole.name, u"DVD"_s, kOnConsole.startup, {}, u"127.0.0.1"_s, disk());
        context.jobs.AddJob({u"Copy to HDD"_s, u"127.0.0.1"_s, disk(), kOnConsole.name, {}, {}, {}},
                            JoinArguments(InstallArguments(copy)));
    }
    QStringList results() {
        QStringList texts;
        // Rows count from 1, so the last one is count() itself.
        for (int row = 1; row <= context.jobs.count(); ++row) {
            texts.append(context.jobs.result(row));
        }
        return texts;
    }
    QList<QStringList> runsOf(const QString& verb) {
        QList<QStringList> runs;
        for (const QStringList& run : env.toolRuns()) {
            // value(0) gives an empty string for a run without arguments, where [0] would be out
            // of range.
            if (run.value(0) == verb) {
                runs.append(run);
            }
        }
        return runs;
    }
    // The installs and copies the tool was given (a small image is a CD's).
    qsizetype installs() { return runsOf(u"inject_cd"_s).size() + runsOf(u"inject_dvd"_s).size(); }
    // Runs `action` once, while the tool reads a game back and the window shows it (at least
    // `percent` of it).
    void duringReadBack(std::function<void()> action, int percent = 1) {
        // Has to be called before the click that starts the run, since that click does not return
        // until the run ends; the timer fires from the event loop that turns meanwhile. The timer
        // belongs to the main window, so one whose moment never comes is still freed with it.
        auto* poll = new QTimer(&main());
        // `action` is captured by value because this function returns long before the timer fires.
        // What `action` itself refers to is the test's, and must live until the run is over.
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, action, percent] {
            if (!main().StdIO().Ready() && main().StdIO().runArguments().value(0) == u"extract"_s &&
                status().ui().prgCurrent->value() >= percent) {
                // Stopped before the action runs: the action may click or start something that
                // turns the event loop, and a live timer would then enter it a second time.
                poll->stop();
                poll->deleteLater();
                action();
            }
        });
        poll->start(5);
    }
    // A file that cannot be opened gives empty bytes, so a search for a result in it fails the
    // test instead of passing unnoticed.
    QByteArray savedQueue() {
        QFile file(JobListPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Initialised from env, which is the base fixture's and so is constructed before this member.
    const QString image = env.dir() + u"Verified Game.iso"_s;
    const StandInGame kOnConsole{
        .name = u"Shadow of the Colossus"_s, .sizeKB = 3072, .startup = u"SCUS_974.72"_s};
};

const Build kBuilds[] = {{"0.8.6", "windows"}, {"0.9.2", "linux"}};

// GoogleTest allows only letters, digits and underscores in these names, so "0.8.6" cannot be used
// as it stands. Its character at index 2 is '8', which gives ClassicWindows; "0.9.2" has '9' there
// and gives NewerLinux.
std::string BuildName(const ::testing::TestParamInfo<Build>& info) {
    return std::string(info.param.generation[2] == '8' ? "Classic" : "Newer") +
           (info.param.platform[0] == 'w' ? "Windows" : "Linux");
}

}  // namespace

TEST_P(VerifyInstallsTest, AQueuedInstallIsReadBackAndVerified) {
    queueInstall(u"Verified Game"_s);
    QString phase;
    QString task;
    bool cancelOffered = false;
    // A count that cannot occur: if the action never ran, the comparison with the real number of
    // runs fails.
    qsizetype runsBefore = -1;
    // Only values are noted here and the checks follow after the run. The count of runs taken now
    // already includes the read-back under way, so an equal count at the end means that the
    // refused start launched nothing and that no other command followed.
    duringReadBack([&] {
        phase = status().ui().lblJob->text();
        task = status().ui().lblTask->text();
        cancelOffered = status().ui().cmdStop->isEnabled();
        runsBefore = env.toolRuns().size();
        main().jobQueuePanel().StartJobQueue();  // refused: the tool is taken
    });
    QString caption;
    QString speed;
    QString remaining;
    duringReadBack(
        [&] {
            caption = status().ui().fmCurrent->title();
            speed = status().ui().lblSpeed->text();
            remaining = status().ui().lblRemaining->text();
        },
        1);  // the window shows a few reports a second: the first under way at once
    jobsUi().cmdStart->click();

    EXPECT_EQ(results(), QStringList{u"Complete (verified)"_s});
    // Its percentage, speed and time left, as a transfer's.
    EXPECT_TRUE(caption.startsWith(u"Current Job - "_s)) << qPrintable(caption);
    EXPECT_TRUE(speed.startsWith(u"Speed: "_s) && speed.endsWith(u"MB/sec"_s)) << qPrintable(speed);
    EXPECT_TRUE(remaining.endsWith(u" remaining"_s)) << qPrintable(remaining);
    EXPECT_EQ(phase, u"Verifying Verified Game"_s) << "a phase of its own";
    EXPECT_EQ(task, u"Currently on Job 1 of 1"_s);
    EXPECT_TRUE(cancelOffered);
    EXPECT_EQ(env.toolRuns().size(), runsBefore) << "nothing ran inside the read-back";
    // Read back into a file of a folder of its own in the tool's folder, gone afterwards.
    const QList<QStringList> extracts = runsOf(u"extract"_s);
    ASSERT_EQ(extracts.size(), 1);
    EXPECT_EQ(extracts[0].mid(0, 3),
              (QStringList{u"extract"_s, u"127.0.0.1"_s, u"Verified Game"_s}));
    // The fourth argument of the extract is the file the tool writes to. Its folder has to lie
    // directly in the tool's working folder, carry the prefix, and be gone by now along with the
    // file.
    const QFileInfo readBack(extracts[0].value(3));
    EXPECT_EQ(QFileInfo(readBack.absolutePath()).absolutePath(), QDir::cleanPath(ToolWorkingDir()));
    EXPECT_TRUE(QFileInfo(readBack.absolutePath()).fileName().startsWith(kReadBackPrefix));
    EXPECT_FALSE(QFileInfo::exists(readBack.absolutePath())) << "the read-back is gone";
    EXPECT_TRUE(ReadBacksIn(ToolWorkingDir()).isEmpty());
    EXPECT_EQ(dialogs.messages(), QStringList{u"1 job: 1 complete"_s});
    EXPECT_EQ(dialogs.messageRequests()[0].icon, MessageIcon::Information);
    EXPECT_TRUE(savedQueue().contains("\"result\":\"Complete (verified)\""))
        << "jobs.json keeps it";
    EXPECT_FALSE(status().isVisible());

    // A later start passes it over: nothing is installed or read back again.
    const qsizetype installed = installs();
    jobsUi().cmdStart->click();
    EXPECT_EQ(installs(), installed);
    EXPECT_EQ(runsOf(u"extract"_s).size(), 1);
    EXPECT_EQ(results(), QStringList{u"Complete (verified)"_s});
}

TEST_P(VerifyInstallsTest, OneFlippedByteFailsTheJobAndIsToldWithItsOffset) {
    queueInstall(u"Damaged Game"_s);
    queueInstall(u"Next Game"_s);  // the queue goes on after a failure
    // Set after the jobs are queued and before the start. The damage belongs to the console and
    // not to one game, so both installs come back with the same byte wrong.
    change([](StandInState& world) { world.console(u"127.0.0.1"_s)->flipByteAt = kFlipAt; });
    jobsUi().cmdStart->click();

    const QString differs = u"Error (Verify failed: differs from the image at byte 1048577)"_s;
    // Both jobs use the same image and the same flip, hence the same text. Two equal results also
    // show that the second job was run and checked after the first had failed.
    EXPECT_EQ(results(), (QStringList{differs, differs}));
    EXPECT_FALSE(IsCompleteResult(differs)) << "a failed job, run again at the next start";
    // The run summed up, then one warning for each game that did not arrive whole, naming it,
    // the target and the image.
    ASSERT_EQ(dialogs.messages().size(), 3);
    EXPECT_EQ(dialogs.messages()[0], u"2 jobs: 2 failed"_s);
    const QString told = dialogs.messages()[1];
    EXPECT_TRUE(told.contains(u"\"Damaged Game\""_s)) << qPrintable(told);
    EXPECT_TRUE(told.contains(u"127.0.0.1"_s)) << qPrintable(told);
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(image))) << qPrintable(told);
    EXPECT_TRUE(told.contains(u"at byte 1048577 (counted from 0)"_s)) << qPrintable(told);
    EXPECT_EQ(dialogs.messageRequests()[1].icon, MessageIcon::Warning);
    EXPECT_TRUE(dialogs.messages()[2].contains(u"\"Next Game\""_s));
    EXPECT_TRUE(ReadBacksIn(ToolWorkingDir()).isEmpty());
    EXPECT_TRUE(savedQueue().contains(differs.toUtf8()));
}

// The status window's "Verify installs" is loaded from config.cfg with each run and may be
// changed while the run goes on: it holds for the installs still to be checked.
TEST_P(VerifyInstallsTest, TheStatusWindowsChoiceHoldsForTheRun) {
    // The tick is flipped during the install, so the result expected is the opposite of the
    // setting: "1" starts ticked, is unticked and ends as plain "Complete" without a read-back;
    // "0" starts unticked, is ticked and ends verified after one.
    struct Case {
        const char* setting;
        bool tickedAtStart;
        const char* result;
        qsizetype readBacks;
    };
    for (const Case& c :
         {Case{"1", true, "Complete", 0}, Case{"0", false, "Complete (verified)", 1}}) {
        WriteSetting(SettingKey::VerifyInstalls, QString::fromLatin1(c.setting));
        context.jobs.clearJobs();
        // Runs add up over the two cases, so each case counts from here.
        const qsizetype before = runsOf(u"extract"_s).size();
        queueInstall(u"Chosen Game "_s + QString::fromLatin1(c.setting));
        // Starts as the opposite of what is expected, so a poll that never fired fails the check
        // below.
        bool ticked = !c.tickedAtStart;
        auto* poll = new QTimer(&main());
        // duringReadBack would be too late here: the choice has to change while the install runs,
        // before the program decides whether to read back. The prefix "inject" matches the verb
        // for a CD as well as the one for a DVD.
        QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
            if (!main().StdIO().Ready() &&
                main().StdIO().runArguments().value(0).startsWith(u"inject"_s)) {
                poll->stop();
                poll->deleteLater();
                ticked = status().VerifyChecked();
                status().ui().chkVerify->click();  // changed during the install
            }
        });
        poll->start(5);
        jobsUi().cmdStart->click();
        EXPECT_EQ(ticked, c.tickedAtStart) << "loaded from config.cfg at the start of the run";
        EXPECT_EQ(results(), QStringList{QString::fromLatin1(c.result)});
        EXPECT_EQ(runsOf(u"extract"_s).size() - before, c.readBacks);
        EXPECT_EQ(ReadSetting(SettingKey::VerifyInstalls), QString::fromLatin1(c.setting))
            << "the window's choice is never written";
    }
}

// Install Now reads its install back as a queued job does, and tells a damaged one.
TEST_P(VerifyInstallsTest, InstallNowIsReadBackAndADamagedGameIsTold) {
    dialogs.answerFile(image);
    installUi().optISO->click();
    installUi().cmdISO->click();
    installUi().txtGameName->setText(u"At Once"_s);
    installUi().cmdInstall->click();
    // An ASSERT, because the rest of the test makes sense only if Install Now reads back at all.
    ASSERT_EQ(runsOf(u"extract"_s).size(), 1);
    EXPECT_EQ(main().tray().lastBalloon(), u"Installation of At Once complete!"_s);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << qPrintable(dialogs.messages().join(u'|'));

    // The same steps again with the console now damaging a byte. No dialog was shown by the first
    // install, so the single message counted below belongs to this one.
    change([](StandInState& world) { world.console(u"127.0.0.1"_s)->flipByteAt = kFlipAt; });
    dialogs.answerFile(image);
    installUi().optISO->click();
    installUi().cmdISO->click();
    installUi().txtGameName->setText(u"Damaged At Once"_s);
    installUi().cmdInstall->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].contains(u"\"Damaged At Once\""_s))
        << qPrintable(dialogs.messages()[0]);
    EXPECT_TRUE(dialogs.messages()[0].contains(u"at byte 1048577 (counted from 0)"_s));
    EXPECT_NE(main().tray().lastBalloon(), u"Installation of Damaged At Once complete!"_s);
    EXPECT_TRUE(ReadBacksIn(ToolWorkingDir()).isEmpty());
}

TEST_P(VerifyInstallsTest, ACancelDuringTheReadBackKeepsTheJobCompleteAndEndsTheQueue) {
    // Both switch-offs are asked for, so that the missing poweroff run and the empty list of power
    // commands below show that the cancel held them back, and not that nothing was set.
    WriteSetting(SettingKey::TurnOffPS2, u"1"_s);
    WriteSetting(SettingKey::TurnOffPC, u"1"_s);
    queueInstall(u"First Game"_s);
    queueInstall(u"Second Game"_s);
    change([](StandInState& world) {
        // The tool reports up to 12 percent and then hangs, so the read-back can end only through
        // the cancel. 5 and 12 both meet the 1 percent that duringReadBack waits for.
        world.scripts.append({.verb = u"extract"_s, .out = "  0%\r  5%\r 12%\r", .hang = true});
    });
    QString phase;
    duringReadBack([&] {
        phase = status().ui().lblJob->text();
        status().ui().cmdStop->click();
    });
    jobsUi().cmdStart->click();

    EXPECT_EQ(phase, u"Verifying First Game"_s);
    // The install itself had finished before the cancel, so the first job stays complete and
    // merely unverified. The second had not begun and is marked aborted, which the single install
    // run below confirms.
    EXPECT_EQ(results(), (QStringList{u"Complete (not verified)"_s, u"Aborted"_s}));
    EXPECT_EQ(installs(), 1) << "the queue ended as after a cancel";
    EXPECT_TRUE(runsOf(u"poweroff"_s).isEmpty());
    EXPECT_TRUE(env.powerCommands().isEmpty());
    EXPECT_TRUE(ReadBacksIn(ToolWorkingDir()).isEmpty());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_FALSE(status().isVisible());
    EXPECT_TRUE(main().isVisible());
}

TEST_P(VerifyInstallsTest, AReadBackThatCannotBeMadeLeavesTheJobCompleteNotVerified) {
    // Each case puts one obstacle in the way of the read-back. `extracts` tells how far it got: 1
    // where the tool was run and refused, 0 where the program gave up before running it.
    struct Case {
        const char* name;
        std::function<void()> prepare;
        QString result;
        int extracts;
    };
    const Case cases[] = {
        {"the tool refuses",
         [this] {
             change([](StandInState& world) {
                 // The tool's error ends in a line break, while the result expected below carries
                 // the same words without it.
                 world.scripts.append({.verb = u"extract"_s,
                                       .err = "127.0.0.1: partition not found: \"Game\".\n",
                                       .exitCode = 103});
             });
         },
         u"Complete (not verified: 127.0.0.1: partition not found: \"Game\".)"_s, 1},
        {"no room for the game",
         [] { SetReadBackRoomForTesting([](const QString&) { return qint64(1024 * 1024); }); },
         u"Complete (not verified: no room for the read-back)"_s, 0},
        {"a folder that is not there",
         [this] { WriteSetting(SettingKey::VerifyFolder, env.dir() + u"missing"_s); },
         u"Complete (not verified: the read-back folder cannot be written)"_s, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        context.jobs.clearJobs();
        // Scripts stay in the state file from case to case. They are cleared before prepare(),
        // which may add the one for this case; the other way round it would be lost.
        change([](StandInState& world) { world.scripts.clear(); });
        c.prepare();
        const qsizetype extracts = runsOf(u"extract"_s).size();
        queueInstall(u"Game"_s);
        // Each case installs under the same name, so the one left by the case before is removed
        // ahead of the start.
        change([](StandInState& world) { world.console(u"127.0.0.1"_s)->games.clear(); });
        jobsUi().cmdStart->click();
        EXPECT_EQ(results(), QStringList{c.result});
        EXPECT_EQ(runsOf(u"extract"_s).size() - extracts, c.extracts);
        // The summary is the only message: a game that could not be checked still counts as
        // complete and brings no warning, unlike one that was found to differ.
        EXPECT_EQ(dialogs.messages(), QStringList{u"1 job: 1 complete"_s}) << "the row tells";
        EXPECT_TRUE(ReadBacksIn(ToolWorkingDir()).isEmpty());
        // Undone at the end of each round, so that the next case meets only its own obstacle.
        SetReadBackRoomForTesting({});
        WriteSetting(SettingKey::VerifyFolder, QString());
    }
}

TEST_P(VerifyInstallsTest, ACopyIsComparedWithItsOriginalReadBack) {
    // A copy has no image file to compare with, so the original on the console is read back too.
    // That makes two extracts for one job, where an install needs one.
    queueCopy();
    jobsUi().cmdStart->click();
    EXPECT_EQ(results(), QStringList{u"Complete (verified)"_s});
    const QList<QStringList> extracts = runsOf(u"extract"_s);
    ASSERT_EQ(extracts.size(), 2) << "the original, then the copy";
    EXPECT_EQ(extracts[0].mid(0, 3), (QStringList{u"extract"_s, u"127.0.0.1"_s, kOnConsole.name}));
    EXPECT_EQ(extracts[1].mid(0, 3), (QStringList{u"extract"_s, disk(), kOnConsole.name}));
    EXPECT_TRUE(ReadBacksIn(ToolWorkingDir()).isEmpty());

    // A disk that damages what it holds: the copy is not the original.
    change([this](StandInState& world) {
        // The first copy is taken off the disk so that the second can be made under the same name.
        // The flip is set on the disk alone: the original still reads back whole, and the
        // difference at 1048577 comes from the copy.
        world.disk(disk())->games.clear();
        world.disk(disk())->flipByteAt = kFlipAt;
    });
    // A finished row is passed over by a start, so it is set back to pending to make the same job
    // run once more.
    context.jobs.setResult(1, u"Pending"_s);
    dialogs.clear();
    jobsUi().cmdStart->click();
    EXPECT_EQ(results(),
              QStringList{u"Error (Verify failed: differs from the original at byte 1048577)"_s});
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[0], u"1 job: 1 failed"_s);
    const QString told = dialogs.messages()[1];
    EXPECT_TRUE(told.startsWith(u"The copy of \"Shadow of the Colossus\" on "_s + disk()))
        << qPrintable(told);
    EXPECT_TRUE(told.contains(u"the game on 127.0.0.1 at byte 1048577"_s)) << qPrintable(told);
}

// Runs each TEST_P above once for every entry of kBuilds, with the names from BuildName at the end
// of the test's name.
INSTANTIATE_TEST_SUITE_P(Jobs, VerifyInstallsTest, ::testing::ValuesIn(kBuilds), BuildName);

namespace {

// The read-back without the queue: the Browse panel's "Verify against image...", and what a
// start finds of read-backs that a crash left.
class VerifyAgainstImageTest : public test::ProgramFixture {
protected:
    // Does not call start(), unlike the other fixture: some tests have to change the state file or
    // lay out leftover folders before the program first runs.
    void SetUp() override {
        WriteFile(image, ImageBytes(1536 * 1024));
        StandInGame game{.name = u"Ico"_s, .sizeKB = 1536, .startup = u"SCUS_971.13"_s};
        // Ties the console's game to the image file, so that reading the game back gives the
        // image's bytes. The sizes agree as well: 1536 KB is the 1572864 bytes written above.
        standin::TakeFileOrigin(image, game);
        StandInState world;
        world.addConsole(u"127.0.0.1"_s, 8192, test::ConsoleState::Up, {game});
        world.setProgress({.reportsPerSecond = 50, .durationMs = 300, .flushIntervalMs = 50});
        world.save(env.statePath());
    }
    // Calls the check behind the panel's button directly, without the file dialog. An empty
    // optional means that the check did not take place, as when another command has the tool.
    std::optional<VerifyOutcome> verify(const QString& against) {
        return VerifyGameAgainstImage(main().features(), status(), main().targetPanel(), u"Ico"_s,
                                      against);
    }

    const QString image = env.dir() + u"Ico.iso"_s;
};

}  // namespace

TEST_F(VerifyAgainstImageTest, AGameIsComparedWithTheImageChosenAndTheResultTold) {
    start();
    targetUi().cmdAttach->click();
    ASSERT_EQ(test::GameRowCount(*browseUi().lstHD), 1);
    QString phase;
    bool mainHidden = false;
    auto* poll = new QTimer(&main());
    // Written out here because the state of both windows is wanted at that moment. Either form of
    // getting out of the way counts for the main window, hidden or minimized, as long as the
    // status window is showing.
    QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
        if (!main().StdIO().Ready() && main().StdIO().runArguments().value(0) == u"extract"_s &&
            status().ui().prgCurrent->value() > 0) {
            poll->stop();
            phase = status().ui().lblJob->text();
            mainHidden = (!main().isVisible() || main().isMinimized()) && status().isVisible();
        }
    });
    poll->start(5);

    std::optional<VerifyOutcome> outcome = verify(image);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->kind, VerifyOutcome::Kind::Verified);
    EXPECT_EQ(outcome->result(), u"Complete (verified)"_s);
    EXPECT_EQ(phase, u"Verifying Ico"_s);
    EXPECT_TRUE(mainHidden) << "under the status window, as a transfer runs";
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(status().isVisible());
    ASSERT_EQ(dialogs.messageRequests().size(), 1);
    EXPECT_EQ(dialogs.messageRequests()[0].icon, MessageIcon::Information);
    EXPECT_EQ(dialogs.messages()[0], u"\"Ico\" on 127.0.0.1 is the image "_s +
                                         QDir::toNativeSeparators(image) +
                                         u" byte for byte: verified."_s);
    // Had the game list been read again afterwards, another verb would stand last.
    EXPECT_EQ(env.toolVerbs().constLast(), u"extract"_s) << "nothing changed: no table read";
    EXPECT_TRUE(ReadBacksIn(ToolWorkingDir()).isEmpty());

    // Another image, alike up to a byte and a little longer.
    const QString other = env.dir() + u"Ico (other).iso"_s;
    QByteArray bytes = ImageBytes(1536 * 1024);
    // Flipping a bit with XOR makes the byte differ whatever it was; writing a fixed value might
    // happen to equal it.
    bytes[700000] = static_cast<char>(bytes[700000] ^ 0x20);
    WriteFile(other, bytes + "tail");
    dialogs.clear();
    outcome = verify(other);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->kind, VerifyOutcome::Kind::Differs);
    EXPECT_EQ(outcome->firstDifference, 700000);
    EXPECT_EQ(outcome->readBackSize, 1536 * 1024);
    // "tail" adds four bytes, giving 1572868 against 1572864 read back. Although the lengths
    // differ, the offset expected is still that of the changed byte, 700000, and not the end of
    // the shorter one.
    EXPECT_EQ(outcome->imageSize, 1536 * 1024 + 4);
    ASSERT_EQ(dialogs.messages().size(), 1);
    const QString told = dialogs.messages()[0];
    EXPECT_TRUE(told.startsWith(u"\"Ico\" on 127.0.0.1 is not the image "_s +
                                QDir::toNativeSeparators(other)))
        << qPrintable(told);
    EXPECT_TRUE(told.contains(u"at byte 700000 (counted from 0)"_s)) << qPrintable(told);

    // An image alike but for its end: where the shorter one ends.
    WriteFile(other, ImageBytes(1536 * 1024) + "tail");
    outcome = verify(other);
    ASSERT_TRUE(outcome);
    // The read-back ends at 1572864 bytes, so its last offset is 1572863 and the first byte it
    // lacks is number 1572864: the difference equals the shorter length.
    EXPECT_EQ(outcome->firstDifference, 1536 * 1024);

    // While another command has the tool, nothing happens.
    ToolSession held = main().gateway().Begin();
    const qsizetype runs = env.toolRuns().size();
    EXPECT_FALSE(verify(image));
    EXPECT_EQ(env.toolRuns().size(), runs);
}

// The button of the Browse panel: for the one game selected, against the image chosen.
TEST_F(VerifyAgainstImageTest, TheBrowseButtonComparesTheSelectedGameWithTheImageChosen) {
    start();
    EXPECT_FALSE(browseUi().cmdVerify->isEnabled()) << "no game listed yet";
    targetUi().cmdAttach->click();
    ASSERT_EQ(test::GameRowCount(*browseUi().lstHD), 1);
    ASSERT_TRUE(browseUi().cmdVerify->isEnabled());

    // Nothing selected: nothing is asked or run.
    browseUi().lstHD->clearSelection();
    const qsizetype runs = env.toolRuns().size();
    browseUi().cmdVerify->click();
    EXPECT_TRUE(dialogs.asked().isEmpty());
    EXPECT_EQ(env.toolRuns().size(), runs);

    // The dialog cancelled: nothing runs either.
    test::MakeCurrentRow(*browseUi().lstHD, 0);
    dialogs.answerFile(std::nullopt);
    browseUi().cmdVerify->click();
    // One request in all, which also confirms that the click without a selection did not open the
    // dialog.
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_TRUE(dialogs.asked()[0].file.title.contains(u"\"Ico\""_s));
    EXPECT_EQ(env.toolRuns().size(), runs);

    dialogs.answerFile(image);
    browseUi().cmdVerify->click();
    EXPECT_EQ(env.toolRuns().constLast().mid(0, 3),
              (QStringList{u"extract"_s, u"127.0.0.1"_s, u"Ico"_s}));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].endsWith(u"byte for byte: verified."_s))
        << qPrintable(dialogs.messages()[0]);
    EXPECT_TRUE(browseUi().cmdVerify->isEnabled()) << "the window is back as it was";
    EXPECT_EQ(test::GameRowCount(*browseUi().lstHD), 1);

    // A tool that refuses the read-back: told as not verified, in its words, and nothing left.
    StandInState world = StandInState::Load(env.statePath());
    world.addScript({.verb = u"extract"_s,
                     .once = true,
                     .err = "127.0.0.1: partition not found: \"Ico\".\n",
                     .exitCode = 103});
    world.save(env.statePath());
    dialogs.clear();
    dialogs.answerFile(image);
    browseUi().cmdVerify->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].startsWith(
        u"\"Ico\" on 127.0.0.1 could not be verified against the image "_s))
        << qPrintable(dialogs.messages()[0]);
    EXPECT_TRUE(dialogs.messages()[0].contains(u"partition not found"_s))
        << qPrintable(dialogs.messages()[0]);
    EXPECT_EQ(dialogs.messageRequests()[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(ReadBacksIn(ToolWorkingDir()).isEmpty());
    EXPECT_TRUE(browseUi().cmdVerify->isEnabled());
    EXPECT_FALSE(status().isVisible());
}

TEST_F(VerifyAgainstImageTest, ReadBacksACrashLeftAreRemovedAtTheNextStart) {
    // A folder of the user's choosing beside the tool's own: the start has to look in both, so the
    // setting is written before start().
    const QString chosen = env.dir() + u"read-backs"_s;
    ASSERT_TRUE(QDir().mkpath(chosen));
    WriteSetting(SettingKey::VerifyFolder, chosen);
    // A run that crashed while it read a game back, in the tool's folder and in the one chosen.
    QStringList crashed;
    for (const QString& folder : {ToolWorkingDir(), chosen}) {
        // A real child process is used so that it can die in the middle of a read-back without
        // tidying up. It prints the path of the file it was writing, which is how the test learns
        // where to look.
        QProcess child;
        child.start(QStringLiteral(GANTREL_TEST_CHILD_PATH), {u"crash-reading-back"_s, folder});
        ASSERT_TRUE(child.waitForFinished(10000));
        crashed.append(QString::fromUtf8(child.readAllStandardOutput()).trimmed());
        // Makes sure the leftover really is there; otherwise its absence after start() would prove
        // nothing.
        ASSERT_TRUE(QFileInfo(crashed.constLast()).isFile()) << qPrintable(crashed.constLast());
    }
    // One that a program running now holds, and a folder of that name that is not the
    // program's.
    const ReadBackFiles held(ToolWorkingDir());
    ASSERT_TRUE(held.ready());
    WriteFile(held.gameFile(), "being read back");
    // Carries the prefix of a read-back but holds a user's file. The prefix alone must not be
    // enough for a folder to be removed.
    const QString foreign = chosen + u'/' + kReadBackPrefix + u"notes"_s;
    ASSERT_TRUE(QDir().mkpath(foreign));
    WriteFile(foreign + u"/notes.txt"_s, "mine");

    start();

    for (const QString& file : crashed) {
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(file).absolutePath())) << qPrintable(file);
    }
    EXPECT_TRUE(QFileInfo(held.gameFile()).isFile()) << "held by a program that runs";
    EXPECT_TRUE(QFileInfo(foreign + u"/notes.txt"_s).isFile()) << "not the program's";
    // The one that remains is the held one. The foreign folder lies in the chosen folder and is
    // not counted here.
    EXPECT_EQ(ReadBacksIn(ToolWorkingDir()).size(), 1);
}

// Jobs done with a read-back are done: a later start passes them over, so does the look for
// clashes, and a cancel leaves them as they are.
TEST_F(VerifyAgainstImageTest, JobsCompleteWithAReadBackArePassedOver) {
    StandInState world = StandInState::Load(env.statePath());
    world.addImage(u"/isos/twice.iso"_s,
                   {.startup = u"SLUS_200.01"_s, .label = u"T"_s, .sizeKB = 4096});
    // At a minute per transfer the job cannot finish by itself before the poll below cancels it.
    world.progress.durationMs = 60000;  // the job that runs, runs until it is cancelled
    world.save(env.statePath());
    start();
    targetUi().cmdAttach->click();
    // Adds a row with the result it is to have at the start, as a queue loaded with earlier
    // results would look. AddJob returns the number of the row, which setResult needs.
    const auto add = [this](const QString& name, const QString& result) {
        const int row = context.jobs.AddJob(
            {u"Install"_s, u"/isos/twice.iso"_s, u"127.0.0.1"_s, name, {}, u"DVD-ROM"_s, {}},
            JoinArguments({u"inject_dvd"_s, u"127.0.0.1"_s, name, u"/isos/twice.iso"_s}));
        context.jobs.setResult(row, result);
    };
    add(u"Twice"_s, u"Complete (verified)"_s);
    // Names that differ only in case count as the same game. Since the first row is done, this
    // pair must not be told as a clash.
    add(u"twice"_s, u"Pending"_s);  // would clash with the first, were that one still to run
    add(u"Other"_s, u"Complete (not verified: no room for the read-back)"_s);
    add(u"Last"_s, u"Complete (not verified)"_s);
    auto* poll = new QTimer(&main());
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll] {
        // Waits until the transfer has made progress, so the cancel meets a running job and not
        // one still being set up.
        if (!main().StdIO().Ready() && runState().transferActive &&
            status().ui().prgCurrent->value() > 0) {
            poll->stop();
            status().ui().cmdStop->click();
        }
    });
    poll->start(5);
    jobsUi().cmdStart->click();

    EXPECT_TRUE(dialogs.messages().isEmpty()) << "no clash told";
    QStringList results;
    for (int row = 1; row <= context.jobs.count(); ++row) {
        results.append(context.jobs.result(row));
    }
    // Only the pending row changes, to aborted. The finished rows around it, before and after,
    // keep their text word for word.
    EXPECT_EQ(results, (QStringList{u"Complete (verified)"_s, u"Aborted"_s,
                                    u"Complete (not verified: no room for the read-back)"_s,
                                    u"Complete (not verified)"_s}));
    QStringList installed;
    for (const QStringList& run : env.toolRuns()) {
        if (run.value(0) == u"inject_dvd"_s) {
            // In an install command the name of the game follows the verb and the target, so it is
            // at index 2.
            installed.append(run.value(2));
        }
    }
    EXPECT_EQ(installed, QStringList{u"twice"_s}) << "only the job not done";
}

// The step as Install Now will take it: made before the install, run once the install is on
// the disk, under the status window, with no job row.
TEST_F(VerifyAgainstImageTest, TheStepInstallNowWillTakeReadsItsInstallBack) {
    WriteSetting(SettingKey::VerifyInstalls, u"1"_s);
    start();
    targetUi().cmdAttach->click();
    ASSERT_TRUE(VerifyInstallsChosen());
    const InstallPieces pieces{true, u"127.0.0.1"_s, u"Ico Again"_s, image, u"SCUS_971.13"_s, {}};
    // For() returns null when there is nothing to compare with: here the source is a drive, and
    // below the command is no install at all. Callers have to test the pointer before they use the
    // step.
    EXPECT_FALSE(VerifyStep::For(
        InstallArguments({true, u"127.0.0.1"_s, u"From a disc"_s, u"cd0:"_s, {}, {}})))
        << "a drive's disc has no image to compare with";
    EXPECT_FALSE(VerifyStep::For({u"extract"_s, u"127.0.0.1"_s, u"Ico"_s, image}));
    const std::unique_ptr<VerifyStep> step = VerifyStep::For(InstallArguments(pieces));
    ASSERT_TRUE(step);
    EXPECT_FALSE(step->isCopy());

    RunState& state = runState();
    // One session covers both the install and the read-back, and Run() is handed the same one.
    // Giving it up in between would let another command take the tool before the check.
    ToolSession session = main().gateway().Begin();
    // Set by hand because no button is clicked here that would do it. The outcome is emptied as
    // well, so the "Complete" checked below can only come from this install.
    state.singleInstall = state.transferActive = state.commandFinished = true;
    state.transferOutcome.clear();
    status().ShowOver(main());
    session.HDL_Command(InstallArguments(pieces));
    ASSERT_EQ(state.transferOutcome, u"Complete"_s);
    QString phase;
    auto* poll = new QTimer(&main());
    // Set up after the install has returned, so the progress it waits for is that of the
    // read-back.
    QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
        if (!main().StdIO().Ready() && main().StdIO().runArguments().value(0) == u"extract"_s &&
            status().ui().prgCurrent->value() > 0) {
            poll->stop();
            phase = status().ui().lblJob->text() + u" | "_s + status().ui().lblTask->text();
        }
    });
    poll->start(5);
    // The step returns the text of the result instead of writing it to a row. With an empty queue
    // the window still says "Job 1 of 1", as checked below.
    EXPECT_EQ(step->Run(session, status(), {}, GameTable()), u"Complete (verified)"_s);
    // The flags and the status window are put back here by the caller, since the test set them up
    // itself.
    state.singleInstall = state.transferActive = false;
    status().hide();

    EXPECT_EQ(phase, u"Verifying Ico Again | Currently on Job 1 of 1"_s);
    EXPECT_TRUE(step->outcome().verified());
    EXPECT_TRUE(step->failureMessage().isEmpty());
    EXPECT_EQ(context.jobs.count(), 0) << "no row written";
    EXPECT_TRUE(ReadBacksIn(ToolWorkingDir()).isEmpty());
}
