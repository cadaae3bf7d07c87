/*
 * Checks that a hold on a frame and a lock over the whole window can disable the same controls
 * without losing the state those had. Both tests build a fresh window, set some controls disabled
 * first, and then switch the hold, alone or interleaved with the lock. They look at the effective
 * state while something is on, and compare the controls' own states once all is off.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "base/ControlHold.h"
#include "base/ControlLock.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

namespace {

// A window with a frame that a command holds, a button beside it, and the transfer lock over
// both.
struct HeldWindow {
    QWidget window;
    // The window owns the controls through their Qt parents. `frame` has to be declared before
    // `hold`, whose initialiser uses it.
    QFrame* frame = new QFrame(&window);
    QLineEdit* box = new QLineEdit(frame);
    QPushButton* inside = new QPushButton(u"Inside"_s, frame);
    QPushButton* beside = new QPushButton(u"Beside"_s, &window);
    ControlHold hold{{frame}};
    ControlLock lock;

    HeldWindow() {
        frame->setObjectName(u"frame"_s);
        box->setObjectName(u"box"_s);
        inside->setObjectName(u"inside"_s);
        beside->setObjectName(u"beside"_s);
        lock.setControls({frame, box, inside, beside}, {});
    }
    QList<bool> ownStates() const {
        return {ControlLock::IsEnabled(*frame), ControlLock::IsEnabled(*box),
                ControlLock::IsEnabled(*inside), ControlLock::IsEnabled(*beside)};
    }
};

}  // namespace

TEST(ControlHoldTest, HeldControlsStayTheSameObjectsInTheirPlaceAndComeBackAsTheyWere) {
    HeldWindow w;
    w.inside->setEnabled(false);
    // Becomes null if the box is deleted, so the later comparison shows that the hold did not
    // replace it.
    const QPointer<QLineEdit> box = w.box;
    w.hold.setHeld(true);
    EXPECT_FALSE(w.box->isEnabled()) << "a held box takes no input";
    EXPECT_FALSE(w.frame->isEnabled());
    EXPECT_EQ(w.box->parentWidget(), w.frame) << "not moved anywhere";
    EXPECT_EQ(w.frame->parentWidget(), &w.window);
    EXPECT_TRUE(w.beside->isEnabled());
    // A feature changes a held frame's child meanwhile: that stays as the feature set it.
    w.inside->setEnabled(true);
    w.hold.setHeld(false);
    EXPECT_EQ(box.data(), w.box);
    EXPECT_TRUE(w.box->isEnabled());
    EXPECT_TRUE(w.frame->isEnabled());
    EXPECT_TRUE(w.inside->isEnabled());
    EXPECT_EQ(w.frame->property("gantrelEnabledAfterHold"), QVariant()) << "nothing left behind";
}

// The lock and the hold begin and end in every order: at the end every control has the state
// it had before either began.
TEST(ControlHoldTest, TheLockAndTheHoldNeverUndoEachOther) {
    enum Step { HoldOn, HoldOff, LockOn, LockOff };
    // The four orders in which the two overlap: the first two nest one inside the other, the last
    // two cross.
    const QList<QList<Step>> orders = {{HoldOn, LockOn, LockOff, HoldOff},
                                       {LockOn, HoldOn, HoldOff, LockOff},
                                       {HoldOn, LockOn, HoldOff, LockOff},
                                       {LockOn, HoldOn, LockOff, HoldOff}};
    // With a frame that was disabled beforehand, releasing must not enable it.
    for (const bool frameEnabled : {true, false}) {
        for (const QList<Step>& order : orders) {
            HeldWindow w;
            w.frame->setEnabled(frameEnabled);
            w.inside->setEnabled(false);
            const QList<bool> before = w.ownStates();
            bool locked = false;
            bool held = false;
            for (const Step step : order) {
                switch (step) {
                    case HoldOn:
                        w.hold.setHeld(held = true);
                        break;
                    case HoldOff:
                        w.hold.setHeld(held = false);
                        break;
                    case LockOn:
                        // The lock takes "enabled", the opposite of `locked`, so setting `locked`
                        // to true passes false.
                        w.lock.SetControlsEnabled(!(locked = true));
                        break;
                    case LockOff:
                        w.lock.SetControlsEnabled(!(locked = false));
                        break;
                }
                // In the third order the hold ends while the lock is still on, and the box must
                // stay disabled.
                if (held || locked) {
                    EXPECT_FALSE(w.box->isEnabled()) << "held or locked, the box takes nothing";
                }
                // `beside` is outside the held frame, so only the lock is expected to disable it.
                if (locked) {
                    EXPECT_FALSE(w.beside->isEnabled());
                }
            }
            // The steps print as numbers: 0231 is the first order.
            EXPECT_EQ(w.ownStates(), before) << "frame enabled " << frameEnabled << ", order "
                                             << order[0] << order[1] << order[2] << order[3];
            EXPECT_EQ(w.frame->isEnabled(), frameEnabled);
        }
    }
}
