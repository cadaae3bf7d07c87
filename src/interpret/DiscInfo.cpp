#include "interpret/DiscInfo.h"

#include <QRegularExpression>

#include "interpret/TextConventions.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

constexpr double kDualLayerGB = 4.38;

// A size in KB that a whole number can hold; nothing for more digits than that.
std::optional<qint64> SizeKB(const QString& digits) {
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    if (!ok || value < 0) {
        return std::nullopt;
    }
    return value;
}

// "SLUS_123.45" "MY DVD GAME"  307552KB
std::optional<DiscInfo> ParseClassic(const QString& line) {
    static const QRegularExpression startup(u"^\"([^\"]*)\" \""_s);
    const QRegularExpressionMatch head = startup.match(line);
    if (!head.hasMatch()) {
        return std::nullopt;
    }
    // The name runs to the last quote of the line: it may hold blanks and quotes of its own.
    const qsizetype nameStart = head.capturedEnd(0);
    const qsizetype nameEnd = line.lastIndexOf(u'"');
    if (nameEnd < nameStart) {
        return std::nullopt;
    }
    DiscInfo info;
    info.startup = head.captured(1);
    info.name = line.sliced(nameStart, nameEnd - nameStart);
    // The size is the last field, digits and "KB" alone.
    static const QRegularExpression size(u"(?:^|\\s)(\\d+)KB\\s*$"_s);
    const QRegularExpressionMatch kb = size.match(line.mid(nameEnd + 1));
    if (kb.hasMatch()) {
        info.sizeKB = SizeKB(kb.captured(1));
    }
    return info;
}

// DVD 307552KB "MY DVD GAME" "SLUS_123.45"
std::optional<DiscInfo> ParseWithMediaType(const QString& line) {
    static const QRegularExpression head(u"^(?:dual-layer )?(CD|DVD|\\?) (\\S*)KB \""_s);
    const QRegularExpressionMatch match = head.match(line);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // Name and startup are quoted and the line ends with a blank: the startup is the last
    // quoted field, and the name, which may hold blanks and quotes, is all before it.
    QStringView rest = QStringView(line).sliced(match.capturedEnd(0));
    while (rest.endsWith(u' ')) {
        rest.chop(1);
    }
    if (!rest.endsWith(u'"')) {
        return std::nullopt;
    }
    rest.chop(1);
    const qsizetype between = rest.lastIndexOf(u"\" \"");
    if (between < 0) {
        return std::nullopt;
    }
    DiscInfo info;
    info.name = rest.first(between).toString();
    info.startup = rest.sliced(between + 3).toString();
    static const QRegularExpression digits(u"^\\d+$"_s);
    if (digits.match(match.captured(2)).hasMatch()) {
        info.sizeKB = SizeKB(match.captured(2));
    }
    const QString type = match.captured(1);
    info.media = type == u"CD"_s    ? DiscMedia::Cd
                 : type == u"DVD"_s ? DiscMedia::Dvd
                                    : DiscMedia::Unknown;
    return info;
}

}  // namespace

std::optional<DiscInfo> ParseDiscInfo(QStringView answer) {
    // The answer is one line; its line end is no part of it.
    QStringView line = answer;
    if (const qsizetype end = line.indexOf(u'\n'); end >= 0) {
        line = line.first(end);
    }
    if (line.endsWith(u'\r')) {
        line.chop(1);
    }
    const QString text = line.toString();
    if (text.startsWith(u'"')) {
        return ParseClassic(text);
    }
    return ParseWithMediaType(text);
}

QString DiscSizeText(const std::optional<qint64>& sizeKB) {
    if (!sizeKB) {
        return QString();
    }
    return Format0_00(static_cast<double>(*sizeKB) / 1048576.0) + u"GB"_s;
}

bool LooksDualLayer(const QString& sizeText) {
    return !sizeText.isEmpty() && ReadNumber(sizeText) >= kDualLayerGB;
}

QString MediaTypeEntry(DiscMedia media) {
    switch (media) {
        case DiscMedia::Cd:
            return u"CD-ROM"_s;
        case DiscMedia::Dvd:
            return u"DVD-ROM"_s;
        case DiscMedia::Unknown:
            break;
    }
    return QString();
}

QString NameFromImageFile(const QString& path) {
    qsizetype slash = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const QString file = path.mid(slash + 1);
    const qsizetype dot = file.lastIndexOf(u'.');
    return dot > 0 ? file.left(dot) : file;
}

}  // namespace gantrel
