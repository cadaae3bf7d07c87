#pragma once

#include <QString>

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

inline QString ToolNotFoundMessage() {
    return ToolFileName() +
           QStringLiteral(
               " was not found. Place it in the same directory as this program and "
               "try again.");
}

}  // namespace gantrel
