#pragma once

// The stand-in for hdl_dump: a simulated PS2 disk world kept in a JSON state file, answered
// with the texts and shapes the real tool prints. One run handles one verb.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <csignal>
#include <optional>

namespace standin {

// Set by the interrupt handler; read at progress steps and while hanging.
extern volatile std::sig_atomic_t g_interrupted;

struct Game {
    QString name;
    QString type = QStringLiteral("DVD");  // "DVD" or "CD"
    qint64 sizeKB = 0;
    QString flags;  // "1+3", "+1+3", "0x05" or empty
    QString dma = QStringLiteral("*u4");
    QString startup;
    QString label;         // volume label of the disc it came from, when known
    QString flagsBy;       // generation that wrote the flags; the other one does not see them
    bool partial = false;  // a transfer into it has not finished
};

struct Disc {
    QString startup;
    QString label;
    qint64 sizeKB = 0;
    bool dualLayer = false;
    QString type;  // "CD" or "DVD"; empty: judged by size
    bool notPs2 = false;
    bool badIsofs = false;
};

// A local disk or a networked console: both hold a game table.
struct Volume {
    QString id;  // device of a disk, dotted address of a console
    qint64 sizeMB = 0;
    bool ps2 = true;
    bool broken = false;      // the partition table cannot be read at all
    qint64 reservedMB = 256;  // the system partitions every formatted disk carries
    QList<Game> games;
    // Consoles only.
    QString state = QStringLiteral("up");
    int delayMs = 0;
    int resetAtPercent = -1;

    qint64 totalMB() const;
    qint64 usedMB() const;
    qint64 freeMB() const;
    int findGame(const QString& name) const;
};

struct Drive {
    QString device;
    QString letter;  // drive letter shown by the newer generation's query, e.g. "d:"
    std::optional<Disc> disc;
};

struct Progress {
    int reportsPerSecond = 100;
    int durationMs = 2000;
    int flushIntervalMs = 1000;
    double timeScale = 1.0;  // simulated seconds per real second, for the estimates
};

struct State {
    QString generation = QStringLiteral("0.8.6");
    QString platform = QStringLiteral("windows");
    QList<Volume> disks;
    QList<Drive> drives;
    QList<Volume> consoles;
    QMap<QString, Disc> images;
    Progress progress;
    QJsonArray script;
    qint64 hostFreeMB = -1;  // free space for files the tool writes; -1: plenty
    int networkDelayMs = 0;  // how long a console that does not answer keeps the tool waiting

    static State Default();
    static std::optional<State> FromJson(const QByteArray& json, QString* error);
    QByteArray toJson() const;
};

qint64 ChunksOf(qint64 sizeKB);

// printf into a byte array, the way the tool formats its lines.
QByteArray Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The tool's two output streams. Standard output is block-buffered like the C library's on a
// pipe; standard error is written at once. Windows builds write text mode: every LF becomes
// CR LF on the way out.
class Output {
public:
    explicit Output(bool crlf) : m_crlf(crlf) {}
    void out(const QByteArray& text);
    void err(const QByteArray& text);
    void outRaw(const QByteArray& bytes);  // buffered, no line-end translation
    void flush();
    qsizetype pending() const { return m_pending.size(); }

    static void WriteAll(int fd, const char* data, qsizetype size);

private:
    QByteArray translate(const QByteArray& text) const;

    bool m_crlf;
    QByteArray m_pending;
};

// System errors, each with its Windows and C library twin.
enum class Sys {
    None,
    FileNotFound,
    PathNotFound,
    AccessDenied,
    NotReady,
    FileExists,
    InvalidParameter,
    DiskFull,
    ConnectionReset,
    ConnectionTimedOut,
    ConnectionRefused,
};

// The tool's result codes; the exit code is 100 plus the code for all but Err.
enum class Ret {
    Ok = 0,
    Err = -1,
    NotApa = 1,
    NotFound = 3,
    NoSpace = 6,
    BadApa = 7,
    Interrupted = 9,
    PartExists = 10,
    BadIsofs = 11,
    NotPsCdvd = 12,
    NotCompat = 14,
    NotAllowed = 15,
    Timeout = 27,
};

struct Status {
    Ret ret = Ret::Ok;
    Sys sys = Sys::None;
    bool ok() const { return ret == Ret::Ok; }
};

inline Status SysError(Sys sys) {
    return {Ret::Err, sys};
}

class Tool {
public:
    Tool(State state, QString statePath, QStringList args);

    int run();

    bool saveState();

    // Prints what the real tool prints for a result and gives its exit code.
    int finish(const Status& status, const QString& device, const QString& partition = {});
    QByteArray sysText(Sys sys) const;
    // Usage texts; a verb's own help when it is known, otherwise the command list.
    [[noreturn]] void usageAndExit(const QString& command);
    [[noreturn]] void exitNow(int code);

    // Transfer progress as the real tool reports it. Returns Ok, Interrupted or the failure
    // that struck at failAtPercent.
    Status transfer(qint64 totalBytes, int failAtPercent = -1, Status failure = {});

    // Finds where a command writes or reads games: a disk or a console.
    Status resolveTarget(const QString& name, bool needTable, Volume** volume);
    // Finds what a command reads a disc image from: a drive, an image, a file or Name@device.
    Status resolveSource(const QString& name, Disc* disc);

private:
    int runScript(const QJsonObject& entry);
    int dispatch();
    bool knownVerb(const QString& verb) const;

    int query();
    int hdlToc();
    int cdvdInfo(bool second);
    int inject(bool dvd);
    int extract();
    int dump();
    int remove();
    int modify();
    int poweroff();
    int initialize();
    int backupToc();
    int restoreToc();

    Status notApa(const Volume& volume) const;
    Status writeFile(const QString& path, const QByteArray& content, bool mustBeNew);

    State m_state;
    QString m_statePath;
    QStringList m_args;  // args[0] is the verb as given
    Output m_output;
    bool m_windows;
    bool m_newer;
};

// The help texts of both generations.
QByteArray UsageText(bool newer, bool windows, const QString& command, bool* found);

}  // namespace standin
