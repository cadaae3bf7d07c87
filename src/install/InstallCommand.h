#pragma once

#include <QString>
#include <QStringList>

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
QStringList InstallArguments(const InstallPieces& pieces);

// What reads a disc's details: "cdvd_info2", which tells the media type too, where the tool
// has it (`withMediaType`), otherwise "cdvd_info"; then the image file or the drive.
QStringList DiscInfoArguments(const QString& source, bool withMediaType);

// dump, the drive, the image file to write.
QStringList DumpArguments(const QString& drive, const QString& imagePath);

// The file name a disc dump is first offered under: the game's name with ".iso", where every
// character that would lead into another folder becomes "_".
QString ImageFileNameFor(const QString& gameName);

// What an Install Now that did not complete tells the user, from the Result its job would
// have got: "Installation of Ico failed: Insufficient disk space."
QString InstallFailureMessage(const QString& name, const QString& result);

}  // namespace gantrel
