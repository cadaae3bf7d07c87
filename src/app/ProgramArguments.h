#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The program's command line: --help, --version, and disc images to open, as a file manager
// hands them over (the desktop entry's %F).
namespace gantrel {

struct ProgramArguments {
    bool help = false;
    bool version = false;
    QStringList files;  // absolute paths, in the order given
    QString error;      // what was wrong with the line; empty when nothing
};

// Reads the arguments after the program's name, the way a user gives them: relative paths are
// taken in `workingDirectory`, file URLs as the files they name.
ProgramArguments ReadProgramArguments(const QStringList& arguments,
                                      const QString& workingDirectory);

// Whether the line asks only for text (help or version), which needs no window at all.
bool AsksForTextOnly(const QStringList& arguments);

// What --help prints.
QString HelpText();
// What --version prints: the program's version, then the tool in use and the version it
// reports, or where it was looked for.
QString VersionText(const QString& toolPath, bool toolFound, const QString& toolVersionLine);

// The message a later start hands the running one with its files, and its reading there.
QByteArray OpenFilesMessage(const QStringList& files);
std::optional<QStringList> ReadOpenFilesMessage(const QByteArray& message);

}  // namespace gantrel
