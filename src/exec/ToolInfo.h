#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "interpret/ToolUsage.h"

namespace gantrel {

// The tool in use and what its usage text says of it (the gateway runs it without a command,
// which makes it print that text).
struct ToolInfo {
    QString path;
    QDateTime modified;  // the file's, so that a tool replaced meanwhile is read again
    qint64 size = -1;
    std::optional<ToolUsage> usage;  // nothing when its usage text could not be read

    // A tool whose usage text could not be read is taken to have every verb, as the program
    // always assumed.
    bool has(const QString& verb) const { return !usage || usage->has(verb); }
    // "0.9.2", or the empty text when unknown.
    QString version() const { return usage ? usage->version : QString(); }
    // Whether this describes the file at `path` as it is now.
    bool describes(const QString& path) const;
};

}  // namespace gantrel
