/*
 * Turns the values passed in into argument lists for the tool's install, disc information and dump
 * commands, and into the file name and failure text that go with them; nothing here runs a command
 * or keeps state.
 */
#include "install/InstallCommand.h"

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

QStringList DiscInfoArguments(const QString& source, bool withMediaType) {
    return {withMediaType ? u"cdvd_info2"_s : u"cdvd_info"_s, source};
}

QStringList DumpArguments(const QString& drive, const QString& imagePath) {
    return {u"dump"_s, drive, imagePath};
}

QString ImageFileNameFor(const QString& gameName) {
    QString name = gameName;
    for (QChar& c : name) {
        // Each is replaced one for one, so "A/B" is offered as "A_B.iso"; other characters stay as
        // typed.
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

QString InstallFailureMessage(const QString& name, const QString& result) {
    if (result == u"Aborted"_s) {
        return u"Installation of "_s + name + u" was interrupted."_s;
    }
    QString reason = result;
    if (reason.startsWith(u"Error ("_s) && reason.endsWith(u')')) {
        // "Error (" is 7 characters and the closing bracket one more: "Error (Disk full)" has 17,
        // so 9 are kept from position 7, "Disk full".
        reason = reason.mid(7, reason.size() - 8);
    }
    // A reason that brings its own end mark gets no second one.
    const bool closed = reason.endsWith(u'.') || reason.endsWith(u'?');
    return u"Installation of "_s + name + u" failed: "_s + reason + (closed ? u""_s : u"."_s);
}

}  // namespace gantrel
