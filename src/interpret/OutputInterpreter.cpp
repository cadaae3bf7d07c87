#include "interpret/OutputInterpreter.h"

#include "base/AppPaths.h"
#include "base/DialogService.h"
#include "base/JobList.h"
#include "interpret/ConnectionFailure.h"
#include "interpret/DeviceListing.h"
#include "interpret/DiscInfo.h"
#include "interpret/FailureTexts.h"
#include "interpret/GameTable.h"
#include "interpret/InterpreterSink.h"
#include "interpret/RunState.h"
#include "interpret/TransferProgress.h"

using namespace Qt::StringLiterals;

namespace gantrel {

OutputInterpreter::OutputInterpreter(RunState& state, JobList& jobs, DialogService& dialogs,
                                     InterpreterSink& sink)
    : m_state(state), m_jobs(jobs), m_dialogs(dialogs), m_sink(sink) {}

void OutputInterpreter::InterpretToolOutput(QStringView chunk) {
    // Most of a transfer's output: a report and nothing else, read the short way (no failure
    // text can be in it, and no other block is waiting for an answer).
    if (m_state.transferActive && !m_state.discInfoQuery && !m_state.tocQuery &&
        IsPlainProgressReport(chunk)) {
        TransferBlock(chunk, true);
        return;
    }
    if (IsConnectionFailure(chunk)) {
        if (m_state.transferActive) {
            // A queue job's row says it; Install Now tells it in its closing message, which
            // names the game and what became of it.
            RecordTransferOutcome(u"Error (Must restart hdld_svr.elf)"_s);
        } else {
            critical(tr("An error has occurred and you must reload hdld_svr.elf on PS2."));
        }
        return;
    }
    if ((m_state.hddQuery || m_state.opticalQuery) && DeviceListingBlock(chunk)) {
        return;
    }
    if (m_state.toolsHddQuery) {
        ToolsDiskListingBlock(chunk);
    }
    if (m_state.transferActive && TransferBlock(chunk, false)) {
        return;
    }
    if (m_state.discInfoQuery && DiscInfoBlock(chunk)) {
        return;
    }
    if (m_state.tocQuery) {
        GameTableBlock(chunk);
    }
}

void OutputInterpreter::message(const MessageRequest& request) {
    ++m_messagesShown;
    m_dialogs.message(request);
}

void OutputInterpreter::warning(const QString& text) {
    ++m_messagesShown;
    m_dialogs.warning(text);
}

void OutputInterpreter::critical(const QString& text) {
    ++m_messagesShown;
    m_dialogs.critical(text);
}

bool OutputInterpreter::MayActOn(QByteArrayView output) const {
    return m_state.hddQuery || m_state.opticalQuery || m_state.toolsHddQuery ||
           m_state.transferActive || m_state.discInfoQuery || m_state.tocQuery ||
           MayHoldConnectionFailure(output);
}

bool OutputInterpreter::Superseded(QByteArrayView record) const {
    return m_state.transferActive && !m_state.discInfoQuery && !m_state.tocQuery &&
           IsPassingProgressReport(record);
}

void OutputInterpreter::ReadDeviceListing(const DeviceListing& listing) {
    if ((m_state.hddQuery || m_state.opticalQuery) && DeviceListingBlock(listing)) {
        return;
    }
    if (m_state.toolsHddQuery) {
        ToolsDiskListingBlock(listing);
    }
}

void OutputInterpreter::ReadGameTable(const GameTable& table) {
    m_sink.ShowGameTable(table);
}

bool OutputInterpreter::DeviceListingBlock(QStringView chunk) {
    return DeviceListingBlock(ParseDeviceListing(chunk));
}

bool OutputInterpreter::DeviceListingBlock(const DeviceListing& listing) {
    if (m_state.hddQuery) {
        m_sink.ListPs2Disks(listing.ps2Disks);
    }
    if (m_state.opticalQuery) {
        m_sink.ListOpticalDrives(listing.drives);
    }
    m_state.hddQuery = false;
    if (m_state.opticalQuery) {
        m_state.opticalQuery = false;
        if (m_sink.FallBackWhenNoOpticalDrive()) {
            warning(tr("There were no game disks found in any of your optical drives."));
            return true;
        }
    }
    return false;
}

void OutputInterpreter::ToolsDiskListingBlock(QStringView chunk) {
    ToolsDiskListingBlock(ParseDeviceListing(chunk));
}

void OutputInterpreter::ToolsDiskListingBlock(const DeviceListing& listing) {
    m_sink.ListToolsDisks(listing.allDisks);
    m_state.toolsHddQuery = false;
}

bool OutputInterpreter::GameTableBlock(QStringView chunk) {
    switch (DetectTocFailure(chunk)) {
        case TocFailure::ConsoleNotFound:
            critical(
                tr("The PS2 console could not be found at the IP address entered. Make sure that "
                   "the console has hdld_svr.elf running and the IP address is configured "
                   "properly in IPCONFIG.DAT."));
            m_state.tocQuery = false;
            return true;
        case TocFailure::NotPs2Disk:
            warning(tr("This drive is not a PlayStation 2 HDD."));
            m_state.tocQuery = false;
            return true;
        case TocFailure::None:
            break;
    }
    // A disk of no size is no disk that was read: the refresh tells it as one it cannot read.
    const GameTable table = ParseGameTable(chunk);
    if (!table.space || table.diskRead()) {
        m_sink.ShowGameTable(table);
    }
    m_state.tocQuery = false;
    return false;
}

bool OutputInterpreter::DiscInfoBlock(QStringView chunk) {
    const DiscSource source = m_sink.CurrentDiscSource();
    if (source.driveSelected && SaysDeviceNotReady(chunk)) {
        m_sink.ClearDriveSelection();
        warning(
            tr("There is either no disc in the drive or a PS2 game was not found on the disc."));
        m_state.discInfoQuery = false;
        return true;
    }
    // An image the tool finds no PS2 game in is told of as a drive's disc is, and its answer
    // is no longer awaited.
    if (SaysNotPs2Disc(chunk) || SaysBadIsofs(chunk)) {
        message({source.optical ? tr("The disc in the selected drive is not a PS2 game disc.")
                                : tr("The selected image is not a PS2 game disc."),
                 MessageIcon::Warning, MessageButtons::Ok,
                 //: The title of the message that a disc or image is no PS2 game.
                 tr("Not a PS2 Game")});
        m_state.discInfoQuery = false;
        return true;
    }
    const std::optional<DiscInfo> info = ParseDiscInfo(chunk);
    if (!info) {
        return false;  // not its answer: still awaited
    }
    QString name = info->name;
    if (!source.optical && name.isEmpty()) {
        name = NameFromImageFile(source.imagePath);
    }
    const QString size = DiscSizeText(info->sizeKB);
    m_sink.ShowDiscInfo(info->startup, name, size, MediaTypeEntry(info->media));
    m_state.discInfoQuery = false;
    if (LooksDualLayer(size)) {
        warning(
            tr("The disk you selected is a dual-layer DVD which sometimes causes errors with "
               "HDL_Dump while both dumping ISOs and installing games."));
    }
    return false;
}

void OutputInterpreter::RecordTransferOutcome(const QString& result) {
    m_state.transferOutcome = result;
    if (m_state.queueJobRunning()) {
        m_jobs.setResult(m_state.currentJob, result);
    }
    m_state.commandFinished = true;
}

bool OutputInterpreter::TransferBlock(QStringView chunk, bool plainReport) {
    if (chunk.isEmpty()) {
        return true;
    }
    if (const std::optional<QString> failure =
            plainReport ? std::nullopt : TransferFailureResult(chunk)) {
        RecordTransferOutcome(*failure);
        return true;
    }
    if (const std::optional<ProgressReport> report = ReadProgress(chunk)) {
        m_sink.ShowTransferProgress(MakeProgressDisplay(*report, m_jobs.count(), m_state.currentJob,
                                                        m_state.queueJobRunning(),
                                                        m_sink.StatusMinimized()));
    }
    if (chunk.contains(u"100%")) {
        // A failure recorded for this transfer stands: it is never read as "Complete". (The
        // tool writes its failures unbuffered, so they can come before its last reports.)
        if (!IsFailureOutcome(m_state.transferOutcome)) {
            RecordTransferOutcome(u"Complete"_s);
        }
        m_state.commandFinished = true;
    }
    return false;
}

bool IsFailureOutcome(const QString& result) {
    return result.startsWith(u"Error"_s) || result == u"Aborted"_s;
}

namespace {

// A Result holds a few words: a long line of the tool's is cut.
constexpr qsizetype kMaxCauseLength = 80;
// The tool's exit after printing its usage or a verb's help: it did not take the command.
constexpr int kUsageExitCode = 100;

QString UnexplainedEnd(const TransferEnd& end) {
    if (end.crashed) {
        return u"Error (Ended abnormally)"_s;
    }
    if (!end.outputSeen) {
        return u"Error ("_s + ToolFileName() + u" printed nothing)"_s;
    }
    if (const std::optional<QString> cause = FailureCause(end.lastMessage)) {
        return u"Error ("_s + *cause + u')';
    }
    if (end.exitCode == kUsageExitCode) {
        return u"Error ("_s + ToolFileName() + u" did not take the command line)"_s;
    }
    if (end.exitCode != 0 && !end.lastMessage.isEmpty()) {
        QString words = end.lastMessage;
        if (words.size() > kMaxCauseLength) {
            words = words.left(kMaxCauseLength - 3) + u"..."_s;
        }
        return u"Error ("_s + words + u')';
    }
    return u"Error (Dual-Layer DVD?)"_s;
}

}  // namespace

void EndOfTransferCheck(RunState& state, JobList& jobs, const TransferEnd& end) {
    if (!state.transferActive) {
        return;
    }
    QString outcome = state.transferOutcome;
    // Install Now begins with commandFinished set, as it has no row to mark; a queue job has
    // its outcome once commandFinished is set.
    const bool noOutcome = outcome.isEmpty() && (state.singleInstall || !state.commandFinished);
    if (outcome.isEmpty() && !noOutcome) {
        return;
    }
    if (noOutcome) {
        outcome = UnexplainedEnd(end);
    } else if (outcome == u"Complete"_s && end.crashed) {
        outcome = u"Error (Ended abnormally)"_s;
    } else if (outcome == u"Complete"_s && end.exitCode != 0) {
        outcome = u"Error (Ended with exit code "_s + QString::number(end.exitCode) + u')';
    }
    if (outcome == state.transferOutcome) {
        return;
    }
    state.transferOutcome = outcome;
    if (state.queueJobRunning()) {
        jobs.setResult(state.currentJob, outcome);
    }
    state.commandFinished = true;
}

}  // namespace gantrel
