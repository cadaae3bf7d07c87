/*
 * Checks ReadIniValue and WriteIniValue against real files in a temporary folder. A test stores
 * raw bytes or starts without a file, calls the two functions through the fixture's Read and
 * Write, and compares the value read or the whole stored file. Comparing bytes shows what a write
 * must leave alone: comments, line ends, junk lines and the spelling of names. The permission
 * tests at the end capture their results while the restriction holds, lift it, and check
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "base/IniFile.h"

using namespace Qt::StringLiterals;

namespace gantrel {
namespace {

// The owner, group and other bits; the "user" bits describe the process, not the file.
constexpr QFileDevice::Permissions kModeBits =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// GoogleTest builds a new fixture object for each test, so no test sees another's file. The path
// is only a name at first: the file exists once Store or a successful Write has made it.
class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(u"config.cfg"_s);
    }

    // WriteOnly empties an existing file first, and without the Text flag "\n" and "\r\n" reach
    // the disk as given on any platform. The QFile closes at the end of the call, so the bytes are
    // on disk before the code under test opens the path.
    void Store(const QByteArray& bytes) {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // A file that cannot be opened gives empty bytes, just like an empty file, so a test has to
    // expect some content to prove that the file is there.
    QByteArray Stored() const {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return file.readAll();
    }

    QString Read(const QString& section, const QString& key) const {
        return ReadIniValue(section, key, path_);
    }

    void Write(const QString& section, const QString& key, const QString& value) {
        WriteIniValue(section, key, value, path_);
    }

    QTemporaryDir dir_;
    QString path_;
};

TEST_F(IniFileTest, MissingFileReadsEmptyAndIsCreatedByAWrite) {
    // Qt treats a null QString and an empty one as equal, so this check holds for either.
    EXPECT_EQ(Read(u"hdl_dump"_s, u"IP"_s), QString());
    Write(u"hdl_dump"_s, u"IP"_s, u"10.0.0.2"_s);
    EXPECT_EQ(Stored(), QByteArray("[hdl_dump]\r\nIP=10.0.0.2\r\n"));
    EXPECT_EQ(Read(u"hdl_dump"_s, u"IP"_s), u"10.0.0.2"_s);
    // The file was replaced in one step: nothing else is left in the folder.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{u"config.cfg"_s});
}

// The file says "Hdl_Dump" and "ViewOutput" while the write uses other case. It must find that
// same line, change its value in place between First and Last, and keep the file's spelling of
// both names.
TEST_F(IniFileTest, RewriteKeepsThePlaceAndMatchesNamesWithoutCase) {
    Store("[Hdl_Dump]\r\nFirst=1\r\nViewOutput=0\r\nLast=3\r\n");
    Write(u"HDL_DUMP"_s, u"viewoutput"_s, u"1"_s);
    EXPECT_EQ(Stored(), QByteArray("[Hdl_Dump]\r\nFirst=1\r\nViewOutput=1\r\nLast=3\r\n"));
    EXPECT_EQ(Read(u"hdl_dump"_s, u"VIEWOUTPUT"_s), u"1"_s);
    EXPECT_EQ(Read(u"hdl_dump"_s, u"last"_s), u"3"_s);
}

// "New" belongs after "b=2", not after the blank line that parts the sections, and "Newer" then
// follows "New". "z=9" has no line end, so one must be added before "[Fresh]", or the two would
// run together on one line.
TEST_F(IniFileTest, NewKeysFollowTheLastKeyOfTheirSectionAndNewSectionsGoAtTheEnd) {
    Store(
        "; head\r\n"
        "[other]\r\n"
        "k=o\r\n"
        "\r\n"
        "[hdl_dump]\r\n"
        "a=1\r\n"
        "; note\r\n"
        "b=2\r\n"
        "\r\n"
        "[later]\r\n"
        "z=9");  // no line end at the very end
    Write(u"hdl_dump"_s, u"New"_s, u"v"_s);
    Write(u"hdl_dump"_s, u"Newer"_s, u"w"_s);
    Write(u"Fresh"_s, u"Key"_s, u"x"_s);
    EXPECT_EQ(Stored(), QByteArray("; head\r\n"
                                   "[other]\r\n"
                                   "k=o\r\n"
                                   "\r\n"
                                   "[hdl_dump]\r\n"
                                   "a=1\r\n"
                                   "; note\r\n"
                                   "b=2\r\n"
                                   "New=v\r\n"
                                   "Newer=w\r\n"
                                   "\r\n"
                                   "[later]\r\n"
                                   "z=9\r\n"
                                   "[Fresh]\r\n"
                                   "Key=x\r\n"));
}

// With no key to follow, the new line goes under the section line, which first needs the line end
// it lacks here.
TEST_F(IniFileTest, AKeyGoesRightAfterASectionLineWithoutKeys) {
    Store("[hdl_dump]");
    Write(u"hdl_dump"_s, u"IP"_s, u"1"_s);
    EXPECT_EQ(Stored(), QByteArray("[hdl_dump]\r\nIP=1\r\n"));
}

TEST_F(IniFileTest, LongValuesAreCutTo254CharactersOnReading) {
    // 254 letters a and 46 letters b make 300 characters. The stored size shows that the write
    // keeps all 300; the read then returns just the a's, so it is the tail that is dropped.
    const QString value = QString(254, u'a') + QString(46, u'b');
    Write(u"hdl_dump"_s, u"DefaultISO"_s, value);
    EXPECT_EQ(Stored().size(), QByteArray("[hdl_dump]\r\nDefaultISO=\r\n").size() + 300);
    EXPECT_EQ(Read(u"hdl_dump"_s, u"DefaultISO"_s), QString(254, u'a'));
}

TEST_F(IniFileTest, ReadsOddFilesByTheProfileRules) {
    // The last literal is split after "\x9C" because a hex escape takes in all hex digits that
    // follow, and the "b" and "e" of "ber" are such digits.
    Store(
        "\xEF\xBB\xBF"
        "Orphan=before any section\n"
        "  [ hdl_dump ]  \r\n"
        "; IP=commented\n"
        "no equals sign here\n"
        "=no name\n"
        " \tIP \t=  10.0.0.2 \t\r\n"
        "Path=C:\\My Games\\a=b.iso\n"
        "ip=second of the name\n"
        "Empty=\n"
        "[hdl_dump]\n"
        "Other=in the second section of the name\n"
        "[next]\n"
        "Dir=\xC3\x9C"
        "ber\n");
    // Blanks around names and values are dropped, and the first "=" splits the line, so "a=b.iso"
    // stays within the Path value. The first "IP" wins over the later "ip". "Other" reads as empty
    // because it stands in a second section of the same name, and "Orphan" because it comes before
    // any section. Bytes are read as UTF-8, which gives "Über".
    const struct {
        QString section;
        QString key;
        QString expected;
    } cases[] = {
        {u"hdl_dump"_s, u"IP"_s, u"10.0.0.2"_s},
        {u"hdl_dump"_s, u"Path"_s, u"C:\\My Games\\a=b.iso"_s},
        {u"hdl_dump"_s, u"Empty"_s, QString()},
        {u"hdl_dump"_s, u"Orphan"_s, QString()},
        {u"hdl_dump"_s, u"Other"_s, QString()},
        {u"hdl_dump"_s, u"no equals sign here"_s, QString()},
        {u"hdl_dump"_s, u"; IP"_s, QString()},
        {u"hdl_dump"_s, u"Dir"_s, QString()},
        {u"next"_s, u"Dir"_s, u"Über"_s},
        {u"missing"_s, u"IP"_s, QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(c.section, c.key), c.expected)
            << c.section.toStdString() << "/" << c.key.toStdString();
    }
}

TEST_F(IniFileTest, AWriteKeepsEveryOtherLineByteForByte) {
    const QByteArray before =
        "\xEF\xBB\xBF"
        "Orphan=x\n"
        "  [ HDL_DUMP ]  \r\n"
        "; comment \t \r\n"
        "junk line\n"
        " \tIP \t=  10.0.0.2 \t\n"
        "StayOnTop = 1\r\n"
        "\xFF\xFE not text\r\n"
        "[next]\n"
        "IP=other\n";
    Store(before);
    Write(u"hdl_dump"_s, u"ip"_s, u"10.0.0.3"_s);
    Write(u"hdl_dump"_s, u"StayOnTop"_s, u"0"_s);
    Write(u"hdl_dump"_s, u"Added"_s, u"A"_s);
    // A changed line keeps its own line end; the key keeps the spelling the file gave it.
    EXPECT_EQ(Stored(), QByteArray("\xEF\xBB\xBF"
                                   "Orphan=x\n"
                                   "  [ HDL_DUMP ]  \r\n"
                                   "; comment \t \r\n"
                                   "junk line\n"
                                   "IP=10.0.0.3\n"
                                   "StayOnTop=0\r\n"
                                   "Added=A\r\n"
                                   "\xFF\xFE not text\r\n"
                                   "[next]\n"
                                   "IP=other\n"));
}

// Each line break character turns into one blank, so "\r\n" leaves two before "ClosePS2" while the
// single "\n" and "\r" leave one each. The value stays on its own line, and the later reads find
// neither the key nor the section hidden in it.
TEST_F(IniFileTest, LineBreaksInAValueCannotPlantOtherKeys) {
    Write(u"hdl_dump"_s, u"DefaultISO"_s, u"C:\\ISO\r\nClosePS2=1\n[evil]\rX=1"_s);
    EXPECT_EQ(Stored(), QByteArray("[hdl_dump]\r\nDefaultISO=C:\\ISO  ClosePS2=1 [evil] X=1\r\n"));
    EXPECT_EQ(Read(u"hdl_dump"_s, u"ClosePS2"_s), QString());
    EXPECT_EQ(Read(u"evil"_s, u"X"_s), QString());
}

TEST_F(IniFileTest, AWriteKeepsTheFilesPermissions) {
    Store("[hdl_dump]\r\nIP=1\r\n");
    const QFileDevice::Permissions permissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path_, permissions));
    Write(u"hdl_dump"_s, u"IP"_s, u"2"_s);
    EXPECT_EQ(Stored(), QByteArray("[hdl_dump]\r\nIP=2\r\n"));
    // QFile::permissions also reports the "user" bits, which setPermissions was not given; without
    // the mask the two sides could differ for an unchanged mode.
    EXPECT_EQ(QFile::permissions(path_) & kModeBits, permissions & kModeBits);
}

// Both kinds of write are tried, one that would change a line and one that would add a line.
// Neither reports anything, so the unchanged bytes and mode are the evidence.
TEST_F(IniFileTest, ReadOnlyFileIsLeftAloneSilently) {
    const QByteArray before = "[hdl_dump]\r\nIP=1\r\n";
    Store(before);
    const QFileDevice::Permissions readOnly =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path_, readOnly));
    Write(u"hdl_dump"_s, u"IP"_s, u"2"_s);
    Write(u"hdl_dump"_s, u"New"_s, u"3"_s);
    const QByteArray after = Stored();
    const QFileDevice::Permissions permissionsAfter = QFile::permissions(path_);
    // The bits to check were captured above, since this call changes them. Giving back the owner's
    // write bit lets the temporary folder be removed where read-only files cannot be deleted.
    QFile::setPermissions(path_, readOnly | QFileDevice::WriteOwner);
    EXPECT_EQ(after, before);
    EXPECT_EQ(permissionsAfter & kModeBits, readOnly & kModeBits);
    EXPECT_EQ(Read(u"hdl_dump"_s, u"IP"_s), u"1"_s);
}

// Here the file keeps its own write bits and just the folder loses them. Writing to the existing
// file must leave it unchanged, and writing to a new path must create nothing, not even a
// temporary file.
TEST_F(IniFileTest, ReadOnlyFolderIsLeftAloneSilently) {
    const QByteArray before = "[hdl_dump]\r\nIP=1\r\n";
    Store(before);
    const QString newFile = dir_.filePath(u"new.cfg"_s);
    const QFileDevice::Permissions folderPermissions = QFile::permissions(dir_.path());
    // The execute bits stay on, because without them the files inside the folder could not be
    // reached, and Stored would return nothing.
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), readOnly));
    Write(u"hdl_dump"_s, u"IP"_s, u"2"_s);
    WriteIniValue(u"hdl_dump"_s, u"IP"_s, u"2"_s, newFile);
    const QByteArray after = Stored();
    const QStringList entries =
        QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // The folder becomes writable again before the checks, so that QTemporaryDir can delete what
    // is in it whatever they find.
    QFile::setPermissions(dir_.path(), folderPermissions);
    EXPECT_EQ(after, before);
    EXPECT_EQ(entries, QStringList{u"config.cfg"_s});
}

}  // namespace
}  // namespace gantrel
