#include "interpret/InstallCommand.h"

#include <QCoreApplication>

#include "base/AppPaths.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// HD Loader knows eight compatibility flags.
constexpr int kFlagCount = 8;
constexpr unsigned kAllFlags = (1u << kFlagCount) - 1;

}  // namespace

QStringList InstallArguments(const InstallPieces& pieces) {
    QStringList arguments = {pieces.dvd ? u"inject_dvd"_s : u"inject_cd"_s, pieces.target,
                             pieces.name, pieces.source};
    const QString startup = pieces.startup.trimmed();
    if (!pieces.flags.isEmpty()) {
        arguments << startup << pieces.flags;
    } else if (!startup.isEmpty()) {
        arguments << startup;
    }
    return arguments;
}

std::optional<InstallPieces> ReadInstallArguments(const QStringList& arguments) {
    const QString verb = arguments.value(0).toLower();
    if ((verb != u"inject_dvd"_s && verb != u"inject_cd"_s) || arguments.size() < 4) {
        return std::nullopt;
    }
    InstallPieces pieces{verb == u"inject_dvd"_s, arguments[1], arguments[2], arguments[3], {}, {}};
    for (qsizetype i = 4; i < arguments.size(); ++i) {
        const QString& piece = arguments[i];
        if (piece.startsWith(u'+') || piece.startsWith(u"0x"_s)) {
            pieces.flags = piece;
        } else if (piece.startsWith(u'*') || piece.startsWith(u'@') || piece.startsWith(u'-')) {
            continue;  // DMA mode, slice, hidden: nothing the table shows of the game
        } else if (pieces.startup.isEmpty()) {
            pieces.startup = piece;
        }
    }
    return pieces;
}

std::optional<unsigned> ReadCompatFlags(QStringView text) {
    text = text.trimmed();
    if (text.isEmpty() || text == u"0") {
        return 0u;
    }
    if (text.startsWith(u"0x")) {
        bool ok = false;
        const unsigned bits = text.sliced(2).toUInt(&ok, 16);
        return ok && text.size() > 2 && bits <= kAllFlags ? std::optional(bits) : std::nullopt;
    }
    if (text.startsWith(u'+')) {
        text = text.sliced(1);
    }
    unsigned bits = 0;
    for (const QStringView flag : text.split(u'+')) {
        // One digit each: the flags are numbered 1 to 8.
        if (flag.size() != 1 || flag[0] < u'1' || flag[0] > u'8') {
            return std::nullopt;
        }
        bits |= 1u << (flag[0].unicode() - u'1');
    }
    return bits;
}

QString CompatFlagsText(unsigned bits) {
    QString text;
    for (int flag = 1; flag <= kFlagCount; ++flag) {
        if ((bits & (1u << (flag - 1))) != 0) {
            text += u'+' + QString::number(flag);
        }
    }
    return text;
}

InstallPieces CopyPieces(const QString& title, const QString& listedType,
                         const QString& listedStartup, const QString& listedFlags,
                         const QString& source, const QString& destination) {
    return {listedType.trimmed() != u"CD"_s,
            destination,
            title,
            title + u'@' + source,
            listedStartup,
            CompatFlagsText(ReadCompatFlags(listedFlags).value_or(0))};
}

QStringList DiscInfoArguments(const QString& source, bool withMediaType) {
    return {withMediaType ? u"cdvd_info2"_s : u"cdvd_info"_s, source};
}

QStringList DumpArguments(const QString& drive, const QString& imagePath) {
    return {u"dump"_s, drive, imagePath};
}

QString ImageFileNameFor(const QString& gameName) {
    QString name = gameName;
    for (QChar& c : name) {
        if (c == u'/' || c == u'\\' || c == QChar(0)) {
            c = u'_';
        }
    }
    // Nothing but dots would name a folder.
    if (!name.isEmpty() && name.count(u'.') == name.size()) {
        name.fill(u'_');
    }
    return name + u".iso"_s;
}

QString InstallFailureMessage(const QString& name, const QString& result, GameOnDisk onDisk) {
    // The tool ended well; only the look at the disk afterwards failed.
    static const QString kNotChecked = u"Not checked: "_s;
    if (result.startsWith(kNotChecked)) {
        //: %1 is the tool's file name, %2 the game's name, %3 why the disk could not be read.
        return QCoreApplication::translate(
                   "InstallCommand",
                   "%1 reports %2 installed, but it could not be checked on the disk: %3.")
            .arg(ToolFileName(), name, result.mid(kNotChecked.size()));
    }
    // The Result's words, as a sentence of their own.
    QString reason = result;
    if (reason.startsWith(u"Error ("_s) && reason.endsWith(u')')) {
        reason = reason.mid(7, reason.size() - 8);
    }
    const bool closed = reason.endsWith(u'.') || reason.endsWith(u'?');
    const QString sentence = reason + (closed ? u""_s : u"."_s);
    const bool interrupted = result == u"Aborted"_s;
    switch (onDisk) {
        case GameOnDisk::Absent:
            if (interrupted) {
                //: %1 is the game's name.
                return QCoreApplication::translate(
                           "InstallCommand",
                           "%1 was not installed: the installation was interrupted.")
                    .arg(name);
            }
            //: %1 is the game's name, %2 why, as a sentence ("Insufficient disk space.").
            return QCoreApplication::translate("InstallCommand", "%1 was not installed: %2")
                .arg(name, sentence);
        case GameOnDisk::Listed:
            if (interrupted) {
                //: %1 is the game's name.
                return QCoreApplication::translate(
                           "InstallCommand",
                           "Installation of %1 was interrupted. The disk lists %1 now, but it may "
                           "be incomplete: delete it before you install it again.")
                    .arg(name);
            }
            //: %1 is the game's name, %2 why, as a sentence ("Insufficient disk space.").
            return QCoreApplication::translate(
                       "InstallCommand",
                       "Installation of %1 failed: %2 The disk lists %1 now, but it may be "
                       "incomplete: delete it before you install it again.")
                .arg(name, sentence);
        case GameOnDisk::Unknown:
            break;
    }
    if (interrupted) {
        //: %1 is the game's name.
        return QCoreApplication::translate("InstallCommand", "Installation of %1 was interrupted.")
            .arg(name);
    }
    if (result == u"Error (Must restart hdld_svr.elf)"_s) {
        //: %1 is the game's name, %2 why, as a sentence ("Must restart hdld_svr.elf.").
        return QCoreApplication::translate(
                   "InstallCommand",
                   "Installation of %1 failed: %2 The connection to the console was lost: reload "
                   "hdld_svr.elf on the PS2, then refresh the list to see whether a part of %1 was "
                   "left on the disk.")
            .arg(name, sentence);
    }
    //: %1 is the game's name, %2 why, as a sentence ("Insufficient disk space.").
    return QCoreApplication::translate("InstallCommand", "Installation of %1 failed: %2")
        .arg(name, sentence);
}

}  // namespace gantrel
