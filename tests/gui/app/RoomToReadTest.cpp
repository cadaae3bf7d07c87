#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPalette>
#include <QTest>
#include <QToolTip>

#include "base/Settings.h"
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
        ASSERT_EQ(browseUi().lstHD->topLevelItemCount(), 3);
    }
    // The tip a pause of the pointer over the cell would show, or nothing.
    QString tipOver(QTreeWidgetItem* item, int column) {
        QTreeWidget& list = *browseUi().lstHD;
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
        const QPoint at = list.visualItemRect(item).topLeft() +
                          QPoint(list.header()->sectionPosition(column) + 4, 4);
        QHelpEvent event(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
        QApplication::sendEvent(list.viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

}  // namespace

TEST_F(RoomToReadTest, TheWindowGrowsAndTheListsTakeTheRoom) {
    start();
    const QSize designed = main().size();
    EXPECT_EQ(main().minimumSize(), designed) << "the designed size is the least";
    const QRect list = browseUi().lstHD->geometry();
    const QRect button = browseUi().cmdDelete->geometry();
    const QRect install = ui().fmInstall->geometry();

    main().resize(designed + QSize(200, 150));
    EXPECT_EQ(browseUi().lstHD->size(), list.size() + QSize(200, 150));
    EXPECT_EQ(browseUi().cmdDelete->geometry(), button.translated(0, 150)) << "below the list";
    EXPECT_EQ(jobsUi().lstJob->width(), ui().fmJob->width() - 16);
    EXPECT_EQ(ui().fmInstall->geometry(), install) << "the install panel keeps its layout";
    EXPECT_GE(ui().fmOutput->y(), main().height()) << "the hidden activity view stays below";

    // With the activity view shown, the extra height is the activity view's.
    const int outputHeight = ui().txtOutput->height();
    ui().chkOutput->click();
    EXPECT_EQ(main().size(), MainWindow::DesignedSize(true) + QSize(200, 150));
    EXPECT_EQ(browseUi().lstHD->size(), list.size() + QSize(200, 0));
    EXPECT_EQ(ui().txtOutput->height(), outputHeight + 150);
    EXPECT_LE(ui().fmOutput->geometry().bottom(), main().height());
    ui().chkOutput->click();
    EXPECT_EQ(main().size(), designed + QSize(200, 150));

    // Smaller than designed it cannot be.
    main().resize(designed - QSize(50, 50));
    EXPECT_EQ(main().size(), designed);
    EXPECT_EQ(browseUi().lstHD->geometry(), list);
}

TEST_F(RoomToReadTest, ACutCellShowsItsWholeTextAsATip) {
    start();
    refresh();
    QTreeWidget& list = *browseUi().lstHD;
    QTreeWidgetItem* jak =
        list.findItems(u"Jak and Daxter - The Precursor Legacy"_s, Qt::MatchExactly).value(0);
    ASSERT_NE(jak, nullptr);
    EXPECT_EQ(tipOver(jak, 0),
              u"<p style='white-space:pre'>Jak and Daxter - The Precursor "
              u"Legacy</p>"_s);
    QTreeWidgetItem* ico = list.findItems(u"Ico"_s, Qt::MatchExactly).value(0);
    ASSERT_NE(ico, nullptr);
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
    QTreeWidget& list = *browseUi().lstHD;
    const int designed = list.columnWidth(0);
    list.setColumnWidth(0, designed + 77);
    ASSERT_TRUE(
        QTest::qWaitFor([] { return !ReadSetting(SettingKey::BrowseColumns).isEmpty(); }, 5000));
    const QStringList stored = ReadSetting(SettingKey::BrowseColumns).split(u',');
    ASSERT_EQ(stored.size(), list.columnCount());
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
