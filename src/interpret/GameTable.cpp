#include "interpret/GameTable.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>
#include <utility>

#include "interpret/FailureTexts.h"
#include "interpret/TextConventions.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// 1-based first and last character of a column; last 0 means "to the end of the line". A
// column padded to its width is trimmed; the last one, the title, is taken as printed.
struct Column {
    qsizetype first = 0;
    qsizetype last = 0;

    QStringView View(QStringView line) const {
        if (last == 0) {
            return Mid1(line, first);
        }
        return TrimSpaces(Mid1(line, first, last - first + 1));
    }
    QString Cut(QStringView line) const { return View(line).toString(); }
};

struct Layout {
    Column flags{15, 29};
    Column startup{30, 42};  // wide enough for an 11-character startup name at 31 to 41
    Column title{44, 0};     // names may begin or end in blanks: the tool keeps them so
};

// Both generations of the tool print a header naming the columns: 0.8.6
// "type     size flags           startup      name", 0.9.2 adds "dma" before "startup".
// The columns are taken from where the header puts the words; any other first line keeps the
// classic positions.
Layout LayoutFromHeader(QStringView header) {
    Layout layout;
    const qsizetype flags = header.indexOf(u"flags");
    if (flags < 0)
        return layout;
    const qsizetype startup = header.indexOf(u"startup", flags + 5);
    if (startup < 0)
        return layout;
    const qsizetype name = header.indexOf(u"name", startup + 7);
    if (name < 0)
        return layout;
    const qsizetype dma = header.sliced(0, startup).indexOf(u"dma", flags + 5);

    // 1-based positions of the words.
    const qsizetype flags1 = flags + 1;
    const qsizetype startup1 = startup + 1;
    const qsizetype name1 = name + 1;
    const qsizetype afterFlags1 = dma >= 0 ? dma + 1 : startup1;

    layout.flags = {flags1, qMax(flags1, afterFlags1 - 2)};
    layout.startup = {startup1 - 1, qMax(startup1 - 1, name1 - 2)};
    layout.title = {name1, 0};
    return layout;
}

// A game's line starts with its media type, "CD " or "DVD", and a blank; nothing else does.
// The type is one of two texts, shared by every row.
std::optional<QString> GameLineType(QStringView line) {
    if (line.startsWith(u"DVD ")) {
        return u"DVD"_s;
    }
    if (line.startsWith(u"CD ")) {
        return u"CD"_s;
    }
    return std::nullopt;
}

// "total 8192MB, used 768MB, available 7424MB".
bool IsSummaryLine(QStringView line) {
    return line.startsWith(u"total") && line.contains(u"used") && line.contains(u"available");
}

// The few flag texts of a table ("", "1+3", "0"), each kept once and shared by the rows that
// show it.
class FlagTexts {
public:
    QString Shared(QStringView flags) {
        for (const QString& known : m_known) {
            if (known == flags) {
                return known;
            }
        }
        QString text = flags.toString();
        if (m_known.size() < kKept) {
            m_known.append(text);
        }
        return text;
    }

private:
    static constexpr qsizetype kKept = 8;
    QList<QString> m_known;
};

GameRow ReadGameRow(QStringView line, QString type, const Layout& layout, FlagTexts& flags) {
    GameRow row;
    row.type = std::move(type);
    row.sizeKB = ReadNumber(Mid1(line, 5, 7));
    row.sizeText = Format0_00(row.sizeKB / 1048576, u"GB");
    row.flags = flags.Shared(layout.flags.View(line));
    row.startup = layout.startup.Cut(line);
    row.title = layout.title.Cut(line);
    return row;
}

// "total 8192MB, used 768MB, available 7424MB": the total from the 7th character up to the
// first "MB", the used figure after "used " up to the next "MB"; the free figure is not read.
DiskSpace ReadSummary(QStringView line) {
    DiskSpace space;
    const qsizetype firstMB = line.indexOf(u"MB");
    if (firstMB >= 0)
        space.totalMB = ReadWholeNumber(Mid1(line, 7, firstMB + 1 - 7));
    const qsizetype used = line.indexOf(u"used ");
    if (used >= 0) {
        const qsizetype from = used + 5;
        const qsizetype mb = line.indexOf(u"MB", from);
        const QStringView figure = mb >= 0 ? line.sliced(from, mb - from) : line.sliced(from);
        space.usedMB = ReadWholeNumber(figure);
    }
    return space;
}

}  // namespace

TocFailure DetectTocFailure(QStringView answer) {
    if (SaysConsoleNotFound(answer)) {
        return TocFailure::ConsoleNotFound;
    }
    if (SaysNotPs2Disk(answer)) {
        return TocFailure::NotPs2Disk;
    }
    return TocFailure::None;
}

GameTable ParseGameTable(QStringView answer) {
    GameTable table;
    Layout layout;
    FlagTexts flags;
    // One pass over the lines, each looked at where the tool prints its columns.
    for (qsizetype begin = 0, index = 0; begin <= answer.size(); ++index) {
        qsizetype end = answer.indexOf(u'\n', begin);
        if (end < 0)
            end = answer.size();
        QStringView line = answer.sliced(begin, end - begin);
        begin = end + 1;
        // CR LF or LF alone; an answer cut between CR and LF leaves the CR on its last line.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (index == 0) {
            layout = LayoutFromHeader(line);
        } else if (std::optional<QString> type = GameLineType(line)) {
            table.games.append(ReadGameRow(line, std::move(*type), layout, flags));
        } else if (IsSummaryLine(line)) {
            table.space = ReadSummary(line);
        }
    }
    return table;
}

DiskSpaceDisplay MakeDiskSpaceDisplay(const DiskSpace& space) {
    const qint64 total = qMax<qint64>(space.totalMB, 0);
    const qint64 used = qMax<qint64>(space.usedMB, 0);
    const qint64 available = qMax<qint64>(total - used, 0);

    DiskSpaceDisplay display;
    //: The disk's space in gigabytes, each figure as "0.00".
    display.label =
        QCoreApplication::translate("GameTable", "%1GB Total - %2GB Used - %3GB Available")
            .arg(Format0_00(total / 1024.0), Format0_00(used / 1024.0),
                 Format0_00(available / 1024.0));

    // The bar holds an int: a larger disk is shown in steps of several MB, same proportion.
    const qint64 maximum = qMax<qint64>(total, 1);
    const qint64 value = std::clamp<qint64>(used, 0, maximum);
    constexpr qint64 intMax = std::numeric_limits<int>::max();
    const qint64 step = maximum / intMax + (maximum % intMax != 0 ? 1 : 0);  // never overflows
    display.barMaximum = static_cast<int>(maximum / step);
    display.barValue = static_cast<int>(value / step);
    return display;
}

}  // namespace gantrel
