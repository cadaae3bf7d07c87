#pragma once

#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>
#include <QStringView>

namespace gantrel {

struct DeviceListing;
struct GameTable;
struct MessageRequest;
class DialogService;
class InterpreterSink;
class JobList;
struct RunState;

// Reads each unit of the tool's output against the run state: the connection-failure test
// first, then the blocks whose flags are set, in a fixed order.
class OutputInterpreter {
    Q_DECLARE_TR_FUNCTIONS(OutputInterpreter)

public:
    OutputInterpreter(RunState& state, JobList& jobs, DialogService& dialogs,
                      InterpreterSink& sink);

    void InterpretToolOutput(QStringView chunk);
    // A listing of the disks and drives that the program made itself, where the tool has no
    // "query": read by the same blocks, under the same flags, as the tool's answer would be.
    void ReadDeviceListing(const DeviceListing& listing);
    // A game table the program read itself (a check after a job): shown as the answer to a
    // refresh of that disk would be.
    void ReadGameTable(const GameTable& table);

    // Whether reading this output could change anything: some answer is awaited or a
    // transfer runs, or the text may tell of a lost connection.
    bool MayActOn(QByteArrayView output) const;
    // Whether a record of the output means something only when no record like it follows: a
    // progress report of a running transfer (the last one is what the window shows), but never
    // its "100%".
    bool Superseded(QByteArrayView record) const;

    // How many messages the interpreter has shown about what it read: a feature compares the
    // figure before and after its command to learn whether the answer was reported already.
    int messagesShown() const { return m_messagesShown; }

private:
    // Each block returns whether the interpretation of the chunk ends with it.
    bool DeviceListingBlock(QStringView chunk);
    bool DeviceListingBlock(const DeviceListing& listing);
    void ToolsDiskListingBlock(QStringView chunk);
    void ToolsDiskListingBlock(const DeviceListing& listing);
    bool GameTableBlock(QStringView chunk);
    bool DiscInfoBlock(QStringView chunk);
    // `plainReport`: the chunk is known to be a progress report and nothing else.
    bool TransferBlock(QStringView chunk, bool plainReport);
    // The running transfer's outcome, and its job's Result when a queue job runs.
    void RecordTransferOutcome(const QString& result);
    void message(const MessageRequest& request);
    void warning(const QString& text);
    void critical(const QString& text);

    RunState& m_state;
    JobList& m_jobs;
    DialogService& m_dialogs;
    InterpreterSink& m_sink;
    int m_messagesShown = 0;
};

// Whether a Result says the transfer failed or was stopped.
bool IsFailureOutcome(const QString& result);

// How a transfer's tool ended, for the check at the end of its run.
struct TransferEnd {
    int exitCode = 0;
    bool crashed = false;    // it was ended by a signal
    bool outputSeen = true;  // it printed anything at all
    QString lastMessage;     // the last thing it said, progress reports passed over
};

// The check at the end of every run of a transfer: one whose tool ended without an outcome
// being recognised gets what its end tells: "Error (Ended abnormally)" for a tool that was
// killed, "Error (hdl_dump printed nothing)" for one that was silent, the cause its last words
// name or those words themselves after a failing exit, and "Error (Dual-Layer DVD?)" for what
// is left unexplained. A tool that was killed, or that ended with a failing exit after its
// last report, never leaves "Complete": it gets "Error (Ended abnormally)" or "Error (Ended
// with exit code N)". The outcome goes into the run state, and into the job's row when a
// queue job runs.
void EndOfTransferCheck(RunState& state, JobList& jobs, const TransferEnd& end = {});

}  // namespace gantrel
