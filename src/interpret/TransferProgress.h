#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// How the program reads the tool's transfer output (inject_cd, inject_dvd, extract, dump): its
// progress reports, " 37%, 2 min, 19 sec remaining, 3.25 MB/sec", and its failure texts, and
// what the status window shows of them.
namespace gantrel {

struct ProgressReport {
    QString percentText;               // P: the text before the first "%", leading blanks off
    double percent = 0;                // p: P read as a number, 0 to 100
    std::optional<QString> remaining;  // R, where the report holds "remaining" and a "MB/"
    std::optional<QString> speed;      // S, where the report holds "MB/sec"
};

// Nothing for text without a "%", and for text whose P is not a plain figure from 0 to 100
// ("-1", "2147483648", "1e400"): such a report shows nothing.
std::optional<ProgressReport> ReadProgress(QStringView report);

// Whether a record is a progress report and nothing else, as the tool writes them: " 37%" or
// " 37%, 2 min, 19 sec remaining, 3.25 MB/sec", blanks, CR. Such a record holds no failure
// text, so the reading of failures can pass it over.
bool IsPlainProgressReport(QStringView record);
// The same on the tool's bytes.
bool IsPlainProgressReport(QByteArrayView record);
// A plain progress report that the next one makes old: any but one of 100 %, which is never
// passed over.
bool IsPassingProgressReport(QByteArrayView record);

// The job's Result for a failure text of a transfer, in the words of every build: "Aborted",
// "Error (Insufficient disk space)", ...; nothing when the text holds none.
std::optional<QString> TransferFailureResult(QStringView text);

// What the status window shows for one report.
struct ProgressDisplay {
    int current = 0;
    QString currentCaption;  // "Current Job - 50%"
    int overall = 0;
    QString overallCaption;  // "Overall Completion - 49%"
    std::optional<QString> remaining;
    std::optional<QString> speed;  // "Speed: 3.25 MB/sec"
    QString windowCaption;         // "Status", or the figures while minimised
};

// `jobs` rows in the job list, the running job `currentJob` (1-based); `queue` is false for
// Install Now, whose overall figure is its only job's. The bars' figures stay within 0 to 100
// whatever the report holds.
ProgressDisplay MakeProgressDisplay(const ProgressReport& report, int jobs, int currentJob,
                                    bool queue, bool minimised);

}  // namespace gantrel
