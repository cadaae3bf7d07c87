#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QProcess>

#ifdef __linux__
#include <sys/prctl.h>
#endif

#include "platform/ToolProcess.h"

namespace gantrel::platform {

void PrepareToolProcess(QProcess& process) {
    // Runs in the child between fork and exec: only async-signal-safe calls.
    process.setChildProcessModifier([parent = ::getpid()] {
#ifdef F_SETPIPE_SZ
        // Standard output is the pipe to the program; a refusal (a system limit) simply keeps
        // the default size.
        ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, 1 << 20);
#endif
#ifdef __linux__
        // Should the program die without its exit steps, the tool still gets the interrupt and
        // stops cleanly, removing what it had half written, instead of running on.
        ::prctl(PR_SET_PDEATHSIG, SIGINT);
        if (::getppid() != parent) {
            ::_exit(127);  // the program is gone already: nothing may start
        }
#endif
        // With the program gone nobody reads the pipe: a write to it must fail, not end the
        // tool before it could act on the interrupt. An ignored signal stays so across exec.
        ::signal(SIGPIPE, SIG_IGN);
    });
}

}  // namespace gantrel::platform
