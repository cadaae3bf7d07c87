#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>

class QProgressDialog;

namespace gantrel {

// The progress window of a batch add, paced. An image is read in a few milliseconds, and the
// window spends more than that on each step it shows (its bar repaints at once, and its label
// is measured again for every name), so it shows at most one step per interval: the first at
// once, then the latest, also while a slow image keeps the loop from coming back.
class BatchProgress {
public:
    static constexpr int kIntervalMs = 100;

    explicit BatchProgress(QProgressDialog& dialog);

    // The step that begins now: the bar's value and the label's text.
    void step(int value, const QString& label);
    // The bar full, and no step waits any more.
    void finish(int value);

private:
    void showPending();

    QProgressDialog& m_dialog;
    QElapsedTimer m_lastShown;
    QTimer m_timer;
    bool m_pending = false;
    int m_value = 0;
    QString m_label;
};

}  // namespace gantrel
