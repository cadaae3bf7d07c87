// A small program of the tests that does one thing of Gantrel's in a process of its own, so
// that a test can limit, starve or kill that process and look at what is left:
//
//     gantrel_test_child write-setting <file> <key> <value>
//         writes one key of section "hdl_dump" as the program writes config.cfg
//     gantrel_test_child run-tool <program> <arguments...>
//         runs the program as Gantrel runs its tool; prints "running <pid>" once the tool has
//         printed something, and the tool's exit code at the end
//     gantrel_test_child crash-reading-back <folder>
//         makes a read-back's folder in the folder as the program does, writes a little of a
//         game into it, prints the game file's path and ends at once, as a crash would

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "base/IniFile.h"
#include "exec/CommandLine.h"
#include "exec/cStdIO.h"
#include "jobs/GameVerifier.h"
#include "platform/ProgramSignals.h"

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    gantrel::platform::IgnoreFileSizeLimitSignal();  // as the program's start does
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QString mode = args.value(0);

    if (mode == u"write-setting"_s && args.size() == 4) {
        gantrel::WriteIniValue(u"hdl_dump"_s, args[2], args[3], args[1]);
        return 0;
    }
    if (mode == u"run-tool"_s && args.size() >= 2) {
        gantrel::cStdIO runner;
        bool told = false;
        QObject::connect(&runner, &gantrel::cStdIO::GotData, [&] {
            if (!told) {
                told = true;
                std::printf("running %lld\n", static_cast<long long>(runner.processId()));
                std::fflush(stdout);
            }
        });
        gantrel::RunReport report;
        runner.ExecuteCommand(gantrel::JoinArguments(args.mid(1)), &report);
        std::printf("exit %d\n", report.exitCode);
        return 0;
    }
    if (mode == u"crash-reading-back"_s && args.size() == 2) {
        gantrel::ReadBackFiles files(args[1]);
        QFile game(files.gameFile());
        if (!files.ready() || !game.open(QIODevice::WriteOnly) ||
            game.write("part of a game") < 0) {
            return 1;
        }
        game.close();
        std::printf("%s\n", qPrintable(files.gameFile()));
        std::fflush(stdout);
        std::_Exit(3);  // nothing is cleaned up
    }
    std::fprintf(stderr,
                 "usage: gantrel_test_child write-setting|run-tool|crash-reading-back ...\n");
    return 2;
}
