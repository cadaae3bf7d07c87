#include "base/BalloonNotices.h"

#include "base/Settings.h"

namespace gantrel {

void NotifyByBalloon(BalloonNotices& notices, const QString& text) {
    if (ReadSettingNumber(SettingKey::BalloonTips) == 0) {
        notices.ShowBalloon(text);
    }
}

}  // namespace gantrel
