#include "jobs/JobRunner.h"

#include <QTreeView>

#include "base/AppPaths.h"
#include "base/CommonMessages.h"
#include "base/DialogService.h"
#include "base/FeatureContext.h"
#include "base/JobList.h"
#include "base/MainWindowShell.h"
#include "base/Settings.h"
#include "base/Topmost.h"
#include "interpret/RunState.h"
#include "jobs/StatusWindow.h"
#include "jobs/TransferRun.h"

using namespace Qt::StringLiterals;

namespace gantrel {

JobRunner::JobRunner(FeatureContext& context, QTreeView& list, StatusWindow& status,
                     TargetPanel& target)
    : m_context(context), m_list(list), m_status(status), m_target(target) {}

void JobRunner::StartJobQueue() {
    ToolSession session = m_context.gateway.Begin();
    if (!session) {
        return;  // another command has the tool: the click changes nothing
    }
    if (!FileExists(ToolPath())) {
        m_context.dialogs.warning(ToolNotFoundMessage());
        return;
    }
    JobList& jobs = m_context.jobs;
    RunState& state = m_context.runState;
    TransferRun run(m_context, m_status, m_target);
    run.Begin();
    if (ReadSetting(SettingKey::StayOnTop) == u"1"_s) {
        SetTopmost(m_status);
    }
    for (int row = 1; row <= jobs.count(); ++row) {
        if (jobs.result(row) != u"Complete"_s) {
            jobs.setResult(row, u"Pending"_s);
        }
    }
    state.transferActive = true;
    state.cancelRequested = false;
    state.singleInstall = false;

    // The rows are counted once: the list cannot lose or gain rows while the window is locked.
    const int count = jobs.count();
    for (state.currentJob = 1; state.currentJob <= count; ++state.currentJob) {
        if (jobs.result(state.currentJob) != u"Complete"_s) {
            RunJob(session, state.currentJob);
        }
        if (state.cancelRequested) {
            for (int row = state.currentJob; row <= count; ++row) {
                jobs.setResult(row, u"Aborted"_s);
            }
            break;
        }
    }

    state.transferActive = false;
    m_context.shell.SetControlsEnabled(true);
    if (!state.cancelRequested) {
        run.EndActions(session);
    }
    run.Finish(session);
}

void JobRunner::RunJob(ToolSession& session, int job) {
    JobList& jobs = m_context.jobs;
    RunState& state = m_context.runState;
    m_list.setCurrentIndex(jobs.index(job - 1, 0));
    m_status.ShowJob(jobs.commandLine(job), u"Currently on Job "_s + QString::number(job) +
                                                u" of "_s + QString::number(jobs.count()));
    m_status.ResetJobProgress();
    jobs.setResult(job, u"Active"_s);
    state.commandFinished = false;
    state.transferOutcome.clear();
    const CommandResult result = session.HDL_Command(jobs.commandLine(job));
    // A job the tool was never given (a verb it lacks, a tool that could not start) still ends
    // with a Result; the Result of a cancelled one is written by the caller.
    if (jobs.result(job) == u"Active"_s && !state.cancelRequested && !result.started) {
        jobs.setResult(job, u"Error (Not run)"_s);
    }
}

}  // namespace gantrel
