/*
 * Asks a process to stop through the platform's interrupt and hands back the platform's answer.
 */
#include "exec/cKillProcess.h"

#include "platform/ProcessSignal.h"

namespace gantrel {

QString cKillProcess::version() const {
    return QStringLiteral("Kill Process Class - Version 0.1 beta - by quenbry");
}

bool cKillProcess::KillProcess(qint64 processId) {
    return platform::InterruptProcess(processId);
}

}  // namespace gantrel
