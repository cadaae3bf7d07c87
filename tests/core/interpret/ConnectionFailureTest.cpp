#include <gtest/gtest.h>

#include <QByteArray>

#include "interpret/ConnectionFailure.h"

using namespace gantrel;

namespace {

// The quick test of the tool's bytes finds the common part of the failure texts wherever it
// lies (across the edges of the blocks it reads at once, at the very end), and never where
// only a piece of it is, whichever way it goes through the bytes.
TEST(ConnectionFailureTest, TheQuickTestFindsTheFailureWordAnywhereAndNothingElse) {
    // Text full of "o" and "on", as a listing of game names is, and nothing alike.
    const QByteArray fillers[] = {QByteArray(300, 'x'),
                                  QByteArray("on o nn onnec oonn ").repeated(16),
                                  QByteArray("onnec").repeated(60)};
    for (const ByteScan scan : {ByteScan::Widest, ByteScan::Sse2, ByteScan::Plain}) {
        for (const QByteArray& filler : fillers) {
            for (qsizetype size = 0; size <= 200; ++size) {
                const QByteArrayView plain = QByteArrayView(filler).first(size);
                ASSERT_EQ(MayHoldConnectionFailure(plain, scan), plain.contains("onnect"))
                    << "size " << size << ", scan " << static_cast<int>(scan);
                for (qsizetype at = 0; at + 6 <= size; ++at) {
                    QByteArray text = plain.toByteArray();
                    text.replace(at, 6, "onnect");
                    ASSERT_TRUE(MayHoldConnectionFailure(text, scan))
                        << "at " << at << " of " << size << ", scan " << static_cast<int>(scan);
                }
            }
        }
    }
}

}  // namespace
