#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLocale>
#include <QTest>
#include <optional>

#include "base/ColorTheme.h"
#include "base/FeatureContext.h"
#include "base/ProgramFont.h"
#include "base/Settings.h"
#include "base/SharedFileDialog.h"
#include "base/WindowGeometry.h"
#include "desktop/AboutWindow.h"
#include "desktop/TrayIcon.h"
#include "jobs/GameVerifier.h"
#include "settings/DiskToolsPage.h"
#include "settings/SettingsWindow.h"
#include "settings/ToolConfigFile.h"
#include "support/DesktopLooks.h"
#include "support/GameListRows.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"
#include "support/TextFit.h"
#include "support/WindowChecks.h"
#include "target/PingHost.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::StandInState;

namespace {

// The tool's file as the newer generation on Linux leaves it, with keys the program does not
// show.
const QByteArray kToolFile =
    "\"auto_throttle\" = \"1\"\n"
    "\"disc_database_file\" = \"/home/u/.hdl_dump.list\"\n"
    "\"enable_aspi\" = \"no\"\n"
    "\"ui_language\" = \"en\"\n"
    "\"target_kbps\" = \"4000\"\n"
    "\"partition_naming\" = \"toxicos\"\n"
    "\"use_compression\" = \"yes\"\n";

class SettingsWindowTest : public test::ProgramFixture {
protected:
    Ui::frmSettings& setUi() { return settings().ui(); }
    QString toolFile() { return env.homePath() + u'/' + ToolConfigFileName(); }
    void writeToolFile(const QByteArray& text) {
        QFile file(toolFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray readToolFile() {
        QFile file(toolFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString home() { return env.homePath() + u'/'; }
};

}  // namespace

// The tab strip on top, the three frames on top of one another below it (only the selected
// tab's shown), the three exit buttons along the bottom; each tab's controls in their order.
TEST_F(SettingsWindowTest, ItsTabsAndTheArrangementOfTheirControls) {
    start();
    settings().Open();
    settings().show();
    test::Settle();
    EXPECT_EQ(settings().windowTitle(), u" Settings & Tools"_s);
    QFrame* frames[] = {setUi().fmHDL_Dump, setUi().fmGUI, setUi().fmTools};
    for (int tab = 0; tab < 3; ++tab) {
        setUi().TabStrip->setCurrentIndex(tab);
        const QStringList captions = {u"HDL_Dump"_s, u"GUI"_s, u"Tools"_s};
        EXPECT_EQ(setUi().TabStrip->tabText(tab).remove(u'&'), captions[tab]);
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(frames[frame]->isVisibleTo(&settings()), frame == tab);
        }
        QWidget& shown = *frames[tab];
        EXPECT_TRUE(test::IsWithin(shown, settings()));
        EXPECT_TRUE(test::IsAbove(*setUi().TabStrip, shown));
        for (QWidget* exit : {setUi().cmdExit, setUi().cmdExitNoSave, setUi().cmdDefaults}) {
            EXPECT_TRUE(test::IsAbove(shown, *exit)) << qPrintable(exit->objectName());
        }
        for (QWidget* control : shown.findChildren<QWidget*>()) {
            if (control->isVisibleTo(&settings())) {
                EXPECT_TRUE(test::IsWithin(*control, shown))
                    << qPrintable(control->objectName()) << " is cut off";
            }
        }
        if (tab > 0) {
            EXPECT_EQ(test::PlaceInWindow(shown).topLeft(),
                      test::PlaceInWindow(*frames[0]).topLeft())
                << "the frames lie on top of one another";
        }
    }
    EXPECT_TRUE(test::SharesRow(*setUi().cmdExit, *setUi().cmdDefaults));
    EXPECT_TRUE(test::IsLeftOf(*setUi().cmdExit, *setUi().cmdExitNoSave));
    EXPECT_TRUE(test::IsLeftOf(*setUi().cmdExitNoSave, *setUi().cmdDefaults));

    // HDL_Dump: the five boxes one below the other, the hdl_dump program beside them (its
    // caption, the field, the button, what was found), then each box with its caption beside
    // it.
    setUi().TabStrip->setCurrentIndex(0);
    const QWidget* column[] = {setUi().chkAutoThrottle, setUi().chkEnableASPI,
                               setUi().chkLimit28bit,   setUi().chkUseCompression,
                               setUi().chkToxicOS,      setUi().txtTargetkbps,
                               setUi().txtDiscDatabase};
    for (size_t i = 1; i < std::size(column); ++i) {
        EXPECT_TRUE(test::IsAbove(*column[i - 1], *column[i]))
            << qPrintable(column[i]->objectName());
    }
    EXPECT_TRUE(test::IsLeftOf(*setUi().chkLimit28bit, *setUi().lblToolProgram));
    EXPECT_TRUE(test::IsAbove(*setUi().lblToolProgram, *setUi().txtToolProgram));
    EXPECT_TRUE(test::IsAbove(*setUi().txtToolProgram, *setUi().cmdToolProgram));
    EXPECT_TRUE(test::IsAbove(*setUi().cmdToolProgram, *setUi().txtTargetkbps));
    EXPECT_TRUE(test::SharesRow(*setUi().chkAutoThrottle, *setUi().lblToolProgram));
    const std::pair<QWidget*, QWidget*> beside[] = {
        {setUi().lblTargetkbps, setUi().txtTargetkbps},
        {setUi().lblDiscDatabase, setUi().txtDiscDatabase},
        {setUi().txtDiscDatabase, setUi().cmdDiskDatabase},
        {setUi().lblDefaultISO, setUi().txtDefaultISO},
        {setUi().txtDefaultISO, setUi().cmdDefaultISO},
        {setUi().lblApplicationData, setUi().txtApplicationData},
        {setUi().txtApplicationData, setUi().cmdApplicationData},
        {setUi().chkVerifyInstalls, setUi().txtVerifyFolder},
        {setUi().txtVerifyFolder, setUi().cmdVerifyFolder},
        {setUi().cmdRefresh, setUi().cmbHD},
        {setUi().lblFormat, setUi().cmdFormat},
        {setUi().lblBackupTOC, setUi().cmdBackupTOC},
        {setUi().lblRestoreTOC, setUi().cmdRestoreTOC},
    };
    for (int tab = 0; tab < 3; ++tab) {
        setUi().TabStrip->setCurrentIndex(tab);
        for (const auto& [left, right] : beside) {
            if (left->isVisibleTo(&settings())) {
                EXPECT_TRUE(test::IsLeftOf(*left, *right) && test::SharesRow(*left, *right))
                    << qPrintable(left->objectName() + u" | "_s + right->objectName());
            }
        }
    }
    EXPECT_LT(setUi().txtTargetkbps->width(), setUi().txtDiscDatabase->width())
        << "a box for a few digits";

    // GUI: the six options in a column, the colours in one to their right, the folder below
    // (the Application Data Path only on Windows: elsewhere the tool's folder is the home
    // folder), then the read-back with its folder.
    EXPECT_FALSE(setUi().txtApplicationData->isVisibleTo(&settings()));
    setUi().TabStrip->setCurrentIndex(1);
    const QWidget* options[] = {setUi().chkShutdownPS2,    setUi().chkShutdownPC,
                                setUi().chkStandby,        setUi().chkClosePS2,
                                setUi().chkStayOnTop,      setUi().chkBalloonTips,
                                setUi().txtDefaultISO,     setUi().chkVerifyInstalls};
    for (size_t i = 1; i < std::size(options); ++i) {
        EXPECT_TRUE(test::IsAbove(*options[i - 1], *options[i]))
            << qPrintable(options[i]->objectName());
    }
    const QWidget* looks[] = {setUi().lblColors, setUi().chkColors, setUi().cmdForecolor,
                              setUi().cmdBackcolor, setUi().chkClassicFont};
    for (size_t i = 0; i < std::size(looks); ++i) {
        EXPECT_TRUE(test::IsLeftOf(*setUi().chkStandby, *looks[i]))
            << qPrintable(looks[i]->objectName());
        EXPECT_TRUE(test::IsAbove(*looks[i], *setUi().txtDefaultISO));
        if (i > 0) {
            EXPECT_TRUE(test::IsAbove(*looks[i - 1], *looks[i]));
        }
    }
    EXPECT_FALSE(setUi().txtDefaultPath->isVisibleTo(&settings()));

    // Tools: the list and its button on top, each operation below with its caption.
    setUi().TabStrip->setCurrentIndex(2);
    const QWidget* tools[] = {setUi().cmbHD, setUi().cmdFormat, setUi().cmdBackupTOC,
                              setUi().cmdRestoreTOC};
    for (size_t i = 1; i < std::size(tools); ++i) {
        EXPECT_TRUE(test::IsAbove(*tools[i - 1], *tools[i]));
    }
}

// Each option is stored the moment it changes, and a state set by the program acts as a click.
TEST_F(SettingsWindowTest, TheGuiTabStoresEachOptionAtOnce) {
    WriteSetting(SettingKey::TurnOffPC, u"1"_s);
    WriteSetting(SettingKey::StandbyPC, u"1"_s);
    start();
    EXPECT_TRUE(setUi().chkStandby->isChecked());
    EXPECT_FALSE(setUi().chkShutdownPC->isChecked());
    EXPECT_EQ(ReadSetting(SettingKey::TurnOffPC), u"0"_s);

    setUi().chkShutdownPC->click();
    EXPECT_FALSE(setUi().chkStandby->isChecked());
    EXPECT_EQ(ReadSetting(SettingKey::StandbyPC), u"0"_s);
    EXPECT_EQ(ReadSetting(SettingKey::TurnOffPC), u"1"_s);
    const std::pair<QCheckBox*, QString> boxes[] = {
        {setUi().chkShutdownPS2, SettingKey::TurnOffPS2},
        {setUi().chkClosePS2, SettingKey::ClosePS2},
        {setUi().chkBalloonTips, SettingKey::BalloonTips},
        {setUi().chkVerifyInstalls, SettingKey::VerifyInstalls},
    };
    for (const auto& [box, key] : boxes) {
        box->click();
        EXPECT_EQ(ReadSetting(key), box->isChecked() ? u"1"_s : u"0"_s) << qPrintable(key);
    }
    // On top, or no longer, at once.
    ASSERT_TRUE(setUi().chkStayOnTop->isChecked());
    setUi().chkStayOnTop->click();
    EXPECT_EQ(ReadSetting(SettingKey::StayOnTop), u"0"_s);
    EXPECT_FALSE(main().windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    dialogs.answerFolder(u"/games/ps2"_s);
    setUi().cmdDefaultISO->click();
    EXPECT_EQ(dialogs.asked().constLast().title, u"Select PS2 Game ISO directory"_s);
    EXPECT_EQ(ReadSetting(SettingKey::DefaultISO), u"/games/ps2/"_s);
    EXPECT_EQ(setUi().txtDefaultISO->text(), u"/games/ps2/"_s);
    setUi().cmdDefaultISO->click();  // cancelled
    EXPECT_EQ(ReadSetting(SettingKey::DefaultISO), u"/games/ps2/"_s);
}

TEST_F(SettingsWindowTest, TheColourThemeIsStoredAndPainted) {
    WriteSetting(SettingKey::UseColor, u"1"_s);
    WriteSetting(SettingKey::Backcolor, u"0"_s);
    WriteSetting(SettingKey::Forecolor, u"0"_s);
    start();
    EXPECT_EQ(ReadSetting(SettingKey::Backcolor), u"-2147483633"_s);
    EXPECT_EQ(ReadSetting(SettingKey::Forecolor), u"-2147483630"_s);
    EXPECT_TRUE(setUi().cmdForecolor->isEnabled());

    // A colour chosen: painted over the three windows and stored with red in the low byte.
    dialogs.answerColor(0x112233u);
    setUi().cmdBackcolor->click();
    EXPECT_EQ(ReadSetting(SettingKey::Backcolor), QString::number(0x332211));
    EXPECT_EQ(ui().cmdExit->palette().color(QPalette::Button), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(status().ui().lblSpeed->palette().color(QPalette::Window), QColor(0x11, 0x22, 0x33));
    setUi().cmdForecolor->click();  // cancelled: nothing changes
    EXPECT_EQ(ReadSetting(SettingKey::Forecolor), u"-2147483630"_s);

    // Off: the system's colours, the stored ones kept; on again: the stored ones back.
    setUi().chkColors->click();
    EXPECT_EQ(ReadSetting(SettingKey::UseColor), u"0"_s);
    EXPECT_FALSE(setUi().cmdBackcolor->isEnabled());
    EXPECT_EQ(ui().cmdExit->palette().color(QPalette::Button), ColorFromStored(kButtonFaceColor));
    EXPECT_EQ(ReadSetting(SettingKey::Backcolor), QString::number(0x332211));
    setUi().chkColors->click();
    EXPECT_EQ(ui().cmdExit->palette().color(QPalette::Button), QColor(0x11, 0x22, 0x33));
}

TEST_F(SettingsWindowTest, TheToolsOptionsAreReadAndSavedKeepingTheToolsOwnLines) {
    writeToolFile(kToolFile);
    start();
    EXPECT_EQ(ReadSetting(SettingKey::ApplicationData), home()) << "the home folder, taken";
    EXPECT_TRUE(dialogs.asked().isEmpty()) << "found without asking";
    EXPECT_TRUE(setUi().chkAutoThrottle->isChecked());
    EXPECT_FALSE(setUi().chkEnableASPI->isChecked());
    EXPECT_TRUE(setUi().chkLimit28bit->isChecked()) << "not in the file: as a fresh tab has it";
    EXPECT_TRUE(setUi().chkToxicOS->isChecked());
    EXPECT_TRUE(setUi().chkUseCompression->isChecked());
    EXPECT_EQ(setUi().txtTargetkbps->text(), u"4000"_s);
    EXPECT_EQ(setUi().txtDiscDatabase->text(), u"/home/u/.hdl_dump.list"_s);

    // Left without saving: the file stays, the tab keeps what was typed.
    main().OpenSettings();
    setUi().txtTargetkbps->setText(u"1234"_s);
    setUi().cmdExitNoSave->click();
    EXPECT_FALSE(settings().isVisible());
    EXPECT_EQ(readToolFile(), kToolFile);
    main().OpenSettings();
    EXPECT_EQ(setUi().txtTargetkbps->text(), u"1234"_s);

    // Saved: the program's keys written, the tool's own line where it was.
    setUi().chkUseCompression->click();
    setUi().cmdExit->click();
    EXPECT_FALSE(settings().isVisible());
    const QByteArray saved = readToolFile();
    EXPECT_TRUE(saved.contains("\"ui_language\" = \"en\"\n")) << saved.constData();
    EXPECT_TRUE(saved.contains("\"target_kbps\" = \"1234\"\n"));
    EXPECT_TRUE(saved.contains("\"use_compression\" = \"no\"\n"));
    EXPECT_TRUE(saved.contains("\"last_ip\" = \"127.0.0.1\"\n"));
    ToolConfig back;
    ASSERT_TRUE(ReadToolConfigFile(toolFile(), home(), back));
    EXPECT_EQ(back.targetKbps, u"1234"_s);
    EXPECT_FALSE(back.useCompression);
}

#ifdef Q_OS_WIN
// On Windows the tool's folder must hold its file: without it there is nothing to save into,
// the user is told, and the next opening loads the window afresh. (Elsewhere the first save
// makes the file, as the tool would: FirstStartTest.)
TEST_F(SettingsWindowTest, ASaveWithoutTheToolsFileIsRefused) {
    start();
    main().OpenSettings();
    setUi().txtTargetkbps->setText(u"999"_s);
    setUi().cmdExit->click();
    EXPECT_EQ(dialogs.messages().constLast(),
              u"HDL_Dump settings will not be saved because your Application Data folder has not "
              u"been properly set."_s);
    EXPECT_FALSE(settings().isVisible());
    EXPECT_FALSE(QFile::exists(toolFile())) << "the tool's file is the tool's to make";
    // Made meanwhile by a run of the tool: the next opening reads it, the typed value is gone.
    writeToolFile("\"target_kbps\" = \"3000\"\n");
    dialogs.clear();
    main().OpenSettings();
    EXPECT_EQ(setUi().txtTargetkbps->text(), u"3000"_s);
}
#endif

TEST_F(SettingsWindowTest, UseDefaultsResetsBothTabs) {
    writeToolFile(kToolFile);
    WriteSetting(SettingKey::ClosePS2, u"1"_s);
    start();
    targetUi().txtIP->setText(u"127.0.0.9"_s);
    dialogs.answerMessage(MessageAnswer::No);
    setUi().cmdDefaults->click();
    EXPECT_TRUE(setUi().chkClosePS2->isChecked()) << "No changes nothing";

    dialogs.answerMessage(MessageAnswer::Yes);
    setUi().cmdDefaults->click();
    EXPECT_EQ(dialogs.messageRequests().constLast().text,
              u"Are you sure you want to reset all of your settings to default for both hdl_dump "
              u"and the GUI?"_s);
    EXPECT_FALSE(setUi().chkClosePS2->isChecked());
    EXPECT_EQ(ReadSetting(SettingKey::ClosePS2), u"0"_s);
    EXPECT_FALSE(setUi().chkAutoThrottle->isChecked());
    EXPECT_FALSE(setUi().chkEnableASPI->isChecked());
    EXPECT_TRUE(setUi().chkLimit28bit->isChecked());
    EXPECT_TRUE(setUi().chkToxicOS->isChecked()) << "not one of the defaults";
    EXPECT_EQ(setUi().txtTargetkbps->text(), u"2300"_s);
    EXPECT_EQ(setUi().txtDiscDatabase->text(), home() + DiscDatabaseFileName());
    EXPECT_EQ(targetUi().txtIP->text(), kDefaultConsoleAddress);
    EXPECT_EQ(readToolFile(), kToolFile) << "written only by Save and Exit";
    // Every test sets the console's address back before anything can reach it.
    targetUi().txtIP->setText(u"127.0.0.1"_s);
}

namespace {

// The Tools tab with the Windows build of the tool: two disks, one a PS2 disk, and the console.
class DiskToolsTest : public SettingsWindowTest {
protected:
    void SetUp() override {
        StandInState world;
        world.addConsole(u"127.0.0.1"_s, 8192);
        world.addDisk(u"hdd1:"_s, 76319, true, {{.name = u"Ico"_s, .sizeKB = 655360}});
        world.addDisk(u"hdd2:"_s, 152627, false);
        world.save(env.statePath());
        start();
        main().OpenSettings();
        setUi().TabStrip->setCurrentIndex(2);
        setUi().cmdRefresh->click();
    }
    QStringList entries() {
        QStringList texts;
        for (int i = 0; i < setUi().cmbHD->count(); ++i) {
            texts.append(setUi().cmbHD->itemText(i));
        }
        return texts;
    }
    QList<QStringList> runsOf(const QString& verb) {
        QList<QStringList> runs;
        for (const QStringList& run : env.toolRuns()) {
            if (run.value(0) == verb) {
                runs.append(run);
            }
        }
        return runs;
    }
};

}  // namespace

TEST_F(DiskToolsTest, TheListHoldsTheDisksAndTheConsole) {
    EXPECT_EQ(entries(), (QStringList{u"hdd1:  [74.5 GB] - Playstation2 Formatted"_s,
                                      u"hdd2:  [149.0 GB] - Unknown Format"_s, u"127.0.0.1"_s}));
    EXPECT_EQ(setUi().cmbHD->currentIndex(), 0);
    EXPECT_TRUE(setUi().cmdFormat->isEnabled());
    EXPECT_TRUE(setUi().cmdBackupTOC->isEnabled());
    setUi().cmbHD->setCurrentIndex(1);
    EXPECT_FALSE(setUi().cmdBackupTOC->isEnabled());
    EXPECT_FALSE(setUi().cmdRestoreTOC->isEnabled());
    EXPECT_TRUE(setUi().cmdFormat->isEnabled());
    setUi().cmbHD->setCurrentIndex(2);
    EXPECT_TRUE(setUi().cmdBackupTOC->isEnabled());
    EXPECT_FALSE(setUi().cmdFormat->isEnabled()) << "the console's address names no disk";
}

TEST_F(DiskToolsTest, FormatAsksThenPreparesTheDisk) {
    setUi().cmbHD->setCurrentIndex(1);
    dialogs.answerMessage(MessageAnswer::No);
    setUi().cmdFormat->click();
    const MessageRequest question = dialogs.messageRequests().constLast();
    EXPECT_EQ(question.title, u"ARE YOU 100% SURE?"_s);
    EXPECT_EQ(question.icon, MessageIcon::Critical);
    EXPECT_EQ(question.text,
              u"ARE YOU SURE YOU WANT TO FORMAT THIS HARD DRIVE?\n\n"
              u"hdd2:  [149.0 GB]\n\n"
              u"ALL EXISTING DATA ON THIS DRIVE WILL BE LOST"_s)
        << "the disk by its name and size (the tool tells no model)";
    EXPECT_TRUE(runsOf(u"initialize"_s).isEmpty());

    dialogs.answerMessage(MessageAnswer::Yes);
    setUi().cmdFormat->click();
    EXPECT_EQ(runsOf(u"initialize"_s), (QList<QStringList>{{u"initialize"_s, u"hdd2:"_s}}));
    EXPECT_EQ(setUi().cmbHD->currentIndex(), 1) << "the same entry, read again";
    EXPECT_EQ(setUi().cmbHD->currentText(), u"hdd2:  [149.0 GB] - Playstation2 Formatted"_s);
    EXPECT_EQ(main().tray().lastBalloon(),
              u"hdd2:  [149.0 GB] - Playstation2 Formatted has been formatted for HDLoader"_s);
}

// The disk the main window shows, formatted: the main window then shows it as it is now,
// empty, and reads it once for that.
TEST_F(DiskToolsTest, AFormattedDiskIsShownAsItIsNow) {
    targetUi().optLocal->click();
    targetUi().cmdAttach->click();
    ASSERT_EQ(test::GameRowCount(*browseUi().lstHD), 1);
    const qsizetype readsBefore = runsOf(u"hdl_toc"_s).size();
    setUi().cmbHD->setCurrentIndex(0);
    ASSERT_EQ(setUi().cmbHD->currentData().toString(), u"hdd1:"_s);
    dialogs.answerMessage(MessageAnswer::Yes);
    setUi().cmdFormat->click();
    EXPECT_EQ(runsOf(u"initialize"_s), (QList<QStringList>{{u"initialize"_s, u"hdd1:"_s}}));
    EXPECT_EQ(test::GameRowCount(*browseUi().lstHD), 0);
    EXPECT_EQ(ui().fmBrowse->title(), u"Browse, Backup, and Delete - 0 Games"_s);
    EXPECT_FALSE(targetUi().lblDiskSpace->text().isEmpty());
    EXPECT_FALSE(browseUi().cmdDelete->isEnabled());
    EXPECT_EQ(runsOf(u"hdl_toc"_s).size(), readsBefore + 1);
}

TEST_F(DiskToolsTest, BackupAndRestoreOfTheTableOfContents) {
    const QString backup = env.dir() + u"hdltoc.bak"_s;
    {
        QFile old(backup);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older");
    }
    dialogs.answerFile(backup);
    setUi().cmdBackupTOC->click();
    const FileDialogRequest& saveAs = dialogs.asked().constLast().file;
    EXPECT_EQ(saveAs.mode, FileDialogRequest::Mode::Save);
    EXPECT_EQ(saveAs.fileName, u"hdltoc.bak"_s);
    EXPECT_EQ(saveAs.filter, u"HDLoader TOC File (*.bak)|*.bak|"_s);
    EXPECT_TRUE(saveAs.confirmOverwrite);
    EXPECT_EQ(saveAs.initialDirectory, env.dir());
    EXPECT_EQ(runsOf(u"backup_toc"_s), (QList<QStringList>{{u"backup_toc"_s, u"hdd1:"_s, backup}}));
    QFile written(backup);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_NE(written.readAll(), QByteArray("older")) << "the tool wrote it anew";

    // Restore: the file first; a cancelled dialog asks nothing.
    const QDateTime writtenAt(QDate(2023, 11, 5), QTime(21, 7));
    {
        QFile file(backup);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(writtenAt, QFileDevice::FileModificationTime));
    }
    dialogs.clear();
    setUi().cmdRestoreTOC->click();
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].kind, test::ScriptedDialogService::Asked::Kind::File);
    EXPECT_EQ(dialogs.asked()[0].file.filter,
              u"HDLoader TOC File (*.bak)|*.bak|All Files (*.*)|*.*|"_s);

    // Then the question names the disk as listed (or the console), the file and when it was
    // written; No restores nothing.
    const auto question = [&](const QString& entry) -> QString {
        return u"The table of contents of\n"_s + entry + u"\nwill be replaced by the backup\n"_s +
               QDir::toNativeSeparators(backup) + u"\nwritten "_s +
               QLocale().toString(writtenAt, QLocale::ShortFormat) +
               u".\n\nAre you sure you want to do this?"_s;
    };
    for (const int entry : {0, 2}) {
        setUi().cmbHD->setCurrentIndex(entry);
        dialogs.clear();
        dialogs.answerFile(backup);
        dialogs.answerMessage(MessageAnswer::No);
        setUi().cmdRestoreTOC->click();
        ASSERT_EQ(dialogs.messageRequests().size(), 1);
        const MessageRequest asked = dialogs.messageRequests()[0];
        EXPECT_EQ(asked.text, question(entry == 0 ? u"hdd1:  [74.5 GB] - Playstation2 Formatted"_s
                                                  : u"127.0.0.1"_s));
        EXPECT_EQ(asked.icon, MessageIcon::Warning);
        EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
    }
    EXPECT_TRUE(runsOf(u"restore_toc"_s).isEmpty()) << "No restores nothing";

    setUi().cmbHD->setCurrentIndex(0);
    dialogs.answerFile(backup);
    dialogs.answerMessage(MessageAnswer::Yes);
    setUi().cmdRestoreTOC->click();
    EXPECT_EQ(runsOf(u"restore_toc"_s),
              (QList<QStringList>{{u"restore_toc"_s, u"hdd1:"_s, backup}}));
    EXPECT_EQ(StandInState::Load(env.statePath()).gameNames(u"hdd1:"_s), QStringList{u"Ico"_s});
}

// A backup, a restore and a format that went well are confirmed: by a notice where the desktop
// shows the program's notices, and where it cannot, in a message of the window's own.
TEST_F(DiskToolsTest, WhatWentWellIsConfirmedWhereNoTrayCanShowIt) {
    const QString backup = env.dir() + u"hdltoc.bak"_s;
    const QString disk = u"hdd1:  [74.5 GB] - Playstation2 Formatted"_s;
    const QString backedUp = u"The table of contents of hdd1: has been backed up to "_s +
                             QDir::toNativeSeparators(backup) + u'.';
    const QString restored = u"The table of contents of "_s + disk + u" has been restored from "_s +
                             QDir::toNativeSeparators(backup) + u'.';
    const QString formatted = disk + u" has been formatted for HDLoader"_s;
    for (const bool tray : {true, false}) {
        SCOPED_TRACE(tray ? "a tray that shows notices" : "no tray");
        TrayIcon::SetShowsMessagesForTesting(tray);
        setUi().cmbHD->setCurrentIndex(0);
        dialogs.clear();
        dialogs.answerFile(backup);
        setUi().cmdBackupTOC->click();
        EXPECT_EQ(main().tray().lastBalloon(), backedUp);
        dialogs.answerFile(backup);
        dialogs.answerMessage(MessageAnswer::Yes);
        setUi().cmdRestoreTOC->click();
        EXPECT_EQ(main().tray().lastBalloon(), restored);
        dialogs.answerMessage(MessageAnswer::Yes);
        setUi().cmdFormat->click();
        EXPECT_EQ(main().tray().lastBalloon(), formatted);

        const QStringList told = dialogs.messages().filter(u"has been"_s);
        EXPECT_EQ(told, tray ? QStringList() : (QStringList{backedUp, restored, formatted}));
        for (const MessageRequest& message : dialogs.messageRequests()) {
            if (message.text.contains(u"has been"_s)) {
                EXPECT_EQ(message.icon, MessageIcon::Information);
            }
        }
    }
    TrayIcon::SetShowsMessagesForTesting({});
}

TEST_F(DiskToolsTest, ABackupThatFailsKeepsTheOldBackup) {
    const QString backup = env.dir() + u"hdltoc.bak"_s;
    const QString usersOwn = backup + u".old"_s;  // a file of the user's that happens to be there
    for (const QString& path : {backup, usersOwn}) {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(path == backup ? "older" : "mine");
    }
    StandInState w = StandInState::Load(env.statePath());
    w.addScript({.verb = u"backup_toc"_s,
                 .once = true,
                 .out = "hdd1:: Permission denied.\n",
                 .exitCode = 1});
    w.save(env.statePath());
    dialogs.answerFile(backup);
    setUi().cmdBackupTOC->click();
    ASSERT_EQ(runsOf(u"backup_toc"_s).size(), 1);
    EXPECT_EQ(dialogs.messages().size(), 1) << "the failure is told, and nothing confirmed";
    const auto contents = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    };
    EXPECT_EQ(contents(backup), QByteArray("older")) << "the old backup is back in its place";
    EXPECT_EQ(contents(usersOwn), QByteArray("mine"));
    EXPECT_EQ(QDir(env.dir()).entryList(QDir::Files).filter(u"hdltoc"_s).size(), 2);

    // A tool that ends well but writes nothing has not backed up either: told, the old kept.
    w = StandInState::Load(env.statePath());
    w.addScript({.verb = u"backup_toc"_s, .once = true, .out = "done\n"});
    w.save(env.statePath());
    dialogs.clear();
    dialogs.answerFile(backup);
    setUi().cmdBackupTOC->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].contains(u"was not backed up"_s))
        << qPrintable(dialogs.messages()[0]);
    EXPECT_EQ(contents(backup), QByteArray("older"));

    // A backup that works replaces the old one and leaves nothing beside it.
    dialogs.clear();
    dialogs.answerFile(backup);
    setUi().cmdBackupTOC->click();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "a backup that worked is not told as failed";
    EXPECT_NE(contents(backup), QByteArray("older"));
    EXPECT_EQ(contents(usersOwn), QByteArray("mine"));
    EXPECT_EQ(QDir(env.dir()).entryList(QDir::Files).filter(u"hdltoc"_s).size(), 2);
}

TEST_F(DiskToolsTest, AConsoleThatDoesNotAnswerIsToldAndNothingOpens) {
    targetUi().txtIP->setText(u"0.0.0.0"_s);
    setUi().cmdRefresh->click();
    setUi().cmbHD->setCurrentIndex(2);
    ASSERT_EQ(setUi().cmbHD->currentText(), u"0.0.0.0"_s);
    dialogs.clear();
    setUi().cmdBackupTOC->click();
    setUi().cmdRestoreTOC->click();
    EXPECT_EQ(dialogs.messages(), QStringList(2, ConsoleNotFoundMessage(u"0.0.0.0"_s)));
    EXPECT_TRUE(runsOf(u"backup_toc"_s).isEmpty());
    targetUi().txtIP->setText(u"127.0.0.1"_s);
}

namespace {

// The Tools tab with a Linux build of the tool, which has no "query": the system's disks are
// listed, each asked of the tool, and a disk is named by its device path in every command.
// The system runs from a disk of its own, which is never offered.
class LinuxDiskToolsTest : public SettingsWindowTest {
protected:
    void startWith(const QString& generation) {
        system = env.addBlockDevice(u"vda"_s, 256LL << 30, u"QEMU HARDDISK"_s);
        env.addPartition(u"vda"_s, u"vda1"_s);
        env.mountDevice(u"vda1"_s, u"/"_s);
        ps2 = env.addBlockDevice(u"sdb"_s, 80'000'000'000LL, u"WDC WD800JB"_s);
        other = env.addBlockDevice(u"sdc"_s, 160'000'000'000LL, u"ST3160815AS"_s);
        StandInState world;
        world.setGeneration(generation).setPlatform(u"linux"_s);
        world.addConsole(u"127.0.0.1"_s, 8192);
        world.addDisk(system, 262144, false);
        world.addDisk(ps2, 76293, true);
        world.addDisk(other, 152587, false);
        world.save(env.statePath());
        start();
        main().OpenSettings();
        setUi().TabStrip->setCurrentIndex(2);
        setUi().cmdRefresh->click();
        nodesBefore = env.deviceNodes();
    }
    QStringList formats() {
        QStringList disks;
        for (const QStringList& run : env.toolRuns()) {
            if (run.value(0) == u"initialize"_s) {
                disks.append(run.value(1));
            }
        }
        return disks;
    }
    QString system, ps2, other;
    QByteArray nodesBefore;
};

}  // namespace

TEST_F(LinuxDiskToolsTest, TheSystemsOwnDiskIsNeverOfferedAndFormatNamesTheDisk) {
    startWith(u"0.8.6"_s);
    EXPECT_EQ(setUi().cmbHD->count(), 3);
    EXPECT_EQ(setUi().cmbHD->itemText(0), ps2 + u"  [74.5 GB] - Playstation2 Formatted"_s);
    EXPECT_EQ(setUi().cmbHD->itemText(1), other + u"  [149.0 GB] - Unknown Format"_s);
    EXPECT_EQ(setUi().cmbHD->itemText(2), u"127.0.0.1"_s);
    EXPECT_EQ(setUi().cmbHD->currentIndex(), 0) << "the first disk, never the system's";
    EXPECT_FALSE(env.toolVerbs().contains(u"query"_s));

    setUi().cmbHD->setCurrentIndex(1);
    dialogs.answerMessage(MessageAnswer::Yes);
    setUi().cmdFormat->click();
    const MessageRequest question = dialogs.messageRequests().constLast();
    EXPECT_EQ(question.title, u"ARE YOU 100% SURE?"_s);
    EXPECT_EQ(question.text, u"ARE YOU SURE YOU WANT TO FORMAT THIS HARD DRIVE?\n\n"_s + other +
                                 u"  [149.0 GB]  ST3160815AS\n\n"
                                 u"ALL EXISTING DATA ON THIS DRIVE WILL BE LOST"_s);
    EXPECT_EQ(formats(), QStringList{other});
    EXPECT_TRUE(setUi().cmbHD->itemText(1).endsWith(u" - Playstation2 Formatted"_s));
}

// The system may take a listed disk before the format runs: it is looked at again right before
// the tool is given "initialize", and a disk in use is refused, whatever uses it.
TEST_F(LinuxDiskToolsTest, ADiskTheSystemTookSinceTheListingIsNotFormatted) {
    const QString swap = env.addBlockDevice(u"sdd"_s, 16LL << 30);
    const QString member = env.addBlockDevice(u"sde"_s, 500LL << 30);
    startWith(u"0.8.6"_s);
    StandInState world = StandInState::Load(env.statePath());
    world.addDisk(swap, 16384, false);
    world.addDisk(member, 512000, false);
    world.save(env.statePath());
    setUi().cmdRefresh->click();
    ASSERT_EQ(setUi().cmbHD->count(), 5);

    env.addPartition(u"sdc"_s, u"sdc1"_s);
    env.mountDevice(u"sdc1"_s, u"/media/usb"_s);
    env.addSwap(u"sdd"_s);
    env.addHolder(u"sde"_s, u"md0"_s);
    nodesBefore = env.deviceNodes();
    const std::pair<QString, QString> cases[] = {
        {other, u"a file system on it is mounted"_s},
        {swap, u"it is in use as swap space"_s},
        {member, u"another device is built on it (a volume group, encryption or RAID)"_s},
    };
    for (const auto& [disk, reason] : cases) {
        setUi().cmbHD->setCurrentIndex(setUi().cmbHD->findData(disk));
        ASSERT_EQ(setUi().cmbHD->currentData().toString(), disk);
        dialogs.clear();
        dialogs.answerMessage(MessageAnswer::Yes);
        setUi().cmdFormat->click();
        ASSERT_EQ(dialogs.messageRequests().size(), 2) << qPrintable(disk);
        const MessageRequest refusal = dialogs.messageRequests()[1];
        EXPECT_EQ(refusal.text, disk + u" was not formatted: "_s + reason +
                                    u". A disk the system uses is never formatted."_s);
        EXPECT_EQ(refusal.icon, MessageIcon::Warning);
    }
    EXPECT_TRUE(formats().isEmpty());
    EXPECT_EQ(env.deviceNodes(), nodesBefore) << "nothing wrote to a device";

    // Read again, the tab no longer lists them.
    setUi().cmdRefresh->click();
    EXPECT_EQ(setUi().cmbHD->count(), 2);
    EXPECT_EQ(setUi().cmbHD->itemData(0).toString(), ps2);
}

// A tool without "initialize" (the newer generation) is told at once: nothing is asked, the
// tool is given nothing.
// Where the listing itself reads each disk, the table it read of the disk the main window
// shows is the one shown there: the disk is not read a second time.
TEST_F(LinuxDiskToolsTest, AFormattedDiskIsShownFromTheListingThatFollows) {
    startWith(u"0.8.6"_s);
    StandInState w = StandInState::Load(env.statePath());
    w.disk(ps2)->games = {{.name = u"Ico"_s, .sizeKB = 655360}};
    w.save(env.statePath());
    targetUi().optLocal->click();
    ASSERT_EQ(targetUi().cmbHD->currentData().toString(), ps2);
    targetUi().cmdAttach->click();
    ASSERT_EQ(test::GameRowCount(*browseUi().lstHD), 1);
    setUi().cmdRefresh->click();
    setUi().cmbHD->setCurrentIndex(0);
    ASSERT_EQ(setUi().cmbHD->currentData().toString(), ps2);
    const auto readsOfPs2 = [this] { return env.toolRuns().count(QStringList{u"hdl_toc"_s, ps2}); };
    const qsizetype before = readsOfPs2();
    dialogs.answerMessage(MessageAnswer::Yes);
    setUi().cmdFormat->click();
    ASSERT_EQ(formats(), QStringList{ps2});
    EXPECT_EQ(test::GameRowCount(*browseUi().lstHD), 0);
    EXPECT_EQ(ui().fmBrowse->title(), u"Browse, Backup, and Delete - 0 Games"_s);
    EXPECT_FALSE(targetUi().lblDiskSpace->text().isEmpty());
    EXPECT_EQ(readsOfPs2(), before + 1) << "the listing's read only";
}

TEST_F(LinuxDiskToolsTest, AToolWithoutInitializeIsToldBeforeAnythingIsAsked) {
    startWith(u"0.9.2"_s);
    setUi().cmbHD->setCurrentIndex(1);
    ASSERT_EQ(setUi().cmbHD->currentData().toString(), other);
    ASSERT_TRUE(setUi().cmdFormat->isEnabled());
    dialogs.clear();
    dialogs.answerMessage(MessageAnswer::Yes);
    setUi().cmdFormat->click();
    ASSERT_EQ(dialogs.messageRequests().size(), 1);
    const MessageRequest told = dialogs.messageRequests()[0];
    EXPECT_EQ(told.text,
              ToolGateway::MissingVerbMessage(main().gateway().toolInfo(), u"initialize"_s));
    EXPECT_EQ(told.icon, MessageIcon::Warning);
    EXPECT_EQ(told.buttons, MessageButtons::Ok);
    EXPECT_TRUE(formats().isEmpty());
    EXPECT_FALSE(env.toolVerbs().contains(u"initialize"_s));
}

TEST_F(SettingsWindowTest, AboutShowsTheVersionAndTypesTheCreditsUnthemed) {
    WriteSetting(SettingKey::UseColor, u"1"_s);
    WriteSetting(SettingKey::Backcolor, QString::number(0x332211));
    start();
    AboutWindow& about = main().aboutWindow();
    const QPalette before = about.ui().txtAbout->palette();
    ui().cmdAbout->click();
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(about.ui().Label2->text(), u"v1.0b"_s);
    EXPECT_EQ(about.ui().txtAbout->toPlainText(), AboutWindow::CreditsText());
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(about.ui().txtAbout->palette().color(QPalette::Base), before.color(QPalette::Base))
        << "the theme never reaches it";
    about.close();

    // Once the tool has run, the tip beside the recommended version names the one in use.
    targetUi().cmdAttach->click();
    ui().cmdAbout->click();
    const QString tip = about.ui().Label4->toolTip();
    EXPECT_TRUE(tip.contains(u"In use: "_s + main().gateway().toolInfo().path.toHtmlEscaped()))
        << qPrintable(tip);
    EXPECT_TRUE(tip.contains(main().gateway().toolInfo().usage->versionLine.toHtmlEscaped()))
        << qPrintable(tip);
    about.close();
}

// A remembered folder without the tool's file: on Windows the user is asked for another at the
// load; elsewhere nothing is asked (the first save makes the file there). Either way the picker
// takes only a folder that holds the file.
TEST_F(SettingsWindowTest, AFolderWithoutTheToolsFileIsNotTaken) {
    const QString empty = env.dir() + u"empty/"_s;
    QDir().mkpath(empty);
    WriteSetting(SettingKey::ApplicationData, empty);
    dialogs.answerFolder(empty);
    start();
#ifndef Q_OS_WIN
    EXPECT_TRUE(dialogs.asked().isEmpty());
    EXPECT_FALSE(settings().isVisible());
    EXPECT_EQ(setUi().txtDiscDatabase->text(), empty + DiscDatabaseFileName())
        << "the tool's own defaults, for its file in that folder";
    EXPECT_TRUE(setUi().chkAutoThrottle->isEnabled());
    main().OpenSettings();
    setUi().TabStrip->setCurrentIndex(1);
    setUi().cmdApplicationData->click();  // the user's own choice: the empty folder
    ASSERT_EQ(dialogs.asked().size(), 2);
    EXPECT_EQ(dialogs.asked()[0].kind, test::ScriptedDialogService::Asked::Kind::Folder);
    EXPECT_TRUE(dialogs.asked()[1].message.text.startsWith(
        u"The hdl_dump configuration file was not found in the selected directory."_s));
#else
    ASSERT_GE(dialogs.asked().size(), 3);
    EXPECT_TRUE(dialogs.asked()[0].message.text.startsWith(
        u"Please locate your \"Application Data\" folder."_s));
    EXPECT_EQ(dialogs.asked()[1].kind, test::ScriptedDialogService::Asked::Kind::Folder);
    EXPECT_TRUE(dialogs.asked()[2].message.text.startsWith(
        u"The hdl_dump configuration file was not found in the selected directory."_s));
#endif
    EXPECT_TRUE(settings().isVisible());
    EXPECT_EQ(setUi().TabStrip->currentIndex(), 1) << "shown on the GUI tab";
    EXPECT_FALSE(setUi().chkAutoThrottle->isEnabled());
    EXPECT_FALSE(setUi().txtDiscDatabase->isEnabled());
    EXPECT_TRUE(setUi().cmdDiskDatabase->isEnabled());
    EXPECT_EQ(ReadSetting(SettingKey::ApplicationData), empty) << "kept until one will do";
    EXPECT_TRUE(setUi().chkStayOnTop->isChecked()) << "the load went on after asking";

    writeToolFile("\"target_kbps\" = \"1500\"\n");
    dialogs.answerFolder(env.homePath());
    setUi().cmdApplicationData->click();
    EXPECT_EQ(ReadSetting(SettingKey::ApplicationData), home());
    EXPECT_EQ(setUi().txtApplicationData->text(), home());
    EXPECT_TRUE(setUi().chkAutoThrottle->isEnabled());
    EXPECT_EQ(setUi().txtTargetkbps->text(), u"1500"_s);

    // The disc database: only a file of that name is taken.
    setUi().txtDiscDatabase->clear();
    dialogs.answerFile(u"/somewhere/games.txt"_s);
    setUi().cmdDiskDatabase->click();
    EXPECT_TRUE(setUi().txtDiscDatabase->text().isEmpty());
    const QString list = u"/somewhere/"_s + DiscDatabaseFileName();
    dialogs.answerFile(list);
    setUi().cmdDiskDatabase->click();
    EXPECT_EQ(setUi().txtDiscDatabase->text(), list);
    const FileDialogRequest& asked = dialogs.asked().constLast().file;
    EXPECT_TRUE(asked.mustExist);
    EXPECT_EQ(asked.filter, u"HDL_Dump Disk Database|"_s + DiscDatabaseFileName() + u'|');
    EXPECT_EQ(asked.initialDirectory, home());
}

// The disc database picker lists hidden files (the tool's list is one outside Windows) and
// opens beside the list the box names, else in the tool's folder: never in the folder of the
// last image, and the list it takes does not become the next image dialog's name.
TEST_F(SettingsWindowTest, TheDiscDatabasePickerOpensWhereTheListBelongs) {
    writeToolFile(kToolFile);
    start();
    dialogs.answerFile(u"/images/Game.iso"_s);
    ASSERT_EQ(main().features().fileDialog.Choose({}), u"/images/Game.iso"_s);
    const QString lists = env.dir() + u"lists/"_s;
    ASSERT_TRUE(QDir().mkpath(lists));

    const struct {
        QString box;
        QString answer;  // nothing: cancelled
        QString folder;  // where it opens
        QString fileName;
        QString boxAfter;
    } cases[] = {
        {QString(), QString(), home(), QString(), QString()},
        {u"  "_s, lists + u"hdl_dump.list"_s, home(), QString(), lists + u"hdl_dump.list"_s},
        {lists + DiscDatabaseFileName(), lists + u"My.HDL_DUMP.LIST"_s, lists,
         DiscDatabaseFileName(), lists + u"My.HDL_DUMP.LIST"_s},
        {lists + DiscDatabaseFileName(), lists + u"hdl_dump.lst"_s, lists, DiscDatabaseFileName(),
         lists + DiscDatabaseFileName()},
        {u"/no/such/folder/"_s + DiscDatabaseFileName(), home() + DiscDatabaseFileName(), home(),
         QString(), home() + DiscDatabaseFileName()},
        {u"C:\\x\\hdl_dump.list"_s, QString(), home(), QString(), u"C:\\x\\hdl_dump.list"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box.toStdString() + " -> " + c.answer.toStdString());
        setUi().txtDiscDatabase->setText(c.box);
        dialogs.clear();
        dialogs.answerFile(c.answer.isEmpty() ? std::nullopt : std::optional<QString>(c.answer));
        setUi().cmdDiskDatabase->click();
        ASSERT_EQ(dialogs.asked().size(), 1);
        const FileDialogRequest& asked = dialogs.asked()[0].file;
        EXPECT_EQ(dialogs.asked()[0].kind, test::ScriptedDialogService::Asked::Kind::File);
        EXPECT_TRUE(asked.showHidden);
        EXPECT_TRUE(asked.mustExist);
        EXPECT_EQ(asked.filter, u"HDL_Dump Disk Database|"_s + DiscDatabaseFileName() + u'|');
        EXPECT_EQ(asked.initialDirectory, c.folder);
        EXPECT_EQ(asked.fileName, c.fileName);
        EXPECT_EQ(setUi().txtDiscDatabase->text(), c.boxAfter);
    }

    dialogs.clear();
    main().features().fileDialog.Choose({});
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].file.fileName, u"/images/Game.iso"_s) << "the image's, still";
    EXPECT_FALSE(dialogs.asked()[0].file.showHidden);
}

// Every caption whole on each tab, with the colour theme off and on and with the classic font,
// under the looks of other desktops (and, from ctest, at the scale factors of high-density
// screens), in a window that fits the screen.
TEST_F(DiskToolsTest, TextFitsOnEveryTabUnderEveryLook) {
    ASSERT_EQ(setUi().cmbHD->count(), 3);
    for (const QString& state : {u"plain"_s, u"themed"_s, u"themed, classic font"_s}) {
        if (state != u"plain"_s) {
            setUi().TabStrip->setCurrentIndex(1);
            QCheckBox& box = state == u"themed"_s ? *setUi().chkColors : *setUi().chkClassicFont;
            box.click();
            ASSERT_TRUE(box.isChecked());
        }
        test::ForEachDesktopLook([&](const QString& look) {
            for (int tab = 0; tab < 3; ++tab) {
                setUi().TabStrip->setCurrentIndex(tab);
                test::Settle();
                const QList<test::CutText> cuts = test::FindCutText(settings());
                EXPECT_TRUE(cuts.isEmpty())
                    << qPrintable(look) << ", tab " << tab << ", " << qPrintable(state) << ":\n"
                    << qPrintable(test::Describe(cuts));
                EXPECT_EQ(test::ScreenMisfit(settings()), QString()) << qPrintable(look);
            }
        });
    }
}

// The windows take the desktop's font (the application's) and follow it as it changes; the
// activity view takes a fixed-width face at its size.
TEST_F(SettingsWindowTest, TheWindowsFollowTheDesktopsFont) {
    start();
    EXPECT_FALSE(setUi().chkClassicFont->isChecked()) << "off by default";
    EXPECT_TRUE(ReadSetting(SettingKey::ClassicFont).isEmpty()) << "not written by the defaults";
    const QFont desktop = QApplication::font();
    QWidget* const windows[] = {&main(), &settings(), &status(), &main().aboutWindow()};
    QFont larger = desktop;
    larger.setPointSizeF(desktop.pointSizeF() + 3);
    for (const QFont& font : {desktop, larger}) {
        QApplication::setFont(font);
        test::Settle();
        for (QWidget* window : windows) {
            EXPECT_FALSE(window->testAttribute(Qt::WA_SetFont)) << qPrintable(window->objectName());
            EXPECT_EQ(window->font().family(), font.family()) << qPrintable(window->objectName());
            EXPECT_EQ(window->font().pointSizeF(), font.pointSizeF())
                << qPrintable(window->objectName());
        }
        EXPECT_EQ(setUi().chkStandby->font().pointSizeF(), font.pointSizeF());
        const QFont title = main().aboutWindow().ui().Label1->font();
        EXPECT_TRUE(title.bold());
        EXPECT_NEAR(title.pointSizeF(), font.pointSizeF() * 18 / 8.25, 0.01)
            << "the title in proportion";
        EXPECT_TRUE(main().aboutWindow().ui().lblThread->font().underline());
        EXPECT_EQ(main().aboutWindow().ui().lblThread->font().pointSizeF(), font.pointSizeF());
        const QFont output = ui().txtOutput->font();
        EXPECT_TRUE(QFontInfo(output).fixedPitch()) << qPrintable(output.family());
        EXPECT_EQ(output.pointSizeF(), font.pointSizeF());
    }
    QApplication::setFont(desktop);
    test::Settle();
}

// "Classic font" is stored at once and gives the four windows the design font, Tahoma 8.25
// (the About window's title at 18 points), and the activity view Courier 9.75; a change of the
// desktop's font no longer reaches them. Cleared, they follow the desktop's again.
TEST_F(SettingsWindowTest, ClassicFontIsStoredAndTakenAtOnce) {
    start();
    main().OpenSettings();
    setUi().TabStrip->setCurrentIndex(1);
    QWidget* const windows[] = {&main(), &settings(), &status(), &main().aboutWindow()};
    const QFont desktop = QApplication::font();
    const QFont design = DesignFont();
    const auto classic = [&](const char* when) {
        for (QWidget* window : windows) {
            EXPECT_EQ(window->font().family(), design.family())
                << when << ": " << qPrintable(window->objectName());
            EXPECT_EQ(window->font().pointSizeF(), 8.25)
                << when << ": " << qPrintable(window->objectName());
        }
        EXPECT_EQ(setUi().chkShutdownPS2->font().family(), design.family()) << when;
        EXPECT_NEAR(main().aboutWindow().ui().Label2->font().pointSizeF(), 18.0, 0.01) << when;
        EXPECT_EQ(ui().txtOutput->font(), OutputFont(true)) << when;
        EXPECT_EQ(ui().txtOutput->font().pointSizeF(), 9.75) << when;
    };

    setUi().chkClassicFont->click();
    EXPECT_EQ(ReadSetting(SettingKey::ClassicFont), u"1"_s) << "stored at once";
    test::Settle();
    classic("chosen");
    QFont larger = desktop;
    larger.setPointSizeF(desktop.pointSizeF() + 3);
    QApplication::setFont(larger);
    test::Settle();
    classic("with another desktop font");
    QApplication::setFont(desktop);

    setUi().chkClassicFont->click();
    EXPECT_EQ(ReadSetting(SettingKey::ClassicFont), u"0"_s);
    test::Settle();
    for (QWidget* window : windows) {
        EXPECT_FALSE(window->testAttribute(Qt::WA_SetFont)) << qPrintable(window->objectName());
        EXPECT_EQ(window->font().pointSizeF(), desktop.pointSizeF());
    }
    EXPECT_NE(ui().txtOutput->font().pointSizeF(), 9.75);
}

TEST_F(SettingsWindowTest, ClassicFontIsTakenAtTheStart) {
    WriteSetting(SettingKey::ClassicFont, u"1"_s);
    start();
    EXPECT_TRUE(setUi().chkClassicFont->isChecked());
    for (QWidget* window :
         {static_cast<QWidget*>(&main()), static_cast<QWidget*>(&settings()),
          static_cast<QWidget*>(&status()), static_cast<QWidget*>(&main().aboutWindow())}) {
        EXPECT_EQ(window->font().family(), DesignFont().family())
            << qPrintable(window->objectName());
        EXPECT_EQ(window->font().pointSizeF(), 8.25) << qPrintable(window->objectName());
    }
    EXPECT_EQ(ui().txtOutput->font(), OutputFont(true));
    // "Use Defaults" leaves it: the defaults do not hold it.
    dialogs.answerMessage(MessageAnswer::Yes);
    setUi().cmdDefaults->click();
    EXPECT_TRUE(setUi().chkClassicFont->isChecked());
    EXPECT_EQ(ReadSetting(SettingKey::ClassicFont), u"1"_s);
}

// Escape leaves the window as "Exit without Saving" does: the tool's file stays as it was, and
// the next opening shows what was typed.
TEST_F(SettingsWindowTest, EscapeLeavesWithoutSaving) {
    writeToolFile(kToolFile);
    start();
    for (QWidget* focus :
         {static_cast<QWidget*>(setUi().txtTargetkbps),
          static_cast<QWidget*>(setUi().chkAutoThrottle), static_cast<QWidget*>(setUi().cmdExit)}) {
        main().OpenSettings();
        ASSERT_TRUE(settings().isVisible());
        setUi().txtTargetkbps->setText(u"1234"_s);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(settings().isVisible()) << qPrintable(focus->objectName());
        EXPECT_EQ(readToolFile(), kToolFile) << qPrintable(focus->objectName());
        main().OpenSettings();
        EXPECT_EQ(setUi().txtTargetkbps->text(), u"1234"_s) << "kept for the next opening";
        settings().hide();
    }
}

// No button is drawn as the default one, yet Enter clicks the one that has the focus; in a box
// or on a check box it saves and leaves, as the window's OK.
TEST_F(SettingsWindowTest, EnterClicksTheFocusedButtonElseSaves) {
    writeToolFile(kToolFile);
    start();
    main().OpenSettings();
    for (QPushButton* button : settings().findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->isDefault() || button->autoDefault())
            << qPrintable(button->objectName());
    }
    setUi().txtTargetkbps->setText(u"1234"_s);
    setUi().cmdExitNoSave->setFocus();
    QTest::keyClick(setUi().cmdExitNoSave, Qt::Key_Return);
    EXPECT_FALSE(settings().isVisible());
    EXPECT_EQ(readToolFile(), kToolFile);

    main().OpenSettings();
    dialogs.clear();
    setUi().cmdDiskDatabase->setFocus();
    QTest::keyClick(setUi().cmdDiskDatabase, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(dialogs.asked().size(), 1) << "the disc database's dialog";
    EXPECT_EQ(dialogs.asked()[0].kind, test::ScriptedDialogService::Asked::Kind::File);
    EXPECT_TRUE(settings().isVisible());

    setUi().txtTargetkbps->setFocus();
    QTest::keyClick(setUi().txtTargetkbps, Qt::Key_Return);
    EXPECT_FALSE(settings().isVisible());
    EXPECT_TRUE(readToolFile().contains("\"target_kbps\" = \"1234\"")) << readToolFile().data();
}

// Tab goes through each tab's controls in reading order: the tab strip, the page, the exit
// buttons.
TEST_F(DiskToolsTest, TabGoesThroughTheControlsInReadingOrder) {
    const QStringList exits = {u"cmdExit"_s, u"cmdExitNoSave"_s, u"cmdDefaults"_s};
    const QStringList pages[] = {
        {u"chkAutoThrottle"_s, u"chkEnableASPI"_s, u"chkLimit28bit"_s, u"chkUseCompression"_s,
         u"chkToxicOS"_s, u"txtToolProgram"_s, u"cmdToolProgram"_s, u"txtTargetkbps"_s,
         u"txtDiscDatabase"_s, u"cmdDiskDatabase"_s},
        {u"chkShutdownPS2"_s, u"chkShutdownPC"_s, u"chkStandby"_s, u"chkClosePS2"_s,
         u"chkStayOnTop"_s, u"chkBalloonTips"_s,
         u"chkColors"_s, u"cmdForecolor"_s, u"cmdBackcolor"_s, u"chkClassicFont"_s,
         u"txtDefaultISO"_s, u"cmdDefaultISO"_s, u"chkVerifyInstalls"_s, u"txtVerifyFolder"_s,
         u"cmdVerifyFolder"_s},
        {u"cmdRefresh"_s, u"cmbHD"_s, u"cmdFormat"_s, u"cmdBackupTOC"_s, u"cmdRestoreTOC"_s},
    };
    setUi().TabStrip->setCurrentIndex(1);
    setUi().chkColors->click();  // "Fore" and "Back" can be reached
    for (int tab = 0; tab < 3; ++tab) {
        setUi().TabStrip->setCurrentIndex(tab);
        EXPECT_EQ(test::TabOrder(settings()), QStringList{u"TabStrip"_s} + pages[tab] + exits)
            << "tab " << tab;
    }
}

// Every button, check box and tab has an access key, and no two of what is shown at once share
// one; a label leads to the control beside it.
TEST_F(DiskToolsTest, EachControlHasItsOwnAccessKey) {
    for (int tab = 0; tab < 3; ++tab) {
        setUi().TabStrip->setCurrentIndex(tab);
        EXPECT_EQ(test::MnemonicProblems(settings()).join(u'\n'), QString()) << "tab " << tab;
    }
    EXPECT_EQ(setUi().lblTargetkbps->buddy(), setUi().txtTargetkbps);
    EXPECT_EQ(setUi().lblDiscDatabase->buddy(), setUi().txtDiscDatabase);
    EXPECT_EQ(setUi().lblToolProgram->buddy(), setUi().txtToolProgram);
    // The read-only folders are changed with their "..." buttons, which their captions lead to.
    EXPECT_EQ(setUi().lblDefaultISO->buddy(), setUi().cmdDefaultISO);
    EXPECT_EQ(setUi().lblApplicationData->buddy(), setUi().cmdApplicationData);

    // An access key picks its tab.
    settings().activateWindow();
    QApplication::setActiveWindow(&settings());
    QTest::keyClick(&settings(), Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(setUi().TabStrip->currentIndex(), 1);
    EXPECT_TRUE(setUi().fmGUI->isVisible());
}

// A screen reader finds a name for every control that takes the focus, and a description of
// the fields and the list.
TEST_F(DiskToolsTest, EveryControlHasANameAndTheFieldsADescription) {
    EXPECT_EQ(test::UnnamedControls(settings()).join(u", "_s), QString());
    const std::pair<QWidget*, QString> named[] = {
        {setUi().txtTargetkbps, u"Target kbps:"_s},
        {setUi().txtDiscDatabase, u"Disc Database File:"_s},
        {setUi().txtToolProgram, u"hdl_dump program:"_s},
        {setUi().cmdToolProgram, u"Choose the hdl_dump program"_s},
        {setUi().txtDefaultISO, u"Game ISO directory"_s},
        {setUi().txtApplicationData, u"Application Data Path"_s},
    };
    for (const auto& [control, name] : named) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), name);
    }
    for (QWidget* described :
         {static_cast<QWidget*>(setUi().txtTargetkbps),
          static_cast<QWidget*>(setUi().txtDiscDatabase),
          static_cast<QWidget*>(setUi().cmdDiskDatabase),
          static_cast<QWidget*>(setUi().txtToolProgram),
          static_cast<QWidget*>(setUi().cmdToolProgram),
          static_cast<QWidget*>(setUi().txtDefaultISO),
          static_cast<QWidget*>(setUi().cmdDefaultISO),
          static_cast<QWidget*>(setUi().txtApplicationData),
          static_cast<QWidget*>(setUi().cmdApplicationData),
          static_cast<QWidget*>(setUi().cmdVerifyFolder), static_cast<QWidget*>(setUi().cmbHD)}) {
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(described)
                         ->text(QAccessible::Description)
                         .isEmpty())
            << qPrintable(described->objectName());
    }
}

// Where games are read back: the folder the tool runs in until one is chosen, then the one
// chosen, stored at once and shown beside the option.
TEST_F(SettingsWindowTest, TheReadBackFolderIsTheToolsUntilOneIsChosen) {
    start();
    setUi().TabStrip->setCurrentIndex(1);
    EXPECT_TRUE(setUi().txtVerifyFolder->isVisibleTo(&settings()));
    EXPECT_TRUE(setUi().txtVerifyFolder->text().isEmpty());
    EXPECT_EQ(setUi().txtVerifyFolder->placeholderText(), u"hdl_dump's folder"_s);

    dialogs.answerFolder(std::nullopt);  // Cancel: nothing changes
    setUi().cmdVerifyFolder->click();
    EXPECT_TRUE(ReadSetting(SettingKey::VerifyFolder).isEmpty());
    EXPECT_TRUE(setUi().txtVerifyFolder->text().isEmpty());

    const QString chosen = env.dir() + u"readback"_s;
    dialogs.answerFolder(chosen);
    setUi().cmdVerifyFolder->click();
    EXPECT_EQ(ReadSetting(SettingKey::VerifyFolder), chosen);
    EXPECT_EQ(setUi().txtVerifyFolder->text(), chosen);
    EXPECT_EQ(ReadBackFolder(), QDir::cleanPath(chosen)) << "where the read-back goes";
}
