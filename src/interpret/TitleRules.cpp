#include "interpret/TitleRules.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringView>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

constexpr qsizetype kClassicTitleBytes = 24;  // 31 characters less "PP.HDL."
constexpr qsizetype kNewerTitleBytes = 13;    // 31 characters less "PP.SLUS-12345.HDL."

bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool IsAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// What the tool keeps as it is in a partition id; isalnum in the C locale knows ASCII only.
bool StaysInId(char c) {
    const QChar ch = QLatin1Char(c);
    return IsAsciiLetter(ch) || IsAsciiDigit(ch) || c == ' ' || c == '.';
}

// ABCD_123.45
bool HasStartupShape(const QString& startup) {
    if (startup.size() != 11 || startup[4] != u'_' || startup[8] != u'.') {
        return false;
    }
    const auto all = [&](qsizetype from, qsizetype count, bool (*test)(QChar)) {
        const QStringView part = QStringView(startup).sliced(from, count);
        return std::all_of(part.begin(), part.end(), test);
    };
    return all(0, 4, IsAsciiLetter) && all(5, 3, IsAsciiDigit) && all(9, 2, IsAsciiDigit);
}

// The UTF-8 length of the character that starts at `at`; a lone surrogate is written as
// U+FFFD, three bytes, as QString::toUtf8 writes it.
int Utf8Length(const QString& text, qsizetype at, qsizetype& chars) {
    const char16_t c = text[at].unicode();
    chars = 1;
    if (c < 0x80) {
        return 1;
    }
    if (c < 0x800) {
        return 2;
    }
    if (QChar::isHighSurrogate(c) && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
        chars = 2;
        return 4;
    }
    return 3;
}

// A label that opens a sentence: "job 3" becomes "Job 3".
QString Opening(const QString& label) {
    if (label.isEmpty()) {
        return label;
    }
    return label.first(1).toUpper() + label.sliced(1);
}

// The target is never followed by a colon: disks are named "hdd1:". The labels name a game to
// be installed or one on the disk: "job 3", "the game on the disk".
QString TitleReason(const PlannedTitle& a, const QString& titleA, const PlannedTitle& b,
                    const QString& titleB, bool bIsOnTarget) {
    const bool same = titleA == titleB;
    if (!bIsOnTarget) {
        if (same) {
            //: %1 and %2 name two games ("Job 3", "job 5"), %3 is a title, %4 the disk or console.
            return QCoreApplication::translate("TitleRules",
                                               "%1 and %2 would both be called \"%3\" on %4, and "
                                               "the tool cannot tell them apart.")
                .arg(Opening(a.label), b.label, titleA, a.target);
        }
        //: %1 and %2 name two games ("Job 3", "job 5"), %3 and %4 are titles, %5 the disk or
        //: console.
        return QCoreApplication::translate("TitleRules",
                                           "%1 and %2 would be called \"%3\" and \"%4\" on %5, "
                                           "and the tool, which ignores case, cannot tell them "
                                           "apart.")
            .arg(Opening(a.label), b.label, titleA, titleB, a.target);
    }
    if (same) {
        //: %1 names a game ("Job 3"), %2 is a title, %3 the disk or console, %4 a game on it.
        return QCoreApplication::translate("TitleRules",
                                           "%1 would be called \"%2\" on %3, as %4 already is, "
                                           "and the tool cannot tell them apart.")
            .arg(Opening(a.label), titleA, a.target, b.label);
    }
    //: %1 names a game ("Job 3"), %2 is a title, %3 the disk or console, %4 a game on it and %5
    //: its title.
    return QCoreApplication::translate("TitleRules",
                                       "%1 would be called \"%2\" on %3, and %4 is called "
                                       "\"%5\": the tool ignores case and cannot tell them apart.")
        .arg(Opening(a.label), titleA, a.target, b.label, titleB);
}

QString PartitionReason(const PlannedTitle& a, const QString& idA, const PlannedTitle& b,
                        const QString& idB, bool bIsOnTarget) {
    const bool same = idA == idB;
    if (!bIsOnTarget) {
        if (same) {
            //: %1 and %2 name two games ("Job 3", "job 5"), %3 is a partition name, %4 the disk
            //: or console.
            return QCoreApplication::translate("TitleRules",
                                               "%1 and %2 would both get the partition name %3 on "
                                               "%4, so the tool will not install %2.")
                .arg(Opening(a.label), b.label, idA, a.target);
        }
        //: %1 and %2 name two games ("Job 3", "job 5"), %3 and %4 are partition names, %5 the
        //: disk or console.
        return QCoreApplication::translate("TitleRules",
                                           "%1 and %2 would get the partition names %3 and %4 on "
                                           "%5, and the tool, which ignores case, will not "
                                           "install %2.")
            .arg(Opening(a.label), b.label, idA, idB, a.target);
    }
    if (same) {
        //: %1 and %5 name a game ("Job 3", "job 3"), %2 is a partition name, %3 the disk or
        //: console, %4 a game on it.
        return QCoreApplication::translate("TitleRules",
                                           "%1 would get the partition name %2 on %3, which %4 "
                                           "already has, so the tool will not install %5.")
            .arg(Opening(a.label), idA, a.target, b.label, a.label);
    }
    //: %1 and %6 name a game ("Job 3", "job 3"), %2 is a partition name, %3 the disk or console,
    //: %4 a game on it and %5 its partition name.
    return QCoreApplication::translate("TitleRules",
                                       "%1 would get the partition name %2 on %3, and %4 has %5: "
                                       "the tool ignores case and will not install %6.")
        .arg(Opening(a.label), idA, a.target, b.label, idB, a.label);
}

struct Seen {
    QString kept;
    QString id;
};

Seen SeenOf(const PlannedTitle& game, ToolGeneration generation) {
    return {TitleAsKept(game.title).kept, PartitionId(game.title, game.startup, generation)};
}

}  // namespace

KeptTitle TitleAsKept(const QString& typed) {
    KeptTitle result;
    qsizetype keptChars = -1;
    for (qsizetype at = 0; at < typed.size();) {
        qsizetype chars = 1;
        const int length = Utf8Length(typed, at, chars);
        if (keptChars < 0 && result.bytes + length > kMaxTitleBytes) {
            keptChars = at;
        }
        result.bytes += length;
        at += chars;
    }
    if (keptChars < 0) {
        result.kept = typed;
    } else {
        result.kept = typed.first(keptChars);
        result.cut = typed.sliced(keptChars);
    }
    return result;
}

ToolGeneration GenerationOf(const QString& version) {
    // Three numbers at most, read up to the first character that is neither digit nor dot.
    std::array<int, 3> numbers{};
    qsizetype at = 0;
    int read = 0;
    while (read < 3) {
        const qsizetype start = at;
        int value = 0;
        for (; at < version.size() && IsAsciiDigit(version[at]); ++at) {
            value = std::min(value * 10 + (version[at].unicode() - u'0'), 99999);
        }
        if (at == start) {
            break;
        }
        numbers[read++] = value;
        if (at >= version.size() || version[at] != u'.') {
            break;
        }
        ++at;
    }
    constexpr std::array<int, 3> firstNewer{0, 9, 2};
    return read > 0 && numbers >= firstNewer ? ToolGeneration::Newer : ToolGeneration::Classic;
}

QString PartitionId(const QString& title, const QString& startup, ToolGeneration generation) {
    const QByteArray bytes = title.toUtf8();
    QString id;
    qsizetype room = kClassicTitleBytes;
    if (generation == ToolGeneration::Classic) {
        id = u"PP.HDL."_s;
    } else {
        if (!HasStartupShape(startup)) {
            return {};
        }
        // That build takes such a title itself as the partition name, by a path whose result
        // cannot be foreseen.
        if (bytes.startsWith('_') || (bytes.size() > 1 && bytes[1] == '_')) {
            return {};
        }
        // The startup's letters as given, small ones too: ids compare without regard to case.
        id = u"PP."_s + startup.first(4) + u'-' + startup.sliced(5, 3) + startup.sliced(9, 2) +
             u".HDL."_s;
        room = kNewerTitleBytes;
    }
    for (const char c : bytes.first(std::min(room, bytes.size()))) {
        id += StaysInId(c) ? QChar(QLatin1Char(c)) : u'_';
    }
    return id;
}

QList<TitleClash> FindTitleClashes(const QList<PlannedTitle>& planned,
                                   const QList<PlannedTitle>& onTargets,
                                   ToolGeneration generation) {
    QList<Seen> seen;
    seen.reserve(planned.size() + onTargets.size());
    for (const PlannedTitle& game : planned) {
        seen.append(SeenOf(game, generation));
    }
    for (const PlannedTitle& game : onTargets) {
        seen.append(SeenOf(game, generation));
    }

    const auto game = [&](qsizetype index) -> const PlannedTitle& {
        return index < planned.size() ? planned[index] : onTargets[index - planned.size()];
    };

    QList<TitleClash> clashes;
    for (qsizetype first = 0; first < planned.size(); ++first) {
        const PlannedTitle& a = planned[first];
        for (qsizetype second = first + 1; second < seen.size(); ++second) {
            const PlannedTitle& b = game(second);
            if (a.target != b.target) {
                continue;
            }
            const bool onTarget = second >= planned.size();
            const Seen& sa = seen[first];
            const Seen& sb = seen[second];
            TitleClash clash{int(first), int(second), ClashKind::SameTitle, QString()};
            if (!sa.id.isEmpty() && sa.id.compare(sb.id, Qt::CaseInsensitive) == 0) {
                clash.kind = ClashKind::SamePartition;
                clash.reason = PartitionReason(a, sa.id, b, sb.id, onTarget);
            } else if (sa.kept.compare(sb.kept, Qt::CaseInsensitive) == 0) {
                clash.reason = TitleReason(a, sa.kept, b, sb.kept, onTarget);
            } else {
                continue;
            }
            clashes.append(clash);
        }
    }
    return clashes;
}

}  // namespace gantrel
