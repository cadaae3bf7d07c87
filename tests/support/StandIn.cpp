#include "support/StandIn.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace gantrel::test {

StandInState StandInState::Default() {
    return standin::State::Default();
}

StandInState StandInState::Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // ADD_FAILURE marks the test as failed but does not end it, so the caller carries on with
        // the empty state returned below.
        ADD_FAILURE() << "cannot read the stand-in's state " << path.toStdString();
        return {};
    }
    QString error;
    std::optional<standin::State> state = standin::State::FromJson(file.readAll(), &error);
    if (!state) {
        ADD_FAILURE() << "bad stand-in state " << path.toStdString() << ": " << error.toStdString();
        return {};
    }
    return std::move(*state);
}

StandInState& StandInState::setGeneration(const QString& value) {
    generation = value;
    return *this;
}

StandInState& StandInState::setPlatform(const QString& value) {
    platform = value;
    return *this;
}

StandInState& StandInState::addConsole(const QString& address, qint64 sizeMB, ConsoleState state,
                                       const QList<StandInGame>& games) {
    consoles.append({.id = address, .sizeMB = sizeMB, .games = games, .state = state});
    return *this;
}

StandInState& StandInState::addDisk(const QString& device, qint64 sizeMB, bool ps2,
                                    const QList<StandInGame>& games) {
    disks.append({.id = device, .sizeMB = sizeMB, .ps2 = ps2, .games = games});
    return *this;
}

StandInState& StandInState::addDrive(const QString& device, std::optional<StandInDisc> disc) {
    drives.append({.device = device, .disc = std::move(disc)});
    return *this;
}

StandInState& StandInState::addImage(const QString& path, const StandInDisc& disc) {
    images.insert(path, disc);
    return *this;
}

StandInState& StandInState::setProgress(const StandInProgress& value) {
    progress = value;
    return *this;
}

StandInState& StandInState::addScript(const StandInScript& script) {
    scripts.append(script);
    return *this;
}

// Consoles are searched before disks, so a console hides a disk with the same id. The pointer
// leads into the volume found, so use it before the state changes. Null means there is no such
// target.
const QList<StandInGame>* StandInState::gamesOf(const QString& target) const {
    const standin::Volume* volume = console(target);
    if (volume == nullptr) {
        volume = disk(target);
    }
    return volume != nullptr ? &volume->games : nullptr;
}

// An unknown target and a target without games both give an empty list.
QStringList StandInState::gameNames(const QString& target) const {
    QStringList names;
    if (const QList<StandInGame>* games = gamesOf(target)) {
        for (const StandInGame& g : *games) {
            names.append(g.name);
        }
    }
    return names;
}

// The first game with the name wins. It is returned as a copy, so changing it leaves the state as
// it was.
std::optional<StandInGame> StandInState::game(const QString& target, const QString& name) const {
    if (const QList<StandInGame>* games = gamesOf(target)) {
        for (const StandInGame& g : *games) {
            if (g.name == name) {
                return g;
            }
        }
    }
    return std::nullopt;
}

// Each line of the log is one run, written as a JSON array of its arguments. A line of [] is a run
// without arguments and stays in the result as an empty list, while a blank line, such as the
// piece after the last newline, is dropped.
QList<QStringList> ReadStandInLog(const QString& path) {
    QList<QStringList> runs;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return runs;  // no run yet
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty()) {
            continue;
        }
        QStringList args;
        for (const QJsonValue& v : QJsonDocument::fromJson(line).array()) {
            args.append(v.toString());
        }
        runs.append(args);
    }
    return runs;
}

QString StandInPath() {
    return QStringLiteral(GANTREL_STANDIN_PATH);
}

QProcessEnvironment StandInEnvironment(const QString& statePath, const QString& logPath) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"GANTREL_STANDIN_STATE"_s, statePath);
    env.insert(u"GANTREL_STANDIN_LOG"_s, logPath);
    return env;
}

// Returns without waiting for the process to start. Everything is set before start(), because
// QProcess applies these settings only when it launches the program.
void StartStandIn(QProcess& process, const QStringList& arguments,
                  const QProcessEnvironment& environment, const QString& workingDirectory) {
    process.setProgram(StandInPath());
    if (!workingDirectory.isEmpty()) {
        process.setWorkingDirectory(workingDirectory);
    }
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
}

StandInResult RunStandIn(const QStringList& arguments, const QProcessEnvironment& environment,
                         int timeoutMs, const QString& workingDirectory) {
    QProcess process;
    StartStandIn(process, arguments, environment, workingDirectory);
    StandInResult result;
    // A program that does not start gives the default result: no output, exit code -1, finished
    // false.
    if (!process.waitForStarted(timeoutMs)) {
        return result;
    }
    // The time limit applies to the start and to the run separately, so with 30000 the two waits
    // can take close to 60 seconds together.
    const bool ended = process.waitForFinished(timeoutMs);
    if (!ended) {
        process.kill();
        // Waits without a limit for the killed process to go, so that its remaining output can be
        // read and QProcess is not destroyed while it runs.
        process.waitForFinished(-1);
    }
    result.output = process.readAll();
    result.finished = ended && process.exitStatus() == QProcess::NormalExit;
    // An exit code means something only after a normal exit; a crash or a kill reports -1 instead.
    result.exitCode = result.finished ? process.exitCode() : -1;
    return result;
}

// QTemporaryDir creates the folder here and removes it with the sandbox, so a process begun with
// start() should have ended by then.
StandInSandbox::StandInSandbox() = default;

QString StandInSandbox::statePath() const {
    return m_dir.filePath(u"hdl_dump.state.json"_s);
}
QString StandInSandbox::logPath() const {
    return m_dir.filePath(u"hdl_dump.log"_s);
}
QString StandInSandbox::filePath(const QString& name) const {
    return m_dir.filePath(name);
}

QProcessEnvironment StandInSandbox::environment() const {
    return StandInEnvironment(statePath(), logPath());
}

void StandInSandbox::write(const StandInState& state) const {
    EXPECT_TRUE(state.save(statePath())) << "cannot write " << statePath().toStdString();
}

StandInState StandInSandbox::read() const {
    return StandInState::Load(statePath());
}

StandInResult StandInSandbox::run(const QStringList& arguments, int timeoutMs) const {
    return RunStandIn(arguments, environment(), timeoutMs, m_dir.path());
}

void StandInSandbox::start(QProcess& process, const QStringList& arguments) const {
    StartStandIn(process, arguments, environment(), m_dir.path());
}

QList<QStringList> StandInSandbox::log() const {
    return ReadStandInLog(logPath());
}

}  // namespace gantrel::test
