#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "base/Settings.h"
#include "base/WindowGeometry.h"
#include "exec/LocalWait.h"
#include "jobs/StatusWindow.h"
#include "support/ProgramFixture.h"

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

TEST_F(StatusWindowTest, ItsLayout) {
    EXPECT_EQ(status().windowTitle(), u"Status"_s);
    EXPECT_EQ(status().size(), QSize(425, 145));
    for (QWidget* control : status().findChildren<QWidget*>()) {
        if (control->parentWidget() == &status() && !control->isHidden()) {
            EXPECT_TRUE(status().rect().contains(control->geometry()))
                << qPrintable(control->objectName()) << " is cut off";
        }
    }
    EXPECT_FALSE(status().isVisible()) << "shown only by a transfer";
    const std::pair<QWidget*, QRect> placed[] = {
        {statusUi().fmCurrent, {8, 0, 201, 65}},      {statusUi().fmOverall, {216, 0, 201, 65}},
        {statusUi().lblJob, {8, 72, 409, 17}},        {statusUi().cmdStop, {8, 120, 97, 17}},
        {statusUi().cmdMinimize, {112, 120, 97, 17}}, {statusUi().lblSpeed, {216, 120, 201, 17}},
    };
    for (const auto& [widget, geometry] : placed) {
        EXPECT_EQ(widget->geometry(), geometry) << qPrintable(widget->objectName());
    }
    EXPECT_EQ(statusUi().lblRemaining->text(), u"n/a"_s);
    EXPECT_EQ(statusUi().lblTask->text(), u"Currently on Job X of X"_s);
    EXPECT_EQ(statusUi().Label1->text(), u"  When all jobs are complete:"_s);
    EXPECT_FALSE(statusUi().cmdStop->isDefault());
    EXPECT_FALSE(statusUi().cmdMinimize->autoDefault());
}

// The boxes come from config.cfg with every transfer; what the user changes is never written.
TEST_F(StatusWindowTest, EndActionsAreLoadedPerTransferAndNeverWrittenBack) {
    WriteSetting(SettingKey::TurnOffPS2, u"1"_s);
    WriteSetting(SettingKey::TurnOffPC, u"1"_s);
    WriteSetting(SettingKey::StandbyPC, u"1"_s);
    const QByteArray before = config();

    status().LoadEndActions(true);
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
