#include "base/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "base/Settings.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// Set only by tests; empty means the executable's own directory.
QString& AppDirOverride() {
    static QString directory;
    return directory;
}

// Tests keep to the tool beside the program: one installed on the machine must never run.
bool& SearchToolOnPath() {
    static bool search = true;
    return search;
}

// The tool's own name first, then the one some packagers give it.
}  // namespace

QStringList ToolFileNames() {
#ifdef Q_OS_WIN
    return {u"hdl_dump.exe"_s, u"hdl-dump.exe"_s};
#else
    return {u"hdl_dump"_s, u"hdl-dump"_s};
#endif
}

QString ChosenToolPath() {
    return ReadSetting(SettingKey::ToolProgram).trimmed();
}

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

void SetToolSearchOnPathForTesting(bool search) {
    SearchToolOnPath() = search;
}

QString ToolPath() {
    // The user's own choice stands, found or not: the one they asked for is the one told of.
    if (const QString chosen = ChosenToolPath(); !chosen.isEmpty()) {
        return QDir::toNativeSeparators(chosen);
    }
    const QStringList names = ToolFileNames();
    for (const QString& name : names) {
        if (FileExists(AppDir() + name)) {
            return AppDir() + name;
        }
    }
    if (SearchToolOnPath()) {
        for (const QString& name : names) {
            const QString found = QStandardPaths::findExecutable(name);
            if (!found.isEmpty()) {
                return QDir::toNativeSeparators(found);
            }
        }
    }
    return AppDir() + ToolFileName();
}

QString ToolWorkingDir() {
    // Newer builds of the tool drop info.sys into their working folder on every install.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty()) {
        return QDir::tempPath();
    }
    // Asked for every command: a look at the folder is cheaper than making it again.
    const QString folder = cache + u"/tool"_s;
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        return QDir::tempPath();
    }
    return folder;
}

QString InstalledMarkerFromAppDir() {
    return u"../share/metainfo/io.github.gantrel.Gantrel.metainfo.xml"_s;
}

bool KeepsSettingsBesideProgram(const SettingsPlace& place) {
    if (place.configBesideWritable) {
        return true;
    }
    return place.programFolderWritable && !place.installed;
}

QString UserSettingsDir() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir::toNativeSeparators(base + u"/Gantrel"_s) + QDir::separator();
}

QString SettingsDir() {
    const QString program = AppDir();
    const QFileInfo config(program + u"config.cfg"_s);
    SettingsPlace place;
    place.programFolderWritable = QFileInfo(program).isWritable();
    place.installed = QFileInfo::exists(program + InstalledMarkerFromAppDir());
    place.configBesideWritable = config.isFile() && config.isWritable();
    return KeepsSettingsBesideProgram(place) ? program : UserSettingsDir();
}

bool MakeSettingsDir() {
    return QDir().mkpath(SettingsDir());
}

QString ConfigPath() {
    return SettingsDir() + u"config.cfg"_s;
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
