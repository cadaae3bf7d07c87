#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "exec/ToolGateway.h"
#include "interpret/DiskCheck.h"

namespace gantrel {

struct FeatureContext;
struct GameTable;

// The Result of a check whose console gave no answer.
inline const QString kConsoleSilentCheck =
    QStringLiteral("Not checked: the console did not answer");

// After a transfer that was to put the game `expected` on `target`: the target's game table
// read again (one hdl_toc, shown in the activity view like every command, read by this check
// alone) and what it shows. Empty when the game is there as it should be (its size, type and
// flags as asked); otherwise the Result that says what the disk shows. The table read goes to
// `tableRead`, when given and the disk was read.
QString CheckInstalled(ToolSession& session, const QString& target, const ExpectedGame& expected,
                       const QString& what, GameTable* tableRead = nullptr);

}  // namespace gantrel
