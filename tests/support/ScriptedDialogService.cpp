/*
 * Each dialog call is recorded in m_asked and then answered at once from a queue, oldest answer
 * first. Input, file and folder dialogs draw on one shared text queue, so a test must queue those
 * answers in the order the program will ask, whatever their kind. Messages, colours and file lists
 * have queues of their own. A queued nullopt plays a cancel at a chosen place in the order.
 */
#include "support/ScriptedDialogService.h"

namespace gantrel::test {

MessageAnswer ScriptedDialogService::message(const MessageRequest& request) {
    Asked asked;
    asked.kind = Asked::Kind::Message;
    asked.message = request;
    m_asked.append(asked);
    // Runs after the request is recorded and before an answer is taken, so the hook finds this
    // request in asked() and can still queue the answer this call returns.
    if (m_onMessage) {
        m_onMessage();
    }
    if (!m_messageAnswers.isEmpty()) {
        return m_messageAnswers.takeFirst();
    }
    return request.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

std::optional<QString> ScriptedDialogService::nextText() {
    if (m_textAnswers.isEmpty()) {
        return std::nullopt;
    }
    return m_textAnswers.takeFirst();
}

std::optional<QString> ScriptedDialogService::input(const QString& prompt, const QString& title,
                                                    const QString& defaultText) {
    Asked asked;
    asked.kind = Asked::Kind::Input;
    asked.prompt = prompt;
    asked.title = title;
    asked.defaultText = defaultText;
    m_asked.append(asked);
    return nextText();
}

std::optional<QString> ScriptedDialogService::file(const FileDialogRequest& request) {
    Asked asked;
    asked.kind = Asked::Kind::File;
    asked.file = request;
    m_asked.append(asked);
    return nextText();
}

std::optional<QStringList> ScriptedDialogService::files(const FileDialogRequest& request) {
    Asked asked;
    asked.kind = Asked::Kind::Files;
    asked.file = request;
    m_asked.append(asked);
    // A queued nullopt is taken here too and means cancel; the shared text queue is touched only
    // when this one is empty.
    if (!m_filesAnswers.isEmpty()) {
        return m_filesAnswers.takeFirst();
    }
    const std::optional<QString> one = nextText();
    return one ? std::optional<QStringList>(QStringList{*one}) : std::nullopt;
}

std::optional<QString> ScriptedDialogService::folder(const QString& title, const QString& start) {
    Asked asked;
    asked.kind = Asked::Kind::Folder;
    asked.title = title;
    asked.defaultText = start;
    m_asked.append(asked);
    return nextText();
}

std::optional<quint32> ScriptedDialogService::color(quint32 initial) {
    Asked asked;
    asked.kind = Asked::Kind::Color;
    // Kept as decimal text, so 0x000000FF is recorded as "255".
    asked.defaultText = QString::number(initial);
    m_asked.append(asked);
    if (m_colorAnswers.isEmpty()) {
        return std::nullopt;
    }
    return m_colorAnswers.takeFirst();
}

QStringList ScriptedDialogService::messages() const {
    QStringList texts;
    for (const Asked& asked : m_asked) {
        if (asked.kind == Asked::Kind::Message) {
            texts.append(asked.message.text);
        }
    }
    return texts;
}

QList<MessageRequest> ScriptedDialogService::messageRequests() const {
    QList<MessageRequest> requests;
    for (const Asked& asked : m_asked) {
        if (asked.kind == Asked::Kind::Message) {
            requests.append(asked.message);
        }
    }
    return requests;
}

}  // namespace gantrel::test
