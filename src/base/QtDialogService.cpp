#include "base/QtDialogService.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWindow>
#include <utility>

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// A dialog made on the heap as a child of the window it belongs to. Should that window go
// while the dialog is up, it takes the dialog with it, and the dialog reads as cancelled.
template <typename Dialog>
class OwnedDialog {
public:
    template <typename... Args>
    explicit OwnedDialog(Args&&... args) : m_dialog(new Dialog(std::forward<Args>(args)...)) {}
    ~OwnedDialog() { delete m_dialog.data(); }
    OwnedDialog(const OwnedDialog&) = delete;
    OwnedDialog& operator=(const OwnedDialog&) = delete;

    Dialog* operator->() const { return m_dialog.data(); }
    Dialog& operator*() const { return *m_dialog; }
    bool gone() const { return m_dialog.isNull(); }

private:
    QPointer<Dialog> m_dialog;
};

bool KeptOnTop(const QWidget* window) {
    return window != nullptr && window->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// The desktop's own file and colour dialogs cannot be kept on top of a window that is, nor be
// told to list hidden files: Qt's own dialogs are used then.
bool NeedsQtsOwnDialog(const QWidget* owner, bool showHidden = false) {
    return showHidden || KeptOnTop(owner);
}

// Runs the dialog as the modal dialog of the window it belongs to (it stops the whole program,
// as every dialog does), kept on top when that window is, and brought to the front and made
// active once it shows, whatever the window manager did with it. Answers its result.
int RunOverOwner(QDialog& dialog) {
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, KeptOnTop(dialog.parentWidget()));
    dialog.setWindowModality(Qt::ApplicationModal);
    QTimer::singleShot(0, &dialog, [&dialog] {
        if (dialog.isVisible()) {
            dialog.raise();
            dialog.activateWindow();
        }
    });
    return dialog.exec();
}

// A dialog asks for the user's attention: the busy pointer of a command that runs behind it
// gives way to the normal one while the dialog is up.
class NormalPointerWhileShown {
public:
    NormalPointerWhileShown() : m_busy(QApplication::overrideCursor() != nullptr) {
        if (m_busy) {
            QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
        }
    }
    ~NormalPointerWhileShown() {
        if (m_busy) {
            QApplication::restoreOverrideCursor();
        }
    }
    NormalPointerWhileShown(const NormalPointerWhileShown&) = delete;
    NormalPointerWhileShown& operator=(const NormalPointerWhileShown&) = delete;

private:
    bool m_busy;
};

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QtDialogService::QtDialogService() {
    if (qApp == nullptr) {
        return;
    }
    m_watch = std::make_unique<QObject>();
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, m_watch.get(),
                     [this](QWindow* window) {
                         for (QWidget* widget : QApplication::topLevelWidgets()) {
                             if (window != nullptr && widget->windowHandle() == window) {
                                 NoteActive(widget);
                             }
                         }
                     });
    NoteActive(QApplication::activeWindow());
}

QtDialogService::~QtDialogService() = default;

void QtDialogService::NoteActive(QWidget* window) {
    if (window == nullptr || window->windowType() == Qt::Popup ||
        window->windowType() == Qt::ToolTip) {
        return;
    }
    m_recentlyActive.removeIf(
        [window](const QPointer<QWidget>& seen) { return seen.isNull() || seen == window; });
    m_recentlyActive.prepend(window);
}

QWidget* QtDialogService::DialogOwner() const {
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    // A minimised window would take its dialog out of sight with it.
    for (const QPointer<QWidget>& window : m_recentlyActive) {
        if (!window.isNull() && window->isVisible() && !window->isMinimized()) {
            return window.data();
        }
    }
    return m_main.data();
}

MessageAnswer QtDialogService::message(const MessageRequest& request) {
    const NormalPointerWhileShown pointer;
    OwnedDialog<QMessageBox> box(ToQtIcon(request.icon), request.title, request.text,
                                 QMessageBox::NoButton, DialogOwner());
    // Addresses, paths, titles and the tool's words are shown as typed, never as markup.
    box->setTextFormat(Qt::PlainText);
    if (request.buttons == MessageButtons::YesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::No);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
    }
    const int answer = RunOverOwner(*box);
    if (request.buttons == MessageButtons::YesNo) {
        return !box.gone() && answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    return MessageAnswer::Ok;
}

std::optional<QString> QtDialogService::input(const QString& prompt, const QString& title,
                                              const QString& defaultText) {
    const NormalPointerWhileShown pointer;
    OwnedDialog<QInputDialog> dialog(DialogOwner());
    dialog->setWindowTitle(title);
    dialog->setLabelText(prompt);
    dialog->setTextValue(defaultText);
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
    }
    if (RunOverOwner(*dialog) != QDialog::Accepted || dialog.gone()) {
        return std::nullopt;
    }
    return dialog->textValue();
}

QString QtDialogService::ToQtFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        if (description.isEmpty() && patterns.isEmpty()) {
            continue;
        }
        filters.append(description.contains(u'(' + patterns + u')')
                           ? description
                           : description + u" ("_s + patterns + u')');
    }
    return filters.join(u";;"_s);
}

namespace {

// What the user chose in a file dialog set up for the request; nothing when cancelled.
std::optional<QStringList> ChooseFiles(QWidget* owner, const FileDialogRequest& request,
                                       bool several) {
    OwnedDialog<QFileDialog> dialog(owner, request.title, request.initialDirectory,
                                    QtDialogService::ToQtFilter(request.filter));
    dialog->setOption(QFileDialog::DontUseNativeDialog,
                      NeedsQtsOwnDialog(owner, request.showHidden));
    if (request.showHidden) {
        dialog->setFilter(dialog->filter() | QDir::Hidden);
    }
    const bool save = request.mode == FileDialogRequest::Mode::Save;
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (several && !save) {
        dialog->setFileMode(QFileDialog::ExistingFiles);
    } else {
        dialog->setFileMode(save || !request.mustExist ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    }
    if (!request.confirmOverwrite) {
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (!request.defaultSuffix.isEmpty()) {
        QString suffix = request.defaultSuffix;
        suffix.remove(u"*."_s);
        dialog->setDefaultSuffix(suffix);
    }
    if (!request.fileName.isEmpty()) {
        dialog->selectFile(request.fileName);
    }
    if (RunOverOwner(*dialog) != QDialog::Accepted || dialog.gone() ||
        dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog->selectedFiles();
}

}  // namespace

std::optional<QString> QtDialogService::file(const FileDialogRequest& request) {
    const NormalPointerWhileShown pointer;
    const std::optional<QStringList> chosen = ChooseFiles(DialogOwner(), request, false);
    return chosen ? std::optional<QString>(chosen->constFirst()) : std::nullopt;
}

std::optional<QStringList> QtDialogService::files(const FileDialogRequest& request) {
    const NormalPointerWhileShown pointer;
    return ChooseFiles(DialogOwner(), request, true);
}

std::optional<QString> QtDialogService::folder(const QString& title, const QString& start) {
    const NormalPointerWhileShown pointer;
    QWidget* owner = DialogOwner();
    OwnedDialog<QFileDialog> dialog(owner, title, start);
    dialog->setOption(QFileDialog::DontUseNativeDialog, NeedsQtsOwnDialog(owner));
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    if (RunOverOwner(*dialog) != QDialog::Accepted || dialog.gone()) {
        return std::nullopt;
    }
    const QString chosen = dialog->selectedFiles().value(0);
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen;
}

std::optional<quint32> QtDialogService::color(quint32 initial) {
    const NormalPointerWhileShown pointer;
    QWidget* owner = DialogOwner();
    OwnedDialog<QColorDialog> dialog(QColor::fromRgb(initial), owner);
    dialog->setOption(QColorDialog::DontUseNativeDialog, NeedsQtsOwnDialog(owner));
    if (RunOverOwner(*dialog) != QDialog::Accepted || dialog.gone()) {
        return std::nullopt;
    }
    const QColor chosen = dialog->selectedColor();
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return chosen.rgb() & 0xFFFFFFu;
}

}  // namespace gantrel
