#pragma once

#include <QString>

namespace gantrel {

class DialogService;

// The notices the program shows by its icon in the notification area, titled "Gantrel". Where
// the desktop has no notification area or no notices, nothing is shown.
class BalloonNotices {
public:
    virtual ~BalloonNotices() = default;
    virtual void ShowBalloon(const QString& text) = 0;
    // Whether a notice shown now reaches the user: the icon is up in a notification area that
    // shows notices.
    virtual bool ShowsBalloons() const = 0;
};

// A notice of one of the program's moments (a job added, an install begun or ended, a game
// deleted, a disk formatted): shown only while "BalloonTips" reads 0.
void NotifyByBalloon(BalloonNotices& notices, const QString& text);

// The end of an operation the user waited for (an install, a TOC backup or restore, a format,
// a queue): the notice as above, and where the desktop cannot show notices, the same words in a
// message of the program's own, so that the end is never passed over in silence.
void TellDone(BalloonNotices& notices, DialogService& dialogs, const QString& text);

}  // namespace gantrel
