#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "exec/ToolGateway.h"
#include "jobs/GameVerifier.h"

namespace gantrel {

class FileDigest;
class StatusWindow;
class TargetPanel;
struct FeatureContext;
struct GameTable;

// Whether installs and copies are read back and compared: config.cfg's VerifyInstalls.
bool VerifyInstallsChosen();

// Where the status window stands while a read-back runs: job `job` of `jobs` of the queue, or
// Install Now's only one (`queue` false), whose overall figure is its own.
struct StatusPlace {
    int job = 1;
    int jobs = 1;
    bool queue = false;
};

// The read-back of one install or copy under the status window, as the job queue and Install
// Now run it: made before the transfer (an install from an image file begins at once to work
// out the image's digest, while the tool reads the image anyway), run once the transfer ended
// "Complete" and the disk lists the game as it should.
//
// The read-back is a phase of its own in the status window: "Verifying <title>" in place of
// the job, its percentage, speed and time left from the tool's reports, the overall bar where
// the job's transfer left it. Cancel stops it; the job stays complete, not verified.
class VerifyStep {
public:
    // For the arguments of an install from an image file (its image is compared) or of a copy
    // to another disk or console ("Name@device": the original is read back and compared);
    // nothing for anything else (a drive's disc has no image to compare with).
    static std::unique_ptr<VerifyStep> For(const QStringList& arguments);
    ~VerifyStep();
    VerifyStep(const VerifyStep&) = delete;
    VerifyStep& operator=(const VerifyStep&) = delete;

    bool isCopy() const { return m_copy; }

    // The game read back and compared, under the status window. `table`: the target's table as
    // the check after the transfer read it (a copy's size). The job's Result: "Complete
    // (verified)", "Error (Verify failed: ...)", "Complete (not verified...)".
    QString Run(ToolSession& session, StatusWindow& status, const StatusPlace& place,
                const GameTable& table);
    // After a verify that failed: the warning to show once the run is over; empty otherwise.
    QString failureMessage() const;
    const VerifyOutcome& outcome() const { return m_outcome; }

private:
    VerifyStep() = default;

    QString m_target;
    QString m_title;
    QString m_image;        // an install's
    QString m_source;       // a copy's: the device its original is on
    QString m_sourceTitle;  // ... and the original's title there
    bool m_copy = false;
    std::shared_ptr<FileDigest> m_imageDigest;
    VerifyOutcome m_outcome;
    bool m_ran = false;
};

// "Verify against image..." of the Browse panel: the game `title` of the target shown read back
// and compared with `imagePath` under the status window, the main window locked and hidden as
// for a transfer and back afterwards; what it came to told in a message (none after a cancel).
// The disk is not read again: nothing on it changed. Nothing happens (and nothing comes back)
// while another command has the tool.
std::optional<VerifyOutcome> VerifyGameAgainstImage(FeatureContext& context, StatusWindow& status,
                                                    TargetPanel& target, const QString& title,
                                                    const QString& imagePath);

}  // namespace gantrel
