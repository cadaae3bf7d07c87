/*
 * Starts the program under different stored settings and checks the windows it comes up with. The
 * StartupTest cases run inside the test process: a case first puts the configuration in the state
 * it wants, then calls start(), then clicks controls and reads back geometry, window flags and
 * stored settings. That order matters, because the cases are about what the start makes of the
 * settings it finds. The last case, left out on Windows, runs the real executable as a process of
 * its own, since it is about how that process reacts to a signal.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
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

// Adds nothing to ProgramFixture; TEST_F takes the suite's name from the class, so the tests here
// need a class of their own.
class StartupTest : public test::ProgramFixture {};

// The window starts as large as designed, or as its content needs in the desktop's font and
// style where that is more.
QSize StartSize(const QWidget& window) {
    // expandedTo takes the larger value for width and height separately: a design of 600x400 and a
    // minimum of 640x380 give 640x400.
    return MainWindow::DesignedSize(false).expandedTo(window.minimumSize());
}

// Controls and frames of the window, wherever they lie in it.
QRect InWindow(const QWidget& window, const QWidget& control) {
    // Frames can have different parents, so their own geometry() values cannot be compared.
    // Mapping the top left corner to the window gives them one coordinate system. The window must
    // be an ancestor of the control, as mapTo requires.
    return QRect(control.mapTo(&window, QPoint(0, 0)), control.size());
}

}  // namespace

TEST_F(StartupTest, FirstStartWritesTheDefaultsAndShowsTheInstallPanel) {
    env.removeConfig();
    start();
    QFile config(env.configPath());
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    // Opened without QIODevice::Text, the file is read byte for byte, so the CRLF line ends are
    // checked as they are stored.
    EXPECT_TRUE(config.readAll().startsWith("[hdl_dump]\r\nDefaultISO=\r\nClosePS2=0\r\n"));
    EXPECT_EQ(ReadSetting(SettingKey::IP), kDefaultConsoleAddress);
    EXPECT_EQ(targetUi().txtIP->text(), kDefaultConsoleAddress);
    EXPECT_EQ(main().size(), StartSize(main()));
    EXPECT_FALSE(ui().chkOutput->isChecked());
    EXPECT_FALSE(ui().fmOutput->isVisible()) << "the activity view is wholly out of sight";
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
    EXPECT_EQ(ReadSetting(SettingKey::ViewOutput), u"1"_s);
    // Size and position are taken while the activity view is shown, so that hiding it, and showing
    // it again further down, can be compared with them.
    const QSize shown = main().size();
    const QPoint corner = main().pos();
    ui().chkOutput->click();
    const QSize hidden = main().size();
    EXPECT_EQ(hidden, StartSize(main()));
    EXPECT_EQ(main().pos(), corner) << "it shrinks at the bottom";
    EXPECT_EQ(ReadSetting(SettingKey::ViewOutput), u"0"_s);
    EXPECT_FALSE(ui().fmOutput->isVisible()) << "off, the activity view is wholly out of sight";
    // It was centred for its size without the activity view, which then grew it at the bottom
    // by at least the height designed for it.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize outer = OuterSizeForClient(hidden);
    // Each half is divided on its own, which matters for odd sizes: an area 800 wide at x = 0 and
    // a window 501 wide give 400 - 250 = 150, where (800 - 501) / 2 would give 149. The frame
    // counts too, hence the outer size. The size without the activity view is used, although the
    // view was shown at the start.
    EXPECT_EQ(corner, QPoint(area.x() + area.width() / 2 - outer.width() / 2,
                             area.y() + area.height() / 2 - outer.height() / 2));
    EXPECT_EQ(shown.width(), hidden.width());
    // Only a lower bound: the font and style of the desktop may make the activity view need more
    // than the designed difference between the two heights.
    EXPECT_GE(shown.height() - hidden.height(),
              TwipsToPixels(MainWindow::kHeightWithActivityTwips - MainWindow::kHeightTwips));

    ui().chkOutput->click();
    EXPECT_EQ(main().size(), shown);
    EXPECT_EQ(main().pos(), corner);
    // Delivers the pending layout requests now. The rectangles read next could otherwise still be
    // those from before the view was shown.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect activity = InWindow(main(), *ui().fmOutput);
    EXPECT_GE(activity.top(), InWindow(main(), *ui().fmNavigation).bottom()) << "below the panels";
    EXPECT_GE(activity.top(), InWindow(main(), *ui().fmInstall).bottom());
    EXPECT_LE(activity.bottom(), main().height()) << "and within the window";
}

TEST_F(StartupTest, AnEmptyStoredAddressShowsTheDefaultAddress) {
    WriteSetting(SettingKey::IP, QString());
    start();
    EXPECT_EQ(targetUi().txtIP->text(), kDefaultConsoleAddress);
    // The default is not just displayed: the empty value in the settings is replaced by it as
    // well.
    EXPECT_EQ(ReadSetting(SettingKey::IP), kDefaultConsoleAddress) << "written back on change";
}

TEST_F(StartupTest, TheJobQueueFrameCoversTheUpperPart) {
    start();
    ui().optJobQueue->click();
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect queue = InWindow(main(), *ui().fmJob);
    // The casts give the braced list one element type, whatever widget class each frame has.
    for (const QWidget* covered :
         {static_cast<QWidget*>(ui().fmMain), static_cast<QWidget*>(ui().fmNavigation),
          static_cast<QWidget*>(ui().fmInstall), static_cast<QWidget*>(ui().fmBrowse)}) {
        // A hidden widget keeps its geometry, so the covered frames can still be measured here.
        EXPECT_TRUE(queue.contains(InWindow(main(), *covered)))
            << qPrintable(covered->objectName());
        EXPECT_FALSE(covered->isVisible())
            << "nothing covered is reached: " << qPrintable(covered->objectName());
    }
    jobsUi().cmdControls->click();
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
    // The status window is shown and minimized first, so that the change below meets one visible,
    // one hidden and one minimized window.
    status().showMinimized();
    const QPoint place = main().pos();
    // Qt hides a window when its flags are changed, so a shown one has to be shown again
    // afterwards. The checks below cover what can go wrong in that: a visible window that stays
    // hidden, a hidden one that appears, a minimized one that is restored, or one that moves.
    settings().ApplyStayOnTop(false);
    EXPECT_FALSE(onTop(main()));
    EXPECT_FALSE(onTop(settings()));
    EXPECT_FALSE(onTop(status()));
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(settings().isVisible());
    EXPECT_TRUE(status().isMinimized());
    EXPECT_EQ(main().pos(), place);
    settings().ApplyStayOnTop(true);
    // Unlike at the start, the status window has been shown by now, so it takes the flag together
    // with the others.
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
        // The files live in a block of their own: leaving it closes them, which writes out their
        // buffered content before the program starts and reads it.
        QFile config(dir.filePath(u"config.cfg"_s));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("[hdl_dump]\r\nIP=127.0.0.1\r\n");
        QFile jobs(dir.filePath(u"jobs.json"_s));
        ASSERT_TRUE(jobs.open(QIODevice::WriteOnly));
        jobs.write("not a job queue");
    }
    QProcess gantrel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform needs no display, and the home, configuration and cache folders point
    // into the temporary folder, away from those of the user running the tests.
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"HOME"_s, dir.filePath(u"home"_s));
    environment.insert(u"XDG_CONFIG_HOME"_s, dir.filePath(u"home/.config"_s));
    environment.insert(u"XDG_CACHE_HOME"_s, dir.filePath(u"home/.cache"_s));
    gantrel.setProcessEnvironment(environment);
    gantrel.start(program, {});
    ASSERT_TRUE(gantrel.waitForStarted(10000));
    // Long enough for the start to reach its dialog; sent earlier, the signal ends it anyway.
    QTest::qWait(2000);
    // Without this check, a program that had already ended by itself would pass the test.
    ASSERT_EQ(gantrel.state(), QProcess::Running) << "it waits in the dialog";
    ::kill(static_cast<pid_t>(gantrel.processId()), SIGTERM);
    // An expectation rather than an assertion, so that on failure the lines below are still
    // reached and the process is ended and waited for.
    EXPECT_TRUE(gantrel.waitForFinished(10000)) << "the request is not lost in the dialog";
    if (gantrel.state() != QProcess::NotRunning) {
        gantrel.kill();
        gantrel.waitForFinished();
    }
}
#endif
