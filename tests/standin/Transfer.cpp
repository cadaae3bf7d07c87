/*
 * Plays the slow and noisy side of an imitated command-line tool: timed copies with progress
 * lines, and scripted answers with chosen output, delays and exit codes. transfer() runs one copy
 * loop that prints the reports and calls the caller's moved hook with the bytes done so far.
 * runScript() writes a script's bytes straight to the standard descriptors, then hands over to
 * dispatch(), hangs or returns the script's exit code. The copy loops and a hanging script look at
 * g_interrupted between steps, so an interrupt takes effect at the next step.
 */
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "Tool.h"

using namespace Qt::StringLiterals;

namespace standin {

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void SleepMs(double ms) {
    if (ms > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
    }
}

// The tool's own time text: "N sec", "N min" or "N min, N sec".
QByteArray TimeText(int seconds) {
    // 125 gives "2 min, 5 sec" and 120 gives "2 min"; zero and negative values fall through to "0
    // sec".
    if (seconds >= 60) {
        if (seconds % 60 != 0) {
            return Format("%d min, %d sec", seconds / 60, seconds % 60);
        }
        return Format("%d min", seconds / 60);
    }
    if (seconds > 0) {
        return Format("%d sec", seconds);
    }
    return "0 sec";
}

}  // namespace

Status Tool::transfer(qint64 totalBytes, const TransferWork& work) {
    const int failAtPercent = work.failAtPercent;
    const Status& failure = work.failure;
    const Progress& p = m_state.progress;
    const double tickMs = 1000.0 / std::max(1, p.reportsPerSecond);
    const double durationMs = std::max(0, p.durationMs);
    const double scale = p.timeScale > 0 ? p.timeScale : 1.0;
    const Clock::time_point start = Clock::now();
    Clock::time_point lastFlush = start;

    bool estimating = false;
    int lastElapsed = -1;
    QByteArray remainingText;
    const auto report = [&](int percent, double bytesPerSec) {
        if (estimating) {
            m_output.out(Format("%3d%%, %s remaining, %.2f MB/sec         \r", percent,
                                remainingText.constData(), bytesPerSec / (1024.0 * 1024.0)));
        } else {
            m_output.out(Format("%3d%%\r", percent));
        }
        // An interval of zero or less flushes after each report. Otherwise reports gather in
        // m_output until the interval has passed, and run() flushes what is left at the end.
        if (p.flushIntervalMs <= 0 ||
            std::chrono::duration<double, std::milli>(Clock::now() - lastFlush).count() >=
                p.flushIntervalMs) {
            m_output.flush();
            lastFlush = Clock::now();
        }
    };

    if (!work.zeroReported) {
        report(0, 0);  // the first report comes before any data has moved
    }
    // done is the running total, not the size of this step, so the hook has to remember how far it
    // got.
    const auto move = [&](qint64 done) { return work.moved ? work.moved(done) : Status{}; };
    if (p.reportCount > 0) {
        // As fast as the reports can be written: no clock, the estimate made up.
        remainingText = TimeText(60);
        estimating = true;
        for (int i = 1; i <= p.reportCount; ++i) {
            const auto percent = static_cast<int>(qint64(i) * 100 / p.reportCount);
            // Tested before the step's bytes are moved: with 10 reports and failAtPercent 50, the
            // last report shown is 40%.
            if (failAtPercent >= 0 && percent >= failAtPercent && i < p.reportCount) {
                return failure;
            }
            if (const Status moved = move(totalBytes * i / p.reportCount); !moved.ok()) {
                return moved;
            }
            report(percent, 3.25 * 1024 * 1024);
            if (g_interrupted != 0) {
                return {Ret::Interrupted};
            }
        }
        return {};
    }
    for (qint64 tick = 1;; ++tick) {
        // Sleeps until a point counted from the start, not for a fixed time, so slow writes don't
        // add up to a drift. A late tick gets a negative value and goes on at once.
        SleepMs(tick * tickMs - MsSince(start));
        const double elapsedMs = MsSince(start);
        const double fraction =
            (durationMs <= 0 || totalBytes <= 0) ? 1.0 : std::min(1.0, elapsedMs / durationMs);
        const auto current = static_cast<qint64>(static_cast<double>(totalBytes) * fraction);
        const int percent = totalBytes > 0 ? static_cast<int>(current * 100 / totalBytes) : 100;

        // The estimate starts once a tenth is done (or after ten seconds) and is renewed once
        // a second, as the real tool does it.
        const double simElapsed = elapsedMs * scale / 1000.0;
        const int simSeconds = static_cast<int>(simElapsed);
        // With 20 simulated seconds gone and a quarter moved, the whole copy is put at 80 seconds,
        // and 80 - 20 + 1 = 61 is shown as "1 min, 1 sec".
        if (((simSeconds > 10 && percent > 0) || percent > 10) && current > 0 &&
            (!estimating || simSeconds > lastElapsed)) {
            const auto estimated = static_cast<int>(simElapsed * static_cast<double>(totalBytes) /
                                                    static_cast<double>(current));
            remainingText = TimeText(estimated - simSeconds + 1);
            estimating = true;
            lastElapsed = simSeconds;
        }
        // Speed is counted in simulated seconds, like the estimate, so a larger timeScale shows a
        // lower speed for the same real copy.
        const double bytesPerSec = simElapsed > 0 ? static_cast<double>(current) / simElapsed : 0.0;

        if (failAtPercent >= 0 && percent >= failAtPercent && fraction < 1.0) {
            return failure;
        }
        if (const Status moved = move(current); !moved.ok()) {
            return moved;
        }
        report(percent, bytesPerSec);
        if (g_interrupted != 0) {
            return {Ret::Interrupted};
        }
        if (fraction >= 1.0) {
            return {};
        }
    }
}

int Tool::runScript(const Script& script) {
    if (script.ignoreInterrupt) {
        std::signal(SIGINT, SIG_IGN);
    }
    if (!script.silent) {
        Output::WriteAll(STDERR_FILENO, script.err.constData(), script.err.size());

        const QByteArray& out = script.out;
        qsizetype at = 0;
        int index = 0;
        // The listed pieces set the first write sizes, pieceSize the later ones, and with neither
        // the rest goes out in one write. Ten bytes with pieces 3, 0 and pieceSize 4 go out as 3,
        // 0, 4, 3; the empty piece writes nothing but still costs a pause.
        while (at < out.size()) {
            qsizetype n = out.size() - at;
            if (index < script.pieces.size()) {
                n = std::min(n, std::max<qsizetype>(0, script.pieces[index]));
            } else if (script.pieceSize > 0) {
                n = std::min<qsizetype>(n, script.pieceSize);
            }
            if (index > 0) {
                SleepMs(script.pauseMs);
            }
            Output::WriteAll(STDOUT_FILENO, out.constData() + at, n);
            at += n;
            ++index;
        }

        if (script.flood > 0) {
            // Ordinary text lines, as fast as the pipe takes them, in large writes.
            const QByteArray end = m_windows ? "\r\n" : "\n";
            QByteArray block;
            // A full block without line ends leaves the loop below nothing to add.
            if (script.floodUnbroken) {
                block = QByteArray(65536, 'x');
            }
            for (int line = 0; block.size() < 65536; ++line) {
                block += Format(
                             "%06d flood line of the stand-in: "
                             "abcdefghijklmnopqrstuvwxyz012",
                             line % 1000000) +
                         end;
            }
            // The same block is written again and again, so line numbers repeat, and the last
            // write may stop in the middle of a line.
            qint64 left = script.flood;
            while (left > 0) {
                const auto n = static_cast<qsizetype>(std::min<qint64>(left, block.size()));
                Output::WriteAll(STDOUT_FILENO, block.constData(), n);
                left -= n;
            }
        }
    }

    if (script.passThrough) {
        SleepMs(script.sleepMs);  // a slow answer
        // Calls dispatch() and not run(), which would match the same script again.
        return dispatch();
    }
    if (script.hang) {
        // With ignoreInterrupt the loop has no end of its own; the process has to be killed.
        while (g_interrupted == 0 || script.ignoreInterrupt) {
            SleepMs(5);
        }
        return finish({Ret::Interrupted}, {});
    }
    SleepMs(script.sleepMs);
    return script.exitCode;
}

}  // namespace standin
