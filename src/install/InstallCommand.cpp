#include "install/InstallCommand.h"

#include "base/AppPaths.h"

using namespace Qt::StringLiterals;

namespace gantrel {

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
        return ToolFileName() + u" reports "_s + name +
               u" installed, but it could not be checked on the disk: "_s +
               result.mid(kNotChecked.size()) + u'.';
    }
    QString reason = result;
    if (reason.startsWith(u"Error ("_s) && reason.endsWith(u')')) {
        reason = reason.mid(7, reason.size() - 8);
    }
    const bool closed = reason.endsWith(u'.') || reason.endsWith(u'?');
    const QString sentence = reason + (closed ? u""_s : u"."_s);
    const bool interrupted = result == u"Aborted"_s;
    switch (onDisk) {
        case GameOnDisk::Absent:
            return name + u" was not installed: "_s +
                   (interrupted ? u"the installation was interrupted."_s : sentence);
        case GameOnDisk::Listed:
            return (interrupted ? QString(u"Installation of "_s + name + u" was interrupted."_s)
                                : QString(u"Installation of "_s + name + u" failed: "_s + sentence)) +
                   u" The disk lists "_s + name +
                   u" now, but it may be incomplete: delete it before you install it again."_s;
        case GameOnDisk::Unknown:
            break;
    }
    if (interrupted) {
        return u"Installation of "_s + name + u" was interrupted."_s;
    }
    QString text = u"Installation of "_s + name + u" failed: "_s + sentence;
    if (result == u"Error (Must restart hdld_svr.elf)"_s) {
        text += u" The connection to the console was lost: reload hdld_svr.elf on the PS2, then "
                u"refresh the list to see whether a part of "_s +
                name + u" was left on the disk."_s;
    }
    return text;
}

}  // namespace gantrel
