#pragma once

#include <QByteArray>
#include <QtGlobal>

// One ICMP echo exchange. Where the system allows it, the unprivileged datagram kind of ICMP
// socket; else a raw socket where the program has the right; else the system's ping program.
namespace gantrel::platform {

enum class EchoMethod { Automatic, DatagramSocket, RawSocket, PingProgram };

// Sends one echo request carrying `payload` to the IPv4 address (host byte order) and waits at
// most `timeoutMs` for its reply. Returns the round-trip time in whole milliseconds, or -1 when
// no reply came, the method is not available here, or anything failed.
int SendIcmpEcho(quint32 address, const QByteArray& payload, int timeoutMs,
                 EchoMethod method = EchoMethod::Automatic);

// Whether the method can be used on this machine by this process (for tests that must skip).
bool EchoMethodAvailable(EchoMethod method);

}  // namespace gantrel::platform
