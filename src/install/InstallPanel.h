#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "exec/ToolGateway.h"
#include "install/BatchAdd.h"
#include "interpret/DeviceListing.h"
#include "interpret/InterpreterSink.h"
#include "ui_InstallFrame.h"

class QGroupBox;
class QTimer;

namespace gantrel {

class CompatFlagsMenu;
class StatusWindow;
class TargetPanel;
struct FeatureContext;
struct InstallPieces;

// The install panel: the source of a game (an image file or a disc in a drive), read with
// cdvd_info; the game's details and its compatibility flags; and the commands that install it.
class InstallPanel : public QObject {
    Q_OBJECT
public:
    // Fills `frame` with the panel's controls; the media types are listed, DVD-ROM chosen. The
    // games go to the target of `target`; an install at once runs under `status`.
    InstallPanel(FeatureContext& context, QGroupBox& frame, TargetPanel& target,
                 StatusWindow& status);
    ~InstallPanel() override;

    Ui::InstallFrame& ui() { return m_ui; }
    CompatFlagsMenu& compatMenu() { return *m_compat; }

    // "Install Now" and "Add to Job Queue" need a disk whose space was read.
    void EnableInstallButtons(bool enable);

    // A "query" answer (or the program's own listing) read for the drive list.
    void ListOpticalDrives(const QList<ListedDrive>& drives);
    // The Optical Drive source is chosen but no drive holds a disc: the source goes back to ISO
    // File. Returns whether it did.
    bool FallBackWhenNoOpticalDrive();

    // What the disc-information block reads and writes.
    DiscSource CurrentDiscSource() const;
    // `mediaType`: the type list's entry the tool read, empty to keep the one chosen.
    void ShowDiscInfo(const QString& startup, const QString& name, const QString& sizeText,
                      const QString& mediaType);
    void ClearDriveSelection();

    // The source as an install or dump names it: the image file's path, or the drive's device.
    QString SourceArgument() const;
    // "+1+3": the compatibility flags chosen, in flag order; empty for none.
    QString CompatFlagsArgument() const;
    void ClearCompatFlags();

    // "Install Now": the install runs at once under the status window, which shows its
    // progress and can cancel it.
    void InstallNow();
    // "Add to Job Queue" (and Enter in the name box): the same install as a job.
    void AddToJobQueue();

    // One image chosen or dropped: the source, read as "Browse" reads it.
    void UseImage(const QString& path);
    // Several images, or folders of them: a job each, with the panel's media type and flags.
    void QueueImages(const QStringList& paths);
    // "Browse" menu: the images of a folder, each as a job.
    void AddFolder();
    // "Make ISO": a job that dumps the disc in the chosen drive to an image file.
    void MakeIso();

private:
    // The checks Install Now and Add to Job Queue share: a source and a name.
    bool InstallSourceAndNameGiven();
    InstallPieces InstallPiecesNow() const;
    // After an install has been given or queued: the panel empty for the next game.
    void ResetForNextGame();
    void ChooseImageSource();
    void ChooseOpticalSource();
    void DriveSelected(int index);
    void BrowseImage();
    void OpenCompatFlags();
    // Empties the game's details: its name and startup file, and, when asked, its size and the
    // media type (back to DVD-ROM).
    void ClearGameDetails(bool size, bool type);
    // The disc read last no longer describes the source: Make ISO disabled, its details gone.
    void ForgetDisc();
    // Lists the drives that hold a disc: the tool's "query", or the program's own listing
    // where the tool has none.
    void ListDrives(ToolSession& session);
    // Asks the tool for the disc's information; the interpreter fills the details.
    void ReadDiscInfo(ToolSession& session, const QString& source);

    void ShowImage(ToolSession& session, const QString& path);
    // The count of the title's bytes beside the name, and what the tool will cut of it.
    void ShowNameLimit(const QString& name);
    // The target, media type and flags every row of a batch gets.
    BatchAdd::Choices BatchChoices() const;

    FeatureContext& m_context;
    TargetPanel& m_target;
    StatusWindow& m_status;
    Ui::InstallFrame m_ui;
    CompatFlagsMenu* m_compat = nullptr;
};

}  // namespace gantrel
