/*
 * Sends a notice's text to the notification icon when the setting reads 0, and repeats an
 * operation's closing text in a message box where notices cannot appear.
 */
#include "base/BalloonNotices.h"

#include "base/DialogService.h"
#include "base/Settings.h"

namespace gantrel {

void NotifyByBalloon(BalloonNotices& notices, const QString& text) {
    if (ReadSettingNumber(SettingKey::BalloonTips) == 0) {
        notices.ShowBalloon(text);
    }
}

void TellDone(BalloonNotices& notices, DialogService& dialogs, const QString& text) {
    NotifyByBalloon(notices, text);
    if (!notices.ShowsBalloons()) {
        dialogs.message({text, MessageIcon::Information});
    }
}

}  // namespace gantrel
