#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "desktop/TrayIcon.h"
#include "exec/LocalWait.h"
#include "install/CompatFlagsMenu.h"
#include "support/GameListRows.h"
#include "support/ProgramFixture.h"
#include "support/ShownText.h"
#include "support/StandIn.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::StandInDisc;
using test::StandInState;

namespace {

const QString kImage = u"/games/Ico.iso"_s;

// The main window as a user with a keyboard (and one with a screen reader) meets it: a
// console with three games, an image to install.
class MainWindowKeysTest : public test::ProgramFixture {
protected:
    void SetUp() override {
        StandInState world = StandInState::Default();
        world.addImage(kImage, StandInDisc{.startup = u"SCUS_971.13"_s, .sizeKB = 655360});
        world.save(env.statePath());
        start();
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    }

    QStringList verbs() { return env.toolVerbs(); }

    // Where the keyboard goes from `first` on, Tab after Tab, until it comes back.
    QStringList tabWalk(QWidget& first) {
        first.setFocus();
        QStringList names;
        for (int step = 0; step < 100; ++step) {
            QWidget* focus = QApplication::focusWidget();
            if (focus == nullptr || (step > 0 && focus == &first)) {
                break;
            }
            names.append(focus->objectName());
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        return names;
    }

    // The buttons, options and check boxes a user can see now, and the labels that lead to a
    // control.
    QList<QWidget*> shownControlsWithCaptions() {
        QList<QWidget*> controls;
        for (QWidget* widget : main().findChildren<QWidget*>()) {
            if (!widget->isVisible() || widget->objectName().startsWith(u"qt_"_s)) {
                continue;
            }
            const auto* label = qobject_cast<QLabel*>(widget);
            if (qobject_cast<QAbstractButton*>(widget) != nullptr ||
                (label != nullptr && label->buddy() != nullptr)) {
                controls.append(widget);
            }
        }
        return controls;
    }

    static QString Caption(const QWidget& control) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
            return button->text();
        }
        return static_cast<const QLabel&>(control).text();
    }
};

}  // namespace

TEST_F(MainWindowKeysTest, F5RefreshesAsTheRefreshButtonDoes) {
    QTest::keyClick(&main(), Qt::Key_F5);
    EXPECT_EQ(verbs(), (QStringList{u"query"_s, u"hdl_toc"_s}));
    EXPECT_EQ(test::GameRowCount(*browseUi().lstHD), 3);

    // Not while the button cannot be clicked.
    main().SetControlsEnabled(false);
    QTest::keyClick(&main(), Qt::Key_F5);
    main().SetControlsEnabled(true);
    EXPECT_EQ(verbs().size(), 2);
}

TEST_F(MainWindowKeysTest, CtrlOBrowsesForAnImageAndCtrlEnterInstallsItNow) {
    ui().optBrowse->click();
    QTest::keyClick(&main(), Qt::Key_F5);
    dialogs.answerFile(kImage);
    QTest::keyClick(&main(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(ui().fmInstall->isVisible()) << "the image chosen is shown on the Install panel";
    EXPECT_EQ(installUi().txtISO->text(), kImage);
    EXPECT_EQ(verbs().constLast(), u"cdvd_info2"_s);
    installUi().txtGameName->setText(u"Ico"_s);

    // Ctrl+Enter, from the name box too (where Enter alone queues the game).
    QTest::keyClick(installUi().txtGameName, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(verbs().count(u"inject_cd"_s) + verbs().count(u"inject_dvd"_s), 1);
    EXPECT_EQ(context.jobs.count(), 0) << "installed at once, not queued";
    EXPECT_TRUE(StandInState::Load(env.statePath()).game(u"127.0.0.1"_s, u"Ico"_s).has_value());

    // The keypad's Enter with Ctrl does the same; without an image nothing is installed.
    dialogs.clear();
    QTest::keyClick(&main(), Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(verbs().count(u"inject_cd"_s) + verbs().count(u"inject_dvd"_s), 1);
}

TEST_F(MainWindowKeysTest, DeleteInTheGameListDeletesTheSelectedGame) {
    ui().optBrowse->click();
    targetUi().cmdAttach->click();
    QTreeView& list = *browseUi().lstHD;
    test::MakeCurrentRow(list, 1);
    list.setFocus();
    dialogs.answerMessage(MessageAnswer::Yes);
    QTest::keyClick(&list, Qt::Key_Delete);
    EXPECT_TRUE(dialogs.messages().value(0).startsWith(
        u"Are you sure you would like to permanently delete"_s));
    EXPECT_EQ(verbs().count(u"delete"_s), 1);

    // Elsewhere the key is the box's own.
    const qsizetype before = verbs().size();
    ui().optInstall->click();
    installUi().txtGameName->setText(u"Ico"_s);
    installUi().txtGameName->setFocus();
    installUi().txtGameName->setCursorPosition(0);
    QTest::keyClick(installUi().txtGameName, Qt::Key_Delete);
    EXPECT_EQ(installUi().txtGameName->text(), u"co"_s);
    EXPECT_EQ(verbs().size(), before);
}

TEST_F(MainWindowKeysTest, CtrlQExitsAsTheExitButtonDoes) {
    QTest::keyClick(&main(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(programEnded, 1);
    EXPECT_FALSE(main().tray().shown());
}

TEST_F(MainWindowKeysTest, EnterOnAFocusedButtonClicksIt) {
    targetUi().cmdAttach->setFocus();
    QTest::keyClick(targetUi().cmdAttach, Qt::Key_Return);
    EXPECT_EQ(verbs(), (QStringList{u"query"_s, u"hdl_toc"_s}));
    // The tool button beside the image's path, and the keypad's Enter.
    dialogs.answerFile(std::nullopt);
    installUi().cmdISO->setFocus();
    QTest::keyClick(installUi().cmdISO, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dialogs.asked().size(), 1) << "Browse asked for the image";
    // No button is drawn as the default one.
    for (QPushButton* button : main().findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->autoDefault() || button->isDefault())
            << qPrintable(button->objectName());
    }
}

TEST_F(MainWindowKeysTest, EscapeEndsTheFlagsMenuAsDoneDoes) {
    ui().optBrowse->click();
    ui().optInstall->click();
    dialogs.answerFile(kImage);
    installUi().cmdISO->click();
    CompatFlagsMenu& menu = main().installPanel().compatMenu();
    installUi().cmdCompat->click();
    ASSERT_TRUE(menu.isVisible());
    QAction* flag = menu.flags()[2];
    menu.setActiveAction(flag);
    QTest::keyClick(&menu, Qt::Key_Return);
    EXPECT_TRUE(flag->isChecked());
    EXPECT_TRUE(menu.isVisible());
    QTest::keyClick(&menu, Qt::Key_Escape);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(menu.keepUpTimer().isActive());
    QTest::qWait(100);
    EXPECT_FALSE(menu.isVisible()) << "it stays closed, as after Done";
    EXPECT_EQ(main().installPanel().CompatFlagsArgument(), u"+3"_s);
}

// The Tab key goes through the window as it is read: the device frame, the navigation, the
// panel beside them, the job queue, the activity view; in each, row by row.
TEST_F(MainWindowKeysTest, TheTabKeyGoesInReadingOrder) {
    const QStringList chain = {
        u"optLAN"_s,      u"optLocal"_s,       u"txtIP"_s,          u"cmbHD"_s,
        u"cmdAttach"_s,   u"cmdOtherDevice"_s, u"cmdShutdownPS2"_s, u"optInstall"_s,
        u"optBrowse"_s,   u"optJobQueue"_s,    u"cmdSettings"_s,    u"cmdAbout"_s,
        u"cmdMinimize"_s, u"cmdExit"_s,        u"chkOutput"_s,      u"optISO"_s,
        u"txtISO"_s,      u"cmdISO"_s,         u"optOptical"_s,     u"cmbOptical"_s,
        u"cmdMakeISO"_s,  u"txtGameName"_s,    u"txtGameStartup"_s, u"cmbType"_s,
        u"txtGameSize"_s, u"cmdCompat"_s,      u"cmdInstall"_s,     u"cmdAddGame"_s,
        u"lstHD"_s,       u"cmdBackupHDD"_s,   u"cmdBackupPS2"_s,   u"cmdBackupPC"_s,
        u"cmdDelete"_s,   u"cmdVerify"_s,      u"cmdControls"_s,    u"lstJob"_s,
        u"cmdStart"_s,    u"cmdRemove"_s,      u"cmdClear"_s,       u"txtCommand"_s,
        u"txtOutput"_s};
    QStringList order;
    for (QWidget* widget = targetUi().optLAN; order.size() < 200;
         widget = widget->nextInFocusChain()) {
        if (chain.contains(widget->objectName()) && !order.contains(widget->objectName())) {
            order.append(widget->objectName());
        }
        if (widget->nextInFocusChain() == targetUi().optLAN) {
            break;
        }
    }
    EXPECT_EQ(order, chain);

    // As the keys go: what is shown and can be used, and of each set of options the chosen.
    targetUi().cmdAttach->click();
    ui().chkOutput->click();
    EXPECT_EQ(
        tabWalk(*targetUi().optLAN),
        (QStringList{u"optLAN"_s,      u"txtIP"_s,       u"cmdAttach"_s,      u"cmdShutdownPS2"_s,
                     u"optInstall"_s,  u"cmdSettings"_s, u"cmdAbout"_s,       u"cmdMinimize"_s,
                     u"cmdExit"_s,     u"chkOutput"_s,   u"optISO"_s,         u"txtISO"_s,
                     u"cmdISO"_s,      u"txtGameName"_s, u"txtGameStartup"_s, u"cmbType"_s,
                     u"txtGameSize"_s, u"cmdInstall"_s,  u"cmdAddGame"_s,     u"txtCommand"_s,
                     u"txtOutput"_s}));
    ui().optJobQueue->click();
    EXPECT_EQ(tabWalk(*jobsUi().cmdControls),
              (QStringList{u"cmdControls"_s, u"lstJob"_s, u"txtCommand"_s, u"txtOutput"_s}))
        << "nothing the Job Queue covers";
}

// Every button, option and check box has a mnemonic; of what shows at once, no two alike.
TEST_F(MainWindowKeysTest, EveryCaptionHasAMnemonicOfItsOwn) {
    const auto check = [this](const QString& state) {
        QMap<QKeySequence, QString> taken;
        for (QWidget* control : shownControlsWithCaptions()) {
            const QString caption = Caption(*control);
            const QKeySequence key = QKeySequence::mnemonic(caption);
            if (caption == u"..."_s) {
                continue;  // no letter to mark; it has its name and its tip
            }
            EXPECT_FALSE(key.isEmpty()) << qPrintable(state + u": "_s + control->objectName());
            if (taken.contains(key)) {
                ADD_FAILURE() << qPrintable(state + u": "_s + control->objectName() + u" and "_s +
                                            taken[key] + u" share "_s + key.toString());
            }
            taken.insert(key, control->objectName());
        }
    };
    ui().chkOutput->click();
    check(u"Install panel"_s);
    ui().optBrowse->click();
    check(u"Browse panel"_s);
    ui().optJobQueue->click();
    check(u"Job Queue"_s);
    jobsUi().cmdControls->click();
    targetUi().optLocal->click();
    ASSERT_TRUE(targetUi().cmbHD->isVisible());
    check(u"Browse panel, a local disk"_s);

    // The ampersand of "Settings & Tools" shows as it is, and the mnemonics work.
    EXPECT_EQ(test::ShownText(ui().cmdSettings->text()), u"Settings & Tools"_s);
    QTest::keyClick(&main(), Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return ui().optInstall->isChecked(); }, 2000));
    QTest::keyClick(&main(), Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(installUi().txtGameName->hasFocus()) << "a label's mnemonic leads to its box";
}

// A screen reader names every control the keyboard reaches by what it is, never only by the
// frame it stands in.
TEST_F(MainWindowKeysTest, EveryControlHasANameOfItsOwn) {
    targetUi().cmdAttach->click();
    const auto labelled = [this](const QWidget* widget) {
        for (const QLabel* label : main().findChildren<QLabel*>()) {
            if (label->buddy() == widget) {
                return true;
            }
        }
        return false;
    };
    for (QWidget* widget : main().findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->objectName().isEmpty() ||
            widget->objectName().startsWith(u"qt_"_s) || widget->focusProxy() != nullptr) {
            continue;
        }
        const QString name = widget->objectName();
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        EXPECT_TRUE(labelled(widget) || !widget->accessibleName().isEmpty() ||
                    (button != nullptr && !button->text().isEmpty()))
            << qPrintable(name) << " has no name of its own";
        // A drop-down list's name is its entry on this system; its label is read with it.
        if (qobject_cast<QComboBox*>(widget) != nullptr) {
            continue;
        }
        const QString read =
            QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).trimmed();
        EXPECT_FALSE(read.isEmpty()) << qPrintable(name);
        for (QWidget* frame = widget->parentWidget(); frame != nullptr;
             frame = frame->parentWidget()) {
            if (const auto* group = qobject_cast<QGroupBox*>(frame)) {
                EXPECT_NE(read, test::ShownText(group->title()))
                    << qPrintable(name) << " is named only by its frame";
            }
        }
    }
    const auto nameOf = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).trimmed();
    };
    EXPECT_EQ(nameOf(installUi().txtGameName), u"Game Name:"_s);
    EXPECT_EQ(nameOf(installUi().txtGameStartup), u"Startup File:"_s);
    QAccessibleInterface* type = QAccessible::queryAccessibleInterface(installUi().cmbType);
    bool typeLabelled = false;
    for (const auto& [label, relation] : type->relations(QAccessible::Label)) {
        typeLabelled = typeLabelled || label->object() == installUi().lblType;
    }
    EXPECT_TRUE(typeLabelled) << "the type list is read with its label";
    EXPECT_EQ(nameOf(installUi().txtGameSize), u"Size:"_s);
    EXPECT_EQ(nameOf(targetUi().txtIP), u"IP:"_s);
    EXPECT_EQ(nameOf(ui().txtCommand), u"Command:"_s);
    for (QWidget* shows :
         {static_cast<QWidget*>(targetUi().cmbHD), static_cast<QWidget*>(browseUi().lstHD),
          static_cast<QWidget*>(jobsUi().lstJob), static_cast<QWidget*>(installUi().cmbOptical),
          static_cast<QWidget*>(installUi().txtISO), static_cast<QWidget*>(ui().txtOutput),
          static_cast<QWidget*>(targetUi().prgDiskSpace),
          static_cast<QWidget*>(targetUi().lblDiskSpace)}) {
        EXPECT_FALSE(shows->accessibleName().isEmpty()) << qPrintable(shows->objectName());
    }
    // What the bar and its label show is read with them; a tip is read as a description.
    EXPECT_EQ(targetUi().prgDiskSpace->accessibleDescription(), targetUi().lblDiskSpace->text());
    EXPECT_FALSE(targetUi().lblDiskSpace->text().isEmpty());
    installUi().txtGameName->setText(QString(70, u'x'));
    EXPECT_EQ(installUi().lblNameLimit->accessibleDescription(),
              installUi().lblNameLimit->toolTip());
    EXPECT_EQ(installUi().txtGameName->accessibleDescription(), installUi().txtGameName->toolTip());
    EXPECT_FALSE(installUi().txtGameName->accessibleDescription().isEmpty());
    EXPECT_EQ(targetUi().cmdOtherDevice->accessibleName(), targetUi().cmdOtherDevice->toolTip());
}

// Without the mouse: a refresh, an install now and a queue run, by key events alone, each
// sent where the keyboard's focus is.
TEST_F(MainWindowKeysTest, ARefreshAnInstallAndAQueueByKeysAlone) {
    const auto press = [this](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : &main(), static_cast<Qt::Key>(key), modifiers);
    };
    const auto type = [](const QString& text) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClicks(QApplication::focusWidget(), text);
    };
    const auto listed = [this](const QString& name) {
        return StandInState::Load(env.statePath()).game(u"127.0.0.1"_s, name);
    };

    press(Qt::Key_F5);
    EXPECT_EQ(browseUi().lstHD->model()->rowCount(), 3);

    // Install Now: the Install panel, an image, a name, Ctrl+Enter.
    press(Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(ui().fmInstall->isVisible());
    dialogs.answerFile(kImage);
    press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(installUi().txtISO->text(), kImage);
    press(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), installUi().txtGameName);
    press(Qt::Key_A, Qt::ControlModifier);
    type(u"Ico Now"_s);
    press(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(listed(u"Ico Now"_s).has_value());
    EXPECT_EQ(listed(u"Ico Now"_s)->type, u"CD"_s) << "a CD image goes on as a CD";
    EXPECT_EQ(browseUi().lstHD->model()->rowCount(), 4) << "the list read again";
    // The window comes back from the transfer with the keyboard where it was.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    EXPECT_EQ(QApplication::focusWidget(), installUi().txtGameName);

    // A queue: the name, Enter adds the job; the Job Queue panel; Start.
    dialogs.answerFile(kImage);
    press(Qt::Key_O, Qt::ControlModifier);
    press(Qt::Key_G, Qt::AltModifier);
    press(Qt::Key_A, Qt::ControlModifier);
    type(u"Ico Queued"_s);
    press(Qt::Key_Return);
    ASSERT_EQ(context.jobs.count(), 1);
    // A mnemonic clicks as a click does, a moment after the key (the button is seen pressed).
    press(Qt::Key_J, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return ui().fmJob->isVisible(); }, 5000));
    press(Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return context.jobs.result(1) == u"Complete"_s; }, 20000))
        << qPrintable(context.jobs.result(1));
    ASSERT_TRUE(listed(u"Ico Queued"_s).has_value());
    EXPECT_EQ(listed(u"Ico Queued"_s)->type, u"CD"_s);
    EXPECT_EQ(dialogs.messages(), QStringList{u"1 job: 1 complete"_s}) << "the run summed up";
}
