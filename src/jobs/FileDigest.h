#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace gantrel {

// The SHA-256 of a file, worked out on a thread of its own while the windows stay live: a whole
// file as it stands (an image), or a file the tool is still filling (a game read back), which is
// read only as far as it is known to be written. The tool sets such a file's size before it
// writes anything, so its size tells nothing of how far it is filled.
class FileDigest {
public:
    enum class Extent {
        Whole,      // the file as it stands: read to its end at once
        Following,  // read as far as allowUpTo() and, once allowAll(), to its end
    };

    FileDigest(const QString& path, Extent extent);
    ~FileDigest();  // stops the work and waits for the thread
    FileDigest(const FileDigest&) = delete;
    FileDigest& operator=(const FileDigest&) = delete;

    // Following: the first `bytes` of the file are written (a lower figure changes nothing).
    void allowUpTo(qint64 bytes);
    // Following: the writer has ended; the file may be read to its end.
    void allowAll();
    // Stops the work: the digest stays unknown.
    void cancel();

    bool finished() const { return m_finished.load(); }
    // Lets the event loop run until the work has finished.
    void WaitUntilFinished();

    // Once finished: the digest, empty when the file could not be read or the work was
    // cancelled; the bytes read.
    QByteArray digest() const;
    qint64 bytesRead() const;

private:
    void Work();

    const QString m_path;
    const Extent m_extent;
    mutable std::mutex m_mutex;
    std::condition_variable m_allowed;
    qint64 m_allowedBytes = 0;  // Following: how far the file may be read
    bool m_allowAll = false;
    bool m_cancelled = false;
    QByteArray m_digest;
    qint64 m_bytesRead = 0;
    std::atomic<bool> m_finished{false};
    std::thread m_thread;
};

// Runs `work` on a thread of its own and lets the event loop run until it has ended.
void RunAside(const std::function<void()>& work);

// The offset (from 0) of the first byte at which the two files differ, where one ends before
// the other that is where it ends; nothing when they are the same, or either cannot be read
// (then `unreadable` is set, when given). Read on a thread of its own.
std::optional<qint64> FirstDifference(const QString& first, const QString& second,
                                      bool* unreadable = nullptr);

}  // namespace gantrel
