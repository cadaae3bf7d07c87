// Refresh of a console holding 500, 5,000 and 20,000 games: from the click to the list shown,
// side by side with the two stand-in commands it runs (query, hdl_toc) run directly.

#include <QList>
#include <cstdio>

#include "BenchSupport.h"
#include "app/MainWindow.h"
#include "support/GameListRows.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"
#include "support/StartedProgram.h"

using namespace Qt::StringLiterals;

namespace gantrel::bench {

namespace {

using test::StandInGame;
using test::StandInState;

StandInState ConsoleWithGames(int count) {
    QList<StandInGame> games;
    for (int i = 0; i < count; ++i) {
        games.append(
            {.name = u"Benchmark Game Number %1 of the Big Disk"_s.arg(i, 5, 10, QChar(u'0')),
             .type = i % 3 == 0 ? u"CD"_s : u"DVD"_s,
             .sizeKB = 300000 + i,
             .flags = i % 2 == 0 ? u"1+3"_s : QString(),
             .startup = u"SLUS_%1.%2"_s.arg(200 + i % 800).arg(i % 100, 2, 10, QChar(u'0'))});
    }
    StandInState world;
    world.addConsole(u"127.0.0.1"_s, 4LL * 1024 * 1024 * 1024, test::ConsoleState::Up, games);
    world.addDisk(u"hdd1:"_s, 76319, true);
    return world;
}

struct Figures {
    double refresh = 0;   // median
    double commands = 0;  // median
    double ratio = 0;     // of each refresh to the commands alone around it
};

Figures Measure(int games, int rounds) {
    test::StartedProgram program(
        [games](test::TestEnvironment& env) { ConsoleWithGames(games).save(env.statePath()); });
    ProgramWindows& windows = program.windows;
    QList<double> refresh;
    QList<double> commands;
    const auto commandsAlone = [] {
        return RunStandInAlone({u"query"_s}, Discard::DevNull) +
               RunStandInAlone({u"hdl_toc"_s, u"127.0.0.1"_s}, Discard::DevNull);
    };
    for (int round = 0; round < rounds; ++round) {
        commands.append(commandsAlone());
        refresh.append(bench::Measure([&] {
                           windows.main->targetPanel().ui().cmdAttach->click();
                       }).wallSeconds);
        const int shown = test::GameRowCount(*windows.main->gameListPanel().ui().lstHD);
        if (shown != games) {
            std::printf("!! the list shows %d games, not %d\n", shown, games);
        }
    }
    commands.append(commandsAlone());
    Figures figures{Median(refresh), Median(commands), MedianRatioToRunsAround(refresh, commands)};
    std::printf("%5d games: refresh %.4f s, stand-in commands alone %.4f s (medians of %d)\n",
                games, figures.refresh, figures.commands, rounds);
    return figures;
}

// Choosing the local target with a Linux build of the tool, which has no "query": 20 disks of a
// device tree of the benchmark's own, one a PS2 disk, each asked of the tool.
double LocalListing(int rounds) {
    test::StartedProgram program([](test::TestEnvironment& env) {
        StandInState world;
        world.setGeneration(u"0.9.2"_s).setPlatform(u"linux"_s);
        for (int i = 0; i < 20; ++i) {
            const QString name = u"sd"_s + QChar(u'b' + i);
            world.addDisk(env.addBlockDevice(name, qint64(500) << 30, u"Disk "_s + name), 512000,
                          i == 7);
        }
        world.save(env.statePath());
    });
    ProgramWindows& windows = program.windows;
    QList<double> listing;
    for (int round = 0; round < rounds; ++round) {
        listing.append(bench::Measure([&] {
                           windows.main->targetPanel().ui().optLocal->click();
                       }).wallSeconds);
    }
    std::printf("local target with 20 disks, the tool asked of each: %.4f s (median of %d)\n",
                Median(listing), rounds);
    return Median(listing);
}

}  // namespace

void RunRefreshBench(bool quick) {
    std::printf("== refresh of a large disk ==\n");
    const int rounds = quick ? 3 : 15;
    const Figures small = Measure(500, rounds);
    const Figures large = Measure(5000, rounds);
    const Figures largest = Measure(20000, quick ? 2 : 7);
    Report(u"refresh of 500 games / its stand-in commands alone"_s, small.ratio, 1.2);
    Report(u"refresh of 5,000 games / its stand-in commands alone"_s, large.ratio, 1.2);
    Report(u"refresh of 20,000 games / its stand-in commands alone"_s, largest.ratio, 1.2);
    // Linear growth: a game of the 20,000 costs what a game of the 5,000 costs.
    Report(u"time per game, refresh of 20,000 / of 5,000"_s,
           (largest.refresh / 20000) / (large.refresh / 5000), 1.2);
    Report(u"listing of 20 local disks without query, in seconds"_s, LocalListing(quick ? 3 : 5),
           1.0);
}

}  // namespace gantrel::bench
