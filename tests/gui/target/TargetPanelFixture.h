#pragma once

#include <QStringList>

#include "support/GameListRows.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"

namespace gantrel::test {

using namespace Qt::StringLiterals;

// The demo console's three games: a DVD with flags 1+3, a CD with flag 2, a DVD without flags.
inline const QList<StandInGame> kThreeGames =
    StandInState::Default().console(u"127.0.0.1"_s)->games;

class TargetPanelFixture : public ProgramFixture {
protected:
    // A console at 127.0.0.1 with three games; local PS2 disks as given.
    void startWith(StandInState world) {
        // Saved before the start, so that a tool run made while starting already finds this world.
        world.save(env.statePath());
        start();
    }
    void startWithConsole(const QStringList& ps2Disks = {u"hdd1:"_s}) {
        StandInState world;
        world.addConsole(u"127.0.0.1"_s, 8192, ConsoleState::Up, kThreeGames);
        for (const QString& device : ps2Disks) {
            world.addDisk(device, 76319, true, {kThreeGames[1]});
        }
        // Not a PS2 disk: it must not turn up among the disks offered.
        world.addDisk(u"hdd9:"_s, 152627, false);
        startWith(world);
    }

    QStringList gameTitles() { return GameTitles(*browseUi().lstHD); }
    QStringList row(int index) { return GameRowTexts(*browseUi().lstHD, index); }
    QStringList diskEntries() {
        QStringList entries;
        for (int i = 0; i < targetUi().cmbHD->count(); ++i) {
            entries.append(targetUi().cmbHD->itemText(i));
        }
        return entries;
    }
    bool targetButtonsEnabled() {
        return installUi().cmdAddGame->isEnabled() && installUi().cmdInstall->isEnabled() &&
               browseUi().cmdBackupPC->isEnabled() && browseUi().cmdBackupPS2->isEnabled() &&
               browseUi().cmdVerify->isEnabled() && browseUi().cmdDelete->isEnabled();
    }
    // Not the opposite of targetButtonsEnabled: with only some buttons on, this is true and that
    // is false. It also counts cmdBackupHDD, which needs a local disk to copy to.
    bool anyTargetButtonEnabled() {
        return installUi().cmdAddGame->isEnabled() || installUi().cmdInstall->isEnabled() ||
               browseUi().cmdBackupPC->isEnabled() || browseUi().cmdBackupPS2->isEnabled() ||
               browseUi().cmdBackupHDD->isEnabled() || browseUi().cmdVerify->isEnabled() ||
               browseUi().cmdDelete->isEnabled();
    }
};

}  // namespace gantrel::test
