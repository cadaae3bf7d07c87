#include "target/PingHost.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>

#include "platform/IcmpEcho.h"

using namespace Qt::StringLiterals;

namespace gantrel {
namespace {

constexpr int kEchoTimeoutMs = 500;
constexpr quint32 kAddressNone = 0xFFFFFFFFu;

// One part of a dotted address: decimal, octal after a leading 0, hex after 0x or 0X. Anything
// but digits of the part's base, an empty part or a value beyond 32 bits is refused.
std::optional<quint32> ParsePart(QStringView part) {
    int base = 10;
    qsizetype pos = 0;
    if (part.size() >= 2 && part[0] == u'0' && (part[1] == u'x' || part[1] == u'X')) {
        base = 16;
        pos = 2;
    } else if (part.size() >= 2 && part[0] == u'0') {
        base = 8;
        pos = 1;
    }
    if (pos >= part.size()) {
        return std::nullopt;
    }
    quint64 value = 0;
    for (; pos < part.size(); ++pos) {
        const char16_t c = part[pos].unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9') {
            digit = c - u'0';
        } else if (c >= u'a' && c <= u'f') {
            digit = c - u'a' + 10;
        } else if (c >= u'A' && c <= u'F') {
            digit = c - u'A' + 10;
        }
        if (digit < 0 || digit >= base) {
            return std::nullopt;
        }
        value = value * static_cast<quint64>(base) + static_cast<quint64>(digit);
        if (value > 0xFFFFFFFFull) {
            return std::nullopt;
        }
    }
    return static_cast<quint32>(value);
}

}  // namespace

std::optional<quint32> ParseIPv4Address(const QString& address) {
    const QList<QStringView> parts = QStringView(address).split(u'.');
    if (parts.size() > 4) {
        return std::nullopt;
    }
    QList<quint32> values;
    for (const QStringView part : parts) {
        const std::optional<quint32> value = ParsePart(part);
        if (!value) {
            return std::nullopt;
        }
        values.append(*value);
    }
    // Every part but the last is one byte; the last fills the bytes that remain.
    const qsizetype leading = values.size() - 1;
    for (qsizetype i = 0; i < leading; ++i) {
        if (values[i] > 0xFFu) {
            return std::nullopt;
        }
    }
    const int lastBits = 32 - 8 * static_cast<int>(leading);
    if (lastBits < 32 && values.last() >= (quint32{1} << lastBits)) {
        return std::nullopt;
    }
    quint32 result = values.last();
    for (qsizetype i = 0; i < leading; ++i) {
        result |= values[i] << (24 - 8 * i);
    }
    return result;
}

int PingHost(const QString& address) {
    try {
        const std::optional<quint32> host = ParseIPv4Address(address);
        if (!host || *host == 0 || *host == kAddressNone) {
            return -1;
        }
        const int roundTrip =
            platform::SendIcmpEcho(*host, QByteArrayLiteral("hello"), kEchoTimeoutMs);
        return roundTrip >= 0 ? roundTrip : -1;
    } catch (...) {
        // The callers only ask "reachable or not"; a failure here means not.
        return -1;
    }
}

bool SameConsoleAddress(const QString& first, const QString& second) {
    const std::optional<quint32> a = ParseIPv4Address(first);
    const std::optional<quint32> b = ParseIPv4Address(second);
    if (a && b) {
        return *a == *b;
    }
    return first == second;
}

QString ConsoleNotFoundMessage(const QString& address) {
    //: %1: the address entered, %2: the file on the console's memory card that holds its
    //: address.
    return QCoreApplication::translate(
               "PingHost",
               "A PS2 console could not be found at IP address: %1\r\n\r\nVerify the "
               "following:\r\n\r\n1. The PS2 console is currently running hdld_svr.elf and it "
               "is fully initialized.\r\n2. The IP address you entered matches the IP address "
               "configured in %2")
        .arg(address, u"mc0:SYS-CONF/IPCONFIG.DAT"_s);
}

}  // namespace gantrel
