#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "exec/ToolGateway.h"
#include "install/DiskCheck.h"

namespace gantrel {

struct FeatureContext;

// After a transfer that was to put the game `expected` on `target`: the target's game table
// read again (one hdl_toc, shown in the activity view like every command) and what it shows.
// Empty when the game is there as it should be (its size, type and flags as asked); otherwise
// the Result that says what the disk shows.
QString CheckInstalled(FeatureContext& context, ToolSession& session, const QString& target,
                       const ExpectedGame& expected, const QString& what);

}  // namespace gantrel
