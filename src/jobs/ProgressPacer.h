#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "interpret/TransferProgress.h"

namespace gantrel {

// A tool that flushes every report can print hundreds a second; a window that repaints for
// each spends more than the transfer. The pacer shows at most one report per interval, the
// latest: a report that comes sooner waits, and a later one takes its place. What must be
// seen at once is shown at once: the first report, the first that moves the bar off
// nought (the transfer has begun), and the end of a job (100 %).
class ProgressPacer : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 250;

    using Show = std::function<void(const ProgressDisplay&)>;
    explicit ProgressPacer(Show show, QObject* parent = nullptr);

    void offer(const ProgressDisplay& display);
    // What waits is thrown away (a new job or run starts with empty fields), and the next
    // report shows at once.
    void drop();
    bool waiting() const { return m_pending.has_value(); }

private:
    void showPending();

    Show m_show;
    std::optional<ProgressDisplay> m_pending;
    QElapsedTimer m_lastShown;
    int m_shownCurrent = 0;
    QTimer m_timer;
};

}  // namespace gantrel
