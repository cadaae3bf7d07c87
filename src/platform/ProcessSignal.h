#pragma once

#include <QtGlobal>

namespace gantrel::platform {

// Asks a running process to stop the way Ctrl+C does in its console, so that the tool can stop
// cleanly (it removes a half-installed game). Returns whether the request reached a process.
bool InterruptProcess(qint64 processId);

}  // namespace gantrel::platform
