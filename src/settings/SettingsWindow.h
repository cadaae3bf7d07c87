#pragma once

#include <QList>
#include <QWidget>
#include <memory>

#include "interpret/DeviceListing.h"
#include "ui_SettingsWindow.h"

namespace gantrel {

class DiskToolsPage;
class GuiOptionsPage;
class TargetPanel;
class ToolOptionsPage;
class ToolProgramRow;
struct FeatureContext;

// The Settings & Tools window: the tool's options ("HDL_Dump", saved only by "Save and
// Exit"), the program's own ("GUI", stored the moment they change) and the disk tools
// ("Tools"). Loaded at start with the main window and kept until the program ends; a refused
// save has it load afresh at its next opening.
class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 5400;
    static constexpr int kHeightTwips = 3980;

    // `main` and `status` are the other windows its options act on; `target` holds the
    // console's address, which the tool's file records.
    SettingsWindow(FeatureContext& context, QWidget& main, QWidget& status, TargetPanel& target,
                   QWidget* parent = nullptr);
    ~SettingsWindow() override;

    Ui::frmSettings& ui() { return m_ui; }
    DiskToolsPage& diskTools() { return *m_tools; }

    // The window's load: config.cfg made when it is missing, the GUI tab loaded (which keeps
    // the windows on top and paints the colours as stored), the tool's file read.
    void Load();
    // Opening from the main window: the "HDL_Dump" page, loaded afresh first when the last
    // save was refused.
    void Open();
    // Shows the "HDL_Dump" page.
    void SelectFirstTab();

    // "Keep GUI windows on top of other windows": the main window, this one and, while it is
    // shown, the status window.
    void ApplyStayOnTop(bool onTop);
    // The windows the colour theme paints, in its order.
    QList<QWidget*> ThemedWindows();

    // "Save and Exit", "Exit without Saving", "Use Defaults".
    void SaveAndExit();
    void ExitWithoutSaving();
    void UseDefaults();

    // A listing of the disks read for the Tools tab.
    void ListToolsDisks(const QList<ListedDisk>& disks);

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowPage(int index);
    void FitNumberBox();
    void LoadGuiTab();

    FeatureContext& m_context;
    Ui::frmSettings m_ui;
    QWidget& m_main;
    QWidget& m_status;
    std::unique_ptr<ToolOptionsPage> m_toolOptions;
    std::unique_ptr<ToolProgramRow> m_toolProgram;
    std::unique_ptr<GuiOptionsPage> m_guiOptions;
    std::unique_ptr<DiskToolsPage> m_tools;
    bool m_discarded = false;
};

}  // namespace gantrel
