#include "interpret/ToolText.h"

namespace gantrel {

namespace {

constexpr char16_t kEsc = 0x1B;
constexpr char16_t kBel = 0x07;
constexpr char16_t kCsi = 0x9B;

bool IsFinalByte(QChar c) {
    return c.unicode() >= 0x40 && c.unicode() <= 0x7E;
}

// Where the control sequence after a CSI (at `from`) ends: parameters and intermediates, then
// one final byte.
qsizetype EndOfControlSequence(QStringView text, qsizetype from) {
    qsizetype i = from;
    while (i < text.size() && text[i].unicode() >= 0x20 && text[i].unicode() <= 0x3F) {
        ++i;
    }
    return i < text.size() && IsFinalByte(text[i]) ? i + 1 : text.size();
}

// Where a string sequence (OSC, DCS, ...) that begins at `from` ends: at BEL or ESC \.
qsizetype EndOfStringSequence(QStringView text, qsizetype from) {
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == kBel) {
            return i + 1;
        }
        if (text[i] == kEsc && i + 1 < text.size() && text[i + 1] == u'\\') {
            return i + 2;
        }
    }
    return text.size();
}

// Where the escape sequence that begins with ESC at `at` ends.
qsizetype EndOfEscape(QStringView text, qsizetype at) {
    const qsizetype next = at + 1;
    if (next >= text.size()) {
        return text.size();
    }
    const QChar kind = text[next];
    if (kind == u'[') {
        return EndOfControlSequence(text, next + 1);
    }
    if (kind == u']' || kind == u'P' || kind == u'X' || kind == u'^' || kind == u'_') {
        return EndOfStringSequence(text, next + 1);
    }
    // Intermediates, then a final character.
    qsizetype i = next;
    while (i < text.size() && text[i].unicode() >= 0x20 && text[i].unicode() <= 0x2F) {
        ++i;
    }
    return i < text.size() ? i + 1 : text.size();
}

}  // namespace

QString DecodeToolText(QByteArrayView bytes) {
#ifdef Q_OS_WIN
    return QString::fromLocal8Bit(bytes);
#else
    return QString::fromUtf8(bytes);
#endif
}

QString RemoveTerminalEscapes(QStringView text) {
    const qsizetype first = [&] {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == kEsc || text[i] == kCsi) {
                return i;
            }
        }
        return text.size();
    }();
    if (first == text.size()) {
        return text.toString();
    }
    QString plain;
    plain.reserve(text.size());
    plain.append(text.first(first));
    qsizetype i = first;
    while (i < text.size()) {
        if (text[i] == kEsc) {
            i = EndOfEscape(text, i);
        } else if (text[i] == kCsi) {
            i = EndOfControlSequence(text, i + 1);
        } else {
            plain.append(text[i]);
            ++i;
        }
    }
    return plain;
}

namespace {

// The last line of `text` with more than blanks for which `wanted` holds.
template <typename Wanted>
QString LastLineWhere(QStringView text, Wanted wanted) {
    const QString plain = RemoveTerminalEscapes(text);
    qsizetype end = plain.size();
    while (end > 0) {
        qsizetype start = end;
        while (start > 0 && plain[start - 1] != u'\n' && plain[start - 1] != u'\r') {
            --start;
        }
        const QString line = plain.sliced(start, end - start).trimmed();
        if (!line.isEmpty() && wanted(line)) {
            return line;
        }
        end = start - 1;
    }
    return QString();
}

// " 37%" or " 37%, 2 min remaining, 3.25 MB/sec": digits, "%", and nothing but the figures.
bool IsProgressLine(const QString& line) {
    const qsizetype percent = line.indexOf(u'%');
    if (percent <= 0) {
        return false;
    }
    for (qsizetype i = 0; i < percent; ++i) {
        if (!line[i].isDigit()) {
            return false;
        }
    }
    const QStringView rest = QStringView(line).sliced(percent + 1);
    return rest.isEmpty() || (rest.startsWith(u',') && rest.endsWith(u"MB/sec"));
}

}  // namespace

QString LastPrintedLine(QStringView text) {
    return LastLineWhere(text, [](const QString&) { return true; });
}

QString LastToolMessage(QStringView text) {
    return LastLineWhere(
        text, [](const QString& line) { return !IsProgressLine(line) && line != u"Ctrl+C"; });
}

}  // namespace gantrel
