#pragma once

#include <QString>

#include "app/AppPaths.h"
#include "exec/ToolGateway.h"

// Message texts that several features show. Texts that name the tool use its file name on this
// platform.
namespace gantrel {

inline QString ToolNotFoundMessage() {
    return ToolFileName() +
           QStringLiteral(
               " was not found. Place it in the same directory as this program and "
               "try again.");
}

// A command the tool refused with a failure that no other message reports: what it could not
// do, and the tool's own last words ("hdl_dump could not read /dev/sdb: 0000000d (13):
// Permission denied").
inline QString ToolFailedMessage(const QString& couldNot, const CommandResult& result) {
    QString why = result.lastLine;
    if (why.isEmpty()) {
        why = result.crashed ? QStringLiteral("it ended abnormally.")
                             : QStringLiteral("it printed nothing and ended with exit code ") +
                                   QString::number(result.exitCode) + u'.';
    }
    return ToolFileName() + QStringLiteral(" could not ") + couldNot + QStringLiteral(": ") + why;
}

}  // namespace gantrel
