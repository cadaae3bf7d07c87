#pragma once

#include <QCoreApplication>
#include <QString>

#include "base/AppPaths.h"

namespace gantrel {

// What one command given through the gateway came to. Every fact here belongs to that
// command alone.
struct CommandResult {
    bool refused = false;      // another command had the tool: nothing was run or shown
    bool missingVerb = false;  // the tool in use has no such verb: nothing was run
    bool started = false;      // the tool's process started (on the last attempt)
    bool stopped = false;      // it was asked to stop before it ended (cancel, timeout, exit)
    bool timedOut = false;     // ... because it printed nothing for too long
    bool outputSeen = false;   // it printed something
    int exitCode = -1;         // how its last run ended; -1 when it was stopped, crashed or absent
    bool crashed = false;
    QString lastLine;  // the last line it printed, without line end and terminal escapes
    // The last line it printed that is neither a progress report nor its note of an interrupt:
    // what it last said, such as why it failed.
    QString lastMessage;
    // The whole answer of a listing command (hdl_toc, query, cdvd_info), as it was printed.
    QString listing;

    // HDL_Command's answer: 1 when the tool printed something, -1 otherwise.
    int answer() const { return outputSeen ? 1 : -1; }
    // The tool ran to its end and reported a failure by its exit.
    bool failed() const { return started && !stopped && (crashed || exitCode != 0); }
};

// A command the tool refused with a failure that no other message reports: what it could not
// do, and the tool's own last words ("hdl_dump could not read /dev/sdb: 0000000d (13):
// Permission denied").
inline QString ToolFailedMessage(const QString& couldNot, const CommandResult& result) {
    QString why = result.lastLine;
    if (why.isEmpty() && result.crashed) {
        //: Why the tool failed, after "hdl_dump could not read hdd1: ".
        why = QCoreApplication::translate("CommandResult", "it ended abnormally.");
    } else if (why.isEmpty()) {
        //: Why the tool failed, after "hdl_dump could not read hdd1: ".
        why = QCoreApplication::translate("CommandResult",
                                          "it printed nothing and ended with exit code %1.")
                  .arg(QString::number(result.exitCode));
    }
    //: %1 is the tool's file name, %2 what it could not do ("read hdd1:", "delete "Ico""), %3
    //: the tool's own last words or why it failed.
    return QCoreApplication::translate("CommandResult", "%1 could not %2: %3")
        .arg(ToolFileName(), couldNot, why);
}

}  // namespace gantrel
