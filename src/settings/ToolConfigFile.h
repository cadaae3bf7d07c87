#pragma once

#include <QByteArray>
#include <QString>

// The tool's own configuration file, hdl_dump.conf, as the program reads and writes the seven
// settings it shows (and the console's address, which it records there). The file belongs to
// the outside tool: every line the program does not own is kept as it was, in its place.
namespace gantrel {

// The seven settings as the "HDL_Dump" tab holds them; the defaults are those of a fresh tab.
struct ToolConfig {
    QString discDatabase;         // "disc_database_file"
    bool autoThrottle = false;    // "auto_throttle"
    bool enableAspi = true;       // "enable_aspi"
    bool limitTo28bit = true;     // "limit_to_28bit"
    bool toxicOsNaming = false;   // "partition_naming"
    QString targetKbps;           // "target_kbps"
    bool useCompression = false;  // "use_compression"
};

// The file names of the tool's files in its folder: "hdl_dump.conf" and "hdl_dump.list" on
// Windows, ".hdl_dump.conf" and ".hdl_dump.list" elsewhere (the tool keeps them in the home
// folder there).
QString ToolConfigFileName();
QString DiscDatabaseFileName();

// The folder the tool keeps its files in when nothing else is known, with a trailing separator:
// on Windows the Application Data folder of the user (%APPDATA%, or where the tool looks without
// it, %USERPROFILE%\Application Data; empty when neither is set), elsewhere the home folder.
QString DefaultToolFolder();

// Applies the text of a configuration file to `config`, line by line: lines end at LF, every CR
// is ignored, text after the last LF and lines without " = " have no effect; keys compare with
// case; quotes are ignored wherever they stand; a key given twice applies twice. `toolFolder`
// (with its separator) completes an empty "disc_database_file".
void ApplyToolConfigText(const QByteArray& text, const QString& toolFolder, ToolConfig& config);

// The new text of the file: each line of `existing` that holds one of the program's keys
// written as `"key" = "value"` and LF in its place (a key given twice gets the program's value
// on both lines, so the tool reads that value whichever it applies last), the keys not yet
// present appended in the program's order; every other line of `existing`, blank ones too,
// kept byte for byte where it stood (a last line without its LF gets one); the text ends with
// CR LF, once (the CR LF that ended the last write is not kept as a line of its own).
// "disc_database_file" is written only when `config.discDatabase` is not blank; then no line of
// it is left. `lastIp` is written as "last_ip".
QByteArray ToolConfigText(const QByteArray& existing, const ToolConfig& config,
                          const QString& lastIp);

// The text the tool writes into its configuration file on its first run, when there is none:
// its own defaults, each as `"key" = "value"` and LF, in the order it keeps its keys (by name),
// and nothing after the last line. `toolFolder` (with its separator) is where it keeps its
// files; its disc database is the list there.
QByteArray FirstRunToolConfigText(const QString& toolFolder);

// The text of a file made where there was none, as the tool makes it: the lines of
// FirstRunToolConfigText with the values of `config`, and for the program's other settings a
// line only where `config` differs from what a fresh tab reads from the tool's first file, so
// that reading the new file back gives `config`; all in the tool's order, LF after each line and
// nothing after the last. A blank disc database is the tool's own, the list in `toolFolder`.
// "last_ip" is not written: the tool's command line never reads it.
QByteArray NewToolConfigText(const ToolConfig& config, const QString& toolFolder);

// Reads the file at `path` into `config`; false (and `config` unchanged) when it does not exist
// or cannot be read.
bool ReadToolConfigFile(const QString& path, const QString& toolFolder, ToolConfig& config);

enum class ToolConfigWrite { Written, Missing, Failed };
// Rewrites the existing file at `path` through a temporary file that replaces it, so that a
// failure (a read-only folder, a full disk) leaves the old file whole; the new file keeps the
// old one's permission bits. A file or folder without write bits is not written even where the
// process could (root): Failed. Missing: there is no such file, and none is created.
ToolConfigWrite WriteToolConfigFile(const QString& path, const ToolConfig& config,
                                    const QString& lastIp);

// As WriteToolConfigFile, but where there is no file yet one is made, as the tool makes it
// (NewToolConfigText), also through a temporary file, with the permission bits a new file of
// the user's gets. A file that appears there meanwhile (the tool ran) is rewritten instead, never
// replaced. A link to nothing is not followed or replaced: Failed. Missing only for an empty path.
ToolConfigWrite WriteOrMakeToolConfigFile(const QString& path, const ToolConfig& config,
                                          const QString& lastIp, const QString& toolFolder);

}  // namespace gantrel
