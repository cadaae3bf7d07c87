#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUrl>

#include "base/JobList.h"
#include "exec/CommandLine.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::StandInDisc;
using test::StandInState;
using DeviceKind = test::TestEnvironment::DeviceKind;

namespace {

// A CD image and a DVD image whose types are not what their sizes suggest: the type comes from
// the tool, never from a guess of the program's.
const StandInDisc kCdGame{
    .startup = u"SCES_501.23"_s, .label = u"CD GAME"_s, .sizeKB = 600000, .type = u"CD"_s};
const StandInDisc kDvdGame{
    .startup = u"SLUS_123.45"_s, .label = u"DVD GAME"_s, .sizeKB = 300000, .type = u"DVD"_s};
// An image whose type the tool cannot tell: it answers "?".
const StandInDisc kUntold{
    .startup = u"SLUS_200.01"_s, .label = u"UNTOLD"_s, .sizeKB = 200000, .type = u"?"_s};

// The media type of an install is the one the tool reads from the disc (cdvd_info2): for an
// image chosen with Browse, a dropped one, a drive's disc and every image of a batch. Both
// generations of the tool (the classic one as its Windows build, the newer one as its Linux
// build), through the real runner and the stand-in; what the disk lists after the install
// tells whether the tool was given inject_cd or inject_dvd.
class MediaTypeTest : public test::ProgramFixture,
                      public ::testing::WithParamInterface<const char*> {
protected:
    bool newer() const { return GetParam()[2] == '9'; }
    StandInState world() {
        StandInState w;
        w.setGeneration(QString::fromLatin1(GetParam()))
            .setPlatform(newer() ? u"linux"_s : u"windows"_s);
        w.addConsole(u"127.0.0.1"_s, 65536);
        // Empty files: a drop takes only what exists, and the size check passes them over.
        for (const auto& [path, disc] :
             {std::pair{cdImage, kCdGame}, {dvdImage, kDvdGame}, {untoldImage, kUntold}}) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            w.addImage(path, disc);
        }
        w.setProgress({.reportCount = 5});
        return w;
    }
    void startWith(const StandInState& w) {
        w.save(env.statePath());
        start();
        targetUi().cmdAttach->click();
        ASSERT_TRUE(installUi().cmdInstall->isEnabled());
    }
    QStringList lastRun() { return env.toolRuns().value(env.toolRuns().size() - 1); }
    // The type the console's disk lists the game under: "CD" or "DVD".
    QString typeOnDisk(const QString& name) {
        const std::optional<test::StandInGame> game =
            StandInState::Load(env.statePath()).game(u"127.0.0.1"_s, name);
        return game ? game->type : u"(not on the disk)"_s;
    }
    void installNow(const QString& name) {
        installUi().txtGameName->setText(name);
        installUi().cmdInstall->click();
    }

    const QString cdImage = env.dir() + u"CD Game.iso"_s;
    const QString dvdImage = env.dir() + u"DVD Game.iso"_s;
    const QString untoldImage = env.dir() + u"Untold.iso"_s;
};

}  // namespace

TEST_P(MediaTypeTest, AnImageIsInstalledAsTheTypeTheToolReadsFromIt) {
    startWith(world());

    dialogs.answerFile(cdImage);
    installUi().cmdISO->click();
    EXPECT_EQ(lastRun(), (QStringList{u"cdvd_info2"_s, cdImage}));
    EXPECT_EQ(installUi().cmbType->currentText(), u"CD-ROM"_s);
    EXPECT_EQ(installUi().txtGameName->text(), u"CD GAME"_s);
    EXPECT_EQ(installUi().txtGameStartup->text(), u"SCES_501.23"_s);
    EXPECT_EQ(installUi().txtGameSize->text(), u"0.57GB"_s);
    EXPECT_TRUE(installUi().cmdCompat->isEnabled());
    installNow(u"CD Game"_s);
    EXPECT_EQ(lastRun().value(0), u"hdl_toc"_s) << "the disk is read after the install";
    EXPECT_EQ(typeOnDisk(u"CD Game"_s), u"CD"_s);

    // A dropped image, over a type chosen by hand.
    installUi().cmbType->setCurrentText(u"CD-ROM"_s);
    main().TakeDrop({QUrl::fromLocalFile(dvdImage)});
    EXPECT_EQ(installUi().cmbType->currentText(), u"DVD-ROM"_s);
    installNow(u"DVD Game"_s);
    EXPECT_EQ(typeOnDisk(u"DVD Game"_s), u"DVD"_s);

    // The tool cannot tell: the type chosen stands.
    installUi().cmbType->setCurrentText(u"CD-ROM"_s);
    dialogs.answerFile(untoldImage);
    installUi().cmdISO->click();
    EXPECT_EQ(installUi().txtGameName->text(), u"UNTOLD"_s);
    EXPECT_EQ(installUi().cmbType->currentText(), u"CD-ROM"_s);
    installNow(u"Untold"_s);
    EXPECT_EQ(typeOnDisk(u"Untold"_s), u"CD"_s);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << qPrintable(dialogs.messages().join(u'\n'));
}

TEST_P(MediaTypeTest, ADiscInADriveIsQueuedAsItsType) {
    StandInState w = world();
    QString drive = u"cd0:"_s;
    if (newer()) {
        // The Linux build has no "query": the drive is one the system lists.
        drive =
            env.addBlockDevice(u"sr0"_s, kCdGame.sizeKB * 1024, u"DVD-RW"_s, DeviceKind::Optical);
    }
    w.addDrive(drive, kCdGame);
    startWith(w);
    installUi().optOptical->click();
    installUi().cmbOptical->setCurrentIndex(0);
    EXPECT_EQ(lastRun(), (QStringList{u"cdvd_info2"_s, drive}));
    EXPECT_EQ(installUi().cmbType->currentText(), u"CD-ROM"_s);
    installUi().cmdAddGame->click();
    ASSERT_EQ(context.jobs.count(), 1);
    EXPECT_EQ(context.jobs.text(1, JobList::Type), u"CD-ROM"_s);
    EXPECT_EQ(SplitArguments(context.jobs.commandLine(1)).value(0), u"inject_cd"_s);

    jobsUi().cmdStart->click();
    EXPECT_EQ(context.jobs.result(1), u"Complete"_s);
    EXPECT_EQ(typeOnDisk(u"CD GAME"_s), u"CD"_s);
}

TEST_P(MediaTypeTest, EachImageOfABatchIsQueuedAsItsOwnType) {
    startWith(world());
    // The panel's type is only for an image whose type the tool cannot tell.
    installUi().cmbType->setCurrentText(u"CD-ROM"_s);
    dialogs.answerFiles(QStringList{dvdImage, cdImage, untoldImage});
    installUi().cmdISO->click();
    ASSERT_EQ(context.jobs.count(), 3);
    QStringList types, verbs;
    for (int row = 1; row <= 3; ++row) {
        types.append(context.jobs.text(row, JobList::Type));
        verbs.append(SplitArguments(context.jobs.commandLine(row)).value(0));
    }
    EXPECT_EQ(types, (QStringList{u"DVD-ROM"_s, u"CD-ROM"_s, u"CD-ROM"_s}));
    EXPECT_EQ(verbs, (QStringList{u"inject_dvd"_s, u"inject_cd"_s, u"inject_cd"_s}));

    jobsUi().cmdStart->click();
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(context.jobs.result(row), u"Complete"_s) << row;
    }
    EXPECT_EQ(
        (QStringList{typeOnDisk(u"DVD GAME"_s), typeOnDisk(u"CD GAME"_s), typeOnDisk(u"UNTOLD"_s)}),
        (QStringList{u"DVD"_s, u"CD"_s, u"CD"_s}));
}

// A build without cdvd_info2 is asked cdvd_info, which tells no type: the panel's type stands,
// for one image and for a batch.
TEST_P(MediaTypeTest, AToolWithoutCdvdInfo2LeavesTheTypeAsChosen) {
    StandInState w = world();
    w.withoutVerbs = {u"cdvd_info2"_s};
    startWith(w);
    installUi().cmbType->setCurrentText(u"CD-ROM"_s);
    dialogs.answerFile(dvdImage);
    installUi().cmdISO->click();
    EXPECT_EQ(lastRun(), (QStringList{u"cdvd_info"_s, dvdImage}));
    EXPECT_EQ(installUi().txtGameName->text(), u"DVD GAME"_s);
    EXPECT_EQ(installUi().cmbType->currentText(), u"CD-ROM"_s);

    dialogs.answerFiles(QStringList{dvdImage, cdImage});
    installUi().cmdISO->click();
    ASSERT_EQ(context.jobs.count(), 2);
    EXPECT_EQ(context.jobs.text(1, JobList::Type), u"CD-ROM"_s);
    EXPECT_EQ(SplitArguments(context.jobs.commandLine(1)).value(0), u"inject_cd"_s);
    EXPECT_FALSE(env.toolVerbs().contains(u"cdvd_info2"_s));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << qPrintable(dialogs.messages().join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Generations, MediaTypeTest, ::testing::Values("0.8.6", "0.9.2"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return info.param[2] == '8' ? std::string("Classic")
                                                         : std::string("Newer");
                         });
