#pragma once

#include "exec/ToolGateway.h"

namespace gantrel {

class StatusWindow;
class TargetPanel;
struct FeatureContext;

// What every run of transfers does around its transfers, the job queue's as Install Now's:
// the main window locked and hidden under the status window at the start; at the end the
// actions the user chose (console off, PC shut down or suspended), the target read again when
// the console answers, and the windows back.
class TransferRun {
public:
    TransferRun(FeatureContext& context, StatusWindow& status, TargetPanel& target);

    // The main window's controls locked, the end-of-run boxes loaded for this run, the status
    // window shown over the main window, which is then hidden as its Minimize button hides it.
    void Begin();
    // The end-of-run boxes acted on: "Shutdown PS2" through this session, then the PC.
    void EndActions(ToolSession& session);
    // The target read again when the address in the IP box answers (for a local target too),
    // the status window hidden and the main window shown.
    void Finish(ToolSession& session);

private:
    FeatureContext& m_context;
    StatusWindow& m_status;
    TargetPanel& m_target;
    // The target as it was when the run began: the IP box cannot change meanwhile.
    bool m_networked = false;
};

}  // namespace gantrel
