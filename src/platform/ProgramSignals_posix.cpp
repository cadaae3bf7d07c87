/*
 * Turns termination signals into Qt signals by way of a pipe. The handler's byte wakes the
 * notifier in the event loop, and readRequests then emits outside signal context. The pipe and the
 * saved handlers are globals, so one object at a time can own them.
 */
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>

#include "platform/ProgramSignals.h"

namespace gantrel::platform {

namespace {

constexpr std::array kTerminationSignals = {SIGTERM, SIGHUP, SIGINT};

// The handler only writes the signal's number into a pipe that the event loop watches.
int g_requestPipe[2] = {-1, -1};
struct sigaction g_previous[kTerminationSignals.size()];

extern "C" void OnTerminationSignal(int signalNumber) {
    // write() may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t n = ::write(g_requestPipe[1], &number, 1);
    errno = saved;
}

}  // namespace

TerminationRequests::TerminationRequests(QObject* parent) : QObject(parent) {
    // An open pipe belongs to another living object; this one then stays without a notifier, and
    // its destructor undoes nothing.
    if (g_requestPipe[0] >= 0 || ::pipe(g_requestPipe) != 0) {
        return;
    }
    // Non-blocking, so that a full pipe cannot stall the handler and an empty one ends the loop in
    // readRequests.
    for (const int end : g_requestPipe) {
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
    }
    m_notifier = new QSocketNotifier(g_requestPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationRequests::readRequests);
    // Installed last, once the pipe is there to write to.
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kTerminationSignals.size(); ++i) {
        ::sigaction(kTerminationSignals[i], &action, &g_previous[i]);
    }
}

TerminationRequests::~TerminationRequests() {
    if (m_notifier == nullptr) {
        return;
    }
    // The earlier handling returns before the pipe closes, so that later signals do not write to a
    // closed descriptor.
    for (std::size_t i = 0; i < kTerminationSignals.size(); ++i) {
        ::sigaction(kTerminationSignals[i], &g_previous[i], nullptr);
    }
    delete m_notifier;
    ::close(g_requestPipe[0]);
    ::close(g_requestPipe[1]);
    g_requestPipe[0] = g_requestPipe[1] = -1;
}

void TerminationRequests::readRequests() {
    unsigned char number = 0;
    while (::read(g_requestPipe[0], &number, 1) == 1) {
        Q_EMIT requested(number);
    }
}

void IgnoreFileSizeLimitSignal() {
    ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace gantrel::platform
