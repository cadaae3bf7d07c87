#include <arpa/inet.h>
#include <errno.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/IcmpEcho.h"

using namespace Qt::StringLiterals;

namespace gantrel::platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr quint8 kEchoReply = 0;
constexpr quint8 kEchoRequest = 8;
constexpr std::size_t kIcmpHeaderSize = 8;
constexpr std::size_t kReceiveBufferSize = 2048;

// How long an ended ping program may take to be reaped.
constexpr int kReapMs = 1000;

// Each exchange gets its own sequence number, so concurrent callers never take each other's
// replies on a raw socket, which sees every ICMP packet of the host.
std::atomic<quint16> g_sequence{0};

// Closes the socket however the exchange ends.
class SocketGuard {
public:
    explicit SocketGuard(int fd) : fd_(fd) {}
    ~SocketGuard() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    SocketGuard(const SocketGuard&) = delete;
    SocketGuard& operator=(const SocketGuard&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

int OpenSocket(int type) {
    return ::socket(AF_INET, type | SOCK_CLOEXEC, IPPROTO_ICMP);
}

quint16 InternetChecksum(const unsigned char* data, std::size_t size) {
    quint32 sum = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        sum += static_cast<quint32>((data[i] << 8) | data[i + 1]);
    }
    if (size % 2 != 0) {
        sum += static_cast<quint32>(data[size - 1] << 8);
    }
    while (sum >> 16) {
        sum = (sum & 0xFFFFu) + (sum >> 16);
    }
    return static_cast<quint16>(~sum & 0xFFFFu);
}

QByteArray EchoRequest(quint16 identifier, quint16 sequence, const QByteArray& payload) {
    QByteArray packet(static_cast<qsizetype>(kIcmpHeaderSize), '\0');
    packet.append(payload);
    auto* bytes = reinterpret_cast<unsigned char*>(packet.data());
    bytes[0] = kEchoRequest;
    bytes[4] = static_cast<unsigned char>(identifier >> 8);
    bytes[5] = static_cast<unsigned char>(identifier & 0xFF);
    bytes[6] = static_cast<unsigned char>(sequence >> 8);
    bytes[7] = static_cast<unsigned char>(sequence & 0xFF);
    const quint16 checksum = InternetChecksum(bytes, static_cast<std::size_t>(packet.size()));
    bytes[2] = static_cast<unsigned char>(checksum >> 8);
    bytes[3] = static_cast<unsigned char>(checksum & 0xFF);
    return packet;
}

quint16 ReadBigEndian16(const unsigned char* bytes) {
    return static_cast<quint16>((bytes[0] << 8) | bytes[1]);
}

int WholeMilliseconds(Clock::duration elapsed) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    return static_cast<int>(std::clamp<decltype(ms)>(ms, 0, 0x7FFFFFFF));
}

// One exchange on an open ICMP socket. A datagram socket hands over the ICMP message alone and
// the kernel has set and matched the identifier; a raw socket hands over the IP header too and
// every ICMP packet of the host, our own request to a local address included.
int EchoOverSocket(int fd, bool raw, quint32 address, const QByteArray& payload, int timeoutMs) {
    const quint16 sequence = g_sequence.fetch_add(1, std::memory_order_relaxed);
    const quint16 identifier = raw ? static_cast<quint16>(::getpid() & 0xFFFF) : 0;
    const QByteArray request = EchoRequest(identifier, sequence, payload);

    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_addr.s_addr = htonl(address);

    const Clock::time_point sent = Clock::now();
    const Clock::time_point deadline = sent + std::chrono::milliseconds(timeoutMs);
    if (::sendto(fd, request.constData(), static_cast<std::size_t>(request.size()), 0,
                 reinterpret_cast<const sockaddr*>(&target), sizeof target) < 0) {
        return -1;
    }

    unsigned char buffer[kReceiveBufferSize];
    for (;;) {
        const auto remaining =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (remaining.count() <= 0) {
            return -1;
        }
        pollfd waiter{fd, POLLIN, 0};
        const int ready = ::poll(&waiter, 1, static_cast<int>(remaining.count()));
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            return -1;
        }
        if (ready == 0) {
            return -1;
        }
        if ((waiter.revents & POLLIN) == 0) {
            return -1;
        }

        sockaddr_in from{};
        socklen_t fromSize = sizeof from;
        const ssize_t received = ::recvfrom(fd, buffer, sizeof buffer, MSG_DONTWAIT,
                                            reinterpret_cast<sockaddr*>(&from), &fromSize);
        const Clock::time_point arrived = Clock::now();
        if (received < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) {
                continue;
            }
            return -1;
        }
        if (from.sin_addr.s_addr != target.sin_addr.s_addr) {
            continue;
        }

        std::size_t offset = 0;
        const auto size = static_cast<std::size_t>(received);
        if (raw) {
            if (size < 20) {
                continue;
            }
            offset = static_cast<std::size_t>(buffer[0] & 0x0F) * 4;
            if ((buffer[0] >> 4) != 4 || offset < 20) {
                continue;
            }
        }
        if (size < offset + kIcmpHeaderSize) {
            continue;
        }
        const unsigned char* icmp = buffer + offset;
        if (icmp[0] != kEchoReply || ReadBigEndian16(icmp + 6) != sequence) {
            continue;
        }
        if (raw && ReadBigEndian16(icmp + 4) != identifier) {
            continue;
        }
        return WholeMilliseconds(arrived - sent);
    }
}

// Nothing when a socket of this kind cannot be opened here, so that Automatic tries the next.
std::optional<int> EchoWithSocket(int type, quint32 address, const QByteArray& payload,
                                  int timeoutMs) {
    const SocketGuard socket(OpenSocket(type));
    if (socket.get() < 0) {
        return std::nullopt;
    }
    return EchoOverSocket(socket.get(), type == SOCK_RAW, address, payload, timeoutMs);
}

QString FindPingProgram() {
    const QString name = u"ping"_s;
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty()) {
        path = QStandardPaths::findExecutable(
            name, {u"/usr/bin"_s, u"/bin"_s, u"/usr/sbin"_s, u"/sbin"_s});
    }
    return path;
}

QString DottedAddress(quint32 address) {
    return u"%1.%2.%3.%4"_s.arg((address >> 24) & 0xFF)
        .arg((address >> 16) & 0xFF)
        .arg((address >> 8) & 0xFF)
        .arg(address & 0xFF);
}

// The system's ping carries the right to send ICMP itself (file capability or set-user-ID).
// Its per-reply "time=X ms" is only printed when the payload can hold its timestamp; otherwise
// the summary's "time Nms" of the one exchange stands in.
int EchoWithPingProgram(quint32 address, const QByteArray& payload, int timeoutMs) {
    const QString program = FindPingProgram();
    if (program.isEmpty()) {
        return -1;
    }
    // Whole seconds stay whole: older pings take no fraction there.
    const QString seconds = timeoutMs % 1000 == 0 ? QString::number(timeoutMs / 1000)
                                                  : QString::number(timeoutMs / 1000.0, 'f', 3);
    QStringList arguments{
        u"-n"_s, u"-c"_s, u"1"_s, u"-W"_s, seconds, u"-s"_s, QString::number(payload.size())};
    if (!payload.isEmpty()) {
        arguments << u"-p"_s << QString::fromLatin1(payload.toHex());
    }
    arguments << DottedAddress(address);

    // The whole exchange keeps to the timeout, start included: a ping that has not reported
    // by then is ended, so the window is never held longer than the check allows.
    const QDeadlineTimer deadline(timeoutMs);
    const auto left = [&deadline] {
        return static_cast<int>(qMax<qint64>(0, deadline.remainingTime()));
    };
    QProcess ping;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LC_ALL"_s, u"C"_s);
    ping.setProcessEnvironment(environment);
    ping.setStandardInputFile(QProcess::nullDevice());
    ping.setStandardErrorFile(QProcess::nullDevice());
    ping.start(program, arguments);
    if (!ping.waitForStarted(left()) || !ping.waitForFinished(left())) {
        ping.kill();
        ping.waitForFinished(kReapMs);
        return -1;
    }
    if (ping.exitStatus() != QProcess::NormalExit || ping.exitCode() != 0) {
        return -1;
    }

    static const QRegularExpression time(u"time[= ]([0-9]+(?:\\.[0-9]+)?) ?ms"_s);
    const QRegularExpressionMatch match =
        time.match(QString::fromLatin1(ping.readAllStandardOutput()));
    if (!match.hasMatch()) {
        return 0;
    }
    bool ok = false;
    const double ms = match.captured(1).toDouble(&ok);
    if (!ok || !std::isfinite(ms) || ms < 0) {
        return 0;
    }
    return static_cast<int>(std::min(std::floor(ms), 2147483647.0));
}

}  // namespace

int SendIcmpEcho(quint32 address, const QByteArray& payload, int timeoutMs, EchoMethod method) {
    if (timeoutMs <= 0) {
        return -1;
    }
    switch (method) {
        case EchoMethod::DatagramSocket:
            return EchoWithSocket(SOCK_DGRAM, address, payload, timeoutMs).value_or(-1);
        case EchoMethod::RawSocket:
            return EchoWithSocket(SOCK_RAW, address, payload, timeoutMs).value_or(-1);
        case EchoMethod::PingProgram:
            return EchoWithPingProgram(address, payload, timeoutMs);
        case EchoMethod::Automatic:
            break;
    }
    // Only a method that cannot be used here passes on to the next; one that sent and got no
    // answer has spent the time already.
    if (const auto result = EchoWithSocket(SOCK_DGRAM, address, payload, timeoutMs)) {
        return *result;
    }
    if (const auto result = EchoWithSocket(SOCK_RAW, address, payload, timeoutMs)) {
        return *result;
    }
    return EchoWithPingProgram(address, payload, timeoutMs);
}

bool EchoMethodAvailable(EchoMethod method) {
    const auto canOpen = [](int type) {
        const SocketGuard socket(OpenSocket(type));
        return socket.get() >= 0;
    };
    switch (method) {
        case EchoMethod::DatagramSocket:
            return canOpen(SOCK_DGRAM);
        case EchoMethod::RawSocket:
            return canOpen(SOCK_RAW);
        case EchoMethod::PingProgram:
            return !FindPingProgram().isEmpty();
        case EchoMethod::Automatic:
            return canOpen(SOCK_DGRAM) || canOpen(SOCK_RAW) || !FindPingProgram().isEmpty();
    }
    return false;
}

}  // namespace gantrel::platform
