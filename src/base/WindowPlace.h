#pragma once

#include <QRect>
#include <QString>
#include <optional>

class QWidget;

namespace gantrel {

// Where a window was and how large, as config.cfg keeps it: "x,y,width,height,maximised" in
// pixels (the area inside the window's frame, as Qt places it), maximised "1" or "0".
struct WindowPlace {
    QRect normal;  // the size and place it has when not maximised
    bool maximised = false;

    QString text() const;
    // Nothing for a text that does not describe a window.
    static std::optional<WindowPlace> FromText(const QString& text);
};

// Where `window` is: its normal geometry and whether it is maximised.
WindowPlace PlaceOf(const QWidget& window);

// The window's place and size are kept in config.cfg under `key` from now on, whenever the
// user moves it, resizes it, maximises it or restores it (once it rests there).
void KeepWindowPlace(QWidget& window, const QString& key);

// Gives the window the place kept under `key` when it lies on a screen that exists now: its
// title bar and the top of the window, where the user takes hold of it, on that screen. Its size
// is bounded by that screen and by the least the window can be. Returns whether it was given;
// otherwise nothing changes.
bool RestoreWindowPlace(QWidget& window, const QString& key);

}  // namespace gantrel
