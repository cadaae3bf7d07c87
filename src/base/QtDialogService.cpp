#include "base/QtDialogService.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

QWidget* DialogParent() {
    return QApplication::activeWindow();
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

MessageAnswer QtDialogService::message(const MessageRequest& request) {
    const NormalPointerWhileShown pointer;
    QMessageBox box(ToQtIcon(request.icon), request.title, request.text, QMessageBox::NoButton,
                    DialogParent());
    // Addresses, paths, titles and the tool's words are shown as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    if (request.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int answer = box.exec();
    if (request.buttons == MessageButtons::YesNo) {
        return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    return MessageAnswer::Ok;
}

std::optional<QString> QtDialogService::input(const QString& prompt, const QString& title,
                                              const QString& defaultText) {
    const NormalPointerWhileShown pointer;
    QInputDialog dialog(DialogParent());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue();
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
std::optional<QStringList> ChooseFiles(QWidget* parent, const FileDialogRequest& request,
                                       bool several) {
    QFileDialog dialog(parent, request.title, request.initialDirectory,
                       QtDialogService::ToQtFilter(request.filter));
    const bool save = request.mode == FileDialogRequest::Mode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (several && !save) {
        dialog.setFileMode(QFileDialog::ExistingFiles);
    } else {
        dialog.setFileMode(save || !request.mustExist ? QFileDialog::AnyFile
                                                      : QFileDialog::ExistingFile);
    }
    if (!request.confirmOverwrite) {
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (!request.defaultSuffix.isEmpty()) {
        QString suffix = request.defaultSuffix;
        suffix.remove(u"*."_s);
        dialog.setDefaultSuffix(suffix);
    }
    if (!request.fileName.isEmpty()) {
        dialog.selectFile(request.fileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles();
}

}  // namespace

std::optional<QString> QtDialogService::file(const FileDialogRequest& request) {
    const NormalPointerWhileShown pointer;
    const std::optional<QStringList> chosen = ChooseFiles(DialogParent(), request, false);
    return chosen ? std::optional<QString>(chosen->constFirst()) : std::nullopt;
}

std::optional<QStringList> QtDialogService::files(const FileDialogRequest& request) {
    const NormalPointerWhileShown pointer;
    return ChooseFiles(DialogParent(), request, true);
}

std::optional<QString> QtDialogService::folder(const QString& title, const QString& start) {
    const NormalPointerWhileShown pointer;
    const QString chosen = QFileDialog::getExistingDirectory(DialogParent(), title, start);
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen;
}

std::optional<quint32> QtDialogService::color(quint32 initial) {
    const NormalPointerWhileShown pointer;
    const QColor chosen = QColorDialog::getColor(QColor::fromRgb(initial), DialogParent());
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return chosen.rgb() & 0xFFFFFFu;
}

}  // namespace gantrel
