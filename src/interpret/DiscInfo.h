#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

// The answer of "cdvd_info": the disc's startup file, its name (volume label) and its size, as
// the tool prints them: "SLUS_123.45" "MY DVD GAME"  307552KB, with "dual layer" between name
// and size for a dual-layer disc. And that of "cdvd_info2", which puts the media type the tool
// read from the disc first and the name before the startup file:
// DVD 307552KB "MY DVD GAME" "SLUS_123.45" , "dual-layer DVD ..." for a dual-layer disc.
namespace gantrel {

// The media type a disc is installed as.
enum class DiscMedia {
    Unknown,  // the answer does not say (cdvd_info), or the tool could not tell ("?")
    Cd,
    Dvd,
};

struct DiscInfo {
    QString startup;               // without its quotes
    QString name;                  // the whole quoted field, blanks and all, without its quotes
    std::optional<qint64> sizeKB;  // nothing when the answer carries no size in KB it can hold
    DiscMedia media = DiscMedia::Unknown;
};

// An answer of either command is known by its shape: for cdvd_info a quoted startup, then a
// quoted name; startup names begin with any letter (PBPX_955.03 is a real one). For cdvd_info2
// the media type, the size, a quoted name and a quoted startup. Nothing for any other text.
std::optional<DiscInfo> ParseDiscInfo(QStringView answer);

// The size as the install panel shows it: KB / 1048576 in "0.00" and "GB" ("1.00GB"); empty for
// no size.
QString DiscSizeText(const std::optional<qint64>& sizeKB);

// A size shown of 4.38GB or more points to a dual-layer disc.
bool LooksDualLayer(const QString& sizeText);

// The install panel's entry for a media type: "CD-ROM" or "DVD-ROM"; empty when unknown.
QString MediaTypeEntry(DiscMedia media);

// The game's name taken from its image file, where the disc has none: the file's name without
// its extension ("Ico" for /games/Ico.iso); the whole name when it has no extension.
QString NameFromImageFile(const QString& path);

}  // namespace gantrel
