#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "exec/ToolGateway.h"
#include "interpret/DeviceListing.h"
#include "interpret/InterpreterSink.h"
#include "ui_InstallFrame.h"

class QGroupBox;
class QTimer;

namespace gantrel {

class CompatFlagsMenu;
struct FeatureContext;

// The install panel: the source of a game (an image file or a disc in a drive), read with
// cdvd_info; the game's details and its compatibility flags; and the commands that install it.
class InstallPanel : public QObject {
    Q_OBJECT
public:
    // Fills `frame` with the panel's controls; the media types are listed, DVD-ROM chosen.
    InstallPanel(FeatureContext& context, QGroupBox& frame);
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
    void ShowDiscInfo(const QString& startup, const QString& name, const QString& sizeText);
    void ClearDriveSelection();

    // The source as an install or dump names it: the image file's path, or the drive's device.
    QString SourceArgument() const;
    // "+1+3": the compatibility flags chosen, in flag order; empty for none.
    QString CompatFlagsArgument() const;
    void ClearCompatFlags();

private:
    void ChooseImageSource();
    void ChooseOpticalSource();
    void DriveSelected(int index);
    void BrowseImage();
    void OpenCompatFlags();
    // Empties the game's details; the media type goes back to DVD-ROM where the Part says so.
    void ClearGameDetails(bool size, bool type);
    // Lists the drives that hold a disc: the tool's "query", or the program's own listing
    // where the tool has none.
    void ListDrives(ToolSession& session);
    // Asks the tool for the disc's information; the interpreter fills the details.
    void ReadDiscInfo(ToolSession& session, const QString& source);

    FeatureContext& m_context;
    Ui::InstallFrame m_ui;
    CompatFlagsMenu* m_compat = nullptr;
};

}  // namespace gantrel
