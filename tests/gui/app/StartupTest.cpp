#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "base/IniFile.h"
#include "base/Settings.h"
#include "base/WindowGeometry.h"
#include "jobs/StatusWindow.h"
#include "settings/SettingsWindow.h"
#include "support/ProgramFixture.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

namespace {

class StartupTest : public test::ProgramFixture {};

QSize ClientFor(int heightTwips) {
    return ClientSizeForOuterTwips(MainWindow::kWidthTwips, heightTwips);
}

}  // namespace

TEST_F(StartupTest, FirstStartWritesTheDefaultsAndShowsTheInstallPanel) {
    env.removeConfig();
    start();
    QFile config(env.configPath());
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    EXPECT_TRUE(config.readAll().startsWith("[hdl_dump]\r\nDefaultISO=\r\nClosePS2=0\r\n"));
    EXPECT_EQ(ReadSetting(SettingKey::IP), kDefaultConsoleAddress);
    EXPECT_EQ(targetUi().txtIP->text(), kDefaultConsoleAddress);
    EXPECT_EQ(main().size(), ClientFor(MainWindow::kHeightTwips));
    EXPECT_FALSE(ui().chkOutput->isChecked());
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(ui().fmInstall->isVisible());
    EXPECT_FALSE(ui().fmBrowse->isVisible());
    EXPECT_FALSE(ui().fmJob->isVisible());
    EXPECT_EQ(installUi().cmbType->currentText(), u"DVD-ROM"_s);
    EXPECT_TRUE(env.toolRuns().isEmpty()) << "starting runs no command";
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

TEST_F(StartupTest, ActivityViewSettingGrowsTheWindowAtTheBottom) {
    WriteSetting(SettingKey::ViewOutput, u"1"_s);
    start();
    EXPECT_TRUE(ui().chkOutput->isChecked());
    EXPECT_EQ(main().size(), ClientFor(MainWindow::kHeightWithActivityTwips));
    EXPECT_EQ(ReadSetting(SettingKey::ViewOutput), u"1"_s);
    const QPoint corner = main().pos();
    ui().chkOutput->click();
    EXPECT_EQ(main().size(), ClientFor(MainWindow::kHeightTwips));
    EXPECT_EQ(main().pos(), corner);
    EXPECT_EQ(ReadSetting(SettingKey::ViewOutput), u"0"_s);
    // Off, the activity frame lies wholly below the client area.
    EXPECT_GE(ui().fmOutput->y(), main().height());
    ui().chkOutput->click();
    EXPECT_LE(ui().fmOutput->geometry().bottom(), main().height());
}

TEST_F(StartupTest, AnEmptyStoredAddressShowsTheDefaultAddress) {
    WriteSetting(SettingKey::IP, QString());
    start();
    EXPECT_EQ(targetUi().txtIP->text(), kDefaultConsoleAddress);
    EXPECT_EQ(ReadSetting(SettingKey::IP), kDefaultConsoleAddress) << "written back on change";
}

TEST_F(StartupTest, TheJobQueueFrameCoversTheUpperPart) {
    start();
    EXPECT_EQ(ui().fmJob->pos(), QPoint(TwipsToPixels(120), 0));
    EXPECT_EQ(browseUi().lstHD->columnWidth(0), TwipsToPixels(1265));
    EXPECT_EQ(jobsUi().lstJob->columnWidth(4), TwipsToPixels(1700));
    EXPECT_EQ(main().windowTitle(), u" Gantrel v1.0b by quenbry"_s);
}

TEST_F(StartupTest, StayOnTopKeepsTheWindowsAboveOthersFromTheStart) {
    start();  // the defaults hold "StayOnTop" = "1"
    const auto onTop = [](const QWidget& window) {
        return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    };
    EXPECT_TRUE(onTop(main()));
    EXPECT_TRUE(onTop(settings()));
    EXPECT_FALSE(onTop(status())) << "hidden: the job runner decides when it shows";
    EXPECT_TRUE(main().isVisible());

    // Changed while shown: the windows stay where they are and as they are.
    status().show();
    status().showMinimized();
    const QPoint place = main().pos();
    settings().ApplyStayOnTop(false);
    EXPECT_FALSE(onTop(main()));
    EXPECT_FALSE(onTop(settings()));
    EXPECT_FALSE(onTop(status()));
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(settings().isVisible());
    EXPECT_TRUE(status().isMinimized());
    EXPECT_EQ(main().pos(), place);
    settings().ApplyStayOnTop(true);
    EXPECT_TRUE(onTop(status()));
    EXPECT_TRUE(status().isMinimized());
    EXPECT_EQ(main().pos(), place);
}

TEST_F(StartupTest, WithoutStayOnTopNoWindowIsKeptOnTop) {
    WriteSetting(SettingKey::StayOnTop, u"0"_s);
    start();
    EXPECT_FALSE(main().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(settings().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

#ifndef Q_OS_WIN
// The real program, asked to end (SIGTERM) while a dialog of its start waits for the user (the
// saved job queue cannot be read): it ends, rather than leave the dialog and go on starting. It
// runs from a folder of its own, with the console address 127.0.0.1.
TEST(StartupSignalTest, ASignalDuringADialogOfTheStartEndsTheProgram) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString program = dir.filePath(u"gantrel"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(GANTREL_PROGRAM_PATH), program));
    QDir().mkpath(dir.filePath(u"home"_s));
    {
        QFile config(dir.filePath(u"config.cfg"_s));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("[hdl_dump]\r\nIP=127.0.0.1\r\n");
        QFile jobs(dir.filePath(u"jobs.json"_s));
        ASSERT_TRUE(jobs.open(QIODevice::WriteOnly));
        jobs.write("not a job queue");
    }
    QProcess gantrel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"HOME"_s, dir.filePath(u"home"_s));
    environment.insert(u"XDG_CONFIG_HOME"_s, dir.filePath(u"home/.config"_s));
    environment.insert(u"XDG_CACHE_HOME"_s, dir.filePath(u"home/.cache"_s));
    gantrel.setProcessEnvironment(environment);
    gantrel.start(program, {});
    ASSERT_TRUE(gantrel.waitForStarted(10000));
    // Long enough for the start to reach its dialog; sent earlier, the signal ends it anyway.
    QTest::qWait(2000);
    ASSERT_EQ(gantrel.state(), QProcess::Running) << "it waits in the dialog";
    ::kill(static_cast<pid_t>(gantrel.processId()), SIGTERM);
    EXPECT_TRUE(gantrel.waitForFinished(10000)) << "the request is not lost in the dialog";
    if (gantrel.state() != QProcess::NotRunning) {
        gantrel.kill();
        gantrel.waitForFinished();
    }
}
#endif
