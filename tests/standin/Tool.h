#pragma once

// The stand-in for hdl_dump: a simulated PS2 disk world kept in a JSON state file, answered
// with the texts and shapes the real tool prints. One run handles one verb.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <csignal>
#include <functional>

#include "World.h"

namespace standin {

// Set by the interrupt handler; read at progress steps and while hanging.
extern volatile std::sig_atomic_t g_interrupted;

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

// What a transfer does besides reporting.
struct TransferWork {
    int failAtPercent = -1;  // the failure strikes once this much is done
    Status failure{};
    // Called before each report with the bytes done by then, to move them: the report follows
    // the data, as the real tool's does. A failure it returns ends the transfer.
    std::function<Status(qint64 done)> moved{};
    bool zeroReported = false;  // the first report, "  0%", is printed already
};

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
    // that struck.
    Status transfer(qint64 totalBytes, const TransferWork& work = {});

    // Finds where a command writes or reads games: a disk or a console.
    Status resolveTarget(const QString& name, bool needTable, Volume** volume);
    // Finds what a command reads a disc image from: a drive, an image, a file or Name@device;
    // where the bytes of a game installed from it come from goes to `origin`, when given.
    Status resolveSource(const QString& name, Disc* disc, Game* origin = nullptr);

private:
    int runScript(const Script& script);
    int dispatch();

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
    // A new file as the tool makes the one it extracts into: created only when the path names
    // nothing yet (a file, a link, a pipe, all are refused), and its size set first by seeking
    // to its end and writing a byte there. The descriptor, or -1 with the failure.
    int createSizedFile(const QString& path, qint64 size, Status* failure);

    State m_state;
    QString m_statePath;
    QStringList m_args;  // args[0] is the verb as given
    Output m_output;
    bool m_windows;
    bool m_newer;
};

// The help texts of both generations, without the verbs of `without`.
QByteArray UsageText(bool newer, bool windows, const QString& command, bool* found,
                     const QStringList& without = {});

}  // namespace standin
