/*
 * Checks how terminal escapes are taken out of a tool's text and how its last line with text is
 * found, each through a table of inputs and results.
 */
#include <gtest/gtest.h>

#include "interpret/ToolText.h"
#include "support/QtPrinters.h"

using namespace Qt::StringLiterals;

namespace gantrel {
namespace {

// A sequence cut off by the end of the text is dropped as far as it goes. The window title literal
// is split after \x07 because a hex escape takes in every hex digit that follows, and would
// swallow the "a" of "after".
TEST(ToolText, TerminalEscapesAreRemovedAndEverythingElseKept) {
    const struct {
        QString text;
        QString plain;
    } cases[] = {
        {u"plain text\r\n"_s, u"plain text\r\n"_s},
        {u"\x1b[1mUsage:\x1b[0m hdl_dump"_s, u"Usage: hdl_dump"_s},
        {u"/\x1b[4m!\x1b[0m\\ careful"_s, u"/!\\ careful"_s},  // the newer tool's warning sign
        {u"\x1b[38;5;196mred\x1b[m"_s, u"red"_s},
        {u"\x1b]0;title\x07"
         u"after"_s,
         u"after"_s},                                                // a window title, ended by BEL
        {u"\x1b]8;;http://x\x1b\\link\x1b]8;;\x1b\\"_s, u"link"_s},  // ended by ESC backslash
        {u"\x1b(Bcharset"_s, u"charset"_s},
        {u"\u009b1mone-character CSI"_s, u"one-character CSI"_s},
        {u"cut at the end \x1b[1"_s, u"cut at the end "_s},
        {u"cut at the end \x1b"_s, u"cut at the end "_s},
        {u"\x1b"_s, QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RemoveTerminalEscapes(c.text), c.plain) << qPrintable(c.text.toHtmlEscaped());
    }
}

// CR ends a line as LF does, so " 10%\r 20%\r" gives "20%", trimmed. A line holding only escapes
// counts as blank.
TEST(ToolText, TheLastPrintedLineIsTheLastOneWithText) {
    const struct {
        QString text;
        QString line;
    } cases[] = {
        {u"hdd1: 0000000d (13): Permission denied\n"_s,
         u"hdd1: 0000000d (13): Permission denied"_s},
        {u"first\r\nsecond\r\n\r\n  \r\n"_s, u"second"_s},
        {u" 10%\r 20%\r"_s, u"20%"_s},
        {u"\x1b[1mbold\x1b[0m\n\x1b[0m\n"_s, u"bold"_s},
        {u"no line end"_s, u"no line end"_s},
        {u"\n\n"_s, QString()},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LastPrintedLine(c.text), c.line) << qPrintable(c.text.toHtmlEscaped());
    }
}

}  // namespace
}  // namespace gantrel
