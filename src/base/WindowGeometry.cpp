#include "base/WindowGeometry.h"

#include <QFontDatabase>
#include <QStringList>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace gantrel {

QSize ClientSizeForOuterTwips(int widthTwips, int heightTwips) {
    return {TwipsToPixels(widthTwips) - kFrameWidthPx, TwipsToPixels(heightTwips) - kFrameHeightPx};
}

QSize OuterSizeForClient(const QSize& client) {
    return {client.width() + kFrameWidthPx, client.height() + kFrameHeightPx};
}

void SetFixedOuterSize(QWidget& window, int widthTwips, int heightTwips) {
    window.setFixedSize(ClientSizeForOuterTwips(widthTwips, heightTwips));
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

QFont OutputFont() {
    return FirstAvailable({u"Courier New"_s, u"Liberation Mono"_s, u"Nimbus Mono PS"_s,
                           u"DejaVu Sans Mono"_s, u"Noto Sans Mono"_s},
                          9.75, QFont::TypeWriter);
}

}  // namespace gantrel
