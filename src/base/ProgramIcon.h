#pragma once

#include <QIcon>

namespace gantrel {

// The program's own icon, for the main window, the status window and the tray.
QIcon ProgramIcon();

}  // namespace gantrel
