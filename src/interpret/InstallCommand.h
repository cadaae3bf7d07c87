#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The commands the install panel gives: an install (at once or queued) and a disc dump, each
// as the argument list the tool receives. Their text form, kept as a job's command line, is
// JoinArguments of it.
namespace gantrel {

struct InstallPieces {
    bool dvd = true;  // the media type is "DVD-ROM"
    QString target;   // the console's address or the disk's device
    QString name;     // as typed: blanks at its ends are part of it
    QString source;   // the image file's path or the drive's device
    QString startup;  // empty: the tool reads it from the disc
    QString flags;    // "+1+3", empty for none
};

// inject_dvd or inject_cd, target, name, source, then the startup file and the flags. The
// startup is one argument without the blanks at its ends; flags without a startup keep their
// position behind an empty argument, and nothing follows the source when both are empty.
// Both generations of the tool take this order.
QStringList InstallArguments(const InstallPieces& pieces);

// The pieces of an install or copy command line as the tool reads them (a job's line, which
// the user may have edited): the verb, target, name and source, then in any order the
// startup, the flags ("+1+3", "0x05") and what else the newer tool takes ("*u4", "@1",
// "-hide"). Nothing for a line that is no install.
std::optional<InstallPieces> ReadInstallArguments(const QStringList& arguments);

// The compatibility flags as a set of bits (flag 1 is bit 0), from any form the tool takes or
// lists: "+1+3" and "0x05" as an install takes them, "1+3" as the game table lists them, "0"
// (the newer tool's) and the empty text for none. Nothing for text of any other form.
std::optional<unsigned> ReadCompatFlags(QStringView text);
// The flags as an install takes them: "+1+3"; empty for none.
QString CompatFlagsText(unsigned bits);

// A copy of a game the table lists, to another disk or console, that keeps the game as it
// is: its media type (inject_cd for a CD game), its startup file and its flags.
InstallPieces CopyPieces(const QString& title, const QString& listedType,
                         const QString& listedStartup, const QString& listedFlags,
                         const QString& source, const QString& destination);

// What reads a disc's details: "cdvd_info2", which tells the media type too, where the tool
// has it (`withMediaType`), otherwise "cdvd_info"; then the image file or the drive.
QStringList DiscInfoArguments(const QString& source, bool withMediaType);

// dump, the drive, the image file to write.
QStringList DumpArguments(const QString& drive, const QString& imagePath);

// The file name a disc dump is first offered under: the game's name with ".iso", where every
// character that would lead into another folder becomes "_".
QString ImageFileNameFor(const QString& gameName);

// What the disk shows of a game after an install that did not complete.
enum class GameOnDisk {
    Unknown,  // the disk could not be read again (or was not)
    Absent,
    Listed,  // possibly half-made
};

// What an Install Now that did not complete tells the user, from the Result its job would
// have got and what the disk shows now: "Ico was not installed: Insufficient disk space."
QString InstallFailureMessage(const QString& name, const QString& result,
                              GameOnDisk onDisk = GameOnDisk::Unknown);

}  // namespace gantrel
