/*
 * Checks the helpers that cut, trim, split, read and format text, mostly through tables of input
 * and expected output. Lists of views are copied into strings before they are compared, and
 * expected texts held as char16_t pointers are converted with QString::fromUtf16. The tests share
 * no state, and a failing table row prints its input so that it can be found.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <limits>

#include "interpret/TextConventions.h"

using namespace Qt::StringLiterals;

namespace gantrel {
namespace {

// The viewed text must still exist when this runs; here the views point into literals, which
// outlive the call.
QStringList ToStrings(const QList<QStringView>& views) {
    QStringList out;
    for (QStringView v : views)
        out.append(v.toString());
    return out;
}

// Positions count from one, so start 7 is the last character. A zero or negative length gives
// empty text, and without a length the rest of the text is taken.
TEST(TextConventions, Mid1CutsAtTheEndAndGivesNothingPastIt) {
    const QString text = u"abcdefg"_s;
    EXPECT_EQ(Mid1(text, 1, 3), u"abc");
    EXPECT_EQ(Mid1(text, 5, 7), u"efg");  // reaches past the end: cut there
    EXPECT_EQ(Mid1(text, 7, 1), u"g");
    EXPECT_TRUE(Mid1(text, 8, 3).isEmpty());  // starts past the end
    EXPECT_TRUE(Mid1(text, 3, 0).isEmpty());
    EXPECT_TRUE(Mid1(text, 3, -2).isEmpty());
    EXPECT_EQ(Mid1(text, 4), u"defg");
    EXPECT_TRUE(Mid1(text, 8).isEmpty());
}

TEST(TextConventions, TrimSpacesKeepsTabsAndLineEnds) {
    EXPECT_EQ(TrimSpaces(u"  hdd1:  "), u"hdd1:");
    EXPECT_EQ(TrimSpaces(u" \tx\r "), u"\tx\r");
    EXPECT_TRUE(TrimSpaces(u"    ").isEmpty());
    EXPECT_TRUE(TrimSpaces(u"").isEmpty());
}

// Leading blanks and tabs are skipped. Text without a digit reads as 0, so a caller cannot tell it
// from a real zero.
TEST(TextConventions, ReadNumberTakesTheLongestDecimalPrefix) {
    struct Case {
        const char16_t* text;
        double expected;
    };
    const Case cases[] = {
        {u"512", 512},
        {u"   307552KB", 307552},
        {u"\t 12.5 MB", 12.5},
        {u"1.2.3", 1.2},  // a second point ends the number
        {u".5", 0.5},
        {u"7.", 7},
        {u"", 0},
        {u".", 0},
        {u"MB", 0},
        {u"-5", 0},   // no sign is read
        {u"1 2", 1},  // a blank inside ends the number
        {u"00042x", 42},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.expected)
            << QString::fromUtf16(c.text).toStdString();
}

// The 40 nines need only give a positive result, which a value wrapped round to a negative one
// would fail.
TEST(TextConventions, ReadWholeNumberRoundsHalvesToEven) {
    EXPECT_EQ(ReadWholeNumber(u"8192"), 8192);
    EXPECT_EQ(ReadWholeNumber(u"2.5"), 2);
    EXPECT_EQ(ReadWholeNumber(u"3.5"), 4);
    EXPECT_EQ(ReadWholeNumber(u"3.49"), 3);
    EXPECT_EQ(ReadWholeNumber(u"x"), 0);
    // Absurdly long digit runs stay inside the integer range.
    EXPECT_GT(ReadWholeNumber(QString(40, u'9')), 0);
}

// A value that rounds to zero loses its sign: -0.04 gives ".0". The double nearest 2.55 lies
// slightly below it, so rounding its exact binary value would give 2.5, not the 2.6 wanted here.
TEST(TextConventions, HashDot0HasNoLeadingZero) {
    struct Case {
        double value;
        const char16_t* expected;
    };
    const Case cases[] = {
        {0.46, u".5"},  {2.53, u"2.5"},       {0, u".0"},      {0.04, u".0"},    {0.96, u"1.0"},
        {2.55, u"2.6"}, {1023.96, u"1024.0"}, {-0.46, u"-.5"}, {-2.53, u"-2.5"}, {-0.04, u".0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatHashDot0(c.value), QString::fromUtf16(c.expected)) << c.value;
}

TEST(TextConventions, Format0_00HasTwoDecimals) {
    struct Case {
        double value;
        const char16_t* expected;
    };
    // As a double, 0.995 also lies just under the half, yet must give 1.00.
    const Case cases[] = {
        {4, u"4.00"},
        {0.628, u"0.63"},
        {0, u"0.00"},
        {0.004, u"0.00"},
        {0.995, u"1.00"},
        {7.25, u"7.25"},
        {12345.678, u"12345.68"},
        {-0.628, u"-0.63"},
        {-0.001, u"0.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format0_00(c.value), QString::fromUtf16(c.expected)) << c.value;
}

// Figures of any size are written whole, with the unit after them where one is given.
TEST(TextConventions, Format0_00WritesLargeFiguresWholeAndTheUnitAfterThem) {
    struct Case {
        double value;
        const char16_t* expected;
    };
    // 2^53 hundredths are 90071992547409.92, so two neighbouring rows lie either side of the point
    // above which a double cannot hold every whole number of hundredths.
    const Case cases[] = {
        {0.628, u"0.63GB"},
        {-0.628, u"-0.63GB"},
        {-0.001, u"0.00GB"},
        {12345678901234.56, u"12345678901234.56GB"},
        {90071992547409.0, u"90071992547409.00GB"},  // below 2^53 hundredths
        {90071992547410.0, u"90071992547410.00GB"},  // above them
        {1e20, u"100000000000000000000.00GB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format0_00(c.value, u"GB"), QString::fromUtf16(c.expected)) << c.value;
    EXPECT_EQ(Format0_00(1e20), u"100000000000000000000.00"_s);
    // Infinity gives empty text, without even the unit.
    EXPECT_TRUE(Format0_00(std::numeric_limits<double>::infinity(), u"GB").isEmpty());
}

// A final LF leaves an empty last line, and empty text is one empty line, not none.
TEST(TextConventions, SplitLinesLFKeepsTheCarriageReturn) {
    EXPECT_EQ(ToStrings(SplitLinesLF(u"a\r\nb\nc")), (QStringList{u"a\r"_s, u"b"_s, u"c"_s}));
    EXPECT_EQ(ToStrings(SplitLinesLF(u"a\n")), (QStringList{u"a"_s, QString()}));
    EXPECT_EQ(ToStrings(SplitLinesLF(u"")), (QStringList{QString()}));
}

// A CR with no LF after it does not split: "b\rc" stays one line.
TEST(TextConventions, SplitLinesReadsCrLfAndLfAlike) {
    const QStringList expected{u"head"_s, u"one"_s, u"two"_s, QString()};
    EXPECT_EQ(ToStrings(SplitLines(u"head\r\none\r\ntwo\r\n")), expected);
    EXPECT_EQ(ToStrings(SplitLines(u"head\none\ntwo\n")), expected);
    // Only the CR that belongs to the line end goes.
    EXPECT_EQ(ToStrings(SplitLines(u"a\r\r\nb\rc")), (QStringList{u"a\r"_s, u"b\rc"_s}));
}

}  // namespace
}  // namespace gantrel
