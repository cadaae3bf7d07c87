#pragma once

#include <QString>
#include <QtGlobal>

namespace gantrel {

// Ends a process the runner was told to cancel. A process that may be writing to a PS2 disk is
// never killed outright: it gets the interrupt (Ctrl+C), stops at its next step and removes
// what it had half written.
class cKillProcess {
public:
    QString version() const;
    // True when the process was reached.
    bool KillProcess(qint64 processId);
};

}  // namespace gantrel
