#include <gtest/gtest.h>

#include "interpret/TransferProgress.h"
#include "support/QtPrinters.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

namespace {

// The tool's own report: " 37%, 2 min, 19 sec remaining, 3.25 MB/sec" with nine blanks and CR.
const QString kReport = u" 50%, 2 min, 19 sec remaining, 3.25 MB/sec         \r"_s;

ProgressDisplay Display(const QString& report, int jobs, int currentJob, bool queue,
                        bool minimised) {
    const std::optional<ProgressReport> read = ReadProgress(report);
    EXPECT_TRUE(read.has_value()) << qPrintable(report);
    return MakeProgressDisplay(read.value_or(ProgressReport()), jobs, currentJob, queue, minimised);
}

}  // namespace

TEST(TransferProgressTest, ReadsTheToolsReportsAndShowsThemTidy) {
    const std::optional<ProgressReport> full = ReadProgress(kReport);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->percentText, u"50"_s);
    EXPECT_EQ(full->percent, 50);
    EXPECT_EQ(full->remaining, u"2 min, 19 sec remaining"_s);
    EXPECT_EQ(full->speed, u"3.25 MB/sec"_s) << "without the blanks and CR the tool pads with";

    const std::optional<ProgressReport> first = ReadProgress(u"  7%\r"_s);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->percentText, u"7"_s);
    EXPECT_FALSE(first->remaining);
    EXPECT_FALSE(first->speed);

    // Cut before its "MB/": the time shown stays as it was.
    const std::optional<ProgressReport> cut = ReadProgress(u" 51%, 2 min, 18 sec remaining, 3."_s);
    ASSERT_TRUE(cut);
    EXPECT_FALSE(cut->remaining);
    EXPECT_FALSE(cut->speed);

    // Two reports in one piece: percentage and time from the first, speed from the last.
    const std::optional<ProgressReport> two =
        ReadProgress(u" 37%, 12 min remaining, 3.25 MB/sec\r 38%, 11 min remaining, 3.50 MB/sec"_s);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->percentText, u"37"_s);
    EXPECT_EQ(two->remaining, u"12 min remaining"_s);
    EXPECT_EQ(two->speed, u"3.50 MB/sec"_s);

    EXPECT_FALSE(ReadProgress(u"Ctrl+C\n"_s));
}

TEST(TransferProgressTest, OverallFigureAndCaptions) {
    struct Case {
        int jobs, currentJob;
        bool queue, minimised;
        QString report;
        int current, overall;
        QString window;
    };
    const Case cases[] = {
        // Job 2 of 3: the jobs before it count 33.
        {3, 2, true, false, kReport, 50, 49, u"Status"_s},
        {3, 2, true, true, kReport, 50, 49, u"50% - 16% - Job 2 / 3"_s},
        // Halves go to the even neighbour: 12.5 gives 12, 37.5 gives 38.
        {8, 2, true, false, u"  0%\r"_s, 0, 12, u"Status"_s},
        {8, 4, true, false, u"  0%\r"_s, 0, 38, u"Status"_s},
        {8, 8, true, false, u"100%\r"_s, 100, 100, u"Status"_s},
        // One job, or Install Now: the overall bar follows the current one.
        {1, 1, true, true, kReport, 50, 50, u"50% Complete"_s},
        {4, 1, false, true, u" 73%\r"_s, 73, 73, u"73% Complete"_s},
    };
    for (const Case& c : cases) {
        const ProgressDisplay d = Display(c.report, c.jobs, c.currentJob, c.queue, c.minimised);
        EXPECT_EQ(d.current, c.current) << c.jobs << " " << c.currentJob;
        EXPECT_EQ(d.overall, c.overall) << c.jobs << " " << c.currentJob;
        EXPECT_EQ(d.currentCaption, u"Current Job - "_s + QString::number(c.current) + u'%');
        EXPECT_EQ(d.overallCaption, u"Overall Completion - "_s + QString::number(c.overall) + u'%');
        EXPECT_EQ(d.windowCaption, c.window);
    }
    EXPECT_EQ(Display(kReport, 1, 1, false, false).speed, u"Speed: 3.25 MB/sec"_s);
}

TEST(TransferProgressTest, FailureTextsInTheWordsOfEveryBuild) {
    const std::pair<QString, QString> cases[] = {
        {u"\nInterrupted.\n"_s, u"Aborted"_s},
        {u"Input or output is unsupported.\n"_s, u"Error (Input or output is unsupported)"_s},
        {u"00000050 (80): The file exists.\r\n"_s, u"Error (File already exists)"_s},
        {u"00000011 (17): File exists\n"_s, u"Error (File already exists)"_s},
        {u"hdd1:: not enough free space.\r\n"_s, u"Error (Insufficient disk space)"_s},
        {u"00000070 (112): There is not enough space on the disk.\r\n"_s,
         u"Error (Insufficient disk space)"_s},
        {u"0000001c (28): No space left on device\n"_s, u"Error (Insufficient disk space)"_s},
        {u"00000057 (87): The parameter is incorrect.\r\n"_s,
         u"Error (The parameter is incorrect)"_s},
        {u"00000016 (22): Invalid argument\n"_s, u"Error (The parameter is incorrect)"_s},
        // The first row of the table wins.
        {u" 40%\rInterrupted.\nInput or output is unsupported.\n"_s, u"Aborted"_s},
    };
    for (const auto& [text, result] : cases) {
        EXPECT_EQ(TransferFailureResult(text), result) << qPrintable(text);
    }
    EXPECT_FALSE(TransferFailureResult(kReport));
}

// The short way is taken only for a report and nothing else: text of the tool's standard
// error can land in the middle of a report, and then it is read as what it is.
TEST(TransferProgressTest, APlainReportIsOnlyAReport) {
    const QString plain[] = {u"  7%\r"_s,
                             u"100%\r"_s,
                             kReport,
                             u" 37%, 12 min remaining, 3.25 MB/sec\r"_s,
                             u" 99%, 5 sec remaining, 10.00 MB/sec         \r"_s,
                             u" 12%"_s};
    for (const QString& record : plain) {
        EXPECT_TRUE(IsPlainProgressReport(record)) << qPrintable(record);
    }
    const QString mixed[] = {
        u" 37%, 2 min, 1Input or output is unsupported.\n"_s,
        u" 37%Interrupted.\n"_s,
        u"100%, 0 sec remaining, 3.25 MB/sec  00000011 (17): File exists\n"_s,
        u"Ctrl+C\n"_s,
        u"%\r"_s,
        u" 37%, soon remaining, 3.25 MB/sec\r"_s,
    };
    for (const QString& record : mixed) {
        EXPECT_FALSE(IsPlainProgressReport(record)) << qPrintable(record);
    }
}
