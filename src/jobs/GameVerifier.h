#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <functional>
#include <memory>

#include "exec/ToolGateway.h"

namespace gantrel {

class FileDigest;
struct ProgressReport;

// What a read-back and its comparison came to.
struct VerifyOutcome {
    enum class Kind {
        Verified,         // the game's bytes are the image's
        Differs,          // they differ at `firstDifference`
        NoRoom,           // the read-back folder has no room for the game
        NoFolder,         // the read-back folder cannot be written
        ImageUnreadable,  // the image (or the original read back) could not be read
        Refused,          // the tool did not read the game back: `toolWords` say why
        Cancelled,        // the user stopped the read-back
    };
    Kind kind = Kind::Refused;
    // Differs: the offset of the first byte that differs, counted from 0 (where one ends
    // before the other, the length of the shorter one).
    qint64 firstDifference = -1;
    qint64 imageSize = -1;     // the bytes of the image, once read
    qint64 readBackSize = -1;  // the bytes the tool wrote, once read
    QString toolWords;
    // A copy's: compared with the original read back from its source, not with an image.
    bool withOriginal = false;

    bool verified() const { return kind == Kind::Verified; }
    // Why a game that was not read back was not ("no room for the read-back", the tool's
    // words); empty for a cancel and for a read-back that was compared.
    QString reason() const;
    // The Result of the job that installed or copied the game, "Complete (verified)",
    // "Error (Verify failed: differs from the image at byte N)", "Complete (not verified:
    // no room for the read-back)", "Complete (not verified: <the tool's words>)", "Complete
    // (not verified)" after a cancel; a failed verify is an error, never "Complete".
    QString result() const;
};

// What a read-back is compared with: an image file, and its SHA-256 when it is known already
// (given, or being worked out since the install began to read the image).
struct VerifyReference {
    QString imagePath;
    QByteArray sha256;
    std::shared_ptr<FileDigest> digest;
};

// Reads an installed game back with the tool and compares it with the image it came from: the
// proof that the game arrived whole. The tool writes only a new regular file (it opens it with
// O_CREAT|O_EXCL and sets its size first), so it reads the game into a file of a folder of
// the program's own, made new in the read-back folder, which goes whatever happens; SHA-256 of
// the image and of the file as the tool fills it are compared, and where they differ the first
// byte that differs is found. The tool's output is shown but never interpreted: the job's
// Result is the verifier's.
//
// Everything runs inside the caller's handler while the event loop keeps the windows live; the
// status window's Cancel interrupts the read-back as it interrupts any transfer.
class GameVerifier {
public:
    explicit GameVerifier(ToolSession& session);

    // Each progress report of a read-back, as the tool writes it.
    void setOnProgress(std::function<void(const ProgressReport&)> onProgress) {
        m_onProgress = std::move(onProgress);
    }
    // Each read-back as it begins: what the window shows of it ("Verifying ICO").
    void setOnPhase(std::function<void(const QString& caption)> onPhase) {
        m_onPhase = std::move(onPhase);
    }

    // The game `title` on `target` read back and compared with the image.
    VerifyOutcome VerifyAgainstImage(const QString& target, const QString& title,
                                     const VerifyReference& image);
    // A game copied from `source` (where it is `sourceTitle`) to `target` (as `title`): the
    // original read back first, the copy then, and the two compared. `sizeBytes`: the game's
    // size as the disk lists it, for the room both need at once.
    VerifyOutcome VerifyCopy(const QString& source, const QString& sourceTitle,
                             const QString& target, const QString& title, qint64 sizeBytes);

private:
    // One game read into `file`, its digest worked out as the tool fills it.
    VerifyOutcome ReadInto(const QString& target, const QString& title, const QString& file,
                           qint64 expectedBytes, FileDigest& digest);
    // The game read back into `file` against the image's digest and size.
    VerifyOutcome Compare(const QString& imagePath, const QByteArray& imageDigest, qint64 imageSize,
                          const QString& file, FileDigest& readBack);

    ToolSession& m_session;
    std::function<void(const ProgressReport&)> m_onProgress;
    std::function<void(const QString&)> m_onPhase;
};

// A folder of the program's own for one read-back, made new in `parent` (named with
// kReadBackPrefix) and held while it lives, so that no other start takes it for a crash's
// leftover; it goes with the files it holds.
class ReadBackFiles {
public:
    explicit ReadBackFiles(const QString& parent);
    ~ReadBackFiles();
    ReadBackFiles(const ReadBackFiles&) = delete;
    ReadBackFiles& operator=(const ReadBackFiles&) = delete;

    // The folder is made and held.
    bool ready() const { return m_locked; }
    // Where the tool reads the game back to; a copy's original.
    QString gameFile() const;
    QString originalFile() const;

private:
    QTemporaryDir m_dir;
    QLockFile m_lock;
    bool m_locked = false;
};

// The folder games are read back into: config.cfg's VerifyFolder, else the folder the tool
// runs in.
QString ReadBackFolder();
// The folders of read-backs that a program that ended without cleaning up (a crash) left in
// the read-back folder and in the tool's folder, with the files it wrote there; a folder that a
// running program holds stays, and so does anything in one that is not the program's own.
void RemoveLeftoverReadBacks();
// The beginning of the name of each read-back's folder.
inline const QString kReadBackPrefix = QStringLiteral("gantrel-readback-");

// The free bytes of the folder a game is read back into, as the tests want them; the default
// (empty) asks the file system.
void SetReadBackRoomForTesting(std::function<qint64(const QString& folder)> room);

// What put the game on the disk before it was read back: the warning says it.
enum class VerifiedAfter { Install, Copy, Nothing };

// The one warning after a verify that failed: it names the game, the target and the image it
// was compared with (for a copy the disk or console of the original), and the byte.
QString VerifyFailedMessage(const QString& title, const QString& target, const QString& compared,
                            const VerifyOutcome& outcome, VerifiedAfter after);

}  // namespace gantrel
