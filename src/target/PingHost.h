#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Whether something answers at a console's address, with one ICMP echo.
namespace gantrel {

// The round-trip time in milliseconds (0 or more) when an echo reply came within 500 ms, -1 in
// every other case. Only numeric IPv4 notation is accepted (no name resolution); an address
// that reads as 0.0.0.0 or 255.255.255.255, or not at all, gives -1 without sending anything.
int PingHost(const QString& address);

// The address as the platform's dotted-notation conversion reads it (inet_addr rules: one to
// four parts, decimal, octal or hex), in host byte order; nothing for text it does not accept.
std::optional<quint32> ParseIPv4Address(const QString& address);

// Whether two texts name the same console: compared as addresses when both read as one (so
// 127.1, 0x7f.1 and 0177.0.0.1 are all 127.0.0.1), otherwise as texts.
bool SameConsoleAddress(const QString& first, const QString& second);

// The warning the features show when a console does not answer.
QString ConsoleNotFoundMessage(const QString& address);

}  // namespace gantrel
