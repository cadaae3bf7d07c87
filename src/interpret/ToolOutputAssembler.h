#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <functional>

namespace gantrel {

// Turns the pieces of output that the runner reads, cut anywhere, into the units the
// interpreter reads, so that the same output gives the same results however it was cut:
// a listing answer (query, hdl_toc, cdvd_info) whole once the tool has ended, and any other
// output one record at a time, a record ending at CR or at LF, its unfinished rest carried to
// the next piece.
//
// The pieces are the tool's bytes, and only what is delivered is decoded: output can arrive far
// faster than it can be read record by record, and most of it means nothing. Records that
// cannot matter are passed over in one step, and of a row of records that only the last of
// which matters (progress reports: the last one wins) only that last one is delivered.
//
// Whatever the tool prints, at most kMaxHeld bytes are held: text that reaches the bound
// without its end (an answer larger than any real one, a line that never ends) is passed on
// in parts of that size.
class ToolOutputAssembler {
public:
    // Far beyond any real answer (a disk of 5,000 games lists in about half a million).
    static constexpr qsizetype kMaxHeld = qsizetype(4) << 20;

    using Deliver = std::function<void(QStringView unit)>;
    // Whether any record of these complete records could mean anything to the reader: when it
    // answers no, they are passed over in one step.
    using Matters = std::function<bool(QByteArrayView records)>;
    // Whether a record means something only when no record like it follows it.
    using Superseded = std::function<bool(QByteArrayView record)>;

    explicit ToolOutputAssembler(Deliver deliver, Matters matters = {}, Superseded superseded = {})
        : m_deliver(std::move(deliver)),
          m_matters(std::move(matters)),
          m_superseded(std::move(superseded)) {}

    // Whether the answer of this verb is read whole.
    static bool IsListingVerb(const QString& verb);

    // A piece of the output of a run of `verb`.
    void append(QByteArrayView piece, const QString& verb);
    // The run has ended: what is left goes out.
    void finish();

    // How much is held for the unit not yet complete.
    qsizetype held() const { return m_pending.size(); }

private:
    // Delivers `joined` (a record completed from what was held, when there is one) and then the
    // complete records of `text`, as one row; returns where the unfinished rest of `text`
    // begins.
    qsizetype deliverRecords(QByteArrayView text, QByteArrayView joined = {});
    // Passes on parts of kMaxHeld while more than that is held.
    void deliverOverflow();
    void deliver(QByteArrayView unit);

    Deliver m_deliver;
    Matters m_matters;
    Superseded m_superseded;
    QByteArray m_pending;  // an unfinished record, or a listing's answer so far
    bool m_whole = false;
    bool m_running = false;
};

}  // namespace gantrel
