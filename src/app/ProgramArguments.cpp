#include "app/ProgramArguments.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QIODevice>
#include <QUrl>

#include "base/AppPaths.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

const QByteArray kOpenFiles = "open files\n";

// The descriptions are in the user's language; the names of the options and of the argument
// are the same in every language, as a script or a desktop entry gives them.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{
        {u"h"_s, u"help"_s},
        QCoreApplication::translate("ProgramArguments", "Show this help and end.")};
    QCommandLineOption version{
        {u"v"_s, u"version"_s},
        QCoreApplication::translate(
            "ProgramArguments",
            "Show the version of Gantrel and of the hdl_dump in use, and end.")};

    Parser() {
        parser.setApplicationDescription(QCoreApplication::translate(
            "ProgramArguments",
            "Installs PlayStation 2 games onto a PS2 hard disk with hdl_dump."));
        parser.addOption(help);
        parser.addOption(version);
        parser.addPositionalArgument(
            u"images"_s,
            QCoreApplication::translate(
                "ProgramArguments",
                "Disc images to install: one goes to the Install panel, several to the job "
                "queue. A Gantrel already running takes them."),
            u"[images...]"_s);
    }
};

}  // namespace

ProgramArguments ReadProgramArguments(const QStringList& arguments,
                                      const QString& workingDirectory) {
    Parser reading;
    ProgramArguments given;
    // The parser takes the program's name first.
    if (!reading.parser.parse(QStringList{u"gantrel"_s} + arguments)) {
        given.error = reading.parser.errorText();
        return given;
    }
    given.help = reading.parser.isSet(reading.help);
    given.version = reading.parser.isSet(reading.version);
    const QDir folder(workingDirectory);
    for (const QString& argument : reading.parser.positionalArguments()) {
        const QUrl url(argument);
        const QString path =
            argument.startsWith(u"file:"_s) && url.isLocalFile() ? url.toLocalFile() : argument;
        given.files.append(QDir::cleanPath(folder.absoluteFilePath(path)));
    }
    return given;
}

bool AsksForTextOnly(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        if (argument == u"--"_s) {
            return false;  // what follows are files
        }
        if (argument == u"-h"_s || argument == u"--help"_s || argument == u"-v"_s ||
            argument == u"--version"_s || argument == u"-?"_s) {
            return true;
        }
    }
    return false;
}

QString HelpText() {
    Parser reading;
    return reading.parser.helpText();
}

// Kept in English in every language: it goes into fault reports and is read by scripts, and its
// first line is the program's name and version as the package names them.
QString VersionText(const QString& toolPath, bool toolFound, const QString& toolVersionLine) {
    QString text = u"Gantrel "_s + QStringLiteral(GANTREL_VERSION) + u'\n';
    if (!toolFound) {
        return text + ToolFileName() +
               u": not found (looked beside the program, for hdl-dump, and on PATH)\n"_s;
    }
    return text + ToolFileName() + u": "_s + QDir::toNativeSeparators(toolPath) + u" ("_s +
           (toolVersionLine.isEmpty() ? u"its usage text could not be read"_s : toolVersionLine) +
           u")\n"_s;
}

QByteArray OpenFilesMessage(const QStringList& files) {
    QByteArray message = kOpenFiles;
    QDataStream out(&message, QIODevice::Append);
    out.setVersion(QDataStream::Qt_6_0);
    out << files;
    return message;
}

std::optional<QStringList> ReadOpenFilesMessage(const QByteArray& message) {
    if (!message.startsWith(kOpenFiles)) {
        return std::nullopt;
    }
    QDataStream in(message.sliced(kOpenFiles.size()));
    in.setVersion(QDataStream::Qt_6_0);
    QStringList files;
    in >> files;
    if (in.status() != QDataStream::Ok) {
        return std::nullopt;
    }
    return files;
}

}  // namespace gantrel
