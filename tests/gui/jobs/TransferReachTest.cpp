#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>
#include <functional>

#include "base/Settings.h"
#include "exec/LocalWait.h"
#include "jobs/StatusWindow.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::StandInState;

namespace {

const QString kImage = u"/games/Shadow.iso"_s;

// An Install Now to the console at 127.0.0.1 whose tool, or console, does not do as it should:
// the windows stay within reach, and what the user chooses is done.
class TransferReachTest : public test::ProgramFixture {
protected:
    void ready(const StandInState& w) {
        w.save(env.statePath());
        start();
        main().gateway().setStallMs(300);
        ui().cmdSettings->setFocus();
        main().targetPanel().Refresh();
        dialogs.answerFile(kImage);
        installUi().cmdISO->click();
        installUi().txtGameName->setText(u"Shadow"_s);
        ASSERT_TRUE(installUi().cmdInstall->isEnabled());
    }
    StandInState world() {
        StandInState w;
        w.addConsole(u"127.0.0.1"_s, 65536);
        w.addImage(kImage, {.startup = u"SCUS_974.72"_s, .label = u"SHADOW"_s, .sizeKB = 2000000});
        w.setProgress({.reportsPerSecond = 50, .durationMs = 60000, .flushIntervalMs = 50});
        return w;
    }
    // Runs `action` from the event loop the install keeps turning, once `when` holds while the
    // tool transfers.
    void during(std::function<bool()> when, std::function<void()> action) {
        auto* poll = new QTimer(&main());
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, when, action] {
            if (main().StdIO().programRunning() &&
                main().StdIO().runArguments().value(0) == u"inject_dvd"_s && when()) {
                poll->stop();
                poll->deleteLater();
                action();
            }
        });
        poll->start(5);
    }
    Ui::frmStatus& statusUi() { return status().ui(); }
    int transfers() { return static_cast<int>(env.toolVerbs().count(u"inject_dvd"_s)); }
    bool onDisk() {
        return StandInState::Load(env.statePath()).game(u"127.0.0.1"_s, u"Shadow"_s).has_value();
    }
};

}  // namespace

// A console that stops answering in the middle of a transfer: after a minute without a word
// (here a moment) the status window asks whether to keep waiting; the question goes when the
// user keeps waiting, and Stop stops the transfer as Cancel does.
TEST_F(TransferReachTest, ATransferThatStopsAnsweringAsksWhetherToKeepWaiting) {
    StandInState w = world();
    w.addScript({.verb = u"inject_dvd"_s, .out = "  5%\r", .hang = true});
    ready(w);
    int asked = 0;
    bool goneAfterKeep = false;
    QString question;
    during([this] { return statusUi().fmStalled->isVisible(); },
           [&] {
               ++asked;
               question = statusUi().lblStalled->text();
               statusUi().cmdKeepWaiting->click();
               goneAfterKeep = !statusUi().fmStalled->isVisible();
               during([this] { return statusUi().fmStalled->isVisible(); },
                      [&] {
                          ++asked;
                          statusUi().cmdStopStalled->click();
                      });
           });
    installUi().cmdInstall->click();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(question, u"The console has not answered for a minute."_s);
    EXPECT_TRUE(goneAfterKeep);
    EXPECT_TRUE(runState().cancelRequested);
    EXPECT_EQ(transfers(), 1);
    EXPECT_FALSE(main().StdIO().programRunning());
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "the user stopped it";
    EXPECT_FALSE(status().isVisible());
    EXPECT_FALSE(statusUi().fmStalled->isVisible());
}

// Output again takes the question away by itself.
TEST_F(TransferReachTest, AStalledTransferThatGoesOnNeedsNoAnswer) {
    StandInState w = world();
    w.addScript({.verb = u"inject_dvd"_s,
                 .out = "  5%\r 60%\r100%\r",
                 .pieces = {5, 5, 5},
                 .pauseMs = 700});
    ready(w);
    bool asked = false;
    during([this] { return statusUi().fmStalled->isVisible(); }, [&] { asked = true; });
    installUi().cmdInstall->click();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(statusUi().fmStalled->isVisible());
    EXPECT_FALSE(runState().cancelRequested);
    EXPECT_EQ(transfers(), 1);
}

// While a transfer hides the main window, the status window stays on the task bar: closed or
// minimised it is minimised, never hidden, and the tray menu shows it again; Exit works from
// the tray at every moment.
TEST_F(TransferReachTest, TheStatusWindowStaysWithinReachWhileATransferRuns) {
    ready(world());
    struct {
        bool minimizable = false, tool = true, minimisedOnClose = false, offered = false,
             exitEnabled = false, shownAgain = false;
    } seen;
    during([this] { return statusUi().prgCurrent->value() > 0; },
           [&] {
               seen.minimizable = status().windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
               seen.tool = (status().windowFlags() & Qt::WindowType_Mask) == Qt::Tool;
               QCloseEvent close;
               QCoreApplication::sendEvent(&status(), &close);
               seen.minimisedOnClose = status().isVisible() && status().isMinimized();
               seen.offered = main().mnuStatus()->isVisible() && main().mnuStatus()->isEnabled();
               seen.exitEnabled = main().mnuExit()->isEnabled();
               main().mnuStatus()->trigger();
               seen.shownAgain = status().isVisible() && !status().isMinimized();
               statusUi().cmdStop->click();
           });
    installUi().cmdInstall->click();
    EXPECT_TRUE(seen.minimizable);
    EXPECT_FALSE(seen.tool);
    EXPECT_TRUE(seen.minimisedOnClose);
    EXPECT_TRUE(seen.offered);
    EXPECT_TRUE(seen.exitEnabled);
    EXPECT_TRUE(seen.shownAgain);
    EXPECT_FALSE(main().mnuStatus()->isVisible()) << "only while a transfer runs";
}

// Exit from the tray during a transfer asks first; Yes stops the tool the way Ctrl+C stops it,
// so that it removes its half-made game, and the program ends.
TEST_F(TransferReachTest, ExitDuringATransferAsksThenStopsTheTool) {
    ready(world());
    bool begun = false;
    int endedAfterNo = -1;
    during([this] { return statusUi().prgCurrent->value() > 0; },
           [&] {
               begun = onDisk();
               dialogs.answerMessage(MessageAnswer::No);
               main().mnuExit()->trigger();
               endedAfterNo = programEnded;
               dialogs.answerMessage(MessageAnswer::Yes);
               main().mnuExit()->trigger();
           });
    installUi().cmdInstall->click();
    ASSERT_TRUE(begun) << "the tool had begun the game";
    EXPECT_EQ(endedAfterNo, 0);
    EXPECT_EQ(programEnded, 1);
    ASSERT_GE(dialogs.messages().size(), 2);
    EXPECT_TRUE(dialogs.messages()[0].startsWith(u"A transfer is running. Exit anyway?"_s))
        << qPrintable(dialogs.messages()[0]);
    EXPECT_FALSE(main().StdIO().programRunning());
    EXPECT_FALSE(onDisk()) << "the interrupted tool removed what it had begun";
    EXPECT_EQ(transfers(), 1);
}
