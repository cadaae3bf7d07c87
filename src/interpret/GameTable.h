#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

// The answer of "hdl_toc": the games on a PS2 disk and the disk's space.
namespace gantrel {

struct GameRow {
    QString title;  // exactly as the tool printed it, blanks at its ends included
    QString startup;
    QString sizeText;  // size in KB / 1048576 in "0.00" followed by "GB": "1.00GB"
    QString type;      // "CD" or "DVD"
    QString flags;     // as printed, trimmed
    double sizeKB = 0;
};

}  // namespace gantrel

// A row can be moved by its bytes, as its texts can: a list of thousands grows without
// touching them.
Q_DECLARE_TYPEINFO(gantrel::GameRow, Q_RELOCATABLE_TYPE);

namespace gantrel {

struct DiskSpace {
    qint64 totalMB = 0;
    qint64 usedMB = 0;
};

struct GameTable {
    QList<GameRow> games;            // in the order of the lines
    std::optional<DiskSpace> space;  // present when a summary line was read

    // The answer describes a disk: its summary line was read and names some space. A disk
    // that went away is listed by the tool as "total 0MB, used 0MB, available 0MB", exit 0.
    bool diskRead() const { return space && space->totalMB > 0; }
};

enum class TocFailure {
    None,
    ConsoleNotFound,  // the tool could not reach the console at the address
    NotPs2Disk,       // the disk is not prepared for HD Loader
};

// Recognises the two failures of hdl_toc the program reports, in every build's words.
TocFailure DetectTocFailure(QStringView answer);

// The first line is the table's header and is never read as a game; when it is one of the
// tool's headers, the columns are located from it, otherwise the classic positions are used.
// A game's line begins with its type ("CD " or "DVD "), the summary with "total"; any other
// line is passed over. Lines may end in CR LF or LF alone. One pass over the text, each line
// cut at its columns.
GameTable ParseGameTable(QStringView answer);

// What the disk-space bar and its label show for a summary line, kept within the bar's bounds
// whatever the tool printed.
struct DiskSpaceDisplay {
    int barMaximum = 1;
    int barValue = 0;
    QString label;  // "0.50GB Total - 0.10GB Used - 0.40GB Available"
};
DiskSpaceDisplay MakeDiskSpaceDisplay(const DiskSpace& space);

}  // namespace gantrel
