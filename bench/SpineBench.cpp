// The process runner under load: a long transfer that reports 100 times a second, a silent
// tool, and a flood of output, each through the runner, the interpreter and the live activity
// view of the real main window, measured side by side with the stand-in run alone.

#include <QCoreApplication>
#include <QList>
#include <cstdio>

#include "BenchSupport.h"
#include "app/MainWindow.h"
#include "base/Settings.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"
#include "support/StartedProgram.h"

using namespace Qt::StringLiterals;

namespace gantrel::bench {

namespace {

using test::StandInState;

const QString kImage = u"/bench/game.iso"_s;

StandInState TransferWorld(int durationMs, int reportsPerSecond, int flushMs) {
    StandInState world;
    world.addConsole(u"127.0.0.1"_s, 65536);
    world.addImage(kImage, {.startup = u"SLUS_123.45"_s, .label = u"BENCH"_s, .sizeKB = 2000000});
    world.setProgress({.reportsPerSecond = reportsPerSecond,
                       .durationMs = durationMs,
                       .flushIntervalMs = flushMs});
    return world;
}

// The program's windows, started in a folder of their own with the activity view on.
// With the activity view shown: its updates are part of every figure.
struct Program : test::StartedProgram {
    Program()
        : test::StartedProgram(
              [](test::TestEnvironment&) { WriteSetting(SettingKey::ViewOutput, u"1"_s); }) {}
};

void TransferFigures(Program& program, int durationMs, int flushMs, int rounds) {
    const QStringList arguments = {u"inject_dvd"_s, u"127.0.0.1"_s, u"Bench Game"_s, kImage};
    QList<double> alone;
    QList<double> through;
    QList<double> cost;
    RunState& state = program.context.runState;
    for (int round = 0; round < rounds; ++round) {
        TransferWorld(durationMs, 100, flushMs).save(program.env.statePath());
        alone.append(RunStandInAlone(arguments, Discard::DevNull));

        TransferWorld(durationMs, 100, flushMs).save(program.env.statePath());
        // As Install Now runs it: a transfer whose outcome needs no job row.
        state.transferActive = state.singleInstall = state.commandFinished = true;
        const Measurement m = Measure([&] { program.main().HDL_Command(arguments); });
        state.transferActive = state.singleInstall = false;
        through.append(m.wallSeconds);
        cost.append(m.cpuSeconds / m.wallSeconds);
    }
    std::printf(
        "transfer of %.0f s, 100 reports/s, stdout flushed every %d ms: alone %.3f s, "
        "through Gantrel %.3f s (medians of %d)\n",
        durationMs / 1000.0, flushMs, Median(alone), Median(through), rounds);
    Report(u"slowdown: wall time through Gantrel / alone"_s, Median(through) / Median(alone), 1.01);
    Report(u"cost: Gantrel CPU time / wall time during the transfer"_s, Median(cost), 0.01);
}

void SilentFigures(Program& program, int durationMs) {
    StandInState world;
    world.addScript({.verb = u"poweroff"_s, .silent = true, .sleepMs = durationMs});
    world.save(program.env.statePath());
    program.main().gateway().setSilentWaitMs(0);  // one run: the retries are not measured
    const Measurement m = Measure([&] {
        program.main().HDL_Execute(QStringList{u"poweroff"_s, u"127.0.0.1"_s});
    });
    std::printf("silent tool of %.0f s: wall %.3f s, Gantrel CPU %.4f s\n", durationMs / 1000.0,
                m.wallSeconds, m.cpuSeconds);
    Report(u"cost: Gantrel CPU time / wall time while a silent tool runs"_s,
           m.cpuSeconds / m.wallSeconds, 0.01);
}

void FloodFigures(Program& program, qint64 bytes, int rounds, Cpus cpus, double limit) {
    StandInState world;
    world.addScript({.verb = u"extract"_s, .flood = bytes});
    world.save(program.env.statePath());
    const QStringList arguments = {u"extract"_s, u"127.0.0.1"_s, u"Flood"_s, u"/bench/out.iso"_s};
    const CpuPlacement placement(cpus);
    const ToolOnItsCpu tool(program.env);
    QList<double> alone;
    QList<double> through;
    for (int round = 0; round < rounds; ++round) {
        alone.append(RunStandInAlone(arguments, Discard::PipeReader));
        through.append(Measure([&] { program.main().HDL_Command(arguments); }).wallSeconds);
    }
    alone.append(RunStandInAlone(arguments, Discard::PipeReader));
    std::printf(
        "flood of %lld MB on %s: into a discarding reader %.3f s, through Gantrel %.3f s "
        "(medians of %d)\n",
        static_cast<long long>(bytes >> 20), qPrintable(CpuPlacement::Name(cpus)), Median(alone),
        Median(through), rounds);
    Report(
        u"flood, "_s + CpuPlacement::Name(cpus) + u": through Gantrel / into a discarding reader"_s,
        MedianRatioToRunsAround(through, alone), limit);
}

// A tool that prints without end and never ends its line: what the program holds stays within
// a few megabytes of what it held before.
void UnbrokenFloodFigures(Program& program, qint64 bytes) {
    StandInState world;
    world.addScript({.verb = u"extract"_s, .flood = bytes, .floodUnbroken = true});
    world.save(program.env.statePath());
    const QStringList arguments = {u"extract"_s, u"127.0.0.1"_s, u"Flood"_s, u"/bench/out.iso"_s};
    ResetPeakMemory();
    const double before = PeakMemoryMB();
    const Measurement m = Measure([&] { program.main().HDL_Command(arguments); });
    const double growth = PeakMemoryMB() - before;
    std::printf("unbroken flood of %lld MB through Gantrel: %.3f s, peak memory %+.1f MB\n",
                static_cast<long long>(bytes >> 20), m.wallSeconds, growth);
    Report(u"memory: peak growth in MB while a tool prints one endless line"_s, growth, 64.0);
}

}  // namespace

void RunSpineBench(bool quick) {
    Program program;
    std::printf("== runner, interpreter and activity view ==\n");
    UnbrokenFloodFigures(program, quick ? 128LL << 20 : 512LL << 20);
    FloodFigures(program, 50LL << 20, quick ? 3 : 15, Cpus::One, 1.3);
    FloodFigures(program, 50LL << 20, quick ? 3 : 15, Cpus::Separate, 1.05);
    TransferFigures(program, quick ? 3000 : 10000, 1000, quick ? 1 : 3);
    TransferFigures(program, quick ? 3000 : 10000, 0, quick ? 1 : 3);
    SilentFigures(program, quick ? 3000 : 10000);
}

}  // namespace gantrel::bench
