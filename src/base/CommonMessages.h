#pragma once

#include <QString>

#include "base/AppPaths.h"

// Texts that several features show. Texts that name the tool use its file name on this
// platform.
namespace gantrel {

// The caption of the Browse panel: "Browse, Backup, and Delete - N Games".
inline QString BrowseFrameCaption(int games) {
    return QStringLiteral("Browse, Backup, and Delete - ") + QString::number(games) +
           QStringLiteral(" Games");
}

inline QString ToolNotFoundMessage() {
    return ToolFileName() +
           QStringLiteral(
               " was not found. Place it in the same directory as this program and "
               "try again.");
}

}  // namespace gantrel
