/*
 * Converts the simulated world between its JSON text and the State structures, and works out how
 * much room a volume has. State::FromJson and State::toJson walk the same tree through paired
 * helpers, one reading and one writing each kind of object, so a field has to be added to both
 * halves to survive a load and a save. Fields left out on writing are those whose reader falls
 * back to the same value. State::Default builds a ready-made world without any JSON, and the size
 * methods count in chunks of kChunkMB.
 */
#include <QJsonDocument>
#include <QJsonValue>
#include <algorithm>

#include "Tool.h"

using namespace Qt::StringLiterals;

namespace standin {

namespace {

constexpr qint64 kChunkMB = 128;

// Missing or mistyped fields don't fail; they take the fallback given here. Without a "type" a
// game counts as a DVD, and without a "dma" it gets "*u4".
Game GameFromJson(const QJsonObject& o) {
    Game g;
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

QJsonObject GameToJson(const Game& g) {
    QJsonObject o{{"name"_L1, g.name},   {"type"_L1, g.type}, {"sizeKB"_L1, g.sizeKB},
                  {"flags"_L1, g.flags}, {"dma"_L1, g.dma},   {"startup"_L1, g.startup}};
    // The optional fields are written only when set, since GameFromJson reads an absent one as
    // empty or false.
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

// A missing "games" value becomes an empty array and so an empty list. An element that isn't an
// object still adds a game, made of fallbacks only.
QList<Game> GamesFromJson(const QJsonValue& v) {
    QList<Game> games;
    for (const QJsonValue& g : v.toArray()) {
        games.append(GameFromJson(g.toObject()));
    }
    return games;
}

QJsonArray GamesToJson(const QList<Game>& games) {
    QJsonArray a;
    for (const Game& g : games) {
        a.append(GameToJson(g));
    }
    return a;
}

Disc DiscFromJson(const QJsonObject& o) {
    Disc d;
    d.startup = o.value("startup"_L1).toString();
    d.label = o.value("label"_L1).toString();
    d.sizeKB = o.value("sizeKB"_L1).toInteger();
    d.dualLayer = o.value("dualLayer"_L1).toBool();
    d.type = o.value("type"_L1).toString();
    d.notPs2 = o.value("notPs2"_L1).toBool();
    d.badIsofs = o.value("badIsofs"_L1).toBool();
    return d;
}

QJsonObject DiscToJson(const Disc& d) {
    QJsonObject o{{"startup"_L1, d.startup}, {"label"_L1, d.label}, {"sizeKB"_L1, d.sizeKB}};
    if (d.dualLayer) {
        o.insert("dualLayer"_L1, true);
    }
    if (!d.type.isEmpty()) {
        o.insert("type"_L1, d.type);
    }
    if (d.notPs2) {
        o.insert("notPs2"_L1, true);
    }
    if (d.badIsofs) {
        o.insert("badIsofs"_L1, true);
    }
    return o;
}

// Disks and consoles share one structure. The flag selects the key that holds the id, "address" or
// "device", and whether the network fields are read; it must match the flag given to VolumeToJson,
// or the id is lost.
Volume VolumeFromJson(const QJsonObject& o, bool console) {
    Volume v;
    v.id = o.value(console ? "address"_L1 : "device"_L1).toString();
    v.sizeMB = o.value("sizeMB"_L1).toInteger();
    v.ps2 = o.value("ps2"_L1).toBool(true);
    v.broken = o.value("broken"_L1).toBool();
    v.reservedMB = o.value("reservedMB"_L1).toInteger(256);
    v.games = GamesFromJson(o.value("games"_L1));
    if (console) {
        v.state = o.value("state"_L1).toString(u"up"_s);
        v.delayMs = o.value("delayMs"_L1).toInt();
        // Zero is a usable percentage, so -1 stands for no reset, and VolumeToJson writes the
        // field only from 0 up.
        v.resetAtPercent = o.value("resetAtPercent"_L1).toInt(-1);
    }
    return v;
}

QJsonObject VolumeToJson(const Volume& v, bool console) {
    QJsonObject o{{console ? "address"_L1 : "device"_L1, v.id}, {"sizeMB"_L1, v.sizeMB}};
    if (console) {
        o.insert("state"_L1, v.state);
        if (v.delayMs != 0) {
            o.insert("delayMs"_L1, v.delayMs);
        }
        if (v.resetAtPercent >= 0) {
            o.insert("resetAtPercent"_L1, v.resetAtPercent);
        }
    }
    o.insert("ps2"_L1, v.ps2);
    if (v.broken) {
        o.insert("broken"_L1, true);
    }
    // The 256 here and the fallback in VolumeFromJson must change together; otherwise a volume
    // saved without the field would come back with another reserve.
    if (v.reservedMB != 256) {
        o.insert("reservedMB"_L1, v.reservedMB);
    }
    o.insert("games"_L1, GamesToJson(v.games));
    return o;
}

// Fills only the fields passed in; dma, label and the others keep the values a new Game starts
// with.
Game MakeGame(const QString& name, const QString& type, qint64 sizeKB, const QString& flags,
              const QString& startup) {
    Game g;
    g.name = name;
    g.type = type;
    g.sizeKB = sizeKB;
    g.flags = flags;
    g.startup = startup;
    return g;
}

}  // namespace

// Rounds up to whole chunks of 131072 KB, with at least one even for a size of zero. 655360 KB is
// exactly 5 chunks, while 1468416 KB is 11.2 and takes 12.
qint64 ChunksOf(qint64 sizeKB) {
    const qint64 chunkKB = kChunkMB * 1024;
    return std::max<qint64>(1, (sizeKB + chunkKB - 1) / chunkKB);
}

// Only whole chunks count, so 76319 MB gives 596 chunks, or 76288 MB. A negative size counts as
// zero.
qint64 Volume::totalMB() const {
    return std::max<qint64>(0, sizeMB) / kChunkMB * kChunkMB;
}

// Adds the reserve to the chunk-rounded size of each game, so a 1468416 KB game costs 1536 MB. The
// result is capped at the total, which keeps freeMB from going negative when a state file lists
// more games than fit.
qint64 Volume::usedMB() const {
    const qint64 total = totalMB();
    qint64 used = std::min(total, std::max<qint64>(0, reservedMB));
    for (const Game& g : games) {
        used += ChunksOf(g.sizeKB) * kChunkMB;
    }
    return std::min(total, used);
}

qint64 Volume::freeMB() const {
    return totalMB() - usedMB();
}

// Exact, case-sensitive match; with duplicate names the first one wins. The index holds only until
// the list of games changes.
int Volume::findGame(const QString& name) const {
    for (int i = 0; i < games.size(); ++i) {
        if (games[i].name == name) {
            return i;
        }
    }
    return -1;
}

// Sets up one console, two disks and a drive with a disc in it. The second disk is marked as not
// PS2 and has no games; images and script are left untouched.
State State::Default() {
    State s;
    Volume console;
    console.id = u"127.0.0.1"_s;
    console.sizeMB = 8192;
    console.games = {
        MakeGame(u"Jak and Daxter - The Precursor Legacy"_s, u"DVD"_s, 1468416, u"1+3"_s,
                 u"SCUS_971.24"_s),
        MakeGame(u"Ico"_s, u"CD"_s, 655360, u"2"_s, u"SCUS_971.13"_s),
        MakeGame(u"Kingdom Hearts"_s, u"DVD"_s, 2254848, QString(), u"SLUS_203.70"_s),
    };
    s.consoles.append(console);

    Volume hdd1;
    hdd1.id = u"hdd1:"_s;
    hdd1.sizeMB = 76319;
    hdd1.games = {
        MakeGame(u"Grand Theft Auto - San Andreas"_s, u"DVD"_s, 4432768, QString(),
                 u"SLUS_209.46"_s),
        MakeGame(u"Ratchet & Clank"_s, u"DVD"_s, 3145728, u"1"_s, u"SCUS_971.99"_s),
    };
    s.disks.append(hdd1);

    Volume hdd2;
    hdd2.id = u"hdd2:"_s;
    hdd2.sizeMB = 152627;
    hdd2.ps2 = false;
    s.disks.append(hdd2);

    Drive cd0;
    cd0.device = u"cd0:"_s;
    cd0.letter = u"d:"_s;
    Disc disc;
    disc.startup = u"SCUS_974.72"_s;
    disc.label = u"SHADOW_OF_THE_COLOSSUS"_s;
    disc.sizeKB = 2516992;
    cd0.disc = disc;
    s.drives.append(cd0);
    return s;
}

std::optional<State> State::FromJson(const QByteArray& json, QString* error) {
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (!doc.isObject()) {
        *error = parseError.errorString();
        return std::nullopt;
    }
    const QJsonObject o = doc.object();
    State s;
    // Passing the current value as the fallback keeps what a new State starts with when the key is
    // absent.
    s.generation = o.value("generation"_L1).toString(s.generation);
    s.platform = o.value("platform"_L1).toString(s.platform);
    for (const QJsonValue& v : o.value("disks"_L1).toArray()) {
        s.disks.append(VolumeFromJson(v.toObject(), false));
    }
    for (const QJsonValue& v : o.value("drives"_L1).toArray()) {
        const QJsonObject d = v.toObject();
        Drive drive;
        drive.device = d.value("device"_L1).toString();
        drive.letter = d.value("letter"_L1).toString();
        // A null or absent "disc" leaves the drive empty. An empty object still counts as a disc,
        // one with blank fields.
        if (d.value("disc"_L1).isObject()) {
            drive.disc = DiscFromJson(d.value("disc"_L1).toObject());
        }
        s.drives.append(drive);
    }
    for (const QJsonValue& v : o.value("consoles"_L1).toArray()) {
        s.consoles.append(VolumeFromJson(v.toObject(), true));
    }
    const QJsonObject images = o.value("images"_L1).toObject();
    for (auto it = images.begin(); it != images.end(); ++it) {
        s.images.insert(it.key(), DiscFromJson(it.value().toObject()));
    }
    const QJsonObject p = o.value("progress"_L1).toObject();
    // These fallbacks apply one by one, so a state file may set just timeScale and keep the other
    // three.
    s.progress.reportsPerSecond = p.value("reportsPerSecond"_L1).toInt(100);
    s.progress.durationMs = p.value("durationMs"_L1).toInt(2000);
    s.progress.flushIntervalMs = p.value("flushIntervalMs"_L1).toInt(1000);
    s.progress.timeScale = p.value("timeScale"_L1).toDouble(1.0);
    s.script = o.value("script"_L1).toArray();
    // Any negative value means no figure was given: toJson leaves it out, and the next load reads
    // -1. Zero is kept as a real amount.
    s.hostFreeMB = o.value("hostFreeMB"_L1).toInteger(-1);
    s.networkDelayMs = o.value("networkDelayMs"_L1).toInt();
    return s;
}

// Builds the document from the members alone, so keys that FromJson doesn't read are gone after a
// load and a save.
QByteArray State::toJson() const {
    QJsonObject o;
    o.insert("generation"_L1, generation);
    o.insert("platform"_L1, platform);
    QJsonArray disksJson;
    for (const Volume& v : disks) {
        disksJson.append(VolumeToJson(v, false));
    }
    o.insert("disks"_L1, disksJson);
    QJsonArray drivesJson;
    for (const Drive& d : drives) {
        QJsonObject dj{{"device"_L1, d.device}};
        if (!d.letter.isEmpty()) {
            dj.insert("letter"_L1, d.letter);
        }
        // An empty drive gets an explicit null, which FromJson reads back as no disc.
        dj.insert("disc"_L1, d.disc ? QJsonValue(DiscToJson(*d.disc)) : QJsonValue());
        drivesJson.append(dj);
    }
    o.insert("drives"_L1, drivesJson);
    QJsonArray consolesJson;
    for (const Volume& v : consoles) {
        consolesJson.append(VolumeToJson(v, true));
    }
    o.insert("consoles"_L1, consolesJson);
    QJsonObject imagesJson;
    for (auto it = images.begin(); it != images.end(); ++it) {
        imagesJson.insert(it.key(), DiscToJson(it.value()));
    }
    o.insert("images"_L1, imagesJson);
    o.insert("progress"_L1, QJsonObject{{"reportsPerSecond"_L1, progress.reportsPerSecond},
                                        {"durationMs"_L1, progress.durationMs},
                                        {"flushIntervalMs"_L1, progress.flushIntervalMs},
                                        {"timeScale"_L1, progress.timeScale}});
    o.insert("script"_L1, script);
    if (hostFreeMB >= 0) {
        o.insert("hostFreeMB"_L1, hostFreeMB);
    }
    if (networkDelayMs != 0) {
        o.insert("networkDelayMs"_L1, networkDelayMs);
    }
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

}  // namespace standin
