// Transfers under the status window: a tool that prints its progress reports as fast as it
// can, and a long install that reports as the real tool does, each through the runner, the
// interpreter and the status window of the real program, measured against the stand-in alone.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QList>
#include <cstdio>

#include "BenchSupport.h"
#include "app/MainWindow.h"
#include "exec/cStdIO.h"
#include "install/InstallPanel.h"
#include "jobs/StatusWindow.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"
#include "support/StartedProgram.h"
#include "target/TargetPanel.h"

using namespace Qt::StringLiterals;

namespace gantrel::bench {

namespace {

using test::StandInState;

const QString kImage = u"/bench/game.iso"_s;
const QStringList kInstall = {u"inject_dvd"_s, u"127.0.0.1"_s, u"Bench Game"_s, kImage};

// Callers save a newly built world before each run, so the run alone and the run through the
// program start from the same state.
StandInState World(const test::StandInProgress& progress) {
    StandInState world;
    world.addConsole(u"127.0.0.1"_s, 65536);
    world.addImage(kImage, {.startup = u"SLUS_123.45"_s, .label = u"BENCH"_s, .sizeKB = 2000000});
    world.setProgress(progress);
    return world;
}

struct Program : test::StartedProgram {
    StatusWindow& status() { return main().statusWindow(); }

    // The install as Install Now gives it, with the status window up.
    Measurement install() {
        // The flags go up before the command and two of them come down after it, as the run state
        // is shared by the whole program. Showing and hiding the window stay outside the measured
        // part.
        RunState& state = context.runState;
        status().ShowOver(main());
        state.transferActive = state.singleInstall = state.commandFinished = true;
        state.transferOutcome.clear();
        const Measurement m = Measure([&] { main().HDL_Command(kInstall); });
        state.transferActive = state.singleInstall = false;
        status().hide();
        return m;
    }
};

// Compares runs that print reports without pause, and checks after each one that the window shows
// the last report and not an earlier one.
void FloodOfReports(Program& program, int reports, int rounds, Cpus cpus) {
    const test::StandInProgress fast{.flushIntervalMs = 1000, .reportCount = reports};
    // The placement comes first because the next object reads it, and reverse destruction puts the
    // tool back before the placement ends.
    const CpuPlacement placement(cpus);
    const ToolOnItsCpu tool(program.env);
    QList<double> alone;
    QList<double> through;
    bool lastShown = true;
    for (int round = 0; round < rounds; ++round) {
        World(fast).save(program.env.statePath());
        alone.append(RunStandInAlone(kInstall, Discard::PipeReader));
        World(fast).save(program.env.statePath());
        through.append(program.install().wallSeconds);
        const Ui::frmStatus& ui = program.status().ui();
        // Once false this stays false, so a single round that ends on stale values is enough to
        // print "NO".
        lastShown = lastShown && ui.prgCurrent->value() == 100 &&
                    ui.fmCurrent->title() == u"Current Job - 100%"_s &&
                    ui.lblSpeed->text() == u"Speed: 3.25 MB/sec"_s;
    }
    // The closing run alone gives the last round its later neighbour.
    World(fast).save(program.env.statePath());
    alone.append(RunStandInAlone(kInstall, Discard::PipeReader));
    std::printf(
        "%d progress reports as fast as the stand-in prints them, on %s: into a discarding "
        "reader %.3f s, through Gantrel and the status window %.3f s (medians of %d); the "
        "window ends on the last report: %s\n",
        reports, qPrintable(CpuPlacement::Name(cpus)), Median(alone), Median(through), rounds,
        lastShown ? "yes" : "NO");
    Report(u"report flood, "_s + CpuPlacement::Name(cpus) +
               u": through Gantrel / into a discarding reader"_s,
           MedianRatioToRunsAround(through, alone), 1.1);
}

// Here the medians are compared directly, without pairing neighbours, so no closing run alone is
// needed. At 10 s, the limit of 1.01 leaves about 0.1 s for everything the program adds.
void LongInstall(Program& program, int durationMs, int rounds) {
    const test::StandInProgress asTheToolWrites{
        .reportsPerSecond = 100, .durationMs = durationMs, .flushIntervalMs = 1000};
    QList<double> alone;
    QList<double> through;
    QList<double> cost;
    for (int round = 0; round < rounds; ++round) {
        World(asTheToolWrites).save(program.env.statePath());
        alone.append(RunStandInAlone(kInstall, Discard::DevNull));
        World(asTheToolWrites).save(program.env.statePath());
        const Measurement m = program.install();
        through.append(m.wallSeconds);
        // The share of the run in which this process was computing: 0.05 s of CPU in 10 s is
        // 0.005, half the limit.
        cost.append(m.cpuSeconds / m.wallSeconds);
    }
    std::printf(
        "install of %.0f s under the status window, reports flushed once a second: alone "
        "%.3f s, through Gantrel %.3f s (medians of %d)\n",
        durationMs / 1000.0, Median(alone), Median(through), rounds);
    Report(u"install slowdown: wall time through Gantrel / alone"_s,
           Median(through) / Median(alone), 1.01);
    Report(u"install cost: Gantrel CPU time / wall time"_s, Median(cost), 0.01);
}

// Hide events of a window, timed.
class HideClock : public QObject {
public:
    // Shares the caller's clock, so hide times and the tool's end count from the same start and
    // can be subtracted.
    explicit HideClock(QElapsedTimer& clock) : m_clock(clock) {}
    qint64 hiddenAt = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            hiddenAt = m_clock.nsecsElapsed();
        }
        // The base class returns false, so the event still reaches the window; this filter only
        // takes the time.
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer& m_clock;
};

// Install Now as the user gives it: from the end of the tool's run (its output all read) until
// the status window has gone, which takes the check of the disk and the end of the run.
void EndOfInstall(int rounds) {
    // A program of its own, separate from the one the other transfer figures use, so it begins
    // with its own folder and state.
    Program program;
    MainWindow& main = program.main();
    World({.reportsPerSecond = 50, .durationMs = 200, .flushIntervalMs = 50})
        .save(program.env.statePath());
    main.targetPanel().ui().cmdAttach->click();
    QElapsedTimer clock;
    clock.start();
    qint64 toolEnded = -1;
    // Other tool runs can drain as well, such as the check of the disk after the install; without
    // the test on the verb they would overwrite the time wanted here.
    QObject::connect(&main.StdIO(), &cStdIO::Drained, &main, [&] {
        if (main.StdIO().runArguments().value(0).startsWith(u"inject"_s)) {
            toolEnded = clock.nsecsElapsed();
        }
    });
    HideClock hidden(clock);
    program.status().installEventFilter(&hidden);
    QList<double> delays;
    for (int round = 0; round < rounds; ++round) {
        // The scripted answer has to be waiting before the click that asks for a file.
        program.dialogs.answerFile(kImage);
        main.installPanel().ui().cmdISO->click();
        // A different name each round keeps one install from repeating the name of the last.
        main.installPanel().ui().txtGameName->setText(u"Bench Game %1"_s.arg(round));
        // Both go back to -1, so a time left from the round before cannot pass for one of this
        // round.
        toolEnded = hidden.hiddenAt = -1;
        // The times are read straight after this line, which relies on the click returning only
        // when the install is over.
        main.installPanel().ui().cmdInstall->click();
        // One test covers three cases: the tool's end not seen, no hide seen (-1 is below any
        // time), and a hide that came before the tool's end. Such a round adds no delay.
        if (toolEnded < 0 || hidden.hiddenAt < toolEnded) {
            std::printf("!! round %d: no end of the tool or of the window seen\n", round);
            continue;
        }
        delays.append((hidden.hiddenAt - toolEnded) / 1e9);
    }
    // The count printed is that of the delays collected, which is lower than the rounds asked for
    // when some were skipped.
    std::printf(
        "end of Install Now, from the tool's end to the status window gone: %.4f s "
        "(median of %d)\n",
        Median(delays), static_cast<int>(delays.size()));
    Report(u"end of install: the status window gone after the tool, in seconds"_s, Median(delays),
           0.1);
}

}  // namespace

void RunTransferBench(bool quick) {
    // One program serves both report floods and the long install, so its windows are started once
    // and not per figure.
    Program program;
    std::printf("== transfers under the status window ==\n");
    FloodOfReports(program, 200000, quick ? 3 : 15, Cpus::One);
    FloodOfReports(program, 200000, quick ? 3 : 15, Cpus::Separate);
    LongInstall(program, quick ? 3000 : 10000, quick ? 1 : 3);
    EndOfInstall(quick ? 3 : 7);
}

}  // namespace gantrel::bench
