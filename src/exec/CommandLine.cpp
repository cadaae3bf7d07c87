/*
 * Turns an argument list into one command line and back. Joining quotes only the arguments that
 * need it and escapes quotes with backslashes; splitting walks the text once, carrying the current
 * argument and whether it is inside quotes. The two must change together, or a list no longer
 * comes back as it was.
 */
#include "exec/CommandLine.h"

namespace gantrel {

namespace {

bool NeedsQuotes(const QString& argument) {
    // Written bare, an empty argument would vanish between two blanks; as "" it survives the
    // split.
    if (argument.isEmpty()) {
        return true;
    }
    for (const QChar c : argument) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'"') {
            return true;
        }
    }
    return false;
}

// Backslashes are literal unless they come before a double quote; there they escape it, so a
// run of them before a quote (or before the closing quote) is doubled.
void AppendQuoted(QString& out, const QString& argument) {
    out += u'"';
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        if (c == u'"') {
            // Doubled, plus one to escape the quote: a\"b is written "a\\\"b", and splitting
            // halves the three backslashes to one and keeps the quote.
            out += QString(backslashes * 2 + 1, u'\\');
        } else {
            out += QString(backslashes, u'\\');
        }
        backslashes = 0;
        out += c;
    }
    out += QString(backslashes * 2, u'\\');
    out += u'"';
}

}  // namespace

QString JoinArguments(const QStringList& arguments) {
    QString out;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (i > 0) {
            out += u' ';
        }
        if (NeedsQuotes(argument)) {
            AppendQuoted(out, argument);
        } else {
            out += argument;
        }
    }
    return out;
}

QStringList SplitArguments(QStringView commandLine) {
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool inQuotes = false;
    qsizetype i = 0;
    const qsizetype n = commandLine.size();
    while (i < n) {
        const QChar c = commandLine[i];
        if (!inQuotes && (c == u' ' || c == u'\t')) {
            if (inArgument) {
                arguments.append(current);
                current.clear();
                inArgument = false;
            }
            ++i;
            continue;
        }
        // Set before quotes are looked at, so that a bare "" still yields an empty argument.
        inArgument = true;
        if (c == u'\\') {
            qsizetype backslashes = 0;
            while (i < n && commandLine[i] == u'\\') {
                ++backslashes;
                ++i;
            }
            if (i < n && commandLine[i] == u'"') {
                current += QString(backslashes / 2, u'\\');
                if (backslashes % 2 == 1) {
                    current += u'"';
                    ++i;
                }
                // An even run leaves the quote to toggle quoting below.
            } else {
                // No quote follows, so the backslashes of a path such as C:\games\a.iso stay as
                // they are.
                current += QString(backslashes, u'\\');
            }
            continue;
        }
        if (c == u'"') {
            if (inQuotes && i + 1 < n && commandLine[i + 1] == u'"') {
                current += u'"';  // "" inside quotes is a literal quote
                i += 2;
                continue;
            }
            inQuotes = !inQuotes;
            ++i;
            continue;
        }
        current += c;
        ++i;
    }
    // The last argument has no blank after it to end it; a quote left open runs to the end of the
    // text.
    if (inArgument) {
        arguments.append(current);
    }
    return arguments;
}

}  // namespace gantrel
