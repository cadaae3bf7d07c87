#pragma once

#include <QWidget>

#include "ui_SettingsWindow.h"

namespace gantrel {

struct AppContext;

// The Settings & Tools window: the tool's options, the program's own options and the disk
// tools, on three tabs. Loaded at start with the main window and kept until the program ends.
class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 5400;
    static constexpr int kHeightTwips = 3980;

    explicit SettingsWindow(AppContext& context, QWidget* parent = nullptr);

    Ui::frmSettings& ui() { return m_ui; }

    // Shows the "HDL_Dump" page.
    void SelectFirstTab();

private:
    void ShowPage(int index);

    AppContext& m_context;
    Ui::frmSettings m_ui;
};

}  // namespace gantrel
