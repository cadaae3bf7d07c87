/*
 * Turns a simulated world of consoles, disks, drives, disc images and scripted answers into JSON
 * and back, and answers lookups and space sums on it. Tables pair each plain member with its key,
 * and the same tables drive both reading and writing, while lists, optional values and raw bytes
 * are handled by hand around them. Reading starts from a default-built record and overwrites what
 * the JSON supplies, so keys left out on writing come back as defaults. A game's bytes are not
 * stored: the Take functions record an origin in the Game, that origin is saved with the state,
 * and GameBytes later uses it to reopen the file or to generate repeatable bytes from a seed.
 */
#include "World.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>
#include <variant>

using namespace Qt::StringLiterals;

namespace standin {

namespace {

// The unit in which space is counted. ChunksOf needs it in KB (128 * 1024 = 131072), while the
// volume sums use it in MB.
constexpr qint64 kChunkMB = 128;

// The plain fields of a record: the key each is kept under, and whether it is written always
// or only when it differs from the record's default. A missing or mistyped key reads as the
// default.
enum class Put { Always, WhenSet };

// One table row for a record S. The variant holds a pointer to a member of one of the listed
// types, and std::visit uses that type to pick the matching Read overload, so a member of a new
// type needs both a new alternative here and a new Read. A row that gives no Put is written
// always.
template <typename S>
struct Field {
    QLatin1StringView key;
    std::variant<QString S::*, qint64 S::*, int S::*, bool S::*, double S::*> member;
    Put put = Put::Always;
};

// In each Read overload the value already in `out` is passed as the fallback, so a key that is
// absent or of the wrong type leaves the member as it was. For the two integer overloads a number
// with a fraction, such as 1.5, also counts as the wrong type.
void Read(const QJsonValue& v, QString& out) {
    out = v.toString(out);
}
void Read(const QJsonValue& v, qint64& out) {
    out = v.toInteger(out);
}
void Read(const QJsonValue& v, int& out) {
    out = v.toInt(out);
}
void Read(const QJsonValue& v, bool& out) {
    out = v.toBool(out);
}
void Read(const QJsonValue& v, double& out) {
    out = v.toDouble(out);
}

// Fills `s` row by row and touches only members named in the table, so several tables can be
// applied in turn to one record, as VolumeFromJson does. Pass a freshly built record, since its
// present values are the fallbacks. Keys the table does not know are ignored.
template <typename S, std::size_t N>
void ReadFields(const QJsonObject& o, const Field<S> (&fields)[N], S& s) {
    for (const Field<S>& f : fields) {
        std::visit([&](auto member) { Read(o.value(f.key), s.*member); }, f.member);
    }
}

// The defaults come from the member initialisers in World.h. A volume with reservedMB at 256 is
// written without that key, and one with 0 is written with it. The reader fills the gap from the
// same initialisers, so changing a default in the struct also changes what existing state files
// mean where they leave the key out.
template <typename S, std::size_t N>
void WriteFields(const S& s, const Field<S> (&fields)[N], QJsonObject& o) {
    static const S defaults{};
    for (const Field<S>& f : fields) {
        std::visit(
            [&](auto member) {
                if (f.put == Put::Always || s.*member != defaults.*member) {
                    o.insert(f.key, s.*member);
                }
            },
            f.member);
    }
}

// The element type of the list is whatever `decode` returns. A value that is missing or not an
// array gives an empty list. No element is skipped: a malformed one becomes whatever `decode`
// makes of it, which for a record is one with default values.
template <typename F>
auto ListFromJson(const QJsonValue& json, F decode) {
    QList<decltype(decode(QJsonValue()))> list;
    for (const QJsonValue& v : json.toArray()) {
        list.append(decode(v));
    }
    return list;
}

// The order is kept, and it matters: the lookups here return the first match in a list.
template <typename T, typename F>
QJsonArray ListToJson(const QList<T>& list, F encode) {
    QJsonArray a;
    for (const T& item : list) {
        a.append(encode(item));
    }
    return a;
}

// The origin keys and the seed are saved with the game because GameBytes needs them to give the
// same bytes in a later run. They stay out of the file for a game that has no recorded origin.
constexpr Field<Game> kGameFields[] = {
    {"name"_L1, &Game::name},
    {"type"_L1, &Game::type},
    {"sizeKB"_L1, &Game::sizeKB},
    {"flags"_L1, &Game::flags},
    {"dma"_L1, &Game::dma},
    {"startup"_L1, &Game::startup},
    {"label"_L1, &Game::label, Put::WhenSet},
    {"flagsBy"_L1, &Game::flagsBy, Put::WhenSet},
    {"partial"_L1, &Game::partial, Put::WhenSet},
    {"originFile"_L1, &Game::originFile, Put::WhenSet},
    {"originBytes"_L1, &Game::originBytes, Put::WhenSet},
    {"originModifiedMs"_L1, &Game::originModifiedMs, Put::WhenSet},
    {"seed"_L1, &Game::seed, Put::WhenSet},
};

// Serves both the disc inside a drive and the entries under "images".
constexpr Field<Disc> kDiscFields[] = {
    {"startup"_L1, &Disc::startup},
    {"label"_L1, &Disc::label},
    {"sizeKB"_L1, &Disc::sizeKB},
    {"dualLayer"_L1, &Disc::dualLayer, Put::WhenSet},
    {"notPs2"_L1, &Disc::notPs2, Put::WhenSet},
    {"badIsofs"_L1, &Disc::badIsofs, Put::WhenSet},
    {"type"_L1, &Disc::type, Put::WhenSet},
};

// Holds what disks and consoles have in common. The id is missing here because it goes under
// "device" for a disk and "address" for a console, so one of the next two tables is always applied
// as well.
constexpr Field<Volume> kVolumeFields[] = {
    {"sizeMB"_L1, &Volume::sizeMB},
    {"ps2"_L1, &Volume::ps2},
    {"broken"_L1, &Volume::broken, Put::WhenSet},
    {"denied"_L1, &Volume::denied, Put::WhenSet},
    {"reservedMB"_L1, &Volume::reservedMB, Put::WhenSet},
    {"flipByteAt"_L1, &Volume::flipByteAt, Put::WhenSet},
};
constexpr Field<Volume> kDiskFields[] = {
    {"device"_L1, &Volume::id},
};
constexpr Field<Volume> kConsoleFields[] = {
    {"address"_L1, &Volume::id},
    {"delayMs"_L1, &Volume::delayMs, Put::WhenSet},
    {"resetAtPercent"_L1, &Volume::resetAtPercent, Put::WhenSet},
};

constexpr Field<Drive> kDriveFields[] = {
    {"device"_L1, &Drive::device},
    {"letter"_L1, &Drive::letter, Put::WhenSet},
};

constexpr Field<Progress> kProgressFields[] = {
    {"reportsPerSecond"_L1, &Progress::reportsPerSecond},
    {"durationMs"_L1, &Progress::durationMs},
    {"flushIntervalMs"_L1, &Progress::flushIntervalMs},
    {"timeScale"_L1, &Progress::timeScale},
    {"reportCount"_L1, &Progress::reportCount, Put::WhenSet},
};

constexpr Field<Script> kScriptFields[] = {
    {"verb"_L1, &Script::verb},
    {"once"_L1, &Script::once, Put::WhenSet},
    {"pieceSize"_L1, &Script::pieceSize, Put::WhenSet},
    {"pauseMs"_L1, &Script::pauseMs, Put::WhenSet},
    {"exitCode"_L1, &Script::exitCode, Put::WhenSet},
    {"silent"_L1, &Script::silent, Put::WhenSet},
    {"ignoreInterrupt"_L1, &Script::ignoreInterrupt, Put::WhenSet},
    {"hang"_L1, &Script::hang, Put::WhenSet},
    {"sleepMs"_L1, &Script::sleepMs, Put::WhenSet},
    {"flood"_L1, &Script::flood, Put::WhenSet},
    {"floodUnbroken"_L1, &Script::floodUnbroken, Put::WhenSet},
    {"passThrough"_L1, &Script::passThrough, Put::WhenSet},
};

// Holds only the plain members. The lists, the image map and the progress record are handled
// separately in State::FromJson and State::toJson, so a new member of that sort has to be added to
// both functions.
constexpr Field<State> kStateFields[] = {
    {"generation"_L1, &State::generation},
    {"platform"_L1, &State::platform},
    {"hostFreeMB"_L1, &State::hostFreeMB, Put::WhenSet},
    {"networkDelayMs"_L1, &State::networkDelayMs, Put::WhenSet},
    {"dropFlags"_L1, &State::dropFlags, Put::WhenSet},
};

// Used in both directions, so each enumerator needs a row: one without would be written as "up" by
// ConsoleStateName.
constexpr std::pair<ConsoleState, QLatin1StringView> kConsoleStateNames[] = {
    {ConsoleState::Up, "up"_L1},       {ConsoleState::Refused, "refused"_L1},
    {ConsoleState::Reset, "reset"_L1}, {ConsoleState::Timeout, "timeout"_L1},
    {ConsoleState::Off, "off"_L1},
};

QLatin1StringView ConsoleStateName(ConsoleState state) {
    for (const auto& [value, name] : kConsoleStateNames) {
        if (value == state) {
            return name;
        }
    }
    return "up"_L1;
}

// A console without a state is up; one in a state the stand-in does not know does not answer.
ConsoleState ConsoleStateFromJson(const QJsonValue& json) {
    if (!json.isString()) {
        return ConsoleState::Up;
    }
    for (const auto& [value, name] : kConsoleStateNames) {
        // The comparison is exact, so "Up" with a capital matches no row and ends as Timeout,
        // while a value that is not a string, such as a number, has already been taken as Up.
        if (json.toString() == name) {
            return value;
        }
    }
    return ConsoleState::Timeout;
}

Game GameFromJson(const QJsonValue& json) {
    Game g;
    ReadFields(json.toObject(), kGameFields, g);
    return g;
}

QJsonObject GameToJson(const Game& g) {
    QJsonObject o;
    WriteFields(g, kGameFields, o);
    return o;
}

Disc DiscFromJson(const QJsonValue& json) {
    Disc d;
    ReadFields(json.toObject(), kDiscFields, d);
    return d;
}

QJsonObject DiscToJson(const Disc& d) {
    QJsonObject o;
    WriteFields(d, kDiscFields, o);
    return o;
}

// `console` chooses which extra keys are looked at. For a disk, "state", "delayMs" and
// "resetAtPercent" are not read even when present, and those members keep their defaults.
Volume VolumeFromJson(const QJsonValue& json, bool console) {
    const QJsonObject o = json.toObject();
    Volume v;
    ReadFields(o, kVolumeFields, v);
    if (console) {
        ReadFields(o, kConsoleFields, v);
        v.state = ConsoleStateFromJson(o.value("state"_L1));
    } else {
        ReadFields(o, kDiskFields, v);
    }
    v.games = ListFromJson(o.value("games"_L1), GameFromJson);
    return v;
}

QJsonObject VolumeToJson(const Volume& v, bool console) {
    QJsonObject o;
    WriteFields(v, kVolumeFields, o);
    if (console) {
        WriteFields(v, kConsoleFields, o);
        // Written by hand because an enum is not among the types a Field can point to.
        o.insert("state"_L1, ConsoleStateName(v.state));
    } else {
        WriteFields(v, kDiskFields, o);
    }
    o.insert("games"_L1, ListToJson(v.games, GameToJson));
    return o;
}

Drive DriveFromJson(const QJsonValue& json) {
    const QJsonObject o = json.toObject();
    Drive d;
    ReadFields(o, kDriveFields, d);
    // Only an object counts as a disc. An empty object still puts a disc with default values in
    // the drive, while null or a missing key leaves the drive empty.
    if (o.value("disc"_L1).isObject()) {
        d.disc = DiscFromJson(o.value("disc"_L1));
    }
    return d;
}

QJsonObject DriveToJson(const Drive& d) {
    QJsonObject o;
    WriteFields(d, kDriveFields, o);
    // An empty drive is written as an explicit null, which DriveFromJson reads back as no disc.
    o.insert("disc"_L1, d.disc ? QJsonValue(DiscToJson(*d.disc)) : QJsonValue());
    return o;
}

bool IsPlainText(const QByteArray& bytes) {
    // A zero byte is valid UTF-8, so the decoder alone would let it through as text.
    if (bytes.contains('\0')) {
        return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder works lazily: the conversion to QString is what runs it, and hasError has
    // nothing to report before that. The text itself is not needed.
    [[maybe_unused]] const QString text = decoder(bytes);
    return !decoder.hasError();
}

// Text that JSON keeps as it is goes in plain; anything else in base64.
void PutBytes(QJsonObject& o, const QByteArray& bytes, QLatin1StringView textKey,
              QLatin1StringView base64Key) {
    // Empty output gets neither key, and GetBytes turns the absence of both back into an empty
    // array.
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
    // When both keys are present the base64 one wins and the plain text is ignored.
    if (o.value(base64Key).isString()) {
        return QByteArray::fromBase64(o.value(base64Key).toString().toLatin1());
    }
    return o.value(textKey).toString().toUtf8();
}

Script ScriptFromJson(const QJsonValue& json) {
    const QJsonObject o = json.toObject();
    Script s;
    ReadFields(o, kScriptFields, s);
    // Presence is tested apart from content because args is optional: no key means no argument
    // list was given, while an empty array means an empty list was given. ScriptToJson keeps the
    // two apart in the same way.
    if (o.contains("args"_L1)) {
        s.args = ListFromJson(o.value("args"_L1), [](const QJsonValue& v) { return v.toString(); });
    }
    s.out = GetBytes(o, "stdout"_L1, "stdoutBase64"_L1);
    s.err = GetBytes(o, "stderr"_L1, "stderrBase64"_L1);
    // An element that is not a whole number becomes 0 and keeps its place in the list.
    s.pieces = ListFromJson(o.value("pieces"_L1), [](const QJsonValue& v) { return v.toInt(); });
    return s;
}

QJsonObject ScriptToJson(const Script& s) {
    QJsonObject o;
    WriteFields(s, kScriptFields, o);
    if (s.args) {
        o.insert("args"_L1, QJsonArray::fromStringList(*s.args));
    }
    PutBytes(o, s.out, "stdout"_L1, "stdoutBase64"_L1);
    PutBytes(o, s.err, "stderr"_L1, "stderrBase64"_L1);
    if (!s.pieces.isEmpty()) {
        o.insert("pieces"_L1, ListToJson(s.pieces, [](int n) { return n; }));
    }
    return o;
}

// A template over the list type so that one body serves the const and the non-const lookups, with
// the constness of the result following that of the list. Ids are compared exactly, as text and
// with case, and the first match wins. The pointer leads into the list's own storage, so it must
// not be used after the list has been changed.
template <typename List>
auto FindVolume(List& volumes, const QString& id) {
    const auto it =
        std::find_if(volumes.begin(), volumes.end(), [&](const Volume& v) { return v.id == id; });
    return it != volumes.end() ? &*it : nullptr;
}

}  // namespace

namespace {

// FNV-1a over the seed's UTF-8 bytes: the same number for the same seed on every run.
quint64 SeedNumber(const QString& seed) {
    quint64 hash = 0xcbf29ce484222325ULL;
    for (const char c : seed.toUtf8()) {
        // Plain char may be signed, and a byte above 0x7F would then be sign-extended and flip the
        // upper bits of the hash as well. The cast keeps the result the same on platforms that
        // differ in this. The multiplication is meant to wrap at 64 bits.
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    return hash;
}

// splitmix64 of a counter: word `index` of the bytes made from `seed`, reachable directly.
quint64 SeedWord(quint64 seed, quint64 index) {
    // The counter is multiplied instead of stepped, so any word is computed without the ones
    // before it. This lets GameBytes::read start at any offset of a large game at no extra cost.
    quint64 z = seed + (index + 1) * 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Used both to record a file's time and to check it later, so the two numbers have the same
// precision and can be compared for equality.
qint64 ModifiedMs(const QFileInfo& file) {
    return file.lastModified().toMSecsSinceEpoch();
}

}  // namespace

// Copies the origin only; name and size remain the caller's business. For a source named "Ico"
// without file or seed, `into` gets the seed "game:Ico". The GameBytes constructor hashes the same
// text for the source itself, so both yield the same byte stream even if the copy has another
// name. The "game:" prefix must therefore stay equal in the two places.
void TakeOrigin(const Game& source, Game& into) {
    into.originFile = source.originFile;
    into.originBytes = source.originBytes;
    into.originModifiedMs = source.originModifiedMs;
    // A game with no origin of its own is made from its name: the copy keeps that seed.
    into.seed = source.originFile.isEmpty() && source.seed.isEmpty() ? u"game:"_s + source.name
                                                                     : source.seed;
}

void TakeFileOrigin(const QString& path, Game& into) {
    const QFileInfo file(path);
    // Stored as an absolute path because the state outlives the process, and a later run may have
    // another working directory.
    into.originFile = file.absoluteFilePath();
    into.originBytes = file.size();
    into.originModifiedMs = ModifiedMs(file);
    into.seed.clear();
}

// The file fields are emptied because GameBytes looks at originFile first and would ignore the
// seed if a path were still there.
void TakeSeedOrigin(const QString& seed, Game& into) {
    into.originFile.clear();
    into.originBytes = 0;
    into.originModifiedMs = 0;
    into.seed = seed;
}

// Decides once where the bytes come from: an open m_file means the file, a closed one means bytes
// generated from m_seed. The state of m_file is the only switch, and read() and fromFile() both go
// by it.
GameBytes::GameBytes(const Game& game) {
    if (!game.originFile.isEmpty()) {
        // The recorded size is used even when the file no longer matches, so a game keeps its
        // length whatever has happened to its image.
        m_size = game.originBytes;
        const QFileInfo file(game.originFile);
        // Size and time must both equal what was recorded. If either differs, or the file is gone
        // or cannot be opened, control falls through to the generated bytes below.
        if (file.isFile() && file.size() == game.originBytes &&
            ModifiedMs(file) == game.originModifiedMs) {
            m_file.setFileName(game.originFile);
            if (m_file.open(QIODevice::ReadOnly)) {
                return;
            }
        }
        // The prefix and path give this case a seed text of its own, so the bytes do not depend on
        // the game's name and are the same on each run for the same path.
        m_seed = SeedNumber(u"changed:"_s + game.originFile);
        return;
    }
    m_size = game.sizeKB * 1024;
    m_seed = SeedNumber(game.seed.isEmpty() ? u"game:"_s + game.name : game.seed);
}

// The range is not checked against size(), so the caller has to keep within it. When false is
// returned, the start of `data` may already have been overwritten.
bool GameBytes::read(qint64 offset, char* data, qint64 count) {
    if (m_file.isOpen()) {
        if (!m_file.seek(offset)) {
            return false;
        }
        while (count > 0) {
            const qint64 n = m_file.read(data, count);
            // A read may deliver less than was asked for, hence the loop. Zero means the end of
            // the file came early, for instance because it shrank after being opened, and has to
            // count as a failure or the loop would never finish.
            if (n <= 0) {
                return false;
            }
            data += n;
            count -= n;
        }
        return true;
    }
    // Word by word; the first and the last may be cut.
    while (count > 0) {
        // For offset 13 and count 10, the first pass takes word 1 from its byte 5 on, which gives
        // 3 bytes. The second pass is at offset 16 and takes the first 7 bytes of word 2. Each
        // byte depends only on the seed and its own offset, so the data is the same however a
        // caller splits the range.
        const quint64 word = SeedWord(m_seed, static_cast<quint64>(offset) / 8);
        const auto within = static_cast<int>(offset % 8);
        const auto n = static_cast<int>(std::min<qint64>(8 - within, count));
        std::memcpy(data, reinterpret_cast<const char*>(&word) + within, n);
        data += n;
        offset += n;
        count -= n;
    }
    return true;
}

// Holds the whole game in memory. An empty result stands for a failed read as well as for a game
// of size zero.
QByteArray GameBytes::all() {
    QByteArray bytes(m_size, Qt::Uninitialized);
    if (!read(0, bytes.data(), m_size)) {
        return {};
    }
    return bytes;
}

// Rounds up, with at least one chunk even for size 0. With 131072 KB to a chunk, 131072 KB takes
// 1, 131073 KB takes 2, and 1468416 KB takes 12.
qint64 ChunksOf(qint64 sizeKB) {
    const qint64 chunkKB = kChunkMB * 1024;
    return std::max<qint64>(1, (sizeKB + chunkKB - 1) / chunkKB);
}

// Rounds down to whole chunks, since a remainder cannot hold a game: 76319 MB gives 596 chunks, or
// 76288 MB. A negative size counts as 0.
qint64 Volume::totalMB() const {
    return std::max<qint64>(0, sizeMB) / kChunkMB * kChunkMB;
}

// Adds the reserved space and the whole chunks of each game, partial ones included. For hdd1: of
// the default world that is 256 + 34 * 128 + 24 * 128 = 7680 MB, which leaves 68608 MB free. The
// result is capped at the total, so freeMB never goes below zero even if the listed games exceed
// the disk.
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

// As the tool looks a title up: without regard to case, the first that matches.
int Volume::findGame(const QString& name) const {
    for (int i = 0; i < games.size(); ++i) {
        // Only case is ignored: a name that ends in a blank does not match the same name without
        // it.
        if (games[i].name.compare(name, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

Volume* State::console(const QString& address) {
    return FindVolume(consoles, address);
}
const Volume* State::console(const QString& address) const {
    return FindVolume(consoles, address);
}
Volume* State::disk(const QString& device) {
    return FindVolume(disks, device);
}
const Volume* State::disk(const QString& device) const {
    return FindVolume(disks, device);
}

// Designated initialisers have to follow the order in which the members are declared in World.h,
// so reordering a struct there breaks this code. Members not named keep their defaults, which is
// why most games here show no type.
State State::Default() {
    State s;
    s.consoles = {
        {.id = u"127.0.0.1"_s,
         .sizeMB = 8192,
         .games = {{.name = u"Jak and Daxter - The Precursor Legacy"_s,
                    .sizeKB = 1468416,
                    .flags = u"1+3"_s,
                    .startup = u"SCUS_971.24"_s},
                   {.name = u"Ico"_s,
                    .type = u"CD"_s,
                    .sizeKB = 655360,
                    .flags = u"2"_s,
                    .startup = u"SCUS_971.13"_s},
                   {.name = u"Kingdom Hearts"_s, .sizeKB = 2254848, .startup = u"SLUS_203.70"_s}}}};
    s.disks = {{.id = u"hdd1:"_s,
                .sizeMB = 76319,
                .games = {{.name = u"Grand Theft Auto - San Andreas"_s,
                           .sizeKB = 4432768,
                           .startup = u"SLUS_209.46"_s},
                          {.name = u"Ratchet & Clank"_s,
                           .sizeKB = 3145728,
                           .flags = u"1"_s,
                           .startup = u"SCUS_971.99"_s}}},
               {.id = u"hdd2:"_s, .sizeMB = 152627, .ps2 = false}};
    s.drives = {{.device = u"cd0:"_s,
                 .disc = Disc{.startup = u"SCUS_974.72"_s,
                              .label = u"SHADOW_OF_THE_COLOSSUS"_s,
                              .sizeKB = 2516992},
                 .letter = u"d:"_s}};
    return s;
}

State State::LinuxDemo(const QString& diskImage) {
    State s = Default();
    s.generation = QStringLiteral("0.9.2");
    s.platform = QStringLiteral("linux");
    // The right side is built in full, with its copy of the first disk's games, before the old
    // list is replaced. The second disk is dropped.
    s.disks = {{.id = diskImage, .sizeMB = 76319, .games = s.disks.front().games}};
    s.drives.clear();  // the system's drives, as the program finds them
    return s;
}

// `error` is written only when nullopt is returned, and must then point to a string. Below the top
// level nothing is rejected: missing or mistyped parts read as empty or default. An empty object
// thus gives a State without consoles, disks or drives, not the world of Default().
std::optional<State> State::FromJson(const QByteArray& json, QString* error) {
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (!doc.isObject()) {
        *error = parseError.errorString();
        return std::nullopt;
    }
    const QJsonObject o = doc.object();
    State s;
    ReadFields(o, kStateFields, s);
    s.consoles = ListFromJson(o.value("consoles"_L1),
                              [](const QJsonValue& v) { return VolumeFromJson(v, true); });
    s.disks = ListFromJson(o.value("disks"_L1),
                           [](const QJsonValue& v) { return VolumeFromJson(v, false); });
    s.drives = ListFromJson(o.value("drives"_L1), DriveFromJson);
    // An object, not an array: each key is the path of an image and its value the disc found
    // there.
    const QJsonObject images = o.value("images"_L1).toObject();
    for (auto it = images.begin(); it != images.end(); ++it) {
        s.images.insert(it.key(), DiscFromJson(it.value()));
    }
    ReadFields(o.value("progress"_L1).toObject(), kProgressFields, s.progress);
    s.scripts = ListFromJson(o.value("script"_L1), ScriptFromJson);
    s.withoutVerbs =
        ListFromJson(o.value("withoutVerbs"_L1), [](const QJsonValue& v) { return v.toString(); });
    return s;
}

// Has to mirror FromJson key by key, including "script" in the singular for the list of scripts.
// QJsonObject keeps its keys sorted, so the order of the inserts has no effect on the file.
QByteArray State::toJson() const {
    QJsonObject o;
    WriteFields(*this, kStateFields, o);
    o.insert("consoles"_L1,
             ListToJson(consoles, [](const Volume& v) { return VolumeToJson(v, true); }));
    o.insert("disks"_L1, ListToJson(disks, [](const Volume& v) { return VolumeToJson(v, false); }));
    o.insert("drives"_L1, ListToJson(drives, DriveToJson));
    QJsonObject imagesJson;
    for (auto it = images.begin(); it != images.end(); ++it) {
        imagesJson.insert(it.key(), DiscToJson(it.value()));
    }
    o.insert("images"_L1, imagesJson);
    QJsonObject progressJson;
    WriteFields(progress, kProgressFields, progressJson);
    o.insert("progress"_L1, progressJson);
    o.insert("script"_L1, ListToJson(scripts, ScriptToJson));
    if (!withoutVerbs.isEmpty()) {
        o.insert("withoutVerbs"_L1, QJsonArray::fromStringList(withoutVerbs));
    }
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

bool State::save(const QString& path) const {
    QSaveFile file(path);
    // Returning here without a commit makes QSaveFile discard its temporary file, so an earlier
    // state file at `path` stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(toJson()) < 0) {
        return false;
    }
    return file.commit();
}

}  // namespace standin
