#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <ostream>

#include "settings/ToolConfigFile.h"
#include "support/QtPrinters.h"

#ifdef Q_OS_LINUX
#include <sys/resource.h>

#include <csignal>
#endif

using namespace Qt::StringLiterals;

namespace gantrel {

// Failing expectations show every field.
void PrintTo(const ToolConfig& c, std::ostream* out) {
    *out << "{db=" << c.discDatabase.toStdString() << " throttle=" << c.autoThrottle
         << " aspi=" << c.enableAspi << " 28bit=" << c.limitTo28bit
         << " toxicos=" << c.toxicOsNaming << " kbps=" << c.targetKbps.toStdString()
         << " compression=" << c.useCompression << '}';
}

namespace {

bool Same(const ToolConfig& a, const ToolConfig& b) {
    return a.discDatabase == b.discDatabase && a.autoThrottle == b.autoThrottle &&
           a.enableAspi == b.enableAspi && a.limitTo28bit == b.limitTo28bit &&
           a.toxicOsNaming == b.toxicOsNaming && a.targetKbps == b.targetKbps &&
           a.useCompression == b.useCompression;
}

#define EXPECT_SAME_CONFIG(actual, expected) \
    EXPECT_TRUE(Same(actual, expected))      \
        << ::testing::PrintToString(actual) << " != " << ::testing::PrintToString(expected)

const QString kFolder = u"/home/u/"_s;
const QString kLastIp = u"192.168.0.10"_s;

ToolConfig Sample() {
    ToolConfig config;
    config.discDatabase = u"C:\\x\\hdl_dump.list"_s;
    config.autoThrottle = true;
    config.enableAspi = false;
    config.limitTo28bit = true;
    config.toxicOsNaming = true;
    config.targetKbps = u"2300"_s;
    config.useCompression = false;
    return config;
}

// Sample() as the program writes it, but for the disc database line.
const QByteArray kSampleTail =
    "\"auto_throttle\" = \"1\"\n"
    "\"enable_aspi\" = \"no\"\n"
    "\"last_ip\" = \"192.168.0.10\"\n"
    "\"limit_to_28bit\" = \"yes\"\n"
    "\"partition_naming\" = \"toxicos\"\n"
    "\"target_kbps\" = \"2300\"\n"
    "\"use_compression\" = \"no\"\n";
const QByteArray kSampleDatabase = "\"disc_database_file\" = \"C:\\\\x\\\\hdl_dump.list\"\n";

// Every switch off and both texts set: what a case sees unless it changes it.
ToolConfig AllOff() {
    ToolConfig config;
    config.discDatabase = u"old.list"_s;
    config.autoThrottle = false;
    config.enableAspi = false;
    config.limitTo28bit = false;
    config.toxicOsNaming = false;
    config.targetKbps = u"1000"_s;
    config.useCompression = false;
    return config;
}

ToolConfig AllOn() {
    ToolConfig config = AllOff();
    config.autoThrottle = config.enableAspi = config.limitTo28bit = config.toxicOsNaming =
        config.useCompression = true;
    return config;
}

TEST(ToolConfigFile, ReadsLinesByTheToolsRules) {
    const struct {
        const char* text;
        ToolConfig (*start)();
        void (*change)(ToolConfig&);  // what the text changes in the starting config
    } cases[] = {
        // Lines and their ends.
        {"\"enable_aspi\" = \"yes\"", AllOff, [](ToolConfig&) {}},
        {"\"enable_aspi\" = \"yes\"\n\"use_compression\" = \"yes\"", AllOff,
         [](ToolConfig& c) { c.enableAspi = true; }},
        {"\"enable_aspi\" = \"yes\"\r\n\r\n\"use_compression\" = \"yes\"\r\n", AllOff,
         [](ToolConfig& c) { c.enableAspi = c.useCompression = true; }},
        {"\"limit_to_28bit\" = \"y\res\"\r\r\n", AllOff,
         [](ToolConfig& c) { c.limitTo28bit = true; }},
        // Quotes and the separator.
        {"en\"able_a\"spi = y\"es\"\"\n", AllOff, [](ToolConfig& c) { c.enableAspi = true; }},
        {"enable_aspi = yes\n", AllOff, [](ToolConfig& c) { c.enableAspi = true; }},
        {"enable_aspi=yes\n\"enable_aspi\"= \"yes\"\n\"enable_aspi\" =\"yes\"\n", AllOff,
         [](ToolConfig&) {}},
        {"  \"target_kbps\"   =  1500 \n", AllOff,
         [](ToolConfig& c) { c.targetKbps = u" 1500 "_s; }},
        {"\"target_kbps\" = \"a = b\"\n", AllOff, [](ToolConfig& c) { c.targetKbps = u"a = b"_s; }},
        // Keys: with case, unknown ones and last_ip ignored, a second line applied after the
        // first.
        {"\"Enable_ASPI\" = \"yes\"\n\"ENABLE_ASPI\" = \"yes\"\n", AllOff, [](ToolConfig&) {}},
        {"\"last_ip\" = \"1.2.3.4\"\n\"ui_language\" = \"en\"\nno separator\n", AllOn,
         [](ToolConfig&) {}},
        {"\"target_kbps\" = \"1200\"\n\"target_kbps\" = \"3000\"\n", AllOff,
         [](ToolConfig& c) { c.targetKbps = u"3000"_s; }},
        {"\"partition_naming\" = \"toxicos\"\n\"partition_naming\" = \"standard\"\n", AllOff,
         [](ToolConfig& c) { c.toxicOsNaming = true; }},
        {"\"enable_aspi\" = \"yes\"\n\"enable_aspi\" = \"no\"\n", AllOff, [](ToolConfig&) {}},
        // Yes-no switches: exactly "yes".
        {"\"enable_aspi\" = \"yes \"\n\"limit_to_28bit\" = \"Yes\"\n\"use_compression\" = \"\"\n",
         AllOn, [](ToolConfig& c) { c.enableAspi = c.limitTo28bit = c.useCompression = false; }},
        // The number at the start of auto_throttle.
        {"\"auto_throttle\" = \"1\"\n", AllOff, [](ToolConfig& c) { c.autoThrottle = true; }},
        {"\"auto_throttle\" = \"2\"\n", AllOff, [](ToolConfig& c) { c.autoThrottle = true; }},
        {"\"auto_throttle\" = \" -1x\"\n", AllOff, [](ToolConfig& c) { c.autoThrottle = true; }},
        {"\"auto_throttle\" = \"007\"\n", AllOff, [](ToolConfig& c) { c.autoThrottle = true; }},
        {"\"auto_throttle\" = \"0\"\n", AllOn, [](ToolConfig& c) { c.autoThrottle = false; }},
        {"\"auto_throttle\" = \"00\"\n", AllOn, [](ToolConfig& c) { c.autoThrottle = false; }},
        {"\"auto_throttle\" = \"yes\"\n", AllOn, [](ToolConfig& c) { c.autoThrottle = false; }},
        {"\"auto_throttle\" = \"\"\n", AllOn, [](ToolConfig& c) { c.autoThrottle = false; }},
        // partition_naming switches on only.
        {"\"partition_naming\" = \"standard\"\n", AllOn, [](ToolConfig&) {}},
        {"\"partition_naming\" = \"ToxicOS\"\n", AllOff, [](ToolConfig&) {}},
        {"\"partition_naming\" = \"toxicos\"\n", AllOff,
         [](ToolConfig& c) { c.toxicOsNaming = true; }},
        // The texts and their defaults.
        {"\"target_kbps\" = \"\"\n", AllOff, [](ToolConfig& c) { c.targetKbps = u"2300"_s; }},
        {"\"disc_database_file\" = \"\"\n", AllOff,
         [](ToolConfig& c) { c.discDatabase = kFolder + DiscDatabaseFileName(); }},
        {"\"disc_database_file\" = \"C:\\\\x\\\\hdl_dump.list\"\n", AllOff,
         [](ToolConfig& c) { c.discDatabase = u"C:\\x\\hdl_dump.list"_s; }},
        {"\"disc_database_file\" = \"\\\\\\\\srv\\share\\\\\\l\"\n", AllOff,
         [](ToolConfig& c) { c.discDatabase = u"\\\\srv\\share\\\\l"_s; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ToolConfig config = c.start();
        ToolConfig expected = c.start();
        c.change(expected);
        ApplyToolConfigText(QByteArray(c.text), kFolder, config);
        EXPECT_SAME_CONFIG(config, expected);
    }
}

TEST(ToolConfigFile, WritesTheProgramsLinesInOrderAndEndsWithOneCrLf) {
    const struct {
        QByteArray existing;
        QString discDatabase;
        QString lastIp;
        QByteArray expected;
    } cases[] = {
        {"", u"C:\\x\\hdl_dump.list"_s, kLastIp, kSampleDatabase + kSampleTail + "\r\n"},
        // The CR LF that ended the last write does not pile up.
        {"\r\n", u"C:\\x\\hdl_dump.list"_s, kLastIp, kSampleDatabase + kSampleTail + "\r\n"},
        {kSampleDatabase + kSampleTail + "\r\n", u"C:\\x\\hdl_dump.list"_s, kLastIp,
         kSampleDatabase + kSampleTail + "\r\n"},
        // A blank disc database is not written, and an old line of it goes: the tool then
        // takes the list beside its file.
        {"", u" \t"_s, kLastIp, kSampleTail + "\r\n"},
        {"\"disc_database_file\" = \"/old.list\"\n\"x\" = \"1\"\n", QString(), kLastIp,
         "\"x\" = \"1\"\n" + kSampleTail + "\r\n"},
        // A line break in a value cannot plant a line of its own.
        {"", QString(), u"10.0.0.1\n\"enable_aspi\" = \"yes\"\r"_s,
         "\"auto_throttle\" = \"1\"\n"
         "\"enable_aspi\" = \"no\"\n"
         "\"last_ip\" = \"10.0.0.1 \"enable_aspi\" = \"yes\" \"\n"
         "\"limit_to_28bit\" = \"yes\"\n"
         "\"partition_naming\" = \"toxicos\"\n"
         "\"target_kbps\" = \"2300\"\n"
         "\"use_compression\" = \"no\"\n"
         "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.existing.toStdString());
        ToolConfig config = Sample();
        config.discDatabase = c.discDatabase;
        EXPECT_EQ(ToolConfigText(c.existing, config, c.lastIp), c.expected);
    }
}

// Blank lines stay where they were, and a key the file gives twice keeps both its lines, each
// with the program's value: what the tool then reads is what the program wrote.
TEST(ToolConfigFile, AWriteKeepsBlankLinesAndEveryLineOfARepeatedKey) {
    const struct {
        QByteArray existing;
        void (*change)(ToolConfig&);  // what the case changes in Sample()
        QByteArray expected;
    } cases[] = {
        // Blank lines before, between and after the lines, of either line end.
        {"\n\r\n"
         "\"ui_language\" = \"en\"\n"
         "\n"
         "\"auto_throttle\" = \"0\"\r\n"
         "\r\n"
         "   \n"
         "\"network_timeout\" = \"5\"\n"
         "\n"
         "\n",
         [](ToolConfig&) {},
         "\n\r\n"
         "\"ui_language\" = \"en\"\n"
         "\n"
         "\"auto_throttle\" = \"1\"\n"
         "\r\n"
         "   \n"
         "\"network_timeout\" = \"5\"\n"
         "\n"
         "\n" +
             kSampleDatabase +
             "\"enable_aspi\" = \"no\"\n"
             "\"last_ip\" = \"192.168.0.10\"\n"
             "\"limit_to_28bit\" = \"yes\"\n"
             "\"partition_naming\" = \"toxicos\"\n"
             "\"target_kbps\" = \"2300\"\n"
             "\"use_compression\" = \"no\"\n"
             "\r\n"},
        // A key twice, in the tool's spelling and a hand's, with a blank line between.
        {"\"target_kbps\" = \"1200\"\n"
         "\n"
         "\"ui_language\" = \"en\"\n"
         "  target_kbps = 3000\r\n" +
             kSampleDatabase + kSampleTail,
         [](ToolConfig&) {},
         "\"target_kbps\" = \"2300\"\n"
         "\n"
         "\"ui_language\" = \"en\"\n"
         "\"target_kbps\" = \"2300\"\n" +
             kSampleDatabase + kSampleTail + "\r\n"},
        // The later line would switch the naming on as the program reads it.
        {"\"partition_naming\" = \"standard\"\n\"partition_naming\" = \"toxicos\"\n",
         [](ToolConfig& c) { c.toxicOsNaming = false; },
         "\"partition_naming\" = \"standard\"\n\"partition_naming\" = \"standard\"\n" +
             kSampleDatabase +
             "\"auto_throttle\" = \"1\"\n"
             "\"enable_aspi\" = \"no\"\n"
             "\"last_ip\" = \"192.168.0.10\"\n"
             "\"limit_to_28bit\" = \"yes\"\n"
             "\"target_kbps\" = \"2300\"\n"
             "\"use_compression\" = \"no\"\n"
             "\r\n"},
        // A disc database the program does not write leaves none behind for the tool to take.
        {"\"disc_database_file\" = \"/a.list\"\n\n\"disc_database_file\" = \"/b.list\"\n",
         [](ToolConfig& c) { c.discDatabase.clear(); }, "\n" + kSampleTail + "\r\n"},
        // A last line without its LF is ended, a blank one too; the CR LF of an earlier write
        // in the middle of the file has become a blank line of it.
        {"\"x\" = \"1\"\n\r\n\"y\" = \"2\"\n\r", [](ToolConfig&) {},
         "\"x\" = \"1\"\n\r\n\"y\" = \"2\"\n\r\n" + kSampleDatabase + kSampleTail + "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.existing.toStdString());
        ToolConfig config = Sample();
        c.change(config);
        const QByteArray written = ToolConfigText(c.existing, config, kLastIp);
        EXPECT_EQ(written, c.expected);
        EXPECT_EQ(ToolConfigText(written, config, kLastIp), written) << "a second write";
        // Read as the tool reads it, the later line last, into a fresh tab.
        ToolConfig read;
        ApplyToolConfigText(written, kFolder, read);
        if (config.discDatabase.isEmpty()) {
            config.discDatabase = read.discDatabase;
        }
        EXPECT_SAME_CONFIG(read, config);
    }
}

TEST(ToolConfigFile, WhatIsWrittenReadsBackAsItWas) {
    ToolConfig unc = Sample();
    unc.discDatabase = u"\\\\srv\\share\\\\games.list"_s;
    ToolConfig flipped = AllOff();
    flipped.enableAspi = true;
    // Read into a fresh config: "standard" leaves the box as it was, which is unchecked there.
    for (const ToolConfig& written : {Sample(), AllOn(), AllOff(), flipped, unc}) {
        ToolConfig read = AllOn();
        read.toxicOsNaming = false;
        read.discDatabase = read.targetKbps = u"unread"_s;
        ApplyToolConfigText(ToolConfigText({}, written, kLastIp), kFolder, read);
        EXPECT_SAME_CONFIG(read, written);
    }
}

class ToolConfigFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(ToolConfigFileName());
    }

    void Store(const QByteArray& bytes) {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray Stored() const {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList Entries() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir_;
    QString path_;
};

// The file as the tool (0.9.2 on Linux) leaves it, with lines of its own that the program
// does not show, and some that a hand has edited.
TEST_F(ToolConfigFileOnDisk, AWriteKeepsEveryLineOfTheToolsInItsPlace) {
    Store(
        "\"auto_throttle\" = \"0\"\n"
        "\"disc_database_file\" = \"/home/u/.hdl_dump.list\"\n"
        "\"target_kbps\" = \"2300\"\n"
        "\"ui_language\" = \"en\"\n"
        "this line has no separator\n"
        "\"Enable_ASPI\" = \"yes\"\n"
        "\"network_timeout\" = \"5\"\r\n"
        "\n"
        "use_compression   = no\n"
        "   \n"
        "enable_aspi=yes\n"
        "\"target_kbps\"  =  1000\n"
        "\"auto_throttle\" = \"1\"\r\n"
        "\"last_word\" = \"\xE9t\xE9\"");
    ToolConfig config = Sample();
    config.discDatabase = u"/home/u/.hdl_dump.list"_s;
    config.targetKbps = u"3000"_s;
    config.useCompression = true;
    const QByteArray expected =
        "\"auto_throttle\" = \"1\"\n"
        "\"disc_database_file\" = \"/home/u/.hdl_dump.list\"\n"
        "\"target_kbps\" = \"3000\"\n"
        "\"ui_language\" = \"en\"\n"
        "this line has no separator\n"
        "\"Enable_ASPI\" = \"yes\"\n"
        "\"network_timeout\" = \"5\"\r\n"
        "\n"
        "\"use_compression\" = \"yes\"\n"
        "   \n"
        "enable_aspi=yes\n"
        "\"target_kbps\" = \"3000\"\n"
        "\"auto_throttle\" = \"1\"\n"
        "\"last_word\" = \"\xE9t\xE9\"\n"
        "\"enable_aspi\" = \"no\"\n"
        "\"last_ip\" = \"192.168.0.10\"\n"
        "\"limit_to_28bit\" = \"yes\"\n"
        "\"partition_naming\" = \"toxicos\"\n"
        "\r\n";
    for (int write = 1; write <= 3; ++write) {
        SCOPED_TRACE(write);
        EXPECT_EQ(WriteToolConfigFile(path_, config, kLastIp), ToolConfigWrite::Written);
        EXPECT_EQ(Stored(), expected);
    }
    EXPECT_EQ(Entries(), QStringList{ToolConfigFileName()});

    ToolConfig read = AllOff();
    ASSERT_TRUE(ReadToolConfigFile(path_, kFolder, read));
    EXPECT_SAME_CONFIG(read, config);
}

TEST_F(ToolConfigFileOnDisk, AMissingFileIsNeitherReadNorMade) {
    ToolConfig config = AllOn();
    EXPECT_FALSE(ReadToolConfigFile(path_, kFolder, config));
    EXPECT_SAME_CONFIG(config, AllOn());
    EXPECT_EQ(WriteToolConfigFile(path_, Sample(), kLastIp), ToolConfigWrite::Missing);
    EXPECT_EQ(WriteToolConfigFile(QString(), Sample(), kLastIp), ToolConfigWrite::Missing);
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(ToolConfigFileOnDisk, AFolderInThePlaceOfTheFileIsNotAFile) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(ToolConfigFileName()));
    ToolConfig config = AllOn();
    EXPECT_FALSE(ReadToolConfigFile(path_, kFolder, config));
    EXPECT_SAME_CONFIG(config, AllOn());
    EXPECT_EQ(WriteToolConfigFile(path_, Sample(), kLastIp), ToolConfigWrite::Failed);
}

TEST_F(ToolConfigFileOnDisk, AnUnreadableFileIsNotRead) {
    Store("\"enable_aspi\" = \"yes\"\n");
    ASSERT_TRUE(QFile::setPermissions(path_, QFileDevice::WriteOwner));
    QFile probe(path_);
    if (probe.open(QIODevice::ReadOnly)) {
        GTEST_SKIP() << "this process reads any file (root)";
    }
    ToolConfig config = AllOff();
    EXPECT_FALSE(ReadToolConfigFile(path_, kFolder, config));
    EXPECT_SAME_CONFIG(config, AllOff());
    EXPECT_EQ(WriteToolConfigFile(path_, Sample(), kLastIp), ToolConfigWrite::Failed);
}

TEST_F(ToolConfigFileOnDisk, AWriteKeepsTheFilesPermissions) {
    Store("\"ui_language\" = \"en\"\n");
    const QFileDevice::Permissions permissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path_, permissions));
    EXPECT_EQ(WriteToolConfigFile(path_, Sample(), kLastIp), ToolConfigWrite::Written);
    EXPECT_EQ(Stored(),
              QByteArray("\"ui_language\" = \"en\"\n" + kSampleDatabase + kSampleTail + "\r\n"));
    constexpr QFileDevice::Permissions kModeBits =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(path_) & kModeBits, permissions);
}

// Marked read-only by its bits, the file stays as it was even for a process that could write
// anyway (root).
TEST_F(ToolConfigFileOnDisk, AReadOnlyFileOrFolderFailsAndKeepsTheOldFile) {
    const QByteArray before = "\"auto_throttle\" = \"0\"\n";
    Store(before);
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther;
    for (const QString& locked : {path_, dir_.path()}) {
        SCOPED_TRACE(locked.toStdString());
        const QFileDevice::Permissions old = QFile::permissions(locked);
        ASSERT_TRUE(QFile::setPermissions(locked, readOnly));
        const ToolConfigWrite result = WriteToolConfigFile(path_, Sample(), kLastIp);
        const QByteArray after = Stored();
        const QStringList entries = Entries();
        QFile::setPermissions(locked, old);
        EXPECT_EQ(result, ToolConfigWrite::Failed);
        EXPECT_EQ(after, before);
        EXPECT_EQ(entries, QStringList{ToolConfigFileName()});
    }
}

#ifdef Q_OS_LINUX
// A file-size limit makes the write of the new file stop short, as a full disk would.
TEST_F(ToolConfigFileOnDisk, AWriteThatStopsShortKeepsTheOldFile) {
    const QByteArray before = "\"ui_language\" = \"en\"\n";
    Store(before);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 64;
    // Without this the limit would end the process rather than fail the write.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const ToolConfigWrite result = WriteToolConfigFile(path_, Sample(), kLastIp);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(result, ToolConfigWrite::Failed);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(Entries(), QStringList{ToolConfigFileName()});
}
#endif

#ifndef Q_OS_WIN
// What the tool writes on its first run on Linux (its set_config_defaults, stored sorted by
// dict_store); a fresh tab reads from it the tool's defaults.
TEST(ToolConfigFile, TheToolsFirstFileHoldsItsDefaultsInItsOrder) {
    const QByteArray first = FirstRunToolConfigText(kFolder);
    EXPECT_EQ(first,
              "\"auto_throttle\" = \"0\"\n"
              "\"disc_database_file\" = \"/home/u/.hdl_dump.list\"\n"
              "\"target_kbps\" = \"2300\"\n");
    ToolConfig read;
    ApplyToolConfigText(first, kFolder, read);
    EXPECT_FALSE(read.autoThrottle);
    EXPECT_EQ(read.discDatabase, u"/home/u/.hdl_dump.list"_s);
    EXPECT_EQ(read.targetKbps, u"2300"_s);
    // A folder with a backslash in its name: doubled, as the tool writes it.
    EXPECT_TRUE(
        FirstRunToolConfigText(u"/home/a\\b/"_s).contains("\"/home/a\\\\b/.hdl_dump.list\""));
}

// A new file: the tool's own lines with the tab's values, and another setting only where the
// tab differs from what the tool's first file reads as; "last_ip" never. Read back, it gives
// the tab.
TEST(ToolConfigFile, ANewFileIsTheToolsFirstFileWithTheTabsValues) {
    ToolConfig fresh;
    ApplyToolConfigText(FirstRunToolConfigText(kFolder), kFolder, fresh);
    const struct {
        void (*change)(ToolConfig&);
        QByteArray text;
    } cases[] = {
        {[](ToolConfig&) {}, FirstRunToolConfigText(kFolder)},
        {[](ToolConfig& c) { c.discDatabase = u"  "_s; }, FirstRunToolConfigText(kFolder)},
        {[](ToolConfig& c) {
             c.autoThrottle = true;
             c.targetKbps = u"4000"_s;
             c.discDatabase = u"C:\\x\\hdl_dump.list"_s;
         },
         "\"auto_throttle\" = \"1\"\n"
         "\"disc_database_file\" = \"C:\\\\x\\\\hdl_dump.list\"\n"
         "\"target_kbps\" = \"4000\"\n"},
        {[](ToolConfig& c) {
             c.enableAspi = false;
             c.limitTo28bit = false;
             c.toxicOsNaming = true;
             c.useCompression = true;
         },
         "\"auto_throttle\" = \"0\"\n"
         "\"disc_database_file\" = \"/home/u/.hdl_dump.list\"\n"
         "\"enable_aspi\" = \"no\"\n"
         "\"limit_to_28bit\" = \"no\"\n"
         "\"partition_naming\" = \"toxicos\"\n"
         "\"target_kbps\" = \"2300\"\n"
         "\"use_compression\" = \"yes\"\n"},
    };
    for (const auto& c : cases) {
        ToolConfig config = fresh;
        c.change(config);
        const QByteArray text = NewToolConfigText(config, kFolder);
        EXPECT_EQ(text, c.text) << ::testing::PrintToString(config);
        ToolConfig back;
        ApplyToolConfigText(text, kFolder, back);
        if (config.discDatabase.trimmed().isEmpty()) {
            config.discDatabase = kFolder + DiscDatabaseFileName();
        }
        EXPECT_SAME_CONFIG(back, config);
    }
}

// Where there is no file, one is made with the tool's lines and the permission bits any new file
// of the user's gets; nothing else is left in the folder.
TEST_F(ToolConfigFileOnDisk, AMissingFileIsMadeAsTheToolMakesIt) {
    ToolConfig config;
    ApplyToolConfigText(FirstRunToolConfigText(kFolder), kFolder, config);
    EXPECT_EQ(WriteOrMakeToolConfigFile(path_, config, kLastIp, kFolder), ToolConfigWrite::Written);
    EXPECT_EQ(Stored(), FirstRunToolConfigText(kFolder));
    EXPECT_EQ(Entries(), QStringList{ToolConfigFileName()});
    constexpr QFileDevice::Permissions kUserBits =
        QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser |
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QFile probe(dir_.filePath(u"probe"_s));
    ASSERT_TRUE(probe.open(QIODevice::WriteOnly));  // a new file as any program makes it
    probe.close();
    EXPECT_EQ(QFile::permissions(path_) & kUserBits,
              QFile::permissions(probe.fileName()) & kUserBits);
    QFile::remove(probe.fileName());

    // There now, it is rewritten as any file of the tool's.
    config.targetKbps = u"3000"_s;
    EXPECT_EQ(WriteOrMakeToolConfigFile(path_, config, kLastIp, kFolder), ToolConfigWrite::Written);
    EXPECT_TRUE(
        Stored().startsWith("\"auto_throttle\" = \"0\"\n"
                            "\"disc_database_file\" = \"/home/u/.hdl_dump.list\"\n"
                            "\"target_kbps\" = \"3000\"\n"
                            "\"enable_aspi\" = \"yes\"\n"
                            "\"last_ip\" = \"192.168.0.10\"\n"))
        << Stored().constData();
    EXPECT_TRUE(Stored().endsWith("\r\n"));
}

// A link to nothing, a folder that is not there or is marked read-only: nothing is made, and
// nothing is left behind.
TEST_F(ToolConfigFileOnDisk, ANewFileThatCannotBeMadeFailsAndLeavesNothing) {
    ASSERT_TRUE(QFile::link(dir_.filePath(u"elsewhere"_s), path_));
    EXPECT_EQ(WriteOrMakeToolConfigFile(path_, Sample(), kLastIp, kFolder),
              ToolConfigWrite::Failed);
    EXPECT_TRUE(QFileInfo(path_).isSymLink()) << "the link stays as it was";
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath(u"elsewhere"_s)));
    ASSERT_TRUE(QFile::remove(path_));

    const QString gone = dir_.filePath(u"gone/"_s) + ToolConfigFileName();
    EXPECT_EQ(WriteOrMakeToolConfigFile(gone, Sample(), kLastIp, kFolder), ToolConfigWrite::Failed);

    const QFileDevice::Permissions old = QFile::permissions(dir_.path());
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const ToolConfigWrite result = WriteOrMakeToolConfigFile(path_, Sample(), kLastIp, kFolder);
    QFile::setPermissions(dir_.path(), old);
    EXPECT_EQ(result, ToolConfigWrite::Failed);
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_EQ(WriteOrMakeToolConfigFile(QString(), Sample(), kLastIp, kFolder),
              ToolConfigWrite::Missing);
}
#endif

TEST(ToolConfigFile, NamesAndFolderAreTheToolsOwn) {
#ifdef Q_OS_WIN
    EXPECT_EQ(ToolConfigFileName(), u"hdl_dump.conf"_s);
    EXPECT_EQ(DiscDatabaseFileName(), u"hdl_dump.list"_s);
    const QString appData = qEnvironmentVariable("APPDATA");
    if (!appData.isEmpty()) {
        EXPECT_EQ(DefaultToolFolder(), appData + u'\\');
    }
#else
    EXPECT_EQ(ToolConfigFileName(), u".hdl_dump.conf"_s);
    EXPECT_EQ(DiscDatabaseFileName(), u".hdl_dump.list"_s);
    EXPECT_EQ(DefaultToolFolder(), QDir::homePath() + u'/');
#endif
}

}  // namespace
}  // namespace gantrel
