#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>

#include "platform/FileStamp.h"

namespace gantrel {

// ReadIniValue for a file read often and written seldom: the file's contents are kept, and
// read again only when the file's stamp says it may have changed. A file changed within the
// file system's clock step of a read is read anew every time until its stamp has settled, and
// its contents compared, so that a change behind the program's back is never missed. Safe to
// use from any thread.
class IniFileCache {
public:
    QString read(const QString& section, const QString& key, const QString& file);
    // Drops what is kept: the next read reads the file.
    void forget();

private:
    void forgetLocked();

    QMutex m_mutex;
    QString m_file;
    platform::FileStamp m_stamp;
    bool m_trusted = false;  // the contents were read while their stamp had settled
    QByteArray m_contents;
    QHash<QString, QString> m_values;  // by section and key, in lower case
};

}  // namespace gantrel
