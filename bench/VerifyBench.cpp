// The read-back of an installed game and its comparison: a game of 1 GB read back with extract
// through the runner, its SHA-256 worked out as the tool fills the file, under the status
// window, against the stand-in's extract of the same game run alone. It writes the game twice
// (the extract alone, which then stands for the image, and the read-back), so it needs room for
// two copies; both go when it ends.

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <cstdio>

#include "BenchSupport.h"
#include "app/MainWindow.h"
#include "base/AppPaths.h"
#include "exec/ToolGateway.h"
#include "interpret/TransferProgress.h"
#include "jobs/FileDigest.h"
#include "jobs/GameVerifier.h"
#include "jobs/StatusWindow.h"
#include "support/StandIn.h"
#include "support/StartedProgram.h"

using namespace Qt::StringLiterals;

namespace gantrel::bench {

namespace {

using test::StandInState;

const QString kTitle = u"Bench Game"_s;

struct Speed {
    const char* name;
    int durationMs;  // for 1 GB; a smaller game takes its share of it
};

StandInState World(qint64 sizeMB, int durationMs) {
    StandInState world;
    world.addConsole(u"127.0.0.1"_s, 65536, test::ConsoleState::Up,
                     {{.name = kTitle, .sizeKB = sizeMB * 1024, .startup = u"SLUS_123.45"_s}});
    // As the real tool reports: often, flushed once a second.
    world.setProgress({.reportsPerSecond = 20, .durationMs = durationMs, .flushIntervalMs = 1000});
    return world;
}

struct Round {
    double alone = 0;
    Measurement through;
    bool verified = false;
};

// One read-back of the game, through Gantrel and alone. `image` is where the extract alone
// writes the game, which is then the image compared with; its digest is given when known (as
// an install works it out while the tool reads the image), else worked out alongside.
Round ReadBack(test::StartedProgram& program, const QString& image, QByteArray* digest) {
    Round round;
    QFile::remove(image);
    round.alone = RunStandInAlone({u"extract"_s, u"127.0.0.1"_s, kTitle, image}, Discard::DevNull);
    if (digest != nullptr && digest->isEmpty()) {
        FileDigest whole(image, FileDigest::Extent::Whole);
        whole.WaitUntilFinished();
        *digest = whole.digest();
    }
    StatusWindow& status = program.main().statusWindow();
    status.ShowOver(program.main());
    ToolSession session = program.main().gateway().Begin();
    GameVerifier verifier(session);
    verifier.setOnPhase([&status](const QString& caption) {
        status.ShowJob(caption, u"Currently on Job 1 of 1"_s);
        status.ResetJobProgress();
    });
    verifier.setOnProgress([&status](const ProgressReport& report) {
        status.ShowProgress(MakeProgressDisplay(report, 1, 1, false, status.isMinimized()));
    });
    VerifyOutcome outcome;
    round.through = Measure([&] {
        outcome = verifier.VerifyAgainstImage(
            u"127.0.0.1"_s, kTitle, {image, digest != nullptr ? *digest : QByteArray(), {}});
    });
    round.verified = outcome.verified();
    status.hide();
    return round;
}

void Figure(qint64 sizeMB, const Speed& speed, bool digestGiven, bool limits) {
    const int durationMs = static_cast<int>(speed.durationMs * sizeMB / 1024);
    test::StartedProgram program(
        [&](test::TestEnvironment& env) { World(sizeMB, durationMs).save(env.statePath()); });
    const qint64 needed = 2 * sizeMB * 1024 * 1024 + (qint64(64) << 20);
    const QStorageInfo storage(program.env.dir());
    if (storage.isValid() && storage.bytesAvailable() < needed) {
        std::printf("!! %lld MB free in %s, %lld MB needed: not measured\n",
                    static_cast<long long>(storage.bytesAvailable() >> 20),
                    qPrintable(program.env.dir()), static_cast<long long>(needed >> 20));
        return;
    }
    const QString image = program.env.dir() + u"image.iso"_s;
    QByteArray digest;
    const Round round = ReadBack(program, image, digestGiven ? &digest : nullptr);
    QFile::remove(image);
    const bool clean = QDir(ReadBackFolder())
                           .entryList({kReadBackPrefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot)
                           .isEmpty();
    std::printf(
        "read-back of %lld MB at %s (%.1f MB/s), the image's digest %s: extract alone %.2f s, "
        "read back and compared through Gantrel %.2f s, Gantrel's CPU %.2f s; verified: %s; "
        "nothing left: %s\n",
        static_cast<long long>(sizeMB), speed.name, sizeMB / (durationMs / 1000.0),
        digestGiven ? "known" : "worked out alongside", round.alone, round.through.wallSeconds,
        round.through.cpuSeconds, round.verified ? "yes" : "NO", clean ? "yes" : "NO");
    const QString which = u" ("_s + QString::fromLatin1(speed.name) + u')';
    if (limits) {
        Report(u"read-back and hash / extract alone"_s + which,
               round.through.wallSeconds / round.alone, 1.10);
        Report(u"read-back: Gantrel CPU time / wall time"_s + which,
               round.through.cpuSeconds / round.through.wallSeconds, 0.05);
    } else {
        std::printf("  for information: %.3f of the extract's time, CPU %.3f of the wall time\n",
                    round.through.wallSeconds / round.alone,
                    round.through.cpuSeconds / round.through.wallSeconds);
    }
}

}  // namespace

void RunVerifyBench(bool quick) {
    const qint64 sizeMB = quick ? 256 : 1024;
    std::printf("== read-back of an installed game (writes %lld MB twice) ==\n",
                static_cast<long long>(sizeMB));
    // A console on its network, as a user reads a game back from it: the figure.
    Figure(sizeMB, {"a console's network", 120000}, true, true);
    // A disk on the PC reads faster than the digest is worked out: for information.
    Figure(sizeMB, {"a local disk", 10000}, true, false);
    Figure(sizeMB, {"a local disk", 10000}, false, false);
}

}  // namespace gantrel::bench
