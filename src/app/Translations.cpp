#include "app/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace gantrel {

QString InstallTranslations(QCoreApplication& app, const QLocale& locale) {
    auto* own = new QTranslator(&app);
    // The first of the desktop's languages that Gantrel speaks; English is its own source.
    if (!own->load(locale, u"gantrel"_s, u"_"_s, u":/i18n"_s) || own->isEmpty()) {
        delete own;
        return QString();
    }
    QCoreApplication::installTranslator(own);
    const QString language = QFileInfo(own->filePath()).completeBaseName().section(u'_', 1);
    // Qt's own texts in the same language, where the system has them.
    auto* qt = new QTranslator(&app);
    if (qt->load(u"qtbase_"_s + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    return language;
}

}  // namespace gantrel
