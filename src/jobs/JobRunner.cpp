#include "jobs/JobRunner.h"

#include <QFileInfo>
#include <QTreeView>
#include <memory>
#include <utility>

#include "base/AppPaths.h"
#include "base/BalloonNotices.h"
#include "base/CommonMessages.h"
#include "base/DialogService.h"
#include "base/FeatureContext.h"
#include "base/JobList.h"
#include "base/MainWindowShell.h"
#include "base/Settings.h"
#include "base/Topmost.h"
#include "exec/CommandLine.h"
#include "interpret/DiskCheck.h"
#include "interpret/GameTable.h"
#include "interpret/InstallCommand.h"
#include "interpret/RunState.h"
#include "interpret/TitleRules.h"
#include "jobs/InstallCheck.h"
#include "jobs/StatusWindow.h"
#include "jobs/TransferRun.h"
#include "jobs/VerifyStep.h"
#include "jobs/WriteAside.h"
#include "target/PingHost.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// An install or a copy to a disk: a line of the tool that puts a game on `arguments[1]`.
bool WritesGames(const QStringList& arguments) {
    const QString verb = arguments.value(0).toLower();
    return (verb == u"inject_dvd"_s || verb == u"inject_cd"_s) && arguments.size() >= 4;
}

// What a run came to, over the jobs it ran.
struct RunTally {
    int jobs = 0;
    int complete = 0;
    int failed = 0;
    int aborted = 0;

    RunTally(const JobList& list, const QList<int>& ran) : jobs(static_cast<int>(ran.size())) {
        for (int row : ran) {
            if (IsCompleteResult(list.result(row))) {
                ++complete;
            } else if (list.result(row) == u"Aborted"_s) {
                ++aborted;
            } else {
                ++failed;
            }
        }
    }
    // "4 jobs: 3 complete, 1 failed"; what none came to is left out.
    QString summary() const {
        QStringList parts;
        if (complete > 0) {
            //: Jobs of a run of the queue, in "4 jobs: 3 complete, 1 failed".
            parts.append(JobRunner::tr("%1 complete").arg(complete));
        }
        if (failed > 0) {
            parts.append(JobRunner::tr("%1 failed").arg(failed));
        }
        if (aborted > 0) {
            parts.append(JobRunner::tr("%1 aborted").arg(aborted));
        }
        //: Between the parts of "4 jobs: 3 complete, 1 failed".
        const QString joined = parts.join(JobRunner::tr(", "));
        return jobs == 1 ? JobRunner::tr("1 job: %1").arg(joined)
                         : JobRunner::tr("%1 jobs: %2").arg(QString::number(jobs), joined);
    }
};

}  // namespace

JobRunner::JobRunner(FeatureContext& context, QTreeView& list, StatusWindow& status,
                     TargetPanel& target)
    : m_context(context),
      m_list(list),
      m_status(status),
      m_target(target),
      m_verifyChosen(VerifyInstallsChosen) {}

void JobRunner::StartJobQueue() {
    ToolSession session = m_context.gateway.Begin();
    if (!session) {
        return;  // another command has the tool: the click changes nothing
    }
    if (!FileExists(ToolPath())) {
        m_context.dialogs.warning(ToolNotFoundMessage());
        return;
    }
    if (!ClashesAccepted(session)) {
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
        if (!IsCompleteResult(jobs.result(row))) {
            jobs.setResult(row, u"Pending"_s);
        }
    }
    state.transferActive = true;
    state.cancelRequested = false;
    state.singleInstall = false;

    // The rows are counted once: the list cannot lose or gain rows while the window is locked.
    const int count = jobs.count();
    QList<int> ran;
    for (state.currentJob = 1; state.currentJob <= count; ++state.currentJob) {
        if (!IsCompleteResult(jobs.result(state.currentJob))) {
            ran.append(state.currentJob);
            RunJob(session, run, state.currentJob);
        }
        if (state.cancelRequested) {
            // A job that is complete (in an earlier run, or this one's before the cancel took
            // effect) stays complete: marked "Aborted" it would be installed a second time at
            // the next start.
            for (int row = state.currentJob; row <= count; ++row) {
                if (!IsCompleteResult(jobs.result(row))) {
                    jobs.setResult(row, u"Aborted"_s);
                }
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
    // What the run came to, once the main window is back: in a message, and as a notice where
    // the desktop shows them. A cancelled run ends as the user asked; it is not summed up.
    if (!state.cancelRequested && !ran.isEmpty()) {
        const RunTally tally(jobs, ran);
        NotifyByBalloon(m_context.notices, tally.summary());
        m_context.dialogs.message({tally.summary(), tally.complete == tally.jobs
                                                        ? MessageIcon::Information
                                                        : MessageIcon::Warning});
    }
    // A game that did not arrive whole is told, not only written in its row; after the run,
    // so that no message holds up the jobs after it.
    for (const QString& warning : std::exchange(m_verifyWarnings, {})) {
        m_context.dialogs.warning(warning);
    }
}

// Jobs that would end up with a title, or a partition name, that another job or a game on
// the same disk has would fail half-way through the queue, or leave two games the tool cannot
// tell apart: the user hears of them before anything runs, and decides.
bool JobRunner::ClashesAccepted(ToolSession& session) {
    const JobList& jobs = m_context.jobs;
    QList<PlannedTitle> planned;
    QStringList targets;
    for (int row = 1; row <= jobs.count(); ++row) {
        if (IsCompleteResult(jobs.result(row))) {
            continue;
        }
        const QStringList arguments = SplitArguments(jobs.commandLine(row));
        if (!WritesGames(arguments)) {
            continue;
        }
        const QString startup =
            arguments.value(4).isEmpty() ? jobs.text(row, JobList::Startup) : arguments.value(4);
        //: Names a job of the queue in the sentence that tells of a clash of titles.
        planned.append({arguments[1], arguments[2], startup, tr("job %1").arg(row)});
        if (!targets.contains(arguments[1])) {
            targets.append(arguments[1]);
        }
    }
    if (planned.isEmpty()) {
        return true;
    }
    QList<PlannedTitle> onTargets;
    for (const QString& target : targets) {
        // A console that does not answer is not waited for here; its job will tell.
        if (ParseIPv4Address(target) && PingHost(target) == -1) {
            continue;
        }
        // Read for this check alone: a console that refuses it is told by its job.
        const GameTable table = ParseGameTable(
            session.HDL_Command(QStringList{u"hdl_toc"_s, target}, ToolGateway::Reading::ShownOnly)
                .listing);
        for (const GameRow& game : table.games) {
            onTargets.append({target, game.title, game.startup, u'"' + game.title + u'"'});
        }
    }
    const QList<TitleClash> clashes =
        FindTitleClashes(planned, onTargets, GenerationOf(m_context.gateway.toolInfo().version()));
    if (clashes.isEmpty()) {
        return true;
    }
    QString text = tr("Some jobs would clash on the disk:") + u"\n\n"_s;
    for (qsizetype i = 0; i < clashes.size() && i < 10; ++i) {
        text += clashes[i].reason + u"\n\n"_s;
    }
    if (clashes.size() > 10) {
        //: After the first ten clashes of titles: the number of those not listed.
        text += tr("... and %1 more.").arg(clashes.size() - 10) + u"\n\n"_s;
    }
    text += tr("Start the job queue anyway?");
    return m_context.dialogs.message({text, MessageIcon::Warning, MessageButtons::YesNo}) ==
           MessageAnswer::Yes;
}

void JobRunner::RunJob(ToolSession& session, TransferRun& run, int job) {
    JobList& jobs = m_context.jobs;
    RunState& state = m_context.runState;
    m_list.setCurrentIndex(jobs.index(job - 1, 0));
    m_status.ShowJob(
        jobs.commandLine(job),
        tr("Currently on Job %1 of %2").arg(QString::number(job), QString::number(jobs.count())));
    m_status.ResetJobProgress();
    jobs.setResult(job, u"Active"_s);
    state.commandFinished = false;
    state.transferOutcome.clear();
    const QStringList arguments = SplitArguments(jobs.commandLine(job));
    if (WritesGames(arguments)) {
        run.Changing(arguments[1]);
    }
    // Made before the transfer: an install's image is read for its digest while the tool
    // reads it anyway.
    std::unique_ptr<VerifyStep> verify =
        WritesGames(arguments) && m_verifyChosen() ? VerifyStep::For(arguments) : nullptr;
    // An image file is written aside and takes the chosen file's place only when complete;
    // the line as stored, shown and edited names the chosen file.
    const std::unique_ptr<WriteAside> aside =
        WriteAside::For(arguments, jobs.text(job, JobList::Destination));
    if (aside && !aside->ready()) {
        jobs.setResult(job, u"Error (Folder not writable)"_s);
        return;
    }
    const CommandResult result = session.HDL_Command(aside ? aside->arguments() : arguments);
    // A job the tool was never given (a verb it lacks, a tool that could not start) still ends
    // with a Result; the Result of a cancelled one is written by the caller.
    if (jobs.result(job) == u"Active"_s && !state.cancelRequested && !result.started) {
        jobs.setResult(job, u"Error (Not run)"_s);
    }
    if (jobs.result(job) == u"Error (Must restart hdld_svr.elf)"_s && WritesGames(arguments)) {
        run.ConsoleLost(arguments[1]);
    }
    // A cancel that came when the tool had finished anyway (it ignores the interrupt while it
    // waits on the network) leaves a job the disk may list: the disk tells.
    if (state.cancelRequested) {
        const bool mayHaveFinished = result.started && !result.crashed &&
                                     (result.exitCode == 0 || jobs.result(job) == u"Complete"_s);
        if (mayHaveFinished && WritesGames(arguments)) {
            jobs.setResult(job, CheckJobOnDisk(session, run, arguments).isEmpty() ? u"Complete"_s
                                                                                  : u"Aborted"_s);
        }
        return;
    }
    if (aside && jobs.result(job) == u"Complete"_s && !result.stopped) {
        const QString notInPlace = aside->PutInPlace();
        if (!notInPlace.isEmpty()) {
            jobs.setResult(job, notInPlace);
        }
    }
    if (jobs.result(job) == u"Complete"_s) {
        GameTable table;
        const QString seen = CheckJobOnDisk(session, run, arguments, &table);
        if (!seen.isEmpty()) {
            jobs.setResult(job, seen);
        } else if (m_verifyChosen()) {
            // Chosen during the transfer: the image's digest is worked out alongside.
            if (!verify) {
                verify = VerifyStep::For(arguments);
            }
            if (verify) {
                // The row stays "Complete" while the game is read back: a crash meanwhile
                // leaves a game installed, which a later start must not install twice.
                jobs.setResult(job,
                               verify->Run(session, m_status, {job, jobs.count(), true}, table));
                if (const QString failed = verify->failureMessage(); !failed.isEmpty()) {
                    m_verifyWarnings.append(failed);
                }
            }
        }
    }
}

// A job that puts a game on a disk is "Complete" only when the disk then lists it as the line
// that ran asked: its game table is read again, for the game that line names (its target,
// title, media type and flags, whatever the row says). The table read is shown when it is the
// target the main window shows.
QString JobRunner::CheckJobOnDisk(ToolSession& session, TransferRun& run,
                                  const QStringList& arguments, GameTable* tableRead) {
    const std::optional<InstallPieces> pieces = ReadInstallArguments(arguments);
    if (!pieces) {
        return QString();
    }
    GameTable table;
    const QString seen = CheckInstalled(
        session, pieces->target, ExpectedFromInstall(*pieces),
        pieces->source.contains(u'@') && !QFileInfo(pieces->source).exists() ? u"copy"_s
                                                                             : u"install"_s,
        &table);
    run.TableRead(pieces->target, table);
    if (seen == kConsoleSilentCheck) {
        run.ConsoleLost(pieces->target);
    }
    if (tableRead != nullptr) {
        *tableRead = table;
    }
    return seen;
}

}  // namespace gantrel
