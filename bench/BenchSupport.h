#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

namespace gantrel::test {
class TestEnvironment;
}

// Measuring helpers for the benchmarks.
namespace gantrel::bench {

struct Measurement {
    double wallSeconds = 0;
    double cpuSeconds = 0;  // this process's own user and system time, children excluded
};

// Runs `work` and measures it.
Measurement Measure(const std::function<void()>& work);

// Where the program and the tool run: both on one CPU, as on a machine of two cores where other
// work takes the other, or each on a CPU of its own. While a placement is in force, this
// process keeps to its CPU and every tool it starts (through the runner or alone) to the
// tool's; the default is the system's choice.
enum class Cpus { System, One, Separate };
class CpuPlacement {
public:
    explicit CpuPlacement(Cpus cpus);
    ~CpuPlacement();
    CpuPlacement(const CpuPlacement&) = delete;
    CpuPlacement& operator=(const CpuPlacement&) = delete;

    // "one CPU", "separate CPUs": for the figures' names.
    static QString Name(Cpus cpus);
};
// The placement in force for the tool: the CPU it is to run on, -1 for the system's choice.
int ToolCpu();

// While it lives, the tool of a program started by the benchmark runs on the placement's
// tool CPU. On the program's own CPU it inherits the placement, started as it always is; on
// another, a small script in the tool's place hands it to taskset, as RunStandInAlone does.
class ToolOnItsCpu {
public:
    explicit ToolOnItsCpu(test::TestEnvironment& env);
    ~ToolOnItsCpu();
    ToolOnItsCpu(const ToolOnItsCpu&) = delete;
    ToolOnItsCpu& operator=(const ToolOnItsCpu&) = delete;

private:
    test::TestEnvironment& m_env;
    bool m_placed = false;
};

// How the stand-in's output goes when it runs alone.
enum class Discard { DevNull, PipeReader };

// Runs the stand-in directly (no shell, no Qt in between): its output goes to /dev/null, or
// into a pipe that this process reads as fast as it can and throws away. Returns the wall time.
double RunStandInAlone(const QStringList& arguments, Discard discard);

double Median(QList<double> values);
// The machine's own speed drifts over seconds: each run through the program is set against the
// runs alone just before and just after it, `alone` holding one more than `through`, and the
// figure is the median of those ratios.
double MedianRatioToRunsAround(const QList<double>& through, const QList<double>& alone);

// The most memory this process has held since the last reset (Linux: VmHWM), in MB; -1 where
// it cannot be read.
void ResetPeakMemory();
double PeakMemoryMB();

// Prints one figure line: name, value, limit, and whether it holds.
void Report(const QString& name, double value, double limit, bool lowerIsBetter = true);

}  // namespace gantrel::bench
