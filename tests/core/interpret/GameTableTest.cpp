/*
 * Checks how the tool's table of games is read, how its failures are recognised, and how the
 * disk's space is shown. ParseGameTable takes the header line to decide the column positions, then
 * collects the game rows and the summary's figures. The summary is optional, so tests look whether
 * it is there before they read it. DetectTocFailure sorts the answer's failure texts, and
 * MakeDiskSpaceDisplay turns total and used megabytes into a bar and a label.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <limits>

#include "interpret/GameTable.h"

using namespace Qt::StringLiterals;

namespace gantrel {
namespace {

const QString kHeader086 = u"type     size flags           startup      name"_s;
// The extra "dma" heading tells this layout from the one above. Its rows carry one more column,
// such as "*u4", between the flags and the startup, which moves the startup and the title to the
// right.
const QString kHeader092 = u"type     size flags           dma startup      name"_s;
const QString kSummary = u"total 8192MB, used 768MB, available 7424MB"_s;

// Puts the line end after the last line too, so that the final line of an answer is a complete
// one.
QString Join(const QStringList& lines, const QString& lineEnd) {
    return lines.join(lineEnd) + lineEnd;
}

struct Row {
    QString title, startup, sizeText, type, flags;
};

// Compares the games field by field, in order. A wrong count leaves this helper before the loop,
// so no index passes the end of the list; the calling test itself goes on.
void ExpectRows(const GameTable& table, const QList<Row>& expected) {
    ASSERT_EQ(table.games.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const GameRow& got = table.games[i];
        EXPECT_EQ(got.title, expected[i].title);
        EXPECT_EQ(got.startup, expected[i].startup);
        EXPECT_EQ(got.sizeText, expected[i].sizeText);
        EXPECT_EQ(got.type, expected[i].type);
        EXPECT_EQ(got.flags, expected[i].flags);
    }
}

struct Generation {
    const char* name;
    QStringList lines;
    QList<Row> rows;
};

// Each generation's table, read the same way whether its lines end in CR LF or LF alone. A
// title is kept as printed: blanks at its ends belong to the name the tool stores.
TEST(GameTable, ReadsBothGenerationsWithEitherLineEnd) {
    // Sizes are KB divided by 1048576 with two decimals: 307552 gives 0.29 and 100 gives 0.00. Two
    // blanks part the startup from the title, and further ones belong to the title. So three
    // blanks before "Best" leave one in front of it, and five blanks with nothing after them give
    // a title of three blanks. A missing flags column gives an empty text, while a printed 0 is
    // kept as "0".
    const QList<Generation> generations = {
        {"0.8.6",
         {kHeader086, u"DVD  307552KB             1+3 SLUS_123.45  My DVD Game"_s,
          u"CD  1048576KB                 SCES_501.23  CD Game "_s,  // no flags; trailing blank
          kSummary},
         {{u"My DVD Game"_s, u"SLUS_123.45"_s, u"0.29GB"_s, u"DVD"_s, u"1+3"_s},
          {u"CD Game "_s, u"SCES_501.23"_s, u"1.00GB"_s, u"CD"_s, QString()}}},
        {"0.9.2",
         {kHeader092, u"DVD  307552KB             1+3 *u4 SLUS_123.45  My DVD Game"_s,
          u"CD      100KB               0     SCES_501.23   Best of CD DVD "_s,
          u"DVD     100KB               0     SCES_501.23     "_s, kSummary},
         {{u"My DVD Game"_s, u"SLUS_123.45"_s, u"0.29GB"_s, u"DVD"_s, u"1+3"_s},
          {u" Best of CD DVD "_s, u"SCES_501.23"_s, u"0.00GB"_s, u"CD"_s, u"0"_s},
          {u"   "_s, u"SCES_501.23"_s, u"0.00GB"_s, u"DVD"_s, u"0"_s}}},
    };
    for (const Generation& g : generations) {
        for (const QString& lineEnd : {u"\r\n"_s, u"\n"_s}) {
            SCOPED_TRACE(std::string(g.name) + (lineEnd.size() == 2 ? " CR LF" : " LF"));
            const GameTable table = ParseGameTable(Join(g.lines, lineEnd));
            ExpectRows(table, g.rows);
            // Must hold before the figures are read, as an empty optional has no value to look at.
            ASSERT_TRUE(table.space.has_value());
            EXPECT_EQ(table.space->totalMB, 8192);
            EXPECT_EQ(table.space->usedMB, 768);
        }
    }
}

// With a first line that is neither known header, the row is read by the positions of the layout
// without the dma column. No summary line follows, so the space stays unset instead of becoming
// zero.
TEST(GameTable, UnknownHeaderUsesTheClassicPositions) {
    const GameTable table = ParseGameTable(
        Join({u"Games on the disk"_s, u"DVD  307552KB             1+3 SLUS_123.45  My DVD Game"_s},
             u"\r\n"_s));
    ExpectRows(table, {{u"My DVD Game"_s, u"SLUS_123.45"_s, u"0.29GB"_s, u"DVD"_s, u"1+3"_s}});
    EXPECT_DOUBLE_EQ(table.games[0].sizeKB, 307552);
    EXPECT_FALSE(table.space.has_value());
}

TEST(GameTable, ShortAndCutLinesGiveWhatArrived) {
    const QString answer =
        kHeader086 + u"\r\n"_s +
        u"CD   123232KB                 SCES_501.23\r\n"_s  // ends before the title
        + u"DVD  307552KB             1+3 SLUS_1\r"_s;      // cut in the middle
    // A row that ends early is kept with the columns it has. The cut startup stays "SLUS_1"
    // without the carriage return, and both titles are empty. 123232 KB is 0.1175 GB and shows as
    // 0.12.
    ExpectRows(ParseGameTable(answer),
               {{QString(), u"SCES_501.23"_s, u"0.12GB"_s, u"CD"_s, QString()},
                {QString(), u"SLUS_1"_s, u"0.29GB"_s, u"DVD"_s, u"1+3"_s}});
}

TEST(GameTable, OnlyGameAndSummaryLinesAfterTheFirstAreRead) {
    // The first line is never a game, even when it looks like one.
    EXPECT_TRUE(ParseGameTable(u"DVD  307552KB             1+3 SLUS_123.45  My DVD Game"_s)
                    .games.isEmpty());

    const QString answer = Join(
        {kHeader092, QString(), u"hdl_dump: some notice"_s, u"cd  lower-case media is no game"_s,
         u"total 512MB"_s,  // lacks "used" and "available"
         u"DVD  307552KB             1+3 *u4 SLUS_123.45  My DVD Game"_s},
        u"\n"_s);
    const GameTable table = ParseGameTable(answer);
    // Only the last line counts: the blank line, the notice, the lower-case "cd" and the
    // incomplete total are all skipped without ending the reading.
    EXPECT_EQ(table.games.size(), 1);
    EXPECT_FALSE(table.space.has_value());
}

// A game's line begins with its type, the summary line with "total": words of theirs elsewhere
// in a line (a notice, a title) make it neither.
TEST(GameTable, GameAndSummaryLinesAreKnownByHowTheyBegin) {
    const QString answer =
        Join({kHeader086, u"hdl_dump: reading the CD and DVD games: "_s,
              u"DVD  307552KB             1+3 SLUS_123.45  The total used and available"_s,
              u" CD  123232KB                 SCES_501.23  Not at the start"_s},
             u"\n"_s);
    const GameTable table = ParseGameTable(answer);
    // The notice holds "CD" and "DVD" but begins otherwise, and the last line has a blank before
    // its type, so neither becomes a row.
    ExpectRows(table, {{u"The total used and available"_s, u"SLUS_123.45"_s, u"0.29GB"_s, u"DVD"_s,
                        u"1+3"_s}});
    EXPECT_FALSE(table.space.has_value()) << "a title is no summary";
}

TEST(GameTable, EmptyDiskHasASummaryAndNoGames) {
    for (const QString& summary :
         {u"total 8192MB, used 0MB, available 8192MB"_s, u"total 0MB, used 0MB, available 0MB"_s}) {
        const GameTable table = ParseGameTable(Join({kHeader092, summary}, u"\n"_s));
        EXPECT_TRUE(table.games.isEmpty());
        // A summary of zeros still counts as one that was found. This keeps a disk without games
        // apart from an answer without a summary.
        ASSERT_TRUE(table.space.has_value());
        EXPECT_EQ(table.space->usedMB, 0);
    }
}

TEST(GameTable, SummaryFiguresAreRoundedToWholeMegabytes) {
    const GameTable table =
        ParseGameTable(Join({kHeader086, u"total 100.5MB, used 3.5MB, available 97MB"_s}, u"\n"_s));
    ASSERT_TRUE(table.space.has_value());
    // Both figures lie halfway and go to the even neighbour: 100.5 becomes 100 and 3.5 becomes 4.
    // Rounding halves up would give 101 for the first.
    EXPECT_EQ(table.space->totalMB, 100);
    EXPECT_EQ(table.space->usedMB, 4);
}

TEST(GameTable, DetectsTheFailuresOfEveryBuild) {
    struct Case {
        const char16_t* answer;
        TocFailure expected;
    };
    // Both kinds of failure are matched with case, and the console is looked at first. An answer
    // with neither wording, such as a plain header, gives None.
    const Case cases[] = {
        {u"A connection attempt failed because the connected party did not properly respond\r\n",
         TocFailure::ConsoleNotFound},
        {u"0000006e (110): Connection timed out\n", TocFailure::ConsoleNotFound},
        {u"Network communication timeout.\n", TocFailure::ConsoleNotFound},
        {u"hdd1: not a PlayStation 2 HDD.\r\n", TocFailure::NotPs2Disk},
        {u"/dev/sdb: APA partition is broken; aborting.\n", TocFailure::NotPs2Disk},
        // The unreachable console wins over the disk's words.
        {u"Connection timed out\nnot a PlayStation 2 HDD.\n", TocFailure::ConsoleNotFound},
        {u"type     size flags           startup      name\n", TocFailure::None},
        {u"not a playstation 2 hdd.\n", TocFailure::None},  // case matters
    };
    for (const Case& c : cases)
        EXPECT_EQ(DetectTocFailure(c.answer), c.expected)
            << QString::fromUtf16(c.answer).toStdString();
}

TEST(GameTable, DiskSpaceDisplayStaysWithinTheBar) {
    struct Case {
        qint64 total, used;
        int barMaximum, barValue;
        const char16_t* label;
    };
    // The bar's maximum is at least 1, even for an empty or negative total, and its value stays
    // between 0 and that maximum. With 200 used of 100 the value stops at 100, but the label still
    // tells 0.20GB used, and the available space is 0.00 instead of negative. Negative figures are
    // shown as zero.
    const Case cases[] = {
        {512, 100, 512, 100, u"0.50GB Total - 0.10GB Used - 0.40GB Available"},
        {8192, 768, 8192, 768, u"8.00GB Total - 0.75GB Used - 7.25GB Available"},
        {0, 0, 1, 0, u"0.00GB Total - 0.00GB Used - 0.00GB Available"},
        {100, 200, 100, 100, u"0.10GB Total - 0.20GB Used - 0.00GB Available"},  // used above total
        {-5, -1, 1, 0, u"0.00GB Total - 0.00GB Used - 0.00GB Available"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        const DiskSpaceDisplay d = MakeDiskSpaceDisplay({c.total, c.used});
        EXPECT_EQ(d.barMaximum, c.barMaximum);
        EXPECT_EQ(d.barValue, c.barValue);
        EXPECT_EQ(d.label, QString::fromUtf16(c.label));
    }
}

TEST(GameTable, HugeFiguresAreScaledIntoTheBar) {
    // 2 to the power of 40 is far above what a 32-bit int holds, so the figures cannot go into the
    // bar unchanged.
    const qint64 total = qint64(1) << 40;  // MB
    const DiskSpaceDisplay d = MakeDiskSpaceDisplay({total, total / 4});
    // The scaled maximum must stay in the upper half of the int range, so that little precision is
    // lost.
    EXPECT_GT(d.barMaximum, std::numeric_limits<int>::max() / 2);
    // Total and used must shrink by the same factor to keep the quarter. The cast matters:
    // dividing the two ints would give 0.
    EXPECT_NEAR(double(d.barValue) / d.barMaximum, 0.25, 1e-6);
    // The label comes from the figures before scaling: 2 to the power of 40 MB divided by 1024 is
    // 1073741824 GB.
    EXPECT_EQ(d.label, u"1073741824.00GB Total - 268435456.00GB Used - 805306368.00GB Available");
}

}  // namespace
}  // namespace gantrel
