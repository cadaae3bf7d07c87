/*
 * Turns a list of image files into install jobs, one image at a time. AddImages asks the tool
 * about each path, parses the listing, and then either adds a job or keeps a line saying why the
 * image was left out. Names, start-up files and media types come from the tool's answer, with the
 * file name and the panel's choices filling the gaps. Added jobs and failures are reported only
 * after the loop, so a cancelled run still reports what it did. The folder helpers judge files by
 * suffix alone and never open them.
 */
#include "install/BatchAdd.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <algorithm>

#include "base/BalloonNotices.h"
#include "base/DialogService.h"
#include "base/FeatureContext.h"
#include "base/JobList.h"
#include "base/Settings.h"
#include "exec/CommandLine.h"
#include "install/BatchProgress.h"
#include "interpret/DiscInfo.h"
#include "interpret/FailureTexts.h"
#include "interpret/InstallCommand.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// Written without the dot, as QFileInfo::suffix gives them: the part after the last dot, so
// "game.v1.ISO" yields "ISO".
const QStringList kImageSuffixes = {u"iso"_s, u"cue"_s, u"nrg"_s, u"gi"_s, u"iml"_s};

// At most this many files are named in the closing message; the rest are counted.
constexpr int kNamedFailures = 15;

// The order of the tests decides the text shown: a recognised refusal comes first, then a timeout,
// then whatever the tool said last. The last line stands in for an empty listing, so a refusal
// found only there is still recognised.
QString FailureReason(const CommandResult& result) {
    const QString text = result.listing.isEmpty() ? result.lastLine : result.listing;
    if (SaysNotPs2Disc(text) || SaysBadIsofs(text)) {
        //: Why an image was not added, shown in brackets after its path.
        return QCoreApplication::translate("BatchAdd", "not a PS2 game disc");
    }
    // Tested before the last line is used, so a read that ran out of time is told as a timeout
    // even when some output had arrived.
    if (result.timedOut) {
        //: Why an image was not added, shown in brackets after its path.
        return QCoreApplication::translate("BatchAdd", "no answer within %1 seconds")
            .arg(AnswerTimeoutSeconds());
    }
    if (!result.lastLine.isEmpty()) {
        return result.lastLine;
    }
    //: Why an image was not added, shown in brackets after its path.
    return QCoreApplication::translate("BatchAdd", "the tool gave no answer");
}

// Expects at least one failure. With 17 of them, 15 are named and the closing line reads "... and
// 2 more."
QString FailureMessage(const QStringList& failures) {
    QString text =
        (failures.size() == 1
             ? QCoreApplication::translate("BatchAdd", "This file was not added to the job queue:")
             : QCoreApplication::translate("BatchAdd",
                                           "These files were not added to the job queue:")) +
        u"\n\n"_s;
    for (qsizetype i = 0; i < failures.size() && i < kNamedFailures; ++i) {
        text += failures[i] + u'\n';
    }
    if (failures.size() > kNamedFailures) {
        text += QCoreApplication::translate("BatchAdd", "... and %1 more.")
                    .arg(failures.size() - kNamedFailures) +
                u'\n';
    }
    return text.trimmed();
}

}  // namespace

BatchAdd::BatchAdd(FeatureContext& context, QWidget& window)
    : m_context(context), m_window(window) {}

bool BatchAdd::IsImageFile(const QString& path) {
    return kImageSuffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

QStringList BatchAdd::ImagesIn(const QString& folder) {
    QStringList images;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Readable | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (IsImageFile(entry.fileName())) {
            images.append(entry.filePath());
        }
    }
    QCollator order;
    order.setNumericMode(true);  // "Disc 2" before "Disc 10"
    // Whole paths are compared, but all share the folder's prefix, so the file names decide.
    std::sort(images.begin(), images.end(), order);
    return images;
}

int BatchAdd::AddImages(ToolSession& session, const QStringList& files, const Choices& choices) {
    QProgressDialog progress(tr("Reading the images..."), tr("Cancel"), 0,
                             static_cast<int>(files.size()), &m_window);
    progress.setObjectName(QString::fromLatin1(kProgressName));
    progress.setWindowTitle(u"Gantrel"_s);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);  // shown at once: many images take a while
    // The dialog would otherwise reset and hide itself on reaching its maximum; here it is closed
    // explicitly after the loop.
    progress.setAutoReset(false);
    progress.setAutoClose(false);

    BatchProgress steps(progress);

    const bool withMediaType = session.ToolHas(u"cdvd_info2"_s);
    QStringList failures;
    int added = 0;
    const JobListBatch batch(m_context.jobs);  // saved now and then, not at every row
    for (qsizetype i = 0; i < files.size(); ++i) {
        // Cancel takes effect between images: one already being read is still queued or listed as
        // a failure.
        if (progress.wasCanceled()) {
            break;
        }
        const QString& path = files[i];
        steps.step(static_cast<int>(i),
                   tr("Reading %1 of %2: %3")
                       .arg(QString::number(i + 1), QString::number(files.size()),
                            QFileInfo(path).fileName()));
        const CommandResult result = session.HDL_Command(DiscInfoArguments(path, withMediaType));
        const std::optional<DiscInfo> info = ParseDiscInfo(result.listing);
        // A listing that parses is still refused when it carries one of the tool's complaints.
        if (!info || SaysNotPs2Disc(result.listing) || SaysBadIsofs(result.listing)) {
            failures.append(QDir::toNativeSeparators(path) + u" ("_s + FailureReason(result) +
                            u')');
            continue;
        }
        const QString name = info->name.isEmpty() ? NameFromImageFile(path) : info->name;
        // Each image is installed as the type the tool read from it; the panel's type is for
        // an image whose type it could not tell.
        const QString type =
            info->media == DiscMedia::Unknown ? choices.type : MediaTypeEntry(info->media);
        // Follows the same condition as the type text above, so the job's row and its command line
        // agree on the medium.
        const bool dvd =
            info->media == DiscMedia::Unknown ? choices.dvd : info->media == DiscMedia::Dvd;
        const InstallPieces pieces{dvd, choices.target, name, path, info->startup, choices.flags};
        m_context.jobs.AddJob(
            {u"Install"_s, path, choices.target, name, info->startup, type, choices.flags},
            JoinArguments(InstallArguments(pieces)));
        ++added;
    }
    steps.finish(static_cast<int>(files.size()));
    // Closed before the balloon and the warning, so the window-modal progress does not linger
    // behind them.
    progress.close();
    if (added > 0) {
        NotifyByBalloon(m_context.notices, added == 1
                                               ? tr("Job added to job queue")
                                               : tr("%1 jobs added to job queue").arg(added));
    }
    if (!failures.isEmpty()) {
        m_context.dialogs.warning(FailureMessage(failures));
    }
    return added;
}

}  // namespace gantrel
