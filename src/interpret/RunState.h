#pragma once

#include <QString>

// The run state shared by the features that give commands, the process runner and the output
// interpreter. A chunk of the tool's output carries no mark of the command that produced it, so
// a feature first sets the flag naming the answer it expects; the interpreter reads each chunk
// against these flags and clears the flag it served. All on the one user-interface thread.
namespace gantrel {

struct RunState {
    int currentJob = 0;            // 1-based row of the job list the job runner is on
    bool singleInstall = false;    // Install Now is running
    bool transferActive = false;   // a transfer (queue run or Install Now) is in progress
    bool discInfoQuery = false;    // the next answer is cdvd_info output
    bool commandFinished = false;  // the running transfer's outcome has been recorded
    bool cancelRequested = false;  // the user pressed Cancel
    bool opticalQuery = false;     // the next answer is query output, read for optical drives
    bool hddQuery = false;         // ... read for the main window's PS2 disks
    bool tocQuery = false;         // the next answer is hdl_toc output
    bool toolsHddQuery = false;    // ... query output, read for the Tools tab's disk list
    // The outcome recorded for the running transfer, as its job's Result reads ("Complete",
    // "Aborted", "Error (...)"), Install Now's too; empty until one is recorded.
    QString transferOutcome;

    // A queue job is running: its row's Result may be written.
    bool queueJobRunning() const { return transferActive && !singleInstall; }
};

}  // namespace gantrel
