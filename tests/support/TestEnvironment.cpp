#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QString>

#include "base/AppPaths.h"
#include "base/IniFile.h"
#include "base/Settings.h"
#include "support/StandIn.h"

using namespace Qt::StringLiterals;

namespace gantrel::test {

TestEnvironment::TestEnvironment(const QString& folderName)
    : m_dir(QDir::tempPath() + u"/"_s + (folderName.isEmpty() ? u"gantrel-"_s : folderName) +
            u"XXXXXX"_s) {
    SetAppDirForTesting(m_dir.path());
    SetToolSearchOnPathForTesting(false);
    // What the program keeps for itself (the tool's working folder) stays in the test's folder.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.filePath(u"cache"_s)));
    qputenv("GANTREL_STANDIN_STATE", QFile::encodeName(statePath()));
    qputenv("GANTREL_STANDIN_LOG", QFile::encodeName(logPath()));
    WriteDefaultSettings();
    WriteSetting(SettingKey::IP, u"127.0.0.1"_s);
    installTool();
}

TestEnvironment::~TestEnvironment() {
    SetAppDirForTesting(QString());
    SetToolSearchOnPathForTesting(true);
    qunsetenv("XDG_CACHE_HOME");
    qunsetenv("GANTREL_STANDIN_STATE");
    qunsetenv("GANTREL_STANDIN_LOG");
}

QString TestEnvironment::dir() const {
    return AppDir();
}
QString TestEnvironment::configPath() const {
    return ConfigPath();
}
QString TestEnvironment::statePath() const {
    return m_dir.filePath(u"hdl_dump.state.json"_s);
}
QString TestEnvironment::logPath() const {
    return m_dir.filePath(u"hdl_dump.log"_s);
}
QString TestEnvironment::toolPath() const {
    return ToolPath();
}

void TestEnvironment::removeTool() {
    QFile::remove(toolPath());
}

void TestEnvironment::installTool() {
    if (!QFile::exists(toolPath())) {
        QFile::link(QStringLiteral(GANTREL_STANDIN_PATH), toolPath());
    }
}

void TestEnvironment::removeConfig() {
    QFile::remove(configPath());
}

QList<QStringList> TestEnvironment::toolRuns() const {
    QList<QStringList> commands = ReadStandInLog(logPath());
    commands.removeAll(QStringList());
    return commands;
}

int TestEnvironment::usageReads() const {
    return static_cast<int>(ReadStandInLog(logPath()).count(QStringList()));
}

QStringList TestEnvironment::toolVerbs() const {
    QStringList verbs;
    for (const QStringList& run : toolRuns()) {
        verbs.append(run.value(0));
    }
    return verbs;
}

}  // namespace gantrel::test
