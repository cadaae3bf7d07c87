#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

#include "base/CommonMessages.h"
#include "base/Settings.h"
#include "exec/LocalWait.h"
#include "gui/target/TargetPanelFixture.h"
#include "support/StandIn.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::ConsoleState;
using test::StandInState;

namespace {

const QByteArray kNoDisk =
    "type     size flags           startup      name\n"
    "total 0MB, used 0MB, available 0MB\n";

// What a read of the target comes to when the console, or the disk, gives no proper answer.
class UnansweredReadTest : public test::TargetPanelFixture,
                           public ::testing::WithParamInterface<QString> {
protected:
    StandInState world() {
        StandInState w;
        w.setGeneration(GetParam());
        w.addConsole(u"127.0.0.1"_s, 8192, ConsoleState::Up, test::kThreeGames);
        w.addDisk(u"hdd1:"_s, 76319, true, {test::kThreeGames[1]});
        return w;
    }
    // The list, its caption, the space and what acts on them describe no disk.
    void expectNothingListed() {
        EXPECT_TRUE(gameTitles().isEmpty());
        EXPECT_EQ(ui().fmBrowse->title(), u"Browse, Backup, and Delete - 0 Games"_s);
        EXPECT_TRUE(targetUi().lblDiskSpace->text().isEmpty());
        EXPECT_FALSE(anyTargetButtonEnabled());
    }
};

}  // namespace

// A console that accepts the connection and never answers (0.8.6 then waits two minutes for
// TCP): the read is stopped after the answer timeout, the tool is ended although it ignores
// the interrupt while it waits, and the user is told; nothing is run a second time.
TEST_P(UnansweredReadTest, AConsoleThatNeverAnswersIsStoppedAndTold) {
    StandInState w = world();
    w.console(u"127.0.0.1"_s)->delayMs = 60000;
    startWith(w);
    WriteSetting(SettingKey::AnswerTimeout, u"1"_s);
    QElapsedTimer clock;
    clock.start();
    bool heldMeanwhile = false;
    QTimer::singleShot(500, &main(), [&] {
        heldMeanwhile = !targetUi().optLocal->isEnabled() || !targetUi().cmdAttach->isEnabled();
        targetUi().cmdAttach->click();  // refused: the tool is taken
    });
    targetUi().cmdAttach->click();
    EXPECT_LT(clock.elapsed(), 12000);
    EXPECT_TRUE(heldMeanwhile);
    EXPECT_EQ(dialogs.messages(), QStringList{NoAnswerMessage(u"127.0.0.1"_s, true, 1)});
    EXPECT_EQ(env.toolVerbs().count(u"hdl_toc"_s), 1);
    EXPECT_FALSE(main().StdIO().programRunning());
    expectNothingListed();
    EXPECT_TRUE(targetUi().cmdAttach->isEnabled());

    // Once it answers again, it is read as ever.
    w = StandInState::Load(env.statePath());
    w.console(u"127.0.0.1"_s)->delayMs = 0;
    w.save(env.statePath());
    dialogs.clear();
    targetUi().cmdAttach->click();
    EXPECT_EQ(gameTitles().size(), 3);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// A disk that went away: the tool lists it as one of 0 MB and ends well. That is a disk that
// could not be read, not an empty one, and the window says which.
TEST_P(UnansweredReadTest, ADiskThatWentAwayIsNotAnEmptyDisk) {
    startWith(world());
    targetUi().cmdAttach->click();
    ASSERT_EQ(gameTitles().size(), 3);
    ASSERT_TRUE(targetButtonsEnabled());

    StandInState w = StandInState::Load(env.statePath());
    w.addScript({.verb = u"hdl_toc"_s, .out = kNoDisk});
    w.save(env.statePath());
    targetUi().cmdAttach->click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{ToolFileName() +
                          u" could not read 127.0.0.1: it lists a disk of 0 MB. The disk may "
                          u"have been removed or may not be connected any more."_s});
    expectNothingListed();
}

// An empty disk is listed as empty: nothing on it can be copied or deleted.
TEST_P(UnansweredReadTest, CopyAndDeleteNeedAListedGame) {
    StandInState w = world();
    startWith(w);
    targetUi().cmdAttach->click();
    ASSERT_TRUE(browseUi().cmdDelete->isEnabled());

    w = StandInState::Load(env.statePath());
    w.console(u"127.0.0.1"_s)->games.clear();
    w.save(env.statePath());
    targetUi().cmdAttach->click();
    EXPECT_TRUE(gameTitles().isEmpty());
    EXPECT_FALSE(targetUi().lblDiskSpace->text().isEmpty()) << "a disk, read, with no games";
    EXPECT_TRUE(installUi().cmdInstall->isEnabled());
    for (QPushButton* button : {browseUi().cmdBackupPC, browseUi().cmdBackupPS2,
                                browseUi().cmdBackupHDD, browseUi().cmdVerify,
                                browseUi().cmdDelete}) {
        EXPECT_FALSE(button->isEnabled()) << qPrintable(button->objectName());
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Generations, UnansweredReadTest, ::testing::Values(u"0.8.6"_s, u"0.9.2"_s),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param == u"0.8.6"_s ? "Classic" : "Newer";
                         });
