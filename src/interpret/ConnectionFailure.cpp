#include "interpret/ConnectionFailure.h"

#include <QString>
#include <cstring>

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// Every failure text holds this.
constexpr char kCommon[] = "onnect";
constexpr qsizetype kCommonLength = sizeof kCommon - 1;

bool CommonAt(const char* at) {
    return std::memcmp(at, kCommon, kCommonLength) == 0;
}

}  // namespace

bool MayHoldConnectionFailure(QByteArrayView text) {
    const char* data = text.data();
    const qsizetype size = text.size();
    if (size < kCommonLength) {
        return false;
    }
    const qsizetype lastStart = size - kCommonLength;
    qsizetype at = 0;
#if defined(__GNUC__)
    // One pass over the bytes, sixty-four at a time: only where "on" begins is the rest looked
    // at, which in a tool's output is hardly ever.
    using Bytes = signed char __attribute__((vector_size(16)));
    constexpr qsizetype kBlock = 64;
    for (; at + kBlock + 1 <= size; at += kBlock) {
        Bytes any{};
        for (qsizetype part = 0; part < kBlock; part += 16) {
            Bytes here;
            Bytes next;
            std::memcpy(&here, data + at + part, 16);
            std::memcpy(&next, data + at + part + 1, 16);
            any |= (here == 'o') & (next == 'n');
        }
        quint64 halves[2];
        std::memcpy(halves, &any, 16);
        if ((halves[0] | halves[1]) == 0) {
            continue;
        }
        for (qsizetype candidate = at; candidate < at + kBlock && candidate <= lastStart;
             ++candidate) {
            if (CommonAt(data + candidate)) {
                return true;
            }
        }
    }
#endif
    for (; at <= lastStart; ++at) {
        if (data[at] == 'o' && CommonAt(data + at)) {
            return true;
        }
    }
    return false;
}

bool IsConnectionFailure(QStringView text) {
    if (!text.contains(u"onnect")) {
        return false;
    }
    // Windows builds print the system's sentences; the others the C library's texts, after the
    // error number ("00000068 (104): Connection reset by peer").
    static const QString kTexts[] = {
        u"existing connection was forcibly closed by the remote host"_s,
        u"No connection could be made because the target machine actively refused it."_s,
        u"): Connection reset by peer"_s,
        u"): Connection refused"_s,
    };
    for (const QString& failure : kTexts) {
        if (text.contains(failure)) {
            return true;
        }
    }
    return false;
}

}  // namespace gantrel
