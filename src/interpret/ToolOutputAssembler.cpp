#include "interpret/ToolOutputAssembler.h"

using namespace Qt::StringLiterals;

namespace gantrel {

bool ToolOutputAssembler::IsListingVerb(const QString& verb) {
    return verb == u"query"_s || verb == u"hdl_toc"_s || verb == u"cdvd_info"_s ||
           verb == u"cdvd_info2"_s || verb == u"toc"_s;
}

void ToolOutputAssembler::append(const QString& piece, const QString& verb) {
    if (!m_running) {
        m_running = true;
        m_whole = IsListingVerb(verb);
    }
    if (m_pending.isEmpty()) {
        m_pending = piece;
    } else {
        m_pending += piece;
    }
    if (!m_whole) {
        deliverRecords();
    }
    deliverOverflow();
}

void ToolOutputAssembler::deliverOverflow() {
    while (m_pending.size() > kMaxHeld) {
        const QString part = m_pending.left(kMaxHeld);
        m_pending.remove(0, kMaxHeld);
        m_scanned = qMax<qsizetype>(0, m_scanned - kMaxHeld);
        if (m_whole || !m_matters || m_matters(part)) {
            m_deliver(part);
        }
    }
}

namespace {

bool IsRecordEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

}  // namespace

void ToolOutputAssembler::deliverRecords() {
    // The complete records end at the last CR or LF; before m_scanned there is none.
    const QChar* data = m_pending.constData();
    qsizetype end = m_pending.size();
    while (end > m_scanned && !IsRecordEnd(data[end - 1])) {
        --end;
    }
    if (end == m_scanned) {
        m_scanned = m_pending.size();
        return;
    }
    if (m_matters && !m_matters(QStringView(m_pending).first(end))) {
        m_pending.remove(0, end);
        m_scanned = m_pending.size();
        return;
    }
    const QString records = m_pending.left(end);
    m_pending.remove(0, end);
    m_scanned = m_pending.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (IsRecordEnd(records[i])) {
            m_deliver(QStringView(records).sliced(start, i + 1 - start));
            start = i + 1;
        }
    }
}

void ToolOutputAssembler::finish() {
    m_running = false;
    m_scanned = 0;
    if (m_pending.isEmpty()) {
        return;
    }
    const QString rest = std::exchange(m_pending, QString());
    m_deliver(rest);
}

}  // namespace gantrel
