#pragma once

#include <functional>

#include "app/AppContext.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "support/ScriptedDialogService.h"
#include "support/TestEnvironment.h"

namespace gantrel::bench {

// The whole program started for a benchmark: offscreen, in a folder of its own with the
// stand-in as its tool, its exit steps not ending the benchmark. `prepare` runs in that folder
// before the start, for what a figure needs there (settings, the stand-in's world).
struct BenchProgram {
    test::TestEnvironment env;
    test::ScriptedDialogService dialogs;
    AppContext context{dialogs};
    ProgramWindows windows;

    explicit BenchProgram(const std::function<void(test::TestEnvironment&)>& prepare = {}) {
        if (prepare) {
            prepare(env);
        }
        windows = StartGantrel(context);
        windows.main->setEndProgram([] {});
    }
    MainWindow& main() { return *windows.main; }
};

}  // namespace gantrel::bench
