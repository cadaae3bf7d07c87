#include "jobs/InstallCheck.h"

#include "base/FeatureContext.h"
#include "interpret/DiskCheck.h"
#include "interpret/GameTable.h"
#include "target/PingHost.h"

using namespace Qt::StringLiterals;

namespace gantrel {

QString CheckInstalled(ToolSession& session, const QString& target, const ExpectedGame& expected,
                       const QString& what, GameTable* tableRead) {
    // The table is read for this check alone: no window reads it as an answer of its own, and
    // a console that refuses it is this check's to tell.
    const CommandResult read =
        session.HDL_Command(QStringList{u"hdl_toc"_s, target}, ToolGateway::Reading::ShownOnly);
    if (read.timedOut) {
        return ParseIPv4Address(target) ? kConsoleSilentCheck
                                        : u"Not checked: the disk did not answer"_s;
    }
    const GameTable table = ParseGameTable(read.listing);
    if (!read.started || read.failed() || !table.diskRead()) {
        return u"Not checked: the disk could not be read"_s;
    }
    if (tableRead != nullptr) {
        *tableRead = table;
    }
    return CheckGameOnDisk(table, expected, what);
}

}  // namespace gantrel
