#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace gantrel {

// The program's icon in the notification area, with the tray menu and balloon notices. Where
// the desktop has no notification area the icon is simply absent.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    static constexpr int kBalloonTextLimit = 255;

    TrayIcon(QWidget& mainWindow, QMenu& menu);
    ~TrayIcon() override;

    // Puts the icon up with the main window's caption as its tip.
    void AddTrayIcon();
    void RemoveTrayIcon();
    // A notice titled "Gantrel"; texts longer than 255 characters are cut. Callers decide
    // whether notices are wanted.
    void ShowBalloon(const QString& text);

    // Whether a notification area exists to hide the window to.
    bool available() const;
    bool shown() const;
    // Whether a notice shown now is seen: the icon is up and the desktop shows its notices.
    bool showsMessages() const;
    // Tests stand for a desktop that shows notices (true) or has none (false); nothing: ask the
    // desktop.
    static void SetShowsMessagesForTesting(std::optional<bool> shows);
    QString lastBalloon() const { return m_lastBalloon; }

Q_SIGNALS:
    void doubleClicked();

private:
    QWidget& m_mainWindow;
    QSystemTrayIcon* m_icon = nullptr;
    QString m_lastBalloon;
};

}  // namespace gantrel
