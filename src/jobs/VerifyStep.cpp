#include "jobs/VerifyStep.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "base/AppPaths.h"
#include "base/DialogService.h"
#include "base/FeatureContext.h"
#include "base/MainWindowShell.h"
#include "base/Settings.h"
#include "interpret/DiskCheck.h"
#include "interpret/GameTable.h"
#include "interpret/InstallCommand.h"
#include "interpret/RunState.h"
#include "interpret/TransferProgress.h"
#include "jobs/FileDigest.h"
#include "jobs/JobTexts.h"
#include "jobs/StatusWindow.h"
#include "jobs/TransferRun.h"
#include "target/TargetPanel.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

QString TaskText(const StatusPlace& place) {
    return QCoreApplication::translate("VerifyStep", "Currently on Job %1 of %2")
        .arg(QString::number(place.job), QString::number(place.jobs));
}

// The read-back as a phase of its own in the status window: the window's caption of the job
// names it, its bar, speed and time left follow the tool's reports; the overall bar stays
// where the job's transfer left it.
void ShowReadBackIn(GameVerifier& verifier, StatusWindow& status, const StatusPlace& place) {
    verifier.setOnPhase([&status, task = TaskText(place)](const QString& caption) {
        status.ShowJob(caption, task);
        status.ResetJobProgress();
    });
    verifier.setOnProgress([&status, place](const ProgressReport& report) {
        ProgressDisplay display =
            MakeProgressDisplay(report, place.jobs, place.job, place.queue, status.isMinimized());
        if (place.queue) {
            ProgressReport done = report;
            done.percent = 100;
            done.percentText = u"100"_s;
            const ProgressDisplay transferred =
                MakeProgressDisplay(done, place.jobs, place.job, true, false);
            display.overall = transferred.overall;
            display.overallCaption = transferred.overallCaption;
        }
        status.ShowProgress(display);
    });
}

// A path as the tool reads it: a relative one lies in the folder the tool runs in.
QString AsTheToolReadsIt(const QString& path) {
    return QDir::cleanPath(QDir(ToolWorkingDir()).absoluteFilePath(path));
}

}  // namespace

bool VerifyInstallsChosen() {
    return ReadSetting(SettingKey::VerifyInstalls).trimmed() == u"1"_s;
}

std::unique_ptr<VerifyStep> VerifyStep::For(const QStringList& arguments) {
    const std::optional<InstallPieces> pieces = ReadInstallArguments(arguments);
    if (!pieces) {
        return nullptr;
    }
    std::unique_ptr<VerifyStep> step(new VerifyStep);
    step->m_target = pieces->target;
    step->m_title = pieces->name;
    const QString image = AsTheToolReadsIt(pieces->source);
    const qsizetype at = pieces->source.lastIndexOf(u'@');
    if (QFileInfo(image).isFile()) {
        step->m_image = image;
        // Read while the tool reads it for the install: ready, or nearly, when it is needed.
        step->m_imageDigest = std::make_shared<FileDigest>(image, FileDigest::Extent::Whole);
    } else if (at > 0 && at + 1 < pieces->source.size()) {
        step->m_copy = true;
        step->m_sourceTitle = pieces->source.left(at);
        step->m_source = pieces->source.mid(at + 1);
    } else {
        return nullptr;  // a drive's disc: nothing to compare with
    }
    return step;
}

VerifyStep::~VerifyStep() = default;

QString VerifyStep::Run(ToolSession& session, StatusWindow& status, const StatusPlace& place,
                        const GameTable& table) {
    GameVerifier verifier(session);
    ShowReadBackIn(verifier, status, place);
    if (m_copy) {
        const std::optional<GameRow> listed = ListedGame(table, m_title);
        m_outcome = verifier.VerifyCopy(m_source, m_sourceTitle, m_target, m_title,
                                        listed ? listed->sizeKB * 1024 : 0);
    } else {
        m_outcome = verifier.VerifyAgainstImage(m_target, m_title, {m_image, {}, m_imageDigest});
    }
    m_imageDigest.reset();
    m_ran = true;
    return m_outcome.result();
}

QString VerifyStep::failureMessage() const {
    if (!m_ran || m_outcome.kind != VerifyOutcome::Kind::Differs) {
        return QString();
    }
    return VerifyFailedMessage(m_title, m_target,
                               m_copy ? m_source : QDir::toNativeSeparators(m_image), m_outcome,
                               m_copy ? VerifiedAfter::Copy : VerifiedAfter::Install);
}

std::optional<VerifyOutcome> VerifyGameAgainstImage(FeatureContext& context, StatusWindow& status,
                                                    TargetPanel& target, const QString& title,
                                                    const QString& imagePath) {
    ToolSession session = context.gateway.Begin();
    if (!session) {
        return std::nullopt;  // another command has the tool: the click changes nothing
    }
    RunState& state = context.runState;
    const QString where = target.TargetArgument();
    TransferRun run(context, status, target);
    // Like Install Now's transfer: no job row is written, Cancel stops the tool.
    state.singleInstall = true;
    //: In the status window while a game is read back. %1: the game's title.
    status.ShowJob(QCoreApplication::translate("VerifyStep", "Verifying %1").arg(title),
                   TaskText({}));
    run.Begin();
    state.transferActive = true;
    state.commandFinished = true;
    state.cancelRequested = false;
    state.transferOutcome.clear();

    GameVerifier verifier(session);
    ShowReadBackIn(verifier, status, {});
    const VerifyOutcome outcome = verifier.VerifyAgainstImage(where, title, {imagePath, {}, {}});

    state.singleInstall = false;
    context.shell.SetControlsEnabled(true);
    run.ChangesNothing();
    run.Finish(session);
    state.transferActive = false;

    const QString image = QDir::toNativeSeparators(imagePath);
    switch (outcome.kind) {
        case VerifyOutcome::Kind::Cancelled:
            break;
        case VerifyOutcome::Kind::Verified:
            //: %1: the game's title, %2: the console's address or the disk's device, %3: the
            //: image file.
            context.dialogs.message(
                {QCoreApplication::translate(
                     "VerifyStep", "\"%1\" on %2 is the image %3 byte for byte: verified.")
                     .arg(title, where, image),
                 MessageIcon::Information});
            break;
        case VerifyOutcome::Kind::Differs:
            context.dialogs.warning(
                VerifyFailedMessage(title, where, image, outcome, VerifiedAfter::Nothing));
            break;
        default:
            //: %1: the game's title, %2: the console's address or the disk's device, %3: the
            //: image file, %4: why (the tool's own words, where it said why).
            context.dialogs.warning(
                QCoreApplication::translate(
                    "VerifyStep", "\"%1\" on %2 could not be verified against the image %3: %4.")
                    .arg(title, where, image, DisplayedVerifyReason(outcome.reason())));
            break;
    }
    return outcome;
}

}  // namespace gantrel
