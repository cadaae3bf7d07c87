#pragma once

#include <QString>
#include <optional>

#include "interpret/ToolUsage.h"
#include "platform/FileStamp.h"

namespace gantrel {

class cStdIO;

// The tool in use and what its usage text says of it (the gateway runs it without a command,
// which makes it print that text).
struct ToolInfo {
    QString path;
    platform::FileStamp stamp;  // the file's, so that a tool replaced meanwhile is read again
    qint64 size = -1;
    std::optional<ToolUsage> usage;  // nothing when its usage text could not be read

    // A tool whose usage text could not be read is taken to have every verb, as the program
    // always assumed.
    bool has(const QString& verb) const { return !usage || usage->has(verb); }
    // "0.9.2", or the empty text when unknown.
    QString version() const { return usage ? usage->version : QString(); }
    // Whether this describes the file at `path` as it is now.
    bool describes(const QString& path) const;
    // Whether there was a file to run at `path`.
    bool found() const { return size >= 0; }
};

// The tool as the windows name it: "hdl_dump 0.9.2"; "hdl_dump" when its usage text names no
// version, "hdl_dump (version unknown)" when it gave none, "hdl_dump not found" without a file.
QString ToolNameAndVersion(const ToolInfo& tool);

// How long the tool may take to print its usage text.
constexpr int kUsageTimeoutMs = 5000;

// Runs the tool at `path` through `runner` without a command, which makes it print its usage
// text, and reads what it says of itself; a tool that has not ended after `timeoutMs` is ended.
// The run is the runner's like any other, so that it too is never left running. The usage is
// nothing when the file is not there or gave no usage text.
ToolInfo ReadToolInfo(cStdIO& runner, const QString& path, const QString& workingDirectory,
                      int timeoutMs = kUsageTimeoutMs);

}  // namespace gantrel
