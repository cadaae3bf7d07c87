// Many images added at once: 200 images, each read with cdvd_info2, through the install panel's
// batch add (runner, gateway, progress window, job rows), against the 200 cdvd_info2 runs of
// the stand-in alone, in one run.

#include <QList>
#include <cstdio>

#include "BenchSupport.h"
#include "app/MainWindow.h"
#include "base/JobList.h"
#include "install/InstallPanel.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"
#include "support/StartedProgram.h"

using namespace Qt::StringLiterals;

namespace gantrel::bench {

void RunBatchBench(bool quick) {
    std::printf("== many images at once ==\n");
    const int count = 200;
    test::StartedProgram program;
    test::StandInState world;
    world.addConsole(u"127.0.0.1"_s, 65536);
    QStringList images;
    for (int i = 0; i < count; ++i) {
        // The number is padded to three digits, so the paths run from "Game 000.iso" to "Game
        // 199.iso", with startups from SLUS_200.00 to SLUS_399.00.
        const QString path = u"/bench/images/Game %1.iso"_s.arg(i, 3, 10, QChar(u'0'));
        world.addImage(path, {.startup = u"SLUS_%1.00"_s.arg(200 + i),
                              .label = u"GAME %1"_s.arg(i),
                              .sizeKB = 1000000});
        images.append(path);
    }
    world.save(program.env.statePath());
    // The tool's usage is read at its first run: not part of the figure.
    program.main().HDL_Command(QStringList{u"cdvd_info2"_s, images.constFirst()});

    const auto runAlone = [&] {
        double sum = 0;
        for (const QString& image : images) {
            sum += RunStandInAlone({u"cdvd_info2"_s, image}, Discard::PipeReader);
        }
        return sum;
    };
    {
        // This pass and the next differ only in the entry point, so the gap between their figures
        // is what the gateway adds to the runner.
        const Measurement plain = Measure([&] {
            for (const QString& image : images) {
                program.main().HDL_Command(QStringList{u"cdvd_info2"_s, image});
            }
        });
        std::printf("(the runs given one by one through the gateway: %.3f s, CPU %.3f s)\n",
                    plain.wallSeconds, plain.cpuSeconds);
        const Measurement runner = Measure([&] {
            for (const QString& image : images) {
                program.main().StdIO().ExecuteCommand(test::StandInPath(),
                                                      {u"cdvd_info2"_s, image});
            }
        });
        std::printf("(the runs given one by one to the runner: %.3f s, CPU %.3f s)\n",
                    runner.wallSeconds, runner.cpuSeconds);
    }

    const int rounds = quick ? 1 : 9;
    // One pass alone comes before the first round and one follows each round, so alone[round] and
    // alone[round + 1] always enclose through[round]; 9 rounds give 10 passes alone.
    QList<double> alone{runAlone()};
    QList<double> through;
    for (int round = 0; round < rounds; ++round) {
        // Cleared outside the measured part, so that the row count checked below belongs to this
        // round only.
        program.context.jobs.clearJobs();
        const Measurement m = Measure([&] { program.main().installPanel().QueueImages(images); });
        through.append(m.wallSeconds);
        alone.append(runAlone());
        std::printf(
            "(the batch add: %.3f s, CPU %.3f s, against the runs alone %.3f s and %.3f s)\n",
            m.wallSeconds, m.cpuSeconds, alone[round], alone[round + 1]);
        // A wrong count is printed but does not stop the run; the round's time still enters the
        // figure.
        if (program.context.jobs.count() != count) {
            std::printf("only %d of %d rows were added\n", program.context.jobs.count(), count);
        }
    }
    std::printf(
        "%d images: the cdvd_info2 runs alone %.3f s, added through Gantrel %.3f s "
        "(medians of %d)\n",
        count, Median(alone), Median(through), rounds);
    // With 2.0 s and 2.2 s alone around a batch add of 2.2 s, the ratio is 2.2 / 2.1, about 1.05,
    // and within the limit.
    Report(u"batch add: wall time through Gantrel / the cdvd_info2 runs alone around it"_s,
           MedianRatioToRunsAround(through, alone), 1.1);
}

}  // namespace gantrel::bench
