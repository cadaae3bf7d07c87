#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <string>

#include "support/StandIn.h"

using namespace Qt::StringLiterals;

namespace gantrel::test {
namespace {

// A file that won't open gives a marker text, so it can't pass for an empty one. Two missing files
// still compare equal, which is why tests that compare two extractions also check a size or exit
// code.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// Replaces what the file held. A failed ASSERT here leaves only this helper: the test is marked
// failed but runs on.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Bytes that are not the same at every offset, as an image's are not.
QByteArray ImageBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i) {
        // The first term alone repeats every 256 bytes; the second adds one per 977 bytes to break
        // that. Byte 0 is 0 and byte 1024 is 1, so data shifted by a whole KB doesn't match.
        bytes[i] = static_cast<char>((i * 131 + i / 977) & 0xFF);
    }
    return bytes;
}

struct Build {
    const char* generation;
    const char* platform;
};

// GoogleTest finds this by the argument's namespace and shows a parameter as "0.8.6 windows"
// instead of raw bytes.
void PrintTo(const Build& b, std::ostream* os) {
    *os << b.generation << " " << b.platform;
}

// extract gives back the bytes that were installed, as the real tool does, in both
// generations and both families of builds.
class StandInExtract : public ::testing::TestWithParam<Build> {
protected:
    // Only builds the state. The test adds its consoles, disks and images, and must pass the
    // result to box.write before the first run.
    StandInState world() const {
        StandInState state;
        state.setGeneration(QString::fromLatin1(GetParam().generation))
            .setPlatform(QString::fromLatin1(GetParam().platform))
            .setProgress({.reportsPerSecond = 100, .durationMs = 100, .flushIntervalMs = 0});
        return state;
    }
    StandInResult extract(const QString& target, const QString& title, const QString& file) {
        return box.run({u"extract"_s, target, title, file});
    }
    // GoogleTest makes a new fixture for each test and parameter, so no world or file carries over
    // from one to the next.
    StandInSandbox box;
};

TEST_P(StandInExtract, GivesBackTheImageFileThatWasInstalled) {
    const QString image = box.filePath(u"game.iso"_s);
    const QByteArray bytes = ImageBytes(3 * 1024 * 1024 + 123);  // not a whole number of KB
    Write(image, bytes);
    box.write(world().addConsole(u"127.0.0.1"_s, 8192).addDisk(u"/dev/sdb"_s, 8192));
    ASSERT_EQ(box.run({u"inject_dvd"_s, u"127.0.0.1"_s, u"Game"_s, image}).exitCode, 0);
    const std::optional<StandInGame> game = box.read().game(u"127.0.0.1"_s, u"Game"_s);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->originFile, QFileInfo(image).absoluteFilePath());
    // The exact length is kept, 3145851 bytes, not one rounded to 3072 or 3073 KB; otherwise the
    // extracted file could not match the image at its end.
    EXPECT_EQ(game->originBytes, bytes.size());

    const QString out = box.filePath(u"back.iso"_s);
    const StandInResult r = extract(u"127.0.0.1"_s, u"game"_s, out);  // found without case
    EXPECT_EQ(r.exitCode, 0) << r.output.constData();
    EXPECT_TRUE(r.output.startsWith("  0%\r"));
    EXPECT_TRUE(r.output.endsWith("\r")) << "reports only, ended by CR";
    EXPECT_TRUE(r.output.contains("100%"));
    EXPECT_EQ(Read(out), bytes) << "byte for byte the image";

    // A copy to another disk keeps where the bytes came from.
    ASSERT_EQ(box.run({u"inject_dvd"_s, u"/dev/sdb"_s, u"Game"_s, u"Game@127.0.0.1"_s}).exitCode,
              0);
    const QString copied = box.filePath(u"copied.iso"_s);
    ASSERT_EQ(extract(u"/dev/sdb"_s, u"Game"_s, copied).exitCode, 0);
    EXPECT_EQ(Read(copied), bytes);
}

TEST_P(StandInExtract, AGameOfThisWorldOnlyIsMadeFromASeedTheSameEveryTime) {
    // This image is declared in the world and the test puts no file at its path, so there are no
    // real bytes to give back.
    box.write(world()
                  .addImage(u"/isos/only-here.iso"_s,
                            {.startup = u"SLUS_123.45"_s, .label = u"HERE"_s, .sizeKB = 600})
                  .addConsole(u"127.0.0.1"_s, 8192, ConsoleState::Up,
                              {{.name = u"Listed"_s, .sizeKB = 500, .startup = u"SLUS_1.1"_s}})
                  .addDisk(u"/dev/sdb"_s, 8192));
    ASSERT_EQ(
        box.run({u"inject_dvd"_s, u"127.0.0.1"_s, u"Here"_s, u"/isos/only-here.iso"_s}).exitCode,
        0);
    const QString first = box.filePath(u"first.iso"_s);
    const QString second = box.filePath(u"second.iso"_s);
    ASSERT_EQ(extract(u"127.0.0.1"_s, u"Here"_s, first).exitCode, 0);
    ASSERT_EQ(extract(u"127.0.0.1"_s, u"Here"_s, second).exitCode, 0);
    // 600 KB is 614400 bytes. Without this check the next comparison would also hold if both reads
    // had failed.
    EXPECT_EQ(Read(first).size(), 600 * 1024);
    EXPECT_EQ(Read(first), Read(second));
    const std::optional<StandInGame> game = box.read().game(u"127.0.0.1"_s, u"Here"_s);
    ASSERT_TRUE(game);
    EXPECT_EQ(Read(first), standin::GameBytes(*game).all()) << "what tests can make too";

    // A game put in the world without an origin is made from its name; its copy keeps that.
    const QString listed = box.filePath(u"listed.iso"_s);
    const QString copy = box.filePath(u"copy.iso"_s);
    ASSERT_EQ(extract(u"127.0.0.1"_s, u"Listed"_s, listed).exitCode, 0);
    // The copy gets another name on purpose: were its bytes made from its present name, they would
    // differ from those of "Listed".
    ASSERT_EQ(
        box.run({u"inject_dvd"_s, u"/dev/sdb"_s, u"Renamed"_s, u"Listed@127.0.0.1"_s}).exitCode, 0);
    ASSERT_EQ(extract(u"/dev/sdb"_s, u"Renamed"_s, copy).exitCode, 0);
    EXPECT_EQ(Read(listed).size(), 500 * 1024);
    EXPECT_EQ(Read(listed), Read(copy));
    // The files are 500 and 600 KB long, so comparing them whole would always find a difference.
    // Equal-sized starts show that the content differs.
    EXPECT_NE(Read(listed).left(1024), Read(first).left(1024)) << "another seed, other bytes";
}

TEST_P(StandInExtract, AnImageChangedSinceTheInstallIsNoticed) {
    const QString image = box.filePath(u"game.iso"_s);
    const QByteArray bytes = ImageBytes(200 * 1024);
    Write(image, bytes);
    box.write(world().addConsole(u"127.0.0.1"_s, 8192));
    ASSERT_EQ(box.run({u"inject_dvd"_s, u"127.0.0.1"_s, u"Game"_s, image}).exitCode, 0);
    QByteArray changed = bytes;
    // Byte 100 was 44, from 13100 & 0xFF, and 'X' is 88, so the content does change while the
    // length stays the same. Size alone can't give the change away.
    changed[100] = 'X';
    Write(image, changed);
    // A new modification time, whatever the clock's resolution.
    StandInState state = box.read();
    // The recorded time is moved back five seconds, not the file's own, so the two differ even if
    // both writes fell within one clock tick. The world holds one console with one game, hence the
    // zero indexes.
    state.consoles[0].games[0].originModifiedMs -= 5000;
    box.write(state);

    const QString out = box.filePath(u"back.iso"_s);
    ASSERT_EQ(extract(u"127.0.0.1"_s, u"Game"_s, out).exitCode, 0);
    const QByteArray back = Read(out);
    EXPECT_EQ(back.size(), bytes.size()) << "the size installed";
    EXPECT_NE(back, changed) << "not the file as it is now";
    EXPECT_NE(back, bytes) << "the bytes of then are not known";
}

TEST_P(StandInExtract, FlipsTheByteItIsToldOf) {
    box.write(world().addConsole(u"127.0.0.1"_s, 8192, ConsoleState::Up,
                                 {{.name = u"Game"_s, .sizeKB = 2048, .startup = u"SLUS_1.1"_s}}));
    const QString clean = box.filePath(u"clean.iso"_s);
    ASSERT_EQ(extract(u"127.0.0.1"_s, u"Game"_s, clean).exitCode, 0);
    StandInState state = box.read();
    // Offsets count from zero: 1048577 is the second byte of the second MiB, inside the
    // 2097152-byte game. The clean copy has to be extracted before this is stored.
    state.console(u"127.0.0.1"_s)->flipByteAt = 1048577;
    box.write(state);
    const QString flipped = box.filePath(u"flipped.iso"_s);
    ASSERT_EQ(extract(u"127.0.0.1"_s, u"Game"_s, flipped).exitCode, 0);
    QByteArray expected = Read(clean);
    // Must come before the indexing below, which needs the offset to lie within the array.
    ASSERT_EQ(expected.size(), 2048 * 1024);
    expected[1048577] = static_cast<char>(~expected[1048577]);
    EXPECT_EQ(Read(flipped), expected) << "that byte inverted, and only that one";
}

TEST_P(StandInExtract, MakesItsFileAsTheRealToolDoes) {
    box.write(world().addConsole(u"127.0.0.1"_s, 8192, ConsoleState::Up,
                                 {{.name = u"Game"_s, .sizeKB = 64, .startup = u"SLUS_1.1"_s}}));
    const bool windows = QString::fromLatin1(GetParam().platform) == u"windows"_s;
    const QByteArray exists =
        windows ? "00000050 (80): The file exists.\r\r\n\r\n" : "00000011 (17): File exists\n";

    // A path that exists is refused at once, after the first report; the file stays.
    const QString taken = box.filePath(u"taken.iso"_s);
    Write(taken, "mine");
    StandInResult r = extract(u"127.0.0.1"_s, u"Game"_s, taken);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, exists + "  0%\r") << "standard error first: it is not buffered";
    EXPECT_EQ(Read(taken), "mine");

    // So is a link to nothing, and a pipe: neither takes the file's place.
    const QString link = box.filePath(u"link.iso"_s);
    // The link's target doesn't exist, so a plain existence check, which follows links, would call
    // the path free. Creating through the link would make "nowhere", which is checked next.
    ASSERT_EQ(::symlink(box.filePath(u"nowhere"_s).toLocal8Bit().constData(),
                        link.toLocal8Bit().constData()),
              0);
    EXPECT_EQ(extract(u"127.0.0.1"_s, u"Game"_s, link).exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(box.filePath(u"nowhere"_s)));
    const QString pipe = box.filePath(u"pipe"_s);
    // Opening a pipe for writing normally waits for a reader, and there is none here, so the
    // refusal has to come without such an open.
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(extract(u"127.0.0.1"_s, u"Game"_s, pipe).output, exists + "  0%\r");

    // The size is set first: the whole file is there from the start, as the tool fills it.
    StandInState state = box.read();
    // A full second instead of the usual 100 ms leaves time to look at the file while the process
    // is still filling it.
    state.progress = {.reportsPerSecond = 20, .durationMs = 1000, .flushIntervalMs = 0};
    box.write(state);
    const QString out = box.filePath(u"out.iso"_s);
    QProcess process;
    box.start(process, {u"extract"_s, u"127.0.0.1"_s, u"Game"_s, out});
    ASSERT_TRUE(process.waitForReadyRead(5000));
    // The first report can arrive before the file exists, as the refusals above show. The loop
    // waits in short steps and also stops when the process ends, so a failed run can't hang the
    // test.
    while (!QFileInfo::exists(out) && process.state() == QProcess::Running) {
        process.waitForReadyRead(20);
    }
    EXPECT_EQ(QFileInfo(out).size(), 64 * 1024) << "sized before the data";
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(QFileInfo(out).size(), 64 * 1024);
}

TEST_P(StandInExtract, RefusesAsScriptedAndWhenTheDiskIsFull) {
    box.write(world()
                  .addConsole(u"127.0.0.1"_s, 8192, ConsoleState::Up,
                              {{.name = u"Game"_s, .sizeKB = 4096, .startup = u"SLUS_1.1"_s}})
                  .addScript({.verb = u"extract"_s,
                              .args = QStringList{u"127.0.0.1"_s, u"Refused"_s, u"x.iso"_s},
                              .err = "127.0.0.1: partition not found: \"Refused\".\n",
                              .exitCode = 103}));
    // Uses the very arguments of the script. The next call has no script and must reach the same
    // exit code from the world itself.
    EXPECT_EQ(extract(u"127.0.0.1"_s, u"Refused"_s, u"x.iso"_s).exitCode, 103);
    const StandInResult missing = extract(u"127.0.0.1"_s, u"Nowhere"_s, box.filePath(u"n.iso"_s));
    EXPECT_EQ(missing.exitCode, 103);
    EXPECT_TRUE(missing.output.contains("partition not found: \"Nowhere\"."));
    EXPECT_FALSE(QFileInfo::exists(box.filePath(u"n.iso"_s))) << "nothing made for no game";

    StandInState state = box.read();
    // The game takes 4096 KB, which is 4 MB, so 2 MB free can't hold it.
    state.hostFreeMB = 2;
    box.write(state);
    const QString full = box.filePath(u"full.iso"_s);
    const StandInResult r = extract(u"127.0.0.1"_s, u"Game"_s, full);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.output.contains(QString::fromLatin1(GetParam().platform) == u"windows"_s
                                      ? "There is not enough space on the disk."
                                      : "No space left on device"));
}

INSTANTIATE_TEST_SUITE_P(StandIn, StandInExtract,
                         ::testing::Values(Build{"0.8.6", "windows"}, Build{"0.8.6", "linux"},
                                           Build{"0.9.2", "windows"}, Build{"0.9.2", "linux"}),
                         [](const auto& info) {
                             // Index 2 is the digit after the first dot: "0.8.6" on windows
                             // becomes ClassicWindows and "0.9.2" on linux NewerLinux. Test names
                             // must be unique, so a second 0.8 build for the same platform would
                             // clash.
                             return std::string(info.param.generation[2] == '8' ? "Classic"
                                                                                : "Newer") +
                                    (info.param.platform[0] == 'w' ? "Windows" : "Linux");
                         });

}  // namespace
}  // namespace gantrel::test
