/*
 * Tracks whether the listing of the shown target still holds while jobs run. Changing, TableRead
 * and ConsoleLost adjust two flags, and Finish decides from them whether to discard, reread or
 * keep the listing. Begin does not reset the flags, so a second run needs a new object.
 */
#include "jobs/TransferRun.h"

#include "base/FeatureContext.h"
#include "base/MainWindowShell.h"
#include "jobs/StatusWindow.h"
#include "target/PingHost.h"
#include "target/TargetPanel.h"

using namespace Qt::StringLiterals;

namespace gantrel {

TransferRun::TransferRun(FeatureContext& context, StatusWindow& status, TargetPanel& target)
    : m_context(context), m_status(status), m_target(target) {}

void TransferRun::Begin() {
    MainWindowShell& shell = m_context.shell;
    m_networked = !m_target.isLocalTarget();
    shell.SetControlsEnabled(false);
    m_status.LoadEndActions(m_networked);
    m_status.ResetProgress();
    m_status.ShowOver(shell.mainWindow());
    shell.Minimize();
}

void TransferRun::Changing(const QString& target) {
    if (m_target.IsShownTarget(target)) {
        m_shownTableFresh = false;
    }
}

void TransferRun::TableRead(const QString& target, const GameTable& table) {
    // A table that is not shown leaves both flags alone.
    if (m_target.ShowTableRead(target, table)) {
        m_shownTableFresh = true;
        m_shownConsoleLost = false;  // it answers again
    }
}

void TransferRun::ConsoleLost(const QString& target) {
    if (m_target.IsShownTarget(target)) {
        m_shownConsoleLost = true;
    }
}

void TransferRun::EndActions(ToolSession& session) {
    if (m_networked && m_status.PowerOffPs2Checked()) {
        session.HDL_Execute(QStringList{u"poweroff"_s, m_target.Address()});
    }
    // Last, because the console command needs the PC still running.
    m_status.ShutdownOrStandby();
}

void TransferRun::Finish(ToolSession& session) {
    // Loss outranks freshness: TableRead followed by ConsoleLost leaves both flags true, and the
    // listing is discarded without a ping.
    if (m_shownConsoleLost) {
        m_target.DiscardTargetContents();
    } else if (!m_shownTableFresh && PingHost(m_target.Address()) != -1) {
        // A ping result of -1 skips this and keeps the old listing.
        m_target.Refresh(session);
    }
    m_status.hide();
    m_context.shell.ShowFromTray();
}

}  // namespace gantrel
