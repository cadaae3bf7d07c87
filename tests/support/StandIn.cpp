#include "support/StandIn.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace gantrel::test {

namespace {

// The state file's schema is the stand-in's own (tests/standin/State.cpp); both sides change
// together.

QString StateName(ConsoleState state) {
    switch (state) {
        case ConsoleState::Up:
            return u"up"_s;
        case ConsoleState::Refused:
            return u"refused"_s;
        case ConsoleState::Reset:
            return u"reset"_s;
        case ConsoleState::Timeout:
            return u"timeout"_s;
        case ConsoleState::Off:
            return u"off"_s;
    }
    return u"up"_s;
}

ConsoleState StateFromName(const QString& name) {
    if (name == "refused"_L1) {
        return ConsoleState::Refused;
    }
    if (name == "reset"_L1) {
        return ConsoleState::Reset;
    }
    if (name == "timeout"_L1) {
        return ConsoleState::Timeout;
    }
    if (name == "off"_L1) {
        return ConsoleState::Off;
    }
    return ConsoleState::Up;
}

QJsonObject GameToJson(const StandInGame& g) {
    QJsonObject o{{"name"_L1, g.name},   {"type"_L1, g.type}, {"sizeKB"_L1, g.sizeKB},
                  {"flags"_L1, g.flags}, {"dma"_L1, g.dma},   {"startup"_L1, g.startup}};
    if (!g.label.isEmpty()) {
        o.insert("label"_L1, g.label);
    }
    if (!g.flagsBy.isEmpty()) {
        o.insert("flagsBy"_L1, g.flagsBy);
    }
    if (g.partial) {
        o.insert("partial"_L1, true);
    }
    return o;
}

StandInGame GameFromJson(const QJsonObject& o) {
    StandInGame g;
    g.name = o.value("name"_L1).toString();
    g.type = o.value("type"_L1).toString(u"DVD"_s);
    g.sizeKB = o.value("sizeKB"_L1).toInteger();
    g.flags = o.value("flags"_L1).toString();
    g.dma = o.value("dma"_L1).toString(u"*u4"_s);
    g.startup = o.value("startup"_L1).toString();
    g.label = o.value("label"_L1).toString();
    g.flagsBy = o.value("flagsBy"_L1).toString();
    g.partial = o.value("partial"_L1).toBool();
    return g;
}

QJsonArray GamesToJson(const QList<StandInGame>& games) {
    QJsonArray a;
    for (const StandInGame& g : games) {
        a.append(GameToJson(g));
    }
    return a;
}

QList<StandInGame> GamesFromJson(const QJsonValue& v) {
    QList<StandInGame> games;
    for (const QJsonValue& g : v.toArray()) {
        games.append(GameFromJson(g.toObject()));
    }
    return games;
}

QJsonObject DiscToJson(const StandInDisc& d) {
    QJsonObject o{{"startup"_L1, d.startup}, {"label"_L1, d.label}, {"sizeKB"_L1, d.sizeKB}};
    if (d.dualLayer) {
        o.insert("dualLayer"_L1, true);
    }
    if (d.notPs2) {
        o.insert("notPs2"_L1, true);
    }
    if (d.badIsofs) {
        o.insert("badIsofs"_L1, true);
    }
    if (!d.type.isEmpty()) {
        o.insert("type"_L1, d.type);
    }
    return o;
}

StandInDisc DiscFromJson(const QJsonObject& o) {
    StandInDisc d;
    d.startup = o.value("startup"_L1).toString();
    d.label = o.value("label"_L1).toString();
    d.sizeKB = o.value("sizeKB"_L1).toInteger();
    d.dualLayer = o.value("dualLayer"_L1).toBool();
    d.notPs2 = o.value("notPs2"_L1).toBool();
    d.badIsofs = o.value("badIsofs"_L1).toBool();
    d.type = o.value("type"_L1).toString();
    return d;
}

bool IsPlainText(const QByteArray& bytes) {
    if (bytes.contains('\0')) {
        return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text = decoder(bytes);
    return !decoder.hasError();
}

// Text that JSON keeps as it is goes in plain; anything else in base64.
void PutBytes(QJsonObject& o, const QByteArray& bytes, QLatin1StringView textKey,
              QLatin1StringView base64Key) {
    if (bytes.isEmpty()) {
        return;
    }
    if (IsPlainText(bytes)) {
        o.insert(textKey, QString::fromUtf8(bytes));
    } else {
        o.insert(base64Key, QString::fromLatin1(bytes.toBase64()));
    }
}

QByteArray GetBytes(const QJsonObject& o, QLatin1StringView textKey, QLatin1StringView base64Key) {
    if (o.value(base64Key).isString()) {
        return QByteArray::fromBase64(o.value(base64Key).toString().toLatin1());
    }
    return o.value(textKey).toString().toUtf8();
}

QJsonObject ScriptToJson(const StandInScript& s) {
    QJsonObject o{{"verb"_L1, s.verb}};
    if (s.args) {
        o.insert("args"_L1, QJsonArray::fromStringList(*s.args));
    }
    if (s.once) {
        o.insert("once"_L1, true);
    }
    PutBytes(o, s.out, "stdout"_L1, "stdoutBase64"_L1);
    PutBytes(o, s.err, "stderr"_L1, "stderrBase64"_L1);
    if (!s.pieces.isEmpty()) {
        QJsonArray pieces;
        for (const int n : s.pieces) {
            pieces.append(n);
        }
        o.insert("pieces"_L1, pieces);
    }
    const auto putInt = [&](QLatin1StringView key, qint64 value) {
        if (value != 0) {
            o.insert(key, value);
        }
    };
    putInt("pieceSize"_L1, s.pieceSize);
    putInt("pauseMs"_L1, s.pauseMs);
    putInt("exitCode"_L1, s.exitCode);
    putInt("sleepMs"_L1, s.sleepMs);
    putInt("flood"_L1, s.flood);
    const auto putFlag = [&](QLatin1StringView key, bool value) {
        if (value) {
            o.insert(key, true);
        }
    };
    putFlag("silent"_L1, s.silent);
    putFlag("hang"_L1, s.hang);
    putFlag("passThrough"_L1, s.passThrough);
    return o;
}

StandInScript ScriptFromJson(const QJsonObject& o) {
    StandInScript s;
    s.verb = o.value("verb"_L1).toString(u"*"_s);
    if (o.value("args"_L1).isArray()) {
        QStringList args;
        for (const QJsonValue& v : o.value("args"_L1).toArray()) {
            args.append(v.toString());
        }
        s.args = args;
    }
    s.once = o.value("once"_L1).toBool();
    s.out = GetBytes(o, "stdout"_L1, "stdoutBase64"_L1);
    s.err = GetBytes(o, "stderr"_L1, "stderrBase64"_L1);
    for (const QJsonValue& v : o.value("pieces"_L1).toArray()) {
        s.pieces.append(v.toInt());
    }
    s.pieceSize = o.value("pieceSize"_L1).toInt();
    s.pauseMs = o.value("pauseMs"_L1).toInt();
    s.exitCode = o.value("exitCode"_L1).toInt();
    s.sleepMs = o.value("sleepMs"_L1).toInt();
    s.flood = o.value("flood"_L1).toInteger();
    s.silent = o.value("silent"_L1).toBool();
    s.hang = o.value("hang"_L1).toBool();
    s.passThrough = o.value("passThrough"_L1).toBool();
    return s;
}

StandInGame MakeGame(const QString& name, const QString& type, qint64 sizeKB, const QString& flags,
                     const QString& startup) {
    StandInGame g;
    g.name = name;
    g.type = type;
    g.sizeKB = sizeKB;
    g.flags = flags;
    g.startup = startup;
    return g;
}

}  // namespace

StandInState StandInState::Default() {
    StandInState s;
    s.addConsole(u"127.0.0.1"_s, 8192, ConsoleState::Up,
                 {MakeGame(u"Jak and Daxter - The Precursor Legacy"_s, u"DVD"_s, 1468416, u"1+3"_s,
                           u"SCUS_971.24"_s),
                  MakeGame(u"Ico"_s, u"CD"_s, 655360, u"2"_s, u"SCUS_971.13"_s),
                  MakeGame(u"Kingdom Hearts"_s, u"DVD"_s, 2254848, QString(), u"SLUS_203.70"_s)});
    s.addDisk(u"hdd1:"_s, 76319, true,
              {MakeGame(u"Grand Theft Auto - San Andreas"_s, u"DVD"_s, 4432768, QString(),
                        u"SLUS_209.46"_s),
               MakeGame(u"Ratchet & Clank"_s, u"DVD"_s, 3145728, u"1"_s, u"SCUS_971.99"_s)});
    s.addDisk(u"hdd2:"_s, 152627, false);
    StandInDisc disc;
    disc.startup = u"SCUS_974.72"_s;
    disc.label = u"SHADOW_OF_THE_COLOSSUS"_s;
    disc.sizeKB = 2516992;
    s.addDrive(u"cd0:"_s, disc);
    s.drives.back().letter = u"d:"_s;
    return s;
}

StandInState StandInState::Load(const QString& path) {
    StandInState s;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read the stand-in's state " << path.toStdString();
        return s;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (!doc.isObject()) {
        ADD_FAILURE() << "bad stand-in state " << path.toStdString() << ": "
                      << error.errorString().toStdString();
        return s;
    }
    const QJsonObject o = doc.object();
    s.generation = o.value("generation"_L1).toString(s.generation);
    s.platform = o.value("platform"_L1).toString(s.platform);
    for (const QJsonValue& v : o.value("consoles"_L1).toArray()) {
        const QJsonObject c = v.toObject();
        StandInConsole console;
        console.address = c.value("address"_L1).toString();
        console.sizeMB = c.value("sizeMB"_L1).toInteger();
        console.state = StateFromName(c.value("state"_L1).toString());
        console.games = GamesFromJson(c.value("games"_L1));
        console.delayMs = c.value("delayMs"_L1).toInt();
        console.resetAtPercent = c.value("resetAtPercent"_L1).toInt(-1);
        console.ps2 = c.value("ps2"_L1).toBool(true);
        s.consoles.append(console);
    }
    for (const QJsonValue& v : o.value("disks"_L1).toArray()) {
        const QJsonObject d = v.toObject();
        StandInDisk disk;
        disk.device = d.value("device"_L1).toString();
        disk.sizeMB = d.value("sizeMB"_L1).toInteger();
        disk.ps2 = d.value("ps2"_L1).toBool(true);
        disk.games = GamesFromJson(d.value("games"_L1));
        disk.broken = d.value("broken"_L1).toBool();
        s.disks.append(disk);
    }
    for (const QJsonValue& v : o.value("drives"_L1).toArray()) {
        const QJsonObject d = v.toObject();
        StandInDrive drive;
        drive.device = d.value("device"_L1).toString();
        drive.letter = d.value("letter"_L1).toString();
        if (d.value("disc"_L1).isObject()) {
            drive.disc = DiscFromJson(d.value("disc"_L1).toObject());
        }
        s.drives.append(drive);
    }
    const QJsonObject images = o.value("images"_L1).toObject();
    for (auto it = images.begin(); it != images.end(); ++it) {
        s.images.insert(it.key(), DiscFromJson(it.value().toObject()));
    }
    const QJsonObject p = o.value("progress"_L1).toObject();
    s.progress.reportsPerSecond = p.value("reportsPerSecond"_L1).toInt(100);
    s.progress.durationMs = p.value("durationMs"_L1).toInt(2000);
    s.progress.flushIntervalMs = p.value("flushIntervalMs"_L1).toInt(1000);
    s.progress.timeScale = p.value("timeScale"_L1).toDouble(1.0);
    for (const QJsonValue& v : o.value("script"_L1).toArray()) {
        s.scripts.append(ScriptFromJson(v.toObject()));
    }
    s.hostFreeMB = o.value("hostFreeMB"_L1).toInteger(-1);
    s.networkDelayMs = o.value("networkDelayMs"_L1).toInt();
    return s;
}

bool StandInState::save(const QString& path) const {
    QJsonObject o{{"generation"_L1, generation}, {"platform"_L1, platform}};
    QJsonArray consolesJson;
    for (const StandInConsole& c : consoles) {
        QJsonObject cj{{"address"_L1, c.address},
                       {"sizeMB"_L1, c.sizeMB},
                       {"state"_L1, StateName(c.state)},
                       {"ps2"_L1, c.ps2},
                       {"games"_L1, GamesToJson(c.games)}};
        if (c.delayMs != 0) {
            cj.insert("delayMs"_L1, c.delayMs);
        }
        if (c.resetAtPercent >= 0) {
            cj.insert("resetAtPercent"_L1, c.resetAtPercent);
        }
        consolesJson.append(cj);
    }
    o.insert("consoles"_L1, consolesJson);
    QJsonArray disksJson;
    for (const StandInDisk& d : disks) {
        QJsonObject dj{{"device"_L1, d.device},
                       {"sizeMB"_L1, d.sizeMB},
                       {"ps2"_L1, d.ps2},
                       {"games"_L1, GamesToJson(d.games)}};
        if (d.broken) {
            dj.insert("broken"_L1, true);
        }
        disksJson.append(dj);
    }
    o.insert("disks"_L1, disksJson);
    QJsonArray drivesJson;
    for (const StandInDrive& d : drives) {
        QJsonObject dj{{"device"_L1, d.device},
                       {"disc"_L1, d.disc ? QJsonValue(DiscToJson(*d.disc)) : QJsonValue()}};
        if (!d.letter.isEmpty()) {
            dj.insert("letter"_L1, d.letter);
        }
        drivesJson.append(dj);
    }
    o.insert("drives"_L1, drivesJson);
    QJsonObject imagesJson;
    for (auto it = images.begin(); it != images.end(); ++it) {
        imagesJson.insert(it.key(), DiscToJson(it.value()));
    }
    o.insert("images"_L1, imagesJson);
    o.insert("progress"_L1, QJsonObject{{"reportsPerSecond"_L1, progress.reportsPerSecond},
                                        {"durationMs"_L1, progress.durationMs},
                                        {"flushIntervalMs"_L1, progress.flushIntervalMs},
                                        {"timeScale"_L1, progress.timeScale}});
    QJsonArray scriptJson;
    for (const StandInScript& s : scripts) {
        scriptJson.append(ScriptToJson(s));
    }
    o.insert("script"_L1, scriptJson);
    if (hostFreeMB >= 0) {
        o.insert("hostFreeMB"_L1, hostFreeMB);
    }
    if (networkDelayMs != 0) {
        o.insert("networkDelayMs"_L1, networkDelayMs);
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(QJsonDocument(o).toJson(QJsonDocument::Indented));
    return file.commit();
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
    StandInConsole c;
    c.address = address;
    c.sizeMB = sizeMB;
    c.state = state;
    c.games = games;
    consoles.append(c);
    return *this;
}

StandInState& StandInState::addDisk(const QString& device, qint64 sizeMB, bool ps2,
                                    const QList<StandInGame>& games) {
    StandInDisk d;
    d.device = device;
    d.sizeMB = sizeMB;
    d.ps2 = ps2;
    d.games = games;
    disks.append(d);
    return *this;
}

StandInState& StandInState::addDrive(const QString& device, std::optional<StandInDisc> disc) {
    StandInDrive d;
    d.device = device;
    d.disc = std::move(disc);
    drives.append(d);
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

StandInConsole* StandInState::console(const QString& address) {
    for (StandInConsole& c : consoles) {
        if (c.address == address) {
            return &c;
        }
    }
    return nullptr;
}

StandInDisk* StandInState::disk(const QString& device) {
    for (StandInDisk& d : disks) {
        if (d.device == device) {
            return &d;
        }
    }
    return nullptr;
}

QStringList StandInState::gameNames(const QString& target) const {
    const QList<StandInGame>* games = nullptr;
    for (const StandInConsole& c : consoles) {
        if (c.address == target) {
            games = &c.games;
        }
    }
    for (const StandInDisk& d : disks) {
        if (d.device == target) {
            games = &d.games;
        }
    }
    QStringList names;
    if (games != nullptr) {
        for (const StandInGame& g : *games) {
            names.append(g.name);
        }
    }
    return names;
}

std::optional<StandInGame> StandInState::game(const QString& target, const QString& name) const {
    const auto find = [&](const QList<StandInGame>& games) -> std::optional<StandInGame> {
        for (const StandInGame& g : games) {
            if (g.name == name) {
                return g;
            }
        }
        return std::nullopt;
    };
    for (const StandInConsole& c : consoles) {
        if (c.address == target) {
            return find(c.games);
        }
    }
    for (const StandInDisk& d : disks) {
        if (d.device == target) {
            return find(d.games);
        }
    }
    return std::nullopt;
}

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

void StartStandIn(QProcess& process, const QStringList& arguments,
                  const QProcessEnvironment& environment) {
    process.setProgram(StandInPath());
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
}

StandInResult RunStandIn(const QStringList& arguments, const QProcessEnvironment& environment,
                         int timeoutMs) {
    QProcess process;
    StartStandIn(process, arguments, environment);
    StandInResult result;
    if (!process.waitForStarted(timeoutMs)) {
        return result;
    }
    const bool ended = process.waitForFinished(timeoutMs);
    if (!ended) {
        process.kill();
        process.waitForFinished(-1);
    }
    result.output = process.readAll();
    result.finished = ended && process.exitStatus() == QProcess::NormalExit;
    result.exitCode = result.finished ? process.exitCode() : -1;
    return result;
}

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
    return RunStandIn(arguments, environment(), timeoutMs);
}

void StandInSandbox::start(QProcess& process, const QStringList& arguments) const {
    StartStandIn(process, arguments, environment());
}

QList<QStringList> StandInSandbox::log() const {
    return ReadStandInLog(logPath());
}

}  // namespace gantrel::test
