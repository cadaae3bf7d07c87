#include "interpret/TextConventions.h"

#include <QByteArray>
#include <QByteArrayView>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// Sign, integer part, point and `digits` digits (1 or 2), then `unit`. Halves round away from
// zero on the scaled double, the way the decimal text suggests. No figure (empty) for a value
// that is no number or too large to scale.
QString FormatFixed(double value, int digits, bool leadingZero, QStringView unit = {}) {
    const double scale = digits == 1 ? 10.0 : 100.0;
    const double scaled = std::round(std::fabs(value) * scale);
    if (!std::isfinite(scaled))
        return QString();
    // A value that rounds to zero is shown without a sign.
    const bool negative = value < 0 && scaled > 0;
    // Below 2^53 the scaled value is a whole number that an integer holds exactly: its digits
    // are written at once, and the text is made once (a list of thousands of sizes makes one
    // string each).
    if (scaled < 9007199254740992.0) {
        const qint64 units = static_cast<qint64>(scaled);
        const qint64 divisor = digits == 1 ? 10 : 100;
        qint64 whole = units / divisor;
        qint64 fraction = units % divisor;
        constexpr qsizetype kLength = 24;  // sign, 16 digits, point and fraction fit
        char16_t figure[kLength];
        qsizetype first = kLength;
        for (int i = 0; i < digits; ++i, fraction /= 10)
            figure[--first] = static_cast<char16_t>(u'0' + fraction % 10);
        figure[--first] = u'.';
        if (whole > 0 || leadingZero) {
            do {
                figure[--first] = static_cast<char16_t>(u'0' + whole % 10);
                whole /= 10;
            } while (whole > 0);
        }
        if (negative)
            figure[--first] = u'-';
        const qsizetype length = kLength - first;
        QString text(length + unit.size(), Qt::Uninitialized);
        std::copy(figure + first, figure + kLength, text.data());
        std::copy(unit.begin(), unit.end(), text.data() + length);
        return text;
    }
    // The digits after the point come from the remainder, always below the scale; the whole
    // part is printed from the double, however many digits it has.
    const double rest = std::fmod(scaled, scale);
    const double whole = (scaled - rest) / scale;
    const int fraction = static_cast<int>(rest);

    QString text;
    if (negative)
        text += u'-';
    if (whole > 0 || leadingZero)
        text += QString::number(whole, 'f', 0);
    text += u'.';
    text += QString::number(fraction).rightJustified(digits, u'0');
    text += unit;
    return text;
}

}  // namespace

QStringView Mid1(QStringView text, qsizetype start, qsizetype length) {
    if (length <= 0)
        return {};
    qsizetype first = start - 1;
    if (first < 0) {
        // A run that starts before the text keeps only the part that lies inside it.
        length += first;
        first = 0;
        if (length <= 0)
            return {};
    }
    if (first >= text.size())
        return {};
    return text.mid(first, qMin(length, text.size() - first));
}

QStringView Mid1(QStringView text, qsizetype start) {
    const qsizetype first = qMax<qsizetype>(start - 1, 0);
    if (first >= text.size())
        return {};
    return text.mid(first);
}

QStringView TrimSpaces(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

double ReadNumber(QStringView text) {
    qsizetype pos = 0;
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t'))
        ++pos;
    const qsizetype begin = pos;
    bool seenPoint = false;
    bool seenDigit = false;
    while (pos < text.size()) {
        const QChar ch = text[pos];
        if (ch >= u'0' && ch <= u'9') {
            seenDigit = true;
        } else if (ch == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        ++pos;
    }
    if (!seenDigit)
        return 0;
    if (!seenPoint && pos - begin <= 9) {
        // A whole number of a few digits (a percentage): read at once.
        int whole = 0;
        for (qsizetype i = begin; i < pos; ++i)
            whole = whole * 10 + (text[i].unicode() - u'0');
        return whole;
    }
    // The prefix holds only ASCII digits and at most one point, so the C-locale reading applies.
    const QByteArray prefix = text.sliced(begin, pos - begin).toLatin1();
    bool ok = false;
    const double value = QByteArrayView(prefix).toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        // Digits beyond the range of a double: the largest one, never an infinity or 0.
        return std::numeric_limits<double>::max();
    }
    return value;
}

qint64 ReadWholeNumber(QStringView text) {
    const double value = std::nearbyint(ReadNumber(text));  // default mode: halves to even
    constexpr double limit = 9.2e18;  // stays inside qint64 whatever digits arrive
    if (value >= limit)
        return static_cast<qint64>(limit);
    return static_cast<qint64>(value);
}

QString FormatHashDot0(double value) {
    return FormatFixed(value, 1, false);
}

QString Format0_00(double value) {
    return FormatFixed(value, 2, true);
}

QString Format0_00(double value, QStringView unit) {
    return FormatFixed(value, 2, true, unit);
}

QList<QStringView> SplitLinesLF(QStringView text) {
    QList<QStringView> lines;
    qsizetype begin = 0;
    for (;;) {
        const qsizetype lf = text.indexOf(u'\n', begin);
        if (lf < 0) {
            lines.append(text.sliced(begin));
            return lines;
        }
        lines.append(text.sliced(begin, lf - begin));
        begin = lf + 1;
    }
}

QList<QStringView> SplitLines(QStringView text) {
    QList<QStringView> lines = SplitLinesLF(text);
    // Every line but the last ended at an LF; drop the CR of a CR LF pair.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].endsWith(u'\r'))
            lines[i].chop(1);
    }
    return lines;
}

}  // namespace gantrel
