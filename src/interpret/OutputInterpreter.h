#pragma once

#include <QStringView>

namespace gantrel {

class DialogService;
class InterpreterSink;
class JobList;
struct RunState;

// Reads each unit of the tool's output against the run state: the connection-failure test
// first, then the blocks whose flags are set, in a fixed order.
class OutputInterpreter {
public:
    OutputInterpreter(RunState& state, JobList& jobs, DialogService& dialogs,
                      InterpreterSink& sink);

    void InterpretToolOutput(QStringView chunk);

    // Whether reading this text could change anything: some answer is awaited or a transfer
    // runs, or the text may tell of a lost connection.
    bool MayActOn(QStringView text) const;

private:
    // Each block returns whether the interpretation of the chunk ends with it.
    bool DeviceListingBlock(QStringView chunk);
    void ToolsDiskListingBlock(QStringView chunk);
    bool GameTableBlock(QStringView chunk);

    RunState& m_state;
    JobList& m_jobs;
    DialogService& m_dialogs;
    InterpreterSink& m_sink;
};

// The runner's check at the end of every run: a queued transfer whose tool ended without an
// outcome being recognised gets "Error (Dual-Layer DVD?)".
void EndOfTransferCheck(RunState& state, JobList& jobs);

}  // namespace gantrel
