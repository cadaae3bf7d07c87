/*
 * Checks JobList as a table model and as a queue of jobs, and which result texts IsCompleteResult
 * accepts. The list's own calls count rows from 1, while the model indexes used by views count
 * from 0, so the first test reads the same job both ways.
 */
#include <gtest/gtest.h>

#include "base/JobList.h"

using namespace Qt::StringLiterals;
using gantrel::JobList;

TEST(JobList, AddedJobsArePendingRowsInOrderWithTheirCommandLines) {
    JobList jobs;
    EXPECT_EQ(jobs.AddJob(u"Copy to HDD"_s, u"a"_s, u"b"_s, u"c"_s, {}, {}, {}), 1);
    jobs.setCommandLine(1, u"inject_dvd hdd2: c c@hdd1:"_s);
    EXPECT_EQ(jobs.AddJob(u"Install"_s, u"x.iso"_s, u"127.0.0.1"_s, u"X"_s, u"SLUS_123.45"_s,
                          u"DVD-ROM"_s, u"+1"_s),
              2);
    ASSERT_EQ(jobs.rowCount(), 2);
    EXPECT_EQ(jobs.columnCount(), 8);
    const QStringList first = {u"Pending"_s, u"Copy to HDD"_s, u"a"_s, u"b"_s, u"c"_s, {}, {}, {}};
    for (int column = 0; column < 8; ++column) {
        // Model row 0 is job 1. Its result is "Pending" although AddJob was given none.
        EXPECT_EQ(jobs.data(jobs.index(0, column), Qt::DisplayRole).toString(), first[column]);
    }
    EXPECT_EQ(jobs.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), u"Destination"_s);
    EXPECT_EQ(jobs.commandLine(1), u"inject_dvd hdd2: c c@hdd1:"_s);

    jobs.setResult(2, u"Complete"_s);
    jobs.setResult(3, u"Complete"_s);  // no such row: nothing happens
    EXPECT_EQ(jobs.result(2), u"Complete"_s);
    jobs.removeJob(1);
    EXPECT_EQ(jobs.count(), 1);
    // Removing job 1 moves the later job up, so the one added as row 2 now answers to row 1.
    EXPECT_EQ(jobs.text(1, JobList::Task), u"Install"_s);
    jobs.clearJobs();
    EXPECT_EQ(jobs.count(), 0);
}

// A job that is done, whether or not its game could be read back afterwards; a failed
// read-back, or anything else, is not.
TEST(JobList, CompleteResultsAreThoseOfAJobThatIsDone) {
    for (const QString& done :
         {u"Complete"_s, u"Complete (verified)"_s, u"Complete (not verified)"_s,
          u"Complete (not verified: no room for the read-back)"_s,
          u"Complete (not verified: 00000011 (17): File exists)"_s}) {
        EXPECT_TRUE(gantrel::IsCompleteResult(done)) << qPrintable(done);
    }
    // The match is exact: lower case, a trailing blank or an unknown remark in the brackets is
    // refused, while "not verified" may carry a reason after a colon.
    for (const QString& other :
         {u"Error (Verify failed: differs from the image at byte 0)"_s, u"Pending"_s, u"Active"_s,
          u"Aborted"_s, u"complete"_s, u"Complete (verified) "_s, u"Complete (something else)"_s,
          u"Not on the disk after install"_s, QString()}) {
        EXPECT_FALSE(gantrel::IsCompleteResult(other)) << qPrintable(other);
    }
}
