/*
 * Checks the SHA-256 digest of a file, read whole or while it is still being filled, and the
 * search for the first byte in which two files differ. The tests write one fixed byte pattern into
 * a temporary folder and compare with QCryptographicHash or a known position. For a file being
 * filled, the writer flushes first and raises the allowance afterwards.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "jobs/FileDigest.h"

using namespace Qt::StringLiterals;
using gantrel::FileDigest;
using gantrel::FirstDifference;

namespace {

QByteArray Bytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i) {
        // i * 7 alone repeats every 256 bytes, so blocks read twice or out of order could go
        // unnoticed. The second term shifts the pattern every 1031 bytes: byte 1031 is 7218 & 0xFF
        // = 50, not 49.
        bytes[i] = static_cast<char>((i * 7 + i / 1031) & 0xFF);
    }
    return bytes;
}

class FileDigestTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }
    QTemporaryDir dir;
    const QByteArray bytes = Bytes(3 * 1024 * 1024 + 17);  // more than one block, not a whole one
};

}  // namespace

TEST_F(FileDigestTest, AWholeFileGivesItsSha256) {
    const QString path = write(u"image.iso"_s, bytes);
    FileDigest digest(path, FileDigest::Extent::Whole);
    digest.WaitUntilFinished();
    EXPECT_EQ(digest.digest(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
    EXPECT_EQ(digest.bytesRead(), bytes.size());

    FileDigest missing(dir.filePath(u"none.iso"_s), FileDigest::Extent::Whole);
    missing.WaitUntilFinished();
    EXPECT_TRUE(missing.digest().isEmpty()) << "a file that cannot be read has no digest";
}

// A file its writer has sized first and fills as it goes: read only as far as it is written,
// to its end once the writer has ended.
TEST_F(FileDigestTest, AFileBeingFilledIsReadOnlyAsFarAsItIsWritten) {
    const QString path = dir.filePath(u"read-back.iso"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(bytes.size()));  // all zeros so far
    FileDigest digest(path, FileDigest::Extent::Following);
    const qsizetype half = bytes.size() / 2;
    ASSERT_EQ(file.write(bytes.first(half)), half);
    // QFile buffers what it writes; without the flush the allowance could cover bytes that are
    // still zeros on the disk.
    file.flush();
    digest.allowUpTo(half);
    digest.allowUpTo(half / 2);  // a lower figure changes nothing
    // The rest is written a moment later; a reader that went past the allowance would have
    // seen zeros there.
    QTimer::singleShot(100, [&] {
        file.write(bytes.sliced(half));
        file.flush();
        digest.allowAll();
    });
    // The timer fires in this thread, so the wait has to let events through, or allowAll() would
    // never be called.
    digest.WaitUntilFinished();
    EXPECT_EQ(digest.digest(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
    EXPECT_EQ(digest.bytesRead(), bytes.size());

    FileDigest cancelled(path, FileDigest::Extent::Following);
    // No allowance was given to this digest, so the cancel is what lets the wait end.
    cancelled.cancel();
    cancelled.WaitUntilFinished();
    EXPECT_TRUE(cancelled.digest().isEmpty());
}

TEST_F(FileDigestTest, TheFirstDifferenceIsWhereTheFilesPart) {
    const QString image = write(u"image.iso"_s, bytes);
    QByteArray changed = bytes;
    changed[2 * 1024 * 1024 + 5] = static_cast<char>(~changed[2 * 1024 * 1024 + 5]);
    struct Case {
        const char* name;
        QByteArray other;
        std::optional<qint64> difference;
    };
    // Where one file is the beginning of the other, the difference is at the shorter one's length:
    // 1048576 for "shorter", 3145745 for "longer".
    const Case cases[] = {
        {"the same", bytes, std::nullopt},
        {"one byte inverted", changed, 2 * 1024 * 1024 + 5},
        {"the first byte", QByteArray(1, static_cast<char>(~bytes[0])) + bytes.sliced(1), 0},
        {"shorter", bytes.first(1024 * 1024), 1024 * 1024},
        {"longer", bytes + "x", bytes.size()},
        {"empty", QByteArray(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as true, so that the check below proves the call clears it.
        bool unreadable = true;
        EXPECT_EQ(FirstDifference(image, write(u"other.iso"_s, c.other), &unreadable),
                  c.difference);
        EXPECT_FALSE(unreadable);
    }
    bool unreadable = false;
    // No difference is also the answer for equal files; only the flag tells the two apart.
    EXPECT_FALSE(FirstDifference(image, dir.filePath(u"none.iso"_s), &unreadable));
    EXPECT_TRUE(unreadable);
}
