#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "base/Settings.h"
#include "exec/LocalWait.h"
#include "games/GameListPanel.h"
#include "gui/target/TargetPanelFixture.h"
#include "install/InstallPanel.h"
#include "support/ShownText.h"
#include "target/TargetPanel.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::ConsoleState;
using test::kThreeGames;
using test::StandInState;

namespace {

// What a user does while a command runs, and what the program must make of it.
class ClicksDuringACommandTest : public test::TargetPanelFixture {
protected:
    // Every answer of the console at 127.0.0.1 waits `delayMs` from now on.
    void slowConsole(int delayMs) {
        // The state is loaded, changed and saved back, so the games and everything else in it stay
        // as they were. The console has to be in the saved state already, which is why
        // startWithConsole() comes first.
        StandInState world = StandInState::Load(env.statePath());
        world.console(u"127.0.0.1"_s)->delayMs = delayMs;
        world.save(env.statePath());
    }

    // Runs `action` once, as soon as the tool runs `verb`, from the event loop that the
    // command's wait keeps turning.
    void whileRunning(const QString& verb, std::function<void()> action) {
        // Call this before giving the command: a click such as the one on cmdAttach returns only
        // when its command is over. If the tool never runs the verb, the action never runs either,
        // so a test needs some sign that it did.
        auto* poll = new QTimer(&main());
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, verb, action] {
            if (!main().StdIO().Ready() && main().StdIO().runArguments().value(0) == verb) {
                // Stopped before the action, whose own event handling could otherwise let the
                // timer fire again and run it twice. The deletion is deferred because this
                // function belongs to the timer's connection and is still running.
                poll->stop();
                poll->deleteLater();
                action();
            }
        });
        // A run has to last well over 5 ms to be noticed, hence the delays of 300 to 700 ms in the
        // tests.
        poll->start(5);
    }
};

}  // namespace

TEST_F(ClicksDuringACommandTest, WhatIsClickedWhileARefreshWaitsChangesNothing) {
    startWithConsole();
    // This refresh goes at full speed and only fills the list. By its end the tool has run twice,
    // and mid(2) below skips those two runs.
    targetUi().cmdAttach->click();
    ASSERT_EQ(gameTitles().size(), 3);
    slowConsole(700);
    const QString configBefore = ReadSetting(SettingKey::IP);

    // The first two start as false, so an action that never ran fails the test.
    bool heldWhileRunning = false;
    bool busyPointerShown = false;
    bool editorOpened = false;
    CommandResult nested;
    whileRunning(u"hdl_toc"_s, [&] {
        heldWhileRunning = !targetUi().txtIP->isEnabled() && !targetUi().optLocal->isEnabled() &&
                           !targetUi().cmdAttach->isEnabled() &&
                           !targetUi().cmdShutdownPS2->isEnabled() &&
                           !installUi().optOptical->isEnabled() && !installUi().cmdISO->isEnabled();
        busyPointerShown = QApplication::overrideCursor() != nullptr &&
                           QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        // As the user does it: the held controls take nothing.
        targetUi().cmdAttach->click();
        QTest::keyClick(targetUi().txtIP, Qt::Key_Return);
        QTest::keyClicks(targetUi().txtIP, u"9"_s);
        targetUi().optLocal->click();
        targetUi().cmdShutdownPS2->click();
        // And by every other way a handler could be reached meanwhile: refused, no trace.
        main().targetPanel().Refresh();
        // setChecked() and a signal emitted by hand work on a disabled button too, so this gets
        // past the greyed controls to the handler itself. The check mark really moves here, and
        // the test later expects it back on optLAN.
        targetUi().optLocal->setChecked(true);
        Q_EMIT targetUi().optLocal->clicked(true);
        nested = main().HDL_Command(QStringList{u"query"_s});
        main().HDL_Execute(QStringList{u"poweroff"_s, u"127.0.0.1"_s});
        browseUi().lstHD->edit(test::GameCell(*browseUi().lstHD, 0));
        // An item view makes its editor a child widget, so a QLineEdit found under the list would
        // mean that the title could be edited.
        editorOpened = browseUi().lstHD->findChild<QLineEdit*>() != nullptr;
    });
    dialogs.clear();
    targetUi().cmdAttach->click();

    EXPECT_TRUE(heldWhileRunning);
    EXPECT_TRUE(busyPointerShown);
    EXPECT_FALSE(editorOpened);
    EXPECT_TRUE(nested.refused);
    // The refresh ran once and was read as if nothing had been clicked.
    EXPECT_EQ(env.toolRuns().mid(2),
              (QList<QStringList>{{u"query"_s}, {u"hdl_toc"_s, u"127.0.0.1"_s}}));
    EXPECT_EQ(gameTitles().size(), 3);
    EXPECT_EQ(ui().fmBrowse->title(), u"Browse, Backup, and Delete - 3 Games"_s);
    EXPECT_TRUE(targetButtonsEnabled());
    // Several attempts were refused during the one refresh, yet the user is told only once.
    EXPECT_EQ(dialogs.messages(), QStringList{u"Unexpected error."_s});
    // No option left against its layout, no address changed, no flag left set.
    EXPECT_TRUE(targetUi().optLAN->isChecked());
    EXPECT_FALSE(targetUi().optLocal->isChecked());
    EXPECT_TRUE(targetUi().txtIP->isVisible());
    EXPECT_FALSE(targetUi().cmbHD->isVisible());
    EXPECT_EQ(test::ShownText(targetUi().cmdAttach->text()), u"Refresh PS2"_s);
    EXPECT_EQ(targetUi().txtIP->text(), u"127.0.0.1"_s);
    EXPECT_EQ(ReadSetting(SettingKey::IP), configBefore);
    EXPECT_FALSE(runState().hddQuery || runState().tocQuery || runState().opticalQuery ||
                 runState().discInfoQuery);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The window is usable afterwards: the controls are back and the next command runs.
    EXPECT_FALSE(main().gateway().busy());
    EXPECT_TRUE(targetUi().txtIP->isEnabled());
    EXPECT_TRUE(targetUi().optLocal->isEnabled());
    // With the delay gone, the same button that was refused before is clicked again. Now it is
    // served: "query" is the last run, and the button's text goes from "Refresh PS2" to "Refresh
    // HDD".
    slowConsole(0);
    targetUi().optLocal->click();
    EXPECT_EQ(env.toolRuns().constLast(), QStringList{u"query"_s});
    EXPECT_EQ(test::ShownText(targetUi().cmdAttach->text()), u"Refresh HDD"_s);
}

// A screen reader finds the held controls where they were, during the command and after it:
// they are held in place, never moved into another widget.
TEST_F(ClicksDuringACommandTest, HeldControlsStayTheSameObjectsUnderTheSameParents) {
    startWithConsole();
    slowConsole(300);
    // Where the forms put them.
    EXPECT_EQ(targetUi().fmTargetKind->parentWidget(), ui().fmMain);
    EXPECT_EQ(targetUi().fmTargetDevice->parentWidget(), ui().fmMain);
    EXPECT_EQ(installUi().fmSource->parentWidget(), ui().fmInstall);
    // Both the frames and controls inside them are listed, so moving either a whole frame or a
    // single control is noticed.
    QList<QWidget*> held = {
        targetUi().fmTargetKind,   targetUi().optLAN,    targetUi().txtIP,   targetUi().cmdAttach,
        targetUi().fmTargetDevice, installUi().fmSource, installUi().optISO, installUi().cmdISO};
    // A QPointer turns null when its widget is destroyed, so a control deleted and made anew
    // counts as changed. The parents are only compared, never followed, and plain pointers do for
    // them.
    QList<QPointer<QWidget>> objects;
    QList<QWidget*> parents;
    for (QWidget* control : held) {
        objects.append(control);
        parents.append(control->parentWidget());
    }
    const auto sameParents = [&] {
        for (int i = 0; i < held.size(); ++i) {
            // The null check has to come first, as a destroyed control has no parent to ask for.
            if (objects[i] == nullptr || objects[i]->parentWidget() != parents[i]) {
                return false;
            }
        }
        return true;
    };
    bool sameWhileHeld = false;
    bool greyedWhileHeld = false;
    whileRunning(u"hdl_toc"_s, [&] {
        sameWhileHeld = sameParents();
        greyedWhileHeld = !targetUi().cmdAttach->isEnabled() && !installUi().cmdISO->isEnabled();
    });
    targetUi().cmdAttach->click();
    EXPECT_TRUE(greyedWhileHeld);
    EXPECT_TRUE(sameWhileHeld);
    EXPECT_TRUE(sameParents());
    EXPECT_TRUE(targetUi().cmdAttach->isEnabled());
    EXPECT_TRUE(installUi().cmdISO->isEnabled());
}

TEST_F(ClicksDuringACommandTest, EnterInTheAddressBoxKeepsTheCaretThereForTheNextAddress) {
    startWithConsole();
    slowConsole(300);
    main().activateWindow();
    targetUi().txtIP->setFocus();
    // A widget has the keyboard focus only in an active window, so without this wait the focus
    // checks would say nothing about the program.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    ASSERT_TRUE(targetUi().txtIP->hasFocus());
    bool focusLeftWhileHeld = false;
    // Qt takes the focus from a widget that is disabled, so the box cannot simply keep it: it has
    // to be given back once the controls are released.
    whileRunning(u"hdl_toc"_s, [&] { focusLeftWhileHeld = !targetUi().txtIP->hasFocus(); });
    QTest::keyClick(targetUi().txtIP, Qt::Key_Return);
    EXPECT_TRUE(focusLeftWhileHeld) << "a held box takes no keys";
    // No button was clicked in this test, so the three titles show that Return itself started the
    // refresh.
    EXPECT_EQ(gameTitles().size(), 3);
    EXPECT_TRUE(targetUi().txtIP->hasFocus());
}

TEST_F(ClicksDuringACommandTest, ARenameAskedForWhileARefreshRunsSendsNothingAndKeepsTheTitle) {
    startWithConsole();
    targetUi().cmdAttach->click();
    ASSERT_EQ(gameTitles().value(1), u"Ico"_s);
    slowConsole(500);
    whileRunning(u"hdl_toc"_s, [&] {
        EXPECT_FALSE(main().gameListPanel().AfterLabelEdit(u"Ico"_s, u"Ico 2"_s));
    });
    // The action has not run yet, since its timer fires only from the event loop. This drops
    // earlier messages and keeps the refusal, whose message also shows that the rename was tried.
    dialogs.clear();
    targetUi().cmdAttach->click();
    EXPECT_EQ(dialogs.messages(), QStringList{u"Unexpected error."_s});
    EXPECT_EQ(gameTitles().value(1), u"Ico"_s);
    for (const QStringList& run : env.toolRuns()) {
        EXPECT_NE(run.value(0), u"modify"_s);
    }
}

namespace {

// Each command of the target frame and of the game list, and what its tool is asked: while
// that tool runs, every other command is tried, and none may start or change anything.
struct FrameCommand {
    const char* name;
    QString verb;  // the run during which the clicks come
    // Gives the command as the user does, answering its dialogs.
    std::function<void(MainWindow&, test::ScriptedDialogService&)> give;
    // Compared whole and in order, so a single extra run started by one of the clicks fails the
    // test. A rename, for example, gives three: "modify", then the "query" and "hdl_toc" of its
    // refresh.
    QList<QStringList> runs;  // what the tool is asked, in all
};

class EveryCommandTest : public ClicksDuringACommandTest,
                         public ::testing::WithParamInterface<FrameCommand> {};

}  // namespace

TEST_P(EveryCommandTest, HoldsTheToolAndTheTargetWhileItRuns) {
    const FrameCommand& command = GetParam();
    startWithConsole();
    targetUi().cmdAttach->click();
    ASSERT_EQ(gameTitles().size(), 3);
    StandInState world = StandInState::Load(env.statePath());
    // This slows the runs that name the console: "poweroff", "modify" and "hdl_toc". "query" and
    // "cdvd_info2" are given no console address, so each gets a sleep of its own below.
    world.console(u"127.0.0.1"_s)->delayMs = 400;
    world.scripts = {{.verb = u"query"_s, .sleepMs = 400, .passThrough = true},
                     {.verb = u"cdvd_info2"_s, .sleepMs = 400, .passThrough = true}};
    world.addImage(u"/games/slow game.iso"_s,
                   {.startup = u"SLUS_200.01"_s, .label = u"SLOW"_s, .sizeKB = 655360});
    world.addDrive(u"cd0:"_s, test::StandInDisc{.startup = u"SLUS_200.02"_s, .sizeKB = 700});
    world.save(env.statePath());
    // Taken after the first refresh, so that only the runs of the command under test are compared.
    const qsizetype before = env.toolRuns().size();

    bool tried = false;
    whileRunning(command.verb, [&] {
        tried = true;
        targetUi().cmdAttach->click();
        QTest::keyClick(targetUi().txtIP, Qt::Key_Return);
        QTest::keyClicks(targetUi().txtIP, u"1"_s);
        targetUi().optLocal->click();
        targetUi().optLAN->click();
        targetUi().cmdShutdownPS2->click();
        main().targetPanel().Refresh();
        main().gameListPanel().AfterLabelEdit(u"Ico"_s, u"Ico 2"_s);
        installUi().cmdISO->click();
        installUi().optOptical->click();
        installUi().optISO->click();
        // An index set by the program reaches a disabled list too, so this tries the drive list's
        // handler past the greyed control. The list may still be empty, and then there is nothing
        // to choose.
        if (installUi().cmbOptical->count() > 0) {
            installUi().cmbOptical->setCurrentIndex(0);
        }
        EXPECT_TRUE(main().HDL_Command(QStringList{u"query"_s}).refused);
    });
    command.give(main(), dialogs);

    // Without this, a run that ended before the timer saw it would pass with nothing tried.
    EXPECT_TRUE(tried);
    EXPECT_EQ(env.toolRuns().mid(before), command.runs);
    EXPECT_EQ(targetUi().txtIP->text(), u"127.0.0.1"_s);
    EXPECT_FALSE(main().gateway().busy());
    // Either box will do, because the command that chooses the local disk may leave the disk list
    // in use instead of the address box.
    EXPECT_TRUE(targetUi().txtIP->isEnabled() || targetUi().cmbHD->isEnabled());
    EXPECT_FALSE(runState().hddQuery || runState().tocQuery || runState().opticalQuery ||
                 runState().discInfoQuery);
    for (const QString& message : dialogs.messages()) {
        EXPECT_EQ(message, u"Unexpected error."_s) << "only the refusals of what was tried";
    }
}

INSTANTIATE_TEST_SUITE_P(
    ClicksDuringACommand, EveryCommandTest,
    ::testing::Values(
        FrameCommand{"ChooseTheLocalDisk",
                     u"query"_s,
                     [](MainWindow& window, auto&) { window.targetPanel().ui().optLocal->click(); },
                     {{u"query"_s}}},
        FrameCommand{
            "PowerOff",
            u"poweroff"_s,
            [](MainWindow& window, auto&) { window.targetPanel().ui().cmdShutdownPS2->click(); },
            {{u"poweroff"_s, u"127.0.0.1"_s}}},
        FrameCommand{"Rename",
                     u"modify"_s,
                     [](MainWindow& window, auto&) {
                         // The rename starts once the edit is over and holds the tool
                         // till its refresh has ended.
                         int released = 0;
                         QObject::connect(&window.gateway(), &ToolGateway::busyChanged, &window,
                                          [&released](bool busy) { released += !busy; });
                         window.gameListPanel().AfterLabelEdit(u"Ico"_s, u"Ico 2"_s);
                         // AfterLabelEdit() returns before the rename is done, while the checks
                         // that follow need it finished. Its three runs are slowed by 400 ms each,
                         // so the tool is released after about 1.2 seconds at the earliest. Only a
                         // change to not busy adds to the count.
                         WaitUntil([&released] { return released > 0; }, 10000);
                     },
                     {{u"modify"_s, u"127.0.0.1"_s, u"Ico"_s, u"Ico 2"_s},
                      {u"query"_s},
                      {u"hdl_toc"_s, u"127.0.0.1"_s}}},
        FrameCommand{"ReadAnImage",
                     u"cdvd_info2"_s,
                     [](MainWindow& window, test::ScriptedDialogService& dialogs) {
                         dialogs.answerFile(u"/games/slow game.iso"_s);
                         window.installPanel().ui().cmdISO->click();
                     },
                     {{u"cdvd_info2"_s, u"/games/slow game.iso"_s}}},
        FrameCommand{
            "ListTheDrives",
            u"query"_s,
            [](MainWindow& window, auto&) { window.installPanel().ui().optOptical->click(); },
            {{u"query"_s}}}),
    [](const ::testing::TestParamInfo<FrameCommand>& info) {
        // The name becomes part of the test's name, where GoogleTest takes only letters, digits
        // and underscores and wants no duplicates.
        return std::string(info.param.name);
    });
