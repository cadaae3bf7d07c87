#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "interpret/GameTable.h"

// What the disk shows after a command: the tool's last line is not taken on trust, the game
// table read again after the command is.
namespace gantrel {

// The game the tool keeps under `title` (cut as the tool cuts it, found without regard to
// case, as the tool finds it); nothing when it is not listed.
std::optional<GameRow> ListedGame(const GameTable& table, const QString& title);

// After a command that was to put a game on the disk (`what`: "install", "copy"): empty when
// the game is listed and, where `expectedKB` is known, with a size that fits it; otherwise
// the Result that says what the disk shows: "Not on the disk after install", ...
QString CheckGameOnDisk(const GameTable& table, const QString& title,
                        std::optional<qint64> expectedKB, const QString& what);

// The size in KB an image file will take on the disk, as far as the file tells it (an ISO,
// NRG or GI image holds the whole disc); nothing for anything else (a drive, a game on another
// disk, a cue sheet).
std::optional<qint64> ImageSizeKB(const QString& source);

}  // namespace gantrel
