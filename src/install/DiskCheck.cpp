#include "install/DiskCheck.h"

#include <QFileInfo>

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

QString CheckGameOnDisk(const GameTable& table, const QString& title,
                        std::optional<qint64> expectedKB, const QString& what) {
    const std::optional<GameRow> game = ListedGame(table, title);
    if (!game) {
        return u"Not on the disk after "_s + what;
    }
    if (expectedKB && *expectedKB > 0) {
        const double expected = static_cast<double>(*expectedKB);
        const double slack = qMax(kMinSlackKB, expected * kSizeSlack);
        if (game->sizeKB < expected - slack || game->sizeKB > expected + slack) {
            return u"On the disk with a size that does not fit the image"_s;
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
    return file.size() / 1024;
}

}  // namespace gantrel
