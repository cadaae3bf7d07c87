/*
 * Sends SIGINT to one process, given its id.
 */
#include <signal.h>
#include <sys/types.h>

#include "platform/ProcessSignal.h"

namespace gantrel::platform {

bool InterruptProcess(qint64 processId) {
    // kill() takes zero and negative ids as process groups, so they are refused.
    if (processId <= 0) {
        return false;
    }
    return ::kill(static_cast<pid_t>(processId), SIGINT) == 0;
}

}  // namespace gantrel::platform
