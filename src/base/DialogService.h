#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace gantrel {

enum class MessageIcon { None, Information, Warning, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageRequest {
    QString text;
    MessageIcon icon = MessageIcon::Warning;
    MessageButtons buttons = MessageButtons::Ok;
    QString title = QStringLiteral("Gantrel");
};

struct FileDialogRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    QString filter;  // pairs of description and pattern: "ISO Files (*.iso)|*.iso|"
    QString initialDirectory;
    QString fileName;
    QString defaultSuffix;
    bool mustExist = false;
    bool confirmOverwrite = false;
    // Hidden files are listed too (the tool's own files are hidden ones outside Windows).
    bool showHidden = false;
};

// Every message box, input box and file, folder or colour dialog of the program goes through
// this service, so that tests can answer it and see what was asked, and never block on a modal
// window.
class DialogService {
public:
    virtual ~DialogService() = default;

    virtual MessageAnswer message(const MessageRequest& request) = 0;
    // Nothing when the user cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& defaultText) = 0;
    virtual std::optional<QString> file(const FileDialogRequest& request) = 0;
    // An open dialog where several existing files can be chosen at once; nothing when cancelled.
    virtual std::optional<QStringList> files(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> folder(const QString& title, const QString& start) = 0;
    // A colour as 0x00RRGGBB.
    virtual std::optional<quint32> color(quint32 initial) = 0;

    void warning(const QString& text) { message({text, MessageIcon::Warning}); }
    void critical(const QString& text) { message({text, MessageIcon::Critical}); }
};

}  // namespace gantrel
