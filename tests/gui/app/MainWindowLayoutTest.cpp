#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>

#include "base/WindowGeometry.h"
#include "support/ProgramFixture.h"
#include "support/WindowChecks.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

namespace {

// Where the controls of the main window stand to one another, as a user sees them.
class MainWindowLayoutTest : public test::ProgramFixture {
protected:
    void SetUp() override { start(); }
    void TearDown() override {
        QApplication::setFont(m_fontBefore);
        test::ProgramFixture::TearDown();
    }

    static void LaidOut() {
        for (int pass = 0; pass < 3; ++pass) {
            QApplication::sendPostedEvents();
            QApplication::processEvents();
        }
    }
    // A control's place in the window, wherever it lies in it.
    QRect at(const QWidget* control) {
        return QRect(control->mapTo(&main(), QPoint(0, 0)), control->size());
    }
    static int Middle(const QRect& r) { return r.center().y(); }
    // Left of, above: wholly, without overlapping.
    bool leftOf(const QWidget* a, const QWidget* b) { return at(a).right() < at(b).left(); }
    bool above(const QWidget* a, const QWidget* b) { return at(a).bottom() < at(b).top(); }
    bool sameRow(const QWidget* a, const QWidget* b) {
        return at(a).top() <= Middle(at(b)) && Middle(at(b)) <= at(a).bottom();
    }
    bool inside(const QWidget* control, const QWidget* frame) {
        return at(frame).contains(at(control));
    }
    // In one row, left to right.
    void expectRow(const QList<QWidget*>& controls) {
        for (qsizetype i = 1; i < controls.size(); ++i) {
            EXPECT_TRUE(leftOf(controls[i - 1], controls[i]) &&
                        sameRow(controls[i - 1], controls[i]))
                << qPrintable(controls[i - 1]->objectName() + u" before "_s +
                              controls[i]->objectName());
        }
    }
    // One below the other, top to bottom.
    void expectColumn(const QList<QWidget*>& controls) {
        for (qsizetype i = 1; i < controls.size(); ++i) {
            EXPECT_TRUE(above(controls[i - 1], controls[i])) << qPrintable(
                controls[i - 1]->objectName() + u" above "_s + controls[i]->objectName());
        }
    }

    QFont m_fontBefore = QApplication::font();
};

}  // namespace

TEST_F(MainWindowLayoutTest, TheFramesStandWhereTheyAreDesigned) {
    LaidOut();
    // The device frame over the navigation, left; the Install panel right of both, from the
    // top; the activity view, when shown, below all of them.
    expectColumn({ui().fmMain, ui().fmNavigation});
    EXPECT_TRUE(leftOf(ui().fmMain, ui().fmInstall));
    EXPECT_TRUE(leftOf(ui().fmNavigation, ui().fmInstall));
    EXPECT_EQ(at(ui().fmMain).top(), at(ui().fmInstall).top());
    EXPECT_EQ(at(ui().fmNavigation).bottom(), at(ui().fmInstall).bottom());
    ui().chkOutput->click();
    LaidOut();
    expectColumn({ui().fmNavigation, ui().fmOutput});
    expectColumn({ui().fmInstall, ui().fmOutput});
    ui().optBrowse->click();
    LaidOut();
    EXPECT_EQ(at(ui().fmBrowse), at(ui().fmInstall))
        << "the Browse panel in the Install panel's place";
    ui().optJobQueue->click();
    LaidOut();
    EXPECT_EQ(at(ui().fmJob), at(ui().fmMain).united(at(ui().fmBrowse)))
        << "the Job Queue over the whole upper part";
    expectColumn({ui().fmJob, ui().fmOutput});
}

TEST_F(MainWindowLayoutTest, EachFramesControlsStandInTheirRowsAndOrder) {
    Ui::TargetFrame& target = targetUi();
    LaidOut();
    // The device frame: the two targets in a row, then the address with the buttons beside
    // it, then the bar over its label.
    expectRow({target.optLAN, target.optLocal});
    expectColumn({target.optLAN, target.Label6, target.prgDiskSpace, target.lblDiskSpace});
    expectRow({target.Label6, target.txtIP, target.cmdAttach, target.cmdShutdownPS2});
    for (QWidget* control :
         {static_cast<QWidget*>(target.optLAN), static_cast<QWidget*>(target.txtIP),
          static_cast<QWidget*>(target.prgDiskSpace)}) {
        EXPECT_TRUE(inside(control, ui().fmMain)) << qPrintable(control->objectName());
    }

    // The navigation: the options one below the other, the line, then Settings & Tools over
    // About, Minimize and Exit, over the check box.
    expectColumn({ui().optInstall, ui().optBrowse, ui().optJobQueue});
    EXPECT_TRUE(leftOf(ui().optBrowse, ui().Line1));
    EXPECT_TRUE(leftOf(ui().Line1, ui().cmdSettings));
    expectColumn({ui().cmdSettings, ui().cmdAbout, ui().chkOutput});
    expectRow({ui().cmdAbout, ui().cmdMinimize, ui().cmdExit});
    EXPECT_TRUE(inside(ui().chkOutput, ui().fmNavigation));

    // The Install panel: the source over the game's details over the two buttons.
    Ui::InstallFrame& install = installUi();
    expectColumn({install.fmSource, install.fmGameInfo, install.cmdInstall});
    expectRow({install.optISO, install.txtISO, install.cmdISO});
    expectRow({install.optOptical, install.cmbOptical, install.cmdMakeISO});
    expectColumn({install.optISO, install.optOptical});
    expectRow({install.lblGameName, install.txtGameName, install.lblNameLimit});
    expectRow({install.lblGameStartup, install.txtGameStartup, install.lblType, install.cmbType});
    expectRow({install.lblGameSize, install.txtGameSize, install.cmdCompat});
    expectColumn({install.lblGameName, install.lblGameStartup, install.lblGameSize});
    expectRow({install.cmdInstall, install.cmdAddGame});
    EXPECT_TRUE(inside(install.cmdCompat, install.fmGameInfo));

    // The Browse panel: the list over its four buttons; the Job Queue: its hint beside "Go Back
    // to Main Window", over the list, over its three buttons.
    ui().optBrowse->click();
    LaidOut();
    Ui::BrowseFrame& browse = browseUi();
    expectColumn({browse.lstHD, browse.cmdBackupHDD});
    expectRow({browse.cmdBackupHDD, browse.cmdBackupPS2, browse.cmdBackupPC, browse.cmdDelete});
    // The comparison with an image, seldom asked for, on a row of its own below.
    EXPECT_TRUE(test::IsAbove(*browse.cmdDelete, *browse.cmdVerify));
    ui().optJobQueue->click();
    LaidOut();
    Ui::JobQueueFrame& jobs = jobsUi();
    expectRow({jobs.lblJobHint, jobs.cmdControls});
    expectColumn({jobs.cmdControls, jobs.lstJob, jobs.cmdStart});
    expectRow({jobs.cmdStart, jobs.cmdRemove, jobs.cmdClear});

    // The activity view: the command with its label, over the tool's output.
    ui().chkOutput->click();
    LaidOut();
    expectRow({ui().lblCommand, ui().txtCommand});
    expectColumn({ui().txtCommand, ui().txtOutput});
}

// Where the screen has not the width for the designed arrangement (here: a large font), the
// targets and the navigation's options and buttons stand one below the other, in the same
// order, and the window still fits its screen.
TEST_F(MainWindowLayoutTest, OnANarrowScreenTheFramesStackTheirControlsInTheSameOrder) {
    main().setFont(QFont());  // the window follows the application's font
    QFont large = m_fontBefore;
    large.setPointSizeF(20);
    QApplication::setFont(large);
    LaidOut();
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const QSize outer = OuterSizeForClient(main().size());
    EXPECT_LE(outer.width(), screen.width());
    EXPECT_LE(outer.height(), screen.height());
    expectColumn({targetUi().optLAN, targetUi().optLocal});
    expectColumn({ui().optInstall, ui().optBrowse, ui().optJobQueue, ui().Line1, ui().cmdSettings,
                  ui().cmdAbout, ui().chkOutput});
    expectRow({ui().cmdAbout, ui().cmdMinimize, ui().cmdExit});
    EXPECT_TRUE(leftOf(ui().fmMain, ui().fmInstall)) << "the panel still beside them";

    // Back in the designed font, back to the designed arrangement.
    QApplication::setFont(m_fontBefore);
    LaidOut();
    expectRow({targetUi().optLAN, targetUi().optLocal});
    EXPECT_TRUE(leftOf(ui().Line1, ui().cmdSettings));
}
