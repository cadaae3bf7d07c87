#include "settings/SettingsWindow.h"

#include <QPushButton>

#include "base/AppPaths.h"
#include "base/DialogService.h"
#include "base/FeatureContext.h"
#include "base/PlainTextLabels.h"
#include "base/ProgramFont.h"
#include "base/ProgramIcon.h"
#include "base/Settings.h"
#include "base/Topmost.h"
#include "base/WindowGeometry.h"
#include "base/WindowKeys.h"
#include "settings/DiskToolsPage.h"
#include "settings/GuiOptionsPage.h"
#include "settings/ToolOptionsPage.h"
#include "settings/ToolProgramRow.h"

using namespace Qt::StringLiterals;

namespace gantrel {

SettingsWindow::SettingsWindow(FeatureContext& context, QWidget& main, QWidget& status,
                               TargetPanel& target, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_context(context),
      m_main(main),
      m_status(status) {
    m_ui.setupUi(this);
    setWindowIcon(ProgramIcon());
    FollowProgramFont(*this);
    ShowLabelsAsPlainText(*this);
    // No button is drawn as the default one; Enter clicks the one that has the focus, and
    // elsewhere saves, as a dialog's OK does; Escape leaves without saving.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    HandleWindowKeys(*this, m_ui.cmdExit, [this] { m_ui.cmdExitNoSave->click(); });
    // In the order of their frames (ShowPage).
    m_ui.TabStrip->addTab(tr("&HDL_Dump"));
    m_ui.TabStrip->addTab(tr("&GUI"));
    m_ui.TabStrip->addTab(tr("&Tools"));
    connect(m_ui.TabStrip, &QTabBar::currentChanged, this, &SettingsWindow::ShowPage);
    m_toolOptions = std::make_unique<ToolOptionsPage>(context, m_ui, *this, target);
    m_toolOptions->ResetInputs();
    m_toolProgram = std::make_unique<ToolProgramRow>(context, m_ui, *this);
    m_guiOptions = std::make_unique<GuiOptionsPage>(
        context, m_ui, *this, [this](bool onTop) { ApplyStayOnTop(onTop); },
        [this] { return ThemedWindows(); });
    m_tools = std::make_unique<DiskToolsPage>(context, m_ui, *this, target);
    connect(m_ui.cmdExit, &QPushButton::clicked, this, &SettingsWindow::SaveAndExit);
    connect(m_ui.cmdExitNoSave, &QPushButton::clicked, this, &SettingsWindow::ExitWithoutSaving);
    connect(m_ui.cmdDefaults, &QPushButton::clicked, this, &SettingsWindow::UseDefaults);
    ShowPage(0);
    FitNumberBox();
    // The designed size, or what the captions need at the desktop's font, style and scale.
    KeepFittedToContents(*this, ClientSizeForOuterTwips(kWidthTwips, kHeightTwips));
}

SettingsWindow::~SettingsWindow() = default;

// "Target kbps:" holds a few digits: its box is as wide as they are in the window's font.
void SettingsWindow::FitNumberBox() {
    QLineEdit& box = *m_ui.txtTargetkbps;
    box.setMaximumWidth(QWIDGETSIZE_MAX);
    const QFontMetrics metrics = box.fontMetrics();
    box.setMaximumWidth(box.minimumSizeHint().width() - metrics.maxWidth() +
                        metrics.horizontalAdvance(u"0000000"_s));
}

void SettingsWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        FitNumberBox();
    }
    QWidget::changeEvent(event);
}

void SettingsWindow::Load() {
    m_discarded = false;
    if (!FileExists(ConfigPath())) {
        WriteDefaultSettings();
    }
    LoadGuiTab();
    m_toolOptions->ReadToolConfig();
    m_toolProgram->Load();
}

// After the user was asked for the tool's folder the load goes on, so that the windows are
// kept on top and painted as stored at this start too.
void SettingsWindow::LoadGuiTab() {
    m_toolOptions->LocateAppDataFolder();
    m_guiOptions->Load();
}

void SettingsWindow::Open() {
    if (m_discarded) {
        // As at the program's start: a fresh window, loaded.
        m_toolOptions->ResetInputs();
        m_tools->Clear();
        Load();
    }
    SelectFirstTab();
}

QList<QWidget*> SettingsWindow::ThemedWindows() {
    return {this, &m_main, &m_status};
}

void SettingsWindow::ApplyStayOnTop(bool onTop) {
    const auto apply = onTop ? SetTopmost : ClearTopmost;
    apply(m_main);
    apply(*this);
    if (m_status.isVisible()) {
        apply(m_status);
    }
}

void SettingsWindow::SelectFirstTab() {
    m_ui.TabStrip->setCurrentIndex(0);
    ShowPage(0);
}

// The three frames lie on top of one another; the one of the tab is shown, found by its place
// (its caption is in the user's language). The window holds the largest of them, so that it
// keeps its size from tab to tab.
void SettingsWindow::ShowPage(int index) {
    QFrame* shown = m_ui.fmTools;
    if (index == 0) {
        shown = m_ui.fmHDL_Dump;
    } else if (index == 1) {
        shown = m_ui.fmGUI;
    }
    m_ui.stkPages->setCurrentWidget(shown);
}

void SettingsWindow::SaveAndExit() {
    if (!m_toolProgram->ReadyToSave()) {
        return;  // nothing is saved: the window stays, and its row says why
    }
    const ToolConfigWrite written = m_toolOptions->WriteToolConfig();
    if (written == ToolConfigWrite::Failed) {
        return;  // the file is as it was: the window stays, with what the user typed
    }
    // Kept even where the tool's file was refused: the program is how the tool is found at all.
    m_toolProgram->Store();
    if (written == ToolConfigWrite::Missing) {
        // Refused: what the tab held is dropped, and the next opening loads the window afresh.
        m_discarded = true;
    }
    hide();
}

void SettingsWindow::ExitWithoutSaving() {
    hide();  // the tab keeps what it holds, saved or not, for the next opening
}

void SettingsWindow::UseDefaults() {
    if (m_context.dialogs.message(
            {tr("Are you sure you want to reset all of your settings to default for both hdl_dump "
                "and the GUI?"),
             MessageIcon::Warning, MessageButtons::YesNo}) != MessageAnswer::Yes) {
        return;
    }
    m_toolOptions->TakeDefaultFolder();
    m_toolOptions->ShowDefaults();
    WriteDefaultSettings();
    LoadGuiTab();
}

void SettingsWindow::ListToolsDisks(const QList<ListedDisk>& disks) {
    m_tools->ListToolsDisks(disks);
}

}  // namespace gantrel
