/*
 * Holds the program's windows from start() to TearDown(), which drops them while the context and
 * dialogs they were started with still exist.
 */
#include "support/ProgramFixture.h"

#include "jobs/StatusWindow.h"
#include "settings/SettingsWindow.h"

namespace gantrel::test {

void ProgramFixture::SetUp() {}

void ProgramFixture::start() {
    m_windows = StartGantrel(context);
    main().setEndProgram([this] { ++programEnded; });
    main().setExitGraceMs(3000);
    main().gateway().setSilentWaitMs(50);
}

void ProgramFixture::TearDown() {
    m_windows = ProgramWindows();
}

}  // namespace gantrel::test
