#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QTest>

#include "base/Settings.h"
#include "base/WindowGeometry.h"
#include "exec/LocalWait.h"
#include "jobs/StatusWindow.h"
#include "support/DesktopLooks.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"
#include "support/TextFit.h"
#include "support/WindowChecks.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

namespace {

class StatusWindowTest : public test::ProgramFixture {
protected:
    void SetUp() override { start(); }
    Ui::frmStatus& statusUi() { return status().ui(); }
    QByteArray config() {
        QFile file(env.configPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

}  // namespace

// The two frames side by side, the job line below them, the end-of-run boxes below that, then
// Cancel, Minimize and the speed in one row, the speed under the overall frame; the notices,
// when shown, below everything. The window starts at its designed size and keeps a fixed border.
TEST_F(StatusWindowTest, ItsArrangement) {
    status().show();
    test::Settle();
    EXPECT_EQ(status().windowTitle(), u"Status"_s);
    EXPECT_GE(status().width(), TwipsToPixels(StatusWindow::kWidthTwips));
    EXPECT_GE(status().height(), TwipsToPixels(StatusWindow::kHeightTwips));
    EXPECT_EQ(status().minimumSize(), status().maximumSize()) << "a fixed border";
    for (QWidget* control : status().findChildren<QWidget*>()) {
        if (control->isVisibleTo(&status())) {
            EXPECT_TRUE(test::IsWithin(*control, status()))
                << qPrintable(control->objectName()) << " is cut off";
        }
    }
    Ui::frmStatus& ui = statusUi();
    EXPECT_TRUE(test::IsLeftOf(*ui.fmCurrent, *ui.fmOverall));
    EXPECT_TRUE(test::SharesRow(*ui.fmCurrent, *ui.fmOverall));
    EXPECT_LE(std::abs(ui.fmCurrent->width() - ui.fmOverall->width()), 1) << "halves";
    for (const auto& [frame, bar, label] :
         {std::tuple{ui.fmCurrent, ui.prgCurrent, ui.lblRemaining},
          std::tuple{ui.fmOverall, ui.prgOverall, ui.lblTask}}) {
        EXPECT_TRUE(test::IsWithin(*bar, *frame));
        EXPECT_TRUE(test::IsWithin(*label, *frame));
        EXPECT_TRUE(test::IsAbove(*bar, *label));
    }
    const QWidget* rows[] = {ui.fmOverall, ui.lblJob, ui.fmEndActions, ui.cmdStop};
    for (size_t i = 1; i < std::size(rows); ++i) {
        EXPECT_TRUE(test::IsAbove(*rows[i - 1], *rows[i])) << qPrintable(rows[i]->objectName());
    }
    EXPECT_EQ(ui.lblJob->width(), ui.fmEndActions->width()) << "both across the window";
    EXPECT_EQ(test::PlaceInWindow(*ui.lblJob).left(), test::PlaceInWindow(*ui.fmCurrent).left());
    EXPECT_EQ(test::PlaceInWindow(*ui.lblJob).right(), test::PlaceInWindow(*ui.fmOverall).right());
    // The heading and its boxes on the grey row, in this order.
    const QWidget* endActions[] = {ui.Label1, ui.chkShutdownPS2, ui.chkShutdown, ui.chkStandby};
    for (size_t i = 0; i < std::size(endActions); ++i) {
        EXPECT_TRUE(test::IsWithin(*endActions[i], *ui.fmEndActions));
        if (i > 0) {
            EXPECT_TRUE(test::IsLeftOf(*endActions[i - 1], *endActions[i]) &&
                        test::SharesRow(*endActions[i - 1], *endActions[i]))
                << qPrintable(endActions[i]->objectName()) << ": one line at the designed font";
        }
    }
    EXPECT_TRUE(test::IsLeftOf(*ui.cmdStop, *ui.cmdMinimize));
    EXPECT_TRUE(test::IsLeftOf(*ui.cmdMinimize, *ui.lblSpeed));
    EXPECT_TRUE(test::SharesRow(*ui.cmdStop, *ui.lblSpeed));
    EXPECT_EQ(test::PlaceInWindow(*ui.lblSpeed).left(), test::PlaceInWindow(*ui.fmOverall).left());
    EXPECT_EQ(test::PlaceInWindow(*ui.lblSpeed).right(),
              test::PlaceInWindow(*ui.fmOverall).right());
    EXPECT_FALSE(ui.fmStalled->isVisibleTo(&status()));
    EXPECT_FALSE(ui.fmStopping->isVisibleTo(&status()));

    EXPECT_EQ(ui.lblRemaining->text(), u"n/a"_s);
    EXPECT_EQ(ui.lblTask->text(), u"Currently on Job X of X"_s);
    EXPECT_EQ(ui.Label1->text(), u"  When all jobs are complete:"_s);
    EXPECT_EQ(ui.fmCurrent->title(), u"Current Job"_s);
    EXPECT_EQ(ui.fmOverall->title(), u"Overall Completion"_s);
    EXPECT_FALSE(ui.cmdStop->isDefault());
    EXPECT_FALSE(ui.cmdMinimize->autoDefault());
    // A screen reader names the bars and tells what each field shows.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ui.prgCurrent)->text(QAccessible::Name),
              u"Current Job"_s);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ui.prgOverall)->text(QAccessible::Name),
              u"Overall Completion"_s);
    for (QWidget* shown :
         {static_cast<QWidget*>(ui.prgCurrent), static_cast<QWidget*>(ui.prgOverall),
          static_cast<QWidget*>(ui.lblRemaining), static_cast<QWidget*>(ui.lblTask),
          static_cast<QWidget*>(ui.lblJob), static_cast<QWidget*>(ui.lblSpeed)}) {
        EXPECT_FALSE(
            QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Description).isEmpty())
            << qPrintable(shown->objectName());
    }
    status().hide();
}

// A command line longer than a line, a path without a blank in it too, takes more lines; the
// window keeps its width.
TEST_F(StatusWindowTest, ALongJobTakesMoreLinesNotMoreWidth) {
    status().show();
    test::Settle();
    const int width = status().width();
    const int oneLine = statusUi().lblJob->height();
    const QString longLine =
        u"inject_dvd 127.0.0.1 \"Final Fantasy XII - The Zodiac Age\" "
        u"/home/user/Games/PlayStation2/Square_Enix/Final_Fantasy_XII_International_Zodiac_Job_"
        u"System_NTSC-J_Disc_1_of_1_Square_Enix_Final_Fantasy_XII_International_Zodiac_Job_"
        u"System_NTSC-J.iso SLPM_666.84 +1+3"_s;
    status().ShowJob(longLine, u"Currently on Job 1 of 1"_s);
    test::Settle();
    EXPECT_EQ(status().width(), width);
    EXPECT_EQ(statusUi().lblJob->text(), longLine);
    EXPECT_GT(statusUi().lblJob->height(), 2 * oneLine);
    EXPECT_GE(statusUi().lblJob->height(),
              statusUi().lblJob->heightForWidth(statusUi().lblJob->width()));
    EXPECT_TRUE(test::FindCutText(status()).isEmpty())
        << qPrintable(test::Describe(test::FindCutText(status())));
    status().ShowJob(QString(), u"Currently on Job 1 of 1"_s);
    status().hide();
}

// The boxes come from config.cfg with every transfer; what the user changes is never written.
TEST_F(StatusWindowTest, EndActionsAreLoadedPerTransferAndNeverWrittenBack) {
    WriteSetting(SettingKey::TurnOffPS2, u"1"_s);
    WriteSetting(SettingKey::TurnOffPC, u"1"_s);
    WriteSetting(SettingKey::StandbyPC, u"1"_s);
    WriteSetting(SettingKey::VerifyInstalls, u"1"_s);
    const QByteArray before = config();

    status().LoadEndActions(true);
    EXPECT_TRUE(status().VerifyChecked());
    statusUi().chkVerify->click();
    EXPECT_FALSE(status().VerifyChecked());
    EXPECT_TRUE(statusUi().chkShutdownPS2->isEnabled());
    EXPECT_TRUE(status().PowerOffPs2Checked());
    EXPECT_TRUE(status().StandbyChecked()) << "loaded as clicks: standby came last";
    EXPECT_FALSE(status().ShutdownChecked());

    // Exclusive both ways; "Shutdown PS2" goes with either.
    statusUi().chkShutdown->click();
    EXPECT_TRUE(status().ShutdownChecked());
    EXPECT_FALSE(status().StandbyChecked());
    statusUi().chkStandby->click();
    EXPECT_TRUE(status().StandbyChecked());
    EXPECT_FALSE(status().ShutdownChecked());
    EXPECT_TRUE(status().PowerOffPs2Checked());
    statusUi().chkShutdownPS2->click();
    EXPECT_EQ(config(), before);

    // A local target: never the console, whatever the setting says.
    WriteSetting(SettingKey::StandbyPC, u"0"_s);
    status().LoadEndActions(false);
    EXPECT_FALSE(statusUi().chkShutdownPS2->isEnabled());
    EXPECT_FALSE(status().PowerOffPs2Checked());
    EXPECT_TRUE(status().ShutdownChecked());
    EXPECT_FALSE(status().StandbyChecked());

    // Only the box that stands is acted on, through the launcher that tests replace.
    status().ShutdownOrStandby();
    statusUi().chkStandby->click();
    status().ShutdownOrStandby();
    statusUi().chkStandby->click();
    status().ShutdownOrStandby();
    EXPECT_EQ(env.powerCommands(), (QList<QStringList>{{u"systemctl"_s, u"poweroff"_s},
                                                       {u"systemctl"_s, u"suspend"_s}}));
}

TEST_F(StatusWindowTest, ClosingDuringATransferOnlyMinimizes) {
    status().show();
    runState().transferActive = true;
    status().close();
    EXPECT_TRUE(status().isVisible());
    EXPECT_TRUE(status().isMinimized());

    status().showNormal();
    statusUi().cmdMinimize->click();
    EXPECT_TRUE(status().isMinimized());

    runState().transferActive = false;
    status().close();
    EXPECT_FALSE(status().isVisible());
}

// A tool that flushes every report: the window shows a few a second, always the latest, and
// never a report of a job that has ended.
TEST_F(StatusWindowTest, ReportsArePacedTheLatestWinsAndTheEndShowsAtOnce) {
    const auto report = [](int percent, std::optional<QString> speed) {
        ProgressDisplay display;
        display.current = display.overall = percent;
        display.currentCaption = u"Current Job - %1%"_s.arg(percent);
        display.speed = std::move(speed);
        display.windowCaption = u"Status"_s;
        return display;
    };
    status().ShowProgress(report(10, u"Speed: 1.00 MB/sec"_s));
    EXPECT_EQ(statusUi().prgCurrent->value(), 10) << "the first report shows at once";

    status().ShowProgress(report(11, u"Speed: 2.00 MB/sec"_s));
    status().ShowProgress(report(12, std::nullopt));
    EXPECT_EQ(statusUi().prgCurrent->value(), 10) << "the next ones wait";
    ASSERT_TRUE(WaitUntil([&] { return statusUi().prgCurrent->value() != 10; }, 5000));
    EXPECT_EQ(statusUi().prgCurrent->value(), 12) << "the latest wins";
    EXPECT_EQ(statusUi().fmCurrent->title(), u"Current Job - 12%"_s);
    EXPECT_EQ(statusUi().lblSpeed->text(), u"Speed: 2.00 MB/sec"_s)
        << "a report without a speed keeps the one before";

    status().ShowProgress(report(60, std::nullopt));
    status().ShowProgress(report(100, std::nullopt));
    EXPECT_EQ(statusUi().prgCurrent->value(), 100) << "the end of a job shows at once";

    // A report still waiting when the next job starts is thrown away.
    status().ShowProgress(report(40, std::nullopt));
    status().ShowProgress(report(41, std::nullopt));
    status().ResetJobProgress();
    QTest::qWait(2 * ProgressPacer::kIntervalMs);
    EXPECT_EQ(statusUi().prgCurrent->value(), 0);
    EXPECT_EQ(statusUi().fmCurrent->title(), u"Current Job"_s);
    status().ShowProgress(report(1, std::nullopt));
    EXPECT_EQ(statusUi().prgCurrent->value(), 1) << "the new job's first report shows at once";
}

namespace {

const QString kImage = u"/games/Shadow.iso"_s;

// An Install Now to the console at 127.0.0.1 whose tool gives a first report and then goes
// silent, and does not heed the interrupt: the status window shows the transfer, asks about the
// silent console, tells of the stop, and offers to end the tool at once.
class StatusWindowTransferTest : public test::ProgramFixture {
protected:
    void SetUp() override {
        test::StandInState w;
        w.addConsole(u"127.0.0.1"_s, 65536);
        w.addImage(kImage, {.startup = u"SCUS_974.72"_s, .label = u"SHADOW"_s, .sizeKB = 2000000});
        w.addScript({.verb = u"inject_dvd"_s,
                     .out = " 37%, 4 min, 10 sec remaining, 6.12 MB/sec         \r",
                     .hang = true,
                     .ignoreInterrupt = true});
        w.save(env.statePath());
        start();
        main().gateway().setStallMs(1000);
        main().gateway().setStopGraceMs(1000);
        targetUi().cmdAttach->click();
        dialogs.answerFile(kImage);
        installUi().cmdISO->click();
        installUi().txtGameName->setText(u"Shadow of the Colossus"_s);
        ASSERT_TRUE(installUi().cmdInstall->isEnabled());
    }
    Ui::frmStatus& statusUi() { return status().ui(); }
    // Runs `step` from the install's event loop each time it is polled while the tool runs,
    // until it answers that it is done.
    void whileTransferring(std::function<bool()> step) {
        auto* poll = new QTimer(&main());
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, step] {
            if (main().StdIO().programRunning() &&
                main().StdIO().runArguments().value(0) == u"inject_dvd"_s && step()) {
                poll->stop();
                poll->deleteLater();
            }
        });
        poll->start(10);
    }
    // Every text whole and the window on the screen, under every look.
    void expectTextFits(const char* state) {
        test::ForEachDesktopLook([&](const QString& look) {
            test::Settle();
            const QList<test::CutText> cuts = test::FindCutText(status());
            EXPECT_TRUE(cuts.isEmpty()) << state << ", " << qPrintable(look) << ":\n"
                                        << qPrintable(test::Describe(cuts));
            EXPECT_EQ(test::ScreenMisfit(status()), QString()) << state << ", " << qPrintable(look);
        });
        EXPECT_EQ(test::MnemonicProblems(status()).join(u'\n'), QString()) << state;
        EXPECT_EQ(test::UnnamedControls(status()).join(u", "_s), QString()) << state;
    }
};

}  // namespace

// The window in each of its states during a transfer: the progress shown, a console that does
// not answer, the tool being stopped, and the tool that will not stop.
TEST_F(StatusWindowTransferTest, TextFitsInEachStateUnderEveryLook) {
    QStringList seen;
    whileTransferring([&] {
        if (seen.isEmpty() && statusUi().prgCurrent->value() > 0) {
            seen.append(u"progress"_s);
            expectTextFits("progress");
            EXPECT_TRUE(statusUi().fmCurrent->title().startsWith(u"Current Job - "_s));
        } else if (seen.size() == 1 && statusUi().fmStalled->isVisible()) {
            seen.append(u"stalled"_s);
            expectTextFits("stalled");
            statusUi().cmdStopStalled->click();
            if (statusUi().fmStopping->isVisible() && !statusUi().cmdEndNow->isVisible()) {
                seen.append(u"stopping"_s);
                expectTextFits("stopping");
            }
        } else if (seen.size() >= 2 && statusUi().cmdEndNow->isVisible()) {
            seen.append(u"will not stop"_s);
            expectTextFits("will not stop");
            statusUi().cmdEndNow->click();
            return true;
        }
        return false;
    });
    installUi().cmdInstall->click();
    EXPECT_EQ(seen, (QStringList{u"progress"_s, u"stalled"_s, u"stopping"_s, u"will not stop"_s}));
    EXPECT_FALSE(main().StdIO().programRunning());
}

// Shown for a transfer, the window has the focus on Cancel, not on a box that Space would tick;
// Enter presses the button that has the focus, Cancel too; Tab goes in reading order.
TEST_F(StatusWindowTransferTest, TheFocusStartsOnCancelAndEnterPressesTheFocusedButton) {
    bool checked = false;
    whileTransferring([&] {
        if (statusUi().prgCurrent->value() == 0 || !statusUi().cmdStop->isEnabled()) {
            return false;
        }
        checked = true;
        EXPECT_EQ(status().focusWidget(), statusUi().cmdStop);
        EXPECT_EQ(test::TabOrder(status()),
                  (QStringList{u"chkVerify"_s, u"chkShutdownPS2"_s, u"chkShutdown"_s,
                               u"chkStandby"_s, u"cmdStop"_s, u"cmdMinimize"_s}));
        statusUi().cmdMinimize->setFocus();
        QTest::keyClick(statusUi().cmdMinimize, Qt::Key_Return);
        EXPECT_TRUE(status().isMinimized());
        status().ShowAgain();
        EXPECT_FALSE(status().isMinimized());
        EXPECT_EQ(status().focusWidget(), statusUi().cmdStop) << "shown again for the transfer";
        QTest::keyClick(statusUi().cmdStop, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(runState().cancelRequested);
        statusUi().cmdEndNow->click();
        return true;
    });
    installUi().cmdInstall->click();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(status().isVisible());
}
