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
    m_pending += piece;
    if (!m_whole) {
        deliverRecords();
    }
}

void ToolOutputAssembler::deliverRecords() {
    qsizetype start = 0;
    const qsizetype size = m_pending.size();
    const QChar* data = m_pending.constData();
    for (qsizetype i = m_scanned; i < size; ++i) {
        if (data[i] == u'\r' || data[i] == u'\n') {
            m_deliver(QStringView(m_pending).sliced(start, i + 1 - start));
            start = i + 1;
        }
    }
    m_pending.remove(0, start);
    m_scanned = m_pending.size();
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
