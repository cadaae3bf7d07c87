#include "base/WindowGeometry.h"

#include <QEvent>
#include <QFontDatabase>
#include <QLayout>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace gantrel {

QSize ClientSizeForOuterTwips(int widthTwips, int heightTwips) {
    return {TwipsToPixels(widthTwips) - kFrameWidthPx, TwipsToPixels(heightTwips) - kFrameHeightPx};
}

QSize OuterSizeForClient(const QSize& client) {
    return {client.width() + kFrameWidthPx, client.height() + kFrameHeightPx};
}

namespace {

// Fits its window to what the window's layout needs each time the layout has been told of a
// change (a control's size hint, a control shown or hidden, a font, a style).
class FittedToContents : public QObject {
public:
    FittedToContents(QWidget& window, QSize designed)
        : QObject(&window), m_window(window), m_designed(designed) {
        m_window.layout()->setSizeConstraint(QLayout::SetNoConstraint);
        m_window.installEventFilter(this);
        Fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window's layout has handled the request already when the filter sees it.
        if (watched == &m_window &&
            (event->type() == QEvent::LayoutRequest || event->type() == QEvent::FontChange ||
             event->type() == QEvent::StyleChange)) {
            Fit();
        }
        return false;
    }

private:
    void Fit() {
        QLayout* layout = m_window.layout();
        if (layout == nullptr) {
            return;
        }
        layout->activate();
        const QSize least = layout->totalMinimumSize();
        // As wide as its controls would like where the screen has the room (a row of boxes
        // on one line), never narrower than designed or than they need.
        const QScreen* screen = m_window.screen();
        const int room = screen != nullptr ? screen->availableGeometry().width() - kFrameWidthPx
                                           : layout->totalSizeHint().width();
        const int width = std::max(
            {m_designed.width(), least.width(), qMin(layout->totalSizeHint().width(), room)});
        int height = qMax(m_designed.height(), least.height());
        if (layout->hasHeightForWidth()) {
            height = qMax(height, layout->totalHeightForWidth(width));
        }
        const QSize size(width, height);
        if (m_window.minimumSize() != size || m_window.maximumSize() != size ||
            m_window.size() != size) {
            m_window.setFixedSize(size);
        }
    }

    QWidget& m_window;
    QSize m_designed;
};

}  // namespace

void KeepFittedToContents(QWidget& window, QSize designedClient) {
    new FittedToContents(window, designedClient);
}

void CentreOver(QWidget& window, const QWidget& over) {
    const QPoint corner = over.frameGeometry().topLeft();
    const QSize overOuter = OuterSizeForClient(over.size());
    const QSize own = OuterSizeForClient(window.size());
    window.move(corner.x() + overOuter.width() / 2 - own.width() / 2,
                corner.y() + overOuter.height() / 2 - own.height() / 2);
}

namespace {

QFont FirstAvailable(const QStringList& families, double pointSize, QFont::StyleHint hint) {
    const QStringList installed = QFontDatabase::families();
    QFont font;
    font.setStyleHint(hint);
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            font.setFamily(family);
            break;
        }
    }
    if (hint == QFont::TypeWriter && font.family().isEmpty()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    }
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace

// Tahoma is rarely installed outside Windows, but Wine's free Tahoma often lies on the disk
// without being known to the font system: the program loads it for itself.
void LoadTahomaWhereMissing() {
    static const bool loaded = [] {
        if (QFontDatabase::families().contains(u"Tahoma"_s, Qt::CaseInsensitive)) {
            return true;
        }
        bool any = false;
        for (const QString& file :
             {u"/usr/share/wine/fonts/tahoma.ttf"_s, u"/usr/share/wine/fonts/tahomabd.ttf"_s,
              u"/usr/share/fonts/truetype/wine/tahoma.ttf"_s}) {
            any = QFontDatabase::addApplicationFont(file) >= 0 || any;
        }
        return any;
    }();
    Q_UNUSED(loaded);
}

QFont DesignFont() {
    LoadTahomaWhereMissing();
    // Faces close to Tahoma's metrics next, so that the designed captions fit.
    return FirstAvailable(
        {u"Tahoma"_s, u"Liberation Sans"_s, u"Arial"_s, u"Nimbus Sans"_s, u"DejaVu Sans"_s}, 8.25,
        QFont::SansSerif);
}

QFont OutputFont(bool classic) {
    if (classic) {
        return FirstAvailable({u"Courier New"_s, u"Liberation Mono"_s, u"Nimbus Mono PS"_s,
                               u"DejaVu Sans Mono"_s, u"Noto Sans Mono"_s},
                              9.75, QFont::TypeWriter);
    }
    // The desktop's own fixed-width face, and nothing else of it: the size is the one the
    // widget given it inherits, the desktop's.
    QFont font;
    font.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

}  // namespace gantrel
