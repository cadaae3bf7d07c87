/*
 * Recognises failures by looking for fixed phrases anywhere in a text. The yes-or-no tests each
 * answer for one kind of failure, while FailureCause walks a table and gives short words for the
 * first entry that matches. Several phrases stand both in a test and in that table, so a changed
 * wording must be changed in both places.
 */
#include "interpret/FailureTexts.h"

#include <initializer_list>

namespace gantrel {

namespace {

bool ContainsAny(QStringView text, std::initializer_list<QStringView> texts) {
    for (const QStringView failure : texts) {
        if (text.contains(failure)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool SaysConsoleNotFound(QStringView text) {
    // 0.8.6 waits for TCP to give up, 0.9.2 for its own UDP timeout.
    return ContainsAny(text, {u"A connection attempt failed", u"Connection timed out",
                              u"Network communication timeout."});
}

bool SaysNotPs2Disk(QStringView text) {
    // A blank or foreign disk: the Windows words, and what the Linux builds say of its table.
    return ContainsAny(text, {u"not a PlayStation 2 HDD.", u"APA partition is broken; aborting."});
}

bool SaysDeviceNotReady(QStringView text) {
    return ContainsAny(text, {u"The device is not ready.", u"): No medium found"});
}

// The search minds case: "Playstation" here and "PlayStation" in the disk's phrase are different
// spellings, and each must stay as it is.
bool SaysNotPs2Disc(QStringView text) {
    return text.contains(u"not a Playstation CD-ROM/DVD-ROM.");
}

bool SaysBadIsofs(QStringView text) {
    return text.contains(u"bad ISOFS.");
}

// The leading "): " ties the phrase to the error number before it: "(17): File exists" matches,
// "File exists" alone does not.
bool SaysFileExists(QStringView text) {
    return ContainsAny(text, {u": The file exists.", u"): File exists"});
}

bool SaysNotEnoughSpace(QStringView text) {
    return ContainsAny(text, {u"not enough free space.", u"There is not enough space on the disk.",
                              u"): No space left on device"});
}

bool SaysParameterIncorrect(QStringView text) {
    return ContainsAny(text, {u"The parameter is incorrect.", u"): Invalid argument"});
}

bool SaysPermissionDenied(QStringView text) {
    return ContainsAny(text, {u"): Permission denied", u"): Access is denied."});
}

bool SaysInputOutputUnsupported(QStringView text) {
    return text.contains(u"Input or output is unsupported.");
}

bool SaysInterrupted(QStringView text) {
    return text.contains(u"Interrupted.");
}

std::optional<QString> FailureCause(QStringView text) {
    // The texts the tool prints on every build, then the system's in both families' words.
    struct Cause {
        // A list only points at its array. The braces below initialise each list in place, so the
        // array lives as long as the static table; a list copied in from a local one would dangle
        // on later calls.
        std::initializer_list<QStringView> texts;
        QStringView words;
    };
    static const Cause kCauses[] = {
        {{u"partition with such name already exists"},
         u"A game of that name is already on the disk"},
        {{u"partition not found"}, u"The game is not on the disk"},
        {{u"not a PlayStation 2 HDD.", u"APA partition is broken; aborting."}, u"Not a PS2 disk"},
        {{u"not a Playstation CD-ROM/DVD-ROM.", u"bad ISOFS."}, u"Not a PS2 game disc"},
        {{u"The device is not ready.", u"): No medium found"}, u"No disc in the drive"},
        {{u"A connection attempt failed", u"Connection timed out",
          u"Network communication timeout."},
         u"The console did not answer"},
        {{u"): No such file or directory", u"The system cannot find the file specified.",
          u"The system cannot find the path specified."},
         u"File not found"},
        {{u"): Permission denied", u"): Access is denied."}, u"Permission denied"},
        {{u"): Input/output error", u"The request could not be performed because of an I/O"},
         u"Read or write error"},
    };
    // Order decides when a text holds several phrases: with "partition not found" and "):
    // Input/output error" together, the answer is "The game is not on the disk".
    for (const Cause& cause : kCauses) {
        if (ContainsAny(text, cause.texts)) {
            return cause.words.toString();
        }
    }
    return std::nullopt;
}

}  // namespace gantrel
