#include "jobs/InstallCheck.h"

#include "base/FeatureContext.h"
#include "install/DiskCheck.h"
#include "interpret/GameTable.h"
#include "interpret/RunState.h"

using namespace Qt::StringLiterals;

namespace gantrel {

QString CheckInstalled(FeatureContext& context, ToolSession& session, const QString& target,
                       const ExpectedGame& expected, const QString& what) {
    // The table is read for this check alone: it is no transfer output, and no window shows it.
    RunState& state = context.runState;
    const bool transfer = state.transferActive;
    const bool tocQuery = state.tocQuery;
    state.transferActive = false;
    state.tocQuery = false;
    const CommandResult read = session.HDL_Command(QStringList{u"hdl_toc"_s, target});
    state.transferActive = transfer;
    state.tocQuery = tocQuery;
    const GameTable table = ParseGameTable(read.listing);
    if (!read.started || read.failed() || !table.space) {
        return u"Not checked: the disk could not be read"_s;
    }
    return CheckGameOnDisk(table, expected, what);
}

}  // namespace gantrel
