/*
 * Checks the predicates that recognise a failure in the tool's output, one table entry for each
 * kind of failure. Every entry pairs a predicate with the wordings it must accept and with near
 * misses it must refuse. A single loop runs the whole table, so a new wording needs only a new
 * string in the right list.
 */
#include <gtest/gtest.h>

#include <functional>

#include "interpret/FailureTexts.h"
#include "support/QtPrinters.h"

using namespace Qt::StringLiterals;

namespace gantrel {
namespace {

// Each failure in the Windows build's words and in the Linux builds', as the tool prints them;
// and texts that must not be taken for it.
TEST(FailureTexts, EveryBuildsWordsAreRecognised) {
    // The near misses show how much of a wording is needed. "File exists" alone is refused while
    // "(17): File exists" is accepted, and "interrupted" without its capital and full stop does
    // not count.
    const struct {
        const char* name;
        std::function<bool(QStringView)> says;
        QStringList windowsWords, linuxWords, others;
    } failures[] = {
        {"console not found",
         SaysConsoleNotFound,
         {u"A connection attempt failed because the connected party did not properly respond"_s},
         {u"0000006e (110): Connection timed out"_s, u"Network communication timeout."_s},
         {u"Network communication protocol error."_s}},
        {"not a PS2 disk",
         SaysNotPs2Disk,
         {u"hdd2:: not a PlayStation 2 HDD."_s},
         {u"/dev/sdb: APA partition is broken; aborting."_s,
          u"/dev/sdb: not a PlayStation 2 HDD."_s},
         {u"not a playstation 2 hdd."_s}},
        {"device not ready",
         SaysDeviceNotReady,
         {u"00000015 (21): The device is not ready."_s},
         {u"0000007b (123): No medium found"_s},
         {u"ready"_s}},
        {"file exists",
         SaysFileExists,
         {u"00000050 (80): The file exists."_s},
         {u"00000011 (17): File exists"_s},
         {u"File exists"_s}},
        {"not enough space",
         SaysNotEnoughSpace,
         {u"00000070 (112): There is not enough space on the disk."_s,
          u"hdd1:: not enough free space."_s},
         {u"0000001c (28): No space left on device"_s, u"/dev/sdb: not enough free space."_s},
         {u"space"_s}},
        {"parameter incorrect",
         SaysParameterIncorrect,
         {u"00000057 (87): The parameter is incorrect."_s},
         {u"00000016 (22): Invalid argument"_s},
         {u"Invalid"_s}},
        {"permission denied",
         SaysPermissionDenied,
         {u"00000005 (5): Access is denied."_s},
         {u"0000000d (13): Permission denied"_s},
         {u"Permission"_s}},
        {"input or output unsupported",
         SaysInputOutputUnsupported,
         {u"Input or output is unsupported."_s},
         {u"Input or output is unsupported."_s},
         {u"Input or output is supported, but invalid."_s}},
        {"interrupted",
         SaysInterrupted,
         {u"Ctrl+C\r\n\r\nInterrupted.\r\n"_s},
         {u"Ctrl+C\n\nInterrupted.\n"_s},
         {u"interrupted"_s}},
    };
    for (const auto& f : failures) {
        // Adds the entry's name to any failure below, since the checks themselves stand on the
        // same lines for every entry.
        SCOPED_TRACE(f.name);
        for (const QStringList* texts : {&f.windowsWords, &f.linuxWords}) {
            for (const QString& text : *texts) {
                EXPECT_TRUE(f.says(text)) << qPrintable(text);
                // The words must also be found in the middle of output, here after progress
                // figures that end in a bare carriage return. The explicit QString holds the
                // joined text until the call is over, as the predicate receives only a view of it.
                EXPECT_TRUE(f.says(QString(u"  5%\r 10%\r"_s + text + u"\n"_s)))
                    << "among other output";
            }
        }
        // These texts share words with a real failure, so a predicate loosened to a single word
        // such as "space" or "ready" would fail here.
        for (const QString& text : f.others) {
            EXPECT_FALSE(f.says(text)) << qPrintable(text);
        }
    }
}

}  // namespace
}  // namespace gantrel
