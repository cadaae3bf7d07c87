#include <fcntl.h>
#include <unistd.h>

#include <QProcess>

#include "platform/ToolProcess.h"

namespace gantrel::platform {

void PrepareToolProcess(QProcess& process) {
#ifdef F_SETPIPE_SZ
    // Runs in the child between fork and exec: only async-signal-safe calls. Standard output is
    // the pipe to the program; a refusal (a system limit) simply keeps the default size.
    process.setChildProcessModifier([] { ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, 1 << 20); });
#else
    (void)process;
#endif
}

}  // namespace gantrel::platform
