/*
 * Runs the benchmarks chosen on the command line, one after another in a single process under one
 * QApplication. The surroundings are set up first: an offscreen display, no quitting on window
 * close, and a power launcher that does nothing. The exit code is 0 even when a figure misses its
 * limit.
 */
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "platform/SystemPower.h"

namespace gantrel::bench {
void RunSpineBench(bool quick);
void RunRefreshBench(bool quick);
void RunTransferBench(bool quick);
void RunBatchBench(bool quick);
void RunVerifyBench(bool quick);
}  // namespace gantrel::bench

// gantrel_bench [spine|refresh|transfer|batch|all|readback] [--quick]; "readback" writes a
// game of 1 GB twice and runs only when named.
int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this must come first; a
    // value already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    gantrel::platform::SetPowerLauncherForTesting([](const QString&, const QStringList&) {});
    const char* which = "all";
    bool quick = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            quick = true;
        } else {
            // The last name given wins, and an unknown one matches no branch below, so nothing
            // runs.
            which = argv[i];
        }
    }
    if (std::strcmp(which, "spine") == 0 || std::strcmp(which, "all") == 0) {
        gantrel::bench::RunSpineBench(quick);
    }
    if (std::strcmp(which, "refresh") == 0 || std::strcmp(which, "all") == 0) {
        gantrel::bench::RunRefreshBench(quick);
    }
    if (std::strcmp(which, "transfer") == 0 || std::strcmp(which, "all") == 0) {
        gantrel::bench::RunTransferBench(quick);
    }
    if (std::strcmp(which, "batch") == 0 || std::strcmp(which, "all") == 0) {
        gantrel::bench::RunBatchBench(quick);
    }
    if (std::strcmp(which, "readback") == 0) {
        gantrel::bench::RunVerifyBench(quick);
    }
    return 0;
}
