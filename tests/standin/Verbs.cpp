/*
 * Imitates a command-line disk tool on a saved State in place of real drives and consoles. run()
 * answers from the first matching script, or else lets dispatch() find the verb in a table, check
 * its argument count and call its handler. Handlers turn names into a Volume or Disc through
 * resolveTarget() and resolveSource(), change the Volume in place inside m_state and save it,
 * since the next call is a new process that knows only the file. The platform and the generation,
 * fixed in the constructor, choose between message formats, error codes and argument rules.
 */
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <thread>

#include "Tool.h"

using namespace Qt::StringLiterals;

namespace standin {

namespace {

// Flags 1 to 8 sit in bits 0 to 7, which is why ParseFlags() takes no hex value above 0xFF.
constexpr int kMaxFlags = 8;
constexpr qsizetype kMaxNameBytes = 64;
// backupToc() writes this ahead of the JSON and restoreToc() looks for it. If the text changes,
// backups made before are no longer recognised and restoring one marks the disk as broken.
const QByteArray kTocMarker = "hdl_dump stand-in TOC backup\n";

void SleepMs(int ms) {
    if (ms > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

bool IsDottedAddress(const QString& text) {
    static const QRegularExpression re(u"^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"_s);
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) {
        return false;
    }
    for (int i = 1; i <= 4; ++i) {
        if (m.captured(i).toInt() > 255) {
            return false;
        }
    }
    return true;
}

bool IsHddName(const QString& text) {
    static const QRegularExpression re(u"^hdd\\d+:$"_s);
    return re.match(text).hasMatch();
}

bool IsCdName(const QString& text) {
    static const QRegularExpression re(u"^cd\\d+:$"_s);
    return re.match(text).hasMatch();
}

// Tells only the form, not whether the value is valid. "+9" therefore counts as flags and is
// refused by ParseFlags(), instead of being taken for a startup or game name.
bool LooksLikeFlags(const QString& arg) {
    return arg.startsWith(u'+') || arg.startsWith("0x"_L1);
}

// "+1+3" or "0x05"; nothing when the text is not in either form.
std::optional<unsigned> ParseFlags(const QString& text) {
    // "0x05" gives 5. "0x" alone, other characters and values above 0xFF are refused.
    if (text.startsWith("0x"_L1)) {
        bool ok = false;
        const unsigned value = text.mid(2).toUInt(&ok, 16);
        if (!ok || text.size() < 3 || value > 0xFF) {
            return std::nullopt;
        }
        return value;
    }
    if (!text.startsWith(u'+')) {
        return std::nullopt;
    }
    unsigned bits = 0;
    // "+1+3" splits into 1 and 3 and sets bits 0 and 2, which is 5. A lone "+" or a doubled one
    // leaves an empty part, which is no number, so the whole text is refused. Naming a flag twice
    // changes nothing.
    for (const QString& part : text.mid(1).split(u'+')) {
        bool ok = false;
        const int flag = part.toInt(&ok);
        if (!ok || flag < 1 || flag > kMaxFlags) {
            return std::nullopt;
        }
        bits |= 1u << (flag - 1);
    }
    return bits;
}

// The flags of a game as stored in the state: "1+3", "+1+3", "0x05" or empty.
std::optional<unsigned> StoredFlags(const QString& text) {
    if (text.isEmpty() || text == "0"_L1) {
        return 0u;
    }
    // "1+3" becomes "+1+3" so that one parser serves both. The hex form also starts with a digit
    // and has to be kept out of this branch.
    if (text.front().isDigit() && !text.startsWith("0x"_L1)) {
        return ParseFlags(u'+' + text);
    }
    return ParseFlags(text);
}

// The reverse of ParseFlags(), without the leading "+": 5 gives "1+3", and 0 gives an empty text.
QByteArray JoinFlags(unsigned bits) {
    QByteArray text;
    for (int j = 0; j < kMaxFlags; ++j) {
        if ((bits & (1u << j)) != 0) {
            text += '+' + QByteArray::number(j + 1);
        }
    }
    return text.mid(1);
}

// An exact match, case included. Callers treat any other mode as not given, so inject() falls back
// to its default.
bool ValidDma(const QString& dma) {
    static const QSet<QString> valid = {u"*u0"_s, u"*u1"_s, u"*u2"_s, u"*u3"_s,
                                        u"*u4"_s, u"*m0"_s, u"*m1"_s, u"*m2"_s};
    return valid.contains(dma);
}

// Game names are kept in 64 bytes on the disk.
QString TruncateName(const QString& name) {
    QByteArray bytes = name.toUtf8();
    if (bytes.size() <= kMaxNameBytes) {
        return name;
    }
    bytes.truncate(kMaxNameBytes);
    // Cutting by bytes can split a UTF-8 character, so the end is walked back to a character
    // boundary. 63 ASCII letters and a two-byte letter make 65 bytes; the cut leaves the lead byte
    // last, it is dropped, and 63 bytes remain.
    while (!bytes.isEmpty() && (static_cast<unsigned char>(bytes.back()) & 0xC0) == 0x80) {
        bytes.chop(1);  // drop the continuation bytes of a cut character ...
    }
    if (!bytes.isEmpty() && (static_cast<unsigned char>(bytes.back()) & 0x80) != 0) {
        bytes.chop(1);  // ... and its lead byte
    }
    return QString::fromUtf8(bytes);
}

// A type set in the state wins; otherwise the size decides, with anything above 768000 KB taken as
// a DVD.
QString MediaType(const Disc& disc) {
    if (!disc.type.isEmpty()) {
        return disc.type;
    }
    return disc.sizeKB > 750 * 1024 ? u"DVD"_s : u"CD"_s;
}

// Turns a failed host call into the system error the tool reports. Codes not listed, such as EIO,
// end up as InvalidParameter.
Sys SysFromErrno(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return Sys::PathNotFound;
        case EEXIST:
            return Sys::FileExists;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            return Sys::AccessDenied;
        case ENOSPC:
            return Sys::DiskFull;
        default:
            return Sys::InvalidParameter;
    }
}

}  // namespace

// The later initialisers read m_state, since the state parameter has been moved from by then.
// Members are initialised in the order the class declares them, so m_state has to be declared
// before m_output, m_windows and m_newer. Any platform other than "linux" counts as Windows.
Tool::Tool(State state, QString statePath, QStringList args)
    : m_state(std::move(state)),
      m_statePath(std::move(statePath)),
      m_args(std::move(args)),
      m_output(m_state.platform != "linux"_L1),
      m_windows(m_state.platform != "linux"_L1),
      m_newer(m_state.generation.startsWith("0.9"_L1)) {}

bool Tool::saveState() {
    return m_state.save(m_statePath);
}

// std::exit does not unwind the stack, so the buffered output is flushed by hand first.
void Tool::exitNow(int code) {
    m_output.flush();
    std::exit(code);
}

// Does not return, and callers rely on that: dispatch() goes on to use its table entry right after
// the check. The newer generation prints usage as an error, the classic one as ordinary output,
// both with exit code 100.
void Tool::usageAndExit(const QString& command) {
    bool found = false;
    const QByteArray text = UsageText(m_newer, m_windows, command, &found, m_state.withoutVerbs);
    if (m_newer) {
        m_output.err(text);
    } else {
        m_output.out(text);
    }
    exitNow(100);
}

int Tool::run() {
    if (m_args.isEmpty()) {
        usageAndExit({});
    }
    const QString verb = m_args.front();
    const QStringList rest = m_args.mid(1);
    for (qsizetype i = 0; i < m_state.scripts.size(); ++i) {
        // A copy, because removeAt() below would take the element away from under a reference.
        const Script script = m_state.scripts.at(i);
        if (script.verb != "*"_L1 && script.verb.compare(verb, Qt::CaseInsensitive) != 0) {
            continue;
        }
        // Without args a script fits any arguments. With them the list has to match exactly, in
        // order and case; an empty list fits only a bare verb.
        if (script.args && *script.args != rest) {
            continue;
        }
        // Removed and saved before it runs, so a script that hangs until it is killed is still
        // used up for the next call.
        if (script.once) {
            m_state.scripts.removeAt(i);
            saveState();
        }
        const int code = runScript(script);
        m_output.flush();
        return code;
    }
    const int code = dispatch();
    m_output.flush();
    return code;
}

// Looks the verb up among those this build knows, checks the number of arguments and calls the
// handler. A verb of another generation or platform, or one listed in withoutVerbs, is answered
// like a word that does not exist. Names in the table have to be in lower case, because the typed
// verb is lowered before it is compared.
int Tool::dispatch() {
    // Which builds know a verb.
    enum class Known { Always, Classic, Newer, Windows };
    // One row of the table. Handlers are lambdas without captures, so they turn into plain
    // function pointers and the table can be constexpr.
    struct Verb {
        QLatin1StringView name;
        Known known;
        int least;      // arguments after the verb
        int most;       // ... in the classic generation
        int mostNewer;  // ... in the newer one
        int (*handler)(Tool&);
        QLatin1StringView usage = {};  // whose usage a wrong count prints; empty: as typed
    };
    constexpr int kAny = std::numeric_limits<int>::max();
    // Verbs without a handler are ones Gantrel never gives: their arguments are checked, the
    // work itself is refused.
    static constexpr Verb kVerbs[] = {
        {"query"_L1, Known::Windows, 0, kAny, kAny, [](Tool& t) { return t.query(); }},
        {"hdl_toc"_L1, Known::Always, 1, 1, 1, [](Tool& t) { return t.hdlToc(); }},
        {"cdvd_info"_L1, Known::Always, 1, 1, 1, [](Tool& t) { return t.cdvdInfo(false); },
         "cdvd_info"_L1},
        {"cdvd_info2"_L1, Known::Always, 1, 1, 1, [](Tool& t) { return t.cdvdInfo(true); },
         "cdvd_info"_L1},
        {"inject_cd"_L1, Known::Always, 3, 5, 8, [](Tool& t) { return t.inject(false); }},
        {"inject_dvd"_L1, Known::Always, 3, 5, 8, [](Tool& t) { return t.inject(true); }},
        {"extract"_L1, Known::Always, 3, 3, 3, [](Tool& t) { return t.extract(); }},
        {"dump"_L1, Known::Always, 2, 2, 2, [](Tool& t) { return t.dump(); }},
        {"delete"_L1, Known::Classic, 2, 2, 2, [](Tool& t) { return t.remove(); }},
        {"modify"_L1, Known::Always, 3, 6, 6, [](Tool& t) { return t.modify(); }},
        {"poweroff"_L1, Known::Always, 1, 1, 1, [](Tool& t) { return t.poweroff(); }},
        {"initialize"_L1, Known::Classic, 1, 1, 1, [](Tool& t) { return t.initialize(); }},
        {"backup_toc"_L1, Known::Always, 2, 2, 2, [](Tool& t) { return t.backupToc(); }},
        {"restore_toc"_L1, Known::Always, 2, 2, 2, [](Tool& t) { return t.restoreToc(); }},
        {"toc"_L1, Known::Always, 1, 1, 2, nullptr},
        {"install"_L1, Known::Always, 2, 2, 4, nullptr},
        {"diag"_L1, Known::Always, 1, 1, 1, nullptr},
        {"inject_mbr"_L1, Known::Newer, 2, 2, 2, nullptr},
        {"dump_mbr"_L1, Known::Newer, 2, 2, 2, nullptr},
        {"copy_hdd"_L1, Known::Newer, 2, 3, 3, nullptr},
        {"modify_header"_L1, Known::Newer, 2, 2, 2, nullptr},
        {"dump_header"_L1, Known::Newer, 2, 2, 2, nullptr},
        {"map"_L1, Known::Newer, 1, 1, 1, nullptr},
        {"zero"_L1, Known::Newer, 1, 1, 1, nullptr},
        {"cutout"_L1, Known::Newer, 2, 3, 3, nullptr},
    };

    const QString& typed = m_args.front();
    const QString verb = typed.toLower();  // the tool compares verbs without case
    const auto known = [&](Known k) {
        switch (k) {
            case Known::Always:
                return true;
            case Known::Classic:
                return !m_newer;
            case Known::Newer:
                return m_newer;
            case Known::Windows:
                return m_windows;
        }
        return false;
    };
    const auto entry = std::find_if(std::begin(kVerbs), std::end(kVerbs), [&](const Verb& v) {
        return v.name == verb && known(v.known) &&
               !m_state.withoutVerbs.contains(QString(v.name), Qt::CaseInsensitive);
    });
    if (entry == std::end(kVerbs)) {
        usageAndExit(typed);
    }
    const qsizetype n = m_args.size() - 1;
    // inject_cd with 6 arguments passes in the newer generation, which takes up to 8, but prints
    // usage in the classic one, which stops at 5. Handlers index m_args without checking and
    // depend on the lower bound.
    if (n < entry->least || n > (m_newer ? entry->mostNewer : entry->most)) {
        usageAndExit(entry->usage.isEmpty() ? typed : QString(entry->usage));
    }
    // Comes after the count check, so a wrong count still prints usage and is not refused as
    // NotAllowed.
    if (entry->handler == nullptr) {
        return finish({Ret::NotAllowed}, m_args.value(1));
    }
    return entry->handler(*this);
}

// Picks the code for a disk without a usable table: a broken one gives BadApa on each build, one
// that was never formatted gives it only on newer builds outside Windows.
Status Tool::notApa(const Volume& volume) const {
    if (volume.broken || (!m_windows && m_newer)) {
        return {Ret::BadApa};
    }
    return {Ret::NotApa};
}

// Finds the console or disk behind a name and hands out a pointer into m_state, so changes made
// through it are what saveState() writes. The pointer may be set even when the status is a
// failure, as with a denied disk, so callers have to go by the status. needTable is false for
// verbs that work without a formatted disk, such as initialize.
Status Tool::resolveTarget(const QString& name, bool needTable, Volume** volume) {
    *volume = nullptr;
    if (IsDottedAddress(name)) {
        Volume* console = m_state.console(name);
        // A known console's own delay passes before any answer, a refusal included. An unknown
        // address has no delay here and is treated as a timeout.
        SleepMs(console != nullptr ? console->delayMs : 0);
        const ConsoleState state = console != nullptr ? console->state : ConsoleState::Timeout;
        if (state == ConsoleState::Refused) {
            return SysError(Sys::ConnectionRefused);
        }
        if (state == ConsoleState::Reset) {
            return SysError(Sys::ConnectionReset);
        }
        // Also covers Off, so a console stops answering once poweroff() has run.
        if (state != ConsoleState::Up) {
            // No answer at all: the classic generation waits for TCP to give up, the newer one
            // for its own UDP timeout.
            SleepMs(m_state.networkDelayMs);
            if (!m_windows && m_newer) {
                return {Ret::Timeout};
            }
            return SysError(Sys::ConnectionTimedOut);
        }
        *volume = console;
    } else {
        *volume = m_state.disk(name);
    }
    // The name matched no volume; what follows only picks the error. A known optical drive exists
    // but is no hard disk, hence NotCompat and not FileNotFound.
    if (*volume == nullptr) {
        for (const Drive& d : m_state.drives) {
            if (d.device == name) {
                return {Ret::NotCompat};
            }
        }
        if (m_windows && IsHddName(name)) {
            return SysError(Sys::FileNotFound);  // no such physical drive
        }
        // A path that names nothing; a file that is no disk the tool can use.
        if (!m_windows &&
            (name.startsWith("/dev/"_L1) || (name.startsWith(u'/') && !QFileInfo::exists(name)))) {
            return SysError(Sys::FileNotFound);
        }
        return {Ret::NotCompat};
    }
    // Tested before the table, so a denied disk says so whether or not it is formatted.
    if ((*volume)->denied) {
        return SysError(Sys::AccessDenied);
    }
    if (needTable && (!(*volume)->ps2 || (*volume)->broken)) {
        return notApa(**volume);
    }
    return {};
}

// Fills disc from the first kind of source that fits: an optical drive, an image in the state, a
// host file, then "game@target". The order matters, as a host file with "@" in its name is taken
// as a file. origin receives where the bytes come from; inject() passes its new game, and callers
// that only need the disc leave it out.
Status Tool::resolveSource(const QString& name, Disc* disc, Game* origin) {
    Game unused;
    // Gives the branches below a Game to write to even when the caller wants none.
    Game& from = origin != nullptr ? *origin : unused;
    for (const Drive& d : m_state.drives) {
        if (d.device == name) {
            if (!d.disc) {
                return SysError(Sys::NotReady);
            }
            *disc = *d.disc;
            // Built from the disc and not from the device name, so the same disc in another drive
            // gives the same text.
            TakeSeedOrigin(u"disc:"_s + disc->label + u'|' + disc->startup + u'|' +
                               QString::number(disc->sizeKB),
                           from);
            return {};
        }
    }
    if (m_windows && IsCdName(name)) {
        return SysError(Sys::FileNotFound);  // no such drive
    }
    if (const auto it = m_state.images.constFind(name); it != m_state.images.constEnd()) {
        *disc = *it;
        TakeSeedOrigin(u"image:"_s + name, from);
        return {};
    }
    const QFileInfo file(name);
    if (file.isFile()) {
        // A plain file says nothing about its content, so the startup name is fixed and the label
        // comes from the file name: "my.game.iso" gives "MY.GAME". The size is rounded down to
        // whole KB.
        disc->startup = u"SLUS_000.00"_s;
        disc->label = file.completeBaseName().toUpper();
        disc->sizeKB = file.size() / 1024;
        TakeFileOrigin(name, from);
        return {};
    }
    // Splits at the last "@", so a game name may hold one itself: "A@B@hdd0:" means game "A@B" on
    // "hdd0:". An "@" in first place leaves no game name and is not accepted.
    const qsizetype at = name.lastIndexOf(u'@');
    if (at > 0) {
        Volume* volume = nullptr;
        const Status status = resolveTarget(name.mid(at + 1), true, &volume);
        if (!status.ok()) {
            return status;
        }
        const int index = volume->findGame(name.left(at));
        if (index < 0) {
            return {Ret::NotFound};
        }
        const Game& game = volume->games[index];
        disc->startup = game.startup;
        disc->label = game.label.isEmpty() ? game.name : game.label;
        disc->sizeKB = game.sizeKB;
        disc->type = game.type;
        TakeOrigin(game, from);
        return {};
    }
    // A valid target given where a source belongs is the wrong kind of thing, not a missing one.
    if (m_state.disk(name) != nullptr || IsHddName(name) || IsDottedAddress(name)) {
        return {Ret::NotCompat};
    }
    return SysError(Sys::FileNotFound);
}

Status Tool::writeFile(const QString& path, const QByteArray& content, bool mustBeNew) {
    const QByteArray encoded = QFile::encodeName(path);
    // With O_EXCL an existing file makes open fail with EEXIST, which becomes FileExists; without
    // it the old content is cut off.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mustBeNew ? O_EXCL : O_TRUNC);
    const int fd = ::open(encoded.constData(), flags, 0644);
    if (fd < 0) {
        return SysError(SysFromErrno(errno));
    }
    Output::WriteAll(fd, content.constData(), content.size());
    ::close(fd);
    return {};
}

// Creates a new file of the given size and returns its descriptor, set to the start, which the
// caller has to close. On failure it returns -1 and fills failure.
int Tool::createSizedFile(const QString& path, qint64 size, Status* failure) {
    const QByteArray encoded = QFile::encodeName(path);
    const int fd = ::open(encoded.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        *failure = SysError(SysFromErrno(errno));
        return -1;
    }
    if (size > 0) {
        const char zero = 0;
        // Writing one zero byte at size - 1 gives the file its full length without writing the
        // rest. O_EXCL has made sure the file is new and empty, so an offset from its end is the
        // same as one from its start. errno is turned into a status before close and unlink can
        // change it.
        if (::lseek(fd, size - 1, SEEK_END) != size - 1 || ::write(fd, &zero, 1) != 1 ||
            ::lseek(fd, 0, SEEK_SET) != 0) {
            *failure = SysError(SysFromErrno(errno));
            ::close(fd);
            ::unlink(encoded.constData());  // the tool takes back a file it could not size
            return -1;
        }
    }
    return fd;
}

// Lists the state's disks and drives by prefix: "hdd" ids first, then "cd" devices. Disks known
// under other names are left out.
int Tool::query() {
    QByteArray t = "Hard drives:\n";
    for (const Volume& d : m_state.disks) {
        if (!d.id.startsWith("hdd"_L1)) {
            continue;
        }
        t += "\t" + d.id.toUtf8() + " " + QByteArray::number(d.sizeMB) + " MB";
        t += d.ps2 ? ", formatted Playstation 2 HDD\n" : "\n";
    }
    t += "\nOptical drives:\n";
    for (const Drive& d : m_state.drives) {
        if (!d.device.startsWith("cd"_L1)) {
            continue;
        }
        t += "\t" + d.device.toUtf8() + " ";
        // A drive without a disc shows the system's message, which ends in its own CR LF.
        t += d.disc ? QByteArray::number(d.disc->sizeKB / 1024) + " MB\n"
                    : QByteArray("The device is not ready.\r\n");
    }
    // Only the newer generation has this section, which goes by drive letter. Here a drive without
    // a disc shows just its letter, with no message.
    if (m_newer) {
        t += "\nOptical drives via SPTI:\n";
        for (const Drive& d : m_state.drives) {
            if (d.letter.isEmpty()) {
                continue;
            }
            t += "\t" + d.letter.toUtf8() + " ";
            if (d.disc) {
                t += QByteArray::number(d.disc->sizeKB / 1024) + " MB";
            }
            t += "\n";
        }
        t += "\n";
    }
    m_output.out(t);
    return 0;
}

int Tool::hdlToc() {
    const QString target = m_args[1];
    Volume* volume = nullptr;
    const Status status = resolveTarget(target, true, &volume);
    if (!status.ok()) {
        return finish(status, target);
    }
    QByteArray t = m_newer ? "type     size flags           dma startup      name\n"
                           : "type     size flags           startup      name\n";
    for (const Game& g : volume->games) {
        unsigned bits = 0;
        QByteArray flags;
        // Flags stored by another generation are shown as none set, while an entry without flagsBy
        // counts for both. Text that can't be parsed is printed as it stands.
        if (const auto parsed = StoredFlags(g.flags)) {
            bits = (g.flagsBy.isEmpty() || g.flagsBy == m_state.generation) ? *parsed : 0;
            flags = JoinFlags(bits);
        } else {
            flags = g.flags.toUtf8();
        }
        // Padded to three characters to keep the columns; any type other than DVD is shown as CD.
        const QByteArray type = g.type.compare("DVD"_L1, Qt::CaseInsensitive) == 0 ? "DVD" : "CD ";
        if (m_newer) {
            // The newer generation writes " 1+3" (a blank where the first "+" was) or "0".
            flags = flags.isEmpty() ? QByteArray("0") : " " + flags;
            const QByteArray dma = ValidDma(g.dma) ? g.dma.toLatin1() : QByteArray();
            t += Format("%3s %7lldKB %15s %-3s %-12s %s\n", type.constData(),
                        static_cast<long long>(g.sizeKB), flags.constData(), dma.constData(),
                        g.startup.toUtf8().constData(), g.name.toUtf8().constData());
        } else {
            t += Format("%3s %7lldKB %15s %-12s %s\n", type.constData(),
                        static_cast<long long>(g.sizeKB), flags.constData(),
                        g.startup.toUtf8().constData(), g.name.toUtf8().constData());
        }
    }
    t += Format("total %lldMB, used %lldMB, available %lldMB\n",
                static_cast<long long>(volume->totalMB()), static_cast<long long>(volume->usedMB()),
                static_cast<long long>(volume->freeMB()));
    m_output.out(t);
    return 0;
}

// Both forms check the disc the same way and differ only in the line they print. cdvd_info2 puts
// the media type and size before the names, and its line ends in a blank.
int Tool::cdvdInfo(bool second) {
    const QString name = m_args[1];
    Disc disc;
    const Status status = resolveSource(name, &disc);
    if (!status.ok()) {
        return finish(status, name);
    }
    const Disc& d = disc;
    if (d.badIsofs) {
        return finish({Ret::BadIsofs}, name);
    }
    if (d.notPs2) {
        return finish({Ret::NotPsCdvd}, name);
    }
    if (second) {
        m_output.out(QByteArray(d.dualLayer ? "dual-layer " : "") + MediaType(d).toUtf8() + " " +
                     QByteArray::number(d.sizeKB) + "KB \"" + d.label.toUtf8() + "\" \"" +
                     d.startup.toUtf8() + "\" \n");
    } else {
        // The layer text stands between two blanks, so a single-layer disc leaves both of them
        // before the size.
        m_output.out("\"" + d.startup.toUtf8() + "\" \"" + d.label.toUtf8() + "\" " +
                     (d.dualLayer ? "dual layer" : "") + " " + QByteArray::number(d.sizeKB) +
                     "KB\n");
    }
    return 0;
}

// Reads the options, checks source, target and space, enters the game as partial, runs the
// transfer, then marks the game complete or takes it out again. The source is checked before the
// target, so its error wins when both are wrong. Each failure after the options names the target
// and the game, not the source.
int Tool::inject(bool dvd) {
    const QString& typed = m_args[0];
    const QString target = m_args[1];
    const QString givenName = m_args[2];
    const QString sourceName = m_args[3];
    const qsizetype n = m_args.size() - 1;
    // Zero means no flags were given; nullopt after parsing means they were given but invalid,
    // which prints usage.
    std::optional<unsigned> flags = 0u;
    QString startup;
    QString dma;
    if (m_newer) {
        // -1 stands for no slice. "@1" and "@2" become 0 and 1, while "@3" becomes 2 and prints
        // usage. The value is only checked and has no effect on the stored game.
        int slice = -1;
        for (qsizetype i = 4; i <= n; ++i) {
            const QString& a = m_args[i];
            if (a.startsWith(u'@')) {
                slice = a.mid(1).toInt() - 1;
            } else if (LooksLikeFlags(a)) {
                flags = ParseFlags(a);
            } else if (a.startsWith("-hi"_L1)) {
                // hidden from the console's browser; nothing the table shows
            } else if (a.startsWith(u'*')) {
                dma = ValidDma(a) ? a : QString();
            } else {
                startup = a;
            }
        }
        if (dma.isEmpty()) {
            dma = u"*u4"_s;
        }
        if (!flags || slice < -1 || slice > 1) {
            usageAndExit(typed);
        }
    } else {
        // The classic generation goes by position: five arguments are startup, then flags. With
        // four, the form of the last one decides which of the two it is.
        if (n == 5) {
            startup = m_args[4];
            flags = ParseFlags(m_args[5]);
        } else if (n == 4 && LooksLikeFlags(m_args[4])) {
            flags = ParseFlags(m_args[4]);
        } else if (n == 4) {
            startup = m_args[4];
        }
        if (!flags) {
            usageAndExit(typed);
        }
    }

    Disc disc;
    Game game;
    Status status = resolveSource(sourceName, &disc, &game);
    if (!status.ok()) {
        return finish(status, target, givenName);
    }
    Volume* volume = nullptr;
    status = resolveTarget(target, true, &volume);
    if (!status.ok()) {
        return finish(status, target, givenName);
    }
    if (disc.badIsofs) {
        return finish({Ret::BadIsofs}, target, givenName);
    }
    // A startup given by hand lets a disc through that is not recognised as a PS2 one.
    if (disc.notPs2 && startup.isEmpty()) {
        return finish({Ret::NotPsCdvd}, target, givenName);
    }
    // Cut before the search, so that the name as it will be stored is compared. The newer
    // generation allows two games with the same name.
    const QString name = TruncateName(givenName);
    if (!m_newer && volume->findGame(name) >= 0) {
        return finish({Ret::PartExists}, target, givenName);
    }
    // Space is counted in chunks of 128 MB and compared with what the volume has free.
    if (ChunksOf(disc.sizeKB) * 128 > volume->freeMB()) {
        return finish({Ret::NoSpace}, target, givenName);
    }

    // resolveSource() has already put the origin into this game, so it is filled in here field by
    // field and not replaced.
    game.name = name;
    game.type = dvd ? u"DVD"_s : u"CD"_s;
    game.sizeKB = disc.sizeKB;
    game.flags = m_state.dropFlags ? QString() : QString::fromLatin1(JoinFlags(*flags));
    game.flagsBy = m_state.generation;
    game.dma = m_newer ? dma : QString();
    game.startup = startup.isEmpty() ? disc.startup : startup;
    game.label = disc.label;
    game.partial = true;
    volume->games.append(game);
    // The entry is found again by index after the transfer; nothing in between adds or removes
    // games.
    const qsizetype index = volume->games.size() - 1;
    saveState();  // the partition exists from here on, even if the tool is killed
    if (m_newer) {
        // The newer generation leaves the game's info.sys in its working folder.
        QFile info(u"info.sys"_s);
        if (info.open(QIODevice::WriteOnly)) {
            info.write("title = " + name.toUtf8() + "\n");
        }
    }

    const bool console = IsDottedAddress(target);
    // Only a console can drop the connection; for a local disk -1 turns the planned failure off.
    status = transfer(disc.sizeKB * 1024, {.failAtPercent = console ? volume->resetAtPercent : -1,
                                           .failure = SysError(Sys::ConnectionReset)});
    if (!status.ok()) {
        // An interrupt ends up here too and leaves no entry behind. Only a process that is killed
        // outright leaves the game in the saved state as partial.
        volume->games.removeAt(index);
        saveState();
        return finish(status, target, givenName);
    }
    volume->games[index].partial = false;
    saveState();
    return 0;
}

// Copies a game into a new host file, with its real bytes produced step by step while transfer()
// prints the progress.
int Tool::extract() {
    const QString device = m_args[1];
    const QString name = m_args[2];
    const QString file = m_args[3];
    Volume* volume = nullptr;
    Status status = resolveTarget(device, true, &volume);
    if (!status.ok()) {
        return finish(status, device, name);
    }
    const int index = volume->findGame(name);
    if (index < 0) {
        return finish({Ret::NotFound}, device, name);
    }
    GameBytes bytes(volume->games[index]);
    const qint64 size = bytes.size();
    const qint64 flipAt = volume->flipByteAt;
    // The first report comes before the file is made: a path that exists fails after it.
    m_output.out("  0%\r");
    if (m_state.hostFreeMB >= 0 && size > m_state.hostFreeMB * 1024 * 1024 && m_windows) {
        // Windows builds size the file up front, so a full disk fails before any data.
        return finish(SysError(Sys::DiskFull), device, name);
    }
    const int fd = createSizedFile(file, size, &status);
    if (fd < 0) {
        return finish(status, device, name);
    }
    int failAt = -1;
    if (m_state.hostFreeMB >= 0 && size > m_state.hostFreeMB * 1024 * 1024) {
        // 100 MB free for a game of 400 MB gives 25, so the transfer fails at the first step that
        // reaches 25%. size is above zero here, as it is larger than a limit that is not negative.
        failAt = static_cast<int>(m_state.hostFreeMB * 1024 * 1024 * 100 / size);
    }
    // The game's bytes as the transfer moves them, one byte inverted where the disk says so.
    qint64 written = 0;
    QByteArray buffer(qint64(1) << 20, Qt::Uninitialized);
    // transfer() passes the running total, and this hook closes the gap from written up to it in
    // pieces of at most 1 MiB.
    const auto moved = [&](qint64 done) -> Status {
        while (written < done) {
            const qint64 n = std::min<qint64>(done - written, buffer.size());
            if (!bytes.read(written, buffer.data(), n)) {
                return SysError(Sys::InvalidParameter);
            }
            // flipAt counts from the start of the game. Pieces follow each other without overlap,
            // so the byte is inverted once; a negative value matches no piece.
            if (flipAt >= written && flipAt < written + n) {
                buffer[flipAt - written] = static_cast<char>(~buffer[flipAt - written]);
            }
            const char* data = buffer.constData();
            for (qint64 left = n; left > 0;) {
                // write may take fewer bytes than asked, so it goes on with the rest; a call
                // broken off by a signal is repeated.
                const ssize_t put = ::write(fd, data, static_cast<size_t>(left));
                if (put < 0 && errno == EINTR) {
                    continue;
                }
                if (put <= 0) {
                    return SysError(SysFromErrno(errno));
                }
                data += put;
                left -= put;
            }
            written += n;
        }
        return {};
    };
    // zeroReported keeps transfer() from printing the 0% line a second time.
    status = transfer(size, {.failAtPercent = failAt,
                             .failure = SysError(Sys::DiskFull),
                             .moved = moved,
                             .zeroReported = true});
    ::close(fd);
    return finish(status, device, name);
}

// Imitates reading a whole disc: the output file is created empty, and transfer() gets no moved
// hook, so it only prints progress.
int Tool::dump() {
    const QString device = m_args[1];
    const QString file = m_args[2];
    Disc disc;
    Status status = resolveSource(device, &disc);
    if (!status.ok()) {
        return finish(status, device);
    }
    status = writeFile(file, {}, true);
    if (!status.ok()) {
        return finish(status, device);
    }
    const qint64 sizeKB = disc.sizeKB;
    int failAt = -1;
    // Counted in KB here, not in bytes as in extract(). Windows builds fail before any progress
    // and take the new file back; others fail on the way, at the share of the disc that would have
    // fitted.
    if (m_state.hostFreeMB >= 0 && sizeKB > m_state.hostFreeMB * 1024) {
        if (m_windows) {
            QFile::remove(file);
            return finish(SysError(Sys::DiskFull), device);
        }
        failAt = static_cast<int>(m_state.hostFreeMB * 1024 * 100 / sizeKB);
    }
    status = transfer(sizeKB * 1024, {.failAtPercent = failAt, .failure = SysError(Sys::DiskFull)});
    return finish(status, device);
}

int Tool::remove() {
    const QString target = m_args[1];
    const QString name = m_args[2];
    Volume* volume = nullptr;
    const Status status = resolveTarget(target, true, &volume);
    if (!status.ok()) {
        return finish(status, target, name);
    }
    const int index = volume->findGame(name);
    if (index < 0) {
        return finish({Ret::NotFound}, target, name);
    }
    volume->games.removeAt(index);
    saveState();
    return 0;
}

// Sorts the arguments by their first characters, in any order, and changes only what was given.
// The rename is checked before anything is altered, so a name clash leaves the game as it was.
int Tool::modify() {
    const QString target = m_args[1];
    const QString name = m_args[2];
    QString newName;
    std::optional<unsigned> newFlags;
    QString newDma;
    bool hideGiven = false;
    for (qsizetype i = 3; i < m_args.size(); ++i) {
        const QString& a = m_args[i];
        if (LooksLikeFlags(a)) {
            newFlags = ParseFlags(a);
        } else if (a.startsWith(u'-')) {
            // Noted only so that a call with nothing but a hide option is not answered with usage;
            // the stored game doesn't change.
            hideGiven = hideGiven || a.startsWith("-hi"_L1) || a.startsWith("-un"_L1);
        } else if (a.startsWith(u'*')) {
            newDma = ValidDma(a) ? a : QString();
        } else {
            newName = a;
        }
    }
    if (!newName.isNull() && newName.compare(name, Qt::CaseInsensitive) == 0) {
        newName = QString();  // the same name: nothing to rename
    }
    if (newName.isNull() && !newFlags && newDma.isEmpty() && !hideGiven) {
        usageAndExit(m_args[0]);
    }

    Volume* volume = nullptr;
    const Status status = resolveTarget(target, true, &volume);
    if (!status.ok()) {
        return finish(status, target, name);
    }
    const int index = volume->findGame(name);
    if (index < 0) {
        return finish({Ret::NotFound}, target, name);
    }
    Game& game = volume->games[index];
    if (!newName.isNull()) {
        const QString truncated = TruncateName(newName);
        const int other = volume->findGame(truncated);
        // The game may find itself here, for instance when the new name is its own 64-byte name
        // with more letters added; that is no clash.
        if (!m_newer && other >= 0 && other != index) {
            return finish({Ret::PartExists}, target, name);
        }
        game.name = truncated;
    }
    if (newFlags) {
        game.flags = QString::fromLatin1(JoinFlags(*newFlags));
        game.flagsBy = m_state.generation;
    }
    // The classic generation takes the argument but stores no mode.
    if (!newDma.isEmpty() && m_newer) {
        game.dma = newDma;
    }
    saveState();
    return 0;
}

// Needs no table, so a console with an unformatted disk can be turned off too. For a local disk it
// succeeds without changing anything.
int Tool::poweroff() {
    const QString address = m_args[1];
    Volume* volume = nullptr;
    const Status status = resolveTarget(address, false, &volume);
    if (!status.ok()) {
        return finish(status, address);
    }
    if (IsDottedAddress(address)) {
        volume->state = ConsoleState::Off;
        saveState();
    }
    return 0;
}

// needTable is false because a disk that is unformatted or broken is just what this verb has to
// accept. Its games are dropped.
int Tool::initialize() {
    const QString device = m_args[1];
    Volume* volume = nullptr;
    const Status status = resolveTarget(device, false, &volume);
    if (!status.ok()) {
        return finish(status, device);
    }
    volume->ps2 = true;
    volume->broken = false;
    volume->games.clear();
    saveState();
    return 0;
}

int Tool::backupToc() {
    const QString device = m_args[1];
    const QString file = m_args[2];
    Volume* volume = nullptr;
    Status status = resolveTarget(device, false, &volume);
    if (!status.ok()) {
        return finish(status, device);
    }
    // The volume is saved as the only disk of an otherwise default State, so the file uses the
    // same JSON as the state itself. An existing file is overwritten.
    State table;
    table.disks.append(*volume);
    status = writeFile(file, kTocMarker + table.toJson(), false);
    return finish(status, device);
}

// Reads the file before it looks at the target, so a missing file is reported first, even when the
// target is wrong as well.
int Tool::restoreToc() {
    const QString device = m_args[1];
    const QString file = m_args[2];
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        return finish(SysError(Sys::FileNotFound), device);
    }
    const QByteArray content = in.readAll();
    Volume* volume = nullptr;
    const Status status = resolveTarget(device, false, &volume);
    if (!status.ok()) {
        return finish(status, device);
    }
    QString error;
    const std::optional<State> table = content.startsWith(kTocMarker)
                                           ? State::FromJson(content.mid(kTocMarker.size()), &error)
                                           : std::nullopt;
    if (table && !table->disks.isEmpty()) {
        // Takes over the table and what belongs to it. The volume keeps its own id, size and other
        // settings, so a backup can go onto another disk.
        const Volume& saved = table->disks.front();
        volume->ps2 = saved.ps2;
        volume->broken = saved.broken;
        volume->reservedMB = saved.reservedMB;
        volume->games = saved.games;
    } else {
        // The call still succeeds. Verbs that need the table then fail in resolveTarget() until
        // initialize() or a valid backup clears the mark.
        volume->broken = true;  // whatever the file held now sits where the table was
    }
    saveState();
    return 0;
}

}  // namespace standin
