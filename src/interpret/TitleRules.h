#pragma once

#include <QList>
#include <QString>

// How the tool keeps a game's title and names the partition the game lives in, so that the
// windows can show what a title becomes, and which games would clash, before a job runs.
namespace gantrel {

// The tool keeps at most this many bytes of a title (as it receives it: UTF-8) and drops the
// rest without a word.
constexpr int kMaxTitleBytes = 64;

struct KeptTitle {
    QString kept;   // what the tool keeps, ending before the character that would pass 64 bytes
    QString cut;    // the rest; empty when nothing is cut
    int bytes = 0;  // UTF-8 length of the whole title as typed
};

// `kept` followed by `cut` is `typed` again; the cut never falls inside a character.
KeptTitle TitleAsKept(const QString& typed);

// The two ways builds of the tool name a game's partition.
enum class ToolGeneration {
    Classic,  // 0.8.6 and before: "PP.HDL." and the title
    Newer,    // 0.9.2 and after: "PP.", the startup file, ".HDL." and the title
};

// From the version the usage text names: "0.8.6", "0.9.2", "0.9.2-beta" (the numbers decide,
// what follows them does not). From 0.9.2 on the newer naming; an earlier, empty or unreadable
// version counts as classic, the naming the program has always known.
ToolGeneration GenerationOf(const QString& version);

// The partition id the tool makes when it installs `title` with the startup file `startup`
// ("SLUS_123.45"). It works on the title's UTF-8 bytes: the first 24 (classic) or 13 (newer)
// are taken, and every byte other than an ASCII letter, a digit, a blank or a dot becomes "_",
// so a letter outside ASCII gives one "_" per byte.
//
// Empty when it cannot be told in advance: for the newer generation, a startup that has not
// the shape ABCD_123.45 (an empty one makes the tool read it from the disc), or a title whose
// first or second character is "_", which that build names another way.
QString PartitionId(const QString& title, const QString& startup, ToolGeneration generation);

// A game as the clash check sees it: one a job would install, or one already on a disk.
struct PlannedTitle {
    QString target;   // the disk or console it goes to or is on
    QString title;    // as typed, or as the tool lists it
    QString startup;  // "SLUS_123.45"; empty when not known
    QString label;    // who it is in a message: "job 3", "the game on the disk"
};

enum class ClashKind {
    SameTitle,      // the tool takes one for the other when a command names it by title
    SamePartition,  // the tool refuses the install: "partition with such name already exists"
};

struct TitleClash {
    int first = 0;  // indexes into the planned games followed by the ones on the targets
    int second = 0;
    ClashKind kind = ClashKind::SameTitle;
    QString reason;  // one plain sentence for the user
};

// The clashes among games on the same target (targets compare exactly): between two planned
// games, taken in the order they run, and between a planned game and one already there; the
// games already there are never checked against each other. Titles are compared as kept,
// without regard to case. Partition ids are compared without regard to case too, as the tool
// looks them up; an empty id never clashes. A pair gives at most one clash, SamePartition
// before SameTitle, since that one stops the install.
//
// The ids of the games already there are worked out like those of the planned ones, which
// holds for games the same generation installed.
QList<TitleClash> FindTitleClashes(const QList<PlannedTitle>& planned,
                                   const QList<PlannedTitle>& onTargets, ToolGeneration generation);

}  // namespace gantrel
