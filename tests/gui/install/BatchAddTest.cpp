#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "base/JobList.h"
#include "desktop/TrayIcon.h"
#include "exec/CommandLine.h"
#include "install/BatchAdd.h"
#include "install/CompatFlagsMenu.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::StandInDisc;
using test::StandInState;

namespace {

// Many images at once, through the Browse dialog, a folder and drops on the window.
class BatchAddTest : public test::ProgramFixture {
protected:
    // The folder name has a blank and a letter outside ASCII, so the paths put quoting and
    // encoding to the test. Beside the images lie a text file and a folder with one more image,
    // which must not be picked up by accident.
    void SetUp() override {
        images = env.dir() + u"My Games ü/"_s;
        QDir().mkpath(images);
        StandInState world;
        world.addConsole(u"127.0.0.1"_s, 65536);
        // Known discs, one that is no PS2 game; files not in the world read by their size.
        world.addImage(
            images + u"Ico.iso"_s,
            {.startup = u"SCUS_971.13"_s, .label = u"ICO"_s, .sizeKB = 655360, .type = u"CD"_s});
        world.addImage(images + u"Okami.iso"_s, {.startup = u"SLUS_215.15"_s,
                                                 .label = u"OKAMI"_s,
                                                 .sizeKB = 3000000,
                                                 .type = u"DVD"_s});
        world.addImage(images + u"Music.iso"_s,
                       {.label = u"MUSIC"_s, .sizeKB = 100000, .notPs2 = true});
        world.save(env.statePath());
        for (const QString& name : {u"Ico.iso"_s, u"Okami.iso"_s, u"Music.iso"_s,
                                    u"Shadow of the Colossus.ISO"_s, u"notes.txt"_s}) {
            QFile file(images + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        }
        QDir().mkpath(images + u"deeper"_s);
        QFile deeper(images + u"deeper/Deep.iso"_s);
        ASSERT_TRUE(deeper.open(QIODevice::WriteOnly));
        start();
        targetUi().cmdAttach->click();
    }
    QStringList names() {
        QStringList texts;
        // Job rows count from 1, so the last row is count() itself.
        for (int row = 1; row <= context.jobs.count(); ++row) {
            texts.append(context.jobs.text(row, JobList::Name));
        }
        return texts;
    }
    QList<QStringList> infoRuns() {
        QList<QStringList> runs;
        for (const QStringList& run : env.toolRuns()) {
            if (run.value(0) == u"cdvd_info2"_s) {
                runs.append(run);
            }
        }
        return runs;
    }
    QString images;
};

}  // namespace

// The panel is set to CD-ROM and +2 beforehand: the flag must go to both jobs, while the type must
// not. Of the four files chosen, one is no PS2 disc and one does not exist, which leaves two jobs.
TEST_F(BatchAddTest, SeveralFilesChosenAtOnceBecomeAJobEach) {
    installUi().cmbType->setCurrentText(u"CD-ROM"_s);
    main().installPanel().compatMenu().flags()[1]->trigger();
    dialogs.answerFiles(QStringList{images + u"Ico.iso"_s, images + u"Music.iso"_s,
                                    images + u"Okami.iso"_s, images + u"Gone.iso"_s});
    installUi().cmdISO->click();

    EXPECT_EQ(names(), (QStringList{u"ICO"_s, u"OKAMI"_s}));
    EXPECT_EQ(context.jobs.text(1, JobList::Startup), u"SCUS_971.13"_s);
    EXPECT_EQ(context.jobs.text(1, JobList::Type), u"CD-ROM"_s);
    EXPECT_EQ(context.jobs.text(1, JobList::Flags), u"+2"_s);
    // Each image as the type the tool read from it, whatever the panel shows.
    EXPECT_EQ(context.jobs.text(2, JobList::Type), u"DVD-ROM"_s);
    // Split back into arguments, the path with its blank must still be one word; otherwise the
    // tool would be handed two.
    EXPECT_EQ(SplitArguments(context.jobs.commandLine(2)),
              (QStringList{u"inject_dvd"_s, u"127.0.0.1"_s, u"OKAMI"_s, images + u"Okami.iso"_s,
                           u"SLUS_215.15"_s, u"+2"_s}));
    // The missing file and the one that is no game are handed to the tool too, hence four runs for
    // two jobs.
    EXPECT_EQ(infoRuns().size(), 4) << "each file read once";
    // One message for everything that could not be read, never one per file.
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].contains(u"Music.iso (not a PS2 game disc)"_s));
    EXPECT_TRUE(dialogs.messages()[0].contains(u"Gone.iso"_s));
    EXPECT_EQ(main().tray().lastBalloon(), u"2 jobs added to job queue"_s);
    EXPECT_TRUE(jobsUi().cmdStart->isEnabled());
    EXPECT_TRUE(installUi().txtISO->text().isEmpty()) << "the panel's own source is untouched";
}

// The extension counts whatever its case, so the .ISO file is taken. Music.iso is read but gives
// no job, which is why four readings make three jobs. The image the world does not know gets its
// file name in capitals as its title.
TEST_F(BatchAddTest, AFolderAddsItsImagesNotThoseOfItsFolders) {
    dialogs.answerFolder(images);
    main().installPanel().AddFolder();
    EXPECT_EQ(names(), (QStringList{u"ICO"_s, u"OKAMI"_s, u"SHADOW OF THE COLOSSUS"_s}));
    QStringList read;
    for (const QStringList& run : infoRuns()) {
        read.append(QFileInfo(run.value(1)).fileName());
    }
    EXPECT_EQ(read, (QStringList{u"Ico.iso"_s, u"Music.iso"_s, u"Okami.iso"_s,
                                 u"Shadow of the Colossus.ISO"_s}))
        << "image files only, in name order, not recursing";
}

TEST_F(BatchAddTest, TheReadingShowsItsProgressAndCanBeCancelled) {
    StandInState world = StandInState::Load(env.statePath());
    // Each reading is held up by 100 ms before the usual answer, so 30 files need about 3 s and
    // the timer finds the dialog long before the end.
    world.addScript({.verb = u"cdvd_info2"_s, .sleepMs = 100, .passThrough = true});
    world.save(env.statePath());
    QStringList files;
    for (int i = 0; i < 30; ++i) {
        // The same image thirty times: a repeated file is not dropped, so readings and jobs can be
        // counted against each other.
        files.append(images + u"Ico.iso"_s);
    }
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &main(), [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(window);
            // The object name tells this dialog from other progress dialogs. A value of 2 means
            // that two images are done, which the lower bound on the jobs below relies on.
            if (progress != nullptr &&
                progress->objectName() == QLatin1StringView(BatchAdd::kProgressName) &&
                progress->isVisible() && progress->value() >= 2) {
                seen = true;
                EXPECT_TRUE(progress->labelText().startsWith(u"Reading "_s));
                progress->cancel();
                poll.stop();
            }
        }
    });
    poll.start(10);
    dialogs.answerFiles(files);
    installUi().cmdISO->click();
    EXPECT_TRUE(seen);
    EXPECT_GE(context.jobs.count(), 2) << "what was read stays";
    EXPECT_LT(context.jobs.count(), 30) << "the rest is not read";
    // Equal counts mean that a reading already begun when the cancel came still gave its job and
    // was not thrown away.
    EXPECT_EQ(infoRuns().size(), context.jobs.count());
}

// The window shows a step at most every so often, yet the image being read is always named
// soon: a slow one after many quick ones does not leave an older name standing.
TEST_F(BatchAddTest, TheImageBeingReadIsNamedEvenAfterQuickOnes) {
    const QString slow = images + u"Okami.iso"_s;
    StandInState world = StandInState::Load(env.statePath());
    // The delay is tied to this one path by its args, so the twelve readings before it stay quick.
    world.addScript({.verb = u"cdvd_info2"_s,
                     .args = QStringList{slow},
                     .sleepMs = 1000,
                     .passThrough = true});
    world.save(env.statePath());
    QStringList files(12, images + u"Ico.iso"_s);
    files.append(slow);
    QString shownWhileSlow;
    int valueWhileSlow = -1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &main(), [&] {
        // The log holds 13 runs once the last reading has begun, and programRunning() is false
        // again when it ends; between the two the dialog must come to name the slow image.
        if (infoRuns().size() < files.size() || !main().StdIO().programRunning()) {
            return;  // the slow one has not begun, or has ended
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(window);
            if (progress != nullptr && progress->isVisible()) {
                // Each tick overwrites the one before, so the check is on what stood near the end
                // of the 1000 ms. A name shown a little late is allowed, one that never comes is
                // not.
                shownWhileSlow = progress->labelText();
                valueWhileSlow = progress->value();
            }
        }
    });
    poll.start(20);
    main().installPanel().QueueImages(files);
    EXPECT_EQ(shownWhileSlow, u"Reading 13 of 13: Okami.iso"_s);
    EXPECT_EQ(valueWhileSlow, 12);
    EXPECT_EQ(context.jobs.count(), 13);
}

// What is clicked while the images are read changes nothing: no other command runs, no image
// is read twice, and the window is usable once the reading ends.
TEST_F(BatchAddTest, ClicksWhileTheImagesAreReadChangeNothing) {
    StandInState world = StandInState::Load(env.statePath());
    world.addScript({.verb = u"cdvd_info2"_s, .sleepMs = 100, .passThrough = true});
    world.save(env.statePath());
    const qsizetype runsBefore = env.toolRuns().size();
    bool clicked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &main(), [&] {
        // Waits for the first reading to begin and then acts once. The flag is set before the
        // clicks, since one of them may handle events and let the timer fire again in here.
        if (clicked || infoRuns().isEmpty()) {
            return;
        }
        clicked = true;
        targetUi().cmdAttach->click();
        targetUi().txtIP->setFocus();
        QTest::keyClick(targetUi().txtIP, Qt::Key_Return);
        // These calls bypass the buttons, so disabling those would not be enough: the panel itself
        // must turn the calls down while images are read.
        main().installPanel().QueueImages({images + u"Okami.iso"_s});
        main().installPanel().AddFolder();
        installUi().optOptical->click();
    });
    poll.start(10);
    main().installPanel().QueueImages(
        {images + u"Ico.iso"_s, images + u"Okami.iso"_s, images + u"Shadow of the Colossus.ISO"_s});
    poll.stop();
    ASSERT_TRUE(clicked);
    EXPECT_EQ(names(), (QStringList{u"ICO"_s, u"OKAMI"_s, u"SHADOW OF THE COLOSSUS"_s}));
    EXPECT_EQ(env.toolRuns().size() - runsBefore, 3) << "the three readings and nothing else";
    EXPECT_TRUE(installUi().optISO->isChecked()) << "the source stays as it was";
    EXPECT_FALSE(main().gateway().busy());
    targetUi().cmdAttach->click();
    EXPECT_EQ(env.toolVerbs().constLast(), u"hdl_toc"_s) << "usable afterwards";
}

TEST_F(BatchAddTest, DroppedFilesGoWhereTheyBelong) {
    const auto urls = [](const QStringList& paths) {
        QList<QUrl> list;
        for (const QString& path : paths) {
            list.append(QUrl::fromLocalFile(path));
        }
        return list;
    };
    // A drop is taken or refused as a whole: one text file among images refuses it, as does a web
    // address or an empty list. The folder is taken although it holds a text file too.
    EXPECT_FALSE(MainWindow::CanTakeDrop(urls({images + u"notes.txt"_s})));
    EXPECT_FALSE(MainWindow::CanTakeDrop(urls({images + u"Ico.iso"_s, images + u"notes.txt"_s})));
    EXPECT_FALSE(MainWindow::CanTakeDrop({QUrl(u"https://example.org/game.iso"_s)}));
    EXPECT_FALSE(MainWindow::CanTakeDrop({}));
    EXPECT_TRUE(MainWindow::CanTakeDrop(urls({images})));

    // One image: the install panel's source, read as Browse reads it.
    main().TakeDrop(urls({images + u"Okami.iso"_s}));
    EXPECT_EQ(installUi().txtISO->text(), images + u"Okami.iso"_s);
    EXPECT_EQ(installUi().txtGameName->text(), u"OKAMI"_s);
    EXPECT_EQ(context.jobs.count(), 0);

    // Several, or a folder: the job queue.
    main().TakeDrop(urls({images + u"Ico.iso"_s, images + u"deeper"_s}));
    // The folder's image follows the file dropped before it. The single image dropped earlier left
    // no job, so these two are the whole queue.
    EXPECT_EQ(names(), (QStringList{u"ICO"_s, u"DEEP"_s}));
}
