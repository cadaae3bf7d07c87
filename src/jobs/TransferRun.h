#pragma once

#include <QString>

#include "exec/ToolGateway.h"

namespace gantrel {

class StatusWindow;
class TargetPanel;
struct FeatureContext;
struct GameTable;

// What every run of transfers does around its transfers, the job queue's as Install Now's:
// the main window locked and hidden under the status window at the start; at the end the
// actions the user chose (console off, PC shut down or suspended), the target read again when
// the console answers, and the windows back.
//
// The main window shows the disk as it is at the end: a check that read the table of the
// target shown after the last job that changed it has shown that table already, and the disk
// is not read a second time for it.
class TransferRun {
public:
    TransferRun(FeatureContext& context, StatusWindow& status, TargetPanel& target);

    // The main window's controls locked, the end-of-run boxes loaded for this run, the status
    // window shown over the main window, which is then hidden as its Minimize button hides it.
    void Begin();
    // A job is about to change the games of `target`.
    void Changing(const QString& target);
    // A check read the table of `target`: shown when it is the target shown.
    void TableRead(const QString& target, const GameTable& table);
    // The console at `target` lost its connection: reading it again would only fail, and what
    // the window lists of it no longer holds.
    void ConsoleLost(const QString& target);
    // The run changes no disk (a game only read back): the table shown still holds.
    void ChangesNothing() { m_shownTableFresh = true; }
    // The end-of-run boxes acted on: "Shutdown PS2" through this session, then the PC.
    void EndActions(ToolSession& session);
    // The target read again when the address in the IP box answers (for a local target too)
    // and its table was not read since it last changed; the status window hidden and the main
    // window shown.
    void Finish(ToolSession& session);

private:
    FeatureContext& m_context;
    StatusWindow& m_status;
    TargetPanel& m_target;
    // The target as it was when the run began: the IP box cannot change meanwhile.
    bool m_networked = false;
    bool m_shownTableFresh = false;
    bool m_shownConsoleLost = false;
};

}  // namespace gantrel
