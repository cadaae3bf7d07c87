/*
 * Hashes a file on a worker thread and finds the first byte at which two files part, both in
 * blocks through ReadFully. The constructor starts the worker; allowUpTo(), allowAll() and
 * cancel() change limits under a mutex and wake it. Its results are stored before the finished
 * flag goes up, so digest() and bytesRead() count only after that. FirstDifference() borrows a
 * thread through RunAside() instead.
 */
#include "jobs/FileDigest.h"

#include <QFile>
#include <algorithm>

#include "exec/LocalWait.h"
#include "jobs/Sha256.h"

namespace gantrel {

namespace {

constexpr qint64 kBlock = qint64(1) << 20;
// How often a wait for work aside looks whether it has ended.
constexpr int kWaitPollMs = 20;

// Fills `buffer` from the file as far as it goes: fewer bytes only at its end. -1 on an error.
qint64 ReadFully(QFile& file, char* buffer, qint64 size) {
    qint64 got = 0;
    while (got < size) {
        // One read may return less than asked, so the loop goes on until 0; callers can then take
        // a short count as the end of the file.
        const qint64 n = file.read(buffer + got, size - got);
        if (n < 0) {
            return -1;
        }
        if (n == 0) {
            break;
        }
        got += n;
    }
    return got;
}

}  // namespace

// The thread starts here and uses the other members at once, so m_thread must stay the last one
// declared.
FileDigest::FileDigest(const QString& path, Extent extent)
    : m_path(path), m_extent(extent), m_thread([this] { Work(); }) {}

FileDigest::~FileDigest() {
    // Without this a worker asleep in Work() would never wake, and the join would hang.
    cancel();
    m_thread.join();
}

void FileDigest::allowUpTo(qint64 bytes) {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (bytes <= m_allowedBytes) {
            return;
        }
        m_allowedBytes = bytes;
    }
    m_allowed.notify_one();
}

void FileDigest::allowAll() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_allowAll = true;
    }
    m_allowed.notify_one();
}

void FileDigest::cancel() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_cancelled = true;
    }
    m_allowed.notify_one();
}

// A Following digest needs allowAll() or cancel() first: until then only a failed open or read
// ends Work().
void FileDigest::WaitUntilFinished() {
    WaitUntil([this] { return finished(); }, -1, kWaitPollMs);
}

QByteArray FileDigest::digest() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_digest;
}

qint64 FileDigest::bytesRead() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_bytesRead;
}

void FileDigest::Work() {
    Sha256 hash;
    QFile file(m_path);
    QByteArray buffer(kBlock, Qt::Uninitialized);
    qint64 read = 0;
    bool ok = true;
    while (true) {
        qint64 limit = -1;  // -1: to the file's end
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_extent == Extent::Following) {
                m_allowed.wait(lock,
                               [&] { return m_cancelled || m_allowAll || m_allowedBytes > read; });
                if (!m_allowAll) {
                    limit = m_allowedBytes;
                }
            }
            if (m_cancelled) {
                ok = false;
                break;
            }
        }
        // The file a tool fills is there once it has reported anything.
        if (!file.isOpen() && !file.open(QIODevice::ReadOnly)) {
            ok = false;
            break;
        }
        // With 2,500,000 bytes allowed and 2,097,152 read, this asks for 402,848. The wait above
        // keeps limit - read above 0.
        const qint64 want = limit < 0 ? kBlock : std::min(kBlock, limit - read);
        const qint64 got = ReadFully(file, buffer.data(), want);
        if (got < 0) {
            ok = false;
            break;
        }
        hash.addData(QByteArrayView(buffer.constData(), got));
        read += got;
        if (got < want) {
            if (limit < 0) {
                break;  // its end
            }
            // Shorter than its writer said: the rest is read once the writer has ended.
            std::unique_lock<std::mutex> lock(m_mutex);
            // Waiting on m_allowedBytes > read would not do here: it still holds, so the loop
            // would spin on the same short read.
            m_allowed.wait(lock, [&] { return m_cancelled || m_allowAll; });
        }
    }
    {
        // Stored before m_finished is set, so whoever sees finished() return true gets the final
        // values.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_bytesRead = read;
        m_digest = ok ? hash.result() : QByteArray();
    }
    m_finished.store(true);
}

void RunAside(const std::function<void()>& work) {
    std::atomic<bool> done{false};
    std::thread thread([&] {
        work();
        done.store(true);
    });
    WaitUntil([&done] { return done.load(); }, -1, kWaitPollMs);
    // The thread uses this function's locals, so it must end before they go; the join also makes
    // what `work` wrote visible to the caller.
    thread.join();
}

std::optional<qint64> FirstDifference(const QString& first, const QString& second,
                                      bool* unreadable) {
    std::optional<qint64> difference;
    bool failed = false;
    RunAside([&] {
        QFile a(first);
        QFile b(second);
        if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly)) {
            failed = true;
            return;
        }
        QByteArray left(kBlock, Qt::Uninitialized);
        QByteArray right(kBlock, Qt::Uninitialized);
        for (qint64 at = 0;;) {
            const qint64 l = ReadFully(a, left.data(), kBlock);
            const qint64 r = ReadFully(b, right.data(), kBlock);
            if (l < 0 || r < 0) {
                failed = true;
                return;
            }
            const qint64 common = std::min(l, r);
            const auto mismatch =
                std::mismatch(left.constData(), left.constData() + common, right.constData());
            if (mismatch.first != left.constData() + common) {
                difference = at + (mismatch.first - left.constData());
                return;
            }
            if (l != r) {
                // Files of 1,500,000 and 1,200,000 bytes, alike so far, part in the second block:
                // 1,048,576 + 151,424 = 1,200,000.
                difference = at + common;  // one ends here, the other goes on
                return;
            }
            // Both counts are equal here. Files that end exactly on a block read 0 bytes next time
            // round and stop here.
            if (l < kBlock) {
                return;  // both ended, alike
            }
            at += l;
        }
    });
    // Equal files and a failed read both return nothing; only this flag, written either way, tells
    // them apart.
    if (unreadable != nullptr) {
        *unreadable = failed;
    }
    return difference;
}

}  // namespace gantrel
