#pragma once

#include <functional>

#include "app/AppContext.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "support/ScriptedDialogService.h"
#include "support/TestEnvironment.h"

namespace gantrel::test {

// The whole program started outside a test fixture (benchmarks, the screenshot tool):
// offscreen, in a folder of its own with the stand-in as its tool, its exit steps not ending
// the process. `prepare` runs in that folder before the start, for what is wanted there
// (settings, the stand-in's world).
struct StartedProgram {
    TestEnvironment env;
    ScriptedDialogService dialogs;
    AppContext context{dialogs};
    ProgramWindows windows;

    explicit StartedProgram(const std::function<void(TestEnvironment&)>& prepare = {}) {
        if (prepare) {
            prepare(env);
        }
        windows = StartGantrel(context);
        windows.main->setEndProgram([] {});
    }
    MainWindow& main() { return *windows.main; }
};

}  // namespace gantrel::test
