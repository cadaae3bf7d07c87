#include "base/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// Set only by tests; empty means the executable's own directory.
QString& AppDirOverride() {
    static QString directory;
    return directory;
}

}  // namespace

QString AppDir() {
    const QString& override = AppDirOverride();
    const QString directory =
        override.isEmpty() ? QCoreApplication::applicationDirPath() : override;
    return AppDirFrom(QDir::toNativeSeparators(directory), QDir::separator());
}

QString AppDirFrom(const QString& directory, QChar separator) {
    if (directory.endsWith(separator)) {
        return directory;
    }
    return directory + separator;
}

void SetAppDirForTesting(const QString& directory) {
    AppDirOverride() = directory;
}

QString ToolFileName() {
#ifdef Q_OS_WIN
    return u"hdl_dump.exe"_s;
#else
    return u"hdl_dump"_s;
#endif
}

QString ToolPath() {
    return AppDir() + ToolFileName();
}

QString ConfigPath() {
    return AppDir() + u"config.cfg"_s;
}

bool FileExists(const QString& path) {
    // A path with an embedded NUL can never name a file; Qt would only warn about it.
    if (path.isEmpty() || path.contains(QChar(u'\0'))) {
        return false;
    }
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

QString QuotePath(const QString& text) {
    if (text.contains(QChar(u' '))) {
        return u'"' + text + u'"';
    }
    return text;
}

}  // namespace gantrel
