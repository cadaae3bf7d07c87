/*
 * Changes the style and font of the whole application, lets pending events run, then calls the
 * test's check, so windows already open are restyled too.
 */
#include "support/DesktopLooks.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>

using namespace Qt::StringLiterals;

namespace gantrel::test {

void ForEachDesktopLook(const std::function<void(const QString& look)>& check) {
    // setStyle deletes the style it replaces, so the name is kept, not the pointer.
    const QString styleBefore = QApplication::style()->name();
    const QFont fontBefore = QApplication::font();
    QStringList styles = {u"Fusion"_s};
    if (QStyleFactory::keys().contains(u"Adwaita-Dark"_s, Qt::CaseInsensitive)) {
        styles.append(u"Adwaita-Dark"_s);
    }
    for (const QString& style : styles) {
        QApplication::setStyle(QStyleFactory::create(style));
        for (const bool large : {false, true}) {
            // Starts from the saved font, so 14 pt does not carry over to the next style.
            QFont font = fontBefore;
            if (large) {
                font.setPointSizeF(14);
            }
            QApplication::setFont(font);
            QApplication::processEvents();
            check(style + (large ? u", 14 pt"_s : u", desktop font"_s));
        }
    }
    QApplication::setStyle(QStyleFactory::create(styleBefore));
    QApplication::setFont(fontBefore);
    QApplication::processEvents();
}

}  // namespace gantrel::test
