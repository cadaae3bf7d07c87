#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "exec/ToolGateway.h"

namespace gantrel {

struct FeatureContext;

// After a transfer that was to put `title` on `target`: the target's game table read again
// (one hdl_toc, shown in the activity view like every command) and what it shows. Empty when
// the game is there as it should be; otherwise the Result that says what the disk shows.
QString CheckInstalled(FeatureContext& context, ToolSession& session, const QString& target,
                       const QString& title, std::optional<qint64> expectedKB, const QString& what);

}  // namespace gantrel
