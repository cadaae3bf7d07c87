/*
 * Answers lookups from the kept bytes of one file and the values already found in them. Each read
 * takes the file's stamp first and loads the file again if the path or stamp differs, or if the
 * stamp had not settled at the last load. A file that is gone or cannot be opened empties the
 * cache.
 */
#include "base/IniFileCache.h"

#include <QFile>
#include <QMutexLocker>
#include <utility>

#include "base/IniFile.h"

namespace gantrel {

QString IniFileCache::read(const QString& section, const QString& key, const QString& file) {
    if (section.isEmpty() || key.isEmpty()) {
        return {};
    }
    QMutexLocker lock(&m_mutex);
    const platform::FileStamp stamp = platform::StampOf(file);
    if (!stamp.exists) {
        forgetLocked();
        return {};
    }
    const bool same = file == m_file && stamp == m_stamp;
    if (!same || !m_trusted) {
        // Settled is judged before the read: a write after it gets a stamp of its own.
        const bool settled = platform::StampIsSettled(stamp);
        QFile input(file);
        if (!input.open(QIODevice::ReadOnly)) {
            forgetLocked();
            return {};
        }
        QByteArray contents = input.readAll();
        // Values found earlier stay valid when a reload brings the same bytes of the same file.
        if (file != m_file || contents != m_contents) {
            m_values.clear();
        }
        m_file = file;
        m_stamp = stamp;
        m_trusted = settled;
        m_contents = std::move(contents);
    }
    // Section and key names match without regard to case.
    const QString name = section.toLower() + u'\n' + key.toLower();
    const auto kept = m_values.constFind(name);
    if (kept != m_values.constEnd()) {
        return *kept;
    }
    const QString value = IniValueIn(m_contents, section, key);
    m_values.insert(name, value);
    return value;
}

void IniFileCache::forget() {
    QMutexLocker lock(&m_mutex);
    forgetLocked();
}

// The caller must hold m_mutex: it is not recursive, so locking it here would deadlock.
void IniFileCache::forgetLocked() {
    m_file.clear();
    m_stamp = {};
    m_trusted = false;
    m_contents.clear();
    m_values.clear();
}

}  // namespace gantrel
