#include <gtest/gtest.h>
#include <signal.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <ostream>
#include <string>

#include "support/StandIn.h"

using namespace Qt::StringLiterals;

namespace gantrel::test {
namespace {

// Three games that between them reach the table's special cases. The first and third leave the
// type unset and are listed as DVD; the third also has no flags, which the older table shows as
// blanks and the newer as 0. Only the third sets a dma value, so the other two show the default
// *u4.
QList<StandInGame> TableGames() {
    return {{.name = u"My DVD Game"_s,
             .sizeKB = 307552,
             .flags = u"1+3"_s,
             .startup = u"SLUS_123.45"_s},
            {.name = u"CD Game"_s,
             .type = u"CD"_s,
             .sizeKB = 123232,
             .flags = u"2"_s,
             .startup = u"SCES_501.23"_s},
            {.name = u"Plain "_s,  // names may end in a blank
             .sizeKB = 100,
             .dma = u"*m2"_s,
             .startup = u"PBPX_955.03"_s}};
}

// One layout of the game table. The expected bytes are the whole output with its line ends, so a
// change of column width or of LF to CR LF fails the test.
struct TocCase {
    const char* name;
    const char* generation;
    const char* platform;
    QByteArray expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the short name where
// it would otherwise dump the bytes of the struct.
void PrintTo(const TocCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds nothing to the base class; it exists so that TEST_P and the instantiation below can meet
// under one suite name.
class StandInToc : public ::testing::TestWithParam<TocCase> {};

TEST_P(StandInToc, GameTableMatchesTheRealLayoutByteForByte) {
    const TocCase& c = GetParam();
    StandInSandbox box;
    box.write(StandInState()
                  .setGeneration(QString::fromLatin1(c.generation))
                  .setPlatform(QString::fromLatin1(c.platform))
                  .addConsole(u"127.0.0.1"_s, 8192, ConsoleState::Up, TableGames()));

    const StandInResult r = box.run({u"hdl_toc"_s, u"127.0.0.1"_s});

    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output, c.expected);
}

// Expects text with LF alone: a CR LF already there would become CR CR LF. The argument is taken
// by value, so replacing in place leaves the shared constants as they are.
QByteArray Crlf(QByteArray text) {
    return text.replace("\n", "\r\n");
}

// Both tables are kept with LF alone, the Linux form, and go through Crlf for Windows. In the
// summary used and available add up to the total: 896 + 7296 = 8192.
const QByteArray kClassicToc =
    "type     size flags           startup      name\n"
    "DVD  307552KB             1+3 SLUS_123.45  My DVD Game\n"
    "CD   123232KB               2 SCES_501.23  CD Game\n"
    "DVD     100KB                 PBPX_955.03  Plain \n"
    "total 8192MB, used 896MB, available 7296MB\n";
const QByteArray kNewerToc =
    "type     size flags           dma startup      name\n"
    "DVD  307552KB             1+3 *u4 SLUS_123.45  My DVD Game\n"
    "CD   123232KB               2 *u4 SCES_501.23  CD Game\n"
    "DVD     100KB               0 *m2 PBPX_955.03  Plain \n"
    "total 8192MB, used 896MB, available 7296MB\n";

// The lambda turns the case name into the last part of the test name, as in
// StandIn/StandInToc.GameTableMatchesTheRealLayoutByteForByte/ClassicLinux. GoogleTest wants these
// names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    StandIn, StandInToc,
    ::testing::Values(TocCase{"ClassicWindows", "0.8.6", "windows", Crlf(kClassicToc)},
                      TocCase{"ClassicLinux", "0.8.6", "linux", kClassicToc},
                      TocCase{"NewerWindows", "0.9.2", "windows", Crlf(kNewerToc)},
                      TocCase{"NewerLinux", "0.9.2", "linux", kNewerToc}),
    [](const auto& info) { return std::string(info.param.name); });

// One way a console can fail to answer. The exit code belongs to the case because it is not the
// same for all of them: the newer Linux timeout ends with 127, the others here with 1.
struct FailureCase {
    const char* name;
    const char* generation;
    const char* platform;
    ConsoleState state;
    QByteArray expected;
    int exitCode;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class StandInConsoleFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StandInConsoleFailure, SpeaksThePlatformsOwnText) {
    const FailureCase& c = GetParam();
    StandInSandbox box;
    // The console gets no games, as the failure must come in place of a table and not after one.
    box.write(StandInState()
                  .setGeneration(QString::fromLatin1(c.generation))
                  .setPlatform(QString::fromLatin1(c.platform))
                  .addConsole(u"127.0.0.1"_s, 8192, c.state));

    const StandInResult r = box.run({u"hdl_toc"_s, u"127.0.0.1"_s});

    EXPECT_EQ(r.output, c.expected);
    EXPECT_EQ(r.exitCode, c.exitCode);
}

// Where a system error is shown, its number comes first as eight hexadecimal digits and then in
// decimal: 0x274c is 10060 and 0x6e is 110. The Windows endings look as if each LF had been
// widened to CR LF, so the message's own "\r\n" reads "\r\r\n" and the line end after it "\r\n".
INSTANTIATE_TEST_SUITE_P(
    StandIn, StandInConsoleFailure,
    ::testing::Values(
        // The Windows message ends in its own CR LF before the tool's line end.
        FailureCase{"ClassicWindowsTimeout", "0.8.6", "windows", ConsoleState::Timeout,
                    "0000274c (10060): A connection attempt failed because the connected party "
                    "did not properly respond after a period of time, or established connection "
                    "failed because connected host has failed to respond.\r\r\n\r\n",
                    1},
        FailureCase{"ClassicWindowsRefused", "0.8.6", "windows", ConsoleState::Refused,
                    "0000274d (10061): No connection could be made because the target machine "
                    "actively refused it.\r\r\n\r\n",
                    1},
        FailureCase{"NewerWindowsReset", "0.9.2", "windows", ConsoleState::Reset,
                    "00002746 (10054): An existing connection was forcibly closed by the remote "
                    "host.\r\r\n\r\n",
                    1},
        FailureCase{"ClassicLinuxOff", "0.8.6", "linux", ConsoleState::Off,
                    "0000006e (110): Connection timed out\n", 1},
        FailureCase{"NewerLinuxTimeout", "0.9.2", "linux", ConsoleState::Timeout,
                    "Network communication timeout.\n", 127},
        FailureCase{"NewerLinuxRefused", "0.9.2", "linux", ConsoleState::Refused,
                    "0000006f (111): Connection refused\n", 1},
        FailureCase{"ClassicLinuxReset", "0.8.6", "linux", ConsoleState::Reset,
                    "00000068 (104): Connection reset by peer\n", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The demo's world, asked for when the state file is first written: the Linux build of the
// newer generation with the console and a PS2 disk in an image file beside the state.
TEST(StandIn, TheDemosWorldIsALinuxUsersOwnTool) {
    // Nothing is written to the box first. The variable counts when the state file is made, so a
    // box.write here would take away what the test is about.
    StandInSandbox box;
    QProcessEnvironment environment = box.environment();
    environment.insert(u"GANTREL_STANDIN_WORLD"_s, u"linux"_s);
    // The image is looked up by its full path, both in the command and in gameNames below, so both
    // must use this same string.
    const QString disk = QFileInfo(box.statePath()).absolutePath() + u"/ps2-disk.img"_s;
    const StandInResult toc = RunStandIn({u"hdl_toc"_s, disk}, environment);
    EXPECT_EQ(toc.exitCode, 0) << toc.output.toStdString();
    // A CR before the line end would break this match, so the one comparison covers the columns
    // and the line end together.
    EXPECT_TRUE(toc.output.startsWith("type     size flags           dma startup      name\n"))
        << "the newer generation's table, with LF alone";
    const StandInState world = box.read();
    EXPECT_EQ(world.generation, u"0.9.2"_s);
    EXPECT_EQ(world.platform, u"linux"_s);
    EXPECT_FALSE(world.gameNames(disk).isEmpty());
    EXPECT_FALSE(world.gameNames(u"127.0.0.1"_s).isEmpty());
    EXPECT_TRUE(world.drives.isEmpty()) << "the system's drives, as the program finds them";
}

TEST(StandIn, QueryListsDisksAndDrivesInTheShapeTheReaderExpects) {
    StandInSandbox box;
    // Size and formatting are given for each disk, and only the formatted one gets the extra words
    // in the listing. The disc in cd0: has 716800 KB, printed as 716800 / 1024 = 700 MB; cd1: has
    // no disc and reports that it is not ready.
    StandInState state = StandInState()
                             .addDisk(u"hdd1:"_s, 76319, true)
                             .addDisk(u"hdd2:"_s, 152627, false)
                             .addDrive(u"cd0:"_s, StandInDisc{.startup = u"SLUS_123.45"_s,
                                                              .label = u"GAME"_s,
                                                              .sizeKB = 716800})
                             .addDrive(u"cd1:"_s);
    box.write(state);

    StandInResult r = box.run({u"query"_s});

    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output,
              "Hard drives:\r\n"
              "\thdd1: 76319 MB, formatted Playstation 2 HDD\r\n"
              "\thdd2: 152627 MB\r\n"
              "\r\n"
              "Optical drives:\r\n"
              "\tcd0: 700 MB\r\n"
              "\tcd1: The device is not ready.\r\r\n");

    // Linux builds have no query at all.
    box.write(state.setPlatform(u"linux"_s));
    // The state is the same but for the platform, so the refusal comes from that alone. Just the
    // tail is compared, and its leading LF shows that the refusal starts on a line of its own.
    r = box.run({u"query"_s});
    EXPECT_EQ(r.exitCode, 100);
    EXPECT_TRUE(r.output.endsWith("\nquery: unrecognized command.\n")) << r.output.toStdString();
}

TEST(StandIn, ModifyRenamesAndTheLogKeepsEveryArgumentIntact) {
    StandInSandbox box;
    box.write(StandInState().addConsole(u"127.0.0.1"_s, 8192, ConsoleState::Up,
                                        {{.name = u"Ico"_s, .startup = u"SCUS_971.13"_s}}));
    // Quotes, a backslash before a blank, letters outside ASCII and a blank at the end are what
    // careless quoting or encoding would damage on the way through the command line, the state
    // file and the log.
    const QString newName = u"Ico \"The Castle\" C:\\dir\\ Größe ✓ "_s;

    const StandInResult r = box.run({u"modify"_s, u"127.0.0.1"_s, u"Ico"_s, newName});

    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output, QByteArray());
    EXPECT_EQ(box.read().gameNames(u"127.0.0.1"_s), QStringList{newName});
    // One inner list for each run, holding its arguments in order. It is a variable because the
    // commas inside the braces would split the arguments of the EXPECT_EQ macro. The log is read
    // before the second run below, so one entry is expected.
    const QList<QStringList> expectedLog{{u"modify"_s, u"127.0.0.1"_s, u"Ico"_s, newName}};
    EXPECT_EQ(box.log(), expectedLog);

    // A game that is not there.
    const StandInResult missing = box.run({u"modify"_s, u"127.0.0.1"_s, u"Ico"_s, u"X"_s});
    // The rename above took the old name away, so asking for "Ico" again is the case of a missing
    // game.
    EXPECT_EQ(missing.exitCode, 103);
    EXPECT_EQ(missing.output, "127.0.0.1: partition not found: \"Ico\".\r\n");
}

TEST(StandIn, TransferReportsEndInCarriageReturnsAndAddTheGame) {
    StandInSandbox box;
    const QString image = box.filePath(u"game.iso"_s);
    // At 50 reports a second for 300 ms about 15 reports can come, well above the three asked for
    // below: a first, a last and at least one between them.
    box.write(
        StandInState()
            .setPlatform(u"linux"_s)
            .addConsole(u"127.0.0.1"_s, 8192)
            .addImage(image,
                      {.startup = u"SLUS_123.45"_s, .label = u"MY DVD GAME"_s, .sizeKB = 307552})
            .setProgress({.reportsPerSecond = 50, .durationMs = 300}));

    const StandInResult r =
        box.run({u"inject_dvd"_s, u"127.0.0.1"_s, u"My Game"_s, image, u"+1+3"_s});

    EXPECT_EQ(r.exitCode, 0);
    // Each report ends in a CR alone, so that a terminal would draw the next one over it. Even the
    // last one has no LF after it.
    EXPECT_FALSE(r.output.contains('\n'));
    ASSERT_TRUE(r.output.endsWith('\r'));
    // The final CR is cut off before the split, or the list would end in an empty piece and back()
    // would not be the 100% report.
    const QList<QByteArray> reports = r.output.chopped(1).split('\r');
    ASSERT_GE(reports.size(), 3);
    EXPECT_EQ(reports.front(), "  0%");
    EXPECT_TRUE(reports.back().startsWith("100%, ")) << reports.back().toStdString();
    EXPECT_TRUE(reports.back().endsWith(" MB/sec         ")) << reports.back().toStdString();
    EXPECT_TRUE(reports.back().contains(" remaining, "));

    // The arguments name neither startup nor size, so both must have come from the image. The
    // flags were passed as "+1+3" and are stored without the leading plus. A transfer that ran to
    // its end must not be marked partial.
    const std::optional<StandInGame> game = box.read().game(u"127.0.0.1"_s, u"My Game"_s);
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(game->startup, u"SLUS_123.45"_s);
    EXPECT_EQ(game->flags, u"1+3"_s);
    EXPECT_EQ(game->sizeKB, 307552);
    EXPECT_FALSE(game->partial);
}

TEST(StandIn, InterruptedTransferSaysSoAndLeavesNoGame) {
    StandInSandbox box;
    // Twenty seconds is longer than the ten the test waits for the end, so a transfer that ignored
    // the signal would fail the wait and could not pass by finishing by itself.
    box.write(StandInState()
                  .setPlatform(u"linux"_s)
                  .addConsole(u"127.0.0.1"_s, 8192)
                  .addDrive(u"/dev/sr0"_s,
                            StandInDisc{
                                .startup = u"SLUS_123.45"_s, .label = u"GAME"_s, .sizeKB = 307552})
                  .setProgress({.durationMs = 20000, .flushIntervalMs = 0}));
    QProcess process;
    box.start(process, {u"inject_dvd"_s, u"127.0.0.1"_s, u"Game"_s, u"/dev/sr0"_s});
    // The first output shows that the transfer has begun. Sending the signal earlier could hit the
    // program before it had entered the game or was ready to handle the interrupt.
    ASSERT_TRUE(process.waitForReadyRead(10000));
    EXPECT_EQ(box.read().gameNames(u"127.0.0.1"_s), QStringList{u"Game"_s});  // being written

    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(10000));

    // How many reports came before the signal depends on timing, so the output is searched for the
    // two messages and not compared as a whole.
    const QByteArray output = process.readAll();
    EXPECT_EQ(process.exitCode(), 109);
    EXPECT_TRUE(output.contains("Ctrl+C\n")) << output.toStdString();
    EXPECT_TRUE(output.contains("\nInterrupted.\n")) << output.toStdString();
    // The game that was listed during the transfer must be gone again, not left behind as a
    // partial one.
    EXPECT_EQ(box.read().gameNames(u"127.0.0.1"_s), QStringList());
}

TEST(StandIn, HangingAnswerEndsWithInterruptedAfterTheInterruptSignal) {
    StandInSandbox box;
    box.write(StandInState()
                  .setPlatform(u"linux"_s)
                  .addScript({.verb = u"hdl_toc"_s, .out = "ready\n", .hang = true}));
    QProcess process;
    box.start(process, {u"hdl_toc"_s, u"127.0.0.1"_s});
    QByteArray output;
    // A read may bring part of the line, so pieces are gathered until the LF is there. If nothing
    // comes in ten seconds the loop ends as well, and the comparison after it fails.
    while (!output.contains('\n') && process.waitForReadyRead(10000)) {
        output += process.readAll();
    }
    ASSERT_EQ(output, "ready\n");
    EXPECT_FALSE(process.waitForFinished(200));  // it really hangs

    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(10000));

    // What was read before the signal is put in front of the rest, so the full output is checked
    // in order, with the empty line between the two messages.
    EXPECT_EQ(output + process.readAll(), "ready\nCtrl+C\n\nInterrupted.\n");
    EXPECT_EQ(process.exitCode(), 109);
}

TEST(StandIn, ScriptedPiecesArriveApartWithTheirPauses) {
    StandInSandbox box;
    // The pieces are byte counts and the remainder follows as a last piece: 3 bytes give "SL with
    // its quote, 10 more reach the quote after 45, then comes the rest. Three pieces have two
    // pauses between them.
    box.write(StandInState().addScript({.verb = u"cdvd_info"_s,
                                        .out = "\"SLUS_123.45\" \"GAME\"  1024KB\r\n",
                                        .pieces = {3, 10},
                                        .pauseMs = 300}));
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    box.start(process, {u"cdvd_info"_s, u"cd0:"_s});

    // The first read has to happen within the 300 ms pause, or the second piece would be in the
    // buffer too.
    ASSERT_TRUE(process.waitForReadyRead(10000));
    EXPECT_EQ(process.readAll(), "\"SL");  // the first piece alone
    ASSERT_TRUE(process.waitForFinished(10000));

    EXPECT_EQ(process.readAll(), "US_123.45\" \"GAME\"  1024KB\r\n");
    // Two pauses make 600 ms, and 50 ms are left for coarse timers. A single pause would give
    // about 300 and fail. The timer starts before the process, so a slow start can only add to the
    // time.
    EXPECT_GE(timer.elapsed(), 550);  // two pauses
    EXPECT_EQ(process.exitCode(), 0);
}

// A scripted answer together with the bytes and the exit code it must lead to. The expected output
// also takes in what the script sends as error text.
struct ScriptCase {
    const char* name;
    StandInScript script;
    QByteArray expected;
    int exitCode;
};

void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name;
}

class StandInScriptAnswer : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(StandInScriptAnswer, GivesItsOutputAndExitCode) {
    const ScriptCase& c = GetParam();
    StandInSandbox box;
    box.write(StandInState::Default().addScript(c.script));

    const StandInResult r = box.run({u"hdl_toc"_s, u"127.0.0.1"_s});

    EXPECT_EQ(r.output, c.expected);
    EXPECT_EQ(r.exitCode, c.exitCode);
    // A script marked once is taken out of the state file when it has been used; others stay. The
    // count relies on the default world having no scripts of its own.
    EXPECT_EQ(box.read().scripts.size(), c.script.once ? 0 : 1);
}

// The cases also show how a script is matched: without a verb it answers hdl_toc too, and HDL_TOC
// matches in spite of its case. Silent drops the text but keeps the exit code. The raw bytes need
// their length given, because the zero in the middle would otherwise end the string.
INSTANTIATE_TEST_SUITE_P(
    StandIn, StandInScriptAnswer,
    ::testing::Values(
        ScriptCase{"Silent", {.out = "ignored", .exitCode = 3, .silent = true}, "", 3},
        ScriptCase{"ErrorFirst",
                   {.verb = u"HDL_TOC"_s, .out = "out\n", .err = "err\n", .exitCode = 7},
                   "err\nout\n",
                   7},
        ScriptCase{"RawBytesOnce",
                   {.once = true, .out = QByteArray("\xff\x00\xfe", 3)},
                   QByteArray("\xff\x00\xfe", 3),
                   0}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

TEST(StandIn, ScriptForOtherArgumentsLeavesTheRealAnswer) {
    StandInSandbox box;
    // The script's arguments leave out the verb: a list of just "hdd1:" matches the run "hdl_toc
    // hdd1:" and not the one for the console's address.
    box.write(StandInState::Default().addScript(
        {.args = QStringList{u"hdd1:"_s}, .out = "scripted", .exitCode = 5}));

    EXPECT_TRUE(box.run({u"hdl_toc"_s, u"127.0.0.1"_s}).output.startsWith("type "));
    EXPECT_EQ(box.run({u"hdl_toc"_s, u"hdd1:"_s}).output, "scripted");
}

TEST(StandIn, FloodWritesExactlyTheBytesAskedFor) {
    StandInSandbox box;
    // Linux is chosen because its line end is one byte; a CR added to each line would upset the
    // counts below.
    box.write(StandInState().setPlatform(u"linux"_s).addScript({.flood = 1000000}));

    const StandInResult r = box.run({u"hdl_toc"_s, u"127.0.0.1"_s});

    EXPECT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.output.size(), 1000000);
    const QList<QByteArray> lines = r.output.split('\n');
    EXPECT_EQ(lines.front().size(), 64);
    // A line is 64 characters and an LF, 65 bytes. 1000000 / 65 gives 15384 full lines, or 999960
    // bytes, and the 40 bytes left over make the one extra piece of the split.
    EXPECT_EQ(lines.size(), 1000000 / 65 + 1);
}

TEST(StandIn, MissingStateFileGetsTheDefaultWorld) {
    StandInSandbox box;

    // No state was written, so the run has to make the file itself and then answer from it.
    const StandInResult r = box.run({u"hdl_toc"_s, u"127.0.0.1"_s});

    EXPECT_EQ(r.exitCode, 0);
    ASSERT_TRUE(QFile::exists(box.statePath()));
    const StandInState written = box.read();
    const StandInState expected = StandInState::Default();
    EXPECT_EQ(written.gameNames(u"127.0.0.1"_s), expected.gameNames(u"127.0.0.1"_s));
    EXPECT_EQ(written.gameNames(u"hdd1:"_s), expected.gameNames(u"hdd1:"_s));
    EXPECT_EQ(r.output.count("\r\n"), 5);  // header, three games, summary
}

// cdvd_info2 prints the media type first, then the size, the label and the startup, with a
// blank before the line end, in both generations (hdl_dump.c, cdvd_info with new_style set).
TEST(StandIn, DiscInformationOfBothCommandsHasTheRealToolsShape) {
    StandInSandbox box;
    const QString cd = box.filePath(u"cd.iso"_s);
    const QString dvd = box.filePath(u"dvd.iso"_s);
    const QString small = box.filePath(u"small.iso"_s);
    for (const QString& generation : {u"0.8.6"_s, u"0.9.2"_s}) {
        SCOPED_TRACE(generation.toStdString());
        // Each pass writes a complete state, so nothing of the generation before it is carried
        // over.
        box.write(StandInState()
                      .setGeneration(generation)
                      .setPlatform(u"linux"_s)
                      .addImage(cd, {.startup = u"SCES_501.23"_s,
                                     .label = u"CDGAME"_s,
                                     .sizeKB = 123232,
                                     .type = u"CD"_s})
                      .addImage(dvd, {.startup = u"SLUS_209.46"_s,
                                      .label = u"BIG GAME"_s,
                                      .sizeKB = 7838208,
                                      .dualLayer = true})
                      .addImage(small, {.startup = u"SLUS_123.45"_s, .label = u"S"_s, .sizeKB = 64})
                      .addDisk(u"/dev/sdb"_s, 76319, true,
                               {{.name = u"Ico"_s,
                                 .type = u"CD"_s,
                                 .sizeKB = 655360,
                                 .startup = u"SCUS_971.13"_s}}));
        // An installed game is named as game@disk, and its name then stands where a disc's label
        // would. In cdvd_info the words "dual layer" sit between label and size, and a disc with
        // one layer leaves just two blanks there.
        const std::pair<QStringList, QByteArray> cases[] = {
            {{u"cdvd_info2"_s, cd}, "CD 123232KB \"CDGAME\" \"SCES_501.23\" \n"},
            {{u"cdvd_info2"_s, dvd}, "dual-layer DVD 7838208KB \"BIG GAME\" \"SLUS_209.46\" \n"},
            // Without a type of its own a disc is a CD up to 750 MB.
            {{u"cdvd_info2"_s, small}, "CD 64KB \"S\" \"SLUS_123.45\" \n"},
            {{u"cdvd_info2"_s, u"Ico@/dev/sdb"_s}, "CD 655360KB \"Ico\" \"SCUS_971.13\" \n"},
            {{u"cdvd_info"_s, cd}, "\"SCES_501.23\" \"CDGAME\"  123232KB\n"},
            {{u"cdvd_info"_s, dvd}, "\"SLUS_209.46\" \"BIG GAME\" dual layer 7838208KB\n"},
        };
        for (const auto& [arguments, expected] : cases) {
            const StandInResult r = box.run(arguments);
            EXPECT_EQ(r.exitCode, 0);
            EXPECT_EQ(r.output, expected);
        }
    }
}

// An older build lacks verbs: its usage text does not list them, and it takes them for
// unknown ones.
TEST(StandIn, ABuildWithoutAVerbNeitherListsNorAnswersIt) {
    StandInSandbox box;
    const QString image = box.filePath(u"game.iso"_s);
    for (const QString& generation : {u"0.8.6"_s, u"0.9.2"_s}) {
        SCOPED_TRACE(generation.toStdString());
        StandInState state = StandInState().setGeneration(generation).setPlatform(u"linux"_s);
        state.addImage(image, {.startup = u"SLUS_123.45"_s, .label = u"GAME"_s, .sizeKB = 64});
        box.write(state);
        // Seeing the verb listed first proves that its absence further down comes from
        // withoutVerbs and not from a usage text that lacks it anyway.
        EXPECT_TRUE(box.run({}).output.contains("cdvd_info2"));
        state.withoutVerbs = {u"cdvd_info2"_s};
        box.write(state);

        const StandInResult usage = box.run({});
        EXPECT_EQ(usage.exitCode, 100);
        EXPECT_FALSE(usage.output.contains("cdvd_info2")) << usage.output.toStdString();
        // "cdvd_info" is also the beginning of "cdvd_info2", so this says something only because
        // the line before has ruled the longer name out.
        EXPECT_TRUE(usage.output.contains("cdvd_info")) << usage.output.toStdString();
        const StandInResult refused = box.run({u"cdvd_info2"_s, image});
        EXPECT_EQ(refused.exitCode, 100);
        EXPECT_TRUE(refused.output.contains("cdvd_info2: unrecognized command."))
            << refused.output.toStdString();
        EXPECT_EQ(box.run({u"cdvd_info"_s, image}).output, "\"SLUS_123.45\" \"GAME\"  64KB\n");
    }
}

// A build that writes a game without the flags it was given, for tests of what the disk shows.
TEST(StandIn, DropFlagsWritesTheGameWithoutItsFlags) {
    StandInSandbox box;
    const QString image = box.filePath(u"game.iso"_s);
    StandInState state = StandInState()
                             .setPlatform(u"linux"_s)
                             .addConsole(u"127.0.0.1"_s, 8192)
                             .addImage(image, {.startup = u"SLUS_123.45"_s, .sizeKB = 64})
                             .setProgress({.reportCount = 2});
    // The pass without the drop is the control. Writing the state again before the second pass
    // also removes the game the first one added, so both inject into an empty console.
    for (const bool drop : {false, true}) {
        state.dropFlags = drop;
        box.write(state);
        const StandInResult r = box.run(
            {u"inject_cd"_s, u"127.0.0.1"_s, u"Game"_s, image, u"SLUS_123.45"_s, u"+1+3"_s});
        EXPECT_EQ(r.exitCode, 0);
        const std::optional<StandInGame> game = box.read().game(u"127.0.0.1"_s, u"Game"_s);
        ASSERT_TRUE(game);
        EXPECT_EQ(game->type, u"CD"_s);
        // An empty and a null QString compare equal, so this holds whichever of the two the state
        // gives back for no flags.
        EXPECT_EQ(game->flags, drop ? QString() : u"1+3"_s) << drop;
    }
}

}  // namespace
}  // namespace gantrel::test
