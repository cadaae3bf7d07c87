#pragma once

#include <QFont>
#include <QSize>

class QWidget;

// Window and control sizes are designed in twips (1/1440 inch), 15 to a pixel; Qt scales the
// pixels on high-dpi screens. A window's designed width and height are its outer size, title
// bar and borders included; its controls are placed in the client area, which is smaller by a
// fixed frame allowance, whatever the window manager draws (or whether there is one), so that
// a control placed below the client area is wholly out of sight.
namespace gantrel {

constexpr int kTwipsPerPixel = 15;
constexpr int kFrameWidthPx = 8;    // left and right borders together
constexpr int kFrameHeightPx = 30;  // title bar and borders together

constexpr int TwipsToPixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// The client size of a window whose outer size is given in twips.
QSize ClientSizeForOuterTwips(int widthTwips, int heightTwips);
// The outer size in pixels of a window with this client size.
QSize OuterSizeForClient(const QSize& client);

// A window with a fixed border, laid out by its layout: it takes its designed client size, or
// more where its layout needs the room (another font, style or scale, a longer text, a notice
// shown) or would like it and the screen has it, and fits itself again whenever that changes.
// Its layout is left no say of its own.
void KeepFittedToContents(QWidget& window, QSize designedClient);

// Places a window centred over another, by their outer sizes (known even before the window
// is first shown).
void CentreOver(QWidget& window, const QWidget& over);

// The design font, Tahoma 8.25 where it exists, otherwise a sans-serif face of the same size.
QFont DesignFont();
// The activity view's font: the desktop's fixed-width face, which takes the size of the
// desktop's font (the application's) from the window it is in and follows it; with the classic
// design font, Courier 9.75 or another monospace face of that size.
QFont OutputFont(bool classic);

}  // namespace gantrel
