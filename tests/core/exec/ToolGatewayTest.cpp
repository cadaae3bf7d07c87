#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "base/AppPaths.h"
#include "base/Settings.h"
#include "exec/CommandLine.h"
#include "exec/ToolGateway.h"
#include "exec/cStdIO.h"
#include "support/ScriptedDialogService.h"
#include "support/StandIn.h"
#include "support/TestEnvironment.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::StandInScript;
using test::StandInState;

namespace {

// Clearing goes into the same list as the output, so a test can see that it came before the first
// chunk.
struct RecordingDisplay : CommandDisplay {
    QStringList commands;
    QStringList outputs;
    void showCommand(const QString& arguments) override { commands.append(arguments); }
    void clearOutput() override { outputs.append(u"<cleared>"_s); }
    void showOutput(const QByteArray& chunk) override { outputs.append(QString::fromUtf8(chunk)); }
};

// The gateway works on references to the runner, dialogs and display, and its interpreter callback
// appends to a list of the fixture. All of these are declared before it, so they exist when it is
// built and outlive it.
class ToolGatewayTest : public ::testing::Test {
protected:
    explicit ToolGatewayTest(const QString& folder = QString()) : env(folder) {
        gateway.setSilentWaitMs(50);
    }

    // Each call writes a fresh default state with this one script, so an earlier script no longer
    // applies.
    void script(const StandInScript& answer) {
        StandInState::Default().addScript(answer).save(env.statePath());
    }

    test::TestEnvironment env;
    cStdIO runner;
    test::ScriptedDialogService dialogs;
    RecordingDisplay display;
    QStringList interpreted;
    ToolGateway gateway{runner, dialogs, display,
                        [this](QStringView unit) { interpreted.append(unit.toString()); }};
};

// Puts the whole environment in a folder with blanks in its name, which makes the tool's own path
// need quotes.
class ToolGatewayInFolderWithBlankTest : public ToolGatewayTest {
protected:
    ToolGatewayInFolderWithBlankTest() : ToolGatewayTest(u"Program Files "_s) {}
};

const QByteArray kTable =
    "type     size flags           startup      name\r\n"
    "DVD  307552KB             1+3 SLUS_123.45  My DVD Game\r\n"
    "total 8192MB, used 768MB, available 7424MB\r\n";

}  // namespace

// One first run and three repeats, all without a byte of output. Only then does the user get a
// message, and the answer is -1.
TEST_F(ToolGatewayTest, ASilentToolIsRunFourTimesThenTheGatewayGivesUp) {
    script({.verb = u"hdl_toc"_s, .silent = true});
    EXPECT_EQ(gateway.HDL_Command(QStringList{u"hdl_toc"_s, u"127.0.0.1"_s}).answer(), -1);
    EXPECT_EQ(env.toolVerbs(), QStringList(4, u"hdl_toc"_s));
    EXPECT_EQ(dialogs.messages(),
              QStringList{u"An unknown error has occurred. Please try restarting the program and "
                          u"make sure to close "_s +
                          ToolFileName() + u" by pressing CTRL+ALT+DEL."_s});
}

// The bound on silence counts from the last output: a read whose answer comes slowly, piece by
// piece, runs to its end however long it takes; one that falls silent is stopped.
TEST_F(ToolGatewayTest, AReadIsStoppedForItsSilenceNotForItsLength) {
    WriteSetting(SettingKey::AnswerTimeout, u"1"_s);
    // Rounding up splits the table into five pieces. The four pauses of 400 ms make 1.6 s, more
    // than the limit of 1 s, while each pause alone stays below it.
    const qsizetype piece = kTable.size() / 5 + 1;
    script({.verb = u"hdl_toc"_s,
            .out = kTable,
            .pieceSize = static_cast<int>(piece),
            .pauseMs = 400});
    CommandResult result = gateway.HDL_Command(QStringList{u"hdl_toc"_s, u"127.0.0.1"_s});
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.answer(), 1);
    EXPECT_EQ(interpreted, QStringList{QString::fromUtf8(kTable)});

    // One piece comes and then nothing more, so the silence runs past the limit and the gateway
    // has to end the tool.
    script({.verb = u"hdl_toc"_s, .out = kTable.first(piece), .hang = true});
    result = gateway.HDL_Command(QStringList{u"hdl_toc"_s, u"127.0.0.1"_s});
    EXPECT_TRUE(result.timedOut);
    EXPECT_FALSE(runner.programRunning());
    // One run for each of the two commands: a command that timed out is not tried again.
    EXPECT_EQ(env.toolVerbs(), QStringList(2, u"hdl_toc"_s));
}

TEST_F(ToolGatewayTest, AToolThatAnswersIsRunOnce) {
    script({.verb = u"hdl_toc"_s, .out = kTable});
    // Given as one text here and split by the gateway; the tool must record the same two arguments
    // as from a list.
    EXPECT_EQ(gateway.HDL_Command(u"hdl_toc 127.0.0.1"_s).answer(), 1);
    EXPECT_EQ(env.toolRuns(), (QList<QStringList>{{u"hdl_toc"_s, u"127.0.0.1"_s}}));
    EXPECT_TRUE(dialogs.asked().isEmpty());
    EXPECT_EQ(display.commands, QStringList{u"hdl_toc 127.0.0.1"_s});
    EXPECT_EQ(display.outputs, (QStringList{u"<cleared>"_s, QString::fromUtf8(kTable)}));
    EXPECT_EQ(interpreted, QStringList{QString::fromUtf8(kTable)});
}

TEST_F(ToolGatewayTest, AMissingToolEndsWithTheMessageAndNothingHangs) {
    env.removeTool();
    EXPECT_EQ(gateway.HDL_Command(u"query"_s).answer(), -1);
    // However often the start is tried, the user sees a single message.
    EXPECT_EQ(dialogs.messages().size(), 1);
}

TEST_F(ToolGatewayTest, ExecuteWhileBusyIsAnUnexpectedErrorAndNoSecondRun) {
    script({.verb = u"extract"_s, .out = "a\nb\n", .pieces = {2, 2}, .pauseMs = 300});
    // Fires in the 300 ms between the two pieces, while the first command is still busy.
    QTimer::singleShot(100, [&] { gateway.HDL_Execute(u"poweroff 127.0.0.1"_s); });
    gateway.HDL_Execute(u"extract 127.0.0.1 A a.iso"_s);
    ASSERT_EQ(dialogs.messageRequests().size(), 1);
    EXPECT_EQ(dialogs.messageRequests()[0].text, u"Unexpected error."_s);
    EXPECT_EQ(dialogs.messageRequests()[0].icon, MessageIcon::Critical);
    EXPECT_EQ(env.toolVerbs(), QStringList{u"extract"_s});
}

// The interpreter must get whole units, not raw chunks. Each output is sent uncut and then byte by
// byte, and both runs must give the same list. The transfer text mixes records ended by a bare
// return with a line ended by both characters, where a cut can fall between the two.
TEST_F(ToolGatewayTest, OutputCutAtEveryByteGivesTheInterpreterWhatItGetsUncut) {
    const QByteArray transfer =
        "  0%\r  1%\r 50%, 1 min remaining, 3.25 MB/sec         \r"
        "hdd1: not enough free space.\r\n";
    for (const auto& [verb, output] :
         {std::pair{u"hdl_toc"_s, kTable}, std::pair{u"inject_dvd"_s, transfer}}) {
        script({.verb = verb, .out = output});
        gateway.HDL_Command(QStringList{verb, u"127.0.0.1"_s});
        const QStringList uncut = interpreted;
        // Emptied so that the second run's units are compared alone.
        interpreted.clear();
        script({.verb = verb, .out = output, .pieceSize = 1});
        gateway.HDL_Command(QStringList{verb, u"127.0.0.1"_s});
        EXPECT_EQ(interpreted, uncut) << qPrintable(verb);
        interpreted.clear();
    }
}

TEST_F(ToolGatewayInFolderWithBlankTest, AToolPathWithABlankIsQuotedAndRuns) {
    ASSERT_TRUE(ToolPath().contains(u' '));
    EXPECT_TRUE(ToolGateway::ToolCommandLine(u"query"_s).startsWith(u'"' + ToolPath() + u'"'));
    // Quotes, letters outside ASCII and a backslash at the end are the cases where careless
    // quoting would split or merge arguments.
    const QStringList arguments = {u"modify"_s, u"127.0.0.1"_s, u"Ünï \"cødé\" \\ game"_s,
                                   u"C:\\new name\\"_s};
    gateway.HDL_Execute(arguments);
    EXPECT_EQ(env.toolRuns(), QList<QStringList>{arguments});
    EXPECT_EQ(display.commands, QStringList{JoinArguments(arguments)});
}

TEST_F(ToolGatewayTest, NothingNestsInsideACommandAndItsToolRunsOnce) {
    // The tool is silent for a while, then answers: a command asked for meanwhile is refused at
    // once and cannot make the first one look silent, so the first is not run again.
    script({.verb = u"extract"_s, .out = "100%\r", .pieces = {0, 5}, .pauseMs = 400});
    QList<CommandResult> nested;
    // Tries all three ways in at 100 ms: a command, an execute and a session opened during the
    // run. Each must come back marked as refused without having started.
    QTimer::singleShot(100, [&] {
        nested.append(gateway.HDL_Command(QStringList{u"hdl_toc"_s, u"127.0.0.1"_s}));
        nested.append(gateway.HDL_Execute(QStringList{u"poweroff"_s, u"127.0.0.1"_s}));
        ToolSession second = gateway.Begin();
        nested.append(second.HDL_Command(QStringList{u"query"_s}));
    });
    const CommandResult outer =
        gateway.HDL_Command(QStringList{u"extract"_s, u"127.0.0.1"_s, u"Game"_s, u"g.iso"_s});
    EXPECT_EQ(outer.answer(), 1);
    EXPECT_EQ(outer.exitCode, 0);
    EXPECT_EQ(outer.lastLine, u"100%"_s);
    EXPECT_EQ(env.toolVerbs(), QStringList{u"extract"_s});
    ASSERT_EQ(nested.size(), 3);
    for (const CommandResult& refused : nested) {
        EXPECT_TRUE(refused.refused);
        EXPECT_FALSE(refused.started);
    }
    // Three refusals but just one message.
    EXPECT_EQ(dialogs.messages(), QStringList{u"Unexpected error."_s});
    EXPECT_EQ(display.commands, QStringList{u"extract 127.0.0.1 Game g.iso"_s});
    // The gateway must be free again once the outer command has returned.
    EXPECT_FALSE(gateway.busy());
}

// Silence normally leads to repeats, but not here: the stop is noted in the result, which keeps
// the command from being sent again. A stopped command does not count as failed either, so no
// message is shown.
TEST_F(ToolGatewayTest, AStoppedCommandIsNeverRunAgain) {
    // Stopped before it printed anything: a transfer that may have begun is not started twice.
    script({.verb = u"inject_dvd"_s, .silent = true, .hang = true});
    QTimer::singleShot(200, [&] { runner.InterruptRun(); });
    const CommandResult result =
        gateway.HDL_Command(QStringList{u"inject_dvd"_s, u"127.0.0.1"_s, u"G"_s, u"g.iso"_s});
    EXPECT_TRUE(result.stopped);
    EXPECT_FALSE(result.failed());
    EXPECT_EQ(env.toolVerbs(), QStringList{u"inject_dvd"_s});
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

// The result's last line passes over blank lines and drops the escape sequences: the bold marks
// around hdl_dump disappear and "hdl_dump 0.9.2" is left.
TEST_F(ToolGatewayTest, AFailureIsReportedWithTheToolsLastLine) {
    script({.verb = u"hdl_toc"_s,
            .out = "\x1b[1mhdl_dump\x1b[0m 0.9.2\n",
            .err = "/dev/sdb: 0000000d (13): Permission denied\n  \n",
            .exitCode = 1});
    const CommandResult result = gateway.HDL_Command(QStringList{u"hdl_toc"_s, u"/dev/sdb"_s});
    EXPECT_TRUE(result.failed());
    EXPECT_EQ(result.exitCode, 1);
    // Standard error comes first; the last line printed is the one on standard output, read
    // without its escapes, while the interpreter gets every byte.
    EXPECT_EQ(result.lastLine, u"hdl_dump 0.9.2"_s);
    EXPECT_TRUE(interpreted.join(QString()).contains(u"\x1b[1mhdl_dump"_s));
}

TEST_F(ToolGatewayTest, TheToolIsReadOnceAndAVerbItLacksIsNeverGiven) {
    QList<ToolInfo> shown;
    // The common display does not record which tool is in use, so this one adds that to a list
    // outside it.
    struct : RecordingDisplay {
        QList<ToolInfo>* tools = nullptr;
        void showToolInUse(const ToolInfo& tool) override { tools->append(tool); }
    } toolDisplay;
    toolDisplay.tools = &shown;
    ToolGateway linuxGateway{runner, dialogs, toolDisplay, [](QStringView) {}};
    StandInState()
        .setGeneration(u"0.9.2"_s)
        .setPlatform(u"linux"_s)
        .addConsole(u"127.0.0.1"_s, 8192)
        .save(env.statePath());

    // The first command makes the gateway read the tool's usage; the second must reuse what was
    // learned.
    EXPECT_EQ(linuxGateway.HDL_Command(QStringList{u"hdl_toc"_s, u"127.0.0.1"_s}).exitCode, 0);
    linuxGateway.HDL_Execute(QStringList{u"poweroff"_s, u"127.0.0.1"_s});
    EXPECT_EQ(env.usageReads(), 1) << "read once, when the tool is first run";
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].path, ToolPath());
    EXPECT_EQ(shown[0].version(), u"0.9.2"_s);

    // A verb the tool does not have: said so, never sent.
    for (const QString& verb : {u"query"_s, u"delete"_s, u"initialize"_s}) {
        // Cleared on each pass, so the comparison sees only the message for the current verb.
        dialogs.clear();
        const CommandResult missing = linuxGateway.HDL_Command(QStringList{verb, u"hdd1:"_s});
        EXPECT_TRUE(missing.missingVerb);
        EXPECT_FALSE(missing.started);
        EXPECT_EQ(dialogs.messages(),
                  QStringList{u"The "_s + ToolFileName() + u" 0.9.2 in use has no \""_s + verb +
                              u"\" command, so this cannot be done with it."_s});
    }
    // The three verbs the tool lacks leave no trace among its runs.
    EXPECT_EQ(env.toolVerbs(), (QStringList{u"hdl_toc"_s, u"poweroff"_s}));
}

// A session reads the tool in use once, and any other program only for the one who asked: the
// tool in use stays as it was and nothing is shown. An empty session runs nothing.
TEST_F(ToolGatewayTest, ASessionReadsTheToolInUseAndAProgramAboutToBeChosen) {
    QList<ToolInfo> shown;
    struct : RecordingDisplay {
        QList<ToolInfo>* tools = nullptr;
        void showToolInUse(const ToolInfo& tool) override { tools->append(tool); }
    } toolDisplay;
    toolDisplay.tools = &shown;
    ToolGateway linuxGateway{runner, dialogs, toolDisplay, [](QStringView) {}};
    StandInState().setGeneration(u"0.8.6"_s).setPlatform(u"linux"_s).save(env.statePath());
    const QString other = env.dir() + u"other-hdl_dump"_s;
    // A link to the same program under another name gives the same version, so only the path tells
    // the two reads apart.
    ASSERT_TRUE(QFile::link(QStringLiteral(GANTREL_STANDIN_PATH), other));
    {
        ToolSession session = linuxGateway.Begin();
        ASSERT_TRUE(session);
        EXPECT_FALSE(linuxGateway.Begin()) << "one at a time";
        const ToolInfo candidate = session.ReadToolAt(other);
        EXPECT_EQ(candidate.path, other);
        EXPECT_EQ(candidate.version(), u"0.8.6"_s);
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_TRUE(linuxGateway.toolInfo().path.isEmpty()) << "the tool in use is not read";
        EXPECT_EQ(session.ToolInUse().version(), u"0.8.6"_s);
        EXPECT_EQ(session.ToolInUse().path, ToolPath());
        EXPECT_EQ(shown.size(), 1);
    }
    // One read for the candidate and one for the tool in use; asking for the latter twice added
    // none.
    EXPECT_EQ(env.usageReads(), 2);
    ToolSession empty;
    EXPECT_FALSE(empty.ReadToolAt(other).usage);
    EXPECT_FALSE(empty.ToolInUse().usage);
    EXPECT_EQ(env.usageReads(), 2);
    EXPECT_TRUE(env.toolRuns().isEmpty());
}

// The tool in use is read once while its file stays as it is; a file put in its place, even
// one given the old file's size and time, is read anew.
TEST_F(ToolGatewayTest, TheToolInUseIsReadAgainOnlyWhenItsFileIsReplaced) {
    // The session is a temporary that ends with the statement, so the next Begin finds the gateway
    // free.
    EXPECT_EQ(gateway.Begin().ToolInUse().version(), u"0.8.6"_s);
    EXPECT_EQ(gateway.Begin().ToolInUse().version(), u"0.8.6"_s);
    EXPECT_EQ(env.usageReads(), 1);

    const QString runs = env.dir() + u"usage-runs"_s;
    const QByteArray body = "echo run >> '" + QFile::encodeName(runs) + "'\n";
    const auto runCount = [&runs] {
        QFile file(runs);
        return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
    };
    env.replaceToolWithScript(body);
    EXPECT_EQ(gateway.Begin().ToolInUse().version(), QString());
    EXPECT_EQ(gateway.Begin().ToolInUse().path, ToolPath());
    // Asked twice but run once: a tool without a recognisable version is remembered like any
    // other.
    EXPECT_EQ(runCount(), 1);

    QFileInfo before(ToolPath());
    const QDateTime time = before.lastModified();
    const qint64 size = before.size();
    // The same body gives the same size, and the old time is put back below. Neither can then
    // reveal the new file, yet it must be read again.
    env.replaceToolWithScript(body);
    {
        QFile tool(ToolPath());
        ASSERT_TRUE(tool.open(QIODevice::ReadWrite));
        ASSERT_TRUE(tool.setFileTime(time, QFileDevice::FileModificationTime));
    }
    // Makes sure the case is really the one meant, with nothing in size to betray the replacement.
    ASSERT_EQ(QFileInfo(ToolPath()).size(), size);
    gateway.Begin().ToolInUse();
    EXPECT_EQ(runCount(), 2);
    EXPECT_EQ(env.usageReads(), 1);
}

// The script gives the same single line to every call, so no list of verbs can be had from it. The
// gateway must then send the command instead of refusing it as missing.
TEST_F(ToolGatewayTest, AToolWhoseUsageCannotBeReadIsTakenToHaveEveryVerb) {
    // A script in the tool's place that prints nothing and ends.
    env.replaceToolWithScript("echo answer\n");
    const CommandResult result = gateway.HDL_Command(QStringList{u"query"_s});
    EXPECT_FALSE(result.missingVerb);
    EXPECT_EQ(result.answer(), 1);
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

// The file must appear in the working folder set aside for the tool, and neither beside the
// program nor in the folder the test was started from.
TEST_F(ToolGatewayTest, TheToolRunsInAFolderOfTheProgramsOwn) {
    // The newer tool drops info.sys into its working folder on every install.
    StandInState world = StandInState().setGeneration(u"0.9.2"_s).setPlatform(u"linux"_s);
    world.addConsole(u"127.0.0.1"_s, 8192);
    world.addImage(u"/games/a.iso"_s, {.startup = u"SLUS_200.01"_s, .label = u"A"_s, .sizeKB = 64});
    // No duration, so the install finishes at once.
    world.setProgress({.durationMs = 0});
    world.save(env.statePath());
    const QString before = QDir::currentPath();
    gateway.HDL_Command(QStringList{u"inject_dvd"_s, u"127.0.0.1"_s, u"A"_s, u"/games/a.iso"_s});
    EXPECT_TRUE(QFile::exists(ToolWorkingDir() + u"/info.sys"_s));
    EXPECT_FALSE(QFile::exists(env.dir() + u"info.sys"_s));
    EXPECT_FALSE(QFile::exists(before + u"/info.sys"_s));
    EXPECT_TRUE(ToolWorkingDir().startsWith(env.dir())) << "in the test's own folder";
}

// A transfer the program reads itself (a read-back): the interpreter and the end-of-run check
// never hear of it; its caller gets its records, of each burst of reports the last, its "100%"
// always, however the output is cut.
TEST_F(ToolGatewayTest, ATransferReadByItsCallerIsNoAnswerForTheInterpreter) {
    int checks = 0;
    // Counts its calls so that the test can show there were none.
    gateway.setEndOfRunCheck([&checks](const CommandResult&) { ++checks; });
    const QByteArray output =
        "  0%\r 10%\r 50%, 1 min remaining, 3.25 MB/sec         \r100%\r"
        "127.0.0.1: said something\n";
    const QStringList arguments = {u"extract"_s, u"127.0.0.1"_s, u"Game"_s, u"g.iso"_s};
    QList<QStringList> seen;
    // The output comes whole at first, then one byte at a time, then in sevens, which cuts across
    // the records.
    for (const int pieceSize : {0, 1, 7}) {
        script({.verb = u"extract"_s, .out = output, .pieceSize = pieceSize});
        QStringList records;
        // Lives for one pass of the loop, so the gateway is free again before the next Begin.
        ToolSession session = gateway.Begin();
        const CommandResult result = session.HDL_Command(
            arguments, [&records](QStringView record) { records.append(record.toString()); });
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.lastMessage, u"127.0.0.1: said something"_s);
        // The 100% record must survive in each of the three runs, since it is what tells the
        // caller that the transfer got to its end.
        EXPECT_TRUE(records.contains(u"100%\r"_s)) << qPrintable(records.join(u'|'));
        EXPECT_EQ(records.constLast(), u"127.0.0.1: said something\n"_s);
        seen.append(records);
    }
    // Only the uncut run has a fixed list: 0% and 10% give way to the 50% record of the same
    // burst. With cuts, how the reports fall into bursts depends on timing, so more of them may
    // come through.
    EXPECT_EQ(seen[0], (QStringList{u" 50%, 1 min remaining, 3.25 MB/sec         \r"_s, u"100%\r"_s,
                                    u"127.0.0.1: said something\n"_s}))
        << "of the burst of reports, the last before the 100%";
    EXPECT_TRUE(interpreted.isEmpty());
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(env.toolVerbs(), QStringList(3, u"extract"_s)) << "each given once";
    EXPECT_EQ(display.commands.size(), 3) << "shown like every command";
}
