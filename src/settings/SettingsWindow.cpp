#include "settings/SettingsWindow.h"

#include "base/FeatureContext.h"
#include "base/PlainTextLabels.h"
#include "base/ProgramIcon.h"
#include "base/Topmost.h"
#include "base/WindowGeometry.h"

using namespace Qt::StringLiterals;

namespace gantrel {

SettingsWindow::SettingsWindow(FeatureContext& context, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_context(context) {
    m_ui.setupUi(this);
    setWindowIcon(ProgramIcon());
    setFont(DesignFont());
    ShowLabelsAsPlainText(*this);
    SetFixedOuterSize(*this, kWidthTwips, kHeightTwips);
    m_ui.TabStrip->addTab(u"HDL_Dump"_s);
    m_ui.TabStrip->addTab(u"GUI"_s);
    m_ui.TabStrip->addTab(u"Tools"_s);
    connect(m_ui.TabStrip, &QTabBar::currentChanged, this, &SettingsWindow::ShowPage);
    // Until its options arrive, both ways out simply close the window.
    connect(m_ui.cmdExit, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_ui.cmdExitNoSave, &QPushButton::clicked, this, &QWidget::hide);
    m_ui.cmdDefaults->setEnabled(false);
    ShowPage(0);
}

void SettingsWindow::setProgramWindows(QWidget& main, QWidget& status) {
    m_main = &main;
    m_status = &status;
}

void SettingsWindow::ApplyStayOnTop(bool onTop) {
    const auto apply = onTop ? SetTopmost : ClearTopmost;
    if (m_main != nullptr) {
        apply(*m_main);
    }
    apply(*this);
    if (m_status != nullptr && m_status->isVisible()) {
        apply(*m_status);
    }
}

void SettingsWindow::SelectFirstTab() {
    m_ui.TabStrip->setCurrentIndex(0);
    ShowPage(0);
}

void SettingsWindow::ShowPage(int index) {
    m_ui.fmHDL_Dump->setVisible(index == 0);
    m_ui.fmGUI->setVisible(index == 1);
    m_ui.fmTools->setVisible(index == 2);
}

}  // namespace gantrel
