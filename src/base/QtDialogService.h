#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "base/DialogService.h"

namespace gantrel {

// The dialogs as the user sees them: message boxes, the input box, file, folder and colour
// dialogs of Qt. Each stands above the window it belongs to: it is that window's own modal
// dialog, kept on top when that window is, and brought to the front when it opens, so that it
// never hides behind a window kept on top of the others.
class QtDialogService : public DialogService {
public:
    QtDialogService();
    ~QtDialogService() override;
    QtDialogService(const QtDialogService&) = delete;
    QtDialogService& operator=(const QtDialogService&) = delete;

    MessageAnswer message(const MessageRequest& request) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    std::optional<QString> file(const FileDialogRequest& request) override;
    std::optional<QStringList> files(const FileDialogRequest& request) override;
    std::optional<QString> folder(const QString& title, const QString& start) override;
    std::optional<quint32> color(quint32 initial) override;

    // The window a dialog belongs to when no window of the program is active or shown.
    void SetMainWindow(QWidget* window) { m_main = window; }
    // The window a dialog shown now belongs to: the active window of the program; when there
    // is none, its shown window that was active last; else the main window.
    QWidget* DialogOwner() const;

    // "ISO Files (*.iso)|*.iso|All Files (*.*)|*.*|" as Qt writes name filters.
    static QString ToQtFilter(const QString& filter);

private:
    void NoteActive(QWidget* window);

    // Follows which window of the program becomes active.
    std::unique_ptr<QObject> m_watch;
    // The windows that were active, the latest first.
    QList<QPointer<QWidget>> m_recentlyActive;
    QPointer<QWidget> m_main;
};

}  // namespace gantrel
