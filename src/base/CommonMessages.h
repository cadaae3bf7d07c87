#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QStringList>

#include "base/AppPaths.h"

// Texts that several features show. Texts that name the tool use its file name on this
// platform.
namespace gantrel {

// The caption of the Browse panel: "Browse, Backup, and Delete - N Games", "- 1 Game".
inline QString BrowseFrameCaption(int games) {
    if (games == 1) {
        return QCoreApplication::translate("CommonMessages", "Browse, Backup, and Delete - 1 Game");
    }
    return QCoreApplication::translate("CommonMessages", "Browse, Backup, and Delete - %1 Games")
        .arg(QString::number(games));
}

// A read that printed nothing for the answer timeout and was stopped: a console that does not
// answer, or a disk, drive or image the tool gave no answer about.
inline QString NoAnswerMessage(const QString& what, bool console, int seconds) {
    const QString waited = QString::number(seconds);
    if (console) {
        //: %1 is the console's address, %2 the tool's file name, %3 a number of seconds.
        return QCoreApplication::translate(
                   "CommonMessages",
                   "The PS2 console at %1 does not answer: %2 waited %3 seconds and was stopped. "
                   "Make sure that the console is running hdld_svr.elf and try again.")
            .arg(what, ToolFileName(), waited);
    }
    //: %1 is the tool's file name, %2 the disk, drive or image it was asked about, %3 a number
    //: of seconds.
    return QCoreApplication::translate("CommonMessages",
                                       "%1 gave no answer about %2 for %3 seconds and was stopped.")
        .arg(ToolFileName(), what, waited);
}

// Where the tool was looked for, and what to do: a program the user chose that is not there,
// or none found beside the program or on PATH.
inline QString ToolNotFoundMessage() {
    const QString chosen = ChosenToolPath();
    if (!chosen.isEmpty()) {
        return QCoreApplication::translate(
                   "CommonMessages",
                   "The hdl_dump program chosen in Settings & Tools was not found: %1\n\nChoose "
                   "it again on the HDL_Dump tab, or empty the choice to let Gantrel look for it "
                   "beside itself and on PATH.")
            .arg(QDir::toNativeSeparators(chosen));
    }
    const QStringList names = ToolFileNames();
    QString looked = names.value(0);
    for (qsizetype i = 1; i < names.size(); ++i) {
        //: Two of the file names the tool is looked for under: "hdl_dump and hdl-dump".
        looked = QCoreApplication::translate("CommonMessages", "%1 and %2").arg(looked, names[i]);
    }
    //: %1 is the tool's file name, %2 the names it was looked for under, %3 the program's folder.
    return QCoreApplication::translate(
               "CommonMessages",
               "%1 was not found. Gantrel looked for %2 in its own folder (%3) and on PATH.\n\n"
               "hdl_dump comes from https://github.com/ps2homebrew/hdl-dump. Put it in one of "
               "those places under one of those names, or choose the program on the HDL_Dump tab "
               "of Settings & Tools, and try again.")
        .arg(ToolFileName(), looked, QDir::toNativeSeparators(AppDir()));
}

}  // namespace gantrel
