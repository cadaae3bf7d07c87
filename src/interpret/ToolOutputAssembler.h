#pragma once

#include <QString>
#include <QStringView>
#include <functional>

namespace gantrel {

// Turns the pieces of output that the runner reads, cut anywhere, into the units the
// interpreter reads, so that the same output gives the same results however it was cut:
// a listing answer (query, hdl_toc, cdvd_info) whole once the tool has ended, and any other
// output one record at a time, a record ending at CR or at LF, its unfinished rest carried to
// the next piece.
class ToolOutputAssembler {
public:
    using Deliver = std::function<void(QStringView unit)>;
    // Whether any record of these complete records could mean anything to the reader: when it
    // answers no, they are passed over in one step. Output can arrive far faster than it can be
    // read record by record, and most of it means nothing.
    using Matters = std::function<bool(QStringView records)>;

    explicit ToolOutputAssembler(Deliver deliver, Matters matters = {})
        : m_deliver(std::move(deliver)), m_matters(std::move(matters)) {}

    // Whether the answer of this verb is read whole.
    static bool IsListingVerb(const QString& verb);

    // A piece of the output of a run of `verb`.
    void append(const QString& piece, const QString& verb);
    // The run has ended: what is left goes out.
    void finish();

private:
    void deliverRecords();

    Deliver m_deliver;
    Matters m_matters;
    QString m_pending;
    qsizetype m_scanned = 0;  // m_pending holds no record end before this position
    bool m_whole = false;
    bool m_running = false;
};

}  // namespace gantrel
