#include <vector>

#include "Tool.h"

// The usage texts of both generations: the classic one plain on standard output, the newer
// one with bold headings (ANSI escapes, even into a pipe) on standard error.

namespace standin {

namespace {

// One command of a table. The entries are filled by position, and neighbouring fields share a
// type, so two swapped values still compile: the first flag marks a command that writes to the
// disk, the second one that exists on Windows only. The pointers refer to string literals, which
// live as long as the program. A null detail or example leaves its part out, while null arguments
// are printed as \"(null)\".
struct HelpEntry {
    const char* name;
    const char* arguments;
    const char* description;
    const char* details;
    const char* example1;
    const char* example2;
    bool dangerous;
    bool windowsOnly;
};

// The order of the entries is the order of the printed list. In this table the details are null
// throughout, and the classic branch of UsageText does not print them, so text put there would not
// appear; longer explanations belong in the description, with their own line breaks.
const std::vector<HelpEntry>& ClassicHelp() {
    // Built at the first call and kept until the program ends, so the reference returned stays
    // valid for the caller.
    static const std::vector<HelpEntry> help = {
        {"query", nullptr, "Displays a list of all hard- and optical drives.", nullptr, nullptr,
         nullptr, false, true},
        {"dump", "device file", "Makes device image (AKA ISO-image).", nullptr,
         "cd0: c:\\tekken.iso", nullptr, false, false},
        {"toc", "device", "Displays PlayStation 2 HDD TOC.", nullptr, "hdd1:", "192.168.0.10",
         false, false},
        {"hdl_toc", "device", "Displays a list of all HD Loader games on the PlayStation 2 HDD.",
         nullptr, "hdd1:", "192.168.0.10", false, false},
        {"delete", "device partition/game",
         "Deletes PlayStation 2 HDD partition. First attempts to locate partition\n"
         "by name, then by game name.",
         nullptr, "hdd1: \"PP.HDL.Tekken Tag Tournament\"", "hdd1: \"Tekken Tag Tournament\"", true,
         false},
        {"extract", "device name output_file",
         "Extracts application image from HD Loader partition.", nullptr,
         "hdd1: \"tekken tag tournament\" c:\\tekken.iso", nullptr, false, false},
        {"inject_cd", "target name source [startup] [flags]",
         "Creates a new HD Loader partition from a CD.\n"
         "Supported inputs: plain ISO files, CDRWIN cuesheets, Nero images and tracks,\n"
         "RecordNow! Global images, HD Loader partitions (PP.HDL.Xenosaga@hdd1:) and\n"
         "Sony CD/DVD generator IML files (if files are listed with full paths).\n"
         "Startup file and compatibility flags are optional. Flags syntax is\n"
         "`+#[+#[+#]]' or `0xNN', for example `+1', `+2+3', `0x01', `0x03', etc.",
         nullptr, "192.168.0.10 \"Tekken Tag Tournament\" cd0: SCES_xxx.xx",
         "hdd1: \"Tekken\" c:\\tekken.iso SCES_xxx.xx +1+2", true, false},
        {"inject_dvd", "target name source [startup] [flags]",
         "Creates a new HD Loader partition from a DVD.\n"
         "DVD9 cannot be directly installed from the DVD-ROM drive -\n"
         "use ISO image or IML file instead.\n"
         "Supported inputs: plain ISO files, CDRWIN cuesheets, Nero images and tracks,\n"
         "RecordNow! Global images, HD Loader partitions (PP.HDL.Xenosaga@hdd1:) and\n"
         "Sony CD/DVD generator IML files (if files are listed with full paths).\n"
         "Startup file and compatibility flags are optional. Flags syntax is\n"
         "`+#[+#[+#]]' or `0xNN', for example `+1', `+2+3', `0x01', `0x03', etc.",
         nullptr, "192.168.0.10 \"Gran Turismo 3\" cd0:",
         "hdd1: \"Gran Turismo 3\" c:\\gt3.iso SCES_xxx.xx +2+3", true, false},
        {"install", "target source",
         "Creates a new HD Loader partition from a source, that has an entry\n"
         "in compatibility list.",
         nullptr, "192.168.0.10 cd0:", "hdd1: c:\\gt3.iso", true, false},
        {"cdvd_info", "iin_input",
         "Displays signature (startup file), volume label and data size\n"
         "for a CD-/DVD-drive or image file.",
         nullptr, "c:\\gt3.gi", "\"hdd2:Gran Turismo 3\"", false, false},
        {"cdvd_info2", "iin_input",
         "Displays media type, startup ELF, volume label and data size\n"
         "for a CD-/DVD-drive or image file.",
         nullptr, "c:\\gt3.gi", "\"hdd2:Gran Turismo 3\"", false, false},
        {"poweroff", "ip", "Powers-off Playstation 2.", nullptr, "192.168.0.10", nullptr, false,
         false},
        {"backup_toc", "device file", "Dumps TOC into a binary file.", nullptr, "hdd1: toc.bak",
         nullptr, false, false},
        {"restore_toc", "device file", "Restores TOC from a binary file.", nullptr, "hdd1: toc.bak",
         nullptr, true, false},
        {"diag", "device", "Scans PlayStation 2 HDD for partition errors.", nullptr,
         "hdd1:", "192.168.0.10", false, false},
        {"modify", "device game [new_name] [new_flags]",
         "Renames a game and/or changes compatibility flags.\n"
         "Flags syntax is `+#[+#[+#]]' or `0xNN', for example `+1', `+2+3', `0x01', `0x03', "
         "etc.",
         nullptr, "hdd1: DDS \"Digital Devil Saga\"", "192.168.0.10 \"FF X-2\" +3", true, false},
        {"initialize", "device",
         "Prepares a HDD for HD Loader usage. All information on the HDD will be lost.\n", nullptr,
         "hdd1:", nullptr, true, false},
    };
    return help;
}

// Not an extension of the classic table but a list of its own: delete and initialize are absent,
// so asking the newer generation for them ends in the unrecognized command reply, while map, zero,
// cutout and others exist only here. Descriptions have no final full stop, and longer explanations
// stand in the details, which the full list leaves out.
const std::vector<HelpEntry>& NewerHelp() {
    // Shared by inject_cd and inject_dvd, so a change here shows in the help of both. It has no
    // final line break, because the example that follows brings its own.
    static const char* const kInjectDetails =
        "You can use boot.elf, list.cio, icon.sys. Check Readme\n"
        "Supported inputs: plain ISO files, CDRWIN cuesheets, Nero images and tracks,\n"
        "RecordNow! Global images, HDL partitions (PP.HDL.Xenosaga@hdd1:) and\n"
        "Sony CD/DVD generator IML files (with full paths).\n"
        "Items in brackets [] are optional.\n"
        "Flags syntax is `+#[+#[+#]]' or `0xNN', for example `+1', `+2+3', `0x00', `0x03' "
        "etc.\n"
        "DMA syntax is `*u4` for UDMA4 (default).\n"
        "-hide will cause it to be hidden in HDDOSD/Browser 2.0";
    static const std::vector<HelpEntry> help = {
        {"query", nullptr, "display a list of all recognized hard- and optical drives", nullptr,
         nullptr, nullptr, false, true},
        {"dump", "device file", "make device image (AKA ISO-image)", nullptr, "cd0: c:\\tekken.iso",
         "\"Tekken@192.168.0.10\" ./tekken.iso", false, false},
        {"toc", "device [option]", "display PlayStation 2 HDD TOC", nullptr,
         "hdd1:", "192.168.0.10", false, false},
        {"hdl_toc", "device", "display a list of all HDL games on the PlayStation 2 HDD", nullptr,
         "hdd1:", "192.168.0.10", false, false},
        {"map", "device", "display PlayStation 2 HDD usage map", nullptr, "hdd1:", nullptr, false,
         false},
        {"zero", "device", "fill HDD with zeroes. All information on the HDD will be lost", nullptr,
         "hdd1:", nullptr, true, false},
        {"cutout", "device size_in_MB [@slice_index]",
         "display partition table as if a new partition has been created",
         "slice_index is the index of the slice to attempt to allocate in first\n-- 1 or 2.",
         "hdd1: 2560", "192.168.0.10 640", false, false},
        {"extract", "device name output_file", "extract application image from HDL partition",
         nullptr, "hdd1: \"tekken tag tournament\" c:\\tekken.iso", nullptr, false, false},
        {"inject_cd", "target name source [startup] [+flags] [*dma] [@slice_index] [-hide]",
         "create a new HDL partition from a CD", kInjectDetails,
         "192.168.0.10 \"Tekken Tag Tournament\" cd0: SCES_xxx.xx *u4",
         "hdd1: \"Tekken\" c:\\tekken.iso SCES_xxx.xx +1+2 *u4", true, false},
        {"inject_dvd", "target name source [startup] [+flags] [*dma] [@slice_index] [-hide]",
         "create a new HDL partition from a DVD", kInjectDetails,
         "192.168.0.10 \"Gran Turismo 3\" cd0: *u4",
         "hdd1: \"Gran Turismo 3\" c:\\gt3.iso SCES_xxx.xx +2+3 *u4", true, false},
        {"install", "target source [@slice_index] [-hide]",
         "create a new HDL partition from a source, that has an entry in compatibility list",
         "You need boot.elf for installing the game. More info in Readme\n"
         "-hide will cause it to be hidden in HDDOSD/Browser 2.0",
         "192.168.0.10 cd0:", "hdd1: c:\\gt3.iso", true, false},
        {"cdvd_info", "iin_input",
         "display signature (startup file), volume label and data size for a CD-/DVD-drive "
         "or image file",
         nullptr, "c:\\gt3.gi", "\"hdd2:Gran Turismo 3\"", false, false},
        {"cdvd_info2", "iin_input",
         "display media type, startup ELF, volume label and data size for a CD-/DVD-drive "
         "or image file",
         nullptr, "c:\\gt3.gi", "\"hdd2:Gran Turismo 3\"", false, false},
        {"poweroff", "ip", "power off Playstation 2", nullptr, "192.168.0.10", nullptr, false,
         false},
        {"inject_mbr", "device input_file", "inject input_file into MBR",
         "All your partitions remain intact!!!inject_mbr is rewrited by AKuHAK.", "hdd1: MBR.KELF",
         nullptr, true, false},
        {"dump_mbr", "device output_file", "dump mbr to disc", nullptr, "hdd1: MBR.KELF", nullptr,
         false, false},
        {"backup_toc", "device file", "dump TOC into a binary file", nullptr, "hdd1: toc.bak",
         nullptr, false, false},
        {"restore_toc", "device file", "restore TOC from a binary file", nullptr, "hdd1: toc.bak",
         nullptr, true, false},
        {"diag", "device", "scan PS2 HDD for partition errors", nullptr, "hdd1:", "192.168.0.10",
         false, false},
        {"modify", "device game [new_name] [new_flags] [dma] [-hide/-unhide]",
         "rename a game and/or change compatibility flags",
         "Items in brackets [] are optional but at least one option must be used.\n"
         "Flags syntax is `+#[+#[+#]]' or `0xNN', for example `+1', `+2+3', `0x00', `0x03', "
         "etc.\n"
         "DMA syntax is `*u4` for UDMA4\n"
         "-hide or -unhide will change the visibility of a game in HDDOSD/Browser 2.0",
         "hdd1: DDS \"Digital Devil Saga\"", "192.168.0.100 \"FF X-2\" +3", true, false},
        {"copy_hdd", "source_device destination_device [flags]", "copy file between two device",
         "Copy games from one device to another. Flags is a sequence of `y' or `n'\n"
         "characters, one for each game on the source device, given in the same order as\n"
         "in hdl_toc command list. If no character given for a particular game (or flags\n"
         "are missing) yes is assumed. copy_hdd is contributed by JimmyZ.",
         "hdd1: 192.168.0.100 # to copy all games",
         "hdd1: hdd2: ynyn # to copy all games but 2nd and 4th", true, false},
        {"modify_header", "device partition_name",
         "inject attributes into partition header for using with HDD OSD or BB Navigator", nullptr,
         "hdd2: PP.POPS-00001", "192.168.0.10 PP.HDL.Battlefield", true, false},
        {"dump_header", "device partition_name", "dump all attributes from partition header",
         nullptr, "hdd2: PP.POPS-00001", nullptr, false, false},
    };
    return help;
}

constexpr const char* kBold = "\033[1m";
// This escape resets every attribute and not only bold, so text after it is plain whatever was
// switched on before. The warning sign ends its underlined mark in the same way.
constexpr const char* kUnbold = "\033[0m";
constexpr const char* kWarningSign = "/\033[4m!\033[0m\\";

// Needed for query, whose arguments are null: its help on Windows begins with \"Usage:\", a tab
// and \"query (null)\". Adding the null pointer to a QByteArray directly would add nothing, and
// the word would be lost.
QByteArray Str(const char* s) {
    return s == nullptr ? QByteArray("(null)") : QByteArray(s);
}

}  // namespace

// A null command asks for the full list; any other value, an empty string included, is looked up
// as a name. The names in without are treated as commands this tool does not have. found is
// written without a check, so it must point to a bool, and it stays false for the full list as
// well: alone it does not tell \"nothing asked\" from \"not known\".
QByteArray UsageText(bool newer, bool windows, const QString& command, bool* found,
                     const QStringList& without) {
    // Follows the platform asked for and not the one this code runs on. Only the program name
    // changes with it; the examples keep their Windows paths on Linux too.
    const QByteArray app = windows ? "hdl_dump.exe" : "hdl_dump";
    const QByteArray cmd = command.toUtf8();
    // A reference to the static table, so nothing is copied.
    const auto& help = newer ? NewerHelp() : ClassicHelp();
    QByteArray t;
    // The banner stands before each kind of answer, also before the reply to an unknown command.
    if (newer) {
        t += "hdl_dump-0.9.2 by The W1zard 0f 0z (AKA b...) w1zard0f07@yahoo.com\n"
             "revisited by AKuHAK\nhttps://github.com/ps2homebrew/hdl-dump\n\n";
    } else {
        t += "hdl_dump-0.8.6 by The W1zard 0f 0z (AKA b...)\n"
             "http://hdldump.ps2-scene.org/ w1zard0f07@yahoo.com\n\n";
    }
    *found = false;
    if (!command.isNull()) {
        for (const HelpEntry& h : help) {
            // The same two exclusions stand in both list loops below. If one place is changed
            // alone, a command could be listed without having help, or have help without being
            // listed. On Linux this makes query an unknown command.
            if ((h.windowsOnly && !windows) || cmd != h.name ||
                without.contains(QLatin1StringView(h.name))) {
                continue;  // the verb's help is looked up exactly as typed
            }
            *found = true;
            if (newer) {
                t += QByteArray(kBold) + "Usage:" + kUnbold + "\t" + h.name + " " +
                     Str(h.arguments) + "\n\n" + h.description + "\n";
                // The description has just ended its line, so this break leaves one blank line
                // before the details. They end without a break of their own, which is why the
                // example starts with two.
                if (h.details != nullptr) {
                    t += QByteArray("\n") + h.details;
                }
                if (h.example1 != nullptr) {
                    t += QByteArray("\n\n") + kBold + "Example:\n\n" + kUnbold + app + " " +
                         h.name + " " + h.example1 + "\n";
                }
                // Prints only \"or\" and the second command line, relying on the heading of the
                // first example. An entry with a second example therefore needs a first one, as
                // those in both tables have.
                if (h.example2 != nullptr) {
                    t += "\tor\n" + app + " " + h.name + " " + h.example2 + "\n";
                }
                if (h.dangerous) {
                    t += QByteArray("\n") + kBold + "Warning:\n\n" + kUnbold +
                         "This command does write on the HDD\n"
                         "and could cause corruption. Use with care.\n";
                }
            } else {
                // Adds the line break after the description. The one of initialize already ends
                // with its own, so its help has two blank lines before the example where the
                // others have one.
                t += QByteArray("Usage:\t") + h.name + " " + Str(h.arguments) + "\n\n" +
                     h.description + "\n";
                if (h.example1 != nullptr) {
                    t += "\nExample:\n" + app + " " + h.name + " " + h.example1 + "\n";
                }
                if (h.example2 != nullptr) {
                    t += "\tor\n" + app + " " + h.name + " " + h.example2 + "\n";
                }
                if (h.dangerous) {
                    t += "\nWarning: This command does write on the HDD\n"
                         "         and could cause corruption. Use with care.\n";
                }
            }
            // Leaves at the first match, so the full list and the closing line about an
            // unrecognized command are reached only when nothing matched or nothing was asked.
            return t;
        }
    }

    if (newer) {
        t += QByteArray(kBold) + "Usage: " + kUnbold + app + " command arguments\n\n" + kBold +
             "Commands list:" + kUnbold;
        for (const HelpEntry& h : help) {
            if ((h.windowsOnly && !windows) || without.contains(QLatin1StringView(h.name))) {
                continue;
            }
            // Names are padded to 15 characters, which puts the descriptions in one column: toc
            // gets 12 blanks, modify_header two. A longer name would not be cut but would push its
            // description to the right. The blank after the description stays at the end of the
            // line when no warning sign follows.
            t += "\n  " + QByteArray(h.name).leftJustified(15, ' ') + h.description + " ";
            if (h.dangerous) {
                t += kWarningSign;
            }
        }
        t += "\n";
        t += "\nUse: " + app +
             " command\n"
             "to show \"command\" help.\n\n"
             "Warning: Commands, marked with " +
             kWarningSign +
             " does write on the HDD\n"
             "         and could cause corruption. Use with care.\n\n"
             "License: You are only allowed to use this program with a software\n"
             "         you legally own. Use at your own risk.\n";
    } else {
        t += "Usage:\n" + app + " command arguments\n\nWhere command is one of:\n";
        // Counts the commands printed, not the entries passed over, so that hidden ones leave no
        // gap in the rows of five.
        int count = 0;
        for (const HelpEntry& h : help) {
            if ((h.windowsOnly && !windows) || without.contains(QLatin1StringView(h.name))) {
                continue;
            }
            if (count > 0) {
                // The separator is written before a name, so none is left after the last. At a
                // count of 5 it also breaks the line: with nothing left out, the first row on
                // Windows ends with delete*, and on Linux, where query is skipped, with extract.
                t += (count % 5) == 0 ? ",\n" : ", ";
            }
            t += h.name;
            if (h.dangerous) {
                t += "*";
            }
            ++count;
        }
        t += "\n";
        t += "\nUse: " + app +
             " command\n"
             "to show \"command\" help.\n\n"
             "Warning: Commands, marked with * (asterisk) does write on the HDD\n"
             "         and could cause corruption. Use with care.\n\n"
             "License: You are only allowed to use this program with a software\n"
             "         you legally own. Use at your own risk.\n";
    }
    // Comes after the complete list, for a command that was given but not found. One excluded by
    // platform or by without gets the same line as a misspelt one, and the name is repeated as it
    // was typed.
    if (!command.isNull()) {
        t += "\n" + cmd + ": unrecognized command.\n";
    }
    return t;
}

}  // namespace standin
