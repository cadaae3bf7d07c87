#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

// Measuring helpers for the benchmarks.
namespace gantrel::bench {

struct Measurement {
    double wallSeconds = 0;
    double cpuSeconds = 0;  // this process's own user and system time, children excluded
};

// Runs `work` and measures it.
Measurement Measure(const std::function<void()>& work);

// How the stand-in's output goes when it runs alone.
enum class Discard { DevNull, PipeReader };

// Runs the stand-in directly (no shell, no Qt in between): its output goes to /dev/null, or
// into a pipe that this process reads as fast as it can and throws away. Returns the wall time.
double RunStandInAlone(const QStringList& arguments, Discard discard);

double Median(QList<double> values);

// The most memory this process has held since the last reset (Linux: VmHWM), in MB; -1 where
// it cannot be read.
void ResetPeakMemory();
double PeakMemoryMB();

// Prints one figure line: name, value, limit, and whether it holds.
void Report(const QString& name, double value, double limit, bool lowerIsBetter = true);

}  // namespace gantrel::bench
