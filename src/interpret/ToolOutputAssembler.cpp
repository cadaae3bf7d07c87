#include "interpret/ToolOutputAssembler.h"

#include <cstring>

#include "interpret/ToolText.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

bool IsRecordEnd(char c) {
    return c == '\r' || c == '\n';
}

// The ends of the records of a text, in order: the first CR or LF at or after a place. Progress
// reports end in CR alone, so the next LF may lie far ahead: it is looked for once, not again
// for every report before it.
class RecordEnds {
public:
    explicit RecordEnds(QByteArrayView text) : m_text(text) {}

    // There is one at or after `from`, before the end of the text.
    qsizetype next(qsizetype from) {
        const char* data = m_text.data();
        if (m_nextLf < from) {
            const void* lf =
                std::memchr(data + from, '\n', static_cast<size_t>(m_text.size() - from));
            m_nextLf = lf == nullptr ? m_text.size() : static_cast<const char*>(lf) - data;
        }
        const void* cr = std::memchr(data + from, '\r', static_cast<size_t>(m_nextLf - from));
        return cr == nullptr ? m_nextLf : static_cast<const char*>(cr) - data;
    }

private:
    QByteArrayView m_text;
    qsizetype m_nextLf = -1;
};

}  // namespace

bool ToolOutputAssembler::IsListingVerb(const QString& verb) {
    return verb == u"query"_s || verb == u"hdl_toc"_s || verb == u"cdvd_info"_s ||
           verb == u"cdvd_info2"_s || verb == u"toc"_s;
}

void ToolOutputAssembler::deliver(QByteArrayView unit) {
    const QString text = DecodeToolText(unit);
    m_deliver(text);
}

void ToolOutputAssembler::append(QByteArrayView piece, const QString& verb) {
    if (!m_running) {
        m_running = true;
        m_whole = IsListingVerb(verb);
    }
    if (!m_whole) {
        // What is held is an unfinished record: only the piece's start up to its first record
        // end is joined to it. The rest of the piece is read where it is, and only its own
        // unfinished rest is kept.
        QByteArrayView after = piece;
        QByteArray joined;
        if (!m_pending.isEmpty()) {
            const qsizetype firstEnd = RecordEnds(piece).next(0);
            if (firstEnd == piece.size()) {
                m_pending.append(piece);  // still unfinished
                deliverOverflow();
                return;
            }
            m_pending.append(piece.first(firstEnd + 1));
            joined = std::exchange(m_pending, QByteArray());
            after = piece.sliced(firstEnd + 1);
        }
        const qsizetype rest = deliverRecords(after, joined);
        m_pending = after.sliced(rest).toByteArray();
        deliverOverflow();
        return;
    }
    m_pending.append(piece);
    deliverOverflow();
}

void ToolOutputAssembler::deliverOverflow() {
    while (m_pending.size() > kMaxHeld) {
        const QByteArrayView part = QByteArrayView(m_pending).first(kMaxHeld);
        if (m_whole || !m_matters || m_matters(part)) {
            deliver(part);
        }
        m_pending.remove(0, kMaxHeld);
    }
}

qsizetype ToolOutputAssembler::deliverRecords(QByteArrayView text, QByteArrayView joined) {
    // The complete records end at the last CR or LF.
    const char* data = text.data();
    qsizetype end = text.size();
    while (end > 0 && !IsRecordEnd(data[end - 1])) {
        --end;
    }
    const QByteArrayView records = text.first(end);
    if (records.isEmpty() && joined.isEmpty()) {
        return 0;
    }
    // No text that matters lies across a record end: the two parts are asked one by one.
    if (m_matters && !(!joined.isEmpty() && m_matters(joined)) &&
        !(!records.isEmpty() && m_matters(records))) {
        return end;
    }
    // Of a row of superseded records, the last is delivered when the row ends.
    QByteArrayView waiting;
    const auto take = [&](QByteArrayView record) {
        if (m_superseded && m_superseded(record)) {
            waiting = record;
            return;
        }
        if (!waiting.isEmpty()) {
            deliver(std::exchange(waiting, {}));
        }
        deliver(record);
    };
    if (!joined.isEmpty()) {
        take(joined);
    }
    qsizetype start = 0;
    RecordEnds ends(records);
    while (start < end) {
        const qsizetype last = ends.next(start);
        take(records.sliced(start, last + 1 - start));
        start = last + 1;
    }
    if (!waiting.isEmpty()) {
        deliver(waiting);
    }
    return end;
}

void ToolOutputAssembler::finish() {
    m_running = false;
    if (m_pending.isEmpty()) {
        return;
    }
    const QByteArray rest = std::exchange(m_pending, QByteArray());
    deliver(rest);
}

}  // namespace gantrel
