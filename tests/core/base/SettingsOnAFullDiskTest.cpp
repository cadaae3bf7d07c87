#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "base/AppPaths.h"
#include "base/IniFile.h"
#include "base/Settings.h"
#include "support/QtPrinters.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

namespace {

// config.cfg as a first start leaves it.
QByteArray DefaultConfig() {
    QTemporaryDir dir;
    SetAppDirForTesting(dir.path());
    WriteDefaultSettings();
    QFile file(ConfigPath());
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    SetAppDirForTesting(QString());
    return bytes;
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A write of one setting by a process of its own, with a limit on the size of its files.
int WriteWithFileSizeLimit(const QString& file, const QString& key, const QString& value,
                           rlim_t limit) {
    QProcess child;
    child.setProgram(QStringLiteral(GANTREL_TEST_CHILD_PATH));
    child.setArguments({u"write-setting"_s, file, key, value});
    child.setChildProcessModifier([limit] {
        const struct rlimit fileSize = {limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
    });
    child.start();
    child.waitForFinished(30000);
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

class SettingsOnAFullDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(original);
    }

    // Nothing but config.cfg is left in the folder: no half-made file beside it.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
    const QString config = dir.filePath(u"config.cfg"_s);
    const QByteArray original = DefaultConfig();
};

}  // namespace

TEST_F(SettingsOnAFullDiskTest, AFileSizeLimitLeavesTheOldFileWhole) {
    ASSERT_FALSE(original.isEmpty());
    const struct {
        rlim_t limit;
        QString value;
    } cases[] = {
        {4096, QString(5000, u'1')},  // the new file would pass the limit
        {100, u"10.0.0.1"_s},         // the old file is larger than the limit already
        {0, u"10.0.0.1"_s},           // nothing may be written at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        EXPECT_EQ(WriteWithFileSizeLimit(config, u"IP"_s, c.value, c.limit), 0)
            << "the write fails quietly; the program goes on";
        EXPECT_EQ(Read(config), original);
        EXPECT_EQ(files(), QStringList{u"config.cfg"_s});
    }
    // Within the limit the write still happens.
    EXPECT_EQ(WriteWithFileSizeLimit(config, u"IP"_s, u"10.0.0.1"_s, 4096), 0);
    EXPECT_EQ(ReadIniValue(kSettingsSection, u"IP"_s, config), u"10.0.0.1"_s);
}

// A file system that is full: a small one of the test's own, in a mount namespace of its own.
TEST_F(SettingsOnAFullDiskTest, AFullFileSystemLeavesTheOldFileWhole) {
    const QString unshare = QStandardPaths::findExecutable(u"unshare"_s);
    if (unshare.isEmpty()) {
        GTEST_SKIP() << "no unshare program to make a mount namespace with";
    }
    QTemporaryDir small;
    const QString copy = dir.filePath(u"after.cfg"_s);
    const QString script =
        u"mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 77\n"
        u"cp \"$2\" \"$1/config.cfg\" || exit 1\n"
        u"dd if=/dev/zero of=\"$1/fill\" bs=1024 2>/dev/null\n"
        u"\"$3\" write-setting \"$1/config.cfg\" IP 10.0.0.1 || exit 1\n"
        u"cp \"$1/config.cfg\" \"$4\" || exit 1\n"
        u"ls -A \"$1\" > \"$4.files\"\n"_s;
    QProcess run;
    run.start(unshare,
              {u"--mount"_s, u"--propagation"_s, u"private"_s, u"sh"_s, u"-c"_s, script, u"sh"_s,
               small.path(), config, QStringLiteral(GANTREL_TEST_CHILD_PATH), copy});
    ASSERT_TRUE(run.waitForFinished(30000));
    if (run.exitCode() == 77 || (run.exitCode() != 0 && !QFile::exists(copy))) {
        GTEST_SKIP() << "a small file system cannot be made here: "
                     << run.readAllStandardError().toStdString();
    }
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    EXPECT_EQ(Read(copy), original);
    EXPECT_EQ(Read(copy + u".files"_s), QByteArray("config.cfg\nfill\n"));
}
