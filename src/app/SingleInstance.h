#pragma once

#include <QByteArray>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace gantrel {

// One Gantrel at a time on one settings folder (config.cfg, jobs.json), for one user. The first
// start holds a lock file beside the settings and listens on a local socket named after the
// user and the folder; a later start finds the lock held, hands the first a message through the
// socket (today: come forward) and ends. A lock left by a copy that is gone (a crash, a kill)
// is taken over. Each message, and the first's answer to it, is a frame of its own, so that
// the channel can carry whatever a later start has to hand over.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The message of a later start: show yourself.
    static constexpr char kComeForward[] = "come forward";
    // How long a later start tries to reach the first, which may be starting itself.
    static constexpr int kDefaultReachMs = 10000;

    enum class Role {
        First,   // this start holds the folder and listens
        Second,  // another start holds it: hand it the message and end
        Alone,   // the lock cannot be made (no folder to keep settings in): nothing to guard
    };

    explicit SingleInstance(const QString& settingsDir, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the folder when no other start holds it, and then listens.
    Role Claim();

    // A later start: hands `message` to the start that holds the folder and waits for its
    // answer, for at most `reachMs`. The answer; nothing when it could not be reached.
    std::optional<QByteArray> AskFirst(const QByteArray& message, int reachMs = kDefaultReachMs);

    // The start that holds the folder: what to do with each message, and the answer to send.
    // Messages that came before there was a handler are kept for it and answered "kept".
    using Handler = std::function<QByteArray(const QByteArray& message)>;
    void setHandler(Handler handler);

    // The lock file beside the settings, and the name of the socket: one per user and folder,
    // short enough for the system's limit on socket paths.
    static QString LockFilePath(const QString& settingsDir);
    static QString ServerName(const QString& settingsDir);

private:
    void TakeConnection();
    void ReadMessages(QLocalSocket* socket);

    QString m_serverName;
    QLockFile m_lock;
    QLocalServer* m_server = nullptr;
    Handler m_handler;
    QList<QByteArray> m_kept;
};

}  // namespace gantrel
