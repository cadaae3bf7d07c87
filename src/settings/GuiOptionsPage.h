#pragma once

#include <QCoreApplication>
#include <QList>
#include <functional>

#include "ui_SettingsWindow.h"

class QWidget;

namespace gantrel {

struct FeatureContext;

// The "GUI" tab: the program's own options, each stored in config.cfg the moment it changes.
// A box changed by the program acts as a click on it does, and only when its state changes.
class GuiOptionsPage {
    Q_DECLARE_TR_FUNCTIONS(GuiOptionsPage)

public:
    // `applyStayOnTop` keeps the program's windows on top or no longer; `themed` gives the
    // windows the colour theme covers, in the order it paints them.
    GuiOptionsPage(FeatureContext& context, Ui::frmSettings& ui, QWidget& window,
                   std::function<void(bool)> applyStayOnTop,
                   std::function<QList<QWidget*>()> themed);

    // The tab as config.cfg has it, and the colours painted when the theme is on.
    void Load();

private:
    void Store(const QString& key, bool checked);
    void ShutdownClicked();
    void StandbyClicked();
    void ColorsClicked();
    void ChooseColor(bool text);
    void ChooseIsoFolder();
    // Where games are read back to be compared; the folder the tool runs in until one is chosen.
    void ChooseVerifyFolder();
    void ShowVerifyFolder();
    void Paint(qint64 fore, qint64 back);

    FeatureContext& m_context;
    Ui::frmSettings& m_ui;
    QWidget& m_window;
    std::function<void(bool)> m_applyStayOnTop;
    std::function<QList<QWidget*>()> m_themed;
};

}  // namespace gantrel
