/*
 * Waits in a nested event loop, so events go on being handled until a wake or the timeout.
 * WaitUntil builds on it, with a timer that wakes the wait to test a condition again.
 */
#include "exec/LocalWait.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace gantrel {

void LocalWait::waitForWake(int timeoutMs) {
    // A wake that came before the wait is used up here, so it is not lost.
    if (m_woken) {
        m_woken = false;
        return;
    }
    QEventLoop loop;
    QTimer timeout;
    if (timeoutMs >= 0) {
        timeout.setSingleShot(true);
        connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        timeout.start(timeoutMs);
    }
    // An event handled in the loop may wait on this object again; wake then quits the innermost
    // loop, and the outer one is put back afterwards.
    QEventLoop* outer = m_loop;
    m_loop = &loop;
    loop.exec();
    m_loop = outer;
    m_woken = false;
}

void LocalWait::wake() {
    m_woken = true;
    if (m_loop != nullptr) {
        m_loop->quit();
    }
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs, int pollMs) {
    if (done()) {
        return true;
    }
    const QDeadlineTimer deadline =
        timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs);
    LocalWait wait;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &wait, &LocalWait::wake);
    poll.start(pollMs);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        const qint64 left = deadline.remainingTime();
        // A deadline without end has -1 left, which waits without a timeout.
        wait.waitForWake(left < 0 ? -1 : static_cast<int>(left));
    }
    return true;
}

}  // namespace gantrel
