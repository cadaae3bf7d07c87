/*
 * Checks a game table against what an install or copy asked for and words the first difference it
 * meets. ExpectedFromInstall turns a command's pieces into the expectation, and CheckGameOnDisk
 * finds the row through ListedGame, then tests size, type and flags in that order. A part of the
 * expectation that holds nothing skips its test, and an empty string means no difference.
 */
#include "interpret/DiskCheck.h"

#include <QFileInfo>

#include "interpret/InstallCommand.h"
#include "interpret/TitleRules.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// The tool counts whole sectors and may leave out a file's padding: a little either way fits.
constexpr double kSizeSlack = 0.01;
constexpr double kMinSlackKB = 2048;

}  // namespace

std::optional<GameRow> ListedGame(const GameTable& table, const QString& title) {
    const QString kept = TitleAsKept(title).kept;
    for (const GameRow& game : table.games) {
        if (game.title.compare(kept, Qt::CaseInsensitive) == 0) {
            return game;
        }
    }
    return std::nullopt;
}

ExpectedGame ExpectedFromInstall(const InstallPieces& pieces) {
    return {pieces.name, ImageSizeKB(pieces.source), pieces.dvd, ReadCompatFlags(pieces.flags)};
}

QString CheckGameOnDisk(const GameTable& table, const ExpectedGame& expected, const QString& what) {
    const std::optional<GameRow> game = ListedGame(table, expected.title);
    if (!game) {
        return u"Not on the disk after "_s + what;
    }
    // An image under 1024 bytes comes out as 0 KB, which counts as unknown here.
    if (expected.sizeKB && *expected.sizeKB > 0) {
        const double size = static_cast<double>(*expected.sizeKB);
        // The larger slack holds: for 307552 KB one percent is 3075.52, so 304476.48 to 310627.52
        // fits; below 204800 KB the flat 2048 takes over.
        const double slack = qMax(kMinSlackKB, size * kSizeSlack);
        if (game->sizeKB < size - slack || game->sizeKB > size + slack) {
            return u"On the disk with a size that does not fit the image"_s;
        }
    }
    if (expected.dvd && (game->type == u"DVD"_s) != *expected.dvd) {
        return u"On the disk as a "_s + (game->type.isEmpty() ? u"?"_s : game->type) +
               u" game, not a "_s + (*expected.dvd ? u"DVD"_s : u"CD"_s) + u" game"_s;
    }
    if (expected.flags) {
        const std::optional<unsigned> listed = ReadCompatFlags(game->flags);
        // Flags that could not be read hold nothing, which differs from every asked value; the
        // row's raw text is then shown.
        if (listed != expected.flags) {
            const QString asked = CompatFlagsText(*expected.flags);
            const QString shown = listed ? CompatFlagsText(*listed) : game->flags;
            if (shown.isEmpty()) {
                return u"On the disk without its flags "_s + asked;
            }
            return u"On the disk with flags "_s + shown +
                   (asked.isEmpty() ? u", none asked"_s : u", not "_s + asked);
        }
    }
    return QString();
}

std::optional<qint64> ImageSizeKB(const QString& source) {
    const QFileInfo file(source);
    // Only images that hold the whole disc: a cue sheet or an intermediate list does not.
    static const QStringList kWholeImages = {u"iso"_s, u"nrg"_s, u"gi"_s};
    if (!file.isFile() || !kWholeImages.contains(file.suffix(), Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    // Whole division drops a started KB: 1048575 bytes give 1023.
    return file.size() / 1024;
}

}  // namespace gantrel
