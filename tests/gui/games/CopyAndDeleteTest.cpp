#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTimer>

#include "base/JobList.h"
#include "base/Settings.h"
#include "desktop/TrayIcon.h"
#include "exec/CommandLine.h"
#include "gui/target/TargetPanelFixture.h"
#include "target/PingHost.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::StandInGame;
using test::StandInState;

namespace {

// Titles as the tool keeps them: blanks at an end, quotes, an "@", letters beyond ASCII.
const StandInGame kQuoted{.name = u"Ico \"PAL\" @ home "_s,
                          .type = u"CD"_s,
                          .sizeKB = 200000,
                          .startup = u"SCES_501.23"_s};
// The backslash is there for the suggested file name, which keeps what follows the last one:
// Director's Cut.iso. The command line and the job row keep the title whole.
const StandInGame kOkami{
    .name = u"Ōkami\\Director's Cut"_s, .sizeKB = 300000, .startup = u"SLUS_215.15"_s};
const StandInGame kPlain{
    .name = u"Kingdom Hearts"_s, .sizeKB = 300000, .startup = u"SLUS_203.70"_s};

class CopyAndDeleteTest : public test::TargetPanelFixture {
protected:
    // A console at 127.0.0.1 and two local disks (the Windows build), each with the games.
    void SetUp() override {
        StandInState world;
        world.addConsole(u"127.0.0.1"_s, 8192, test::ConsoleState::Up, {kQuoted, kOkami, kPlain});
        world.addConsole(u"127.0.0.2"_s, 8192);
        world.addDisk(u"hdd1:"_s, 76319, true, {kQuoted, kOkami, kPlain});
        world.addDisk(u"hdd2:"_s, 76319, true);
        startWith(world);
        ui().optBrowse->click();
        targetUi().cmdAttach->click();
        // A fatal failure in SetUp makes GoogleTest skip the body of the test, so no test goes on
        // with a list that was not filled.
        ASSERT_EQ(gameTitles().size(), 3);
    }
    QTreeView& list() { return *browseUi().lstHD; }
    // Only row `index` selected and current.
    void choose(int index) {
        // A row left selected from an earlier step would make two games, and the copy commands
        // refuse more than one.
        list().clearSelection();
        test::MakeCurrentRow(list(), index);
    }
    // Gives the eight columns from Result on: result, command, source, destination, title,
    // startup, type and flags. Jobs are numbered from 1.
    QStringList row(int number) {
        QStringList texts;
        for (int c = JobList::Result; c < JobList::ColumnCount; ++c) {
            texts.append(context.jobs.text(number, static_cast<JobList::Column>(c)));
        }
        return texts;
    }
    // Splits the command line back into its arguments, so the tests check what the tool would
    // receive and not how the quotes are written.
    QStringList arguments(int number) { return SplitArguments(context.jobs.commandLine(number)); }
};

using CopyAndDeleteWithNewerToolTest = test::TargetPanelFixture;

// A CD game with flags 1 and 3, on a console and on a local disk (the Windows build of either
// generation), copied to a second console and a second disk.
const StandInGame kFlagged{.name = u"Ico"_s,
                           .type = u"CD"_s,
                           .sizeKB = 655360,
                           .flags = u"1+3"_s,
                           .startup = u"SCUS_971.13"_s};

class CopyKeepsTheGameTest : public test::TargetPanelFixture,
                             public ::testing::WithParamInterface<const char*> {
protected:
    // Only describes the world. It is saved when run starts the program, so a test can still
    // change it before it calls run.
    void SetUp() override {
        world.setGeneration(QString::fromLatin1(GetParam()));
        world.addConsole(u"127.0.0.1"_s, 8192, test::ConsoleState::Up, {kFlagged});
        world.addConsole(u"127.0.0.2"_s, 8192);
        world.addDisk(u"hdd1:"_s, 76319, true, {kFlagged});
        world.addDisk(u"hdd2:"_s, 76319, true);
        world.setProgress({.reportCount = 5});
    }
    // Queues two copies and then runs both: job 1 goes from console to console, job 2 from disk to
    // disk. The results can be read as soon as run returns.
    void run() {
        startWith(world);
        ui().optBrowse->click();
        targetUi().cmdAttach->click();
        // To the second console, from the first.
        test::MakeCurrentRow(*browseUi().lstHD, 0);
        // The answer to the question for the destination address, queued before the button is
        // clicked.
        dialogs.answerInput(u"127.0.0.2"_s);
        browseUi().cmdBackupPS2->click();
        // To the second disk, from the first.
        targetUi().optLocal->click();
        // Choosing the local disks is not enough: the games of the first disk are listed by this
        // second attach, and row 0 below is then the game on hdd1:.
        targetUi().cmdAttach->click();
        test::MakeCurrentRow(*browseUi().lstHD, 0);
        // Entry 1 is hdd2:, since the entries follow the order of the disks.
        main().mnuHDD()[1]->trigger();
        ASSERT_EQ(context.jobs.count(), 2);
        jobsUi().cmdStart->click();
    }
    // Type and flags of the copy, as the stand-in keeps it; flags as the tool stores them.
    QString copyOn(const QString& target) {
        const std::optional<StandInGame> game =
            StandInState::Load(env.statePath()).game(target, kFlagged.name);
        // A copy without flags reads "CD " with the blank at its end, which keeps it apart from a
        // copy that is not there at all.
        return game ? game->type + u' ' + game->flags : u"(none)"_s;
    }
    QStringList arguments(int number) { return SplitArguments(context.jobs.commandLine(number)); }

    StandInState world;
};

}  // namespace

TEST_F(CopyAndDeleteTest, CopyToPcQueuesTheExtractOfOneGame) {
    // The folder set here is the one the file dialog must start in.
    WriteSetting(SettingKey::DefaultISO, u"/backups"_s);
    choose(1);
    const QString file = u"/backups/Director's Cut.iso"_s;
    dialogs.answerFile(file);
    browseUi().cmdBackupPC->click();

    ASSERT_EQ(dialogs.asked().size(), 1);
    const FileDialogRequest& asked = dialogs.asked()[0].file;
    EXPECT_EQ(asked.mode, FileDialogRequest::Mode::Save);
    EXPECT_EQ(asked.defaultSuffix, u"iso"_s);
    EXPECT_TRUE(asked.confirmOverwrite) << "a file there is replaced once the copy completes";
    EXPECT_EQ(asked.filter, u"ISO Files (*.iso)|*.iso|All Files (*.*)|*.*|"_s);
    EXPECT_EQ(asked.fileName, u"Director's Cut.iso"_s) << "after the title's last backslash";
    EXPECT_EQ(asked.initialDirectory, u"/backups"_s);
    ASSERT_EQ(context.jobs.count(), 1);
    // The last three columns, startup, type and flags, stay empty, because an extract is given
    // only the source, the title and the file.
    EXPECT_EQ(row(1),
              (QStringList{
                  u"Pending"_s, u"Backup to PC"_s, u"127.0.0.1"_s, file, kOkami.name, {}, {}, {}}));
    EXPECT_EQ(arguments(1), (QStringList{u"extract"_s, u"127.0.0.1"_s, kOkami.name, file}));
    EXPECT_TRUE(jobsUi().cmdStart->isEnabled());
    EXPECT_EQ(main().tray().lastBalloon(), u"Job added to job queue"_s);

    // A cancelled dialog queues nothing; so does an empty name.
    dialogs.answerFile(std::nullopt);
    browseUi().cmdBackupPC->click();
    dialogs.answerFile(QString());
    browseUi().cmdBackupPC->click();
    EXPECT_EQ(context.jobs.count(), 1);
}

TEST_F(CopyAndDeleteTest, ACopyIsOfTheCurrentSelectedGameAlone) {
    // The current row not selected: nothing at all.
    test::MakeCurrentRow(list(), 0);
    // Clearing the selection leaves the current row where it was, so the list now has a current
    // game that is not selected.
    list().clearSelection();
    browseUi().cmdBackupPC->click();
    browseUi().cmdBackupPS2->click();
    EXPECT_TRUE(dialogs.asked().isEmpty());

    // Two selected: the single-game message for each copy.
    choose(0);
    test::SelectGameRow(list(), 2);
    browseUi().cmdBackupPC->click();
    browseUi().cmdBackupPS2->click();
    browseUi().cmdBackupHDD->click();
    // One message for each of the three clicks, and no job from any of them.
    EXPECT_EQ(dialogs.messages(),
              QStringList(3, u"This command does not support multiple games."_s));
    EXPECT_EQ(context.jobs.count(), 0);
}

TEST_F(CopyAndDeleteTest, CopyToPs2AsksForAConsoleThatAnswers) {
    choose(0);
    const std::pair<std::optional<QString>, QString> refused[] = {
        {std::nullopt, QString()},
        {u"   "_s, QString()},
        {u" 127.0.0.1 "_s, u"The address you entered matches the source PS2 address. Try again."_s},
        // The same address in other words.
        {u"127.1"_s, u"The address you entered matches the source PS2 address. Try again."_s},
        {u"0x7f.0.0.1"_s, u"The address you entered matches the source PS2 address. Try again."_s},
        {u"0.0.0.0"_s, ConsoleNotFoundMessage(u"0.0.0.0"_s)},
    };
    for (const auto& [answer, message] : refused) {
        // Forgets the dialogs of the round before, so that entry 0 below is the question of this
        // round.
        dialogs.clear();
        dialogs.answerInput(answer);
        browseUi().cmdBackupPS2->click();
        // The question alone, or the question and then the message.
        ASSERT_EQ(dialogs.asked().size(), message.isEmpty() ? 1 : 2);
        EXPECT_EQ(
            dialogs.asked()[0].prompt,
            u"Please enter the IP address of the PS2 console to copy the selected game to."_s);
        EXPECT_EQ(dialogs.asked()[0].title, u"Destination IP Address"_s);
        EXPECT_EQ(dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    }
    EXPECT_EQ(context.jobs.count(), 0);

    dialogs.answerInput(u"127.0.0.2"_s);
    browseUi().cmdBackupPS2->click();
    ASSERT_EQ(context.jobs.count(), 1);
    // A copy of the game as it is: a CD game, its startup, no flags.
    EXPECT_EQ(row(1), (QStringList{u"Pending"_s,
                                   u"Copy to PS2"_s,
                                   u"127.0.0.1"_s,
                                   u"127.0.0.2"_s,
                                   kQuoted.name,
                                   kQuoted.startup,
                                   u"CD-ROM"_s,
                                   {}}));
    EXPECT_EQ(arguments(1), (QStringList{u"inject_cd"_s, u"127.0.0.2"_s, kQuoted.name,
                                         kQuoted.name + u"@127.0.0.1"_s, kQuoted.startup}));
}

TEST_F(CopyAndDeleteTest, CopyToHddFromALocalDiskToTheOther) {
    targetUi().optLocal->click();
    targetUi().cmdAttach->click();
    ASSERT_EQ(diskEntries().size(), 2);
    QMenu& menu = main().mnuBackup();
    EXPECT_FALSE(main().mnuHDD()[0]->isEnabled()) << "the source is no destination";
    EXPECT_TRUE(main().mnuHDD()[1]->isEnabled());
    choose(0);
    // The click returns while the menu is still open, which lets the test look at its place: its
    // corner at the lower left corner of the button.
    browseUi().cmdBackupHDD->click();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.pos(),
              browseUi().cmdBackupHDD->mapToGlobal(QPoint(0, browseUi().cmdBackupHDD->height())));
    menu.hide();
    // Triggers the entry directly, since the menu was hidden again and nothing is picked from it
    // by mouse.
    main().mnuHDD()[1]->trigger();
    ASSERT_EQ(context.jobs.count(), 1);
    EXPECT_EQ(row(1), (QStringList{u"Pending"_s,
                                   u"Copy to HDD"_s,
                                   u"hdd1:"_s,
                                   u"hdd2:"_s,
                                   kQuoted.name,
                                   kQuoted.startup,
                                   u"CD-ROM"_s,
                                   {}}));
    EXPECT_EQ(arguments(1), (QStringList{u"inject_cd"_s, u"hdd2:"_s, kQuoted.name,
                                         kQuoted.name + u"@hdd1:"_s, kQuoted.startup}));

    // The queue copies it, the title intact.
    jobsUi().cmdStart->click();
    EXPECT_EQ(context.jobs.result(1), u"Complete"_s);
    EXPECT_EQ(StandInState::Load(env.statePath()).gameNames(u"hdd2:"_s), QStringList{kQuoted.name});
}

TEST_F(CopyAndDeleteTest, DeleteAsksThenDeletesEachSelectedGameInListOrder) {
    // Nothing selected: nothing asked, nothing sent.
    list().clearSelection();
    // The runs so far, those that filled the list among them; a step that must not call the tool
    // leaves this number as it is.
    const qsizetype runs = env.toolRuns().size();
    browseUi().cmdDelete->click();
    EXPECT_TRUE(dialogs.asked().isEmpty());

    // Selected from the bottom up, while the question and the deletes must come from the top down:
    // row 0, then row 2.
    test::SelectGameRow(list(), 2);
    test::SelectGameRow(list(), 0);
    dialogs.answerMessage(MessageAnswer::No);
    browseUi().cmdDelete->click();
    ASSERT_EQ(dialogs.asked().size(), 1);
    const MessageRequest& question = dialogs.asked()[0].message;
    EXPECT_EQ(question.text,
              u"Are you sure you would like to permanently delete the following game(s)?\n\n"_s +
                  kQuoted.name + u'\n' + kPlain.name);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(env.toolRuns().size(), runs) << "No deletes nothing";

    dialogs.answerMessage(MessageAnswer::Yes);
    browseUi().cmdDelete->click();
    QList<QStringList> deletes;
    for (const QStringList& run : env.toolRuns()) {
        // The log also holds the runs that read the disk, so the deletes are picked out by their
        // first argument.
        if (run.value(0) == u"delete"_s) {
            deletes.append(run);
        }
    }
    EXPECT_EQ(deletes, (QList<QStringList>{{u"delete"_s, u"127.0.0.1"_s, kQuoted.name},
                                           {u"delete"_s, u"127.0.0.1"_s, kPlain.name}}));
    // The last run reads the games again, so the list below shows what is on the disk after the
    // deletes.
    EXPECT_EQ(env.toolVerbs().constLast(), u"hdl_toc"_s);
    EXPECT_EQ(gameTitles(), QStringList{kOkami.name});
    EXPECT_EQ(main().tray().lastBalloon(), kPlain.name + u" deleted from HDD"_s);
}

TEST_F(CopyAndDeleteTest, ADeleteTheToolRefusesIsTold) {
    StandInState w = StandInState::Load(env.statePath());
    w.addScript({.verb = u"delete"_s,
                 .err = "127.0.0.1: partition not found: \"Ico\".\n",
                 .exitCode = 103});
    w.save(env.statePath());
    choose(2);
    const QString before = main().tray().lastBalloon();
    dialogs.answerMessage(MessageAnswer::Yes);
    browseUi().cmdDelete->click();
    // The first message is the question answered with Yes, the second reports the failure.
    ASSERT_EQ(dialogs.messages().size(), 2);
    // The tool's own line is passed on without its line end. It names "Ico", not the chosen game,
    // so the test can tell the tool's words from the program's.
    EXPECT_EQ(dialogs.messages()[1], u"hdl_dump could not delete \""_s + kPlain.name +
                                         u"\": 127.0.0.1: partition not found: \"Ico\"."_s);
    EXPECT_EQ(main().tray().lastBalloon(), before) << "nothing was deleted";
    EXPECT_EQ(gameTitles().size(), 3);
}

// The newer generation has no delete: the user is told at once, asked nothing, and nothing
// is sent.
TEST_F(CopyAndDeleteWithNewerToolTest, AToolWithoutDeleteIsToldBeforeAnythingIsAsked) {
    StandInState world;
    world.setGeneration(u"0.9.2"_s);
    world.addConsole(u"127.0.0.1"_s, 8192, test::ConsoleState::Up, {kQuoted, kPlain});
    startWith(world);
    targetUi().cmdAttach->click();
    test::SelectGameRow(*browseUi().lstHD, 0);
    test::SelectGameRow(*browseUi().lstHD, 1);
    // If the program did ask, this Yes would let the delete go ahead, and the checks below would
    // catch it.
    dialogs.answerMessage(MessageAnswer::Yes);
    browseUi().cmdDelete->click();
    EXPECT_FALSE(env.toolVerbs().contains(u"delete"_s));
    // A single message was shown, so there was no question before it.
    ASSERT_EQ(dialogs.messageRequests().size(), 1);
    const MessageRequest told = dialogs.messageRequests()[0];
    EXPECT_EQ(told.text, ToolGateway::MissingVerbMessage(main().gateway().toolInfo(), u"delete"_s));
    EXPECT_EQ(told.icon, MessageIcon::Warning);
    EXPECT_EQ(told.buttons, MessageButtons::Ok);
    EXPECT_EQ(StandInState::Load(env.statePath()).console(u"127.0.0.1"_s)->games.size(), 2);
}

// An exit code of 0 is not enough for the program to report a delete: the list is read again, and
// a title still in it brings a message in place of the balloon.
TEST_F(CopyAndDeleteTest, ADeleteTheDiskStillShowsIsTold) {
    StandInState w = StandInState::Load(env.statePath());
    w.addScript({.verb = u"delete"_s});  // answers nothing, deletes nothing, exit 0
    w.save(env.statePath());
    choose(2);
    const QString before = main().tray().lastBalloon();
    dialogs.answerMessage(MessageAnswer::Yes);
    browseUi().cmdDelete->click();
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[1],
              u"\""_s + kPlain.name + u"\" is still on the disk after the delete."_s);
    EXPECT_EQ(main().tray().lastBalloon(), before);
}

// A copy is given the game's own type, startup and flags as the table lists them (the classic
// table lists "1+3", the newer one "1+3" too, and "0" for none), in an order both generations
// take, and the disk shows the copy as the game was.
TEST_P(CopyKeepsTheGameTest, ACopyKeepsTheTypeAndFlagsOfTheGame) {
    run();
    for (int job = 1; job <= 2; ++job) {
        EXPECT_EQ(context.jobs.text(job, JobList::Type), u"CD-ROM"_s);
        // The flags are listed as 1+3 but are passed on with a plus in front, +1+3.
        EXPECT_EQ(context.jobs.text(job, JobList::Flags), u"+1+3"_s);
        EXPECT_EQ(context.jobs.result(job), u"Complete"_s) << job;
    }
    EXPECT_EQ(arguments(1),
              (QStringList{u"inject_cd"_s, u"127.0.0.2"_s, kFlagged.name,
                           kFlagged.name + u"@127.0.0.1"_s, kFlagged.startup, u"+1+3"_s}));
    EXPECT_EQ(arguments(2),
              (QStringList{u"inject_cd"_s, u"hdd2:"_s, kFlagged.name, kFlagged.name + u"@hdd1:"_s,
                           kFlagged.startup, u"+1+3"_s}));
    EXPECT_EQ(copyOn(u"127.0.0.2"_s), u"CD 1+3"_s);
    EXPECT_EQ(copyOn(u"hdd2:"_s), u"CD 1+3"_s);
}

// A tool that writes the copy without its flags does not make the job "Complete": the Result
// says what the disk shows.
TEST_P(CopyKeepsTheGameTest, ACopyThatLostItsFlagsIsNotComplete) {
    // Set before run, which saves the world; later it would not reach the tool.
    world.dropFlags = true;
    run();
    EXPECT_EQ(copyOn(u"127.0.0.2"_s), u"CD "_s);
    for (int job = 1; job <= 2; ++job) {
        // The copies are there and the tool did not fail, so this result can only come from
        // comparing the listed flags with those asked for.
        EXPECT_EQ(context.jobs.result(job), u"On the disk without its flags +1+3"_s) << job;
    }
}

INSTANTIATE_TEST_SUITE_P(Generations, CopyKeepsTheGameTest, ::testing::Values("0.8.6", "0.9.2"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // The third character tells the two apart, 8 in 0.8.6 and 9 in 0.9.2.
                             // The version cannot serve as the name itself, since GoogleTest
                             // allows no dots in the names of parameterized tests.
                             return info.param[2] == '8' ? std::string("Classic")
                                                         : std::string("Newer");
                         });

namespace {

// Six local PS2 disks, on either build of the tool: listed by "query" (Windows: hdd0: to
// hdd5:) or by the program from the test's device tree (Linux), each with a game.
class CopyToAnyDiskTest : public test::TargetPanelFixture,
                          public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        const bool windows = QString::fromLatin1(GetParam()) == u"windows"_s;
        StandInState world;
        world.setPlatform(QString::fromLatin1(GetParam()))
            .setGeneration(windows ? u"0.8.6"_s : u"0.9.2"_s);
        world.addConsole(u"127.0.0.1"_s, 8192);
        // Stretches the copy over 300 ms, so that a timer firing every 5 ms gets a chance to look
        // at the menu while it runs.
        world.setProgress({.reportsPerSecond = 50, .durationMs = 300, .flushIntervalMs = 0});
        for (int disk = 0; disk < 6; ++disk) {
            // On Linux the six names run from sdb to sdg. The size is 80 GiB in bytes, and the LL
            // is needed because 80 shifted by 30 does not fit in 32 bits.
            const QString device =
                windows ? u"hdd%1:"_s.arg(disk)
                        : env.addBlockDevice(u"sd"_s + QChar(u'b' + disk), 80LL << 30);
            // The digits follow the index: disk 2 holds "Game on 2" with startup SLUS_200.02. No
            // type is given, and such a game is copied with inject_dvd.
            world.addDisk(device, 76319, true,
                          {{.name = u"Game on %1"_s.arg(disk),
                            .sizeKB = 1024,
                            .startup = u"SLUS_200.0%1"_s.arg(disk)}});
            devices.append(device);
        }
        startWith(world);
        ui().optBrowse->click();
        targetUi().optLocal->click();
        ASSERT_EQ(diskEntries().size(), 6);
    }
    QStringList entryTexts() {
        QStringList texts;
        for (QAction* entry : main().mnuHDD()) {
            texts.append(entry->text());
        }
        return texts;
    }
    QStringList arguments(int number) { return SplitArguments(context.jobs.commandLine(number)); }
    QList<bool> entriesEnabled() {
        QList<bool> enabled;
        for (QAction* entry : main().mnuHDD()) {
            enabled.append(entry->isEnabled());
        }
        return enabled;
    }

    // The device names by disk index, so devices[5] is the sixth disk on either platform.
    QStringList devices;
};

}  // namespace

TEST_P(CopyToAnyDiskTest, TheMenuHoldsEveryListedDiskAndCopiesToTheSixth) {
    EXPECT_EQ(entryTexts(), diskEntries()) << "one entry per disk, in the list's order";
    // The menu contains these entries and nothing else.
    EXPECT_EQ(main().mnuBackup().actions(), main().mnuHDD());
    EXPECT_EQ(entriesEnabled(), (QList<bool>{false, true, true, true, true, true}))
        << "the disk being browsed is no destination";

    // Picks the third disk. After the attach, entry 0 is free again and entry 2 is the locked one.
    targetUi().cmbHD->setCurrentIndex(2);
    targetUi().cmdAttach->click();
    ASSERT_EQ(gameTitles(), QStringList{u"Game on 2"_s});
    EXPECT_EQ(entriesEnabled(), (QList<bool>{true, true, false, true, true, true}));
    EXPECT_TRUE(browseUi().cmdBackupHDD->isEnabled());

    test::MakeCurrentRow(*browseUi().lstHD, 0);
    browseUi().cmdBackupHDD->click();
    EXPECT_TRUE(main().mnuBackup().isVisible());
    main().mnuBackup().hide();
    main().mnuHDD()[5]->trigger();
    ASSERT_EQ(context.jobs.count(), 1);
    EXPECT_EQ(context.jobs.text(1, JobList::Destination), devices[5]);
    EXPECT_EQ(arguments(1), (QStringList{u"inject_dvd"_s, devices[5], u"Game on 2"_s,
                                         u"Game on 2@"_s + devices[2], u"SLUS_200.02"_s}));

    // Every entry is locked while the copy runs, and each has its state back after.
    QList<bool> duringRun;
    // The click on cmdStart does not return until the queue is done, so the entries can be seen in
    // between only from a timer.
    auto* poll = new QTimer(&main());
    QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
        // Waits for both signs, the transfer marked active and StdIO not ready, then takes one
        // look and stops.
        if (runState().transferActive && !main().StdIO().Ready()) {
            poll->stop();
            duringRun = entriesEnabled();
        }
    });
    poll->start(5);
    jobsUi().cmdStart->click();
    // The lambda refers to duringRun, a local variable, so the timer must be gone before the test
    // ends, even if it never got to stop itself.
    delete poll;
    // Six entries are required, so this also fails if the timer never looked, for then the list
    // would be empty.
    EXPECT_EQ(duringRun, QList<bool>(6, false));
    EXPECT_EQ(context.jobs.result(1), u"Complete"_s);
    // The game that was already on the sixth disk is still there, with the copy listed after it.
    EXPECT_EQ(StandInState::Load(env.statePath()).gameNames(devices[5]),
              (QStringList{u"Game on 5"_s, u"Game on 2"_s}));
    EXPECT_EQ(entriesEnabled(), (QList<bool>{true, true, false, true, true, true}));
}

INSTANTIATE_TEST_SUITE_P(Builds, CopyToAnyDiskTest, ::testing::Values("windows", "linux"));
