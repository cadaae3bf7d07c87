/*
 * Checks what a title and a partition id become on a target, and which games clash there. Titles
 * are cut to a byte limit, ids are built from title, startup and tool generation, and the clash
 * search compares games by both. Each test walks a table of cases, with small builders to keep the
 * rows short. Clashes are checked twice: one test compares index pairs and kinds, the other the
 * sentence given as the reason.
 */
#include <gtest/gtest.h>

#include "interpret/TitleRules.h"
#include "support/QtPrinters.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

namespace {

// Characters of several UTF-8 bytes, so that the cut at 64 bytes can be made to fall inside one.
const QString kE = u"\u00e9"_s;             // é: two bytes
const QString kNichi = u"\u65e5"_s;         // 日: three bytes
const QString kSmile = u"\U0001F600"_s;     // 😀: four bytes, two UTF-16 units
const QString kStartup = u"SLUS_123.45"_s;  // the newer generation's ids need one

// Each letter is one UTF-8 byte, so the count is also the length in bytes.
QString A(int count) {
    return QString(count, u'a');
}

// All four values are strings filled in by position, so two swapped arguments would still compile.
PlannedTitle Game(const QString& target, const QString& title, const QString& startup,
                  const QString& label) {
    return {target, title, startup, label};
}

// "0 1 title": the indexes and the kind, for comparing whole lists.
QStringList Brief(const QList<TitleClash>& clashes) {
    // The order of the clashes is kept, so comparing these lists also checks the order in which
    // they are reported. The reason is left out, as it has a test of its own.
    QStringList brief;
    for (const TitleClash& clash : clashes) {
        brief.append(QString::number(clash.first) + u' ' + QString::number(clash.second) +
                     (clash.kind == ClashKind::SameTitle ? u" title"_s : u" partition"_s));
    }
    return brief;
}

}  // namespace

// The limit counts UTF-8 bytes, not characters. A character that would cross it is left out whole,
// so less than 64 bytes may be kept: 61 letters and a four-byte character make 65 bytes, and only
// the 61 letters stay.
TEST(TitleRulesTest, KeepsAtMost64BytesAndNoHalfCharacter) {
    struct Case {
        QString typed;
        QString kept;
        // The length of the title as typed, not as kept: 64 letters and "XYZ" give 67.
        int bytes;
    };
    const Case cases[] = {
        {u""_s, u""_s, 0},
        {u"Ico"_s, u"Ico"_s, 3},
        {A(64), A(64), 64},
        {A(64) + u"XYZ"_s, A(64), 67},
        {A(62) + kE, A(62) + kE, 64},
        {A(63) + kE, A(63), 65},
        {QString(kE).repeated(33), QString(kE).repeated(32), 66},
        {A(61) + kNichi + u'x', A(61) + kNichi, 65},
        {A(62) + kNichi + kNichi, A(62), 68},
        {A(60) + kSmile + u'b', A(60) + kSmile, 65},
        {A(61) + kSmile, A(61), 65},
    };
    for (const Case& c : cases) {
        const KeptTitle title = TitleAsKept(c.typed);
        EXPECT_EQ(title.kept, c.kept) << qPrintable(c.typed);
        // The two parts joined must give the typed title back, so nothing is lost or doubled at
        // the cut.
        EXPECT_EQ(title.kept + title.cut, c.typed);
        EXPECT_EQ(title.bytes, c.bytes) << qPrintable(c.typed);
        EXPECT_EQ(title.bytes, c.typed.toUtf8().size());
        EXPECT_LE(title.kept.toUtf8().size(), kMaxTitleBytes);
    }
}

TEST(TitleRulesTest, GenerationFromVersion) {
    struct Case {
        QString version;
        ToolGeneration generation;
    };
    const Case cases[] = {
        {u"0.8.6"_s, ToolGeneration::Classic},    {u"0.9.2"_s, ToolGeneration::Newer},
        {u"0.9.2-beta"_s, ToolGeneration::Newer}, {u"0.9.3"_s, ToolGeneration::Newer},
        {u"0.10.0"_s, ToolGeneration::Newer},     {u"1.0"_s, ToolGeneration::Newer},
        {u"0.9.1"_s, ToolGeneration::Classic},    {u"0.9"_s, ToolGeneration::Classic},
        {u""_s, ToolGeneration::Classic},         {u"unknown"_s, ToolGeneration::Classic},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GenerationOf(c.version), c.generation) << qPrintable(c.version);
    }
}

// The classic id is "PP.HDL." and the title; the newer one puts the startup in between, with its
// "_" turned into "-" and its point dropped. In the title, letters, digits, blanks, points and
// underscores stay, and other bytes become "_" one by one, so the two bytes of "é" give
// "Pok__mon". The startup's case is kept, as "slus_123.45" shows.
TEST(TitleRulesTest, PartitionIds) {
    struct Case {
        ToolGeneration generation;
        QString title;
        QString startup;
        QString id;
    };
    const ToolGeneration classic = ToolGeneration::Classic;
    const ToolGeneration newer = ToolGeneration::Newer;
    const Case cases[] = {
        {classic, u"Ico"_s, u""_s, u"PP.HDL.Ico"_s},
        {classic, u"Ico"_s, u"SCES_507.60"_s, u"PP.HDL.Ico"_s},
        {classic, u""_s, u""_s, u"PP.HDL."_s},
        {classic, u"Final Fantasy X International"_s, u""_s, u"PP.HDL.Final Fantasy X Internat"_s},
        {classic, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s, u""_s, u"PP.HDL.ABCDEFGHIJKLMNOPQRSTUVWX"_s},
        {classic, u"Ratchet & Clank: Going Commando"_s, u""_s,
         u"PP.HDL.Ratchet _ Clank_ Going C"_s},
        {classic, u"Half-Life\t2_v1.1"_s, u""_s, u"PP.HDL.Half_Life_2_v1.1"_s},
        {classic, u"Pok"_s + kE + u"mon"_s, u""_s, u"PP.HDL.Pok__mon"_s},
        // The 24th byte is the first of "é".
        {classic, A(23) + kE, u""_s, u"PP.HDL."_s + A(23) + u'_'},
        {classic, u"_Test"_s, u""_s, u"PP.HDL._Test"_s},

        {newer, u"My DVD Game"_s, kStartup, u"PP.SLUS-12345.HDL.My DVD Game"_s},
        {newer, u"Final Fantasy X International"_s, u"SLUS_203.12"_s,
         u"PP.SLUS-20312.HDL.Final Fantasy"_s},
        {newer, u"Ratchet & Clank"_s, u"SCUS_972.68"_s, u"PP.SCUS-97268.HDL.Ratchet _ Cla"_s},
        {newer, u"Pok"_s + kE + u"mon"_s, u"slus_123.45"_s, u"PP.slus-12345.HDL.Pok__mon"_s},
        {newer, A(12) + kE, kStartup, u"PP.SLUS-12345.HDL."_s + A(12) + u'_'},
        {newer, u"AB_Test"_s, kStartup, u"PP.SLUS-12345.HDL.AB_Test"_s},
        // Startups without the shape ABCD_123.45: the id cannot be told.
        {newer, u"Ico"_s, u""_s, u""_s},
        {newer, u"Ico"_s, u"SLUS-123.45"_s, u""_s},
        {newer, u"Ico"_s, u"SLUS_12345"_s, u""_s},
        {newer, u"Ico"_s, u"SLUS_123.456"_s, u""_s},
        {newer, u"Ico"_s, u"SLU1_123.45"_s, u""_s},
        {newer, u"Ico"_s, u"SLUS_12A.45"_s, u""_s},
        {newer, u"Ico"_s, u" SLUS_123.45"_s, u""_s},
        {newer, u"Ico"_s, u"\u00c4BCD_123.45"_s, u""_s},
        // A "_" first or second: named another way.
        {newer, u"_Test"_s, kStartup, u""_s},
        {newer, u"A_Test"_s, kStartup, u""_s},
    };
    for (const Case& c : cases) {
        const QString id = PartitionId(c.title, c.startup, c.generation);
        EXPECT_EQ(id, c.id) << qPrintable(c.title) << " " << qPrintable(c.startup);
        // The classic prefix takes 7 characters and leaves 24 for the title; "PP.SLUS-12345.HDL."
        // takes 18 and leaves 13. Both come to 31.
        EXPECT_LE(id.size(), 31);
    }
}

// Only games on the same target can clash, and targets are compared exactly, so "HDD1:" is not
// "hdd1:". Ids and titles are compared without regard to case. A pair is reported once, as a
// partition clash if the ids match and otherwise as a title clash.
TEST(TitleRulesTest, ClashesOnTheSameTarget) {
    const QString hdd = u"hdd1:"_s;
    const QString net = u"192.168.0.10"_s;
    // This fills the whole kept title, so the "(Disc 1)" and "(Disc 2)" added to it are cut off
    // and the two titles become equal.
    const QString longTitle = A(64);
    struct Case {
        const char* what;
        ToolGeneration generation;
        QList<PlannedTitle> planned;
        // Numbered on from the planned games: with two planned, "0 3" pairs the first planned game
        // with the second one here. Two games that are both already there are not reported against
        // each other.
        QList<PlannedTitle> onTargets;
        QStringList clashes;
    };
    const ToolGeneration classic = ToolGeneration::Classic;
    const ToolGeneration newer = ToolGeneration::Newer;
    // Two empty ids must not count as equal. In the last row "_Test" and "_Test 2" both have none
    // and do not clash, while "Final Fantasy X" and "final fantasy x" clash by title alone.
    const Case cases[] = {
        {"title in other case, ids apart",
         newer,
         {Game(hdd, u"Ico"_s, u"SCES_507.60"_s, u"job 1"_s),
          Game(hdd, u"ICO"_s, u"SCUS_971.13"_s, u"job 2"_s)},
         {},
         {u"0 1 title"_s}},
        {"title in other case, ids alike but for case",
         classic,
         {Game(hdd, u"Ico"_s, u""_s, u"job 1"_s), Game(hdd, u"ICO"_s, u""_s, u"job 2"_s)},
         {},
         {u"0 1 partition"_s}},
        {"titles alike in their first 64 bytes",
         newer,
         {Game(hdd, longTitle + u" (Disc 1)"_s, u"SLES_111.11"_s, u"job 1"_s),
          Game(hdd, longTitle + u" (Disc 2)"_s, u"SLES_222.22"_s, u"job 2"_s)},
         {},
         {u"0 1 title"_s}},
        {"titles alike in their first 24 characters",
         classic,
         {Game(hdd, u"Final Fantasy X International"_s, u""_s, u"job 1"_s),
          Game(hdd, u"Final Fantasy X Internat. (Disc 2)"_s, u""_s, u"job 2"_s),
          Game(hdd, u"Ratchet & Clank"_s, u""_s, u"job 3"_s),
          Game(hdd, u"Ratchet + Clank"_s, u""_s, u"job 4"_s)},
         {},
         {u"0 1 partition"_s, u"2 3 partition"_s}},
        {"same startup, titles alike in their first 13 characters",
         newer,
         {Game(hdd, u"Final Fantasy X"_s, u"SLUS_203.12"_s, u"job 1"_s),
          Game(hdd, u"Final Fantasy XII"_s, u"SLUS_203.12"_s, u"job 2"_s),
          Game(hdd, u"Final Fantasy X-2"_s, u"SLUS_206.72"_s, u"job 3"_s)},
         {},
         {u"0 1 partition"_s}},
        {"other targets",
         classic,
         {Game(hdd, u"Ico"_s, u""_s, u"job 1"_s), Game(net, u"Ico"_s, u""_s, u"job 2"_s),
          Game(u"HDD1:"_s, u"Ico"_s, u""_s, u"job 3"_s)},
         {Game(net, u"ICO"_s, u""_s, u"the game on the console"_s)},
         {u"1 3 partition"_s}},
        {"planned against the games there",
         newer,
         {Game(hdd, u"Ico"_s, u"SCES_507.60"_s, u"job 1"_s),
          Game(hdd, u"Okami"_s, u"SLUS_215.15"_s, u"job 2"_s)},
         {Game(hdd, u"Shadow of the Colossus"_s, u"SCES_533.26"_s, u"a game on the disk"_s),
          Game(hdd, u"ico"_s, u"SCUS_971.13"_s, u"a game on the disk"_s),
          Game(hdd, u"Okami"_s, u"SLUS_215.15"_s, u"a game on the disk"_s)},
         {u"0 3 title"_s, u"1 4 partition"_s}},
        {"the games there among themselves",
         classic,
         {Game(hdd, u"Ico"_s, u""_s, u"job 1"_s), Game(net, u"Okami"_s, u""_s, u"job 2"_s)},
         {Game(hdd, u"Ico"_s, u""_s, u"a game on the disk"_s),
          Game(hdd, u"Ico"_s, u""_s, u"a game on the disk"_s),
          Game(net, u"Rez"_s, u""_s, u"a game on the console"_s),
          Game(net, u"Rez"_s, u""_s, u"a game on the console"_s)},
         {u"0 2 partition"_s, u"0 3 partition"_s}},
        {"empty ids",
         newer,
         {Game(hdd, u"Final Fantasy X"_s, u""_s, u"job 1"_s),
          Game(hdd, u"Final Fantasy XII"_s, u""_s, u"job 2"_s),
          Game(hdd, u"_Test"_s, kStartup, u"job 3"_s),
          Game(hdd, u"_Test 2"_s, kStartup, u"job 4"_s),
          Game(hdd, u"final fantasy x"_s, u""_s, u"job 5"_s)},
         {Game(hdd, u"Final Fantasy XII"_s, u"SLUS_213.12"_s, u"a game on the disk"_s)},
         {u"0 4 title"_s, u"1 5 title"_s}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Brief(FindTitleClashes(c.planned, c.onTargets, c.generation)), c.clashes)
            << c.what;
    }
}

// The wording depends on three things: whether titles or partition names clash, whether they are
// equal or differ in case, and whether the other game is planned or already there. The eight rows
// cover each combination once.
TEST(TitleRulesTest, ReasonsNameTheGamesAndTheTarget) {
    const QString hdd = u"hdd1:"_s;
    const QString console = u"127.0.0.1"_s;
    // Labels go into the sentence as given, except that one at its start gets a capital: "job 3"
    // becomes "Job 3".
    const QString onDisk = u"the game on the disk"_s;
    struct Case {
        ToolGeneration generation;
        QList<PlannedTitle> planned;
        QList<PlannedTitle> onTargets;
        QString reason;
    };
    const ToolGeneration classic = ToolGeneration::Classic;
    const ToolGeneration newer = ToolGeneration::Newer;
    // In the title rows the startups differ or are empty, so no matching id can turn the clash
    // into a partition one. The last row gives both games the same startup and so gets the
    // partition wording. Of two planned jobs, the later in the list is the one said not to be
    // installed.
    const Case cases[] = {
        {newer,
         {Game(console, u"Ico"_s, u"SCES_507.60"_s, u"job 3"_s),
          Game(console, u"Ico"_s, u"SCUS_971.13"_s, u"job 5"_s)},
         {},
         u"Job 3 and job 5 would both be called \"Ico\" on 127.0.0.1, and the tool cannot tell "
         u"them apart."_s},
        {newer,
         {Game(console, u"Ico"_s, u"SCES_507.60"_s, u"job 3"_s),
          Game(console, u"ICO"_s, u"SCUS_971.13"_s, u"job 5"_s)},
         {},
         u"Job 3 and job 5 would be called \"Ico\" and \"ICO\" on 127.0.0.1, and the tool, which "
         u"ignores case, cannot tell them apart."_s},
        {newer,
         {Game(hdd, u"Ico"_s, u"SCES_507.60"_s, u"job 2"_s)},
         {Game(hdd, u"Ico"_s, u"SCUS_971.13"_s, onDisk)},
         u"Job 2 would be called \"Ico\" on hdd1:, as the game on the disk already is, and the "
         u"tool cannot tell them apart."_s},
        {newer,
         {Game(hdd, u"ICO"_s, u""_s, u"job 2"_s)},
         {Game(hdd, u"Ico"_s, u""_s, onDisk)},
         u"Job 2 would be called \"ICO\" on hdd1:, and the game on the disk is called \"Ico\": "
         u"the tool ignores case and cannot tell them apart."_s},
        {classic,
         {Game(hdd, u"Final Fantasy X International"_s, u""_s, u"job 1"_s),
          Game(hdd, u"Final Fantasy X Internat. (Disc 2)"_s, u""_s, u"job 4"_s)},
         {},
         u"Job 1 and job 4 would both get the partition name PP.HDL.Final Fantasy X Internat on "
         u"hdd1:, so the tool will not install job 4."_s},
        {classic,
         {Game(hdd, u"Ico"_s, u""_s, u"job 1"_s), Game(hdd, u"ICO"_s, u""_s, u"job 4"_s)},
         {},
         u"Job 1 and job 4 would get the partition names PP.HDL.Ico and PP.HDL.ICO on hdd1:, and "
         u"the tool, which ignores case, will not install job 4."_s},
        {classic,
         {Game(hdd, u"Final Fantasy X Internat."_s, u""_s, u"job 2"_s)},
         {Game(hdd, u"Final Fantasy X International"_s, u""_s,
               u"\"Final Fantasy X International\""_s)},
         u"Job 2 would get the partition name PP.HDL.Final Fantasy X Internat on hdd1:, which "
         u"\"Final Fantasy X International\" already has, so the tool will not install job 2."_s},
        {newer,
         {Game(hdd, u"ICO"_s, u"SCES_507.60"_s, u"job 2"_s)},
         {Game(hdd, u"Ico"_s, u"SCES_507.60"_s, onDisk)},
         u"Job 2 would get the partition name PP.SCES-50760.HDL.ICO on hdd1:, and the game on the "
         u"disk has PP.SCES-50760.HDL.Ico: the tool ignores case and will not install job 2."_s},
    };
    for (const Case& c : cases) {
        const QList<TitleClash> clashes = FindTitleClashes(c.planned, c.onTargets, c.generation);
        // Must be an ASSERT, as the next line reads the first clash and the list could be empty. A
        // failure ends the test, so later rows are not tried.
        ASSERT_EQ(clashes.size(), 1) << qPrintable(c.reason);
        EXPECT_EQ(clashes[0].reason, c.reason);
    }
}
