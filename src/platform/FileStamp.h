#pragma once

#include <QString>
#include <QtGlobal>

namespace gantrel::platform {

// What the file system changes whenever a file is written, replaced or has its rights changed:
// two equal stamps taken apart mean the file was left alone between them, unless it was
// written within one step of the file system's clock (see StampIsSettled).
struct FileStamp {
    bool exists = false;
    qint64 device = 0;
    qint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const QString& path);

// Whether a write from now on would give the file a stamp of its own: its last change lies
// further back than the clock step the file system stamps times with. A file changed just now
// could be written again within the same step, size and all, and keep its stamp.
bool StampIsSettled(const FileStamp& stamp);

}  // namespace gantrel::platform
