#pragma once

#include <QString>
#include <functional>

namespace gantrel::test {

// The looks of other desktops that every window must fit: Qt's Fusion style and, where it is
// installed, the dark Adwaita style of GNOME desktops, each with the desktop's font as it is
// and at 14 pt. Runs `check` under each look, with its name ("Adwaita-Dark, 14 pt"), and puts
// the application's style and font back afterwards.
//
// The scale factors of high-density screens cannot change once the application exists: the
// tests whose names hold "TextFit" run again at QT_SCALE_FACTOR 1.5 and 2 on a 1280 x 800
// screen (tests/CMakeLists.txt).
void ForEachDesktopLook(const std::function<void(const QString& look)>& check);

}  // namespace gantrel::test
