/*
 * Sorts paths into ones the window can take, which collect in a waiting list, and ones it names in
 * a warning. The list is handed over as a single drop when the tool is free, tried at once and
 * again each time the gateway stops being busy.
 */
#include "app/FileOpener.h"

#include <QDir>
#include <QTimer>
#include <QUrl>

#include "app/AppContext.h"
#include "app/MainWindow.h"
#include "base/DialogService.h"
#include "interpret/RunState.h"

using namespace Qt::StringLiterals;

namespace gantrel {

FileOpener::FileOpener(MainWindow& main) : QObject(&main), m_main(main) {
    connect(&m_main.gateway(), &ToolGateway::busyChanged, this, [this](bool busy) {
        if (!busy && !m_waiting.isEmpty()) {
            // After the handler that held the tool has returned.
            QTimer::singleShot(0, this, &FileOpener::OpenWhenFree);
        }
    });
}

bool FileOpener::ToolFree() const {
    // An idle gateway is not enough: the run state can still mark a transfer as active.
    return !m_main.gateway().busy() && !m_main.context().runState.transferActive;
}

void FileOpener::Open(const QStringList& paths) {
    QStringList refused;
    for (const QString& path : paths) {
        // Tested one by one, since CanTakeDrop refuses a whole list for one bad entry.
        if (MainWindow::CanTakeDrop({QUrl::fromLocalFile(path)})) {
            m_waiting.append(path);
        } else {
            refused.append(QDir::toNativeSeparators(path));
        }
    }
    if (!refused.isEmpty()) {
        m_main.context().dialogs.warning((refused.size() == 1
                                              ? tr("This is no disc image Gantrel can open:")
                                              : tr("These are no disc images Gantrel can open:")) +
                                         u"\n\n"_s + refused.join(u'\n'));
    }
    OpenWhenFree();
}

// While the tool is busy (a transfer runs, a listing is read) the files wait for it.
void FileOpener::OpenWhenFree() {
    // The tool may be taken again before the timer fires; the paths then stay for the next
    // busyChanged(false).
    if (m_waiting.isEmpty() || !ToolFree()) {
        return;
    }
    QList<QUrl> urls;
    // Emptied before TakeDrop, so a nested call cannot open the same paths twice.
    for (const QString& path : std::exchange(m_waiting, {})) {
        urls.append(QUrl::fromLocalFile(path));
    }
    // Two single-image calls made during a transfer arrive here as two URLs, so both are queued.
    m_main.TakeDrop(urls);
}

}  // namespace gantrel
