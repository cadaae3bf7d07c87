/*
 * Checks that settings land in the config file byte for byte and that each read reflects what is
 * on disk at that moment. The fixture points the app folder at a fresh temporary folder before a
 * test and withdraws it afterwards, so ConfigPath and the read and write functions all meet in one
 * private file. Store and Stored go round the settings code and handle that file directly, which
 * lets a test set raw bytes against what the readers report. The last test needs no file and hands
 * its texts straight to the number parser.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <limits>
#include <utility>

#include "base/AppPaths.h"
#include "base/IniFile.h"
#include "base/Settings.h"

using namespace Qt::StringLiterals;

namespace gantrel {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    // The folder must be set before anything asks for ConfigPath. If the assertion fails, SetUp
    // returns early and the test body is not run.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        SetAppDirForTesting(dir_.path());
    }
    // Runs before dir_ is destroyed, so the app folder never names a directory that is already
    // gone.
    void TearDown() override { SetAppDirForTesting(QString()); }

    // WriteOnly truncates, so the bytes replace the whole file. The QFile closes on return, which
    // flushes them before the next read.
    void Store(const QByteArray& bytes) {
        QFile file(ConfigPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // A missing file gives the same empty result as an empty one. No text mode is used, so line
    // ends are compared as stored.
    static QByteArray Stored() {
        QFile file(ConfigPath());
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return file.readAll();
    }

    QTemporaryDir dir_;
};

// Holds no section line, since the test puts that in front. Order, line ends and the empty
// DefaultISO all count, because the comparison is byte for byte.
const QByteArray kDefaultLines =
    "DefaultISO=\r\n"
    "ClosePS2=0\r\n"
    "TurnOffPC=0\r\n"
    "StandbyPC=0\r\n"
    "TurnOffPS2=0\r\n"
    "IP=192.168.0.10\r\n"
    "StayOnTop=1\r\n"
    "ViewOutput=0\r\n"
    "BalloonTips=0\r\n"
    "Backcolor=-2147483633\r\n"
    "Forecolor=-2147483630\r\n"
    "UseColor=0\r\n";

TEST_F(SettingsTest, DefaultsCreateConfigWithTheTwelveKeysInOrder) {
    ASSERT_FALSE(QFile::exists(ConfigPath()));
    WriteDefaultSettings();
    EXPECT_EQ(Stored(), "[hdl_dump]\r\n" + kDefaultLines);
    // ApplicationData is not among the defaults, so it reads as empty.
    EXPECT_EQ(ReadSetting(SettingKey::ApplicationData), QString());
    EXPECT_EQ(ReadSettingNumber(SettingKey::StayOnTop), 1);
    EXPECT_EQ(ReadSettingNumber(SettingKey::Backcolor), -2147483633);
}

// IP and UseColor already exist, so they keep their lines and only their values change. The other
// ten defaults are appended in their usual order, and ApplicationData is left alone.
TEST_F(SettingsTest, DefaultsResetTheirKeysInPlaceAndLeaveOthers) {
    Store(
        "[hdl_dump]\r\n"
        "ApplicationData=/home/user\r\n"
        "IP=10.0.0.2\r\n"
        "UseColor=1\r\n");
    WriteDefaultSettings();
    EXPECT_EQ(Stored(), QByteArray("[hdl_dump]\r\n"
                                   "ApplicationData=/home/user\r\n"
                                   "IP=192.168.0.10\r\n"
                                   "UseColor=0\r\n"
                                   "DefaultISO=\r\n"
                                   "ClosePS2=0\r\n"
                                   "TurnOffPC=0\r\n"
                                   "StandbyPC=0\r\n"
                                   "TurnOffPS2=0\r\n"
                                   "StayOnTop=1\r\n"
                                   "ViewOutput=0\r\n"
                                   "BalloonTips=0\r\n"
                                   "Backcolor=-2147483633\r\n"
                                   "Forecolor=-2147483630\r\n"));
    EXPECT_EQ(ReadSetting(SettingKey::ApplicationData), u"/home/user"_s);
}

TEST_F(SettingsTest, SettingsLiveInTheHdlDumpSectionOfConfig) {
    WriteSetting(SettingKey::ViewOutput, u"1"_s);
    EXPECT_EQ(Stored(), QByteArray("[hdl_dump]\r\nViewOutput=1\r\n"));
    // Section and key are found whatever their case.
    EXPECT_EQ(ReadIniValue(u"HDL_DUMP"_s, u"viewoutput"_s, ConfigPath()), u"1"_s);
    EXPECT_EQ(ReadSetting(SettingKey::ViewOutput), u"1"_s);
    EXPECT_EQ(ReadSettingNumber(SettingKey::ViewOutput), 1);
    // A change on disk is seen by the next read.
    Store("[hdl_dump]\r\nViewOutput= yes\r\n");
    // The value has no leading digits, so it counts as 0, just as the absent ClosePS2 does.
    EXPECT_EQ(ReadSettingNumber(SettingKey::ViewOutput), 0);
    EXPECT_EQ(ReadSettingNumber(SettingKey::ClosePS2), 0);
}

// The file is kept between reads; whatever changes it behind the program's back, the next
// read sees the change.
TEST_F(SettingsTest, ConfigChangedBehindTheProgramIsReadAnew) {
    // Rewritten in place, the same size, at once after each read: within one step of the file
    // system's clock, so its stamp alone cannot tell.
    for (int round = 0; round < 50; ++round) {
        // Both addresses have nine characters, so the file size gives no hint of the change
        // either.
        const QByteArray address = round % 2 == 0 ? "127.0.0.1" : "127.0.0.2";
        Store("[hdl_dump]\r\nIP=" + address + "\r\n");
        ASSERT_EQ(ReadSetting(SettingKey::IP), QString::fromLatin1(address)) << round;
    }

    // Long unchanged, then rewritten the same size and given back its old time.
    Store("[hdl_dump]\r\nIP=127.0.0.3\r\n");
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-3600);
    {
        QFile file(ConfigPath());
        // A file's time can only be set while it is open, and ReadWrite keeps the contents that
        // WriteOnly would cut off.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(ReadSetting(SettingKey::IP), u"127.0.0.3"_s);
    EXPECT_EQ(ReadSetting(SettingKey::IP), u"127.0.0.3"_s);
    Store("[hdl_dump]\r\nIP=127.0.0.4\r\n");
    {
        QFile file(ConfigPath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    // Size and modification time now equal those of the file read before, so a check of these two
    // alone would still answer 127.0.0.3.
    EXPECT_EQ(ReadSetting(SettingKey::IP), u"127.0.0.4"_s);

    // Replaced by another file, removed, written again.
    ASSERT_TRUE(QFile::remove(ConfigPath()));
    EXPECT_EQ(ReadSetting(SettingKey::IP), QString());
    Store("[hdl_dump]\r\nIP=127.0.0.5\r\nClosePS2=1\r\n");
    EXPECT_EQ(ReadSetting(SettingKey::IP), u"127.0.0.5"_s);
    EXPECT_EQ(ReadSetting(SettingKey::ClosePS2), u"1"_s);

    // The program's own write, and a key spelt otherwise.
    WriteSetting(SettingKey::IP, u"127.0.0.6"_s);
    EXPECT_EQ(ReadSetting(SettingKey::IP), u"127.0.0.6"_s);
    EXPECT_EQ(ReadSetting(u"ip"_s), u"127.0.0.6"_s);

    // Another folder's file.
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    SetAppDirForTesting(other.path());
    EXPECT_EQ(ReadSetting(SettingKey::IP), QString());
    Store("[hdl_dump]\r\nIP=127.0.0.7\r\n");
    EXPECT_EQ(ReadSetting(SettingKey::IP), u"127.0.0.7"_s);
    SetAppDirForTesting(dir_.path());
    EXPECT_EQ(ReadSetting(SettingKey::IP), u"127.0.0.6"_s);
}

// Blanks in front are skipped, then a sign, digits and a fraction are taken, and the rest is
// ignored: "1.2.3" is 1.2 and gives 1. Only exact halves go to the even neighbour, so 2.5 gives 2
// and 3.5 gives 4, while 2.500001 gives 3. A blank after the sign ends the number, and a value too
// large stops at the largest qint64.
TEST(SettingsNumberTest, ReadsTheLeadingDecimalNumberRoundedHalfToEven) {
    const std::pair<QString, qint64> cases[] = {
        {u"yes"_s, 0},
        {u" 1"_s, 1},
        {u"\t 1"_s, 1},
        {u"1"_s, 1},
        {QString(), 0},
        {u"0"_s, 0},
        {u"-2147483633"_s, -2147483633},
        {u"-2147483630"_s, -2147483630},
        {u"+7"_s, 7},
        {u"2.5"_s, 2},
        {u"3.5"_s, 4},
        {u"-2.5"_s, -2},
        {u"-3.5"_s, -4},
        {u"2.51"_s, 3},
        {u"2.500001"_s, 3},
        {u"2.49"_s, 2},
        {u"1abc"_s, 1},
        {u".6"_s, 1},
        {u".5"_s, 0},
        {u"1.2.3"_s, 1},
        {u"12 34"_s, 12},
        {u"."_s, 0},
        {u"-"_s, 0},
        {u"- 1"_s, 0},
        {u"abc1"_s, 0},
        {u"99999999999999999999"_s, std::numeric_limits<qint64>::max()},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(LeadingNumber(text), expected) << '"' << text.toStdString() << '"';
    }
}

}  // namespace
}  // namespace gantrel
