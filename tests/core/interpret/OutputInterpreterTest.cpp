/*
 * Feeds pieces of tool output to OutputInterpreter and checks where their effects land: the flags
 * and outcome in RunState, the row of the current job in JobList, and the requests to the windows
 * and dialogs, which are recorded here. The query flags in RunState decide which blocks read a
 * chunk. Output goes through InterpretToolOutput while the tool runs, and EndOfTransferCheck then
 * settles the transfer from how the tool ended. The two share commandFinished and transferOutcome,
 * so a test that runs several transfers has to reset both between them.
 */
#include <gtest/gtest.h>

#include "base/AppPaths.h"
#include "base/JobList.h"
#include "interpret/InterpreterSink.h"
#include "interpret/OutputInterpreter.h"
#include "interpret/RunState.h"
#include "support/ScriptedDialogService.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

namespace {

// Records what the interpreter asks the windows to show.
struct RecordingSink : InterpreterSink {
    // One entry for each request, in the order made, so a single comparison covers which requests
    // came, how often and in what sequence. Lists are recorded by their length alone, not by their
    // content.
    QStringList calls;
    // The answer FallBackWhenNoOpticalDrive gives. True makes the interpreter warn the user and
    // leave the rest of the chunk unread.
    bool noOpticalDrive = false;

    void ListPs2Disks(const QList<ListedDisk>& disks) override {
        calls.append(u"disks %1"_s.arg(disks.size()));
    }
    void ListOpticalDrives(const QList<ListedDrive>& drives) override {
        calls.append(u"drives %1"_s.arg(drives.size()));
    }
    bool FallBackWhenNoOpticalDrive() override {
        calls.append(u"fallback"_s);
        return noOpticalDrive;
    }
    void ListToolsDisks(const QList<ListedDisk>& disks) override {
        calls.append(u"tools %1"_s.arg(disks.size()));
    }
    void ShowGameTable(const GameTable& table) override {
        calls.append(u"games %1"_s.arg(table.games.size()));
    }
    // Set this before feeding a disc answer: the interpreter asks for it while it reads the chunk,
    // to tell an image from a drive and to find a name when the disc has none.
    DiscSource source;
    DiscSource CurrentDiscSource() override { return source; }
    void ShowDiscInfo(const QString& startup, const QString& name, const QString& sizeText,
                      const QString& mediaType) override {
        // The media type is added only when there is one, so an expected text that ends at the
        // size also checks that no type was passed.
        calls.append(u"disc [%1] [%2] [%3]"_s.arg(startup, name, sizeText) +
                     (mediaType.isEmpty() ? QString() : u' ' + mediaType));
    }
    void ClearDriveSelection() override { calls.append(u"no drive"_s); }
    // Kept apart from calls, so percentage lines do not disturb the comparisons of the other
    // requests.
    QList<ProgressDisplay> progress;
    bool minimised = false;
    void ShowTransferProgress(const ProgressDisplay& display) override { progress.append(display); }
    bool StatusMinimized() override { return minimised; }
};

// GoogleTest builds a new fixture for each TEST_F, so nothing carries over between tests. Within
// one test the loops share it, which is why they clear the dialogs, calls or jobs on each pass.
class OutputInterpreterTest : public ::testing::Test {
protected:
    RunState state;
    JobList jobs;
    test::ScriptedDialogService dialogs;
    RecordingSink sink;
    // Has to stay below the members it is given, because members are constructed in the order of
    // their declaration.
    OutputInterpreter interpreter{state, jobs, dialogs, sink};

    // Puts the run in the middle of a queue with one active job. Rows count from 1, so the list
    // must be empty beforehand for currentJob to point at the new row. commandFinished and
    // transferOutcome are left alone: a caller that needs them in a certain state sets them
    // itself.
    void startQueueJob() {
        jobs.AddJob(u"Install"_s, u"a.iso"_s, u"127.0.0.1"_s, u"A"_s, {}, {}, {});
        state.transferActive = true;
        state.currentJob = 1;
        jobs.setResult(1, u"Active"_s);
    }
};

// A whole table with header, one game and totals. Besides being a valid answer, it serves as text
// that would fill the list if a block read it when it should not.
const QString kTable =
    u"type     size flags           startup      name\r\n"_s
    u"DVD  307552KB             1+3 SLUS_123.45  My DVD Game\r\n"_s
    u"total 8192MB, used 768MB, available 7424MB\r\n"_s;

// A lost and a refused connection, first with the Windows codes, then with those of Linux. Each
// code is printed in hex and again in decimal: 0x2746 is 10054, and 0x6f is 111.
const QString kConnectionFailures[] = {
    u"00002746 (10054): An existing connection was forcibly closed by the remote host.\r\n"_s,
    u"0000274d (10061): No connection could be made because the target machine actively "
    u"refused it.\r\n"_s,
    u"00000068 (104): Connection reset by peer\n"_s,
    u"0000006f (111): Connection refused\n"_s,
};

}  // namespace

TEST_F(OutputInterpreterTest, ConnectionFailureDuringAQueueJobIsTheJobsResultAndNothingElse) {
    for (const QString& failure : kConnectionFailures) {
        startQueueJob();
        state.commandFinished = false;
        state.tocQuery = true;
        // The chunk goes on with a finished transfer and a full game table, and tocQuery is set.
        // Neither may count: the failure has to end the reading, or the job would look complete
        // and the list would be filled.
        interpreter.InterpretToolOutput(QString(failure + u"100%\r"_s + kTable));
        EXPECT_EQ(jobs.result(1), u"Error (Must restart hdld_svr.elf)"_s) << qPrintable(failure);
        EXPECT_TRUE(state.commandFinished);
        EXPECT_TRUE(state.tocQuery) << "a flag that was set stays set";
        EXPECT_TRUE(sink.calls.isEmpty());
        EXPECT_TRUE(dialogs.messages().isEmpty());
        // Empties the list so that the next pass gets row 1 again.
        jobs.clearJobs();
    }
}

TEST_F(OutputInterpreterTest, ConnectionFailureOutsideAQueueJobIsAMessage) {
    for (const QString& failure : kConnectionFailures) {
        dialogs.clear();
        state.tocQuery = true;
        // With no transfer active there is no row to hold the failure, so the user is told
        // directly. The table query stays open, as it does during a job.
        interpreter.InterpretToolOutput(failure);
        ASSERT_EQ(dialogs.messageRequests().size(), 1);
        EXPECT_EQ(dialogs.messageRequests()[0].text,
                  u"An error has occurred and you must reload hdld_svr.elf on PS2."_s);
        EXPECT_EQ(dialogs.messageRequests()[0].icon, MessageIcon::Critical);
        EXPECT_TRUE(state.tocQuery);
    }
    EXPECT_TRUE(sink.calls.isEmpty());
}

TEST_F(OutputInterpreterTest, BlocksRunInOrderOnlyWhileTheirFlagsAreSet) {
    // The same table is read further down once tocQuery is set, so it is the missing flag that
    // keeps it unread here and not its text.
    interpreter.InterpretToolOutput(kTable);
    EXPECT_TRUE(sink.calls.isEmpty()) << "no flag, nothing happens";

    state.hddQuery = true;
    state.toolsHddQuery = true;
    state.tocQuery = true;
    // One chunk serves three queries. The single disk line answers both disk lists, the table
    // answers the third, and each block clears its own flag once it has read.
    interpreter.InterpretToolOutput(
        QString(u"\thdd1: 512 MB, formatted Playstation 2 HDD\r\n"_s + kTable));
    EXPECT_EQ(sink.calls, (QStringList{u"disks 1"_s, u"tools 1"_s, u"games 1"_s}));
    EXPECT_FALSE(state.hddQuery || state.toolsHddQuery || state.tocQuery);
}

TEST_F(OutputInterpreterTest, AQueryFlagIsServedByTheFirstAnswerEvenWithoutDisks) {
    state.hddQuery = true;
    // A heading with no disk below it still counts as the answer. If the flag stayed set, a later
    // chunk would be read as the reply to a query that is already over.
    interpreter.InterpretToolOutput(u"Hard disks:\r\n"_s);
    EXPECT_FALSE(state.hddQuery);
    EXPECT_EQ(sink.calls, QStringList{u"disks 0"_s});
}

TEST_F(OutputInterpreterTest, NoOpticalDriveFallsBackWarnsAndEndsTheChunk) {
    state.opticalQuery = true;
    state.tocQuery = true;
    sink.noOpticalDrive = true;
    // A drive without a disc is not counted, so the list has 0 drives, and that leads to the
    // question whether to fall back.
    interpreter.InterpretToolOutput(u"\tcd0: no disc\r\n"_s);
    EXPECT_EQ(sink.calls, (QStringList{u"drives 0"_s, u"fallback"_s}));
    EXPECT_EQ(dialogs.messages(),
              QStringList{u"There were no game disks found in any of your optical drives."_s});
    EXPECT_FALSE(state.opticalQuery);
    EXPECT_FALSE(state.hddQuery);
    EXPECT_TRUE(state.tocQuery) << "no later block read the chunk";
}

TEST_F(OutputInterpreterTest, GameTableFailuresAreMessagesAndLeaveTheListAsItWas) {
    struct Case {
        QString answer;
        QString message;
        MessageIcon icon;
    };
    const QString notFound =
        u"The PS2 console could not be found at the IP address entered. Make sure that the "
        u"console has hdld_svr.elf running and the IP address is configured properly in "
        u"IPCONFIG.DAT."_s;
    // Three forms of a timeout, the Windows code, the Linux code and the tool's own words, lead to
    // one message. A disk of the wrong kind or with a broken partition table gets a milder icon,
    // since the console was not at fault.
    const Case cases[] = {
        {u"0000274c (10060): A connection attempt failed because the connected party did not "
         u"properly respond after a period of time.\r\n"_s,
         notFound, MessageIcon::Critical},
        {u"0000006e (110): Connection timed out\n"_s, notFound, MessageIcon::Critical},
        {u"Network communication timeout.\n"_s, notFound, MessageIcon::Critical},
        {u"hdd2: not a PlayStation 2 HDD.\r\n"_s, u"This drive is not a PlayStation 2 HDD."_s,
         MessageIcon::Warning},
        {u"/dev/sdc: APA partition is broken; aborting.\n"_s,
         u"This drive is not a PlayStation 2 HDD."_s, MessageIcon::Warning},
    };
    for (const Case& c : cases) {
        dialogs.clear();
        state.tocQuery = true;
        interpreter.InterpretToolOutput(c.answer);
        ASSERT_EQ(dialogs.messageRequests().size(), 1) << qPrintable(c.answer);
        EXPECT_EQ(dialogs.messageRequests()[0].text, c.message);
        EXPECT_EQ(dialogs.messageRequests()[0].icon, c.icon);
        // Unlike a reset or refused connection, these failures answer the table query and close
        // it. The sink is not called at all, which is what leaves the earlier list on show.
        EXPECT_FALSE(state.tocQuery);
    }
    EXPECT_TRUE(sink.calls.isEmpty());
}

TEST_F(OutputInterpreterTest, EndOfTransferCheckMarksOnlyAQueueJobWithoutOutcome) {
    startQueueJob();
    state.commandFinished = true;
    // commandFinished says that the outcome is already known, so the check must not write over the
    // row.
    EndOfTransferCheck(state, jobs);
    EXPECT_EQ(jobs.result(1), u"Active"_s) << "an outcome recorded stands";

    state.commandFinished = false;
    // Nothing reported an outcome and the check is told nothing of how the tool ended, so the job
    // gets the same result as a clean exit that stopped short of 100%.
    EndOfTransferCheck(state, jobs);
    EXPECT_EQ(jobs.result(1), u"Error (Dual-Layer DVD?)"_s);
    EXPECT_TRUE(state.commandFinished);

    jobs.setResult(1, u"Active"_s);
    // The check above left its outcome in the run state, so it is cleared before the next
    // situation is tried.
    state.transferOutcome.clear();
    state.commandFinished = false;
    state.transferActive = false;  // a cancelled job
    EndOfTransferCheck(state, jobs);
    EXPECT_EQ(jobs.result(1), u"Active"_s);
    EXPECT_FALSE(state.commandFinished);

    state.transferActive = true;
    state.currentJob = 7;  // no such row
    // There is no row 7 to write to, but the command must still be marked as finished.
    EndOfTransferCheck(state, jobs);
    EXPECT_TRUE(state.commandFinished);
}

// A tool killed mid-transfer, or ending with a failing exit after its last report, never
// leaves "Complete"; a failure the tool printed stands whatever it printed after it; a result
// names the cause the tool gave.
TEST_F(OutputInterpreterTest, ATransferIsCompleteOnlyWhenTheToolEndedWell) {
    // The records are fed one at a time, then the exit facts are handed over. The last two members
    // have defaults because most rows have no last message and did see output.
    struct Case {
        QStringList records;
        int exitCode;
        bool crashed;
        QString result;
        QString lastMessage = {};
        bool outputSeen = true;
    };
    const QString exists = u"hdd1: partition with such name already exists: \"Ico\".\n"_s;
    const QString strange = u"Something the program has never heard of\n"_s;
    // Reaching 100% is not enough: with exit code 0 the job is complete, with exit code 1 it is an
    // error. A cause the tool printed comes before the bare exit code, even when 100% follows it.
    // Words the program does not know are quoted only after a failing exit; with exit code 0 the
    // same text gives way to the dual-layer guess.
    const Case cases[] = {
        {{u" 50%\r"_s, u"100%\r"_s}, 0, false, u"Complete"_s},
        {{u" 50%\r"_s, u"100%\r"_s}, 1, false, u"Error (Ended with exit code 1)"_s},
        {{u" 50%\r"_s, u"100%\r"_s}, -1, true, u"Error (Ended abnormally)"_s},
        {{u" 50%\r"_s}, -1, true, u"Error (Ended abnormally)"_s},
        {{u" 50%\r"_s}, 0, false, u"Error (Dual-Layer DVD?)"_s},
        {{}, 0, false, u"Error ("_s + ToolFileName() + u" printed nothing)"_s, {}, false},
        // The causes the tool names, whichever way they reach the end.
        {{exists}, 110, false, u"Error (A game of that name is already on the disk)"_s},
        {{}, 110, false, u"Error (A game of that name is already on the disk)"_s, exists.trimmed()},
        {{u"  0%\r"_s, u"0000006e (110): Connection timed out\n"_s},
         1,
         false,
         u"Error (The console did not answer)"_s},
        {{u"/games/a.iso: partition not found: \"A\".\n"_s},
         103,
         false,
         u"Error (The game is not on the disk)"_s},
        // Its own words for what the program does not know; none without a failing exit.
        {{strange},
         1,
         false,
         u"Error (Something the program has never heard of)"_s,
         strange.trimmed()},
        {{strange}, 0, false, u"Error (Dual-Layer DVD?)"_s, strange.trimmed()},
        {{u"Usage: inject_dvd device name file [startup]\n"_s},
         100,
         false,
         u"Error ("_s + ToolFileName() + u" did not take the command line)"_s,
         u"Usage: inject_dvd device name file [startup]"_s},
        // Standard error comes before the buffered reports.
        {{u"0000001c (28): No space left on device\n"_s, u" 50%\r"_s, u"100%\r"_s},
         1,
         false,
         u"Error (Insufficient disk space)"_s},
        {{u"0000006f (111): Connection refused\n"_s, u"100%\r"_s},
         1,
         false,
         u"Error (Must restart hdld_svr.elf)"_s},
        {{u"100%\r"_s, u"Interrupted.\n"_s}, 109, false, u"Aborted"_s},
    };
    for (const Case& c : cases) {
        // Each row needs a fresh job in row 1, an unfinished command and no outcome, or the result
        // of the row before would stand.
        jobs.clearJobs();
        startQueueJob();
        state.commandFinished = false;
        state.transferOutcome.clear();
        for (const QString& record : c.records) {
            interpreter.InterpretToolOutput(record);
        }
        // The order differs from that of Case: whether output was seen comes before the last
        // message.
        EndOfTransferCheck(state, jobs, {c.exitCode, c.crashed, c.outputSeen, c.lastMessage});
        EXPECT_EQ(jobs.result(1), c.result) << qPrintable(c.records.join(u'|'));
        // The outcome is kept twice, in the job's row and in the run state, and the two have to
        // agree.
        EXPECT_EQ(state.transferOutcome, c.result);
        EXPECT_TRUE(state.commandFinished);
    }

    // Install Now has no row: its outcome is the run state's alone.
    jobs.clearJobs();
    // commandFinished starts out true here, yet the transfer that stopped at 50% must still get an
    // outcome. The outcome is cleared first because the loop left its last one behind.
    state.singleInstall = state.transferActive = state.commandFinished = true;
    state.transferOutcome.clear();
    interpreter.InterpretToolOutput(u" 50%\r"_s);
    EndOfTransferCheck(state, jobs);
    EXPECT_EQ(state.transferOutcome, u"Error (Dual-Layer DVD?)"_s);
    EXPECT_EQ(jobs.count(), 0);
}

// The answer of cdvd_info and of cdvd_info2, from an image and from a drive, in every shape
// the tool gives it; only cdvd_info2 tells the media type.
TEST_F(OutputInterpreterTest, DiscInformationFillsTheGameDetails) {
    // The image path shows up only when the disc has no name of its own. A drive has no file to
    // borrow from, so there the name stays empty.
    const DiscSource image{false, false, u"/games/My Game.iso"_s};
    const DiscSource drive{true, true, QString()};
    const QString dualLayer =
        u"The disk you selected is a dual-layer DVD which sometimes causes errors with "
        u"HDL_Dump while both dumping ISOs and installing games."_s;
    // Sizes are KB divided by 1048576 and rounded to two places: 307552KB gives 0.29GB. The
    // dual-layer warning comes from the tool's words or from the size: 4592763KB, the first whole
    // KB above 4.38GB, sets it off, while 4194304KB, exactly 4.00GB, does not. A name may hold
    // quotes itself, so it cannot end at the first one found.
    const struct {
        DiscSource source;
        QString answer;
        QString shown;
        QStringList messages;
    } cases[] = {
        {image,
         u"\"SLES_123.45\" \"GAME\"  1048576KB\r\n"_s,
         u"disc [SLES_123.45] [GAME] [1.00GB]"_s,
         {}},
        {drive,
         u"\"SLES_123.45\" \"GAME\"  1048576KB\n"_s,
         u"disc [SLES_123.45] [GAME] [1.00GB]"_s,
         {}},
        // The whole quoted name, and startup names that begin with any letter.
        {image,
         u"\"SLUS_123.45\" \"MY DVD GAME\"  307552KB\n"_s,
         u"disc [SLUS_123.45] [MY DVD GAME] [0.29GB]"_s,
         {}},
        {image,
         u"\"PBPX_955.03\" \"DEMO \"Q\" DISC\"  655360KB\n"_s,
         u"disc [PBPX_955.03] [DEMO \"Q\" DISC] [0.63GB]"_s,
         {}},
        // No name: the image file's, without its extension.
        {image,
         u"\"SLUS_200.01\" \"\"  655360KB\n"_s,
         u"disc [SLUS_200.01] [My Game] [0.63GB]"_s,
         {}},
        {DiscSource{false, false, u"/g/Tekken.gi"_s},
         u"\"SLUS_200.01\" \"\"  64KB\n"_s,
         u"disc [SLUS_200.01] [Tekken] [0.00GB]"_s,
         {}},
        {DiscSource{false, false, u"C:\\G\\ab"_s},
         u"\"SLUS_200.01\" \"\"  64KB\r\n"_s,
         u"disc [SLUS_200.01] [ab] [0.00GB]"_s,
         {}},
        {drive, u"\"SLUS_200.01\" \"\"  64KB\n"_s, u"disc [SLUS_200.01] [] [0.00GB]"_s, {}},
        // No size in KB: an empty size.
        {image, u"\"SLUS_200.01\" \"A\" \n"_s, u"disc [SLUS_200.01] [A] []"_s, {}},
        // Dual layer: by the tool's words and by the size shown.
        {image,
         u"\"SLUS_209.46\" \"BIG\" dual layer 7838208KB\n"_s,
         u"disc [SLUS_209.46] [BIG] [7.48GB]"_s,
         {dualLayer}},
        {image, u"\"S\" \"F\"  5242880KB\n"_s, u"disc [S] [F] [5.00GB]"_s, {dualLayer}},
        {image, u"\"S\" \"F\"  4194304KB\n"_s, u"disc [S] [F] [4.00GB]"_s, {}},
        {image, u"\"S\" \"F\"  4592763KB\n"_s, u"disc [S] [F] [4.38GB]"_s, {dualLayer}},
        // cdvd_info2: the type, the size, the name, the startup, a blank at the end.
        {image,
         u"CD 123232KB \"CDGAME\" \"SCES_501.23\" \n"_s,
         u"disc [SCES_501.23] [CDGAME] [0.12GB] CD-ROM"_s,
         {}},
        {drive,
         u"DVD 307552KB \"MY DVD GAME\" \"SLUS_123.45\" \r\n"_s,
         u"disc [SLUS_123.45] [MY DVD GAME] [0.29GB] DVD-ROM"_s,
         {}},
        {image,
         u"DVD 655360KB \"DEMO \"Q\" DISC\" \"PBPX_955.03\" \n"_s,
         u"disc [PBPX_955.03] [DEMO \"Q\" DISC] [0.63GB] DVD-ROM"_s,
         {}},
        {image,
         u"dual-layer DVD 7838208KB \"BIG\" \"SLUS_209.46\" \n"_s,
         u"disc [SLUS_209.46] [BIG] [7.48GB] DVD-ROM"_s,
         {dualLayer}},
        {image,
         u"CD 64KB \"\" \"SLUS_200.01\" \n"_s,
         u"disc [SLUS_200.01] [My Game] [0.00GB] CD-ROM"_s,
         {}},
        // A type the tool could not tell: the user's choice stands.
        {image, u"? 64KB \"X\" \"SLUS_200.01\" \n"_s, u"disc [SLUS_200.01] [X] [0.00GB]"_s, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        sink.calls.clear();
        dialogs.clear();
        sink.source = c.source;
        // Each answer closes the query, so it has to be opened again for every row.
        state.discInfoQuery = true;
        interpreter.InterpretToolOutput(c.answer);
        // Comparing the whole list also checks that the details were filled in once and that
        // nothing else was asked of the windows.
        EXPECT_EQ(sink.calls, QStringList{c.shown});
        EXPECT_EQ(dialogs.messages(), c.messages);
        EXPECT_FALSE(state.discInfoQuery);
    }
}

TEST_F(OutputInterpreterTest, DiscFailuresAreToldAndEndTheWait) {
    const DiscSource image{false, false, u"/games/a.iso"_s};
    const DiscSource drive{true, true, QString()};
    const QString notReady =
        u"There is either no disc in the drive or a PS2 game was not found on the disc."_s;
    // A drive that is not ready, code 21 on Windows and 123 on Linux, loses its selection. A disc
    // or image that is readable but not a PS2 game leaves the selection as it is and gets a title
    // of its own; the wording follows the source, drive or image.
    const struct {
        DiscSource source;
        QString answer;
        QStringList calls;
        QString message;
        QString title;
    } cases[] = {
        {drive,
         u"00000015 (21): The device is not ready.\r\n"_s,
         {u"no drive"_s},
         notReady,
         u"Gantrel"_s},
        {drive, u"0000007b (123): No medium found\n"_s, {u"no drive"_s}, notReady, u"Gantrel"_s},
        {drive,
         u"/dev/sr0: not a Playstation CD-ROM/DVD-ROM.\n"_s,
         {},
         u"The disc in the selected drive is not a PS2 game disc."_s,
         u"Not a PS2 Game"_s},
        {drive,
         u"cd0:: bad ISOFS.\r\n"_s,
         {},
         u"The disc in the selected drive is not a PS2 game disc."_s,
         u"Not a PS2 Game"_s},
        {image,
         u"/games/a.iso: not a Playstation CD-ROM/DVD-ROM.\n"_s,
         {},
         u"The selected image is not a PS2 game disc."_s,
         u"Not a PS2 Game"_s},
        {image,
         u"/games/a.iso: bad ISOFS.\n"_s,
         {},
         u"The selected image is not a PS2 game disc."_s,
         u"Not a PS2 Game"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        sink.calls.clear();
        dialogs.clear();
        sink.source = c.source;
        state.discInfoQuery = true;
        interpreter.InterpretToolOutput(c.answer);
        EXPECT_EQ(sink.calls, c.calls);
        ASSERT_EQ(dialogs.messageRequests().size(), 1);
        EXPECT_EQ(dialogs.messageRequests()[0].text, c.message);
        EXPECT_EQ(dialogs.messageRequests()[0].title, c.title);
        EXPECT_EQ(dialogs.messageRequests()[0].icon, MessageIcon::Warning);
        // A failure is an answer too. With the flag left set, later output would still be read as
        // disc information.
        EXPECT_FALSE(state.discInfoQuery);
    }

    // Text of no answer's shape, and "not ready" without a drive chosen: still awaited.
    for (const QString& other : {u"Ctrl+C\n"_s, u"SLUS_123.45 GAME 64KB\n"_s,
                                 u"00000015 (21): The device is not ready.\r\n"_s}) {
        // The last text is the one that counted as a failure in the table above. Only the source
        // differs: with an image chosen it says nothing about the disc asked for.
        sink.source = image;
        sink.calls.clear();
        dialogs.clear();
        state.discInfoQuery = true;
        interpreter.InterpretToolOutput(other);
        EXPECT_TRUE(sink.calls.isEmpty());
        EXPECT_TRUE(dialogs.asked().isEmpty());
        // The query stays open, so the real answer can still be read when it comes in a later
        // chunk.
        EXPECT_TRUE(state.discInfoQuery);
    }
}
