#include "jobs/GameVerifier.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

#include "base/AppPaths.h"
#include "base/Settings.h"
#include "interpret/TitleRules.h"
#include "interpret/TransferProgress.h"
#include "jobs/FileDigest.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// The files of a read-back's folder: the game read back, a copy's original, the folder's lock.
const QString kGameFile = u"game.iso"_s;
const QString kOriginalFile = u"original.iso"_s;
const QString kLockFile = u".lock"_s;

// A Result holds a few words: a long line of the tool's is cut.
constexpr qsizetype kMaxWordsLength = 80;

std::function<qint64(const QString&)>& RoomForTesting() {
    static std::function<qint64(const QString&)> room;
    return room;
}

// -1 when the file system does not tell.
qint64 RoomIn(const QString& folder) {
    if (RoomForTesting()) {
        return RoomForTesting()(folder);
    }
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

// What the tool said when it did not read the game back.
QString ToolWords(const CommandResult& result) {
    if (!result.started) {
        return ToolFileName() + u" could not be started"_s;
    }
    QString words = result.lastMessage;
    if (words.isEmpty()) {
        words = ToolFileName() +
                (result.crashed ? u" ended abnormally"_s
                                : u" ended with exit code "_s + QString::number(result.exitCode));
    }
    if (words.size() > kMaxWordsLength) {
        words = words.left(kMaxWordsLength - 3) + u"..."_s;
    }
    return words;
}

VerifyOutcome Outcome(VerifyOutcome::Kind kind, const QString& words = {}) {
    VerifyOutcome outcome;
    outcome.kind = kind;
    outcome.toolWords = words;
    return outcome;
}

void RemoveLeftoversIn(const QString& folder) {
    const QDir dir(folder);
    const QStringList leftovers =
        dir.entryList({kReadBackPrefix + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : leftovers) {
        const QString path = dir.filePath(name);
        if (QFileInfo(path).isSymLink()) {
            continue;  // never the program's own
        }
        // The lock of a program still running holds, however old it is; a crashed one's is
        // taken over, and one that cannot be read is no one's.
        QLockFile lock(path + u'/' + kLockFile);
        lock.setStaleLockTime(0);
        const bool taken = lock.tryLock(0);
        qint64 pid = 0;
        QString host;
        QString application;
        if (!taken && lock.getLockInfo(&pid, &host, &application)) {
            continue;
        }
        QFile::remove(path + u'/' + kGameFile);
        QFile::remove(path + u'/' + kOriginalFile);
        if (taken) {
            lock.unlock();  // which removes its file
        } else {
            QFile::remove(path + u'/' + kLockFile);
        }
        // Anything else in it is not the program's: then the folder stays.
        QDir().rmdir(path);
    }
}

}  // namespace

ReadBackFiles::ReadBackFiles(const QString& parent)
    : m_dir(parent + u'/' + kReadBackPrefix + u"XXXXXX"_s),
      m_lock(m_dir.isValid() ? m_dir.filePath(kLockFile) : QString()) {
    m_locked = m_dir.isValid() && m_lock.tryLock(0);
}

ReadBackFiles::~ReadBackFiles() {
    m_lock.unlock();
    m_dir.remove();
}

QString ReadBackFiles::gameFile() const {
    return m_dir.filePath(kGameFile);
}

QString ReadBackFiles::originalFile() const {
    return m_dir.filePath(kOriginalFile);
}

QString VerifyOutcome::reason() const {
    switch (kind) {
        case Kind::NoRoom:
            return u"no room for the read-back"_s;
        case Kind::NoFolder:
            return u"the read-back folder cannot be written"_s;
        case Kind::ImageUnreadable:
            return withOriginal ? u"the original could not be read"_s
                                : u"the image could not be read"_s;
        case Kind::Refused:
            return toolWords;
        case Kind::Verified:
        case Kind::Differs:
        case Kind::Cancelled:
            break;
    }
    return QString();
}

QString VerifyOutcome::result() const {
    switch (kind) {
        case Kind::Verified:
            return u"Complete (verified)"_s;
        case Kind::Differs:
            return u"Error (Verify failed: differs from the "_s +
                   (withOriginal ? u"original"_s : u"image"_s) + u" at byte "_s +
                   QString::number(firstDifference) + u')';
        case Kind::Cancelled:
            return u"Complete (not verified)"_s;
        default:
            return u"Complete (not verified: "_s + reason() + u')';
    }
}

GameVerifier::GameVerifier(ToolSession& session) : m_session(session) {}

VerifyOutcome GameVerifier::ReadInto(const QString& target, const QString& title,
                                     const QString& file, qint64 expectedBytes,
                                     FileDigest& digest) {
    if (!m_session.ToolHas(u"extract"_s)) {
        return Outcome(VerifyOutcome::Kind::Refused,
                       ToolFileName() + u" has no \"extract\" command"_s);
    }
    // The title as the tool keeps it, which is what it finds.
    const QStringList arguments = {u"extract"_s, target, TitleAsKept(title).kept, file};
    const CommandResult result = m_session.HDL_Command(arguments, [&](QStringView record) {
        const std::optional<ProgressReport> report = ReadProgress(record);
        if (!report) {
            return;
        }
        // Each report follows the data it counts; a percent's margin covers a game whose
        // size on the disk is not quite the image's.
        const double written = std::max(0.0, report->percent - 1) / 100.0;
        digest.allowUpTo(static_cast<qint64>(written * static_cast<double>(expectedBytes)));
        if (m_onProgress) {
            m_onProgress(*report);
        }
    });
    if (result.stopped) {
        digest.cancel();
        return Outcome(VerifyOutcome::Kind::Cancelled);
    }
    if (result.refused || !result.started || result.failed()) {
        digest.cancel();
        return Outcome(VerifyOutcome::Kind::Refused, ToolWords(result));
    }
    if (!QFileInfo(file).isFile()) {
        digest.cancel();
        return Outcome(VerifyOutcome::Kind::Refused, ToolFileName() + u" wrote no file"_s);
    }
    digest.allowAll();
    return Outcome(VerifyOutcome::Kind::Verified);
}

VerifyOutcome GameVerifier::Compare(const QString& imagePath, const QByteArray& imageDigest,
                                    qint64 imageSize, const QString& file, FileDigest& readBack) {
    readBack.WaitUntilFinished();
    VerifyOutcome outcome;
    outcome.imageSize = imageSize;
    outcome.readBackSize = readBack.bytesRead();
    if (imageDigest.isEmpty()) {
        return Outcome(VerifyOutcome::Kind::ImageUnreadable);
    }
    if (readBack.digest().isEmpty()) {
        return Outcome(VerifyOutcome::Kind::Refused, u"the read-back could not be read"_s);
    }
    if (imageDigest == readBack.digest() && outcome.imageSize == outcome.readBackSize) {
        outcome.kind = VerifyOutcome::Kind::Verified;
        return outcome;
    }
    // The two files as they are now decide, and tell where they part.
    bool unreadable = false;
    const std::optional<qint64> difference = FirstDifference(imagePath, file, &unreadable);
    if (unreadable) {
        return Outcome(VerifyOutcome::Kind::ImageUnreadable);
    }
    outcome.kind = difference ? VerifyOutcome::Kind::Differs : VerifyOutcome::Kind::Verified;
    outcome.firstDifference = difference.value_or(-1);
    return outcome;
}

VerifyOutcome GameVerifier::VerifyAgainstImage(const QString& target, const QString& title,
                                               const VerifyReference& image) {
    const QString folder = ReadBackFolder();
    if (!QFileInfo(folder).isDir() || !QFileInfo(folder).isWritable()) {
        return Outcome(VerifyOutcome::Kind::NoFolder);
    }
    const QFileInfo imageFile(image.imagePath);
    if (!imageFile.isFile()) {
        return Outcome(VerifyOutcome::Kind::ImageUnreadable);
    }
    const qint64 size = imageFile.size();
    const qint64 room = RoomIn(folder);
    if (room >= 0 && room < size) {
        return Outcome(VerifyOutcome::Kind::NoRoom);
    }
    const ReadBackFiles readBack(folder);
    if (!readBack.ready()) {
        return Outcome(VerifyOutcome::Kind::NoFolder);
    }
    const QString file = readBack.gameFile();
    // The image's digest: given, being worked out since the install began, or worked out now
    // while the tool reads the game back.
    std::shared_ptr<FileDigest> imageDigest = image.digest;
    if (!imageDigest && image.sha256.isEmpty()) {
        imageDigest = std::make_shared<FileDigest>(image.imagePath, FileDigest::Extent::Whole);
    }
    FileDigest gameDigest(file, FileDigest::Extent::Following);
    if (m_onPhase) {
        //: In the status window while a game is read back. %1: the game's title.
        m_onPhase(QCoreApplication::translate("GameVerifier", "Verifying %1").arg(title));
    }
    const VerifyOutcome read = ReadInto(target, title, file, size, gameDigest);
    if (read.kind != VerifyOutcome::Kind::Verified) {
        return read;
    }
    if (!imageDigest) {
        return Compare(image.imagePath, image.sha256, size, file, gameDigest);
    }
    imageDigest->WaitUntilFinished();
    return Compare(image.imagePath, imageDigest->digest(), imageDigest->bytesRead(), file,
                   gameDigest);
}

VerifyOutcome GameVerifier::VerifyCopy(const QString& source, const QString& sourceTitle,
                                       const QString& target, const QString& title,
                                       qint64 sizeBytes) {
    const QString folder = ReadBackFolder();
    if (!QFileInfo(folder).isDir() || !QFileInfo(folder).isWritable()) {
        return Outcome(VerifyOutcome::Kind::NoFolder);
    }
    // The original and the copy lie side by side until they are compared.
    const qint64 room = RoomIn(folder);
    if (room >= 0 && room < 2 * sizeBytes) {
        return Outcome(VerifyOutcome::Kind::NoRoom);
    }
    const ReadBackFiles readBack(folder);
    if (!readBack.ready()) {
        return Outcome(VerifyOutcome::Kind::NoFolder);
    }
    const QString original = readBack.originalFile();
    const QString copy = readBack.gameFile();
    FileDigest originalDigest(original, FileDigest::Extent::Following);
    if (m_onPhase) {
        //: In the status window while the original of a copy is read back. %1: the game's
        //: title, %2: the console's address or the disk's device it is copied from.
        m_onPhase(
            QCoreApplication::translate("GameVerifier", "Verifying %1 (reading the original on %2)")
                .arg(title, source));
    }
    VerifyOutcome outcome = ReadInto(source, sourceTitle, original, sizeBytes, originalDigest);
    if (outcome.kind != VerifyOutcome::Kind::Verified) {
        return outcome;
    }
    FileDigest copyDigest(copy, FileDigest::Extent::Following);
    if (m_onPhase) {
        m_onPhase(QCoreApplication::translate("GameVerifier", "Verifying %1").arg(title));
    }
    outcome = ReadInto(target, title, copy, sizeBytes, copyDigest);
    if (outcome.kind == VerifyOutcome::Kind::Verified) {
        originalDigest.WaitUntilFinished();
        outcome = Compare(original, originalDigest.digest(), originalDigest.bytesRead(), copy,
                          copyDigest);
    }
    outcome.withOriginal = true;
    return outcome;
}

QString ReadBackFolder() {
    const QString chosen = ReadSetting(SettingKey::VerifyFolder);
    return chosen.isEmpty() ? ToolWorkingDir() : QDir::cleanPath(chosen);
}

void RemoveLeftoverReadBacks() {
    const QString tool = QDir::cleanPath(ToolWorkingDir());
    RemoveLeftoversIn(tool);
    const QString chosen = ReadBackFolder();
    if (chosen != tool) {
        RemoveLeftoversIn(chosen);
    }
}

void SetReadBackRoomForTesting(std::function<qint64(const QString&)> room) {
    RoomForTesting() = std::move(room);
}

QString VerifyFailedMessage(const QString& title, const QString& target, const QString& compared,
                            const VerifyOutcome& outcome, VerifiedAfter after) {
    const QString byte = QString::number(outcome.firstDifference);
    QString text;
    switch (after) {
        case VerifiedAfter::Install:
            //: %1: the game's title, %2: the console's address or the disk's device,
            //: %3: the image file,
            //: %4: the offset of the first byte that differs.
            text = QCoreApplication::translate(
                       "GameVerifier",
                       "The install of \"%1\" on %2 did not arrive whole: read back, it differs "
                       "from the image %3 at byte %4 (counted from 0).")
                       .arg(title, target, compared, byte);
            break;
        case VerifiedAfter::Copy:
            //: %1: the game's title, %2: the console's address or the disk's device,
            //: %3: the console or disk copied from,
            //: %4: the offset of the first byte that differs.
            text = QCoreApplication::translate(
                       "GameVerifier",
                       "The copy of \"%1\" on %2 did not arrive whole: read back, it differs from "
                       "the game on %3 at byte %4 (counted from 0).")
                       .arg(title, target, compared, byte);
            break;
        case VerifiedAfter::Nothing:
            //: %1: the game's title, %2: the console's address or the disk's device,
            //: %3: the image file,
            //: %4: the offset of the first byte that differs.
            text = QCoreApplication::translate("GameVerifier",
                                               "\"%1\" on %2 is not the image %3: read back, it "
                                               "differs from it at byte %4 (counted from 0).")
                       .arg(title, target, compared, byte);
            break;
    }
    if (outcome.readBackSize >= 0 && outcome.imageSize >= 0 &&
        outcome.readBackSize != outcome.imageSize) {
        const QString readBack = QString::number(outcome.readBackSize);
        const QString image = QString::number(outcome.imageSize);
        //: %1, %2: numbers of bytes.
        text +=
            u' ' + (outcome.withOriginal
                        ? QCoreApplication::translate(
                              "GameVerifier", "The game read back holds %1 bytes, the original %2.")
                        : QCoreApplication::translate(
                              "GameVerifier", "The game read back holds %1 bytes, the image %2."))
                       .arg(readBack, image);
    }
    switch (after) {
        case VerifiedAfter::Install:
            return text + u' ' +
                   QCoreApplication::translate("GameVerifier",
                                               "Delete it and install it again from the image.");
        case VerifiedAfter::Copy:
            return text + u' ' +
                   QCoreApplication::translate("GameVerifier",
                                               "Delete the copy and copy the game again.");
        case VerifiedAfter::Nothing:
            break;
    }
    return text;
}

}  // namespace gantrel
