/*
 * Checks how long a reader should pause after each read, so that small reports gather while the
 * pipe never gets full. Each run feeds one fresh OutputPace with reads in order of time, because
 * every answer depends on the reads before it.
 */
#include <gtest/gtest.h>

#include "exec/OutputPace.h"

using namespace gantrel;

namespace {

constexpr qint64 kMs = 1000 * 1000;
constexpr qsizetype kPipe = 1 << 20;

struct Read {
    qint64 atMs;
    qsizetype bytes;
    qint64 pauseMs;
    const char* why;
};

}  // namespace

// In the second run 65536 bytes came within 1 ms; half of the 1048576 byte pipe is 524288, which
// fills in 8 ms.
TEST(OutputPaceTest, PausesATrickleButNeverLetsThePipeFill) {
    const std::vector<std::vector<Read>> runs = {
        {{5, 80, 0, "the first output is read at once"},
         {15, 80, OutputPace::kMaxPauseMs, "reports 10 ms apart gather"},
         {115, 800, OutputPace::kMaxPauseMs, "and go on gathering"}},
        {{5, 4096, 0, "first"},
         {6, 65536, 8, "a fast tool: the pause ends before half the pipe fills"},
         {7, 1 << 20, 0, "faster still: no pause"}},
        {{5, 80, 0, "first"},
         {5 + OutputPace::kQuietMs, 80, 0, "after a quiet spell, read at once"},
         {5 + OutputPace::kQuietMs + 10, 80, OutputPace::kMaxPauseMs, "then gathered again"}},
        {{5, 0, 0, "a wake with nothing read"}, {10, 80, 0, "is not output: this is the first"}},
    };
    for (const std::vector<Read>& run : runs) {
        OutputPace pace(kPipe);
        for (const Read& read : run) {
            EXPECT_EQ(pace.pauseAfterRead(read.bytes, read.atMs * kMs), read.pauseMs) << read.why;
        }
    }
}
