#include <gtest/gtest.h>

#include <QRegularExpression>
#include <limits>
#include <optional>

#include "interpret/DeviceListing.h"
#include "interpret/DiscInfo.h"
#include "interpret/GameTable.h"
#include "interpret/TextConventions.h"
#include "interpret/TransferProgress.h"
#include "support/QtPrinters.h"

using namespace Qt::StringLiterals;

namespace gantrel {
namespace {

// A figure shown as the windows show sizes: digits, a point, one or two digits.
bool IsShownFigure(const QString& text, int decimals) {
    static const QRegularExpression one(u"^\\d*\\.\\d$"_s);
    static const QRegularExpression two(u"^\\d+\\.\\d\\d$"_s);
    return (decimals == 1 ? one : two).match(text).hasMatch();
}

// Figures no tool ever prints, in every place the program reads a figure from the tool: each
// is read without undefined behaviour (the suite runs under the undefined-behaviour sanitizer
// too), and what the windows would show stays within its bounds: a bar within 0 to 100, a
// size that is the figure or nothing.
TEST(ToolFigures, ExtremeFiguresAreReadWithinBounds) {
    const QString longDigits = u"1"_s + QString(400, u'0');
    const struct {
        QString figure;
        std::optional<int> percentShown;  // the current bar for "<figure>%"; nothing: no report
        QString discSize;                 // the size shown for "<figure>KB" from cdvd_info(2)
    } cases[] = {
        {u"2147483648"_s, std::nullopt, u"2048.00GB"_s},
        {u"4294967296"_s, std::nullopt, u"4096.00GB"_s},
        {u"99999999999999999999"_s, std::nullopt, QString()},  // more than a size can hold
        {u"9223372036854775807"_s, std::nullopt, u"8796093022208.00GB"_s},
        {u"9223372036854775808"_s, std::nullopt, QString()},
        {u"-1"_s, std::nullopt, QString()},
        {u"1e400"_s, std::nullopt, QString()},
        {u"100.5"_s, std::nullopt, QString()},
        {u"nan"_s, std::nullopt, QString()},
        {QString(), std::nullopt, QString()},
        {longDigits, std::nullopt, QString()},
        {u"100"_s, 100, u"0.00GB"_s},
        {u"99.5"_s, 100, QString()},
        {u"0"_s, 0, u"0.00GB"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.figure.left(40).toStdString());

        // Transfer progress, in a queue of three at its last job and for Install Now.
        const std::optional<ProgressReport> report =
            ReadProgress(QString(u' ' + c.figure + u"%, 1 sec remaining, 3.25 MB/sec\r"_s));
        ASSERT_EQ(report.has_value(), c.percentShown.has_value());
        if (report) {
            for (const bool queue : {true, false}) {
                const ProgressDisplay d = MakeProgressDisplay(*report, 3, 3, queue, true);
                EXPECT_EQ(d.current, *c.percentShown);
                EXPECT_GE(d.overall, 0);
                EXPECT_LE(d.overall, 100);
            }
        }

        // Disc information, in both shapes.
        const QString answers[] = {u"\"SLUS_123.45\" \"GAME\"  "_s + c.figure + u"KB\n"_s,
                                   u"DVD "_s + c.figure + u"KB \"GAME\" \"SLUS_123.45\" \n"_s};
        for (const QString& answer : answers) {
            const std::optional<DiscInfo> info = ParseDiscInfo(answer);
            ASSERT_TRUE(info.has_value()) << "the answer is still the disc's";
            EXPECT_EQ(DiscSizeText(info->sizeKB), c.discSize);
            EXPECT_EQ(info->startup, u"SLUS_123.45"_s);
        }

        // The game table: a game line with the figure as its size, the figure as the total
        // and the used space of the summary.
        const GameTable table = ParseGameTable(
            QString(u"type     size flags           startup      name\n"_s + u"DVD "_s + c.figure +
                    u"KB             1+3 SLUS_123.45  Game\n"_s + u"total "_s + c.figure +
                    u"MB, used "_s + c.figure + u"MB, available 0MB\n"_s));
        ASSERT_EQ(table.games.size(), 1);
        const QString size = table.games[0].sizeText;
        EXPECT_TRUE(size.endsWith(u"GB"_s) && IsShownFigure(size.chopped(2), 2))
            << size.toStdString();
        ASSERT_TRUE(table.space.has_value());
        EXPECT_GE(table.space->totalMB, 0);
        EXPECT_GE(table.space->usedMB, 0);
        const DiskSpaceDisplay space = MakeDiskSpaceDisplay(*table.space);
        EXPECT_GE(space.barMaximum, 1);
        EXPECT_GE(space.barValue, 0);
        EXPECT_LE(space.barValue, space.barMaximum);
        static const QRegularExpression label(
            u"^\\d+\\.\\d\\dGB Total - \\d+\\.\\d\\dGB Used - \\d+\\.\\d\\dGB Available$"_s);
        EXPECT_TRUE(label.match(space.label).hasMatch()) << space.label.toStdString();

        // A disk and a drive whose capacity is the figure.
        const DeviceListing listing = ParseDeviceListing(
            QString(u"Hard drives:\r\n\thdd1: "_s + c.figure +
                    u" MB, formatted Playstation 2 HDD\r\n\r\nOptical drives:\r\n\tcd0: "_s +
                    c.figure + u" MB\r\n"_s));
        for (const QString& entry :
             {listing.ps2Disks.value(0).entryText, listing.drives.value(0).entryText}) {
            if (entry.isEmpty()) {
                continue;  // a line without a capacity field is passed over
            }
            static const QRegularExpression shown(u"^(hdd1|cd0):  \\[(\\d*\\.\\d) GB\\]$"_s);
            EXPECT_TRUE(shown.match(entry).hasMatch()) << entry.left(80).toStdString();
        }
    }
}

TEST(ToolFigures, NumbersBeyondADoubleStayFinite) {
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(ReadNumber(QString(u"1"_s + QString(400, u'0'))), largest);
    EXPECT_EQ(ReadNumber(u"1e400"), 1);  // the figure ends where the digits do
    EXPECT_EQ(ReadWholeNumber(QString(400, u'9')), ReadWholeNumber(QString(40, u'9')));
    // No figure for what cannot be shown, never a wrong one.
    for (const double value :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN(), largest}) {
        EXPECT_TRUE(Format0_00(value).isEmpty()) << value;
        EXPECT_TRUE(FormatHashDot0(value).isEmpty()) << value;
    }
    EXPECT_EQ(Format0_00(1e20), u"100000000000000000000.00"_s);
    EXPECT_EQ(FormatHashDot0(-1e20), u"-100000000000000000000.0"_s);
    EXPECT_TRUE(IsShownFigure(Format0_00(1e300), 2));
    // The bar of any disk, however large its figures.
    const qint64 most = std::numeric_limits<qint64>::max();
    const DiskSpaceDisplay d = MakeDiskSpaceDisplay({most, most});
    EXPECT_EQ(d.barValue, d.barMaximum);
    EXPECT_GE(d.barMaximum, 1);
}

}  // namespace
}  // namespace gantrel
