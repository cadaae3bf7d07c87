#pragma once

#include <QChar>
#include <QString>

namespace gantrel {

// Directory of the program's executable, with exactly one trailing separator. Every file the
// program owns (config.cfg) and the tool it drives lie here.
QString AppDir();

// The rule AppDir applies to a native directory path: a path that already ends in the separator
// (a drive root such as C:\ or the file-system root /) is kept, any other gets one appended.
QString AppDirFrom(const QString& directory, QChar separator);

// Tests run the program's code from a folder of their own; an empty path restores the real one.
void SetAppDirForTesting(const QString& directory);

// The tool's file name on this platform: "hdl_dump.exe" on Windows, "hdl_dump" elsewhere.
QString ToolFileName();

// The tool in use: beside the program under its own name or as "hdl-dump" (as packagers name
// it), else the first of those on PATH; AppDir() + ToolFileName() when there is none, so that
// FileExists(ToolPath()) tells whether the tool is there.
QString ToolPath();
// Tests keep to the tool beside the program.
void SetToolSearchOnPathForTesting(bool search);
// The folder the tool runs in: one of the program's own (under the user's cache folder), so
// that what the tool writes there lands neither beside the user's files nor the program.
QString ToolWorkingDir();

// AppDir() + "config.cfg".
QString ConfigPath();

// True for an existing ordinary file that is not hidden; false for folders, hidden files and on
// any error while looking.
bool FileExists(const QString& path);

// The text in double quotes when it holds a blank, otherwise unchanged. It does not look at
// quotes already present.
QString QuotePath(const QString& text);

}  // namespace gantrel
