#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>

#include "exec/CommandLine.h"
#include "exec/LocalWait.h"
#include "exec/cStdIO.h"
#include "support/StandIn.h"
#include "support/TestEnvironment.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::StandInScript;
using test::StandInState;

namespace {

class StdIOTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last: the runner is gone before the environment its tool
    // lives in.
    test::TestEnvironment env;
    cStdIO runner;
    QStringList chunks;
    QList<std::pair<QString, int>> errors;

    // Chunks and errors pile up over the whole test and are not cleared between two runs of the
    // same runner.
    StdIOTest() {
        QObject::connect(&runner, &cStdIO::GotData, [this](const QString& c) { chunks.append(c); });
        QObject::connect(&runner, &cStdIO::Error, [this](const QString& text, int number) {
            errors.append({text, number});
        });
    }

    // Starts from the default state each time, so a second call replaces the earlier script
    // instead of adding to it.
    void script(const StandInScript& answer) {
        StandInState::Default().addScript(answer).save(env.statePath());
    }

    // Joining quotes the tool path where needed, so the runner can split the line back into the
    // same arguments.
    QString toolLine(const QStringList& arguments) {
        return JoinArguments(QStringList{env.toolPath()} + arguments);
    }
};

}  // namespace

TEST_F(StdIOTest, OutputArrivesInChunksOfAtMostOneReadsSize) {
    QByteArray output;
    for (int line = 0; line < 8000; ++line) {
        // Each line is 25 bytes, so 8000 of them make 200000 bytes. The fixed width number makes a
        // lost or swapped piece show up in the comparison.
        output += "line " + QByteArray::number(line).rightJustified(5, '0') + " of the output\n";
    }
    output += "no line break at the end";
    script({.verb = u"extract"_s, .out = output});
    QSignalSpy complete(&runner, &cStdIO::Complete);
    const QString last = runner.ExecuteCommand(toolLine({u"extract"_s, u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_GT(chunks.size(), 2);
    for (const QString& chunk : chunks) {
        EXPECT_LE(chunk.toUtf8().size(), cStdIO::kChunkSize);
    }
    EXPECT_EQ(chunks.join(QString()).toUtf8(), output);
    // The return value is only the last chunk, not the whole output.
    EXPECT_EQ(last, chunks.constLast());
    EXPECT_EQ(complete.count(), 1);
    EXPECT_TRUE(runner.Ready());
    EXPECT_TRUE(errors.isEmpty());
}

// The gateway's way: the output as it arrives, the report, and no answer decoded.
TEST_F(StdIOTest, RunCommandDeliversAllTheOutputAndReportsTheEnd) {
    QByteArray output;
    for (int line = 0; line < 4000; ++line) {
        output += "line " + QByteArray::number(line).rightJustified(5, '0') + " of the output\n";
    }
    script({.verb = u"extract"_s, .out = output, .exitCode = 3});
    QSignalSpy complete(&runner, &cStdIO::Complete);
    RunReport report;
    runner.RunCommand(env.toolPath(), {u"extract"_s, u"a"_s, u"b"_s, u"c"_s}, &report);
    EXPECT_EQ(chunks.join(QString()).toUtf8(), output);
    EXPECT_TRUE(report.started);
    // A nonzero exit code is still an ordinary end: the run completes and does not count as a
    // crash.
    EXPECT_EQ(report.exitCode, 3);
    EXPECT_FALSE(report.crashed);
    EXPECT_EQ(complete.count(), 1);
    EXPECT_TRUE(runner.Ready());
    EXPECT_EQ(runner.CommandLine(), toolLine({u"extract"_s, u"a"_s, u"b"_s, u"c"_s}));

    env.removeTool();
    // The report still holds the first run's values here, so this also shows that a failed start
    // resets started.
    runner.RunCommand(env.toolPath(), {u"query"_s}, &report);
    EXPECT_FALSE(report.started);
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(StdIOTest, ASilentToolGivesNoChunkAndTheEmptyText) {
    script({.verb = u"poweroff"_s, .silent = true});
    QSignalSpy complete(&runner, &cStdIO::Complete);
    EXPECT_EQ(runner.ExecuteCommand(toolLine({u"poweroff"_s, u"127.0.0.1"_s})), QString());
    EXPECT_TRUE(chunks.isEmpty());
    // Complete tells of the end of the run, not of output, so it comes even when nothing was
    // printed.
    EXPECT_EQ(complete.count(), 1);
}

// An empty line and a program that cannot start have error numbers of their own. Both give the
// empty text and leave the runner ready for the next command.
TEST_F(StdIOTest, RefusesWhatItCannotRun) {
    EXPECT_EQ(runner.ExecuteCommand(QString()), QString());
    EXPECT_TRUE(runner.Ready());
    env.removeTool();
    EXPECT_EQ(runner.ExecuteCommand(toolLine({u"query"_s})), QString());
    EXPECT_TRUE(runner.Ready());
    EXPECT_EQ(errors, (QList<std::pair<QString, int>>{{u"Command Line empty."_s, 401},
                                                      {u"CreateProcess failed."_s, 406}}));
    EXPECT_TRUE(chunks.isEmpty());
}

TEST_F(StdIOTest, ASecondCommandDuringARunIsRefusedAndTheFirstRunsOn) {
    // The pieces are "first\n" and "second\n" with 300 ms between them, so the timer at 100 ms
    // falls inside the run.
    script({.verb = u"extract"_s, .out = "first\nsecond\n", .pieces = {6, 7}, .pauseMs = 300});
    // The start value tells a refusal, which gives the empty text, from a timer that never fired.
    QString refused = u"not called"_s;
    QTimer::singleShot(100, [&] {
        refused = runner.ExecuteCommand(toolLine({u"query"_s}));
        runner.setCommandLine(u"other"_s);
    });
    runner.ExecuteCommand(toolLine({u"extract"_s, u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_EQ(refused, QString());
    EXPECT_EQ(errors,
              (QList<std::pair<QString, int>>{{u"Not ready to process another command."_s, 400},
                                              {u"Not ready to change settings."_s, 402}}));
    EXPECT_EQ(chunks.join(QString()), u"first\nsecond\n"_s);
    // Only one start is on record, so the refused command never reached the tool.
    EXPECT_EQ(env.toolVerbs(), QStringList{u"extract"_s});
}

// The first twenty bytes come one at a time, which cuts the two bytes of ü and the three of each
// Japanese character. Decoding must therefore carry unfinished bytes over to the next read. Bytes
// that are not UTF-8 become replacement characters, and a zero byte must not end the text.
TEST_F(StdIOTest, CharactersCutBetweenReadsAndBytesThatAreNotTextArriveAsText) {
    script({.verb = u"extract"_s,
            .out = QByteArray("ü日本 ok\n") + QByteArray("\xff\xfe", 2) + QByteArray(1, '\0') +
                   "end" + QByteArray(5000, 'x'),
            .pieces = QList<int>(20, 1),
            .pauseMs = 5});
    runner.ExecuteCommand(toolLine({u"extract"_s, u"a"_s, u"b"_s, u"c"_s}));
    const QString text = chunks.join(QString());
    EXPECT_TRUE(text.startsWith(u"ü日本 ok\n"_s)) << qPrintable(text.left(20));
    EXPECT_TRUE(text.contains(QChar(QChar::ReplacementCharacter)));
    EXPECT_TRUE(text.contains(u"\0end"_s));
    EXPECT_TRUE(text.endsWith(QString(5000, u'x')));
}

// A cancelled run ends with CancelSuccess in place of Complete. The call returns only after the
// process is gone, so the next command cannot overlap with it.
TEST_F(StdIOTest, CancelInterruptsTheToolAndReturnsOnceItHasEnded) {
    script({.verb = u"inject_dvd"_s, .out = "  1%\r", .hang = true});
    QSignalSpy success(&runner, &cStdIO::CancelSuccess);
    QSignalSpy complete(&runner, &cStdIO::Complete);
    QTimer::singleShot(200, [&] { runner.Cancel(); });
    RunReport report;
    runner.ExecuteCommand(env.toolPath(), {u"inject_dvd"_s, u"127.0.0.1"_s, u"A"_s, u"a.iso"_s},
                          &report);
    EXPECT_EQ(success.count(), 1);
    EXPECT_EQ(complete.count(), 0);
    EXPECT_TRUE(runner.Ready());
    EXPECT_FALSE(runner.programRunning()) << "never left running beside the next command";
    EXPECT_TRUE(report.stopped);
    EXPECT_EQ(report.exitCode, 109) << "it stopped at its next step, as interrupted";
    // Its further output is thrown away.
    EXPECT_FALSE(chunks.join(QString()).contains(u"Interrupted."_s));
    // With the run over there is nothing to cancel, which is an error and not a silent success.
    runner.Cancel();
    EXPECT_EQ(errors.constLast(), (std::pair{u"Not processing a command to cancel."_s, 402}));
}

// Unlike Cancel, InterruptRun keeps delivering output and ends with Complete. The report says
// stopped in both halves, and crashed only where the tool had to be killed.
TEST_F(StdIOTest, AnInterruptedRunGoesOnReadingUntilTheToolHasEnded) {
    // One that obeys: what it prints on the way out is still delivered.
    script({.verb = u"inject_dvd"_s, .out = " 12%\r", .hang = true});
    QSignalSpy complete(&runner, &cStdIO::Complete);
    QTimer::singleShot(200, [&] { runner.InterruptRun(); });
    RunReport report;
    runner.ExecuteCommand(env.toolPath(), {u"inject_dvd"_s, u"127.0.0.1"_s, u"A"_s, u"a.iso"_s},
                          &report);
    EXPECT_EQ(complete.count(), 1);
    EXPECT_TRUE(report.stopped);
    EXPECT_TRUE(chunks.join(QString()).contains(u"Interrupted."_s));
    EXPECT_FALSE(runner.programRunning());

    // One that ignores it: the run waits for it (nothing else can run meanwhile) until it is
    // killed.
    script({.verb = u"inject_dvd"_s, .out = " 12%\r", .hang = true, .ignoreInterrupt = true});
    bool stillRunning = false;
    bool refused = false;
    QTimer::singleShot(200, [&] { runner.InterruptRun(); });
    // The interrupt was sent at 200 ms; 700 ms later the tool must still be running and the runner
    // still busy, since only KillRun ends this tool.
    QTimer::singleShot(900, [&] {
        stillRunning = runner.programRunning() && !runner.Ready();
        // An empty answer alone could also come from a silent tool, so the error number 400 is
        // checked with it.
        refused = runner.ExecuteCommand(toolLine({u"hdl_toc"_s, u"127.0.0.1"_s})).isEmpty() &&
                  errors.constLast().second == 400;
        runner.KillRun();
    });
    runner.ExecuteCommand(env.toolPath(), {u"inject_dvd"_s, u"127.0.0.1"_s, u"A"_s, u"a.iso"_s},
                          &report);
    EXPECT_TRUE(stillRunning);
    EXPECT_TRUE(refused) << "a second command while the first one's tool still runs";
    EXPECT_TRUE(report.stopped);
    EXPECT_TRUE(report.crashed);
    EXPECT_FALSE(runner.programRunning());
    EXPECT_EQ(env.toolVerbs(), (QStringList{u"inject_dvd"_s, u"inject_dvd"_s}));
}

TEST_F(StdIOTest, ShutdownInterruptsFirstAndKillsOnlyWhatIgnoresTheInterrupt) {
    // A tool that obeys the interrupt ends by it, and what it printed then is still read.
    script({.verb = u"inject_dvd"_s, .out = "  5%\r", .hang = true});
    QTimer::singleShot(200, [&] { runner.Shutdown(10000); });
    runner.ExecuteCommand(toolLine({u"inject_dvd"_s, u"127.0.0.1"_s, u"A"_s, u"a.iso"_s}));
    EXPECT_TRUE(chunks.join(QString()).contains(u"Interrupted."_s));
    // Shutdown is final for this runner, which is why the second half needs one of its own.
    EXPECT_FALSE(runner.Ready()) << "no command runs after the exit began";

    // One that ignores it is killed once the grace period is over, never left behind.
    const QString env_ = QStandardPaths::findExecutable(u"env"_s);
    if (env_.isEmpty()) {
        GTEST_SKIP() << "no env program to start a process that ignores the interrupt";
    }
    cStdIO other;
    QTimer::singleShot(200, [&] { other.Shutdown(300); });
    QElapsedTimer clock;
    clock.start();
    // The env program makes sleep start with the interrupt ignored, so only a kill can end it
    // early. Finishing in under 20 s shows that the 30 s sleep was cut short.
    other.ExecuteCommand(JoinArguments({env_, u"--ignore-signal=INT"_s, u"sleep"_s, u"30"_s}));
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_FALSE(other.programRunning());
}

TEST_F(StdIOTest, WriteDataReachesTheProgramsInput) {
    const QString cat = QStandardPaths::findExecutable(u"cat"_s);
    ASSERT_FALSE(cat.isEmpty());
    // Neither a count nor the -1 of a failed write, so a timer that never ran would be noticed.
    int written = -2;
    EXPECT_EQ(runner.WriteData(u"nobody listens"_s), -1);
    // cat reads until its input ends and would never stop by itself, so its first echo is the sign
    // to interrupt it.
    QObject::connect(&runner, &cStdIO::GotData, [&] { runner.InterruptRun(); });
    QTimer::singleShot(100, [&] { written = runner.WriteData(u"hello"_s); });
    runner.ExecuteCommand(JoinArguments({cat}));
    // The count is that of the text given: 5 for "hello", although the line end added to it makes
    // 7 bytes arrive.
    EXPECT_EQ(written, 5);
    EXPECT_EQ(chunks.value(0), u"hello\r\n"_s);
}

namespace {

// Whether the process has ended (a zombie that nobody reaps has ended too).
bool ProcessEnded(qint64 pid) {
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    // The entry in /proc disappears once a process has been reaped.
    if (!stat.open(QIODevice::ReadOnly)) {
        return true;
    }
    const QByteArray fields = stat.readAll();
    // The program name stands in parentheses and may itself hold blanks or parentheses, so the
    // state is looked for after the last one. In "42 (a) b) Z 1" the letter two places further on
    // is Z.
    const qsizetype afterName = fields.lastIndexOf(')');
    return afterName < 0 || fields.mid(afterName + 2, 1) == "Z";
}

}  // namespace

// The program killed outright, with no exit steps at all, while the tool writes a game: the
// tool still gets the interrupt, stops cleanly and removes its half-made game.
TEST_F(StdIOTest, AToolWhoseProgramIsKilledStillStopsCleanly) {
    StandInState world = StandInState::Default();
    world.addImage(u"/games/slow.iso"_s,
                   {.startup = u"SLUS_200.02"_s, .label = u"SLOW"_s, .sizeKB = 1048576});
    // The transfer would take 60 s, so a tool that is gone within the 20 s wait below did not
    // simply finish.
    world.setProgress({.reportsPerSecond = 20, .durationMs = 60000, .flushIntervalMs = 0});
    world.save(env.statePath());

    // A separate process has to own the runner here, because the test cannot kill itself and still
    // look at the outcome.
    QProcess program;
    program.setProgram(QStringLiteral(GANTREL_TEST_CHILD_PATH));
    program.setArguments({u"run-tool"_s, env.toolPath(), u"inject_dvd"_s, u"127.0.0.1"_s,
                          u"Slow Game"_s, u"/games/slow.iso"_s});
    program.start();
    ASSERT_TRUE(WaitUntil([&] { return program.canReadLine(); }, 20000));
    const QByteArray told = program.readLine().trimmed();
    ASSERT_TRUE(told.startsWith("running ")) << told.toStdString();
    // The word "running" and its blank take 8 characters; the rest of the line is the tool's
    // process number.
    const qint64 tool = told.mid(8).toLongLong();
    ASSERT_GT(tool, 0);
    // The game must be there before the kill, or its absence afterwards would prove nothing.
    ASSERT_TRUE(StandInState::Load(env.statePath()).game(u"127.0.0.1"_s, u"Slow Game"_s));

    // This kill cannot be caught, so no destructor or shutdown step of the child program runs.
    program.kill();
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_TRUE(WaitUntil([&] { return ProcessEnded(tool); }, 20000)) << "the tool ran on";
    EXPECT_FALSE(StandInState::Load(env.statePath()).game(u"127.0.0.1"_s, u"Slow Game"_s))
        << "the half-made game was left on the disk";
}

// A tool that flushes a report every 10 ms: the reports gather in the pipe and are read a
// few times a second, every byte in its order, the last report too.
TEST_F(StdIOTest, ATrickleOfReportsIsReadInFewWakes) {
    StandInState world = StandInState::Default();
    world.addImage(u"/games/trickle.iso"_s,
                   {.startup = u"SLUS_200.03"_s, .label = u"TRICKLE"_s, .sizeKB = 4096});
    // 100 reports a second for 1.5 s make about 150, which leaves room above the 100 demanded
    // below.
    world.setProgress({.reportsPerSecond = 100, .durationMs = 1500, .flushIntervalMs = 0});
    world.save(env.statePath());
    QByteArray received;
    int pieces = 0;
    QObject::connect(&runner, &cStdIO::Output, [&](const QByteArray& bytes) {
        received += bytes;
        ++pieces;
    });
    runner.ExecuteCommand(env.toolPath(),
                          {u"inject_dvd"_s, u"127.0.0.1"_s, u"Trickle"_s, u"/games/trickle.iso"_s});
    // Reports are counted by their percent signs. With 150 of them, fewer than 50 reads are
    // allowed.
    const qsizetype reports = received.count('%');
    EXPECT_GE(reports, 100) << received.toStdString();
    EXPECT_LT(pieces, reports / 3) << "read for every report";
    // The search starts one before the last byte, so a return that closes the final report is
    // passed over and the one in front of it is found.
    const qsizetype lastReport = received.lastIndexOf('\r', received.size() - 2);
    EXPECT_TRUE(received.mid(lastReport).startsWith("\r100%")) << received.right(200).toStdString();
}

// A flood is read without a turn of the event loop for each chunk, yet the loop still turns
// while it comes: the windows stay live however fast the tool prints.
TEST_F(StdIOTest, AFloodLeavesTheEventLoopItsTurns) {
    // 200 MiB, or 209715200 bytes: enough that a timer of 20 ms should fire while output is still
    // coming.
    constexpr qint64 kFlood = 200LL << 20;
    script({.verb = u"extract"_s, .flood = kFlood});
    qint64 received = 0;
    // Stays at -1 if the timer never fires during the run, which fails the check for more than 0.
    qint64 receivedAtTurn = -1;
    QObject::connect(&runner, &cStdIO::Output, [&](const QByteArray& bytes) {
        // Only the first output starts the timer, so it measures from the beginning of the flood.
        if (received == 0) {
            QTimer::singleShot(20, [&] { receivedAtTurn = received; });
        }
        received += bytes.size();
    });
    runner.ExecuteCommand(env.toolPath(), {u"extract"_s, u"127.0.0.1"_s, u"A"_s, u"a.iso"_s});
    EXPECT_GE(received, kFlood);
    EXPECT_GT(receivedAtTurn, 0);
    EXPECT_LT(receivedAtTurn, kFlood) << "the loop turned only once the flood was over";
}

// A short run ends without a turn of the event loop, but runs given one after another (the
// reads of a batch) share the time between turns: the loop still turns while they go on.
TEST_F(StdIOTest, ShortRunsOneAfterAnotherLeaveTheEventLoopItsTurns) {
    const QString quick = QStandardPaths::findExecutable(u"true"_s);
    ASSERT_FALSE(quick.isEmpty());
    int turns = 0;
    QTimer everyTurn;
    QObject::connect(&everyTurn, &QTimer::timeout, [&] { ++turns; });
    // An interval of 0 makes the timer fire on each turn of the event loop, so its count stands
    // for the turns.
    everyTurn.start(0);
    QElapsedTimer clock;
    clock.start();
    RunReport report;
    for (int run = 0; run < 200; ++run) {
        runner.RunCommand(quick, {}, &report);
        ASSERT_EQ(report.exitCode, 0);
    }
    // At least one turn every 10 ms; a fifth of that leaves room for a busy machine.
    EXPECT_GE(turns, qMax<qint64>(1, clock.elapsed() / 50)) << clock.elapsed() << " ms";
}
