#pragma once

#include <QWidget>

#include "ui_SettingsWindow.h"

namespace gantrel {

struct FeatureContext;

// The Settings & Tools window: the tool's options, the program's own options and the disk
// tools, on three tabs. Loaded at start with the main window and kept until the program ends.
class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 5400;
    static constexpr int kHeightTwips = 3980;

    explicit SettingsWindow(FeatureContext& context, QWidget* parent = nullptr);

    Ui::frmSettings& ui() { return m_ui; }

    // Shows the "HDL_Dump" page.
    void SelectFirstTab();

    // The other windows that its options act on.
    void setProgramWindows(QWidget& main, QWidget& status);
    // "Keep GUI windows on top of other windows": the main window, this one and, while it is
    // shown, the status window.
    void ApplyStayOnTop(bool onTop);

private:
    void ShowPage(int index);

    FeatureContext& m_context;
    Ui::frmSettings m_ui;
    QWidget* m_main = nullptr;
    QWidget* m_status = nullptr;
};

}  // namespace gantrel
