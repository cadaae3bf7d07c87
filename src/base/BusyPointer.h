#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace gantrel {

// The busy pointer while a command the user waits for runs. It is the application's, so it
// shows over every window of the program, not only the one that gave the command.
class BusyPointer {
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace gantrel
