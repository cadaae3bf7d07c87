#pragma once

#include <QIcon>
#include <QPixmap>

namespace gantrel {

// The program's own icon, for the main window, the status window and the tray.
QIcon ProgramIcon();

// The same drawing as one square pixmap of the given size in pixels, for the icon files the
// build writes for the desktop (packaging/IconExport.cpp).
QPixmap ProgramIconPixmap(int size);

}  // namespace gantrel
