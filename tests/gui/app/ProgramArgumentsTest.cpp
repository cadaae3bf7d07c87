/*
 * Checks how files reach the program: from its command line, from a later start that hands them
 * over as a message, and through FileOpener, which puts an image into the Install panel. The first
 * two are plain functions tested without a window; the last needs the started program, because
 * opening waits until the tool is free.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QTimer>

#include "app/FileOpener.h"
#include "app/ProgramArguments.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::StandInState;

TEST(ProgramArgumentsTest, TheLineIsReadAsAUserGivesIt) {
    const ProgramArguments files =
        ReadProgramArguments({u"a.iso"_s, u"games/../b.iso"_s, u"/isos/c d.iso"_s,
                              u"file:///isos/e%20f.iso"_s, u"--"_s, u"-g.iso"_s},
                             u"/home/user"_s);
    EXPECT_TRUE(files.error.isEmpty());
    EXPECT_FALSE(files.help || files.version);
    // Relative names are resolved against the given directory and tidied, so "games/../b.iso"
    // becomes /home/user/b.iso. A file URL is decoded, with %20 as a space, and after "--" even
    // "-g.iso" is a file.
    EXPECT_EQ(files.files,
              (QStringList{u"/home/user/a.iso"_s, u"/home/user/b.iso"_s, u"/isos/c d.iso"_s,
                           u"/isos/e f.iso"_s, u"/home/user/-g.iso"_s}));

    EXPECT_TRUE(ReadProgramArguments({u"--help"_s}, u"/"_s).help);
    EXPECT_TRUE(ReadProgramArguments({u"-v"_s}, u"/"_s).version);
    EXPECT_FALSE(ReadProgramArguments({u"--bogus"_s}, u"/"_s).error.isEmpty());

    EXPECT_TRUE(AsksForTextOnly({u"a.iso"_s, u"--version"_s}));
    EXPECT_TRUE(AsksForTextOnly({u"-h"_s}));
    EXPECT_FALSE(AsksForTextOnly({u"a.iso"_s}));
    EXPECT_FALSE(AsksForTextOnly({u"--"_s, u"--help"_s})) << "a file of that name";
}

TEST(ProgramArgumentsTest, FilesHandedToTheRunningGantrelArriveWhole) {
    const QStringList files = {u"/isos/Ico \"PAL\".iso"_s, u"/isos/two\nlines.iso"_s,
                               u"/isos/Ōkami.iso"_s};
    EXPECT_EQ(ReadOpenFilesMessage(OpenFilesMessage(files)), files);
    // An empty list is a valid message and comes back as an empty list, while a text that is no
    // such message gives no value at all. The caller can tell the two apart.
    EXPECT_EQ(ReadOpenFilesMessage(OpenFilesMessage({})), QStringList());
    EXPECT_FALSE(ReadOpenFilesMessage("come forward").has_value());
    EXPECT_FALSE(ReadOpenFilesMessage("open files\n\x01").has_value()) << "cut short";
}

namespace {

class FileOpenerTest : public test::ProgramFixture {
protected:
    void SetUp() override { start(); }
};

}  // namespace

// What is no image the program opens is told, all of it at once; an image goes where a drop
// would take it. While the tool is busy the files wait for it and are opened after.
TEST_F(FileOpenerTest, ImagesAreOpenedAsADropOpensThemOnceTheToolIsFree) {
    const QString notes = env.dir() + u"notes.txt"_s;
    QFile(notes).open(QIODevice::WriteOnly);
    FileOpener opener(main());
    QFile(env.dir() + u"Ico.iso"_s).open(QIODevice::WriteOnly);
    const QString onDisk = env.dir() + u"Ico.iso"_s;
    StandInState world = StandInState::Default();
    world.addImage(onDisk, {.startup = u"SCUS_971.13"_s, .label = u"ICO"_s, .sizeKB = 655360});
    // Keeps the tool busy for 400 ms, so the timer at 150 ms calls Open in the middle of the run.
    world.addScript({.verb = u"hdl_toc"_s, .sleepMs = 400, .passThrough = true});
    world.save(env.statePath());

    bool waitedForTheTool = false;
    QTimer::singleShot(150, &main(), [&] {
        opener.Open({onDisk, notes, u"/nowhere/x.iso"_s});
        // Read directly after Open returns: the image must not have been taken yet, though the
        // rejected files may be reported already.
        waitedForTheTool = installUi().txtISO->text().isEmpty();
    });
    targetUi().cmdAttach->click();  // the tool is busy meanwhile
    EXPECT_TRUE(waitedForTheTool);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].startsWith(u"These are no disc images Gantrel can open:"_s));
    EXPECT_TRUE(dialogs.messages()[0].contains(notes));
    EXPECT_TRUE(dialogs.messages()[0].contains(u"/nowhere/x.iso"_s));
    // The opening happens later from the event loop, which this wait keeps running; the name "ICO"
    // then comes from the image's label.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !installUi().txtISO->text().isEmpty(); }, 10000));
    EXPECT_EQ(installUi().txtISO->text(), onDisk);
    EXPECT_EQ(installUi().txtGameName->text(), u"ICO"_s);
}
