#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPalette>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include "base/Settings.h"
#include "support/GameListRows.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

namespace {

class RoomToReadTest : public test::ProgramFixture {
protected:
    void refresh() {
        ui().optBrowse->click();
        targetUi().cmdAttach->click();
        ASSERT_EQ(test::GameRowCount(*browseUi().lstHD), 3);
    }
    static void laidOut() { QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); }
    // The tip a pause of the pointer over the cell would show, or nothing.
    QString tipOver(int row, int column) {
        QTreeView& list = *browseUi().lstHD;
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
        const QPoint at = test::GameCellRect(list, row).topLeft() +
                          QPoint(list.header()->sectionPosition(column) + 4, 4);
        QHelpEvent event(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
        QApplication::sendEvent(list.viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

}  // namespace

// Made larger, the window gives the room to the lists: the game list and the job list take
// the width and the height, once the frames beside them have the width they ask for; with the
// activity view shown, the height goes to the activity view.
TEST_F(RoomToReadTest, TheListsAndTheActivityViewTakeTheRoomTheWindowGains) {
    start();
    ui().optBrowse->click();
    laidOut();
    const QSize least = main().minimumSize();
    EXPECT_EQ(main().size(), MainWindow::DesignedSize(false).expandedTo(least));
    // Beyond the least, the frames beside the lists take the width they ask for.
    main().resize(main().size() + QSize(300, 0));
    laidOut();
    const QSize list = browseUi().lstHD->size();
    const int buttonsBelow = browseUi().cmdDelete->y() - browseUi().lstHD->geometry().bottom();
    const QSize navigation = ui().fmNavigation->size();
    const int nameHeight = installUi().txtGameName->height();
    ui().optJobQueue->click();
    laidOut();
    const QSize jobs = jobsUi().lstJob->size();
    jobsUi().cmdControls->click();

    main().resize(main().size() + QSize(200, 150));
    laidOut();
    EXPECT_EQ(browseUi().lstHD->size(), list + QSize(200, 150));
    EXPECT_EQ(browseUi().cmdDelete->y() - browseUi().lstHD->geometry().bottom(), buttonsBelow)
        << "the buttons stay below the list";
    EXPECT_EQ(ui().fmNavigation->width(), navigation.width()) << "the room is the lists'";
    EXPECT_EQ(installUi().txtGameName->height(), nameHeight);
    ui().optJobQueue->click();
    laidOut();
    EXPECT_EQ(jobsUi().lstJob->size(), jobs + QSize(200, 150));
    jobsUi().cmdControls->click();
    EXPECT_FALSE(ui().fmOutput->isVisible()) << "the hidden activity view stays out of sight";

    // With the activity view shown, the height the window gains is the activity view's.
    ui().chkOutput->click();
    laidOut();
    const int output = ui().txtOutput->height();
    const QSize listWithActivity = browseUi().lstHD->size();
    main().resize(main().size() + QSize(0, 120));
    laidOut();
    EXPECT_EQ(ui().txtOutput->height(), output + 120);
    EXPECT_EQ(browseUi().lstHD->size(), listWithActivity);
    ui().chkOutput->click();

    // Smaller than its content needs it cannot be made.
    main().resize(least - QSize(50, 50));
    laidOut();
    EXPECT_EQ(main().size(), main().minimumSize());
    EXPECT_FALSE(ui().upperScroll->verticalScrollBar()->isVisible() ||
                 ui().upperScroll->horizontalScrollBar()->isVisible())
        << "the screen has the room: nothing scrolls";
}

TEST_F(RoomToReadTest, ACutCellShowsItsWholeTextAsATip) {
    start();
    refresh();
    QTreeView& list = *browseUi().lstHD;
    const int jak = test::FindGameRow(list, u"Jak and Daxter - The Precursor Legacy"_s);
    ASSERT_GE(jak, 0);
    EXPECT_EQ(tipOver(jak, 0),
              u"<p style='white-space:pre'>Jak and Daxter - The Precursor "
              u"Legacy</p>"_s);
    const int ico = test::FindGameRow(list, u"Ico"_s);
    ASSERT_GE(ico, 0);
    EXPECT_TRUE(tipOver(ico, 0).isEmpty()) << "a title shown whole has no tip";

    // Wide enough, the long title needs no tip either.
    list.setColumnWidth(0, 600);
    EXPECT_TRUE(tipOver(jak, 0).isEmpty());
}

TEST_F(RoomToReadTest, ColumnWidthsTheUserSetsAreKept) {
    start();
    main().resize(main().size() + QSize(100, 0));  // the stretched last column follows
    QTest::qWait(400);
    EXPECT_TRUE(ReadSetting(SettingKey::BrowseColumns).isEmpty()) << "nothing the user set";
    QTreeView& list = *browseUi().lstHD;
    const int designed = list.columnWidth(0);
    list.setColumnWidth(0, designed + 77);
    ASSERT_TRUE(
        QTest::qWaitFor([] { return !ReadSetting(SettingKey::BrowseColumns).isEmpty(); }, 5000));
    const QStringList stored = ReadSetting(SettingKey::BrowseColumns).split(u',');
    ASSERT_EQ(stored.size(), list.model()->columnCount());
    EXPECT_EQ(stored[0].toInt(), designed + 77);

    // The first column's width in a program started now, beside this one.
    const auto widthAtNextStart = [this] {
        AppContext next(dialogs);
        ProgramWindows windows = StartGantrel(next);
        windows.main->setEndProgram([] {});
        return windows.main->gameListPanel().ui().lstHD->columnWidth(0);
    };
    EXPECT_EQ(widthAtNextStart(), designed + 77) << "given back at the next start";

    // What does not fit the list is not taken.
    for (const QString& bad : {u"12,abc,3,4,5"_s, u"100,100"_s, u"100,100,100,100,999999"_s}) {
        WriteSetting(SettingKey::BrowseColumns, bad);
        EXPECT_EQ(widthAtNextStart(), designed) << qPrintable(bad);
    }
}

// A dark desktop palette: the activity view's text stays light on its black, at start and
// when the desktop changes its palette while the program runs.
TEST_F(RoomToReadTest, TheActivityViewStaysReadableUnderADarkPalette) {
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x20));
    dark.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x30));
    start();
    const auto textLightness = [this] {
        return ui().txtOutput->palette().color(QPalette::Text).lightness();
    };
    EXPECT_GE(textLightness(), 128);
    QApplication::setPalette(dark);
    EXPECT_GE(textLightness(), 128) << "light grey, not the dark window colour";
    EXPECT_EQ(ui().txtOutput->palette().color(QPalette::Base), QColor(Qt::black));
    QApplication::setPalette(before);
    EXPECT_EQ(ui().txtOutput->palette().color(QPalette::Text), before.color(QPalette::Base));
}
