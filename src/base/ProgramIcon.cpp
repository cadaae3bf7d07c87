/*
 * Paints the icon in fractions of the requested size, so that one drawing serves small and large
 * pixmaps, and gathers several sizes in one QIcon.
 */
#include "base/ProgramIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace gantrel {

// A hard disk seen from above, in the console's dark blue, with a disc on its platter.
// packaging/io.github.gantrel.Gantrel.svg draws the same as vector: keep the two alike.
QPixmap ProgramIconPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QLinearGradient body(0, 0, 0, s);
    body.setColorAt(0, QColor(0x2b, 0x3f, 0x8c));
    body.setColorAt(1, QColor(0x10, 0x1a, 0x44));
    QPainterPath outline;
    outline.addRoundedRect(QRectF(s * 0.06, s * 0.06, s * 0.88, s * 0.88), s * 0.16, s * 0.16);
    painter.fillPath(outline, body);
    // The pen never gets thinner than one pixel: at size 16 the share would be 0.67, at 48 it is
    // 2.
    painter.setPen(QPen(QColor(0xc8, 0xd2, 0xf0), qMax<qreal>(1, s / 24)));
    painter.setBrush(QColor(0xe6, 0xea, 0xf5));
    const QRectF platter(s * 0.2, s * 0.2, s * 0.6, s * 0.6);
    painter.drawEllipse(platter);
    painter.setBrush(QColor(0x2b, 0x3f, 0x8c));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(platter.center(), s * 0.09, s * 0.09);
    // Drawn last, so that the line lies over the platter; at size 16 its width is held at 1.5
    // instead of 1.33.
    painter.setPen(
        QPen(QColor(0xf2, 0xb6, 0x1e), qMax<qreal>(1.5, s / 12), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(s * 0.78, s * 0.8), QPointF(s * 0.56, s * 0.56));
    return pixmap;
}

QIcon ProgramIcon() {
    // Painted at the first call and shared afterwards; QPixmap needs the application object to
    // exist by then.
    static const QIcon icon = [] {
        QIcon drawn;
        for (const int size : {16, 24, 32, 48, 64, 128}) {
            drawn.addPixmap(ProgramIconPixmap(size));
        }
        return drawn;
    }();
    return icon;
}

}  // namespace gantrel
