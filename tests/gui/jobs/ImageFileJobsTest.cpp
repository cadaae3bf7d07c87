#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <functional>

#include "base/JobList.h"
#include "exec/CommandLine.h"
#include "exec/LocalWait.h"
#include "jobs/StatusWindow.h"
#include "support/GameListRows.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::StandInDisc;
using test::StandInGame;
using test::StandInState;
using DeviceKind = test::TestEnvironment::DeviceKind;

namespace {

const StandInDisc kIco{.startup = u"SCUS_971.13"_s, .label = u"ICO"_s, .sizeKB = 200000};
const StandInGame kOnDisk{
    .name = u"Ico \"PAL\""_s, .type = u"CD"_s, .sizeKB = 200000, .startup = u"SCES_501.23"_s};
const QByteArray kOlder = "an older image, kept until a new one is complete";

enum class Job { MakeIso, BackupToPc };

struct Case {
    Job job;
    const char* platform;
    const char* generation;
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info);

void PrintTo(const Case& c, std::ostream* out) {
    *out << (c.job == Job::MakeIso ? "Make ISO" : "Copy to PC") << ", " << c.platform << " "
         << c.generation;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.job == Job::MakeIso ? "MakeIso" : "BackupToPc") + "_" +
           info.param.platform;
}

// The jobs that write an image file, "Make ISO" (dump) and "Copy to PC" (extract), run by the
// real runner and the stand-in, whose tool takes only a file that does not exist yet: a file
// the user chose is never deleted for one, and is replaced only by an image that completed.
class ImageFileJobsTest : public test::ProgramFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        StandInState world;
        world.setPlatform(QString::fromLatin1(GetParam().platform))
            .setGeneration(QString::fromLatin1(GetParam().generation));
        world.addConsole(u"127.0.0.1"_s, 8192, test::ConsoleState::Up, {kOnDisk});
        const bool windows = QString::fromLatin1(GetParam().platform) == u"windows"_s;
        const QString drive = windows ? u"cd0:"_s
                                      : env.addBlockDevice(u"sr0"_s, kIco.sizeKB * 1024,
                                                           u"DVD-RW"_s, DeviceKind::Optical);
        world.addDrive(drive, kIco);
        world.setProgress({.reportsPerSecond = 50, .durationMs = 200, .flushIntervalMs = 0});
        world.save(env.statePath());
        start();
        targetUi().cmdAttach->click();
        ASSERT_EQ(test::GameRowCount(*browseUi().lstHD), 1);
        QFile file(chosen);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kOlder);
    }
    void change(const std::function<void(StandInState&)>& edit) {
        StandInState world = StandInState::Load(env.statePath());
        edit(world);
        world.save(env.statePath());
    }

    // The job appended as a user appends it, onto the chosen file.
    void queue() {
        dialogs.answerFile(chosen);
        if (GetParam().job == Job::MakeIso) {
            installUi().optOptical->click();
            installUi().cmbOptical->setCurrentIndex(0);
            installUi().cmdMakeISO->click();
        } else {
            test::MakeCurrentRow(*browseUi().lstHD, 0);
            browseUi().cmdBackupPC->click();
        }
        ASSERT_TRUE(dialogs.asked().constLast().file.confirmOverwrite);
    }
    QByteArray chosenContent() {
        QFile file(chosen);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }
    // The chosen file holds the image the job wrote: the stand-in's dump is an empty file, its
    // extract the game's own bytes (their size, and how they begin and end).
    void expectTheNewImage() {
        if (GetParam().job == Job::MakeIso) {
            EXPECT_EQ(chosenContent(), QByteArray()) << "the stand-in's dump, which is empty";
            return;
        }
        standin::GameBytes game(kOnDisk);
        const qint64 size = game.size();
        QByteArray start(65536, Qt::Uninitialized);
        QByteArray end(65536, Qt::Uninitialized);
        ASSERT_TRUE(game.read(0, start.data(), start.size()));
        ASSERT_TRUE(game.read(size - end.size(), end.data(), end.size()));
        QFile file(chosen);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.size(), size) << "the game's bytes";
        EXPECT_EQ(file.read(start.size()), start);
        ASSERT_TRUE(file.seek(size - end.size()));
        EXPECT_EQ(file.read(end.size()), end);
    }
    // What the folder of the chosen file holds besides it.
    QStringList besideChosen() {
        QStringList names = QDir(env.dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        names.removeIf([](const QString& name) {
            return !name.startsWith(u"gantrel-part-"_s) && !name.endsWith(u".iso"_s);
        });
        names.removeOne(QFileInfo(chosen).fileName());
        return names;
    }
    // The file the tool was last given to write.
    QString fileGiven() {
        for (qsizetype i = env.toolRuns().size() - 1; i >= 0; --i) {
            const QStringList run = env.toolRuns()[i];
            if (run.value(0) == u"dump"_s || run.value(0) == u"extract"_s) {
                return run.constLast();
            }
        }
        return QString();
    }
    void runQueue() {
        jobsUi().cmdStart->click();
        // A tool that was stopped has ended before the run ends, and so before its leftovers
        // are looked for.
        ASSERT_FALSE(main().StdIO().programRunning());
    }
    void duringTransfer(std::function<void()> action) {
        auto* poll = new QTimer(&main());
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, action] {
            if (!main().StdIO().Ready() && runState().transferActive &&
                status().ui().prgCurrent->value() > 0) {
                poll->stop();
                poll->deleteLater();
                action();
            }
        });
        poll->start(5);
    }

    const QString chosen = env.dir() + u"Ico backup.iso"_s;
};

const Case kCases[] = {{Job::MakeIso, "windows", "0.8.6"},
                       {Job::MakeIso, "linux", "0.9.2"},
                       {Job::BackupToPc, "windows", "0.8.6"},
                       {Job::BackupToPc, "linux", "0.9.2"}};

}  // namespace

TEST_P(ImageFileJobsTest, AnImageThereSurvivesQueuingRemovingAndClearingTheJob) {
    queue();
    ASSERT_EQ(context.jobs.count(), 1);
    EXPECT_EQ(SplitArguments(context.jobs.commandLine(1)).constLast(), chosen)
        << "the line names the chosen file";
    EXPECT_EQ(chosenContent(), kOlder) << "queued, never run";

    jobsUi().lstJob->setCurrentIndex(context.jobs.index(0, 0));
    jobsUi().cmdRemove->click();
    ASSERT_EQ(context.jobs.count(), 0);
    EXPECT_EQ(chosenContent(), kOlder) << "removed";

    queue();
    queue();
    dialogs.answerMessage(MessageAnswer::Yes);  // clearing jobs not yet run is asked
    jobsUi().cmdClear->click();
    ASSERT_EQ(context.jobs.count(), 0);
    EXPECT_EQ(chosenContent(), kOlder) << "cleared";
    EXPECT_TRUE(besideChosen().isEmpty());
}

TEST_P(ImageFileJobsTest, ACompleteRunReplacesTheImageThere) {
    queue();
    QString shown;
    duringTransfer([&] { shown = status().ui().lblJob->text(); });
    runQueue();
    EXPECT_EQ(context.jobs.result(1), u"Complete"_s);
    expectTheNewImage();
    // The tool wrote a file of its own beside the chosen one, which it would have refused.
    const QFileInfo given(fileGiven());
    EXPECT_EQ(given.fileName(), QFileInfo(chosen).fileName());
    EXPECT_EQ(QFileInfo(given.absolutePath()).absolutePath() + u'/', env.dir());
    EXPECT_TRUE(QFileInfo(given.absolutePath()).fileName().startsWith(u"gantrel-part-"_s));
    EXPECT_TRUE(besideChosen().isEmpty()) << "nothing left beside it";
    // What is stored, shown and edited is the line the job was queued with.
    EXPECT_EQ(SplitArguments(context.jobs.commandLine(1)).constLast(), chosen);
    EXPECT_EQ(shown, context.jobs.commandLine(1));
}

TEST_P(ImageFileJobsTest, AFailedRunLeavesTheImageThereAndNothingElse) {
    queue();
    change([](StandInState& world) { world.hostFreeMB = 10; });  // fails part way, or at once
    runQueue();
    EXPECT_EQ(context.jobs.result(1), u"Error (Insufficient disk space)"_s);
    EXPECT_EQ(chosenContent(), kOlder);
    EXPECT_TRUE(besideChosen().isEmpty()) << qPrintable(besideChosen().join(u' '));

    // A tool that says it is done but wrote nothing puts nothing in its place either.
    const QString verb = GetParam().job == Job::MakeIso ? u"dump"_s : u"extract"_s;
    change([&](StandInState& world) {
        world.hostFreeMB = -1;
        world.scripts.append({.verb = verb, .out = "100%\r"});
    });
    runQueue();
    EXPECT_EQ(context.jobs.result(1), u"Error (No file written)"_s);
    EXPECT_EQ(chosenContent(), kOlder);
}

TEST_P(ImageFileJobsTest, ACancelLeavesTheImageThereAndNothingElse) {
    queue();
    change([](StandInState& world) { world.progress.durationMs = 60000; });
    duringTransfer([this] { status().ui().cmdStop->click(); });
    runQueue();
    EXPECT_EQ(context.jobs.result(1), u"Aborted"_s);
    EXPECT_EQ(chosenContent(), kOlder);
    EXPECT_TRUE(besideChosen().isEmpty()) << qPrintable(besideChosen().join(u' '));

    // The next start runs it again, to its end.
    change([](StandInState& world) { world.progress.durationMs = 200; });
    runQueue();
    EXPECT_EQ(context.jobs.result(1), u"Complete"_s);
    expectTheNewImage();
}

TEST_P(ImageFileJobsTest, AnEditedLineNeverReplacesAFileTheUserDidNotChoose) {
    const QString other = env.dir() + u"Another game.iso"_s;
    {
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("another game");
    }
    queue();
    QStringList line = SplitArguments(context.jobs.commandLine(1));
    line.last() = other;
    context.jobs.setCommandLine(1, JoinArguments(line));
    runQueue();
    EXPECT_EQ(fileGiven(), other) << "given as it stands: the tool refuses an existing file";
    EXPECT_EQ(context.jobs.result(1), u"Error (File already exists)"_s);
    QFile kept(other);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "another game");
    EXPECT_EQ(chosenContent(), kOlder);

    // A new file of its own name is written aside all the same.
    line.last() = env.dir() + u"New.iso"_s;
    context.jobs.setCommandLine(1, JoinArguments(line));
    runQueue();
    EXPECT_EQ(context.jobs.result(1), u"Complete"_s);
    EXPECT_NE(fileGiven(), line.last());
    EXPECT_TRUE(QFileInfo(line.last()).isFile());

    // A folder that is not there takes no file: the tool is not given it.
    const qsizetype runs = env.toolRuns().size();
    line.last() = env.dir() + u"missing/New.iso"_s;
    context.jobs.setCommandLine(1, JoinArguments(line));
    context.jobs.setResult(1, u"Pending"_s);
    runQueue();
    EXPECT_EQ(context.jobs.result(1), u"Error (Folder not writable)"_s);
    for (qsizetype i = runs; i < env.toolRuns().size(); ++i) {
        EXPECT_NE(env.toolRuns()[i].value(0), line.value(0)) << "nothing written, nothing run";
    }
}

INSTANTIATE_TEST_SUITE_P(Jobs, ImageFileJobsTest, ::testing::ValuesIn(kCases), CaseName);
