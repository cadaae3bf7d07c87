/*
 * Checks the command line built for the tool, the file name offered for a dump, and the sentences
 * shown when an installation fails. Pieces go through InstallArguments to an argument list, and
 * JoinArguments turns that list into the one line compared here. SplitArguments goes back the
 * other way, so the quoting is checked in both directions. The failure sentences are built from
 * the game's name, the result text and, where it is given, what the disk shows afterwards.
 */
#include <gtest/gtest.h>

#include "base/AppPaths.h"
#include "exec/CommandLine.h"
#include "install/InstallCommand.h"
#include "support/QtPrinters.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

TEST(InstallCommandTest, PiecesInTheirOrder) {
    struct Case {
        InstallPieces pieces;
        QString line;
    };
    // The leading flag picks the command: true gives inject_dvd, false inject_cd. Only arguments
    // with blanks get quotes, empty pieces at the end are dropped, and the startup loses the
    // blanks around it, as the last case shows.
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
    const QString names[] = {u"  Blanks at both ends  "_s, u"Say \"Hi\""_s, u"Ōkami ゲーム"_s,
                             u"back\\slash\\\""_s, u"   "_s};
    for (const QString& name : names) {
        const InstallPieces pieces{true, u"127.0.0.1"_s, name, u"/isos/a \"b\".iso"_s, {}, {}};
        const QStringList arguments = InstallArguments(pieces);
        // The name comes third, after the command and the target. Unlike the startup it is not
        // trimmed, so even a name of three blanks must arrive whole.
        EXPECT_EQ(arguments.value(2), name);
        EXPECT_EQ(SplitArguments(JoinArguments(arguments)), arguments) << qPrintable(name);
    }
}

TEST(InstallCommandTest, DumpsAndTheirOfferedFileName) {
    EXPECT_EQ(JoinArguments(DumpArguments(u"cd0:"_s, u"C:\\My ISOs\\Game.iso"_s)),
              u"dump cd0: \"C:\\My ISOs\\Game.iso\""_s);
    EXPECT_EQ(ImageFileNameFor(u"My Game"_s), u"My Game.iso"_s);
    // Each slash becomes an underscore, so the result holds no path separator. The dots stay when
    // other characters are present.
    EXPECT_EQ(ImageFileNameFor(u"../../etc/x"_s), u".._.._etc_x.iso"_s);
    // A name made of two dots has both replaced before the extension is added.
    EXPECT_EQ(ImageFileNameFor(u".."_s), u"__.iso"_s);
}

TEST(InstallCommandTest, FailureMessages) {
    // The reason is taken out of the parentheses and closed with a full stop. A reason that
    // already ends in a question mark, as in the next check, gets none.
    EXPECT_EQ(InstallFailureMessage(u"Ico"_s, u"Error (Insufficient disk space)"_s),
              u"Installation of Ico failed: Insufficient disk space."_s);
    EXPECT_EQ(InstallFailureMessage(u"Ico"_s, u"Error (Dual-Layer DVD?)"_s),
              u"Installation of Ico failed: Dual-Layer DVD?"_s);
    EXPECT_EQ(InstallFailureMessage(u"Ico"_s, u"Aborted"_s),
              u"Installation of Ico was interrupted."_s);
    EXPECT_EQ(InstallFailureMessage(u"Ico"_s, u"Not checked: the console did not answer"_s),
              ToolFileName() + u" reports Ico installed, but it could not be checked on the "
                               u"disk: the console did not answer."_s);
    // What the disk shows after it is told with it.
    EXPECT_EQ(
        InstallFailureMessage(u"Ico"_s, u"Error (Insufficient disk space)"_s, GameOnDisk::Absent),
        u"Ico was not installed: Insufficient disk space."_s);
    EXPECT_EQ(InstallFailureMessage(u"Ico"_s, u"Aborted"_s, GameOnDisk::Absent),
              u"Ico was not installed: the installation was interrupted."_s);
    EXPECT_EQ(InstallFailureMessage(u"Ico"_s, u"Error (Ended abnormally)"_s, GameOnDisk::Listed),
              u"Installation of Ico failed: Ended abnormally. The disk lists Ico now, but it may "
              u"be incomplete: delete it before you install it again."_s);
    // A lost server gets advice of its own even though no disk state is passed.
    EXPECT_EQ(InstallFailureMessage(u"Ico"_s, u"Error (Must restart hdld_svr.elf)"_s),
              u"Installation of Ico failed: Must restart hdld_svr.elf. The connection to the "
              u"console was lost: reload hdld_svr.elf on the PS2, then refresh the list to see "
              u"whether a part of Ico was left on the disk."_s);
}
