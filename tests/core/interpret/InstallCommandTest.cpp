/*
 * Checks the functions that turn an install, copy or dump request into the tool's arguments, word
 * its failures and compare the disk with what was asked. InstallPieces is the common form:
 * CopyPieces yields one, InstallArguments lays it out as a list, ReadInstallArguments parses such
 * a list again, and ExpectedFromInstall draws from it what CheckGameOnDisk looks for in a
 * GameTable. The tests share no state, so each can run alone and in any order.
 */
#include <gtest/gtest.h>

#include "base/AppPaths.h"
#include "exec/CommandLine.h"
#include "interpret/DiskCheck.h"
#include "interpret/InstallCommand.h"
#include "support/QtPrinters.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

TEST(InstallCommandTest, PiecesInTheirOrder) {
    struct Case {
        InstallPieces pieces;
        QString line;
    };
    // The pieces stand in the order DVD or not, target, name, source, startup, flags. Empty pieces
    // at the end are dropped, and only arguments with blanks or without text get quotes. The last
    // case also shows a startup losing the blanks around it.
    const Case cases[] = {
        {{true, u"192.168.0.10"_s, u"My Game"_s, u"C:\\ISO\\game.iso"_s, u"SLUS_123.45"_s,
          u"+1+3"_s},
         u"inject_dvd 192.168.0.10 \"My Game\" C:\\ISO\\game.iso SLUS_123.45 +1+3"_s},
        {{true, u"192.168.0.10"_s, u"My Game"_s, u"C:\\ISO\\game.iso"_s, {}, {}},
         u"inject_dvd 192.168.0.10 \"My Game\" C:\\ISO\\game.iso"_s},
        // Flags without a startup keep their place behind an empty argument.
        {{true, u"hdd1:"_s, u"Game"_s, u"cd0:"_s, {}, u"+2"_s},
         u"inject_dvd hdd1: Game cd0: \"\" +2"_s},
        {{false, u"/dev/sdb"_s, u"Ico"_s, u"/home/me/My Games/ico.iso"_s, u" SCUS_971.13 "_s, {}},
         u"inject_cd /dev/sdb Ico \"/home/me/My Games/ico.iso\" SCUS_971.13"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JoinArguments(InstallArguments(c.pieces)), c.line);
    }
}

// Whatever the name or path holds, the tool gets it as one argument, as typed.
TEST(InstallCommandTest, NamesAndPathsReachTheToolIntact) {
    // Each name strains the quoting in its own way: outer blanks, inner quotes, text beyond ASCII,
    // a backslash right before a quote, and blanks alone. Unlike the startup, a name must not be
    // trimmed.
    const QString names[] = {u"  Blanks at both ends  "_s, u"Say \"Hi\""_s, u"Ōkami ゲーム"_s,
                             u"back\\slash\\\""_s, u"   "_s};
    for (const QString& name : names) {
        const InstallPieces pieces{true, u"127.0.0.1"_s, name, u"/isos/a \"b\".iso"_s, {}, {}};
        const QStringList arguments = InstallArguments(pieces);
        // Index 2 is the name, after the command and the target. value() gives an empty string for
        // a list that is too short, so the check fails instead of the test crashing.
        EXPECT_EQ(arguments.value(2), name);
        EXPECT_EQ(SplitArguments(JoinArguments(arguments)), arguments) << qPrintable(name);
    }
}

TEST(InstallCommandTest, DumpsAndTheirOfferedFileName) {
    EXPECT_EQ(JoinArguments(DumpArguments(u"cd0:"_s, u"C:\\My ISOs\\Game.iso"_s)),
              u"dump cd0: \"C:\\My ISOs\\Game.iso\""_s);
    EXPECT_EQ(ImageFileNameFor(u"My Game"_s), u"My Game.iso"_s);
    // Slashes become underscores while the dots between them stay, so the result holds no path
    // separator. A name of dots alone has the dots replaced too, as the next check shows.
    EXPECT_EQ(ImageFileNameFor(u"../../etc/x"_s), u".._.._etc_x.iso"_s);
    EXPECT_EQ(ImageFileNameFor(u".."_s), u"__.iso"_s);
}

TEST(InstallCommandTest, FailureMessages) {
    // The cause is taken out of the parentheses and gets a full stop, unless it ends in a mark of
    // its own, as "Dual-Layer DVD?" does.
    EXPECT_EQ(InstallFailureMessage(u"Ico"_s, u"Error (Insufficient disk space)"_s),
              u"Installation of Ico failed: Insufficient disk space."_s);
    EXPECT_EQ(InstallFailureMessage(u"Ico"_s, u"Error (Dual-Layer DVD?)"_s),
              u"Installation of Ico failed: Dual-Layer DVD?"_s);
    EXPECT_EQ(InstallFailureMessage(u"Ico"_s, u"Aborted"_s),
              u"Installation of Ico was interrupted."_s);
    EXPECT_EQ(InstallFailureMessage(u"Ico"_s, u"Not checked: the console did not answer"_s),
              ToolFileName() +
                  u" reports Ico installed, but it could not be checked on the "
                  u"disk: the console did not answer."_s);
    // What the disk shows after it is told with it.
    EXPECT_EQ(
        InstallFailureMessage(u"Ico"_s, u"Error (Insufficient disk space)"_s, GameOnDisk::Absent),
        u"Ico was not installed: Insufficient disk space."_s);
    EXPECT_EQ(InstallFailureMessage(u"Ico"_s, u"Aborted"_s, GameOnDisk::Absent),
              u"Ico was not installed: the installation was interrupted."_s);
    // Absent lets the message say outright that the game was not installed. Listed cannot promise
    // a whole game, so the failure wording stays and advice to delete it follows.
    EXPECT_EQ(InstallFailureMessage(u"Ico"_s, u"Error (Ended abnormally)"_s, GameOnDisk::Listed),
              u"Installation of Ico failed: Ended abnormally. The disk lists Ico now, but it may "
              u"be incomplete: delete it before you install it again."_s);
    EXPECT_EQ(InstallFailureMessage(u"Ico"_s, u"Error (Must restart hdld_svr.elf)"_s),
              u"Installation of Ico failed: Must restart hdld_svr.elf. The connection to the "
              u"console was lost: reload hdld_svr.elf on the PS2, then refresh the list to see "
              u"whether a part of Ico was left on the disk."_s);
}

// Flags in every form the tool takes (+1+3, 0x05) or lists (1+3, and 0 or nothing for none).
TEST(InstallCommandTest, CompatFlagsInEveryFormTheToolUses) {
    // Digit n sets bit n-1: "+1+3" gives 1 | 4 = 0x05 and "+8" gives 0x80. Digits run from 1 to 8
    // and hex values end at 0xFF. nullopt means unreadable text, which must stay distinct from 0,
    // no flags.
    const std::pair<QString, std::optional<unsigned>> cases[] = {
        {u"+1+3"_s, 0x05u},
        {u"1+3"_s, 0x05u},
        {u"  1+3 "_s, 0x05u},
        {u"0x05"_s, 0x05u},
        {u"0"_s, 0u},
        {QString(), 0u},
        {u"+8"_s, 0x80u},
        {u"+1+2+3+4+5+6+7+8"_s, 0xFFu},
        {u"+9"_s, std::nullopt},
        {u"+0"_s, std::nullopt},
        {u"+12"_s, std::nullopt},
        {u"1+"_s, std::nullopt},
        {u"0x100"_s, std::nullopt},
        {u"0x"_s, std::nullopt},
        {u"*u4"_s, std::nullopt},
    };
    for (const auto& [text, bits] : cases) {
        EXPECT_EQ(ReadCompatFlags(text), bits) << qPrintable(text);
    }
    EXPECT_EQ(CompatFlagsText(0x05), u"+1+3"_s);
    EXPECT_EQ(CompatFlagsText(0xFF), u"+1+2+3+4+5+6+7+8"_s);
    EXPECT_TRUE(CompatFlagsText(0).isEmpty());
}

// A job's line read back, in any order the newer tool takes; the reverse of InstallArguments.
TEST(InstallCommandTest, InstallLinesAreReadBack) {
    const InstallPieces pieces{
        false, u"hdd1:"_s, u"My Game"_s, u"/isos/a.iso"_s, u"SLUS_123.45"_s, u"+1+3"_s};
    const std::optional<InstallPieces> read = ReadInstallArguments(InstallArguments(pieces));
    // The checks below dereference the optional, so the test has to stop here if the line was not
    // read.
    ASSERT_TRUE(read);
    EXPECT_EQ(
        (QStringList{read->target, read->name, read->source, read->startup, read->flags}),
        (QStringList{u"hdd1:"_s, u"My Game"_s, u"/isos/a.iso"_s, u"SLUS_123.45"_s, u"+1+3"_s}));
    EXPECT_FALSE(read->dvd);
    // The command matches in either case, and the three arguments after it go by position. The
    // rest are told apart by their form: "0x03" is taken as flags and "SLES_1" as the startup,
    // wherever they stand. The flags stay as typed and are not rewritten as "+1+2".
    const std::optional<InstallPieces> newer =
        ReadInstallArguments({u"INJECT_DVD"_s, u"127.0.0.1"_s, u"G"_s, u"cd0:"_s, u"*u4"_s,
                              u"0x03"_s, u"SLES_1"_s, u"@1"_s, u"-hide"_s});
    ASSERT_TRUE(newer);
    EXPECT_TRUE(newer->dvd);
    EXPECT_EQ(newer->startup, u"SLES_1"_s);
    EXPECT_EQ(newer->flags, u"0x03"_s);
    EXPECT_FALSE(ReadInstallArguments({u"extract"_s, u"hdd1:"_s, u"G"_s, u"/a.iso"_s}));
    // The source is missing here, and without it the line is no install.
    EXPECT_FALSE(ReadInstallArguments({u"inject_cd"_s, u"hdd1:"_s, u"G"_s}));
}

// A copy keeps what the game table lists of the game.
TEST(InstallCommandTest, ACopyKeepsTheGameAsListed) {
    // The listed type picks the command, and the source becomes the name, an @ and the device.
    // Listed flags "1+3" turn into "+1+3", while "0" adds no argument.
    const struct {
        QString type, startup, flags;
        QStringList line;
    } cases[] = {
        {u"CD"_s,
         u"SCUS_971.13"_s,
         u"1+3"_s,
         {u"inject_cd"_s, u"127.0.0.2"_s, u"Ico"_s, u"Ico@hdd1:"_s, u"SCUS_971.13"_s, u"+1+3"_s}},
        {u"DVD"_s,
         u"SLUS_203.70"_s,
         u"0"_s,
         {u"inject_dvd"_s, u"127.0.0.2"_s, u"Ico"_s, u"Ico@hdd1:"_s, u"SLUS_203.70"_s}},
        {u"DVD"_s,
         QString(),
         u"2"_s,
         {u"inject_dvd"_s, u"127.0.0.2"_s, u"Ico"_s, u"Ico@hdd1:"_s, QString(), u"+2"_s}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InstallArguments(
                      CopyPieces(u"Ico"_s, c.type, c.startup, c.flags, u"hdd1:"_s, u"127.0.0.2"_s)),
                  c.line);
    }
}

// What the disk shows after an install or a copy, against what the command asked.
TEST(InstallCommandTest, TheDiskMustShowTheGameAsAsked) {
    GameTable table;
    table.space = DiskSpace{8192, 768};
    table.games = {{u"Ico"_s, u"SCUS_971.13"_s, u"0.63GB"_s, u"CD"_s, u"1+3"_s, 655360},
                   {u"Okami"_s, u"SLUS_215.15"_s, u"2.86GB"_s, u"DVD"_s, u"0"_s, 3000000}};
    // Expected are the title, the size in KB, DVD or not, and the flags; a nullopt is not
    // compared. Titles match whatever their case, and an empty result means the disk is as asked.
    // Each failing row differs in one point only, so the table does not settle which difference is
    // reported first.
    const struct {
        ExpectedGame expected;
        QString result;
    } cases[] = {
        {{u"ico"_s, 655360, false, 0x05u}, QString()},
        {{u"Okami"_s, std::nullopt, true, 0u}, QString()},
        {{u"Okami"_s, std::nullopt, std::nullopt, std::nullopt}, QString()},
        {{u"Gone"_s, std::nullopt, true, 0u}, u"Not on the disk after copy"_s},
        {{u"Ico"_s, 100, false, 0x05u}, u"On the disk with a size that does not fit the image"_s},
        {{u"Ico"_s, std::nullopt, true, 0x05u}, u"On the disk as a CD game, not a DVD game"_s},
        {{u"Okami"_s, std::nullopt, false, 0u}, u"On the disk as a DVD game, not a CD game"_s},
        {{u"Okami"_s, std::nullopt, true, 0x05u}, u"On the disk without its flags +1+3"_s},
        {{u"Ico"_s, std::nullopt, false, 0u}, u"On the disk with flags +1+3, none asked"_s},
        {{u"Ico"_s, std::nullopt, false, 0x02u}, u"On the disk with flags +1+3, not +2"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckGameOnDisk(table, c.expected, u"copy"_s), c.result)
            << qPrintable(c.expected.title);
    }
    // The flags text "+2" becomes the bits 0x02, the form in which CheckGameOnDisk compares them.
    EXPECT_EQ(ExpectedFromInstall({false, u"hdd1:"_s, u"Ico"_s, u"cd0:"_s, {}, u"+2"_s}).flags,
              0x02u);
}
