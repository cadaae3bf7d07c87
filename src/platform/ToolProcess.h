#pragma once

class QProcess;

namespace gantrel::platform {

// Prepares the process the tool runs in before it starts. The tool's output may come far
// faster than the program reads it in one go, so its pipe gets room for more than the system's
// small default before the tool has to wait.
void PrepareToolProcess(QProcess& process);

}  // namespace gantrel::platform
