#include <gtest/gtest.h>

#include <QFile>

#include "base/CommonMessages.h"
#include "base/JobList.h"
#include "base/Settings.h"
#include "desktop/TrayIcon.h"
#include "exec/CommandLine.h"
#include "install/CompatFlagsMenu.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::StandInDisc;
using test::StandInState;

namespace {

// The image and the drive hold this same disc, so both routes can be checked against one startup
// and label. 655360 KB is 640 MB, and the drive's row is expected to say CD-ROM.
const StandInDisc kIco{.startup = u"SCUS_971.13"_s, .label = u"ICO"_s, .sizeKB = 655360};

// "Add to Job Queue" and "Make ISO": the rows they append and what they leave in the panel.
class QueuedJobsTest : public test::ProgramFixture {
protected:
    void SetUp() override {
        StandInState world;
        world.addConsole(u"127.0.0.1"_s, 8192);
        world.addImage(image, kIco);
        world.addDrive(u"cd0:"_s, kIco);
        world.save(env.statePath());
        start();
        targetUi().cmdAttach->click();
    }
    // Job numbers start at 1. The texts run from the Result column to the last one: result, kind,
    // source, target, name, startup, media type, flags.
    QStringList row(int number) {
        QStringList texts;
        for (int c = JobList::Result; c < JobList::ColumnCount; ++c) {
            texts.append(context.jobs.text(number, static_cast<JobList::Column>(c)));
        }
        return texts;
    }
    // True only when all three are enabled, so a false result proves no more than that one of them
    // is disabled.
    bool queueButtonsEnabled() {
        return jobsUi().cmdStart->isEnabled() && jobsUi().cmdRemove->isEnabled() &&
               jobsUi().cmdClear->isEnabled();
    }
    // Clicking the option alone leaves no drive chosen, so the index is set as well; 0 is cd0:,
    // the only drive SetUp adds.
    void chooseDrive() {
        installUi().optOptical->click();
        installUi().cmbOptical->setCurrentIndex(0);
    }

    // The blanks and the quotes make the path a test of quoting: it must come back from
    // SplitArguments as one argument.
    const QString image = u"/isos/My Games/Ico \"PAL\".iso"_s;
};

}  // namespace

TEST_F(QueuedJobsTest, AddToJobQueueAppendsTheInstallAsTyped) {
    dialogs.answerFile(image);
    installUi().cmdISO->click();
    // The trailing blank and the dash must survive in both the row and the command line.
    installUi().txtGameName->setText(u"Ico – Edition "_s);
    installUi().txtGameStartup->clear();
    installUi().cmbType->setCurrentText(u"CD-ROM"_s);
    // Flag numbers are the index plus one, so entries 0 and 2 give +1+3.
    main().installPanel().compatMenu().flags()[0]->trigger();
    main().installPanel().compatMenu().flags()[2]->trigger();
    const int runs = env.toolRuns().size();
    installUi().cmdAddGame->click();

    ASSERT_EQ(context.jobs.count(), 1);
    EXPECT_EQ(row(1), (QStringList{u"Pending"_s, u"Install"_s, image, u"127.0.0.1"_s,
                                   u"Ico – Edition "_s, QString(), u"CD-ROM"_s, u"+1+3"_s}));
    const QString line = context.jobs.commandLine(1);
    EXPECT_EQ(SplitArguments(line), (QStringList{u"inject_cd"_s, u"127.0.0.1"_s,
                                                 u"Ico – Edition "_s, image, u""_s, u"+1+3"_s}))
        << qPrintable(line);
    // The empty startup keeps its place as a pair of quotes; without it +1+3 would move into the
    // startup's position.
    EXPECT_TRUE(line.endsWith(u" \"\" +1+3"_s));
    EXPECT_TRUE(queueButtonsEnabled());
    EXPECT_EQ(env.toolRuns().size(), runs) << "nothing runs until the queue does";
    EXPECT_EQ(main().tray().lastBalloon(), u"Job added to job queue"_s);
    // Ready for the next game.
    EXPECT_TRUE(installUi().txtISO->text().isEmpty());
    EXPECT_TRUE(installUi().txtGameName->text().isEmpty());
    EXPECT_EQ(installUi().cmbType->currentText(), u"DVD-ROM"_s);
    EXPECT_TRUE(main().installPanel().CompatFlagsArgument().isEmpty());

    // A disc in a drive, with the startup and the media type the tool read.
    chooseDrive();
    installUi().cmdAddGame->click();
    ASSERT_EQ(context.jobs.count(), 2);
    EXPECT_EQ(row(2), (QStringList{u"Pending"_s, u"Install"_s, u"cd0:"_s, u"127.0.0.1"_s, u"ICO"_s,
                                   u"SCUS_971.13"_s, u"CD-ROM"_s, QString()}));
    // With no flags chosen the last argument is left out altogether, not written as an empty one.
    EXPECT_EQ(context.jobs.commandLine(2), u"inject_cd 127.0.0.1 ICO cd0: SCUS_971.13"_s);
    EXPECT_EQ(installUi().cmbOptical->currentIndex(), -1);
}

TEST_F(QueuedJobsTest, AddToJobQueueNeedsASourceAndAName) {
    installUi().cmdAddGame->click();
    dialogs.answerFile(image);
    installUi().cmdISO->click();
    installUi().txtGameName->clear();
    installUi().cmdAddGame->click();
    installUi().optOptical->click();  // no drive chosen
    installUi().cmdAddGame->click();
    // The list is compared whole and in order, so each of the three refused clicks must give
    // exactly one message.
    EXPECT_EQ(dialogs.messages(),
              (QStringList{u"Please select an ISO to install."_s,
                           u"Please enter a name for the game to be added."_s,
                           u"Please select an optical drive with a PS2 game cd\\dvd in it."_s}));
    EXPECT_EQ(context.jobs.count(), 0);
    EXPECT_FALSE(queueButtonsEnabled());
}

TEST_F(QueuedJobsTest, MakeIsoQueuesADumpAndLeavesTheOldFileAsItIs) {
    WriteSetting(SettingKey::DefaultISO, env.dir());
    const QString target = env.dir() + u"Ico backup.iso"_s;
    {
        // The inner scope closes the file, so its bytes are written out before the job is queued
        // and the file is read again.
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older image");
    }
    chooseDrive();
    main().installPanel().compatMenu().flags()[1]->trigger();
    dialogs.answerFile(target);
    installUi().cmdMakeISO->click();

    ASSERT_EQ(dialogs.asked().size(), 1);
    const FileDialogRequest& asked = dialogs.asked()[0].file;
    EXPECT_EQ(asked.mode, FileDialogRequest::Mode::Save);
    EXPECT_TRUE(asked.confirmOverwrite) << "replaced once the dump has completed";
    EXPECT_EQ(asked.defaultSuffix, u"*.iso"_s);
    EXPECT_EQ(asked.fileName, u"ICO.iso"_s);
    EXPECT_EQ(asked.initialDirectory, env.dir());
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly)) << "nothing is deleted when the job is queued";
        EXPECT_EQ(old.readAll(), "an older image");
    }

    ASSERT_EQ(context.jobs.count(), 1);
    // For a dump the target column holds the file to write, not the console. Startup, media type
    // and flags stay empty although flag 2 is ticked.
    EXPECT_EQ(row(1), (QStringList{u"Pending"_s, u"Make ISO"_s, u"cd0:"_s, target, u"ICO"_s,
                                   QString(), QString(), QString()}));
    EXPECT_EQ(SplitArguments(context.jobs.commandLine(1)),
              (QStringList{u"dump"_s, u"cd0:"_s, target}));
    EXPECT_TRUE(queueButtonsEnabled());
    EXPECT_EQ(main().tray().lastBalloon(), u"Job added to job queue"_s);
    // Kept for an install of the same disc.
    EXPECT_EQ(installUi().txtGameName->text(), u"ICO"_s);
    EXPECT_EQ(installUi().cmbOptical->currentIndex(), 0);
    EXPECT_EQ(main().installPanel().CompatFlagsArgument(), u"+2"_s);

    // A name of blanks, or a cancelled dialog: nothing is queued.
    installUi().txtGameName->setText(u"   "_s);
    installUi().cmdMakeISO->click();
    EXPECT_EQ(dialogs.messages(), QStringList{u"Please enter a name for the game."_s});
    installUi().txtGameName->setText(u"../ICO"_s);
    dialogs.answerFile(std::nullopt);
    installUi().cmdMakeISO->click();
    // The slash in "../ICO" becomes an underscore, giving ".._ICO.iso", so the name cannot lead to
    // the parent folder.
    EXPECT_EQ(dialogs.asked().constLast().file.fileName, u".._ICO.iso"_s)
        << "the offered name stays in the folder";
    EXPECT_EQ(context.jobs.count(), 1);
}
