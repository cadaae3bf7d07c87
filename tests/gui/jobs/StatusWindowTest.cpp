#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "base/Settings.h"
#include "base/WindowGeometry.h"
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
