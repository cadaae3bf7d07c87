/*
 * Thins a stream of progress reports. offer() merges each into a single pending slot, then either
 * shows it at once or leaves it to a single-shot timer. Both ways end in showPending(), which
 * empties the slot and restarts the clock that the next offer() is measured against.
 */
#include "jobs/ProgressPacer.h"

#include <utility>

namespace gantrel {

ProgressPacer::ProgressPacer(Show show, QObject* parent)
    : QObject(parent), m_show(std::move(show)) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ProgressPacer::showPending);
}

void ProgressPacer::offer(const ProgressDisplay& display) {
    // A report without a time or a speed leaves the window's last one standing: the one that
    // waits keeps what an earlier report gave.
    if (m_pending) {
        ProgressDisplay merged = display;
        if (!merged.remaining) {
            merged.remaining = m_pending->remaining;
        }
        if (!merged.speed) {
            merged.speed = m_pending->speed;
        }
        m_pending = std::move(merged);
    } else {
        m_pending = display;
    }
    const bool due = !m_lastShown.isValid() || m_lastShown.hasExpired(kIntervalMs);
    const bool begun = m_shownCurrent == 0 && display.current > 0;
    if (due || begun || display.current >= 100) {
        showPending();
    } else if (!m_timer.isActive()) {
        // Only the rest of the interval is waited: 100 ms after the last show the timer gets 150
        // ms. Later reports don't restart it, so a steady stream cannot keep putting the show off.
        m_timer.start(static_cast<int>(kIntervalMs - m_lastShown.elapsed()));
    }
}

void ProgressPacer::drop() {
    m_timer.stop();
    m_pending.reset();
    m_lastShown.invalidate();
    m_shownCurrent = 0;
}

void ProgressPacer::showPending() {
    m_timer.stop();
    if (!m_pending) {
        return;
    }
    const ProgressDisplay display = std::move(*m_pending);
    m_pending.reset();
    m_lastShown.start();
    m_shownCurrent = display.current;
    m_show(display);
}

}  // namespace gantrel
