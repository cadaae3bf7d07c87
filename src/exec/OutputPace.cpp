#include "exec/OutputPace.h"

#include <algorithm>
#include <utility>

namespace gantrel {

qint64 OutputPace::pauseAfterRead(qsizetype bytes, qint64 nowNs) {
    if (bytes <= 0) {
        return 0;
    }
    const qint64 previous = std::exchange(m_lastReadNs, nowNs);
    constexpr qint64 kNsPerMs = 1000 * 1000;
    const qint64 sinceNs = nowNs - previous;
    if (previous < 0 || sinceNs >= kQuietMs * kNsPerMs) {
        return 0;  // the output's pace is not known yet
    }
    // At `bytes` per `sinceNs`, half the pipe fills in this long.
    const double halfFullNs = static_cast<double>(m_halfCapacity) * static_cast<double>(sinceNs) /
                              static_cast<double>(bytes);
    const qint64 pauseMs = std::min(kMaxPauseMs, static_cast<qint64>(halfFullNs / kNsPerMs));
    return pauseMs >= 1 ? pauseMs : 0;
}

}  // namespace gantrel
