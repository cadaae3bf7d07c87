#include <gtest/gtest.h>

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
    QStringList calls;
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
};

class OutputInterpreterTest : public ::testing::Test {
protected:
    RunState state;
    JobList jobs;
    test::ScriptedDialogService dialogs;
    RecordingSink sink;
    OutputInterpreter interpreter{state, jobs, dialogs, sink};

    void startQueueJob() {
        jobs.AddJob(u"Install"_s, u"a.iso"_s, u"127.0.0.1"_s, u"A"_s, {}, {}, {});
        state.transferActive = true;
        state.currentJob = 1;
        jobs.setResult(1, u"Active"_s);
    }
};

const QString kTable =
    u"type     size flags           startup      name\r\n"_s
    u"DVD  307552KB             1+3 SLUS_123.45  My DVD Game\r\n"_s
    u"total 8192MB, used 768MB, available 7424MB\r\n"_s;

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
        interpreter.InterpretToolOutput(QString(failure + u"100%\r"_s + kTable));
        EXPECT_EQ(jobs.result(1), u"Error (Must restart hdld_svr.elf)"_s) << qPrintable(failure);
        EXPECT_TRUE(state.commandFinished);
        EXPECT_TRUE(state.tocQuery) << "a flag that was set stays set";
        EXPECT_TRUE(sink.calls.isEmpty());
        EXPECT_TRUE(dialogs.messages().isEmpty());
        jobs.clearJobs();
    }
}

TEST_F(OutputInterpreterTest, ConnectionFailureOutsideAQueueJobIsAMessage) {
    for (const QString& failure : kConnectionFailures) {
        dialogs.clear();
        state.tocQuery = true;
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
    interpreter.InterpretToolOutput(kTable);
    EXPECT_TRUE(sink.calls.isEmpty()) << "no flag, nothing happens";

    state.hddQuery = true;
    state.toolsHddQuery = true;
    state.tocQuery = true;
    interpreter.InterpretToolOutput(
        QString(u"\thdd1: 512 MB, formatted Playstation 2 HDD\r\n"_s + kTable));
    EXPECT_EQ(sink.calls, (QStringList{u"disks 1"_s, u"tools 1"_s, u"games 1"_s}));
    EXPECT_FALSE(state.hddQuery || state.toolsHddQuery || state.tocQuery);
}

TEST_F(OutputInterpreterTest, AQueryFlagIsServedByTheFirstAnswerEvenWithoutDisks) {
    state.hddQuery = true;
    interpreter.InterpretToolOutput(u"Hard disks:\r\n"_s);
    EXPECT_FALSE(state.hddQuery);
    EXPECT_EQ(sink.calls, QStringList{u"disks 0"_s});
}

TEST_F(OutputInterpreterTest, NoOpticalDriveFallsBackWarnsAndEndsTheChunk) {
    state.opticalQuery = true;
    state.tocQuery = true;
    sink.noOpticalDrive = true;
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
        EXPECT_FALSE(state.tocQuery);
    }
    EXPECT_TRUE(sink.calls.isEmpty());
}

TEST_F(OutputInterpreterTest, EndOfTransferCheckMarksOnlyAQueueJobWithoutOutcome) {
    startQueueJob();
    state.commandFinished = true;
    EndOfTransferCheck(state, jobs);
    EXPECT_EQ(jobs.result(1), u"Active"_s) << "an outcome recorded stands";

    state.commandFinished = false;
    EndOfTransferCheck(state, jobs);
    EXPECT_EQ(jobs.result(1), u"Error (Dual-Layer DVD?)"_s);
    EXPECT_TRUE(state.commandFinished);

    jobs.setResult(1, u"Active"_s);
    state.commandFinished = false;
    state.transferActive = false;  // a cancelled job
    EndOfTransferCheck(state, jobs);
    EXPECT_EQ(jobs.result(1), u"Active"_s);
    EXPECT_FALSE(state.commandFinished);

    state.transferActive = true;
    state.currentJob = 7;  // no such row
    EndOfTransferCheck(state, jobs);
    EXPECT_TRUE(state.commandFinished);
}
