#include "BenchSupport.h"

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "support/StandIn.h"
#include "support/TestEnvironment.h"

extern char** environ;

namespace gantrel::bench {

namespace {

// Both are -1 while no placement is in force, which makes ToolNeedsTaskset false.
int g_toolCpu = -1;
int g_programCpu = -1;

// A tool started on the program's CPU needs no help: it inherits the placement. Only a tool
// on a CPU of its own is handed to taskset.
bool ToolNeedsTaskset() {
    return g_toolCpu >= 0 && g_toolCpu != g_programCpu;
}

// The first two CPUs this process may run on: the program's and the tool's.
std::pair<int, int> TwoCpus() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    int first = -1;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            if (first < 0) {
                first = cpu;
            } else {
                return {first, cpu};
            }
        }
    }
    // With a single allowed CPU both halves are the same, so a separate placement then behaves
    // like a shared one and taskset is not used.
    return {first, first};
}

// There is room for one saved mask only: a second placement made inside the first would overwrite
// it with the narrowed mask.
cpu_set_t g_before;
bool g_placed = false;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

CpuPlacement::CpuPlacement(Cpus cpus) {
    if (cpus == Cpus::System) {
        return;
    }
    CPU_ZERO(&g_before);
    sched_getaffinity(0, sizeof g_before, &g_before);
    // The CPUs are picked before this process is pinned; afterwards the allowed set would hold
    // just one.
    const auto [program, other] = TwoCpus();
    cpu_set_t mine;
    CPU_ZERO(&mine);
    CPU_SET(program, &mine);
    sched_setaffinity(0, sizeof mine, &mine);
    g_placed = true;
    g_programCpu = program;
    // The tool's CPU is recorded here but not applied; a child inherits this process's mask and
    // needs taskset to leave it.
    g_toolCpu = cpus == Cpus::One ? program : other;
}

CpuPlacement::~CpuPlacement() {
    if (g_placed) {
        sched_setaffinity(0, sizeof g_before, &g_before);
        g_placed = false;
    }
    g_toolCpu = -1;
    g_programCpu = -1;
}

QString CpuPlacement::Name(Cpus cpus) {
    switch (cpus) {
        case Cpus::One:
            return QStringLiteral("one CPU");
        case Cpus::Separate:
            return QStringLiteral("separate CPUs");
        case Cpus::System:
            break;
    }
    return QStringLiteral("CPUs of the system's choice");
}

int ToolCpu() {
    return g_toolCpu;
}

// Reads the placement once, here, so the CpuPlacement has to be constructed earlier in the same
// scope.
ToolOnItsCpu::ToolOnItsCpu(test::TestEnvironment& env) : m_env(env) {
    if (!ToolNeedsTaskset()) {
        return;
    }
    // exec puts taskset in the shell's place, so no extra process stays between the runner and the
    // tool, and "$@" passes each argument on unsplit.
    m_env.replaceToolWithScript("exec /usr/bin/taskset -c " + QByteArray::number(ToolCpu()) + " '" +
                                QFile::encodeName(test::StandInPath()) + "' \"$@\"\n");
    m_placed = true;
}

ToolOnItsCpu::~ToolOnItsCpu() {
    if (m_placed) {
        m_env.removeTool();
        m_env.installTool();
    }
}

Measurement Measure(const std::function<void()>& work) {
    const double cpu = CpuSeconds();
    QElapsedTimer clock;
    clock.start();
    work();
    // Braced values are evaluated left to right, so the wall time is read before the second CPU
    // reading and does not include it.
    return {clock.nsecsElapsed() / 1e9, CpuSeconds() - cpu};
}

// Assembles the argument vector, spawns the process with its output redirected, drains the pipe if
// there is one and waits for the exit. Returns -1 if the pipe or the process cannot be created.
double RunStandInAlone(const QStringList& arguments, Discard discard) {
    QByteArray program = QFile::encodeName(test::StandInPath());
    std::vector<QByteArray> storage;
    if (ToolNeedsTaskset()) {
        // The tool on its own CPU, as the runner starts it under the placement.
        storage = {"/usr/bin/taskset", "-c", QByteArray::number(ToolCpu()), program};
        program = storage.front();
    } else {
        storage = {program};
    }
    for (const QString& argument : arguments) {
        storage.push_back(argument.toUtf8());
    }
    // The pointers refer to the bytes held in storage, so they are gathered after the last
    // push_back, and storage must outlive the spawn.
    std::vector<char*> argv;
    for (QByteArray& item : storage) {
        argv.push_back(item.data());
    }
    argv.push_back(nullptr);

    int pipeEnds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (discard == Discard::DevNull) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    } else {
        if (pipe(pipeEnds) != 0) {
            return -1;
        }
        // In the child the write end becomes stdout, then both original descriptors are closed.
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    }
    // File actions run in the order added: stderr copies stdout, so this has to follow the
    // redirection above.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    const int failed =
        posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        return -1;
    }
    if (discard == Discard::PipeReader) {
        // The read loop ends only when no write end is open any more; keeping this one would make
        // it wait forever.
        close(pipeEnds[1]);
        std::vector<char> buffer(1 << 16);
        while (read(pipeEnds[0], buffer.data(), buffer.size()) > 0) {
        }
        close(pipeEnds[0]);
    }
    int status = 0;
    // Reaps the child, so the time returned covers its exit as well as its output.
    waitpid(pid, &status, 0);
    return clock.nsecsElapsed() / 1e9;
}

double Median(QList<double> values) {
    if (values.isEmpty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    // An even count takes the mean of the two middle values: 1, 2, 4, 9 gives (2 + 4) / 2 = 3.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double MedianRatioToRunsAround(const QList<double>& through, const QList<double>& alone) {
    QList<double> ratios;
    // Run i is divided by the mean of its two neighbours: 3.3 s between 2.9 s and 3.1 s gives 1.1.
    // The second condition stops before a run that has no later neighbour.
    for (qsizetype i = 0; i < through.size() && i + 1 < alone.size(); ++i) {
        ratios.append(through[i] / ((alone[i] + alone[i + 1]) / 2));
    }
    return Median(ratios);
}

void Report(const QString& name, double value, double limit, bool lowerIsBetter) {
    // A value exactly on the limit holds.
    const bool holds = lowerIsBetter ? value <= limit : value >= limit;
    std::printf("%-58s %10.4f   (limit %s %.3f)  %s\n", name.toUtf8().constData(), value,
                lowerIsBetter ? "<=" : ">=", limit, holds ? "ok" : "NOT MET");
    std::fflush(stdout);
}

void ResetPeakMemory() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) {
        clear.write("5");  // resets the peak to the present figure
    }
}

double PeakMemoryMB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            // The kernel gives the figure in kB: "VmHWM: 20480 kB" leaves "20480" after the cut
            // and split, which is 20 MB.
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    return -1;
}

}  // namespace gantrel::bench
