// Writes the program icon as the PNG files a desktop looks for, from the same drawing the
// windows and the tray use (base/ProgramIcon.cpp). Run by the build:
//   gantrel_icon_export <folder> <name> <size>...
// writes <folder>/<size>x<size>/apps/<name>.png for each size.

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "base/ProgramIcon.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: gantrel_icon_export <folder> <name> <size>...\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    const QString& name = arguments.at(2);
    for (qsizetype i = 3; i < arguments.size(); ++i) {
        bool number = false;
        const int size = arguments.at(i).toInt(&number);
        if (!number || size <= 0) {
            std::fprintf(stderr, "not a size: %s\n", qPrintable(arguments.at(i)));
            return 2;
        }
        const QString sizeFolder = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = folder.filePath(sizeFolder + u'/' + name + u".png");
        const QPixmap pixmap = gantrel::ProgramIconPixmap(size);
        if (!folder.mkpath(sizeFolder) || pixmap.size() != QSize(size, size) ||
            !pixmap.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(QDir::toNativeSeparators(path)));
            return 1;
        }
    }
    return 0;
}
