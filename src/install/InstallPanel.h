#pragma once

#include <QList>
#include <QObject>

#include "interpret/DeviceListing.h"
#include "ui_InstallFrame.h"

class QGroupBox;

namespace gantrel {

struct FeatureContext;

// The install panel: the source of a game (an image file or a disc in a drive), its details,
// and the commands that install it.
class InstallPanel : public QObject {
    Q_OBJECT
public:
    // Fills `frame` with the panel's controls; the media types are listed, DVD-ROM chosen.
    InstallPanel(FeatureContext& context, QGroupBox& frame);

    Ui::InstallFrame& ui() { return m_ui; }

    // "Install Now" and "Add to Job Queue" need a disk whose space was read.
    void EnableInstallButtons(bool enable);

    // A "query" answer read for the drive list.
    void ListOpticalDrives(const QList<ListedDrive>& drives);
    // The Optical Drive source is chosen but no drive holds a disc: the source goes back to ISO
    // File. Returns whether it did.
    bool FallBackWhenNoOpticalDrive();

private:
    FeatureContext& m_context;
    Ui::InstallFrame m_ui;
};

}  // namespace gantrel
