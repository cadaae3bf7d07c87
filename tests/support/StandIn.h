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
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <utility>

#include "standin/World.h"

namespace gantrel::test {

// The stand-in's own model of its world (tests/standin/World.h), under the names tests use.
using StandInGame = standin::Game;
using StandInDisc = standin::Disc;
using ConsoleState = standin::ConsoleState;
using StandInConsole = standin::Volume;  // id: the dotted address
using StandInDisk = standin::Volume;     // id: the device, "hdd1:" (Windows) or "/dev/sdb" (Linux)
using StandInDrive = standin::Drive;
using StandInProgress = standin::Progress;
using StandInScript = standin::Script;

// The stand-in's state with builders for tests, and loading that reports a bad file as a test
// failure. Saving, console() and disk() are the state's own.
struct StandInState : standin::State {
    StandInState() = default;
    // Any state the stand-in's own code gives, such as its default world.
    StandInState(standin::State state) : standin::State(std::move(state)) {}

    // The world a missing state file gets: the one the demo shows.
    static StandInState Default();
    // Reads a state file; an unreadable one gives the empty world and a test failure.
    static StandInState Load(const QString& path);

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
    QStringList gameNames(const QString& target) const;
    std::optional<StandInGame> game(const QString& target, const QString& name) const;

private:
    const QList<StandInGame>* gamesOf(const QString& target) const;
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

// Runs the stand-in to its end with merged channels, in `workingDirectory` when given (the
// newer generation leaves info.sys where it runs).
StandInResult RunStandIn(const QStringList& arguments, const QProcessEnvironment& environment,
                         int timeoutMs = 30000, const QString& workingDirectory = {});
// Starts it with merged channels, for tests that read as it goes or interrupt it.
void StartStandIn(QProcess& process, const QStringList& arguments,
                  const QProcessEnvironment& environment, const QString& workingDirectory = {});

// A folder of a test's own holding the stand-in's state and log, where it runs.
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
