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

// The names the tool is looked for under: "hdl_dump" and "hdl-dump" (as packagers name it),
// with ".exe" on Windows.
QStringList ToolFileNames();
// The program the user chose in Settings & Tools (config.cfg "ToolProgram"); empty when none.
QString ChosenToolPath();

// The tool in use: the one the user chose; else beside the program under one of its names,
// else the first of those on PATH; AppDir() + ToolFileName() when there is none, so that
// FileExists(ToolPath()) tells whether the tool is there.
QString ToolPath();
// Tests keep to the tool beside the program.
void SetToolSearchOnPathForTesting(bool search);
// The folder the tool runs in: one of the program's own (under the user's cache folder), so
// that what the tool writes there lands neither beside the user's files nor the program.
QString ToolWorkingDir();

// The folder of the program's own files (config.cfg, jobs.json), with one trailing separator.
// A program run from its build or unpacked folder keeps them beside itself, as it always did;
// an installed one (its folder lies in a prefix that holds its desktop metadata), or one whose
// folder cannot be written, keeps them in the user's configuration folder
// (~/.config/Gantrel/). A writable config.cfg already beside the program keeps them there.
QString SettingsDir();

// What SettingsDir decides, given what it found.
struct SettingsPlace {
    bool programFolderWritable = true;
    bool installed = false;             // the prefix holds the program's desktop metadata
    bool configBesideWritable = false;  // a config.cfg beside the program that can be written
};
bool KeepsSettingsBesideProgram(const SettingsPlace& place);

// The user's configuration folder for the program, "~/.config/Gantrel/" on Linux.
QString UserSettingsDir();

// Makes SettingsDir() when it is missing; false when it cannot be made.
bool MakeSettingsDir();

// The metadata file an installed program has under its prefix, as a path from AppDir().
QString InstalledMarkerFromAppDir();

// SettingsDir() + "config.cfg".
QString ConfigPath();

// True for an existing ordinary file that is not hidden; false for folders, hidden files and on
// any error while looking.
bool FileExists(const QString& path);

// The text in double quotes when it holds a blank, otherwise unchanged. It does not look at
// quotes already present.
QString QuotePath(const QString& text);

}  // namespace gantrel
