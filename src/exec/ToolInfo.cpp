#include "exec/ToolInfo.h"

#include <QCoreApplication>
#include <QTimer>

#include "base/AppPaths.h"
#include "exec/cStdIO.h"

namespace gantrel {

bool ToolInfo::describes(const QString& file) const {
    // The stamp, not the file's time as a date: that costs a look at the time zone each time.
    return file == path && found() && platform::StampOf(file) == stamp;
}

QString ToolNameAndVersion(const ToolInfo& tool) {
    const QString name = ToolFileName();
    if (!tool.found()) {
        //: %1 is the tool's file name (hdl_dump).
        return QCoreApplication::translate("ToolInfo", "%1 not found").arg(name);
    }
    if (!tool.usage) {
        //: %1 is the tool's file name (hdl_dump).
        return QCoreApplication::translate("ToolInfo", "%1 (version unknown)").arg(name);
    }
    return tool.usage->version.isEmpty() ? name : name + u' ' + tool.usage->version;
}

namespace {

// Far more than any usage text.
constexpr qsizetype kMaxUsageLength = 64 * 1024;

}  // namespace

ToolInfo ReadToolInfo(cStdIO& runner, const QString& path, const QString& workingDirectory,
                      int timeoutMs) {
    const platform::FileStamp stamp = platform::StampOf(path);
    ToolInfo info{path, stamp, stamp.exists ? stamp.size : 0, std::nullopt};
    if (!FileExists(path)) {
        info.size = -1;
        return info;
    }
    QTimer kill;
    kill.setSingleShot(true);
    QObject::connect(&kill, &QTimer::timeout, &runner, &cStdIO::KillRun);
    kill.start(timeoutMs);
    RunReport report;
    runner.setWorkingDirectory(workingDirectory);
    const QByteArray usage = runner.ReadOutput(path, {}, kMaxUsageLength, &report);
    kill.stop();
    if (report.started && !report.stopped) {
        info.usage = ParseToolUsage(QString::fromUtf8(usage));
    }
    return info;
}

}  // namespace gantrel
