#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "base/AppPaths.h"
#include "base/CommonMessages.h"
#include "base/Settings.h"
#include "desktop/AboutWindow.h"
#include "exec/ToolGateway.h"
#include "settings/SettingsWindow.h"
#include "settings/ToolConfigFile.h"
#include "settings/ToolProgramRow.h"
#include "support/DesktopLooks.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"
#include "support/TextFit.h"
#include "support/WindowChecks.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::StandInState;

namespace {

// The "hdl_dump program" row: the stand-in, in a folder of its own, is the program chosen.
class ToolProgramTest : public test::ProgramFixture {
protected:
    Ui::frmSettings& setUi() { return settings().ui(); }
    QString tools() { return env.dir() + u"tools/"_s; }
    QString chosen() { return tools() + u"hdl_dump"_s; }
    void startWith(const QString& generation) {
        StandInState world;
        world.setGeneration(generation).setPlatform(u"linux"_s);
        world.save(env.statePath());
        QDir().mkpath(tools());
        QFile::link(QStringLiteral(GANTREL_STANDIN_PATH), chosen());
        start();
        main().OpenSettings();
    }
    QString told() {
        return setUi().lblToolVersion->isVisibleTo(&settings()) ? setUi().lblToolVersion->text()
                                                                : QString();
    }
    void choose(const QString& path) {
        dialogs.answerFile(path);
        setUi().cmdToolProgram->click();
    }
    QString toolFile() { return env.homePath() + u'/' + ToolConfigFileName(); }
};

class ChosenToolTest : public ToolProgramTest, public ::testing::WithParamInterface<QString> {};

}  // namespace

// A chosen hdl_dump is run once for its usage text and named with its version beside the field;
// "Save and Exit" stores it, and the tool is from then on the one run. Emptied, the tool is
// looked for again as before; typed, it is checked when it is saved.
TEST_P(ChosenToolTest, ItsVersionIsShownAndItIsSaved) {
    startWith(GetParam());
    EXPECT_TRUE(setUi().txtToolProgram->text().isEmpty()) << "nothing chosen: looked for";
    EXPECT_EQ(told(), QString());

    choose(chosen());
    ASSERT_EQ(dialogs.asked().size(), 1);
    const FileDialogRequest& asked = dialogs.asked()[0].file;
    EXPECT_EQ(asked.title, u"Choose the hdl_dump program"_s);
    EXPECT_TRUE(asked.mustExist);
    EXPECT_EQ(QDir(asked.initialDirectory), QDir(env.dir())) << "where the tool in use lies";
    EXPECT_EQ(setUi().txtToolProgram->text(), chosen());
    EXPECT_EQ(told(), u"hdl_dump "_s + GetParam());
    EXPECT_EQ(env.usageReads(), 1);
    EXPECT_TRUE(env.toolRuns().isEmpty());
    EXPECT_TRUE(ReadSetting(SettingKey::ToolProgram).isEmpty()) << "stored only by a save";
    setUi().TabStrip->setCurrentIndex(0);
    test::Settle();
    EXPECT_EQ(test::Describe(test::FindCutText(settings())), QString());

    setUi().cmdExit->click();
    EXPECT_FALSE(settings().isVisible());
    EXPECT_EQ(ReadSetting(SettingKey::ToolProgram), chosen());
    EXPECT_EQ(ToolPath(), chosen());
    EXPECT_EQ(env.usageReads(), 1) << "checked once";
    EXPECT_EQ(dialogs.messages(), QStringList());

    main().OpenSettings();
    EXPECT_EQ(setUi().txtToolProgram->text(), chosen());
    setUi().txtToolProgram->selectAll();
    QTest::keyClick(setUi().txtToolProgram, Qt::Key_Delete);
    setUi().cmdExit->click();
    EXPECT_TRUE(ReadSetting(SettingKey::ToolProgram).isEmpty());
    EXPECT_EQ(ToolPath(), env.toolPath());

    main().OpenSettings();
    QTest::keyClicks(setUi().txtToolProgram, chosen());
    setUi().cmdExit->click();
    EXPECT_FALSE(settings().isVisible());
    EXPECT_EQ(ReadSetting(SettingKey::ToolProgram), chosen());
    EXPECT_EQ(env.usageReads(), 2) << "checked as it was saved";
}

INSTANTIATE_TEST_SUITE_P(Generations, ChosenToolTest, ::testing::Values(u"0.8.6"_s, u"0.9.2"_s),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param == u"0.8.6"_s ? "Classic" : "Newer";
                         });

// A file that is not hdl_dump is told as such beside the field; "Save and Exit" then saves
// nothing (not the tool's file either), says why and leaves the window open on the tab.
TEST_F(ToolProgramTest, AFileThatIsNotHdlDumpIsToldAndNotSaved) {
    startWith(u"0.9.2"_s);
    QFile script(tools() + u"notes.sh"_s);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho 'Some notes, not a list of commands.'\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile plain(tools() + u"hdl_dump.txt"_s);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("#!/bin/sh\necho hdl_dump\n");
    plain.close();
    QFile::copy(QStringLiteral(GANTREL_STANDIN_PATH), tools() + u".hdl_dump"_s);

    struct Case {
        QString path;
        QString told;
        bool typed = false;  // typed into the field rather than chosen
    };
    QList<Case> cases = {
        {script.fileName(), ToolProgramRow::NotTheToolText()},
        {plain.fileName(), ToolProgramRow::NotExecutableText()},
        {tools() + u"gone"_s, ToolProgramRow::NoSuchFileText()},
        {tools(), ToolProgramRow::FolderText()},
        {tools() + u".hdl_dump"_s, ToolProgramRow::HiddenText()},
        {u"hdl_dump"_s, ToolProgramRow::NotAbsoluteText(), true},
        {script.fileName(), ToolProgramRow::NotTheToolText(), true},
    };
    if (QFile::exists(u"/bin/true"_s)) {
        cases.append({u"/bin/true"_s, ToolProgramRow::NotTheToolText()});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString() + (c.typed ? " (typed)" : ""));
        main().OpenSettings();
        dialogs.clear();
        if (c.typed) {
            setUi().txtToolProgram->selectAll();
            QTest::keyClicks(setUi().txtToolProgram, c.path);
            EXPECT_EQ(told(), QString()) << "told only once checked";
        } else {
            choose(c.path);
            EXPECT_EQ(told(), c.told);
        }
        setUi().TabStrip->setCurrentIndex(2);
        setUi().cmdExit->click();
        EXPECT_EQ(told(), c.told);
        EXPECT_TRUE(settings().isVisible());
        EXPECT_EQ(setUi().TabStrip->currentIndex(), 0) << "back on the row's tab";
        const QString message = dialogs.messages().value(0);
        EXPECT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(message.startsWith(u"Nothing was saved: "_s + c.path +
                                       u" cannot be the hdl_dump program. "_s + c.told))
            << qPrintable(message);
        EXPECT_TRUE(ReadSetting(SettingKey::ToolProgram).isEmpty());
        EXPECT_FALSE(QFile::exists(toolFile())) << "nothing at all was saved";
        test::Settle();
        EXPECT_EQ(test::Describe(test::FindCutText(settings())), QString());

        // Typing over it takes back what was told of the file.
        QTest::keyClick(setUi().txtToolProgram, Qt::Key_End);
        QTest::keyClick(setUi().txtToolProgram, Qt::Key_Backspace);
        EXPECT_EQ(told(), QString());
        setUi().cmdExitNoSave->click();
    }
    EXPECT_EQ(env.usageReads(), 0) << "the stand-in was never the file run";
}

// While another command holds the tool the chosen file is not run: the row says it was not
// checked, and a save says why it saves nothing; once the tool is free, the save checks it.
TEST_F(ToolProgramTest, NothingIsRunWhileAnotherCommandHoldsTheTool) {
    startWith(u"0.9.2"_s);
    ToolSession held = main().gateway().Begin();
    ASSERT_TRUE(held);
    choose(chosen());
    EXPECT_EQ(told(), ToolProgramRow::BusyText());
    setUi().cmdExit->click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{u"The hdl_dump program cannot be checked while another command of it "
                          u"runs. Nothing was saved; save again once it has ended."_s});
    EXPECT_TRUE(settings().isVisible());
    EXPECT_EQ(env.usageReads(), 0);
    EXPECT_TRUE(ReadSetting(SettingKey::ToolProgram).isEmpty());

    held = ToolSession();
    setUi().cmdExit->click();
    EXPECT_FALSE(settings().isVisible());
    EXPECT_EQ(ReadSetting(SettingKey::ToolProgram), chosen());
    EXPECT_EQ(env.usageReads(), 1);
}

// No tool beside the program nor on PATH: the start asks nothing, the About window says none
// was found, the file dialog opens in the home folder; once one is chosen, About names it.
TEST_F(ToolProgramTest, NoToolFoundThenOneChosen) {
    env.removeTool();
    startWith(u"0.8.6"_s);
    settings().hide();
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(dialogs.asked().isEmpty());
    AboutWindow& about = main().aboutWindow();
    about.setUrlOpener([](const QString&) {});
    ui().cmdAbout->click();
    EXPECT_EQ(about.ui().Label4->text(), u"hdl_dump not found"_s);
    EXPECT_EQ(about.ui().Label4->accessibleDescription(), ToolNotFoundMessage());
    about.close();

    main().OpenSettings();
    choose(chosen());
    EXPECT_EQ(QDir(dialogs.asked()[0].file.initialDirectory), QDir(env.homePath()));
    EXPECT_EQ(told(), u"hdl_dump 0.8.6"_s);
    setUi().cmdExit->click();
    ui().cmdAbout->click();
    EXPECT_EQ(about.ui().Label4->text(), u"hdl_dump 0.8.6"_s);
    EXPECT_TRUE(about.ui().Label4->accessibleDescription().startsWith(u"In use: "_s + chosen()))
        << qPrintable(about.ui().Label4->accessibleDescription());
    about.close();
}

// What the row tells beside the field, the longest of it too, is whole under every look, at the
// desktop's font and the classic one, in a window that fits the screen.
TEST_F(ToolProgramTest, TextFitsWhatTheRowTellsUnderEveryLook) {
    startWith(u"0.9.2"_s);
    QFile script(tools() + u"notes.sh"_s);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho notes\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    for (const QString& path : {chosen(), script.fileName()}) {
        choose(path);
        for (bool classic : {false, true}) {
            if (setUi().chkClassicFont->isChecked() != classic) {
                setUi().chkClassicFont->click();
            }
            setUi().TabStrip->setCurrentIndex(0);
            test::ForEachDesktopLook([&](const QString& look) {
                test::Settle();
                EXPECT_EQ(test::Describe(test::FindCutText(settings())), QString())
                    << qPrintable(look) << ", " << qPrintable(told());
                EXPECT_EQ(test::ScreenMisfit(settings()), QString()) << qPrintable(look);
                EXPECT_TRUE(test::IsAbove(*setUi().txtToolProgram, *setUi().lblToolVersion));
                EXPECT_TRUE(test::IsAbove(*setUi().cmdToolProgram, *setUi().lblToolVersion));
            });
        }
    }
}
