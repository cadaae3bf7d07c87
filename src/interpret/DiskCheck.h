#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "interpret/GameTable.h"

// What the disk shows after a command: the tool's last line is not taken on trust, the game
// table read again after the command is.
namespace gantrel {

struct InstallPieces;

// The game the tool keeps under `title` (cut as the tool cuts it, found without regard to
// case, as the tool finds it); nothing when it is not listed.
std::optional<GameRow> ListedGame(const GameTable& table, const QString& title);

// What an install or a copy asked the disk to hold; each part that is known is checked.
struct ExpectedGame {
    QString title;
    std::optional<qint64> sizeKB;   // the image's size
    std::optional<bool> dvd;        // the media type: DVD (inject_dvd) or CD
    std::optional<unsigned> flags;  // the compatibility flags, as bits (flag 1 is bit 0)
};

// What the install or copy of these pieces asks for: the title, the type its verb gives, the
// flags it names and, for an image file, the image's size.
ExpectedGame ExpectedFromInstall(const InstallPieces& pieces);

// After a command that was to put a game on the disk (`what`: "install", "copy"): empty when
// the game is listed as asked; otherwise the Result that says what the disk shows: "Not on
// the disk after install", "On the disk as a DVD game, not a CD game", "On the disk without
// its flags +1+3", ...
QString CheckGameOnDisk(const GameTable& table, const ExpectedGame& expected, const QString& what);

// The size in KB an image file will take on the disk, as far as the file tells it (an ISO,
// NRG or GI image holds the whole disc); nothing for anything else (a drive, a game on another
// disk, a cue sheet).
std::optional<qint64> ImageSizeKB(const QString& source);

}  // namespace gantrel
