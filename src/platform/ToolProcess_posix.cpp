#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "platform/ToolProcess.h"

namespace gantrel::platform {

namespace {

constexpr int kWantedCapacity = 1 << 20;
constexpr qsizetype kDefaultCapacity = 64 * 1024;

}  // namespace

ToolOutputPipe::ToolOutputPipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return;
    }
    m_read = ends[0];
    m_write = ends[1];
    ::fcntl(m_read, F_SETFL, ::fcntl(m_read, F_GETFL) | O_NONBLOCK);
    m_capacity = kDefaultCapacity;
#ifdef F_SETPIPE_SZ
    // A refusal (a system limit) simply keeps the default size.
    ::fcntl(m_write, F_SETPIPE_SZ, kWantedCapacity);
    const int size = ::fcntl(m_write, F_GETPIPE_SZ);
    if (size > 0) {
        m_capacity = size;
    }
#endif
}

ToolOutputPipe::~ToolOutputPipe() {
    closeWriteEnd();
    if (m_read >= 0) {
        ::close(m_read);
    }
}

void ToolOutputPipe::closeWriteEnd() {
    if (m_write >= 0) {
        ::close(m_write);
        m_write = -1;
    }
}

QByteArray ToolOutputPipe::read(qsizetype max) {
    QByteArray bytes;
    if (m_read < 0 || max <= 0) {
        return bytes;
    }
    bytes.resize(max);
    qsizetype filled = 0;
    while (filled < max) {
        const ssize_t n = ::read(m_read, bytes.data() + filled, static_cast<size_t>(max - filled));
        if (n > 0) {
            filled += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;  // nothing more for now (EAGAIN), or the end of the pipe
        }
    }
    bytes.truncate(filled);
    return bytes;
}

bool ToolOutputPipe::waitReadable(int timeoutMs) {
    if (m_read < 0) {
        return false;
    }
    pollfd wanted{m_read, POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&wanted, 1, qMax(0, timeoutMs));
    } while (ready < 0 && errno == EINTR);
    // An ended pipe with nothing left says POLLHUP alone: nothing more is coming.
    return ready > 0 && (wanted.revents & POLLIN) != 0;
}

}  // namespace gantrel::platform
