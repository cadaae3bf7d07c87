#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

#include "app/AppContext.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "base/DialogService.h"
#include "base/JobList.h"
#include "jobs/JobQueuePanel.h"
#include "settings/ToolConfigFile.h"
#include "support/ScriptedDialogService.h"
#include "support/TestEnvironment.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

namespace {

// The job queue across the program's end: each start is a run of its own (its own list and
// windows) in the same program folder, as when the user starts the program again.
class QueueSurvivesTest : public ::testing::Test {
protected:
    struct Program {
        explicit Program(DialogService& dialogs) : context(dialogs) {
            windows = StartGantrel(context);
            windows.main->setEndProgram([] {});
            windows.main->ui().optJobQueue->click();
        }
        AppContext context;
        ProgramWindows windows;
    };

    void SetUp() override {
        // The tool's own configuration file, as after its first run: without it every start
        // after the first asks for the folder it lies in.
        QFile conf(env.homePath() + u'/' + ToolConfigFileName());
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    }
    void TearDown() override { stop(); }

    void start() {
        stop();
        m_program = std::make_unique<Program>(dialogs);
    }
    void stop() { m_program.reset(); }

    JobList& jobs() { return m_program->context.jobs; }
    Ui::JobQueueFrame& jobsUi() { return m_program->windows.main->jobQueuePanel().ui(); }
    QTreeView& list() { return *jobsUi().lstJob; }
    bool buttonsEnabled() {
        const bool start = jobsUi().cmdStart->isEnabled();
        EXPECT_EQ(jobsUi().cmdRemove->isEnabled(), start);
        EXPECT_EQ(jobsUi().cmdClear->isEnabled(), start);
        return start;
    }
    void pressOn(int row, Qt::MouseButton button) {
        const QRect cell = list().visualRect(jobs().index(row - 1, 0));
        QTest::mousePress(list().viewport(), button, {}, cell.center());
        QTest::mouseRelease(list().viewport(), button, {}, cell.center());
    }
    // Jobs queued the way the install panel queues them.
    void addJobs(int count) {
        for (int i = 1; i <= count; ++i) {
            const QString name = u"Ōkami \"Disc "_s + QString::number(i) + u"\""_s;
            jobs().AddJob({u"Install"_s, u"/isos/My Game "_s + QString::number(i) + u".iso"_s,
                           u"127.0.0.1"_s, name, u"SLUS_215.15"_s, u"DVD-ROM"_s, u"+2"_s},
                          u"inject_dvd 127.0.0.1 \"Ōkami \\\"Disc "_s + QString::number(i) +
                              u"\\\"\" \"/isos/My Game.iso\" SLUS_215.15"_s);
        }
    }
    // Every row: its eight texts and its command line.
    QList<QStringList> rows() {
        QList<QStringList> all;
        for (int row = 1; row <= jobs().count(); ++row) {
            QStringList texts;
            for (int c = JobList::Result; c < JobList::ColumnCount; ++c) {
                texts.append(jobs().text(row, static_cast<JobList::Column>(c)));
            }
            texts.append(jobs().commandLine(row));
            all.append(texts);
        }
        return all;
    }

    QString jobsPath() const { return env.dir() + u"jobs.json"_s; }
    QByteArray stored() const {
        QFile file(jobsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void store(const QByteArray& bytes) {
        QFile file(jobsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    test::TestEnvironment env;
    test::ScriptedDialogService dialogs;

private:
    std::unique_ptr<Program> m_program;
};

}  // namespace

TEST_F(QueueSurvivesTest, EveryJobItsResultAndItsCommandLineComeBack) {
    start();
    EXPECT_EQ(jobs().count(), 0) << "a first start has no queue";
    EXPECT_FALSE(buttonsEnabled());
    addJobs(4);

    // The command line edited as the user edits it, and a job removed with the button.
    dialogs.answerInput(u"inject_dvd hdd2: \"Ōkami – 大神\" \"/isos/My Game 2.iso\""_s);
    pressOn(2, Qt::RightButton);
    pressOn(4, Qt::LeftButton);
    jobsUi().cmdRemove->click();
    jobs().setResult(1, u"Complete"_s);
    jobs().setResult(2, u"Error (Dual-Layer DVD?)"_s);
    // The program ends while the third job runs.
    jobs().setResult(3, u"Active"_s);
    QList<QStringList> expected = rows();
    ASSERT_EQ(expected.size(), 3);
    expected[2][JobList::Result] = u"Pending"_s;
    dialogs.clear();

    start();
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(jobs().commandLine(2),
              u"inject_dvd hdd2: \"Ōkami – 大神\" \"/isos/My Game 2.iso\""_s);
    EXPECT_TRUE(buttonsEnabled()) << "the loaded rows enable the queue's buttons";
    EXPECT_TRUE(dialogs.asked().isEmpty());
    EXPECT_TRUE(QFile::exists(env.configPath())) << "beside the settings";

    // And again: a start that changed nothing keeps the queue as it is.
    start();
    EXPECT_EQ(rows(), expected);
}

TEST_F(QueueSurvivesTest, ClearJobsLeavesAnEmptyQueueAfterARestart) {
    start();
    addJobs(2);
    start();
    ASSERT_EQ(jobs().count(), 2);
    dialogs.answerMessage(MessageAnswer::Yes);  // clearing jobs not yet run is asked
    jobsUi().cmdClear->click();
    dialogs.clear();

    start();
    EXPECT_EQ(jobs().count(), 0);
    EXPECT_FALSE(buttonsEnabled());
    EXPECT_TRUE(dialogs.asked().isEmpty()) << "an empty queue is no damage";
    EXPECT_TRUE(QFile::exists(jobsPath())) << "kept as an empty list";
}

TEST_F(QueueSurvivesTest, ADamagedFileIsToldOfOnceAtStartAndKeptUntilTheQueueChanges) {
    start();
    addJobs(3);
    stop();
    const QByteArray whole = stored();
    // Jobs stand one to a line, from the fifth line on.
    const auto rowLine = [&whole](int row) {
        qsizetype at = 0;
        for (int line = 0; line < 3 + row; ++line) {
            at = whole.indexOf('\n', at) + 1;
        }
        return at;
    };
    const QString kept = u" The file "_s + QDir::toNativeSeparators(jobsPath()) +
                         u" is kept as it was until the queue changes."_s;
    struct Case {
        const char* what;
        QByteArray bytes;
        int rowsBack;
        QString message;
    };
    const Case cases[] = {
        {"cut in the second job", whole.first(rowLine(2) + 40), 1,
         u"The saved job queue is damaged: 2 jobs could not be read and are lost."_s + kept},
        {"cut in the last job", whole.first(rowLine(3) + 5), 2,
         u"The saved job queue is damaged: 1 job could not be read and is lost."_s + kept},
        {"garbage", "\x01garbage}", 0,
         u"The saved job queue could not be read; the queue starts empty."_s + kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store(c.bytes);
        for (int round = 0; round < 2; ++round) {
            dialogs.clear();
            start();
            ASSERT_EQ(dialogs.messageRequests().size(), 1);
            EXPECT_EQ(dialogs.messageRequests()[0].text, c.message);
            EXPECT_EQ(dialogs.messageRequests()[0].icon, MessageIcon::Warning);
            EXPECT_EQ(jobs().count(), c.rowsBack);
            EXPECT_EQ(buttonsEnabled(), c.rowsBack > 0);
            EXPECT_EQ(stored(), c.bytes) << "no change, no save";
        }

        // The first change writes the queue whole; the next start has nothing to tell.
        addJobs(1);
        const QList<QStringList> expected = rows();
        dialogs.clear();
        start();
        EXPECT_TRUE(dialogs.asked().isEmpty());
        EXPECT_EQ(rows(), expected);
        EXPECT_EQ(jobs().count(), c.rowsBack + 1);
    }
}
