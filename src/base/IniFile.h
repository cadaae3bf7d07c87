#pragma once

#include <QString>

namespace gantrel {

// The program's own settings file: a profile (INI) file. Section and key names match without
// regard to case; values are cut to 254 characters on reading; a missing file, section or key
// reads as the empty text.
QString ReadIniValue(const QString& section, const QString& key, const QString& file);

// The same read from the file's contents, as read earlier.
QString IniValueIn(const QByteArray& contents, const QString& section, const QString& key);

// Sets the key: creates the file, appends the section or the key where missing, otherwise
// replaces the value in place. Every other line stays as it was. The file is replaced in one
// step, never left half written. A read-only file or folder is silent: nothing changes.
void WriteIniValue(const QString& section, const QString& key, const QString& value,
                   const QString& file);

}  // namespace gantrel
