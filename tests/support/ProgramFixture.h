#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/AppContext.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "games/GameListPanel.h"
#include "install/InstallPanel.h"
#include "jobs/JobQueuePanel.h"
#include "jobs/StatusWindow.h"
#include "settings/SettingsWindow.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogService.h"
#include "support/TestEnvironment.h"
#include "target/TargetPanel.h"

namespace gantrel::test {

// The whole program started for a test, offscreen, in a folder of its own with the stand-in
// as its tool: every dialog is answered by the script, the exit steps do not end the test
// process, and a silent tool is retried after a short wait.
class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program; a test may prepare config.cfg and the stand-in's state first.
    void start();

    MainWindow& main() { return *m_windows.main; }
    SettingsWindow& settings() { return *m_windows.settings; }
    StatusWindow& status() { return m_windows.main->statusWindow(); }
    Ui::frmMain& ui() { return m_windows.main->ui(); }
    // The controls of the panels, each in its frame of the main window.
    Ui::TargetFrame& targetUi() { return m_windows.main->targetPanel().ui(); }
    Ui::BrowseFrame& browseUi() { return m_windows.main->gameListPanel().ui(); }
    Ui::InstallFrame& installUi() { return m_windows.main->installPanel().ui(); }
    Ui::JobQueueFrame& jobsUi() { return m_windows.main->jobQueuePanel().ui(); }
    RunState& runState() { return context.runState; }

    TestEnvironment env;
    ScriptedDialogService dialogs;
    AppContext context{dialogs};
    int programEnded = 0;

private:
    ProgramWindows m_windows;
};

}  // namespace gantrel::test
