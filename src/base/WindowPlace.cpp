/*
 * Saves a window's place as a line of text in the settings and gives it back later. An event
 * filter on the window starts a timer at each move, resize or state change, and when the timer
 * runs out the place is written if it differs from the stored one. Restoring parses that text
 * strictly, looks for a screen that can show the window's top left part, and fits the size to it.
 */
#include "base/WindowPlace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "base/Settings.h"
#include "base/WindowGeometry.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// A move or a resize gives a new place with every step: the file is written once it rests.
constexpr int kSaveDelayMs = 300;
// Bounds each number read from the file, so the sums and differences made with them later stay far
// from overflowing an int.
constexpr int kMaxExtent = 100000;
constexpr int kHeadWidth = 200;
constexpr int kHeadHeight = 50;

// Belongs to its window as a QObject child, so the filter and the timer end with it.
class PlaceKeeper : public QObject {
public:
    PlaceKeeper(QWidget& window, const QString& key)
        : QObject(&window), m_window(window), m_key(key) {
        m_save.setSingleShot(true);
        m_save.setInterval(kSaveDelayMs);
        connect(&m_save, &QTimer::timeout, this, &PlaceKeeper::Save);
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
             event->type() == QEvent::WindowStateChange)) {
            // Starting a running timer begins its interval again, so a long drag leads to one
            // save, 300 ms after its last event.
            m_save.start();
        }
        return false;
    }

private:
    void Save() {
        // A window hidden to the tray or minimised has no place the user gave it.
        if (!m_window.isVisible() || m_window.isMinimized()) {
            return;
        }
        const QString text = PlaceOf(m_window).text();
        if (text != ReadSetting(m_key)) {
            WriteSetting(m_key, text);
        }
    }

    QWidget& m_window;
    QString m_key;
    QTimer m_save;
};

}  // namespace

QString WindowPlace::text() const {
    return u"%1,%2,%3,%4,%5"_s.arg(normal.x())
        .arg(normal.y())
        .arg(normal.width())
        .arg(normal.height())
        .arg(maximised ? 1 : 0);
}

// Takes exactly five whole numbers: "100,80,640,480,0" is a window, but a width of 0 or a last
// field of 2 gives nothing. A negative x or y is accepted, since a screen may lie left of or above
// the primary one.
std::optional<WindowPlace> WindowPlace::FromText(const QString& text) {
    const QStringList parts = text.split(u',');
    if (parts.size() != 5) {
        return std::nullopt;
    }
    int numbers[5] = {};
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        numbers[i] = parts[i].trimmed().toInt(&ok);
        if (!ok || numbers[i] < -kMaxExtent || numbers[i] > kMaxExtent) {
            return std::nullopt;
        }
    }
    if (numbers[2] <= 0 || numbers[3] <= 0 || (numbers[4] != 0 && numbers[4] != 1)) {
        return std::nullopt;
    }
    return WindowPlace{QRect(numbers[0], numbers[1], numbers[2], numbers[3]), numbers[4] == 1};
}

// For a maximised window the normal geometry is taken, so that the size it returns to is not lost.
WindowPlace PlaceOf(const QWidget& window) {
    const bool maximised = window.isMaximized();
    return {maximised ? window.normalGeometry() : window.geometry(), maximised};
}

void KeepWindowPlace(QWidget& window, const QString& key) {
    new PlaceKeeper(window, key);
}

bool RestoreWindowPlace(QWidget& window, const QString& key) {
    const std::optional<WindowPlace> place = WindowPlace::FromText(ReadSetting(key));
    if (!place) {
        return false;
    }
    // A place of 100,80 with size 640 x 480 gives a head at 100,50 that is 200 wide and 80 high.
    const QRect saved = place->normal;
    // What the user needs to see of a window to take hold of it: its title bar (just above the
    // area inside the frame) and the top of the window, at its left.
    const QRect head(saved.left(), saved.top() - kFrameHeightPx, qMin(saved.width(), kHeadWidth),
                     kFrameHeightPx + kHeadHeight);
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        // The head must lie wholly within one screen's available area; one split between two
        // screens matches neither.
        if (!area.contains(head)) {
            continue;
        }
        const QSize room(area.width() - kFrameWidthPx, area.height() - kFrameHeightPx);
        // The order decides which limit wins: the window's minimum size overrides the screen's
        // room. On an area of 1920 x 1080 the room is 1912 x 1050, so a saved 2500 x 900 becomes
        // 1912 x 900 if the window's own limits allow it.
        const QSize size = saved.size()
                               .boundedTo(room)
                               .expandedTo(window.minimumSize())
                               .boundedTo(window.maximumSize());
        window.setGeometry(QRect(saved.topLeft(), size));
        // The normal geometry is set first, so the window has a place to return to when it is no
        // longer maximised.
        if (place->maximised) {
            window.setWindowState(window.windowState() | Qt::WindowMaximized);
        }
        return true;
    }
    return false;
}

}  // namespace gantrel
