/*
 * Checks that joining arguments into one command line and splitting it again are exact inverses,
 * and that each half also keeps its own fixed rules. Random lists cover the round trip, while
 * tables of literal texts pin the quoted form and the parsing. Both are needed, because a mistake
 * made alike in joining and splitting would pass the round trip unseen.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "base/AppPaths.h"
#include "exec/CommandLine.h"

using namespace Qt::StringLiterals;
using gantrel::JoinArguments;
using gantrel::QuotePath;
using gantrel::SplitArguments;

namespace {

// Arguments built from the characters that quoting rules care about.
QStringList RandomArguments(QRandomGenerator& random) {
    // The doubled quote is one piece, so that pair turns up more often than chance would bring it.
    static const QStringList pieces = {u"a"_s, u" "_s,  u"\""_s, u"\\"_s, u"\t"_s,
                                       u"é"_s, u"日"_s, u"@"_s,  u":"_s,  u"\"\""_s};
    QStringList arguments;
    // The upper bound is exclusive: one to four arguments of zero to six pieces, so empty
    // arguments occur too.
    const int count = random.bounded(1, 5);
    for (int i = 0; i < count; ++i) {
        QString argument;
        const int length = random.bounded(0, 7);
        for (int j = 0; j < length; ++j) {
            argument += pieces[random.bounded(static_cast<int>(pieces.size()))];
        }
        arguments.append(argument);
    }
    return arguments;
}

}  // namespace

TEST(CommandLine, SplittingTheJoinedTextGivesTheSameListBack) {
    // A fixed seed gives the same lists on every run, so a failure can be repeated.
    QRandomGenerator random(20261222);
    for (int round = 0; round < 20000; ++round) {
        const QStringList arguments = RandomArguments(random);
        const QString text = JoinArguments(arguments);
        ASSERT_EQ(SplitArguments(text), arguments) << qPrintable(text);
    }
}

TEST(CommandLine, TitlesAndPathsStayOneArgumentEach) {
    const QStringList arguments = {
        u"modify"_s,         u"127.0.0.1"_s,           u"Game \"Special\" Edition"_s,
        u"C:\\My Games\\"_s, u"back\\\\slash\" end"_s, u"Ünïcødé 日本"_s,
        QString(),           u"Title@hdd1:"_s};
    // The path ending in a backslash matters most: left single, that backslash would escape the
    // closing quote and swallow the next argument.
    EXPECT_EQ(SplitArguments(JoinArguments(arguments)), arguments);
}

TEST(CommandLine, TextsWithoutQuotesLookAsQuotePathBuildsThem) {
    for (const QString& text : {u"C:\\My Games\\a.iso"_s, u"C:\\Games\\a.iso"_s, u"My Game"_s,
                                u"hdd1:"_s, u"+1+3"_s, u"/home/user/ps2 games/ico.iso"_s}) {
        EXPECT_EQ(JoinArguments({text}), QuotePath(text)) << qPrintable(text);
    }
    EXPECT_EQ(JoinArguments({u"inject_dvd"_s, u"192.168.0.10"_s, u"My Game"_s,
                             u"C:\\ISO\\game.iso"_s, u"SLUS_123.45"_s, u"+1+3"_s}),
              u"inject_dvd 192.168.0.10 \"My Game\" C:\\ISO\\game.iso SLUS_123.45 +1+3"_s);
    // An empty argument must be written as a pair of quotes, or it would vanish when split.
    EXPECT_EQ(JoinArguments({u"inject_dvd"_s, u"x"_s, QString(), u"+2"_s}),
              u"inject_dvd x \"\" +2"_s);
}

// Backslashes are special only before a quote. Three of them and a quote give one backslash and a
// literal quote, four give two backslashes and a quote that opens or closes. A doubled quote
// inside quotes gives one quote and leaves the quoting open, so the blanks after it stay in the
// argument.
TEST(CommandLine, ReadsCommandLinesAsWindowsDoes) {
    struct Case {
        QString text;
        QStringList arguments;
    };
    const Case cases[] = {
        {u"\"abc\" d e"_s, {u"abc"_s, u"d"_s, u"e"_s}},
        {u"a\\\\\\b d\"e f\"g h"_s, {u"a\\\\\\b"_s, u"de fg"_s, u"h"_s}},
        {u"a\\\\\\\"b c d"_s, {u"a\\\"b"_s, u"c"_s, u"d"_s}},
        {u"a\\\\\\\\\"b c\" d e"_s, {u"a\\\\b c"_s, u"d"_s, u"e"_s}},
        {u"a\"b\"\" c d"_s, {u"ab\" c d"_s}},
        {u"  spaced   out  "_s, {u"spaced"_s, u"out"_s}},
        {u"\"\" x"_s, {QString(), u"x"_s}},
        {QString(), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitArguments(c.text), c.arguments) << qPrintable(c.text);
    }
}
