#pragma once

#include <QtGlobal>

namespace gantrel {

// When the runner reads the tool's pipe again after it has emptied it. A tool that flushes a
// progress report every few milliseconds would wake the program for each one; instead the
// reports gather in the pipe for a while and are read together. The pause never lets the pipe
// fill beyond half at the rate the output has come, so a fast tool never waits for it; the
// first output after a quiet spell (an answer, a prompt, a table) is read at once.
class OutputPace {
public:
    // The longest pause: the output is read a few times a second at least.
    static constexpr qint64 kMaxPauseMs = 100;
    // What counts as a quiet spell: output after it is read at once.
    static constexpr qint64 kQuietMs = 2 * kMaxPauseMs;

    explicit OutputPace(qsizetype pipeCapacity) : m_halfCapacity(pipeCapacity / 2) {}

    // The pipe gave `bytes` since the last wake (it is empty now), at `nowNs` on a steady clock.
    // Returns how long to leave it before reading again, in milliseconds (0: read as soon as
    // more comes).
    qint64 pauseAfterRead(qsizetype bytes, qint64 nowNs);

private:
    qsizetype m_halfCapacity;
    qint64 m_lastReadNs = -1;
};

}  // namespace gantrel
