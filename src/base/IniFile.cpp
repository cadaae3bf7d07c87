#include "base/IniFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringView>
#include <optional>
#include <vector>

namespace gantrel {

namespace {

// The longest value a read gives back: the profile API reads into 255 characters, one of them
// the terminator.
constexpr qsizetype kMaxValueLength = 254;

const QByteArray kUtf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");
const QByteArray kCrLf = QByteArrayLiteral("\r\n");

constexpr QFileDevice::Permissions kAnyWrite =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QStringView TrimBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

// One line of the file as stored: its bytes without the line end, and the line end itself
// ("\r\n", "\n", or, on the last line only, "\r" or nothing).
struct RawLine {
    QByteArray content;
    QByteArray end;
};

// What a line means to the store.
struct ParsedLine {
    enum class Kind { Other, Section, Key };
    Kind kind = Kind::Other;
    QString name;   // section or key name, blanks trimmed
    QString value;  // for a key: blanks trimmed, not yet cut
};

std::vector<RawLine> SplitLines(QByteArrayView bytes) {
    std::vector<RawLine> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', start);
        RawLine line;
        if (lf < 0) {
            line.content = bytes.sliced(start).toByteArray();
            if (line.content.endsWith('\r')) {
                line.content.chop(1);
                line.end = QByteArrayLiteral("\r");
            }
            start = bytes.size();
        } else {
            qsizetype contentEnd = lf;
            if (contentEnd > start && bytes[contentEnd - 1] == '\r') {
                --contentEnd;
            }
            line.content = bytes.sliced(start, contentEnd - start).toByteArray();
            line.end = bytes.sliced(contentEnd, lf + 1 - contentEnd).toByteArray();
            start = lf + 1;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

ParsedLine ParseLine(const QByteArray& content) {
    // LF never occurs inside a multi-byte character of an 8-bit code page, so lines can be split
    // as bytes and decoded one at a time.
    QStringDecoder decoder(QStringDecoder::System);
    const QString text = decoder.decode(content);
    const QStringView trimmed = TrimBlanks(text);

    ParsedLine parsed;
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.indexOf(u']');
        if (close > 0) {
            parsed.kind = ParsedLine::Kind::Section;
            parsed.name = TrimBlanks(trimmed.sliced(1, close - 1)).toString();
        }
        return parsed;
    }
    if (trimmed.startsWith(u';')) {
        return parsed;
    }
    const qsizetype equals = trimmed.indexOf(u'=');
    if (equals < 0) {
        return parsed;
    }
    const QStringView name = TrimBlanks(trimmed.first(equals));
    if (name.isEmpty()) {
        return parsed;
    }
    parsed.kind = ParsedLine::Kind::Key;
    parsed.name = name.toString();
    parsed.value = TrimBlanks(trimmed.sliced(equals + 1)).toString();
    return parsed;
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a section and one of its keys lie among the lines. Only the first section of the name
// counts, and within it the first line of the key.
struct Location {
    std::optional<std::size_t> section;  // the section line
    std::optional<std::size_t> key;      // the key's line
    std::optional<std::size_t> lastKey;  // the section's last key line
    QString keyAsWritten;                // the key's name as the file spells it
    QString value;
};

Location Locate(const std::vector<RawLine>& lines, const QString& section, const QString& key) {
    Location location;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ParsedLine parsed = ParseLine(lines[i].content);
        if (parsed.kind == ParsedLine::Kind::Section) {
            if (location.section) {
                break;
            }
            if (SameName(parsed.name, section)) {
                location.section = i;
            }
        } else if (parsed.kind == ParsedLine::Kind::Key && location.section) {
            location.lastKey = i;
            if (!location.key && SameName(parsed.name, key)) {
                location.key = i;
                location.keyAsWritten = parsed.name;
                location.value = parsed.value;
            }
        }
    }
    return location;
}

QByteArray Encode(const QString& text) {
    QStringEncoder encoder(QStringEncoder::System);
    return encoder.encode(text);
}

// A line that gets another written after it must end in a line end first.
// A lone CR at the end of the file becomes CR LF, so the new line does not join it.
void EnsureLineEnd(RawLine& line) {
    if (!line.end.endsWith('\n')) {
        line.end = kCrLf;
    }
}

// Splits the file's bytes into the byte-order mark (kept as it was) and the lines.
std::vector<RawLine> SplitFile(const QByteArray& bytes, QByteArray& bom) {
    QByteArrayView body(bytes);
    if (body.startsWith(kUtf8Bom)) {
        bom = kUtf8Bom;
        body = body.sliced(kUtf8Bom.size());
    }
    return SplitLines(body);
}

// Write bits are what decides here: a process with every right (root) would otherwise write
// into files and folders that the user has marked read-only.
bool IsWritable(const QFileInfo& info) {
    return (info.permissions() & kAnyWrite) != 0;
}

}  // namespace

QString ReadIniValue(const QString& section, const QString& key, const QString& file) {
    if (section.isEmpty() || key.isEmpty()) {
        return {};
    }
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        return {};
    }
    return IniValueIn(input.readAll(), section, key);
}

QString IniValueIn(const QByteArray& contents, const QString& section, const QString& key) {
    if (section.isEmpty() || key.isEmpty()) {
        return {};
    }
    QByteArray bom;
    const Location location = Locate(SplitFile(contents, bom), section, key);
    if (!location.key) {
        return {};
    }
    qsizetype length = qMin(location.value.size(), kMaxValueLength);
    // Never keep half of a surrogate pair.
    if (length < location.value.size() && location.value[length - 1].isHighSurrogate()) {
        --length;
    }
    return location.value.first(length);
}

void WriteIniValue(const QString& section, const QString& key, const QString& value,
                   const QString& file) {
    if (section.isEmpty() || key.isEmpty()) {
        return;
    }
    const QFileInfo fileInfo(file);
    const QFileInfo folderInfo(fileInfo.absolutePath());
    if (!folderInfo.isDir() || !IsWritable(folderInfo)) {
        return;
    }

    QByteArray original;
    if (fileInfo.exists()) {
        if (!fileInfo.isFile() || !IsWritable(fileInfo)) {
            return;
        }
        QFile input(file);
        if (!input.open(QIODevice::ReadOnly)) {
            return;
        }
        original = input.readAll();
        if (input.error() != QFileDevice::NoError) {
            return;
        }
    }

    // A line break in the value would end the line and start others, perhaps other keys.
    QString cleanValue = value;
    cleanValue.replace(u'\r', u' ').replace(u'\n', u' ');

    QByteArray bom;
    std::vector<RawLine> lines = SplitFile(original, bom);
    const Location location = Locate(lines, section, key);

    if (location.key) {
        RawLine& line = lines[*location.key];
        line.content = Encode(location.keyAsWritten + u'=' + cleanValue);
    } else {
        RawLine keyLine{Encode(key + u'=' + cleanValue), kCrLf};
        if (location.section) {
            const std::size_t after = location.lastKey.value_or(*location.section);
            EnsureLineEnd(lines[after]);
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(after) + 1,
                         std::move(keyLine));
        } else {
            if (!lines.empty()) {
                EnsureLineEnd(lines.back());
            }
            lines.push_back(RawLine{Encode(u'[' + section + u']'), kCrLf});
            lines.push_back(std::move(keyLine));
        }
    }

    QByteArray updated = bom;
    for (const RawLine& line : lines) {
        updated += line.content;
        updated += line.end;
    }
    if (fileInfo.exists() && updated == original) {
        return;
    }

    // Replaced in one step: the old file stays whole until the new one is complete. Written
    // without a buffer, so that a full disk or a file-size limit shows in the write itself
    // (a buffered save can be committed although its last flush failed); any failure
    // abandons the new file and keeps the old one.
    QSaveFile output(file);
    output.setDirectWriteFallback(false);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return;
    }
    if (output.write(updated) != updated.size() || !output.flush() ||
        output.error() != QFileDevice::NoError) {
        output.cancelWriting();
        return;
    }
    output.commit();
}

}  // namespace gantrel
