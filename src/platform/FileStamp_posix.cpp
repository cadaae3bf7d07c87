#include <sys/stat.h>
#include <time.h>

#include <QFile>
#include <algorithm>

#include "platform/FileStamp.h"

namespace gantrel::platform {

namespace {

constexpr qint64 kNsPerSecond = 1000LL * 1000 * 1000;

qint64 Nanoseconds(const timespec& time) {
    return static_cast<qint64>(time.tv_sec) * kNsPerSecond + time.tv_nsec;
}

}  // namespace

FileStamp StampOf(const QString& path) {
    struct stat info {};
    FileStamp stamp;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return stamp;
    }
    stamp.exists = true;
    stamp.device = static_cast<qint64>(info.st_dev);
    stamp.inode = static_cast<qint64>(info.st_ino);
    stamp.size = static_cast<qint64>(info.st_size);
    stamp.modifiedNs = Nanoseconds(info.st_mtim);
    stamp.changedNs = Nanoseconds(info.st_ctim);
    return stamp;
}

bool StampIsSettled(const FileStamp& stamp) {
    // File times come from the coarse clock: a write within one of its steps of another may
    // carry the same time. A few steps of margin, and never less than 20 ms.
    constexpr qint64 kLeastMarginNs = 20LL * 1000 * 1000;
    timespec step{};
    timespec now{};
    if (::clock_getres(CLOCK_REALTIME_COARSE, &step) != 0 ||
        ::clock_gettime(CLOCK_REALTIME, &now) != 0) {
        return false;
    }
    const qint64 margin = std::max(kLeastMarginNs, 4 * Nanoseconds(step));
    const qint64 last = std::max(stamp.modifiedNs, stamp.changedNs);
    return Nanoseconds(now) - last > margin;
}

}  // namespace gantrel::platform
