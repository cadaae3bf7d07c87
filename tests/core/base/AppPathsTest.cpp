/*
 * Checks where the program looks for its own folder, its command-line tool and its settings, along
 * with the small helpers that test for a file and quote a path. Rules that need no disk are run as
 * tables of input and expected result. The others work in temporary folders: a fixture redirects
 * the program's folder there, and the test then adds files or changes settings step by step,
 * asking for the path again after each. That redirection, the PATH switch and the environment
 * variables are shared by the whole process, so each test that changes them must leave them as
 * they were.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "base/AppPaths.h"
#include "base/CommonMessages.h"
#include "base/Settings.h"

using namespace Qt::StringLiterals;

namespace gantrel {
namespace {

// The separator is part of the case, so Windows and Unix spellings are both checked on whichever
// system runs the tests.
struct AppDirCase {
    QString directory;
    QChar separator;
    QString expected;
};

// A separator is added only where none ends the text: "C:\Tools" gains one, while the roots "C:\"
// and "/" stay as they are instead of ending in two.
TEST(AppPathsTest, AppDirFromEndsInExactlyOneSeparator) {
    const AppDirCase cases[] = {
        {u"C:\\"_s, u'\\', u"C:\\"_s},
        {u"C:\\Tools"_s, u'\\', u"C:\\Tools\\"_s},
        {u"\\\\server\\share"_s, u'\\', u"\\\\server\\share\\"_s},
        {u"/"_s, u'/', u"/"_s},
        {u"/opt/gantrel"_s, u'/', u"/opt/gantrel/"_s},
        {u"/opt/gantrel/"_s, u'/', u"/opt/gantrel/"_s},
    };
    for (const AppDirCase& c : cases) {
        EXPECT_EQ(AppDirFrom(c.directory, c.separator), c.expected) << c.directory.toStdString();
    }
}

// The PATH search is off from the start of each test, so that a tool installed on the machine
// running the tests cannot change a result. The teardown runs after a failed assertion too, so
// neither override reaches the next test.
class AppPathsDirTest : public ::testing::Test {
protected:
    void SetUp() override { SetToolSearchOnPathForTesting(false); }
    void TearDown() override {
        SetAppDirForTesting(QString());
        SetToolSearchOnPathForTesting(true);
    }

    // It returns nothing because ASSERT_TRUE needs a void function. A failed assertion leaves only
    // this helper, and the calling test goes on.
    static void MakeProgram(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ExeOwner);
    }
};

TEST_F(AppPathsDirTest, PathsFollowTheTestFolderAndReturnToTheExecutables) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SetAppDirForTesting(dir.path());
    // The temporary folder's path has no separator at its end, so the expected text adds the one
    // AppDir() must supply.
    const QString expected = QDir::toNativeSeparators(dir.path()) + QDir::separator();
    EXPECT_EQ(AppDir(), expected);
    EXPECT_EQ(ToolPath(), expected + ToolFileName());
    EXPECT_EQ(ConfigPath(), expected + u"config.cfg"_s);

    // An empty folder ends the redirection, and AppDir() is again derived from the running
    // executable.
    SetAppDirForTesting(QString());
    EXPECT_EQ(AppDir(), AppDirFrom(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()),
                                   QDir::separator()));
}

TEST(AppPathsTest, SettingsStayBesideTheProgramOnlyWhereThatIsRight) {
    struct Case {
        // A row that leaves out configBesideWritable keeps that member's default. The last two
        // rows set it, and it then outweighs both an installed program and a folder that cannot be
        // written.
        SettingsPlace place;
        bool beside;
        const char* why;
    };
    const Case cases[] = {
        {{.programFolderWritable = true, .installed = false}, true, "a build or unpacked folder"},
        {{.programFolderWritable = false, .installed = false}, false, "a read-only folder"},
        {{.programFolderWritable = true, .installed = true}, false, "installed, even as root"},
        {{.programFolderWritable = false, .installed = true}, false, "installed"},
        {{.programFolderWritable = true, .installed = true, .configBesideWritable = true},
         true,
         "a config.cfg the user keeps beside the program"},
        {{.programFolderWritable = false, .installed = false, .configBesideWritable = true},
         true,
         "a writable config.cfg in a folder that is not"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeepsSettingsBesideProgram(c.place), c.beside) << c.why;
    }
}

// An installed layout: the program in <prefix>/bin, its metadata in <prefix>/share.
TEST_F(AppPathsDirTest, AnInstalledProgramKeepsItsFilesInTheUsersConfigurationFolder) {
    QTemporaryDir prefix;
    QTemporaryDir home;
    ASSERT_TRUE(prefix.isValid() && home.isValid());
    // Nothing between this line and the restoring at the end can leave the test early: the
    // assertions that could are all above.
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(u"config"_s)));
    QDir().mkpath(prefix.filePath(u"bin"_s));
    SetAppDirForTesting(prefix.filePath(u"bin"_s));
    EXPECT_EQ(SettingsDir(), AppDir()) << "not installed yet";

    // The marker's path is given relative to the program's folder, so it is appended to AppDir()
    // and cleaned into a plain path before its parent folder is made.
    const QString marker = QDir::cleanPath(AppDir() + InstalledMarkerFromAppDir());
    QDir().mkpath(QFileInfo(marker).path());
    // Opening for writing is enough to create the empty marker. SettingsDir() must notice it with
    // no other call in between, so its answer has to follow the disk.
    QFile(marker).open(QIODevice::WriteOnly);
    const QString user = QDir::toNativeSeparators(home.filePath(u"config/Gantrel"_s)) + u'/';
    EXPECT_EQ(SettingsDir(), user);
    EXPECT_EQ(ConfigPath(), user + u"config.cfg"_s);
    EXPECT_FALSE(QFileInfo::exists(user)) << "made only when asked";
    EXPECT_TRUE(MakeSettingsDir());
    EXPECT_TRUE(QFileInfo(user).isDir());

    // A configuration folder that cannot be made: a file stands in its way.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(marker));
    EXPECT_FALSE(MakeSettingsDir());
    qputenv("XDG_CONFIG_HOME", config);
    // qgetenv gives an empty result for an unset variable as well, so an empty value is removed
    // rather than left set to nothing.
    if (config.isEmpty()) {
        qunsetenv("XDG_CONFIG_HOME");
    }
}

#ifndef Q_OS_WIN
// The tool beside the program under its own name, then under the name packagers give it, then
// the first of those on PATH.
TEST_F(AppPathsDirTest, TheToolIsFoundBesideTheProgramFirstThenOnPath) {
    QTemporaryDir program;
    QTemporaryDir bin;
    ASSERT_TRUE(program.isValid() && bin.isValid());
    SetAppDirForTesting(program.path());
    const QString beside = AppDir();

    // The candidates are created from the weakest to the strongest: PATH, then "hdl-dump" beside
    // the program, then "hdl_dump" beside it. Earlier ones stay in place, so each new one has to
    // win over them.
    MakeProgram(bin.filePath(u"hdl-dump"_s));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()));
    // With nothing found, the answer is still a full path, the tool's own name beside the program,
    // although no such file exists yet.
    EXPECT_EQ(ToolPath(), beside + u"hdl_dump"_s) << "tests never look on PATH";
    SetToolSearchOnPathForTesting(true);
    EXPECT_EQ(ToolPath(), bin.filePath(u"hdl-dump"_s));
    MakeProgram(beside + u"hdl-dump"_s);
    EXPECT_EQ(ToolPath(), beside + u"hdl-dump"_s);
    MakeProgram(beside + u"hdl_dump"_s);
    EXPECT_EQ(ToolPath(), beside + u"hdl_dump"_s);
    qputenv("PATH", path);
}

// A program the user chose stands, found or not; where none is found the message says where
// it was looked for and what to do.
TEST_F(AppPathsDirTest, TheChosenToolStandsAndAMissingOneIsToldWithWhereItWasLookedFor) {
    QTemporaryDir program;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(program.isValid() && elsewhere.isValid());
    SetAppDirForTesting(program.path());
    const QString beside = AppDir();
    EXPECT_TRUE(ToolNotFoundMessage().startsWith(
        u"hdl_dump was not found. Gantrel looked for hdl_dump and hdl-dump in its own folder ("_s +
        QDir::toNativeSeparators(beside) + u") and on PATH."_s))
        << qPrintable(ToolNotFoundMessage());
    EXPECT_TRUE(ToolNotFoundMessage().contains(u"https://github.com/ps2homebrew/hdl-dump"_s));
    EXPECT_TRUE(ToolNotFoundMessage().contains(u"HDL_Dump tab"_s));

    MakeProgram(beside + u"hdl_dump"_s);
    const QString chosen = elsewhere.filePath(u"my-hdl_dump"_s);
    // The chosen file does not exist yet while a usable tool stands beside the program, which
    // shows that a missing choice is reported and not quietly replaced.
    WriteSetting(SettingKey::ToolProgram, chosen);
    EXPECT_EQ(ToolPath(), chosen) << "not the one beside the program";
    EXPECT_FALSE(FileExists(ToolPath()));
    EXPECT_EQ(ToolNotFoundMessage(),
              u"The hdl_dump program chosen in Settings & Tools was not found: "_s + chosen +
                  u"\n\nChoose it again on the HDL_Dump tab, or empty the choice to let Gantrel "
                  u"look for it beside itself and on PATH."_s);
    MakeProgram(chosen);
    EXPECT_TRUE(FileExists(ToolPath()));
    // Emptying the choice brings the search back, and also keeps the setting from outliving this
    // test.
    WriteSetting(SettingKey::ToolProgram, QString());
    EXPECT_EQ(ToolPath(), beside + u"hdl_dump"_s);
}
#endif

TEST(AppPathsTest, ToolFileNameFitsThePlatform) {
#ifdef Q_OS_WIN
    EXPECT_EQ(ToolFileName(), u"hdl_dump.exe"_s);
#else
    EXPECT_EQ(ToolFileName(), u"hdl_dump"_s);
#endif
}

TEST(AppPathsTest, FileExistsOnlyForVisibleOrdinaryFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(u"game.iso"_s);
    const QString hidden = dir.filePath(u".hidden.iso"_s);
    const QString folder = dir.filePath(u"folder"_s);
    for (const QString& path : {file, hidden}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    ASSERT_TRUE(QDir().mkdir(folder));

    struct Case {
        QString path;
        bool expected;
    };
    // The last row holds a null character after the name of a real file. A check that stopped
    // there would see "game.iso" and wrongly say yes.
    std::vector<Case> cases = {
        {file, true},
        {QDir::toNativeSeparators(file), true},
        {hidden, false},
        {folder, false},
        {dir.filePath(u"missing.iso"_s), false},
        {dir.filePath(u"missing/game.iso"_s), false},
        {QString(), false},
        {file + QChar(u'\0') + u"x"_s, false},
    };
#ifndef Q_OS_WIN
    // A link is judged by what it leads to: a file counts, a folder or a missing target does not.
    // On Windows QFile::link makes shortcut files instead, so these rows are left out there.
    const QString linkToFile = dir.filePath(u"link.iso"_s);
    const QString linkToFolder = dir.filePath(u"link-folder"_s);
    const QString danglingLink = dir.filePath(u"dangling.iso"_s);
    ASSERT_TRUE(QFile::link(file, linkToFile));
    ASSERT_TRUE(QFile::link(folder, linkToFolder));
    ASSERT_TRUE(QFile::link(dir.filePath(u"gone.iso"_s), danglingLink));
    cases.push_back({linkToFile, true});
    cases.push_back({linkToFolder, false});
    cases.push_back({danglingLink, false});
#endif
    for (const Case& c : cases) {
        EXPECT_EQ(FileExists(c.path), c.expected) << c.path.toStdString();
    }
}

// Quotes are put around the text as it stands, with no look at quotes already in it, so quoting a
// path with a blank twice gives two pairs. Callers must quote just once.
TEST(AppPathsTest, QuotePathQuotesTextWithABlank) {
    const std::pair<QString, QString> cases[] = {
        {u"C:\\My Games\\a.iso"_s, u"\"C:\\My Games\\a.iso\""_s},
        {u"C:\\Games\\a.iso"_s, u"C:\\Games\\a.iso"_s},
        {QString(), QString()},
        {u" "_s, u"\" \""_s},
        {u"\"a b\""_s, u"\"\"a b\"\""_s},  // already quoted: a second pair
        {u"\"ab\""_s, u"\"ab\""_s},
        {u"a\tb"_s, u"a\tb"_s},  // only character 32 is a blank
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(QuotePath(text), expected) << text.toStdString();
    }
}

}  // namespace
}  // namespace gantrel
