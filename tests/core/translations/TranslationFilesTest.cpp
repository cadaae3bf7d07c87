/*
 * Copies the German and the Spanish translation file into a temporary directory, runs lupdate on
 * the copy against the sources, and checks the result, so the shipped files stay untouched. The
 * updated copy is streamed into a list of messages, and each message's translation is compared
 * with its source text. Findings are gathered per language and reported together, so one run shows
 * them all.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "support/QtPrinters.h"

using namespace Qt::StringLiterals;

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", ... or empty for a finished one
};

// The text of the element the reader stands on; lupdate writes a control character of a text
// (a carriage return) as <byte value="xd"/> inside it.
QString ReadText(QXmlStreamReader& xml) {
    QString text;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::Characters:
                text += xml.text();
                break;
            case QXmlStreamReader::StartElement:
                if (xml.name() == "byte"_L1) {
                    const QString value = xml.attributes().value("value"_L1).toString();
                    // The leading "x" is dropped and the rest read as hexadecimal: "xd" gives "d",
                    // which is 13, a carriage return.
                    text += QChar(value.mid(1).toUShort(nullptr, 16));
                }
                break;
            case QXmlStreamReader::EndElement:
                // The end of a byte element must not end the text, since more characters may
                // follow it.
                if (xml.name() != "byte"_L1) {
                    return text;
                }
                break;
            default:
                break;
        }
    }
    return text;
}

// Gives an empty list when the file cannot be opened. A context's name comes before its messages,
// so the last name read applies to each message until the next one.
QList<Message> ReadMessages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == "name"_L1) {
            context = xml.readElementText();
        } else if (xml.name() == "message"_L1) {
            messages.append({context, {}, {}, {}});
        } else if (xml.name() == "source"_L1 && !messages.isEmpty()) {
            messages.last().source = ReadText(xml);
        } else if (xml.name() == "translation"_L1 && !messages.isEmpty()) {
            // The type has to be taken first: ReadText moves the reader on, and the start tag's
            // attributes are gone after that.
            messages.last().type = xml.attributes().value("type"_L1).toString();
            messages.last().translation = ReadText(xml);
        }
    }
    return messages;
}

// Sorted and without repeats, so a translation may reorder or repeat them: "%2 of %1" and "%1: %2,
// %1" both give %1, %2.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression marker(u"%(\\d+)"_s);
    QStringList found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text)) {
        if (!found.contains(match.captured())) {
            found.append(match.captured());
        }
    }
    found.sort();
    return found;
}

// An access key: an "&" before a letter or digit ("&&" is an ampersand shown).
bool HasAccessKey(const QString& text) {
    // Pairs of ampersands are skipped before the single one: "&&&File" matches at "&F", while
    // "R&&D" and "A & B" do not match.
    static const QRegularExpression key(u"(^|[^&])(&&)*&[^&\\s]"_s);
    return key.match(text).hasMatch();
}

}  // namespace

// Each shipped translation, brought up to date with the texts of the sources and forms as
// scripts/update-translations.sh does, lacks none of them, and each translation keeps the
// source's placeholders and its access key.
TEST(TranslationFiles, EveryTextHasATranslationWithTheSourcesPlaceholders) {
    for (const QString& language : {u"de"_s, u"es"_s}) {
        const QString shipped =
            QStringLiteral(GANTREL_SOURCE_DIR) + u"/translations/gantrel_"_s + language + u".ts"_s;
        QTemporaryDir dir;
        const QString copy = dir.filePath(u"gantrel_"_s + language + u".ts"_s);
        ASSERT_TRUE(QFile::copy(shipped, copy)) << qPrintable(shipped);
        // The copy takes over the permissions of the shipped file, and lupdate must be able to
        // write to it even if that one is read-only.
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // New texts come in as unfinished, and entries gone from the sources are dropped, so they
        // are not checked.
        lupdate.start(QStringLiteral(GANTREL_LUPDATE_PATH),
                      {u"-silent"_s, u"-no-obsolete"_s, u"-locations"_s, u"none"_s, u"-I"_s,
                       QStringLiteral(GANTREL_SOURCE_DIR) + u"/src"_s,
                       QStringLiteral(GANTREL_SOURCE_DIR) + u"/src"_s, u"-ts"_s, copy});
        ASSERT_TRUE(lupdate.waitForFinished(120000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();

        const QList<Message> messages = ReadMessages(copy);
        // Without this, an unreadable or nearly empty file would pass, having no messages to find
        // problems in.
        ASSERT_GT(messages.size(), 400) << "the texts of the program, every one read";
        QStringList problems;
        for (const Message& message : messages) {
            const QString where = message.context + u": \""_s + message.source + u'"';
            if (message.type == u"unfinished"_s || message.translation.isEmpty()) {
                problems.append(u"not translated: "_s + where);
                continue;
            }
            if (Placeholders(message.source) != Placeholders(message.translation)) {
                problems.append(u"placeholders differ: "_s + where + u" -> \""_s +
                                message.translation + u'"');
            }
            // Only the presence of a key is compared; its letter may differ, as in "&File" and
            // "&Datei".
            if (HasAccessKey(message.source) != HasAccessKey(message.translation)) {
                problems.append(u"access key differs: "_s + where + u" -> \""_s +
                                message.translation + u'"');
            }
        }
        EXPECT_EQ(problems.join(u'\n'), QString()) << qPrintable(language) << ": "
                                                   << problems.size() << " problems";
    }
}
