#pragma once

#include <QString>

namespace gantrel {

// The notices the program shows by its icon in the notification area, titled "Gantrel". Where
// the desktop has no notification area or no notices, nothing is shown.
class BalloonNotices {
public:
    virtual ~BalloonNotices() = default;
    virtual void ShowBalloon(const QString& text) = 0;
};

// A notice of one of the program's moments (a job added, an install begun or ended, a game
// deleted, a disk formatted): shown only while "BalloonTips" reads 0.
void NotifyByBalloon(BalloonNotices& notices, const QString& text);

}  // namespace gantrel
