#pragma once

#include <QString>

namespace gantrel {

// A job's Task and Result stay English where they are kept (the job list, jobs.json): these give
// the words the job list shows for them, in the user's language. A known form is translated
// whole; what stands in it for the tool's own words, a path, a title or a number is kept as it
// is. A text of no known form is shown as it is kept, and with no translation loaded every text
// is shown exactly as kept.
QString DisplayedTask(const QString& task);
QString DisplayedResult(const QString& result);

// Why a game was not read back (VerifyOutcome::reason(), as the Result "Complete (not verified:
// ...)" holds it), in the user's language; the tool's own words as they are.
QString DisplayedVerifyReason(const QString& reason);

}  // namespace gantrel
