/*
 * Wraps a system tray icon that stays hidden until AddTrayIcon shows it. Notices are cut to length
 * and remembered before the desktop is asked whether it can show them, so lastBalloon tells what
 * was asked for, not what was seen. A double click on the icon is passed on as a signal.
 */
#include "desktop/TrayIcon.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

#include "base/ProgramIcon.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// Overrides the answer of showsMessages alone; ShowBalloon still asks the desktop.
std::optional<bool> g_showsMessages;  // what a test stands for

// The icon is up, and the desktop shows the notices of the icons in its notification area.
bool DesktopShowsMessagesOf(const QSystemTrayIcon& icon) {
    return icon.isVisible() && QSystemTrayIcon::supportsMessages();
}

}  // namespace

TrayIcon::TrayIcon(QWidget& mainWindow, QMenu& menu) : m_mainWindow(mainWindow) {
    m_icon = new QSystemTrayIcon(ProgramIcon(), this);
    // The icon does not take ownership of the menu, which stays the caller's.
    m_icon->setContextMenu(&menu);
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick) {
                    Q_EMIT doubleClicked();
                }
            });
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::AddTrayIcon() {
    // The caption is read at each call, so a later change of it shows only after another.
    m_icon->setToolTip(m_mainWindow.windowTitle());
    m_icon->show();
}

void TrayIcon::RemoveTrayIcon() {
    m_icon->hide();
}

void TrayIcon::ShowBalloon(const QString& text) {
    m_lastBalloon = text.left(kBalloonTextLimit);
    // Only a cut text gets as far as back(), so it is never called on an empty string.
    if (m_lastBalloon.size() < text.size() && m_lastBalloon.back().isHighSurrogate()) {
        m_lastBalloon.chop(1);  // never half a character
    }
    if (DesktopShowsMessagesOf(*m_icon)) {
        m_icon->showMessage(u"Gantrel"_s, m_lastBalloon, QSystemTrayIcon::Information);
    }
}

bool TrayIcon::available() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::SetShowsMessagesForTesting(std::optional<bool> shows) {
    g_showsMessages = shows;
}

bool TrayIcon::showsMessages() const {
    if (g_showsMessages) {
        return *g_showsMessages;
    }
    return DesktopShowsMessagesOf(*m_icon);
}

bool TrayIcon::shown() const {
    return m_icon->isVisible();
}

}  // namespace gantrel
