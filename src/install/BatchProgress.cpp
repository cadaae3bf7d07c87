/*
 * Paces a progress dialog: each step overwrites the one still waiting, and a single-shot timer
 * shows the latest when the interval ends.
 */
#include "install/BatchProgress.h"

#include <QProgressDialog>

namespace gantrel {

BatchProgress::BatchProgress(QProgressDialog& dialog) : m_dialog(dialog) {
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, &m_dialog, [this] { showPending(); });
}

void BatchProgress::step(int value, const QString& label) {
    m_value = value;
    m_label = label;
    m_pending = true;
    // If 30 ms have passed since the last step shown, the timer gets 70 ms; a running timer is not
    // restarted, so quick steps cannot postpone it.
    if (!m_lastShown.isValid() || m_lastShown.hasExpired(kIntervalMs)) {
        showPending();
    } else if (!m_timer.isActive()) {
        // Shown by the event loop that waits for the tool, should the step take that long.
        m_timer.start(static_cast<int>(qMax<qint64>(0, kIntervalMs - m_lastShown.elapsed())));
    }
}

void BatchProgress::finish(int value) {
    m_timer.stop();
    m_pending = false;
    m_dialog.setValue(value);
}

void BatchProgress::showPending() {
    m_timer.stop();
    if (!m_pending) {
        return;
    }
    m_pending = false;
    m_lastShown.start();
    m_dialog.setLabelText(m_label);
    m_dialog.setValue(m_value);
}

}  // namespace gantrel
