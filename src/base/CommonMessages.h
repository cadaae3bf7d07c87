#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

#include "base/AppPaths.h"

// Texts that several features show. Texts that name the tool use its file name on this
// platform.
namespace gantrel {

// The caption of the Browse panel: "Browse, Backup, and Delete - N Games", "- 1 Game".
inline QString BrowseFrameCaption(int games) {
    return QStringLiteral("Browse, Backup, and Delete - ") + QString::number(games) +
           (games == 1 ? QStringLiteral(" Game") : QStringLiteral(" Games"));
}

// A read that printed nothing for the answer timeout and was stopped: a console that does not
// answer, or a disk, drive or image the tool gave no answer about.
inline QString NoAnswerMessage(const QString& what, bool console, int seconds) {
    const QString waited = QString::number(seconds) + QStringLiteral(" seconds");
    if (console) {
        return QStringLiteral("The PS2 console at ") + what +
               QStringLiteral(" does not answer: ") + ToolFileName() +
               QStringLiteral(" waited ") + waited +
               QStringLiteral(
                   " and was stopped. Make sure that the console is running hdld_svr.elf and "
                   "try again.");
    }
    return ToolFileName() + QStringLiteral(" gave no answer about ") + what +
           QStringLiteral(" for ") + waited + QStringLiteral(" and was stopped.");
}

// Where the tool was looked for, and what to do: a program the user chose that is not there,
// or none found beside the program or on PATH.
inline QString ToolNotFoundMessage() {
    const QString chosen = ChosenToolPath();
    if (!chosen.isEmpty()) {
        return QStringLiteral("The hdl_dump program chosen in Settings & Tools was not found: ") +
               QDir::toNativeSeparators(chosen) +
               QStringLiteral(
                   "\n\nChoose it again on the HDL_Dump tab, or empty the choice to let "
                   "Gantrel look for it beside itself and on PATH.");
    }
    const QStringList names = ToolFileNames();
    return ToolFileName() + QStringLiteral(" was not found. Gantrel looked for ") +
           names.join(QStringLiteral(" and ")) + QStringLiteral(" in its own folder (") +
           QDir::toNativeSeparators(AppDir()) +
           QStringLiteral(
               ") and on PATH.\n\nhdl_dump comes from https://github.com/ps2homebrew/hdl-dump. "
               "Put it in one of those places under one of those names, or choose the program "
               "on the HDL_Dump tab of Settings & Tools, and try again.");
}

}  // namespace gantrel
