#pragma once

// The world the stand-in for hdl_dump simulates, and its JSON state file. The stand-in reads
// and writes it on every run; tests build it, save it before a run and load it afterwards
// (tests/support/StandIn.h). This is the only place that knows the file's schema.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace standin {

struct Game {
    QString name{};                        // at most 64 bytes; may end in a blank
    QString type = QStringLiteral("DVD");  // "DVD" or "CD"
    qint64 sizeKB = 0;
    QString flags{};  // "1+3", "+1+3", "0x05", or empty for none
    QString dma = QStringLiteral("*u4");
    QString startup{};     // "SLUS_123.45"
    QString label{};       // volume label of the disc it came from, when the stand-in installed it
    QString flagsBy{};     // generation that wrote the flags; the other one shows none
    bool partial = false;  // a transfer into it has not finished (or was cut off by SIGTERM)
    // Where its bytes come from, so that extract gives back what was installed: the image file
    // it was installed from (its path, and its size and modification time then, so that a
    // file changed since is noticed), or else a seed they are made from (an image known only
    // to this world, a drive's disc). A game with neither is made from its name.
    QString originFile{};
    qint64 originBytes = 0;
    qint64 originModifiedMs = 0;
    QString seed{};
};

struct Disc {
    QString startup{};
    QString label{};
    qint64 sizeKB = 0;
    bool dualLayer = false;
    bool notPs2 = false;    // "not a Playstation CD-ROM/DVD-ROM."
    bool badIsofs = false;  // "bad ISOFS."
    QString type{};         // "CD" or "DVD" for cdvd_info2; empty: judged by size
};

// How a console answers. Off is what poweroff leaves; it answers like Timeout. An address not
// listed times out too.
enum class ConsoleState { Up, Refused, Reset, Timeout, Off };

// A local disk or a networked console: both hold a game table.
struct Volume {
    QString id{};  // a disk's device ("hdd1:", "/dev/sdb"), a console's dotted address
    qint64 sizeMB = 0;
    bool ps2 = true;
    bool broken = false;      // "APA partition is broken; aborting." whatever the build
    bool denied = false;      // the user may not open it: "Permission denied" for every verb
    qint64 reservedMB = 256;  // the system partitions every formatted disk carries
    QList<Game> games{};
    // Consoles only.
    ConsoleState state = ConsoleState::Up;
    int delayMs = 0;          // every connection to it waits this long first
    int resetAtPercent = -1;  // a transfer to it is reset by the console at this percentage
    // Disks and consoles: every extract from it writes the byte at this offset inverted, as a
    // disk or a network that damages what passes would (-1: none).
    qint64 flipByteAt = -1;

    qint64 totalMB() const;
    qint64 usedMB() const;
    qint64 freeMB() const;
    int findGame(const QString& name) const;  // its index, or -1
};

struct Drive {
    QString device{};  // "cd0:" or "/dev/sr0"
    std::optional<Disc> disc{};
    QString letter{};  // drive letter listed by the newer generation's query, e.g. "d:"
};

struct Progress {
    int reportsPerSecond = 100;
    int durationMs = 2000;
    int flushIntervalMs = 1000;  // 0: every report is flushed at once
    double timeScale = 1.0;      // simulated seconds per real second, for remaining and speed
    int reportCount = 0;         // > 0: that many reports written as fast as they can be, no clock
};

// A scripted answer: overrides the verb (or every verb, "*"); the first that matches wins.
struct Script {
    QString verb = QStringLiteral("*");
    std::optional<QStringList> args{};  // when given, only this exact argument list after the verb
    bool once = false;                  // removed from the state when used
    QByteArray out{};                   // standard output, bytes as they are (no line-end change)
    QByteArray err{};                   // standard error, written first and at once
    QList<int> pieces{};                // byte counts of the pieces standard output comes in
    int pieceSize = 0;                  // or pieces of a fixed size
    int pauseMs = 0;                    // between two pieces
    int exitCode = 0;
    bool silent = false;  // print nothing at all
    bool hang = false;    // after the output, wait until interrupted: then "Interrupted.", 109
    bool ignoreInterrupt = false;  // the interrupt does nothing: only a kill ends it
    int sleepMs = 0;               // before the exit; with passThrough before the answer
    qint64 flood = 0;              // bytes of plain text lines written as fast as possible
    bool floodUnbroken = false;    // the flood as one line that never ends
    bool passThrough = false;      // after the scripted output, answer the verb as usual
};

struct State {
    QString generation = QStringLiteral("0.8.6");  // or "0.9.2"
    QString platform = QStringLiteral("windows");  // or "linux"
    QList<Volume> consoles;
    QList<Volume> disks;
    QList<Drive> drives;
    QMap<QString, Disc> images;  // paths that read as disc images
    Progress progress;
    QList<Script> scripts;
    qint64 hostFreeMB = -1;  // free space for files the tool writes; -1: plenty
    int networkDelayMs = 0;  // how long a console that does not answer keeps the tool waiting
    // Verbs this build lacks (an older build's): left out of its usage text, unknown when given.
    QStringList withoutVerbs{};
    // inject_cd and inject_dvd write the game without the compatibility flags they are given.
    bool dropFlags = false;

    // The world a missing state file gets: the Windows build of the classic generation, with
    // disks hdd1: and hdd2: and a drive cd0:.
    static State Default();
    // The world the demo shows: the Linux build of the newer generation, as a Linux user's own
    // hdl_dump is, with the console and a PS2 disk in the image file `diskImage` (a Linux build
    // names disks by path; the program lists the system's own disks itself, and the stand-in
    // writes to none of them).
    static State LinuxDemo(const QString& diskImage);
    static std::optional<State> FromJson(const QByteArray& json, QString* error);
    QByteArray toJson() const;
    // Writes the state file whole (a temporary file, then a rename).
    bool save(const QString& path) const;

    // The console at a dotted address, the disk at a device; null when there is none.
    Volume* console(const QString& address);
    const Volume* console(const QString& address) const;
    Volume* disk(const QString& device);
    const Volume* disk(const QString& device) const;
};

// The 128 MB chunks a game of this size takes on a disk.
qint64 ChunksOf(qint64 sizeKB);

// Where the bytes of a game installed from `source` come from: the origin of a game copied
// from it, the file itself for an image file on the host, a seed for anything else.
void TakeOrigin(const Game& source, Game& into);
void TakeFileOrigin(const QString& path, Game& into);
void TakeSeedOrigin(const QString& seed, Game& into);

// The bytes of a game as extract writes them: those of the image file it was installed from,
// while that file is as it was then; otherwise (a file changed or gone since, an image only
// this world knows, a drive's disc) made from a seed, the same every time. A file changed
// since gives bytes of its own seed, which differ from the file's.
class GameBytes {
public:
    explicit GameBytes(const Game& game);

    qint64 size() const { return m_size; }
    // They are read from the image file.
    bool fromFile() const { return m_file.isOpen(); }
    // `count` bytes from `offset` (within the game) into `data`; false when the file could
    // not be read.
    bool read(qint64 offset, char* data, qint64 count);
    // All of them, for the small games of tests.
    QByteArray all();

private:
    QFile m_file;
    quint64 m_seed = 0;
    qint64 m_size = 0;
};

}  // namespace standin
