#pragma once

#include <QWidget>

namespace gantrel {

// The busy pointer over a window while a command the user waits for runs.
class BusyPointer {
public:
    explicit BusyPointer(QWidget& window) : m_window(window) { m_window.setCursor(Qt::WaitCursor); }
    ~BusyPointer() { m_window.unsetCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    QWidget& m_window;
};

}  // namespace gantrel
