#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace gantrel {

// Gantrel's own translation for `locale`'s languages (from the program's resources) and Qt's
// (its standard buttons and dialogs), installed in `app`. Nothing is installed for English, or
// for a language Gantrel has no translation for: the texts stay English. Returns the language
// of Gantrel's translation installed ("de", "es"), or an empty text.
QString InstallTranslations(QCoreApplication& app, const QLocale& locale = QLocale());

}  // namespace gantrel
