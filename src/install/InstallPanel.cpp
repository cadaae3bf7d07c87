#include "install/InstallPanel.h"

#include <QGroupBox>

using namespace Qt::StringLiterals;

namespace gantrel {

InstallPanel::InstallPanel(FeatureContext& context, QGroupBox& frame) : m_context(context) {
    m_ui.setupUi(&frame);
    m_ui.cmbType->addItems({u"CD-ROM"_s, u"DVD-ROM"_s});
    m_ui.cmbType->setCurrentIndex(1);
}

void InstallPanel::EnableInstallButtons(bool enable) {
    m_ui.cmdInstall->setEnabled(enable);
    m_ui.cmdAddGame->setEnabled(enable);
}

void InstallPanel::ListOpticalDrives(const QList<ListedDrive>& drives) {
    for (const ListedDrive& drive : drives) {
        m_ui.cmbOptical->addItem(drive.entryText, drive.device);
    }
}

bool InstallPanel::FallBackWhenNoOpticalDrive() {
    if (!m_ui.optOptical->isChecked() || m_ui.cmbOptical->count() > 0) {
        return false;
    }
    m_ui.optISO->setChecked(true);
    return true;
}

}  // namespace gantrel
