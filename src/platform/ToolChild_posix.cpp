#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QFile>
#include <QStandardPaths>
#include <memory>
#include <mutex>
#include <vector>

#ifdef __linux__
#include <sys/prctl.h>
#endif

#include "platform/ToolChild.h"

extern char** environ;

namespace gantrel::platform {

namespace {

// What the child needs, made ready before it starts: between its start and the exec it may
// only make system calls, since it runs in the program's memory.
struct ChildPlan {
    const char* path = nullptr;
    char* const* argv = nullptr;
    const char* folder = nullptr;  // nullptr: the program's own
    int input = -1;
    int output = -1;
    pid_t parent = 0;
    sigset_t mask;
    int failure = 0;  // the errno of the step that failed, written by the child
};

constexpr std::size_t kChildStackSize = 64 * 1024;

// Puts `from` in place as descriptor `to`, kept open across the exec.
bool PlaceDescriptor(int from, int to) {
    if (from == to) {
        const int flags = ::fcntl(to, F_GETFD);
        return flags >= 0 && ::fcntl(to, F_SETFD, flags & ~FD_CLOEXEC) == 0;
    }
    return ::dup2(from, to) >= 0;
}

[[noreturn]] void FailChild(ChildPlan& plan) {
    plan.failure = errno != 0 ? errno : ECHILD;
    ::_exit(127);
}

// The child, from its start to the exec; only async-signal-safe calls.
int ChildMain(void* argument) {
    ChildPlan& plan = *static_cast<ChildPlan*>(argument);
    // A handler of the program must never run in the child, which shares its memory: every
    // caught signal goes back to its default (the exec would do so too, only later).
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction current = {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_DFL &&
            current.sa_handler != SIG_IGN) {
            current.sa_handler = SIG_DFL;
            current.sa_flags = 0;
            ::sigaction(signal, &current, nullptr);
        }
    }
    // With the program gone nobody reads the pipe: a write to it must fail, not end the tool
    // before it could act on the interrupt. An ignored signal stays so across exec.
    ::signal(SIGPIPE, SIG_IGN);
    if (!PlaceDescriptor(plan.input, STDIN_FILENO) || !PlaceDescriptor(plan.output, STDOUT_FILENO) ||
        !PlaceDescriptor(plan.output, STDERR_FILENO)) {
        FailChild(plan);
    }
    if (plan.folder != nullptr && ::chdir(plan.folder) != 0) {
        FailChild(plan);
    }
#ifdef __linux__
    // Should the program die without its exit steps, the tool still gets the interrupt and
    // stops cleanly, removing what it had half written, instead of running on.
    ::prctl(PR_SET_PDEATHSIG, SIGINT);
    if (::getppid() != plan.parent) {
        errno = ESRCH;
        FailChild(plan);  // the program is gone already: nothing may start
    }
#endif
    ::sigprocmask(SIG_SETMASK, &plan.mask, nullptr);
    ::execve(plan.path, plan.argv, environ);
    FailChild(plan);
}

// The path the program is started from: one that names no folder is looked for on the search
// path, and else taken as it stands (relative to the working folder).
QByteArray ProgramPath(const QString& program) {
    if (!program.contains(u'/')) {
        const QString found = QStandardPaths::findExecutable(program);
        if (!found.isEmpty()) {
            return QFile::encodeName(found);
        }
    }
    return QFile::encodeName(program);
}

bool& EndDescriptorsAvailable() {
    static bool available = true;
    return available;
}

int OpenEndDescriptor(pid_t pid) {
    if (!EndDescriptorsAvailable()) {
        return -1;
    }
#if defined(__linux__) && defined(SYS_pidfd_open)
    // Close-on-exec by itself; older systems say ENOSYS, and then the end is asked for.
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    Q_UNUSED(pid);
    return -1;
#endif
}

qint64 MonotonicMs() {
    struct timespec now = {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void CloseDescriptor(int& descriptor) {
    if (descriptor >= 0) {
        ::close(descriptor);
        descriptor = -1;
    }
}

}  // namespace

void ToolChild::SetEndDescriptorsForTesting(bool available) {
    EndDescriptorsAvailable() = available;
}

ToolChild::~ToolChild() {
    if (!m_reaped && m_pid > 0) {
        kill();
        waitForEnd(-1);
    }
    closeDescriptors();
}

void ToolChild::closeDescriptors() {
    CloseDescriptor(m_endDescriptor);
    CloseDescriptor(m_input);
}

bool ToolChild::start(const QString& program, const QStringList& arguments,
                      const QString& workingDirectory, int outputDescriptor) {
    if (m_pid > 0 || program.isEmpty() || outputDescriptor < 0) {
        return false;
    }
    // The program itself never dies of a write to a pipe whose reader has gone (the tool's
    // input after it ended): such a write fails instead.
    static std::once_flag ignoreBrokenPipes;
    std::call_once(ignoreBrokenPipes, [] { ::signal(SIGPIPE, SIG_IGN); });

    std::vector<QByteArray> texts;
    texts.reserve(static_cast<std::size_t>(arguments.size()) + 1);
    const QByteArray path = ProgramPath(program);
    texts.push_back(QFile::encodeName(program));
    for (const QString& argument : arguments) {
        texts.push_back(argument.toLocal8Bit());
    }
    std::vector<char*> argv;
    argv.reserve(texts.size() + 1);
    for (QByteArray& text : texts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    const QByteArray folder = QFile::encodeName(workingDirectory);

    int input[2];
    if (::pipe2(input, O_CLOEXEC) != 0) {
        return false;
    }
    ChildPlan plan;
    plan.path = path.constData();
    plan.argv = argv.data();
    plan.folder = folder.isEmpty() ? nullptr : folder.constData();
    plan.input = input[0];
    plan.output = outputDescriptor;
    plan.parent = ::getpid();

    // Every signal waits while the child starts; the child gives them back once it has put
    // the program's handlers aside.
    sigset_t all;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &plan.mask);
    // The program waits, suspended, until the child has run the tool or failed to.
    const std::unique_ptr<char[]> stack(new char[kChildStackSize]);
    const pid_t pid = ::clone(ChildMain, stack.get() + kChildStackSize,
                              CLONE_VM | CLONE_VFORK | SIGCHLD, &plan);
    ::pthread_sigmask(SIG_SETMASK, &plan.mask, nullptr);
    ::close(input[0]);
    if (pid < 0) {
        ::close(input[1]);
        return false;
    }
    m_pid = pid;
    m_reaped = false;
    m_exitCode = -1;
    m_crashed = false;
    m_input = input[1];
    ::fcntl(m_input, F_SETFL, ::fcntl(m_input, F_GETFL) | O_NONBLOCK);
    if (plan.failure != 0) {
        waitForEnd(-1);  // the child has left already, with nothing run
        closeDescriptors();
        m_pid = 0;
        return false;
    }
    m_endDescriptor = OpenEndDescriptor(pid);
    return true;
}

bool ToolChild::running() {
    if (m_pid <= 0 || m_reaped) {
        return false;
    }
    int status = 0;
    pid_t reaped = 0;
    do {
        reaped = ::waitpid(static_cast<pid_t>(m_pid), &status, WNOHANG);
    } while (reaped < 0 && errno == EINTR);
    if (reaped == 0) {
        return true;
    }
    m_reaped = true;
    if (reaped > 0 && WIFEXITED(status)) {
        m_exitCode = WEXITSTATUS(status);
    } else {
        m_crashed = true;  // ended by a signal (or reaped by someone else: no code to tell)
    }
    CloseDescriptor(m_input);
    return false;
}

bool ToolChild::waitForEnd(int timeoutMs) {
    const qint64 start = MonotonicMs();
    while (running()) {
        const qint64 left = timeoutMs < 0 ? -1 : timeoutMs - (MonotonicMs() - start);
        if (timeoutMs >= 0 && left <= 0) {
            return false;
        }
        if (m_endDescriptor >= 0) {
            pollfd ended{m_endDescriptor, POLLIN, 0};
            ::poll(&ended, 1, static_cast<int>(left));
        } else {
            const struct timespec pause = {0, 5 * 1000 * 1000};
            ::nanosleep(&pause, nullptr);
        }
    }
    return true;
}

bool ToolChild::waitForOutputOrEnd(int outputDescriptor, int timeoutMs) {
    const qint64 start = MonotonicMs();
    pollfd watched[2] = {{outputDescriptor, POLLIN, 0}, {m_endDescriptor, POLLIN, 0}};
    const nfds_t count = m_endDescriptor >= 0 ? 2 : 1;
    int ready = 0;
    do {
        ready = ::poll(watched, count, qMax(0, timeoutMs));
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) {
        return false;
    }
    if ((watched[0].revents & POLLIN) != 0 || (count == 2 && watched[1].revents != 0)) {
        return true;
    }
    // The output has closed with nothing in it: the tool is ending, which its end descriptor
    // tells; polling the closed pipe again would only spin.
    const qint64 left = timeoutMs - (MonotonicMs() - start);
    return m_endDescriptor >= 0 && left > 0 && waitForEnd(static_cast<int>(left));
}

void ToolChild::kill() {
    if (m_pid > 0 && !m_reaped) {
        ::kill(static_cast<pid_t>(m_pid), SIGKILL);
    }
}

qint64 ToolChild::writeInput(QByteArrayView bytes) {
    if (m_input < 0) {
        return -1;
    }
    ssize_t written = 0;
    do {
        written = ::write(m_input, bytes.data(), static_cast<size_t>(bytes.size()));
    } while (written < 0 && errno == EINTR);
    return written;
}

}  // namespace gantrel::platform
