#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "base/Settings.h"
#include "settings/SettingsWindow.h"
#include "settings/ToolConfigFile.h"
#include "support/ProgramFixture.h"
#include "support/TextFit.h"
#include "support/WindowChecks.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

#ifndef Q_OS_WIN

namespace {

// A start on Linux before hdl_dump has ever run: there is no ~/.hdl_dump.conf yet.
class FirstStartTest : public test::ProgramFixture,
                       public ::testing::WithParamInterface<const char*> {
protected:
    Ui::frmSettings& setUi() { return settings().ui(); }
    QString home() { return env.homePath() + u'/'; }
    QString toolFile() { return home() + u".hdl_dump.conf"_s; }
    QByteArray readToolFile() {
        QFile file(toolFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // What hdl_dump itself leaves in ~/.hdl_dump.conf on its first run on Linux: its defaults,
    // sorted by name, each line ended by LF (set_config_defaults and dict_store in its source).
    QByteArray toolsFirstFile() {
        return "\"auto_throttle\" = \"0\"\n"
               "\"disc_database_file\" = \"" +
               QFile::encodeName(home()) +
               ".hdl_dump.list\"\n"
               "\"target_kbps\" = \"2300\"\n";
    }
    void startAs(const QString& which) {
        if (which == u"first start"_s) {
            env.removeConfig();  // config.cfg is made with the defaults, as on every first start
        } else {
            // A later start, the tool's folder remembered, its file never made or deleted since.
            WriteSetting(SettingKey::ApplicationData, home());
        }
        ASSERT_FALSE(QFile::exists(toolFile()));
        start();
        if (which == u"first start"_s) {
            // The defaults' address is a real private one: set back before anything can reach it.
            targetUi().txtIP->setText(u"127.0.0.1"_s);
        }
    }
};

}  // namespace

// The start goes on as any other: the main window, nothing asked, no window opened by itself,
// and the tab shows what the tool would write on its first run.
TEST_P(FirstStartTest, ShowsTheMainWindowAndTheToolsDefaultsAskingNothing) {
    startAs(QString::fromLatin1(GetParam()));
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(settings().isVisible());
    EXPECT_TRUE(dialogs.asked().isEmpty()) << qPrintable(dialogs.messages().join(u'\n'));
    EXPECT_TRUE(env.toolRuns().isEmpty());
    EXPECT_EQ(ReadSetting(SettingKey::ApplicationData), home());
    EXPECT_FALSE(setUi().chkAutoThrottle->isChecked());
    EXPECT_TRUE(setUi().chkLimit28bit->isChecked());
    EXPECT_FALSE(setUi().chkUseCompression->isChecked());
    EXPECT_FALSE(setUi().chkToxicOS->isChecked());
    EXPECT_EQ(setUi().txtTargetkbps->text(), u"2300"_s);
    EXPECT_EQ(setUi().txtDiscDatabase->text(), home() + u".hdl_dump.list"_s);
    for (QWidget* input : {static_cast<QWidget*>(setUi().chkAutoThrottle),
                           static_cast<QWidget*>(setUi().txtTargetkbps)}) {
        EXPECT_TRUE(input->isEnabled()) << qPrintable(input->objectName());
    }
    EXPECT_FALSE(QFile::exists(toolFile())) << "made by a save, not by the start";
}

// The first save makes the file with exactly the lines the tool itself writes on its first run,
// and leaves the window; the tool and the tab then read the same values from it.
TEST_P(FirstStartTest, TheFirstSaveWritesTheToolsOwnLines) {
    startAs(QString::fromLatin1(GetParam()));
    main().OpenSettings();
    setUi().cmdExit->click();
    EXPECT_FALSE(settings().isVisible());
    EXPECT_TRUE(dialogs.asked().isEmpty()) << qPrintable(dialogs.messages().join(u'\n'));
    EXPECT_EQ(readToolFile(), toolsFirstFile());
    EXPECT_TRUE(ReadSetting(SettingKey::ToolProgram).isEmpty()) << "no program chosen";

    // Saved again, the file is rewritten as any file of the tool's: its lines kept in their
    // places, the program's settings after them.
    main().OpenSettings();
    setUi().txtTargetkbps->setText(u"4000"_s);
    setUi().cmdExit->click();
    EXPECT_EQ(readToolFile(),
              "\"auto_throttle\" = \"0\"\n"
              "\"disc_database_file\" = \"" +
                  QFile::encodeName(home()) +
                  ".hdl_dump.list\"\n"
                  "\"target_kbps\" = \"4000\"\n"
                  "\"enable_aspi\" = \"yes\"\n"
                  "\"last_ip\" = \"127.0.0.1\"\n"
                  "\"limit_to_28bit\" = \"yes\"\n"
                  "\"partition_naming\" = \"standard\"\n"
                  "\"use_compression\" = \"no\"\n"
                  "\r\n");
}

// Settings changed before the first save are in the new file, in the tool's order, and read
// back so by the next start.
TEST_P(FirstStartTest, WhatTheFirstSaveChangedIsReadBack) {
    startAs(QString::fromLatin1(GetParam()));
    main().OpenSettings();
    setUi().chkUseCompression->click();
    setUi().chkEnableASPI->click();
    setUi().txtTargetkbps->setText(u"1500"_s);
    setUi().txtDiscDatabase->clear();
    setUi().cmdExit->click();
    EXPECT_EQ(readToolFile(),
              "\"auto_throttle\" = \"0\"\n"
              "\"disc_database_file\" = \"" +
                  QFile::encodeName(home()) +
                  ".hdl_dump.list\"\n"
                  "\"enable_aspi\" = \"no\"\n"
                  "\"target_kbps\" = \"1500\"\n"
                  "\"use_compression\" = \"yes\"\n");
    EXPECT_EQ(setUi().txtDiscDatabase->text(), home() + u".hdl_dump.list"_s);

    ToolConfig back;
    ASSERT_TRUE(ReadToolConfigFile(toolFile(), home(), back));
    EXPECT_TRUE(back.useCompression);
    EXPECT_FALSE(back.enableAspi);
    EXPECT_FALSE(back.autoThrottle);
    EXPECT_EQ(back.targetKbps, u"1500"_s);
}

INSTANTIATE_TEST_SUITE_P(Starts, FirstStartTest, ::testing::Values("first start", "later start"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return info.param[0] == 'f' ? "First" : "Later";
                         });

#endif
