#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>
#include <array>

#include "base/AppPaths.h"
#include "exec/LocalWait.h"
#include "games/GameListModel.h"
#include "games/GameListPanel.h"
#include "support/GameListRows.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::ConsoleState;
using test::StandInGame;
using test::StandInState;

namespace {

// Starts each test attached to a console with two games; the local disk with its one game waits
// until a test switches to it.
class GameListPanelTest : public test::ProgramFixture {
protected:
    void SetUp() override {
        StandInState world;
        world.addConsole(
            u"127.0.0.1"_s, 8192, ConsoleState::Up,
            {{.name = u"Ico"_s, .type = u"CD"_s, .sizeKB = 655360, .startup = u"SCUS_971.13"_s},
             {.name = u"Kingdom Hearts"_s, .sizeKB = 2254848, .startup = u"SLUS_203.70"_s}});
        world.addDisk(u"hdd1:"_s, 76319, true,
                      {{.name = u"Local Game"_s, .sizeKB = 1024, .startup = u"SLES_500.01"_s}});
        // Saved before start() and the attach, because the two games listed at the beginning are
        // read from this file.
        world.save(env.statePath());
        start();
        ui().optBrowse->click();
        targetUi().cmdAttach->click();
    }

    QStringList titles() { return test::GameTitles(*browseUi().lstHD); }

    // Edits the title of a row in place, as the user does, and waits for the rename and its
    // refresh to end when one is expected.
    void editTitle(int row, int column, const QString& text, bool renames = true) {
        test::MakeCurrentRow(*browseUi().lstHD, row, column);
        browseUi().lstHD->edit(test::GameCell(*browseUi().lstHD, row, column));
        // The editor that is open now; closed ones may wait for their deletion.
        QLineEdit* editor = nullptr;
        for (QLineEdit* open : browseUi().lstHD->findChildren<QLineEdit*>()) {
            editor = open->isVisible() ? open : editor;
        }
        // No editor opens on a cell that cannot be edited; returning here presses no key, and the
        // caller can check that nothing ran.
        if (editor == nullptr) {
            return;
        }
        int released = 0;
        // Connected before Return is pressed, so a release that comes while the key is still being
        // handled is counted too. Going busy adds 0, going idle adds 1.
        const QMetaObject::Connection counting =
            QObject::connect(&main().gateway(), &ToolGateway::busyChanged,
                             [&released](bool busy) { released += busy ? 0 : 1; });
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        // A refused title starts no command, so there is no release to wait for; the 50 ms only
        // give an unwanted command time to show itself.
        WaitUntil([&released] { return released > 0; }, renames ? 5000 : 50);
        // The lambda holds a reference to the local counter, so the connection must not outlive
        // this call.
        QObject::disconnect(counting);
    }

    // Counted from the start of the log, so a test that attaches again or changes disk finds those
    // runs in here as well.
    QList<QStringList> runsAfterListing() {
        QList<QStringList> runs = env.toolRuns();
        return runs.mid(2);  // the first query and hdl_toc
    }
};

}  // namespace

// The new title has blanks at both ends and quotes inside, and must reach the tool as one argument
// with all of them kept. On a console, query and hdl_toc follow the rename, which makes three
// runs.
TEST_F(GameListPanelTest, RenamingInPlaceSendsBothTitlesAsOneArgumentEachAndRereads) {
    ui().chkOutput->setChecked(true);  // the command shows there
    ASSERT_EQ(titles(), (QStringList{u"Ico"_s, u"Kingdom Hearts"_s}));
    editTitle(1, 0, u" Kingdom Hearts \"Final Mix\" "_s);
    ASSERT_TRUE(WaitUntil([this] { return runsAfterListing().size() >= 3; }, 5000));
    EXPECT_EQ(runsAfterListing(),
              (QList<QStringList>{{u"modify"_s, u"127.0.0.1"_s, u"Kingdom Hearts"_s,
                                   u" Kingdom Hearts \"Final Mix\" "_s},
                                  {u"query"_s},
                                  {u"hdl_toc"_s, u"127.0.0.1"_s}}));
    EXPECT_EQ(ui().txtCommand->text(), u"hdl_toc 127.0.0.1"_s);
    EXPECT_EQ(titles(), (QStringList{u"Ico"_s, u" Kingdom Hearts \"Final Mix\" "_s}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

// The list shows the games in the order the disk lists them: a click on a header sorts
// nothing, and the widths of the columns stay through a refresh.
TEST_F(GameListPanelTest, AHeaderClickKeepsTheDisksOrderAndARefreshKeepsTheWidths) {
    QTreeView& list = *browseUi().lstHD;
    StandInState world = StandInState::Load(env.statePath());
    // The added game comes first by title and is the smallest, yet is listed last. Sorting by
    // title or by size, up or down, would therefore give another order than the expected one.
    world.console(u"127.0.0.1"_s)
        ->games.append({.name = u"Auto Modellista"_s, .sizeKB = 1024, .startup = u"SLUS_205.42"_s});
    world.save(env.statePath());
    targetUi().cmdAttach->click();
    const QStringList order{u"Ico"_s, u"Kingdom Hearts"_s, u"Auto Modellista"_s};
    ASSERT_EQ(titles(), order);
    QHeaderView& header = *list.header();
    for (const int column : {0, 2, 0}) {
        // Five pixels in from the left edge of the section, because a press right on the border
        // between two sections is taken as a resize, not as a click.
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                          QPoint(header.sectionViewportPosition(column) + 5, header.height() / 2));
        EXPECT_EQ(titles(), order) << column;
    }
    // Moved 33 pixels away from the width the panel gave, so a refresh that sets the columns anew
    // is noticed.
    list.setColumnWidth(0, list.columnWidth(0) + 33);
    const int widths[] = {list.columnWidth(0), list.columnWidth(1), list.columnWidth(2)};
    targetUi().cmdAttach->click();
    ASSERT_EQ(titles(), order);
    EXPECT_EQ((std::array{list.columnWidth(0), list.columnWidth(1), list.columnWidth(2)}),
              std::to_array(widths));
}

// The startup name and the size show whole from the start, in the window's font; a title may
// need its column widened.
TEST_F(GameListPanelTest, TheStartupAndTheSizeColumnsShowTheirTextsWhole) {
    targetUi().cmdAttach->click();
    QTreeView& list = *browseUi().lstHD;
    ASSERT_GT(test::GameRowCount(list), 0);
    const QFontMetrics metrics = list.fontMetrics();
    // Two fixed texts and the size the first row really shows. The text must be narrower than the
    // column, not equal, as a cell also needs room beside it.
    for (const auto& [column, text] :
         {std::pair{GameListModel::Startup, u"SLUS_215.15"_s},
          std::pair{GameListModel::Size, u"8.50GB"_s},
          std::pair{GameListModel::Size, test::GameText(list, 0, GameListModel::Size)}}) {
        EXPECT_LT(metrics.horizontalAdvance(text), list.columnWidth(column)) << qPrintable(text);
    }
}

TEST_F(GameListPanelTest, ABlankTitleIsRefusedAndNothingIsSent) {
    for (const QString& blank : {QString(), u"   "_s}) {
        editTitle(0, 0, blank, false);
        EXPECT_EQ(titles().value(0), u"Ico"_s);
    }
    EXPECT_TRUE(runsAfterListing().isEmpty());
}

TEST_F(GameListPanelTest, AnUnchangedTitleIsStillSentAndOtherColumnsCannotBeEdited) {
    // Column 2 opens no editor, so editTitle returns early and the size stays: 655360 KB / 1048576
    // = 0.625, shown as 0.63GB.
    editTitle(0, 2, u"9.99GB"_s, false);
    EXPECT_EQ(test::GameText(*browseUi().lstHD, 0, 2), u"0.63GB"_s);
    EXPECT_TRUE(runsAfterListing().isEmpty());
    editTitle(0, 0, u"Ico"_s);
    ASSERT_TRUE(WaitUntil([this] { return !runsAfterListing().isEmpty(); }, 5000));
    EXPECT_EQ(runsAfterListing().value(0),
              (QStringList{u"modify"_s, u"127.0.0.1"_s, u"Ico"_s, u"Ico"_s}));
}

TEST_F(GameListPanelTest, OnALocalDiskTheRenameNamesThatDisk) {
    targetUi().optLocal->click();
    targetUi().cmdAttach->click();
    ASSERT_EQ(titles(), QStringList{u"Local Game"_s});
    // The attaches so far have added runs of their own, so the log is measured from here.
    const qsizetype before = env.toolRuns().size();
    editTitle(0, 0, u"Renamed"_s);
    ASSERT_TRUE(WaitUntil([&] { return env.toolRuns().size() >= before + 2; }, 5000));
    // Two runs, not three as on a console: no query comes before the new reading.
    EXPECT_EQ(env.toolRuns().mid(before),
              (QList<QStringList>{{u"modify"_s, u"hdd1:"_s, u"Local Game"_s, u"Renamed"_s},
                                  {u"hdl_toc"_s, u"hdd1:"_s}}));
    EXPECT_EQ(titles(), QStringList{u"Renamed"_s});
}

TEST_F(GameListPanelTest, ASummaryOutsideTheBarsBoundsIsShownSanely) {
    // The script answers hdl_toc with a table that has no games and more space used than there is:
    // 1MB in total shows as 0.00GB, 96MB / 1024 = 0.094 as 0.09GB.
    StandInState::Default()
        .addScript({.verb = u"hdl_toc"_s,
                    .out = "type     size flags           startup      name\r\n"
                           "total 1MB, used 96MB, available 0MB\r\n"})
        .save(env.statePath());
    targetUi().cmdAttach->click();
    EXPECT_TRUE(titles().isEmpty());
    EXPECT_EQ(ui().fmBrowse->title(), u"Browse, Backup, and Delete - 0 Games"_s);
    // In Qt a progress bar whose minimum and maximum are both 0 shows a busy indicator, so even a
    // disk this small needs a maximum of 1.
    EXPECT_GE(targetUi().prgDiskSpace->maximum(), 1);
    EXPECT_LE(targetUi().prgDiskSpace->value(), targetUi().prgDiskSpace->maximum());
    EXPECT_EQ(targetUi().lblDiskSpace->text(), u"0.00GB Total - 0.09GB Used - 0.00GB Available"_s);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(installUi().cmdInstall->isEnabled());
}

TEST_F(GameListPanelTest, TitlesAreShownAndSentExactlyAsTheToolPrintsThem) {
    // Blanks at either end, all blanks, and names of 32 characters and more.
    const QStringList names = {u"Ends In Blank "_s, u" Starts In Blank"_s, u"   "_s,
                               u"A Name Of Exactly Thirty-Two Ch."_s,
                               u"A Much Longer Name That Runs To Sixty-Four Characters In All.!"_s};
    StandInState world = StandInState::Load(env.statePath());
    for (const QString& name : names) {
        // The added games share one startup name, so a rename can tell them apart by title alone.
        world.console(u"127.0.0.1"_s)
            ->games.append({.name = name, .sizeKB = 1024, .startup = u"SLUS_000.01"_s});
    }
    world.save(env.statePath());
    targetUi().cmdAttach->click();
    ASSERT_EQ(titles().mid(2), names);

    for (int row = 2; row < 2 + names.size(); ++row) {
        const QString renamed = u"Renamed "_s + QString::number(row);
        editTitle(row, 0, renamed);
        // Counted from the end of the log: a rename adds modify, query and hdl_toc, so modify is
        // third from last.
        EXPECT_EQ(env.toolRuns().value(env.toolRuns().size() - 3),
                  (QStringList{u"modify"_s, u"127.0.0.1"_s, names[row - 2], renamed}));
        EXPECT_EQ(titles().value(row), renamed) << "the game was found by its exact name";
    }
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

TEST_F(GameListPanelTest, ARenameTheToolRefusesIsToldInItsOwnWords) {
    // The game went away since the list was read: the tool cannot find it.
    StandInState world = StandInState::Load(env.statePath());
    // Removed from the disk but not from the list, which is not read again before the edit: row 0
    // still reads Ico when the rename is sent.
    world.console(u"127.0.0.1"_s)->games.removeFirst();
    world.save(env.statePath());
    editTitle(0, 0, u"Ico 2"_s);
    EXPECT_EQ(dialogs.messages(),
              QStringList{ToolFileName() +
                          u" could not rename \"Ico\" to \"Ico 2\": 127.0.0.1: partition not "
                          u"found: \"Ico\"."_s});
    EXPECT_EQ(titles(), QStringList{u"Kingdom Hearts"_s}) << "the list shows the disk as it is";
}

// What the tool says is not taken on trust: the table read after the rename must list the new
// title.
TEST_F(GameListPanelTest, ARenameTheDiskDoesNotShowIsTold) {
    StandInState world = StandInState::Load(env.statePath());
    world.addScript({.verb = u"modify"_s});  // answers nothing, changes nothing, exit 0
    world.save(env.statePath());
    editTitle(0, 0, u"Ico Renamed"_s);
    ASSERT_TRUE(WaitUntil([this] { return !dialogs.messages().isEmpty(); }, 5000));
    EXPECT_EQ(dialogs.messages(),
              QStringList{u"The disk does not list \"Ico Renamed\" after the rename."_s});
    EXPECT_EQ(titles().value(0), u"Ico"_s);
}

// The caption counts the games the disk lists: one game is "1 Game".
TEST_F(GameListPanelTest, TheCaptionCountsTheGamesInPlainWords) {
    const struct {
        int games;
        QString caption;
    } cases[] = {{0, u"Browse, Backup, and Delete - 0 Games"_s},
                 {1, u"Browse, Backup, and Delete - 1 Game"_s},
                 {2, u"Browse, Backup, and Delete - 2 Games"_s},
                 {11, u"Browse, Backup, and Delete - 11 Games"_s}};
    // 11 ends in 1 and still takes the plural, so only the exact count 1 drops the s. The table is
    // handed straight to the panel, without a run of the tool.
    for (const auto& c : cases) {
        GameTable table;
        table.space = DiskSpace{8192, 1024};
        for (int game = 0; game < c.games; ++game) {
            GameRow row;
            row.title = u"Game %1"_s.arg(game);
            table.games.append(row);
        }
        main().gameListPanel().ShowGameTable(table);
        EXPECT_EQ(ui().fmBrowse->title(), c.caption) << c.games;
    }
}
