#pragma once

#include "base/JobList.h"
#include "interpret/RunState.h"

namespace gantrel {

class DialogService;

// What the program's windows share for its whole life: the run state, the job list, and the
// service through which every dialog is asked.
struct AppContext {
    explicit AppContext(DialogService& dialogService) : dialogs(dialogService) {}

    DialogService& dialogs;
    RunState runState;
    JobList jobs;
};

}  // namespace gantrel
