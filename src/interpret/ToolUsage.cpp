#include "interpret/ToolUsage.h"

#include <QRegularExpression>

#include "interpret/TextConventions.h"
#include "interpret/ToolText.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// The classic list: "Where command is one of:", then names separated by commas over several
// lines, a "*" marking those that write to the disk, up to an empty line.
QStringList ClassicVerbs(const QList<QStringView>& lines, qsizetype from) {
    QStringList verbs;
    for (qsizetype i = from; i < lines.size() && !lines[i].trimmed().isEmpty(); ++i) {
        for (QStringView name : lines[i].split(u',')) {
            name = name.trimmed();
            if (name.endsWith(u'*')) {
                name.chop(1);
            }
            if (!name.isEmpty()) {
                verbs.append(name.toString());
            }
        }
    }
    return verbs;
}

// The newer list: "Commands list:", then one line a verb, indented by two blanks, the verb
// first.
QStringList NewerVerbs(const QList<QStringView>& lines, qsizetype from) {
    QStringList verbs;
    for (qsizetype i = from; i < lines.size() && lines[i].startsWith(u"  "); ++i) {
        const QStringView line = lines[i].trimmed();
        const qsizetype blank = line.indexOf(u' ');
        verbs.append((blank < 0 ? line : line.first(blank)).toString());
    }
    return verbs;
}

}  // namespace

std::optional<ToolUsage> ParseToolUsage(QStringView text) {
    const QString plain = RemoveTerminalEscapes(text);
    const QList<QStringView> lines = SplitLines(plain);
    ToolUsage usage;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        if (usage.versionLine.isEmpty() && !line.trimmed().isEmpty()) {
            usage.versionLine = line.trimmed().toString();
        }
        if (line.trimmed() == u"Where command is one of:") {
            usage.verbs = ClassicVerbs(lines, i + 1);
            break;
        }
        if (line.trimmed() == u"Commands list:") {
            usage.verbs = NewerVerbs(lines, i + 1);
            break;
        }
    }
    if (usage.verbs.isEmpty()) {
        return std::nullopt;
    }
    static const QRegularExpression version(u"hdl[_-]dump[-_ ]v?([0-9][0-9A-Za-z._]*)"_s);
    const QRegularExpressionMatch match = version.match(usage.versionLine);
    if (match.hasMatch()) {
        usage.version = match.captured(1);
    }
    return usage;
}

}  // namespace gantrel
