#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "base/DialogService.h"
#include "support/QtPrinters.h"

namespace gantrel::test {

// Answers every dialog the program asks from a script and records what was asked. A dialog
// without a scripted answer gets the cautious one: OK for a message, No for a question, Cancel
// for every other dialog. Nothing ever blocks.
class ScriptedDialogService : public DialogService {
public:
    struct Asked {
        enum class Kind { Message, Input, File, Files, Folder, Color };
        Kind kind = Kind::Message;
        MessageRequest message;
        QString prompt;
        QString title;
        QString defaultText;
        FileDialogRequest file;
    };

    MessageAnswer message(const MessageRequest& request) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    std::optional<QString> file(const FileDialogRequest& request) override;
    // A scripted list when there is one; otherwise the next file answer, as a list of one.
    std::optional<QStringList> files(const FileDialogRequest& request) override;
    std::optional<QString> folder(const QString& title, const QString& start) override;
    std::optional<quint32> color(quint32 initial) override;

    void answerMessage(MessageAnswer answer) { m_messageAnswers.append(answer); }
    void answerInput(std::optional<QString> answer) { m_textAnswers.append(answer); }
    void answerFile(std::optional<QString> answer) { m_textAnswers.append(answer); }
    void answerFolder(std::optional<QString> answer) { m_textAnswers.append(answer); }
    void answerFiles(std::optional<QStringList> answer) { m_filesAnswers.append(answer); }
    // A colour as the dialog gives it, 0x00RRGGBB.
    void answerColor(std::optional<quint32> answer) { m_colorAnswers.append(answer); }

    const QList<Asked>& asked() const { return m_asked; }
    // The texts of the message boxes shown, in order.
    QStringList messages() const;
    QList<MessageRequest> messageRequests() const;
    void clear() { m_asked.clear(); }
    // Runs as each message box is shown, to look at the windows at that moment.
    void onMessage(std::function<void()> seen) { m_onMessage = std::move(seen); }

private:
    std::optional<QString> nextText();

    QList<Asked> m_asked;
    QList<MessageAnswer> m_messageAnswers;
    QList<std::optional<QString>> m_textAnswers;
    QList<std::optional<quint32>> m_colorAnswers;
    QList<std::optional<QStringList>> m_filesAnswers;
    std::function<void()> m_onMessage;
};

}  // namespace gantrel::test
