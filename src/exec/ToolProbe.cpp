/*
 * Runs a tool once without arguments and parses what it prints into a ToolInfo. The file's time
 * and size are taken before the run, so describes() can later tell a replaced file. Output gathers
 * in the handler while WaitUntil turns the event loop.
 */
#include "exec/ToolProbe.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>

#include "exec/LocalWait.h"
#include "platform/ToolProcess.h"

namespace gantrel {

namespace {

constexpr int kProbeTimeoutMs = 5000;
constexpr qint64 kMaxUsageBytes = 64 * 1024;  // far more than any usage text

}  // namespace

bool ToolInfo::describes(const QString& file) const {
    const QFileInfo info(file);
    return file == path && info.lastModified() == modified && info.size() == size;
}

ToolInfo ProbeTool(const QString& path, const QString& workingDirectory) {
    const QFileInfo file(path);
    ToolInfo info{path, file.lastModified(), file.size(), std::nullopt};

    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.setStandardInputFile(QProcess::nullDevice());
    tool.setWorkingDirectory(workingDirectory);
    platform::PrepareToolProcess(tool);
    QByteArray usage;
    QObject::connect(&tool, &QProcess::readyReadStandardOutput, &tool, [&] {
        // Asks for one byte past the limit, so that too much output shows: with 65536 bytes held
        // it reads one more, and 65537 ends the tool.
        usage += tool.read(kMaxUsageBytes - usage.size() + 1);
        if (usage.size() > kMaxUsageBytes) {
            tool.kill();  // not a usage text
        }
    });
    tool.start(path, {});
    // Waited for in the event loop, so that the windows never freeze on it.
    WaitUntil([&] { return tool.state() == QProcess::NotRunning; }, kProbeTimeoutMs);
    // After a timeout the usage stays nothing, whatever was printed.
    if (tool.state() != QProcess::NotRunning) {
        tool.kill();
        tool.waitForFinished(1000);
        return info;
    }
    // Takes what the handler has not read yet.
    usage += tool.readAll();
    info.usage = ParseToolUsage(QString::fromUtf8(usage.left(kMaxUsageBytes)));
    return info;
}

}  // namespace gantrel
