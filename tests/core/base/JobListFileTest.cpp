/*
 * Checks that a JobList survives being saved to a JSON file and loaded again, and what is rescued
 * when that file is damaged. Rows go through Fill into a list, SaveJobList writes it, LoadJobList
 * fills a fresh list, and Snapshot turns that back into rows to compare. The damage tests cut or
 * replace the stored bytes and check both the rows and the counts in JobListLoad. The last tests
 * attach a JobListKeeper to a list, change the list, and look at the file to see when a save took
 * place.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <iterator>

#include "base/JobList.h"
#include "base/JobListFile.h"
#include "support/QtPrinters.h"

using namespace Qt::StringLiterals;

namespace gantrel {
namespace {

// A job as the list holds it: the eight texts, then the command line.
using Row = QStringList;

// Blanks, quotes, backslashes, brackets left open or closed inside texts, letters beyond ASCII,
// line breaks and empty texts: what a JSON writer or a reader of a cut file could get wrong.
const QList<Row> kRows = {
    {u"Complete"_s, u"Install"_s, u"/home/user/My Games/Ratchet & Clank.iso"_s, u"127.0.0.1"_s,
     u"Ratchet & Clank"_s, u"SCUS_971.99"_s, u"DVD-ROM"_s, u"+1+3"_s,
     u"inject_dvd 127.0.0.1 \"Ratchet & Clank\" \"/home/user/My Games/Ratchet & Clank.iso\" "
     u"SCUS_971.99 *u4"_s},
    {u"Error (Dual-Layer DVD?)"_s,
     u"Copy to HDD"_s,
     u"C:\\ISO\\Game \"1}\" [EU.iso"_s,
     u"hdd2:"_s,
     u"Game \"1}\" [EU"_s,
     {},
     {},
     {},
     u"inject_dvd hdd2: \"Game \\\"1}\\\" [EU\" \"C:\\ISO\\Game.iso\""_s},
    {u"Active"_s,
     u"Make ISO"_s,
     u"cd0:"_s,
     u"/tmp/Ōkami – 大神.iso"_s,
     u"Ōkami 大神 🐺"_s,
     u"SLUS_215.15"_s,
     u"CD-ROM"_s,
     {},
     u"dump cd0: \"/tmp/Ōkami – 大神.iso\"\r\nnext\tline"_s},
    {u"Aborted"_s, u"  blanks around  "_s, {}, {}, {}, {}, {}, {}, {}},
};

// The rows as they come back: a job that was running is to run again.
QList<Row> Reloaded(QList<Row> rows) {
    // The rows were passed by value, so the shared kRows stays as it is. Only "Active" changes:
    // the third row of kRows comes back as "Pending", while "Aborted" and the error text are kept.
    for (Row& row : rows) {
        if (row[JobList::Result] == u"Active"_s) {
            row[JobList::Result] = u"Pending"_s;
        }
    }
    return rows;
}

// Adds to what the list already holds, so tests can call it several times to grow one queue.
// AddJob takes no result and returns the new job's row, counted from 1, which is why r[0] is set
// in a second call.
void Fill(JobList& jobs, const QList<Row>& rows) {
    for (const Row& r : rows) {
        const int row = jobs.AddJob(JobDescription{r[1], r[2], r[3], r[4], r[5], r[6], r[7]}, r[8]);
        jobs.setResult(row, r[JobList::Result]);
    }
}

// The reverse of Fill: the columns from Result up to ColumnCount, then the command line, give nine
// texts in the order of a Row. Job rows run from 1 to count() inclusive.
QList<Row> Snapshot(const JobList& jobs) {
    QList<Row> rows;
    for (int row = 1; row <= jobs.count(); ++row) {
        Row texts;
        for (int c = JobList::Result; c < JobList::ColumnCount; ++c) {
            texts.append(jobs.text(row, static_cast<JobList::Column>(c)));
        }
        texts.append(jobs.commandLine(row));
        rows.append(texts);
    }
    return rows;
}

// Where line `line` of the bytes begins (0 for the first).
qsizetype LineStart(const QByteArray& bytes, int line) {
    qsizetype at = 0;
    for (int i = 0; i < line; ++i) {
        at = bytes.indexOf('\n', at) + 1;
    }
    return at;
}

// One complete job with all nine keys, three of them holding empty texts. OnlyWholeJobsAreRead
// makes its variants by replacing parts of this text, so its patterns have to match the spelling
// and spacing here; a replace that finds nothing would leave the job whole.
const QByteArray kWholeRow =
    R"({"result":"Complete","task":"T","source":"S","destination":"D","name":"N",)"
    R"("startup":"","type":"","flags":"","commandLine":"c"})";

class JobListFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(u"jobs.json"_s);
    }

    // Writes the bytes unchanged over any earlier content, so a test can put a damaged document in
    // the place where the loader looks.
    void Store(const QByteArray& bytes) {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Gives empty bytes when the file cannot be opened, the same as for an empty file.
    QByteArray Stored() const {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The whole list written by the program.
    QByteArray Saved(const QList<Row>& rows) {
        JobList jobs;
        Fill(jobs, rows);
        // Not ASSERT_TRUE, because GoogleTest's fatal checks return without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(SaveJobList(jobs, path_));
        return Stored();
    }

    // What a fresh list holds after loading the file.
    QList<Row> Loaded(JobListLoad* load = nullptr) const {
        JobList jobs;
        const JobListLoad result = LoadJobList(path_, jobs);
        // The rows are enough for many tests; those that also check the counts and flags of the
        // load pass a pointer.
        if (load != nullptr) {
            *load = result;
        }
        return Snapshot(jobs);
    }

    // Hidden entries are listed too, so a temporary file left behind by a save would show up.
    QStringList Entries() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir_;
    QString path_;
};

TEST_F(JobListFileTest, EveryJobComesBackAsItWasButARunningOneIsPendingAgain) {
    const QByteArray bytes = Saved(kRows);
    EXPECT_EQ(Entries(), QStringList{u"jobs.json"_s}) << "replaced in one step, nothing left over";

    // The document: its version, the count, and each job under its keys.
    const QJsonObject document = QJsonDocument::fromJson(bytes).object();
    // The bytes are parsed with Qt's own JSON reader instead of LoadJobList, so a mistake shared
    // by the saver and the loader would not go unnoticed.
    EXPECT_EQ(document.value(u"version"_s).toInt(), 1);
    EXPECT_EQ(document.value(u"count"_s).toInt(), 4);
    const QJsonArray saved = document.value(u"jobs"_s).toArray();
    ASSERT_EQ(saved.size(), 4);
    EXPECT_EQ(saved[2].toObject().value(u"result"_s).toString(), u"Active"_s)
        << "saved as it is; only a load makes it Pending";
    // The second job's command line holds quotes and backslashes, so it matches only if the
    // escaping in the file is right.
    EXPECT_EQ(saved[1].toObject().value(u"commandLine"_s).toString(), kRows[1][8]);

    JobListLoad load;
    EXPECT_EQ(Loaded(&load), Reloaded(kRows));
    EXPECT_EQ(load.rowsRead, 4);
    EXPECT_EQ(load.rowsLost, 0);
    EXPECT_FALSE(load.damaged());
}

// What a read-back made of a job is kept: a later start passes those jobs over.
TEST_F(JobListFileTest, TheResultsOfAReadBackComeBackAsTheyWere) {
    const QList<Row> rows = {
        {u"Complete (verified)"_s,
         u"Install"_s,
         u"/isos/a.iso"_s,
         u"127.0.0.1"_s,
         u"A"_s,
         {},
         {},
         {},
         u"inject_dvd 127.0.0.1 A /isos/a.iso"_s},
        {u"Complete (not verified: no room for the read-back)"_s,
         u"Copy to HDD"_s,
         u"hdd1:"_s,
         u"hdd2:"_s,
         u"B"_s,
         {},
         {},
         {},
         u"inject_dvd hdd2: B B@hdd1:"_s},
        {u"Error (Verify failed: differs from the image at byte 1048577)"_s,
         u"Install"_s,
         u"/isos/c.iso"_s,
         u"127.0.0.1"_s,
         u"C"_s,
         {},
         {},
         {},
         u"inject_dvd 127.0.0.1 C /isos/c.iso"_s},
    };
    // None of these rows is "Active", so they are compared as they stand, without Reloaded.
    Saved(rows);
    EXPECT_EQ(Loaded(), rows);
}

// A missing file differs from an empty one: this load is not damaged, while a file cut down to
// nothing counts as unreadable in the next test.
TEST_F(JobListFileTest, AMissingFileIsAnEmptyQueueAndNothingToTell) {
    JobListLoad load;
    EXPECT_TRUE(Loaded(&load).isEmpty());
    EXPECT_EQ(load.rowsRead, 0);
    EXPECT_FALSE(load.damaged());
    EXPECT_TRUE(Entries().isEmpty()) << "a load creates nothing";
}

TEST_F(JobListFileTest, AFileCutShortGivesBackTheJobsBeforeTheCut) {
    // The layout: "{", version, count, "jobs": [, one job to a line (lines 4 to 7), "]", "}".
    const QByteArray whole = Saved(kRows);
    const QList<Row> expected = Reloaded(kRows);
    // `cut` tells how many bytes to keep. Once the array has been reached, `lost` is the count
    // saved in the header less the jobs read: a cut after the first of four jobs gives 1 read and
    // 3 lost. A cut before that leaves the file unreadable with 0 lost.
    struct Case {
        const char* where;
        std::function<qsizetype(const QByteArray&)> cut;
        int read;
        int lost;
        bool unreadable;
    };
    // The line start less 2 drops a job's comma and line feed, so the bytes end on its brace. The
    // cut after "1}" ends on a brace within a text, which must not pass for the end of the job.
    // The cut in "大" keeps one of its three UTF-8 bytes. Cuts after the fourth job lose no rows,
    // though the document is not closed.
    const Case cases[] = {
        {"nothing left", [](const QByteArray&) { return 0; }, 0, 0, true},
        {"inside the header", [](const QByteArray& b) { return LineStart(b, 2) + 4; }, 0, 0, true},
        {"just after the array opens", [](const QByteArray& b) { return LineStart(b, 4); }, 0, 4,
         false},
        {"inside the first job", [](const QByteArray& b) { return LineStart(b, 4) + 30; }, 0, 4,
         false},
        {"right after the first job's brace",
         [](const QByteArray& b) { return LineStart(b, 5) - 2; }, 1, 3, false},
        {"after the first job's line", [](const QByteArray& b) { return LineStart(b, 5); }, 1, 3,
         false},
        {"after an escaping backslash in the second job",
         [](const QByteArray& b) { return b.indexOf("\\\"", LineStart(b, 5)) + 1; }, 1, 3, false},
        {"after a brace inside a text of the second job",
         [](const QByteArray& b) { return b.indexOf("1}", LineStart(b, 5)) + 2; }, 1, 3, false},
        {"inside a letter of the third job",
         [](const QByteArray& b) { return b.indexOf("大", LineStart(b, 6)) + 1; }, 2, 2, false},
        {"before the last job", [](const QByteArray& b) { return LineStart(b, 7); }, 3, 1, false},
        {"before the array closes", [](const QByteArray& b) { return LineStart(b, 8); }, 4, 0,
         false},
        {"before the last brace", [](const QByteArray& b) { return LineStart(b, 9); }, 4, 0, false},
        {"before the last line end", [](const QByteArray& b) { return b.size() - 1; }, 4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const qsizetype cut = c.cut(whole);
        // The offset must lie inside the document, so that at least one byte is really cut off.
        ASSERT_GE(cut, 0);
        ASSERT_LT(cut, whole.size());
        Store(whole.first(cut));
        JobListLoad load;
        EXPECT_EQ(Loaded(&load), expected.first(c.read));
        EXPECT_EQ(load.rowsRead, c.read);
        EXPECT_EQ(load.rowsLost, c.lost);
        EXPECT_EQ(load.unreadable, c.unreadable);
        EXPECT_EQ(Stored(), whole.first(cut)) << "a load leaves the file as it was";
    }
}

// The version has to be the number 1: a 2, the text "1", 1.5 or no version at all makes the file
// unreadable, even around a whole job. So does a "jobs" value that is missing or is no array.
TEST_F(JobListFileTest, GarbageGivesNoJobs) {
    // The third entry needs QByteArrayLiteral because it holds a zero byte; a QByteArray made from
    // a plain C string would end there.
    const QByteArray cases[] = {
        "",
        " \r\n\t\n",
        QByteArrayLiteral("\xff\xfe\x00garbage\x01{[\""),
        "[1, 2, 3]",
        "null",
        "{\"version\": 2, \"count\": 1, \"jobs\": [" + kWholeRow + "]}",  // another version
        "{\"version\": \"1\", \"count\": 1, \"jobs\": [" + kWholeRow + "]}",
        "{\"version\": 1.5, \"count\": 1, \"jobs\": [" + kWholeRow + "]}",
        "{\"count\": 1, \"jobs\": [" + kWholeRow + "]}",
        "{\"version\": 1, \"count\": 1, \"jobs\": " + kWholeRow + "}",
        "{\"version\": 1, \"count\": 1}",
        "{\"jobs\": [" + kWholeRow,
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toStdString());
        Store(bytes);
        JobListLoad load;
        EXPECT_TRUE(Loaded(&load).isEmpty());
        EXPECT_TRUE(load.unreadable);
        EXPECT_EQ(load.rowsRead, 0);
        // An unreadable file counts as damaged even though no row was read from it.
        EXPECT_TRUE(load.damaged());
    }
}

// Something is there but cannot be read as a file, so it must not pass for the missing file that
// means an empty queue. Saving over it has to fail as well.
TEST_F(JobListFileTest, AFolderInTheFilesPlaceIsUnreadable) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(u"jobs.json"_s));
    JobListLoad load;
    EXPECT_TRUE(Loaded(&load).isEmpty());
    EXPECT_TRUE(load.unreadable);
    JobList jobs;
    Fill(jobs, kRows);
    EXPECT_FALSE(SaveJobList(jobs, path_));
}

// A job counts when its keys are all present with text values; unknown keys do no harm. In a
// document that parses, the lost rows are the array entries that are no whole job, such as the
// three beside the good one in the fourth case. In the broken last case they come from the header:
// count 2 less 1 read leaves 1.
TEST_F(JobListFileTest, OnlyWholeJobsAreRead) {
    QByteArray wrongType = kWholeRow;
    wrongType.replace("\"name\":\"N\"", "\"name\":5");
    QByteArray missingKey = kWholeRow;
    missingKey.replace(",\"commandLine\":\"c\"", "");
    QByteArray extraKey = kWholeRow;
    extraKey.replace("\"result\"", "\"note\":\"later\",\"result\"");
    struct Case {
        QByteArray jobs;
        int read;
        int lost;
    };
    const Case cases[] = {
        {kWholeRow + ",{\"result\":\"Pending\"}", 1, 1},
        {wrongType + "," + kWholeRow, 1, 1},
        {missingKey + "," + kWholeRow, 1, 1},
        {"\"text\"," + kWholeRow + ",[],7", 1, 3},
        {extraKey, 1, 0},  // what a later program adds is passed over
        // Cut and broken: the rows before the break.
        {kWholeRow + ",{\"result\":]", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jobs.toStdString());
        // The count is 2 in each case, yet `extraKey` with its single job expects 0 lost, so the
        // count does not matter while the document itself is whole.
        Store("{\"version\": 1, \"count\": 2, \"jobs\": [" + c.jobs + "]}");
        JobListLoad load;
        const QList<Row> rows = Loaded(&load);
        EXPECT_EQ(load.rowsRead, c.read);
        EXPECT_EQ(load.rowsLost, c.lost);
        EXPECT_FALSE(load.unreadable);
        // Must stop the test on a mismatch, since rows[0] below would be out of range in an empty
        // list.
        ASSERT_EQ(rows.size(), c.read);
        EXPECT_EQ(rows[0],
                  (Row{u"Complete"_s, u"T"_s, u"S"_s, u"D"_s, u"N"_s, {}, {}, {}, u"c"_s}));
    }
}

TEST_F(JobListFileTest, AReadOnlyFileOrFolderKeepsTheOldList) {
    // The old file holds one job and the list to save holds four, so a save that got through would
    // change the bytes.
    const QByteArray before = Saved(kRows.first(1));
    JobList jobs;
    Fill(jobs, kRows);
    const QFileDevice::Permissions readOnlyFile =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions readOnlyFolder =
        readOnlyFile | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    // Decided from the write bits, so it holds even for a process with every right (root).
    const struct {
        const char* what;
        QString path;
        QFileDevice::Permissions readOnly;
    } cases[] = {{"file", path_, readOnlyFile}, {"folder", dir_.path(), readOnlyFolder}};
    // Each round restricts just one of the two. With the file read-only, the folder would still
    // allow a replacement, but the save has to refuse; with the folder read-only, the file's own
    // write bits do not help. Permissions are restored before the checks, so the next round starts
    // from the normal state.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QFileDevice::Permissions permissions = QFile::permissions(c.path);
        ASSERT_TRUE(QFile::setPermissions(c.path, c.readOnly));
        const bool saved = SaveJobList(jobs, path_);
        const QStringList entries = Entries();
        QFile::setPermissions(c.path, permissions);
        EXPECT_FALSE(saved);
        EXPECT_EQ(Stored(), before);
        EXPECT_EQ(entries, QStringList{u"jobs.json"_s});
    }
    // A save into a folder that does not exist reports failure as well.
    EXPECT_FALSE(SaveJobList(jobs, dir_.filePath(u"no such folder/jobs.json"_s)));
}

// The list has two rows, so the call for row 3 must change nothing and send no signal. The one
// signal carries the row, counted from 1.
TEST_F(JobListFileTest, TheListTellsOfACommandLineChange) {
    JobList jobs;
    Fill(jobs, kRows.first(2));
    QSignalSpy spy(&jobs, &JobList::commandLineChanged);
    jobs.setCommandLine(2, u"dump cd0: x.iso"_s);
    jobs.setCommandLine(3, u"no such row"_s);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][0].toInt(), 2);
    EXPECT_EQ(jobs.commandLine(2), u"dump cd0: x.iso"_s);
}

TEST_F(JobListFileTest, TheKeeperSavesEveryChange) {
    JobList jobs;
    JobListKeeper keeper(jobs, path_);
    // The steps build on one another: three jobs are added, the second is changed twice, then the
    // first is removed and the rest cleared. None of the jobs is "Active", since such a row would
    // load as "Pending" and no longer match the list.
    const std::function<void(JobList&)> changes[] = {
        [](JobList& j) { Fill(j, kRows.first(1)); },
        [](JobList& j) { j.AddJob(u"Install"_s, u"a.iso"_s, {}, u"A"_s, {}, {}, {}); },
        [](JobList& j) { Fill(j, kRows.sliced(1, 1)); },
        [](JobList& j) { j.setResult(2, u"Complete"_s); },
        [](JobList& j) { j.setCommandLine(2, u"inject_dvd hdd1: A a.iso"_s); },
        [](JobList& j) { j.removeJob(1); },
        [](JobList& j) { j.clearJobs(); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        changes[i](jobs);
        JobListLoad load;
        // No save is asked for here: the file can match only if the keeper wrote it in response to
        // the change just made.
        EXPECT_EQ(Loaded(&load), Snapshot(jobs));
        EXPECT_FALSE(load.damaged());
    }
    // An empty queue is an empty list of jobs, not a missing file.
    const QJsonValue saved = QJsonDocument::fromJson(Stored()).object().value(u"jobs"_s);
    EXPECT_TRUE(saved.isArray() && saved.toArray().isEmpty());
}

TEST_F(JobListFileTest, ABatchIsSavedNowAndThenAndWhenItsOutermostScopeEnds) {
    JobList jobs;
    JobListKeeper keeper(jobs, path_);
    // Long enough not to run out during the test, so within a batch a write cannot be put down to
    // the interval.
    keeper.setBatchSaveInterval(3'600'000);
    Fill(jobs, kRows.first(1));
    // The first job was added outside any batch and was therefore saved at once; this is the state
    // the file must keep during the batch below.
    const QByteArray before = Stored();
    {
        const JobListBatch outer(jobs);
        Fill(jobs, kRows.sliced(1, 1));
        {
            // The end of this inner scope must not cause a save, because the outer batch is still
            // open. The scopes are named objects so that they last until their closing brace.
            const JobListBatch inner(jobs);
            jobs.AddJob(u"Install"_s, u"b.iso"_s, {}, u"B"_s, {}, {}, {});
        }
        EXPECT_EQ(Stored(), before) << "nothing is written within the interval";
        jobs.setResult(1, u"Complete"_s);
    }
    // The end of the outer scope has written all that was held back: both added jobs and the new
    // result of row 1.
    EXPECT_EQ(Loaded(), Snapshot(jobs));

    // Once the interval has passed, a change within the batch is saved.
    keeper.setBatchSaveInterval(0);
    {
        const JobListBatch batch(jobs);
        jobs.setResult(2, u"Complete"_s);
        // Checked before the scope closes, so this save comes from the interval of 0 and not from
        // the end of the batch.
        EXPECT_EQ(Loaded(), Snapshot(jobs));
    }

    // A batch cut short by the end of the program keeps its rows.
    keeper.setBatchSaveInterval(3'600'000);
    // Opened without a scope object, so no destructor will end this batch. FinishBatches has to
    // close it and write the held-back row, which brings the queue to four jobs.
    jobs.BeginBatch();
    Fill(jobs, kRows.sliced(3, 1));
    jobs.FinishBatches();
    EXPECT_FALSE(jobs.inBatch());
    EXPECT_EQ(Loaded(), Snapshot(jobs));
    EXPECT_EQ(jobs.count(), 4);
}

TEST_F(JobListFileTest, TheKeeperKeepsADamagedFileUntilTheQueueChanges) {
    const QByteArray whole = Saved(kRows);
    const QByteArray cut = whole.first(LineStart(whole, 6) + 10);
    Store(cut);
    JobList jobs;
    JobListKeeper keeper(jobs, path_);
    // Loading fills the very list that the keeper watches. If those added rows counted as changes,
    // the damaged file would be overwritten at once and the rest of its content would be gone.
    const JobListLoad load = keeper.Load();
    EXPECT_EQ(load.rowsRead, 2);
    EXPECT_EQ(load.rowsLost, 2);
    EXPECT_EQ(Snapshot(jobs), kRows.first(2));
    EXPECT_EQ(Stored(), cut) << "the loaded rows are no change";

    // The first real change replaces the damaged file with the two rescued jobs, so the next load
    // finds a whole document with nothing lost.
    jobs.setResult(2, u"Pending"_s);
    JobListLoad after;
    EXPECT_EQ(Loaded(&after), Snapshot(jobs));
    EXPECT_FALSE(after.damaged()) << "a change writes the list whole";
}

TEST_F(JobListFileTest, ASaveThatFailedIsMadeGoodByTheNextChange) {
    JobList jobs;
    JobListKeeper keeper(jobs, path_);
    Fill(jobs, kRows.first(1));
    const QFileDevice::Permissions permissions = QFile::permissions(dir_.path());
    // Without the folder's write bit the save must fail, while read and execute still let Loaded
    // open the file.
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    Fill(jobs, kRows.sliced(1, 1));  // silent: the list in memory is whole
    // Read while the folder is still locked, then unlocked before the checks so that the later
    // save and the clean-up can work.
    const QList<Row> stored = Loaded();
    QFile::setPermissions(dir_.path(), permissions);
    EXPECT_EQ(stored, kRows.first(1));
    EXPECT_EQ(jobs.count(), 2);

    // Changes row 1, yet the file must afterwards hold row 2 as well: a save writes the full list,
    // which makes up for the one that failed.
    jobs.setCommandLine(1, u"inject_dvd hdd1: X x.iso"_s);
    EXPECT_EQ(Loaded(), Snapshot(jobs));
}

}  // namespace
}  // namespace gantrel
