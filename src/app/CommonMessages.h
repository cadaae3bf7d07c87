#pragma once

#include <QString>

#include "app/AppPaths.h"

// Message texts that several features show. Texts that name the tool use its file name on this
// platform.
namespace gantrel {

inline QString ToolNotFoundMessage() {
    return ToolFileName() +
           QStringLiteral(
               " was not found. Place it in the same directory as this program and "
               "try again.");
}

}  // namespace gantrel
