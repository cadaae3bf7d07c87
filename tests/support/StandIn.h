#pragma once

// Drives the stand-in for hdl_dump from tests: writes the world it simulates (disks, drives,
// consoles, disc images, how transfers report, scripted answers), reads that world back after
// a run, reads the log of the command lines it was given, and runs it directly.
//
//     StandInSandbox box;
//     box.write(StandInState().addConsole(u"127.0.0.1"_s, 8192, ConsoleState::Up,
//                                         {{.name = u"Ico"_s, .type = u"CD"_s,
//                                           .sizeKB = 655360, .startup = u"SCUS_971.13"_s}}));
//     const StandInResult r = box.run({u"hdl_toc"_s, u"127.0.0.1"_s});
//     box.read().gameNames(u"127.0.0.1"_s);  // {"Ico"}
//     box.log();                              // {{"hdl_toc", "127.0.0.1"}}

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

namespace gantrel::test {

struct StandInGame {
    QString name{};                        // at most 64 bytes; may end in a blank
    QString type = QStringLiteral("DVD");  // "DVD" or "CD"
    qint64 sizeKB = 0;
    QString flags{};  // "1+3", or empty for none
    QString dma = QStringLiteral("*u4");
    QString startup{};     // "SLUS_123.45"
    QString label{};       // volume label of the source disc, when the stand-in installed it
    QString flagsBy{};     // generation that wrote the flags; the other one shows none
    bool partial = false;  // read back: a transfer into it was cut off by the terminate signal
};

struct StandInDisc {
    QString startup{};
    QString label{};
    qint64 sizeKB = 0;
    bool dualLayer = false;
    bool notPs2 = false;    // "not a Playstation CD-ROM/DVD-ROM."
    bool badIsofs = false;  // "bad ISOFS."
    QString type{};         // "CD" or "DVD" for cdvd_info2; empty: judged by size
};

// Off is what poweroff leaves; it answers like Timeout. An address not listed times out too.
enum class ConsoleState { Up, Refused, Reset, Timeout, Off };

struct StandInConsole {
    QString address{};
    qint64 sizeMB = 0;
    ConsoleState state = ConsoleState::Up;
    QList<StandInGame> games{};
    int delayMs = 0;          // every connection to it waits this long first
    int resetAtPercent = -1;  // a transfer to it is reset by the console at this percentage
    bool ps2 = true;
};

struct StandInDisk {
    QString device{};  // "hdd1:" (Windows builds) or "/dev/sdb" (Linux builds)
    qint64 sizeMB = 0;
    bool ps2 = true;
    QList<StandInGame> games{};
    bool broken = false;  // "APA partition is broken; aborting." whatever the build
};

struct StandInDrive {
    QString device{};  // "cd0:" or "/dev/sr0"
    std::optional<StandInDisc> disc{};
    QString letter{};  // drive letter listed by the newer generation's query, e.g. "d:"
};

struct StandInProgress {
    int reportsPerSecond = 100;
    int durationMs = 2000;
    int flushIntervalMs = 1000;  // 0: every report is flushed at once
    double timeScale = 1.0;      // simulated seconds per real second, for remaining and speed
};

// A scripted answer: overrides the verb (or every verb, "*"); the first that matches wins.
struct StandInScript {
    QString verb = QStringLiteral("*");
    std::optional<QStringList> args{};  // when given, only this exact argument list after the verb
    bool once = false;                  // removed from the state when used
    QByteArray out{};                   // standard output, bytes as they are (no line-end change)
    QByteArray err{};                   // standard error, written first and at once
    QList<int> pieces{};                // byte counts of the pieces standard output comes in
    int pieceSize = 0;                  // or pieces of a fixed size
    int pauseMs = 0;                    // between two pieces
    int exitCode = 0;
    bool silent = false;       // print nothing at all
    bool hang = false;         // after the output, wait until interrupted: then "Interrupted.", 109
    int sleepMs = 0;           // before the exit
    qint64 flood = 0;          // bytes of plain text lines written as fast as possible
    bool passThrough = false;  // after the scripted output, answer the verb as usual
};

struct StandInState {
    QString generation = QStringLiteral("0.8.6");  // or "0.9.2"
    QString platform = QStringLiteral("windows");  // or "linux"
    QList<StandInConsole> consoles;
    QList<StandInDisk> disks;
    QList<StandInDrive> drives;
    QMap<QString, StandInDisc> images;  // paths that read as disc images
    StandInProgress progress;
    QList<StandInScript> scripts;
    qint64 hostFreeMB = -1;  // free space for the files the tool writes; -1: plenty
    int networkDelayMs = 0;  // how long an unanswering console keeps the tool waiting

    // The world a missing state file gets: the one the demo shows.
    static StandInState Default();
    // Reads a state file; an unreadable one gives the empty world and a test failure.
    static StandInState Load(const QString& path);
    bool save(const QString& path) const;

    StandInState& setGeneration(const QString& value);
    StandInState& setPlatform(const QString& value);
    StandInState& addConsole(const QString& address, qint64 sizeMB,
                             ConsoleState state = ConsoleState::Up,
                             const QList<StandInGame>& games = {});
    StandInState& addDisk(const QString& device, qint64 sizeMB, bool ps2 = true,
                          const QList<StandInGame>& games = {});
    StandInState& addDrive(const QString& device, std::optional<StandInDisc> disc = {});
    StandInState& addImage(const QString& path, const StandInDisc& disc);
    StandInState& setProgress(const StandInProgress& value);
    StandInState& addScript(const StandInScript& script);

    // Inspection. A target is a console's address or a disk's device.
    StandInConsole* console(const QString& address);
    StandInDisk* disk(const QString& device);
    QStringList gameNames(const QString& target) const;
    std::optional<StandInGame> game(const QString& target, const QString& name) const;
};

// The argument lists the stand-in was started with, one per run, in order.
QList<QStringList> ReadStandInLog(const QString& path);

// The built stand-in.
QString StandInPath();
// The system environment with the stand-in's state and log pointed at the given files.
QProcessEnvironment StandInEnvironment(const QString& statePath, const QString& logPath);

struct StandInResult {
    QByteArray output;  // standard output and error, merged as the program reads them
    int exitCode = -1;
    bool finished = false;  // false: it crashed or did not end in time (then it was killed)
};

// Runs the stand-in to its end with merged channels.
StandInResult RunStandIn(const QStringList& arguments, const QProcessEnvironment& environment,
                         int timeoutMs = 30000);
// Starts it with merged channels, for tests that read as it goes or interrupt it.
void StartStandIn(QProcess& process, const QStringList& arguments,
                  const QProcessEnvironment& environment);

// A folder of a test's own holding the stand-in's state and log.
class StandInSandbox {
public:
    StandInSandbox();

    QString statePath() const;
    QString logPath() const;
    QString filePath(const QString& name) const;  // a path inside the folder
    QProcessEnvironment environment() const;

    void write(const StandInState& state) const;
    StandInState read() const;
    StandInResult run(const QStringList& arguments, int timeoutMs = 30000) const;
    void start(QProcess& process, const QStringList& arguments) const;
    QList<QStringList> log() const;

private:
    QTemporaryDir m_dir;
};

}  // namespace gantrel::test
