#pragma once

#include <QObject>
#include <functional>

class QEventLoop;

// The one place where the program lets the event loop run inside a handler: a command runs to
// its end inside the handler that gave it, while the windows stay live. The wait sleeps in the
// event loop until something wakes it; it never spins a core.
namespace gantrel {

class LocalWait : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Runs the event loop until wake() is called or `timeoutMs` passes (-1: no limit). A wake
    // that came while nobody waited ends the next wait at once.
    void waitForWake(int timeoutMs = -1);

public Q_SLOTS:
    void wake();

private:
    bool m_woken = false;
    QEventLoop* m_loop = nullptr;
};

// Lets the event loop run until `done()` holds or `timeoutMs` passes (-1: no limit), checking
// every `pollMs`. Returns whether `done()` held.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = -1, int pollMs = 10);

}  // namespace gantrel
