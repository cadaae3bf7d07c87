#include "interpret/ConnectionFailure.h"

#include <QString>
#include <cstring>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// Every failure text holds this.
constexpr char kCommon[] = "onnect";
constexpr qsizetype kCommonLength = sizeof kCommon - 1;

bool CommonAt(const char* at) {
    return std::memcmp(at, kCommon, kCommonLength) == 0;
}

// The plain search, for what is left after the wide blocks and where no wide search exists.
bool CommonFrom(const char* data, qsizetype from, qsizetype lastStart) {
    for (qsizetype at = from; at <= lastStart; ++at) {
        if (data[at] == 'o' && CommonAt(data + at)) {
            return true;
        }
    }
    return false;
}

#if defined(__GNUC__) && defined(__x86_64__)
#define GANTREL_WIDE_SCAN 1

// The positions in a block of 64 bytes where "on" begins, one bit each, are looked at one by
// one: in a tool's output hardly any, in a listing of game names a few.
bool CommonAtAny(const char* data, qsizetype at, quint64 starts, qsizetype lastStart) {
    for (; starts != 0; starts &= starts - 1) {
        const qsizetype candidate = at + __builtin_ctzll(starts);
        if (candidate <= lastStart && CommonAt(data + candidate)) {
            return true;
        }
    }
    return false;
}

// Where "on" begins in data[at .. at + 64), from the bytes' equality masks: bit i of `os` for
// an 'o' at i, of `ns` for an 'n', and whether the byte after the block is an 'n'.
quint64 PairStarts(quint64 os, quint64 ns, bool nextIsN) {
    return os & ((ns >> 1) | (quint64{nextIsN} << 63));
}

// Bit i for each byte i of the 32 that is `letter`.
__attribute__((target("avx2"))) quint64 Matches(__m256i bytes, __m256i letter) {
    return static_cast<quint32>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, letter)));
}

__attribute__((target("avx2"))) bool ScanAvx2(const char* data, qsizetype size, qsizetype lastStart,
                                              qsizetype& at) {
    const __m256i o = _mm256_set1_epi8('o');
    const __m256i n = _mm256_set1_epi8('n');
    for (; at + 64 < size; at += 64) {
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at + 32));
        const quint64 os = Matches(low, o) | (Matches(high, o) << 32);
        if (os == 0) {
            continue;
        }
        const quint64 ns = Matches(low, n) | (Matches(high, n) << 32);
        const quint64 starts = PairStarts(os, ns, data[at + 64] == 'n');
        if (starts != 0 && CommonAtAny(data, at, starts, lastStart)) {
            return true;
        }
    }
    return false;
}

bool ScanSse2(const char* data, qsizetype size, qsizetype lastStart, qsizetype& at) {
    const __m128i o = _mm_set1_epi8('o');
    const __m128i n = _mm_set1_epi8('n');
    for (; at + 64 < size; at += 64) {
        // Sixteen bytes against the sixteen after them: any "on" at all in the block.
        __m128i any = _mm_setzero_si128();
        for (qsizetype part = 0; part < 64; part += 16) {
            const __m128i here =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + part));
            const __m128i next =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + part + 1));
            any =
                _mm_or_si128(any, _mm_and_si128(_mm_cmpeq_epi8(here, o), _mm_cmpeq_epi8(next, n)));
        }
        if (_mm_movemask_epi8(any) == 0) {
            continue;
        }
        quint64 starts = 0;
        for (qsizetype part = 0; part < 64; part += 16) {
            const __m128i here =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + part));
            const __m128i next =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + part + 1));
            const quint64 pairs = static_cast<quint32>(
                _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(here, o), _mm_cmpeq_epi8(next, n))));
            starts |= pairs << part;
        }
        if (CommonAtAny(data, at, starts, lastStart)) {
            return true;
        }
    }
    return false;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace

bool MayHoldConnectionFailure(QByteArrayView text) {
    return MayHoldConnectionFailure(text, ByteScan::Widest);
}

bool MayHoldConnectionFailure(QByteArrayView text, ByteScan scan) {
    const char* data = text.data();
    const qsizetype size = text.size();
    if (size < kCommonLength) {
        return false;
    }
    const qsizetype lastStart = size - kCommonLength;
    qsizetype at = 0;
#ifdef GANTREL_WIDE_SCAN
    // One pass over the bytes, sixty-four at a time; only where "on" begins is the rest looked
    // at. Each block reads the byte after it, so the last block is left to the plain search.
    if (scan != ByteScan::Plain &&
        (scan == ByteScan::Widest && HasAvx2() ? ScanAvx2(data, size, lastStart, at)
                                               : ScanSse2(data, size, lastStart, at))) {
        return true;
    }
#else
    Q_UNUSED(scan);
#endif
    return CommonFrom(data, at, lastStart);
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
