#include "app/ActivityView.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <utility>

#include "base/PlainTextLabels.h"
#include "interpret/ToolText.h"

using namespace Qt::StringLiterals;

namespace gantrel {

ActivityView::ActivityView(QLineEdit& command, QPlainTextEdit& output, QObject* parent)
    : QObject(parent), m_command(command), m_output(output) {
    m_repaint.setSingleShot(true);
    m_repaint.setInterval(kRepaintIntervalMs);
    connect(&m_repaint, &QTimer::timeout, this, &ActivityView::flush);
    m_output.installEventFilter(this);
}

bool ActivityView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_output && event->type() == QEvent::Show) {
        showPendingCommand();  // what came while the view could not be seen
        flush();
    }
    return QObject::eventFilter(watched, event);
}

void ActivityView::showCommand(const QString& arguments) {
    m_pendingCommand = arguments;
    m_commandDirty = true;
    if (m_command.isVisible()) {
        showPendingCommand();
    }
}

void ActivityView::showPendingCommand() {
    if (std::exchange(m_commandDirty, false)) {
        m_command.setText(m_pendingCommand);
    }
}

// A new run: the box empties at the next repaint, unless the run's own output or its end comes
// first (a short command is one repaint, not two).
void ActivityView::clearOutput() {
    m_pending.clear();
    m_pendingText.clear();
    m_pendingIsText = true;
    m_dirty = true;
    if (!m_repaint.isActive()) {
        m_repaint.start();
    }
}

void ActivityView::showOutput(const QByteArray& chunk) {
    m_pending = chunk;  // shared, not copied
    m_pendingIsText = false;
    m_dirty = true;
    if (!m_repaint.isActive()) {
        m_repaint.start();
    }
}

// Shown until the tool's first output replaces it; the command box keeps it as its tip.
void ActivityView::showToolInUse(const ToolInfo& tool) {
    const QString version =
        tool.usage ? tool.usage->versionLine : tr("(its usage text could not be read)");
    //: %1 is the tool's path, %2 the version it reports, on a line of its own.
    const QString text = tr("Using %1\n%2").arg(tool.path, version);
    m_command.setToolTip(PlainTextTip(text));  // a path holding markup shows as it is
    m_command.setAccessibleDescription(text);
    m_pendingText = text;
    m_pendingIsText = true;
    m_dirty = true;
    flush();
}

void ActivityView::flush() {
    m_repaint.stop();
    if (!m_dirty || !m_output.isVisible()) {
        return;  // nothing new, or kept until the box is shown
    }
    m_dirty = false;
    QByteArrayView chunk = m_pending;
    if (chunk.endsWith("\r\n")) {
        chunk.chop(2);  // the last line shows without its line end
    }
    // A flood of output comes in large pieces: the box shows the end of the latest, from the
    // start of a line where there is one, and never half a character.
    if (chunk.size() > kShownBytes) {
        qsizetype from = chunk.size() - kShownBytes;
        const qsizetype line = chunk.sliced(from).indexOf('\n');
        if (line >= 0 && line + 1 < kShownBytes) {
            from += line + 1;
        }
        while (from < chunk.size() && (static_cast<unsigned char>(chunk[from]) & 0xC0) == 0x80) {
            ++from;  // a UTF-8 continuation byte
        }
        chunk = chunk.sliced(from);
    }
    // Terminal escapes (the newer tool's bold usage text) are shown as nothing; a NUL would end
    // the text early in some views, so it shows as a replacement character.
    QString text = RemoveTerminalEscapes(m_pendingIsText ? m_pendingText : DecodeToolText(chunk));
    text.replace(QChar(u'\0'), QChar(QChar::ReplacementCharacter));
    if (text == m_shown) {
        return;  // nothing to repaint
    }
    m_shown = text;
    m_output.setPlainText(text);
    // The caret goes to the end, so the box shows the last line.
    m_output.moveCursor(QTextCursor::End);
    m_output.verticalScrollBar()->setValue(m_output.verticalScrollBar()->maximum());
}

}  // namespace gantrel
