#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "ui_AboutWindow.h"

namespace gantrel {

class LocalWait;
class ToolGateway;
struct ToolInfo;

// The About window: the program's name and version, credits that type themselves out, links to
// the hdl_dump project, to this program's documentation and to its issues, the hdl_dump in use
// with its version and the version of hdld_svr recommended. It keeps its own colours whatever
// the theme or the desktop's palette. Escape closes it; a link opens with a click, or with
// Enter or Space once Tab has reached it.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTypingDelayMs = 18;

    explicit AboutWindow(QWidget* parent = nullptr);
    ~AboutWindow() override;

    Ui::frmAbout& ui() { return m_ui; }

    // "About": nothing while the window is shown; otherwise the version taken from the main
    // window's caption (the text from the first " v" up to the next blank), the window shown
    // on top of the others, the hdl_dump in use named with the version it reports (read
    // through `gateway`, as any run of the tool, when it is not known yet), and the credits
    // typed out again. Returns once they are typed, or at once when the window is closed
    // meanwhile. Without a gateway the tool is not named.
    void Open(const QString& mainCaption, ToolGateway* gateway = nullptr);

    // The hdl_dump in use, or none found: "hdl_dump 0.9.2", "hdl_dump not found"; its file
    // and the first line of its usage text in the tip.
    void ShowToolInUse(const ToolInfo& tool);

    // The version in a caption: " Gantrel v1.0b by quenbry" gives "v1.0b"; empty without one.
    static QString VersionFromCaption(const QString& caption);
    static QString CreditsText();
    // The addresses the three links open.
    static QString ProjectAddress();
    static QString DocumentationAddress();
    static QString IssuesAddress();

    // How the links are opened; tests put their own in place of the desktop's.
    void setUrlOpener(std::function<void(const QString&)> opener) { m_openUrl = std::move(opener); }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The title and the version in proportion to the window's font, bold.
    void ShowTitleFont();
    // The credits box as high as the whole credits at its width.
    void FitCreditsBox();
    void OpenLink(const QObject* label);
    // The tool in use named: from what the gateway knows of it, else read now; while another
    // command holds the tool, once that has ended.
    void NameToolInUse();

    // Types the credits into the empty box, one character at a time, until they are all
    // there or the typing is stopped.
    void TypeCredits();
    void StopTyping();

    Ui::frmAbout m_ui;
    std::function<void(const QString&)> m_openUrl;
    bool m_typing = false;
    // Counts the typings begun and stopped: a typing goes on only while it is the latest.
    quint64 m_typingRun = 0;
    LocalWait* m_wait = nullptr;  // the pause after the last character, while there is one
    ToolGateway* m_gateway = nullptr;
    bool m_toolPending = false;  // to be named once the command running now has ended
};

}  // namespace gantrel
