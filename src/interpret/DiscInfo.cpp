#include "interpret/DiscInfo.h"

#include <QRegularExpression>

#include "interpret/TextConventions.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

constexpr double kDualLayerGB = 4.38;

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
    static const QRegularExpression startup(u"^\"([^\"]*)\" \""_s);
    const QString text = line.toString();
    const QRegularExpressionMatch head = startup.match(text);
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
    info.name = line.sliced(nameStart, nameEnd - nameStart).toString();
    static const QRegularExpression size(u"(\\d+)KB\\s*$"_s);
    const QRegularExpressionMatch kb = size.match(text.mid(nameEnd + 1));
    if (kb.hasMatch()) {
        info.sizeKB = kb.captured(1).toLongLong();
    }
    return info;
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

QString NameFromImageFile(const QString& path) {
    qsizetype slash = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const QString file = path.mid(slash + 1);
    const qsizetype dot = file.lastIndexOf(u'.');
    return dot > 0 ? file.left(dot) : file;
}

}  // namespace gantrel
