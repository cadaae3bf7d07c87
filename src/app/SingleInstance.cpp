#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <utility>

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// A message, or an answer, larger than this is no start's: the connection is dropped.
constexpr qint64 kMaxFrameBytes = 1 << 20;
// sun_path holds 108 bytes on Linux and 104 on the BSDs and macOS, its end included.
constexpr qsizetype kMaxSocketPathBytes = 100;

void WriteFrame(QLocalSocket& socket, const QByteArray& bytes) {
    QDataStream out(&socket);
    out.setVersion(QDataStream::Qt_6_0);
    out << bytes;
    socket.flush();
}

// One whole frame read from the socket, or nothing while it has not all come.
std::optional<QByteArray> ReadFrame(QLocalSocket& socket) {
    QDataStream in(&socket);
    in.setVersion(QDataStream::Qt_6_0);
    in.startTransaction();
    QByteArray bytes;
    in >> bytes;
    if (!in.commitTransaction()) {
        return std::nullopt;
    }
    return bytes;
}

QString UserName() {
    for (const char* variable : {"USER", "USERNAME", "LOGNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) {
            return name;
        }
    }
    return QString();
}

}  // namespace

SingleInstance::SingleInstance(const QString& settingsDir, QObject* parent)
    : QObject(parent), m_serverName(ServerName(settingsDir)), m_lock(LockFilePath(settingsDir)) {
    // Held for the program's whole life: only a holder that is gone makes it stale, never age.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::LockFilePath(const QString& settingsDir) {
    return QDir(settingsDir).filePath(u"gantrel.lock"_s);
}

QString SingleInstance::ServerName(const QString& settingsDir) {
    // The same folder by any spelling of its path, for the same user.
    const QFileInfo folder(settingsDir);
    const QString canonical = folder.canonicalFilePath();
    const QString place =
        canonical.isEmpty() ? QDir::cleanPath(folder.absoluteFilePath()) : canonical;
    const QByteArray key = (UserName() + u'\n' + place).toUtf8();
    const QString name =
        u"gantrel-"_s +
        QString::fromLatin1(
            QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32));
#ifdef Q_OS_UNIX
    // A socket file of the user's own folder for them, where the system gives one; a plain name
    // lies in the temporary folder, whose path may be too long for a socket.
    for (const QString& folderPath :
         {qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath(), u"/tmp"_s}) {
        const QString path = folderPath + u'/' + name;
        if (!folderPath.isEmpty() && QFileInfo(folderPath).isDir() &&
            QFile::encodeName(path).size() <= kMaxSocketPathBytes) {
            return path;
        }
    }
#endif
    return name;
}

SingleInstance::Role SingleInstance::Claim() {
    if (!m_lock.tryLock(0)) {
        return m_lock.error() == QLockFile::LockFailedError ? Role::Second : Role::Alone;
    }
    // The name is this start's now: a socket left by a copy that is gone is cleared first.
    QLocalServer::removeServer(m_serverName);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::TakeConnection);
    // Without the socket a later start cannot reach this one, but it still finds the lock and
    // does not run on the same files.
    m_server->listen(m_serverName);
    return Role::First;
}

void SingleInstance::TakeConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadMessages(socket); });
        ReadMessages(socket);
    }
}

void SingleInstance::ReadMessages(QLocalSocket* socket) {
    while (const std::optional<QByteArray> message = ReadFrame(*socket)) {
        QByteArray answer;
        if (m_handler) {
            answer = m_handler(*message);
        } else {
            m_kept.append(*message);
            answer = "kept";
        }
        WriteFrame(*socket, answer);
    }
    if (socket->bytesAvailable() > kMaxFrameBytes) {
        socket->abort();
    }
}

void SingleInstance::setHandler(Handler handler) {
    m_handler = std::move(handler);
    const QList<QByteArray> kept = std::exchange(m_kept, {});
    for (const QByteArray& message : kept) {
        m_handler(message);
    }
}

std::optional<QByteArray> SingleInstance::AskFirst(const QByteArray& message, int reachMs) {
    const QDeadlineTimer deadline(reachMs);
    QLocalSocket socket;
    // The first may be starting still: its socket comes a moment after its lock.
    for (;;) {
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(static_cast<int>(qMax<qint64>(0, deadline.remainingTime())))) {
            break;
        }
        if (deadline.hasExpired()) {
            return std::nullopt;
        }
        QThread::msleep(50);
    }
    WriteFrame(socket, message);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(
                static_cast<int>(qMax<qint64>(0, deadline.remainingTime())))) {
            return std::nullopt;
        }
    }
    for (;;) {
        if (std::optional<QByteArray> answer = ReadFrame(socket)) {
            return answer;
        }
        if (socket.bytesAvailable() > kMaxFrameBytes ||
            !socket.waitForReadyRead(static_cast<int>(qMax<qint64>(0, deadline.remainingTime())))) {
            return std::nullopt;
        }
    }
}

}  // namespace gantrel
