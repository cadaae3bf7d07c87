/*
 * Checks how the kept English texts of a job, its Result and its task, are turned into the texts
 * shown. KnownResults() gathers the results, many of them from the code that writes them, and the
 * tests pass them through DisplayedResult() twice: with no translator, where nothing may change,
 * and with one that puts < and > around each text it translates. The marks then show which parts
 * were translated and which were passed on as they were. A new form of Result belongs in
 * KnownResults(), or these tests do not cover it.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "base/AppPaths.h"
#include "base/JobList.h"
#include "interpret/DiskCheck.h"
#include "interpret/GameTable.h"
#include "interpret/OutputInterpreter.h"
#include "interpret/RunState.h"
#include "interpret/TransferProgress.h"
#include "jobs/GameVerifier.h"
#include "jobs/JobTexts.h"
#include "support/MarkingTranslator.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

namespace {

// Each call starts from a fresh state with a single install under way and no jobs, so the outcome
// is read from the state and no end sees what an earlier one left.
QString UnexplainedEnd(const TransferEnd& end) {
    RunState state;
    state.transferActive = true;
    state.singleInstall = true;
    JobList jobs;
    EndOfTransferCheck(state, jobs, end);
    return state.transferOutcome;
}

// firstDifference is filled in for every kind, so a caller need not know which results mention it;
// words are passed only for Refused.
QString VerifyResult(VerifyOutcome::Kind kind, bool withOriginal, const QString& words = {}) {
    VerifyOutcome outcome;
    outcome.kind = kind;
    outcome.withOriginal = withOriginal;
    outcome.firstDifference = 4096;
    outcome.toolWords = words;
    return outcome.result();
}

// Checks the expectation against a table that holds the listed row alone, so a different title
// cannot be found in it.
QString DiskShows(const GameRow& listed, const ExpectedGame& expected, const QString& what) {
    GameTable table;
    table.games.append(listed);
    return CheckGameOnDisk(table, expected, what);
}

// Every Result the program writes, made where it can be by the code that writes it.
QStringList KnownResults() {
    const QString tool = ToolFileName();
    QStringList results = {u"Pending"_s,
                           u"Active"_s,
                           u"Aborted"_s,
                           u"Complete"_s,
                           u"Error (Must restart hdld_svr.elf)"_s,
                           u"Error (Folder not writable)"_s,
                           u"Error (Not run)"_s,
                           u"Error (No file written)"_s,
                           u"Error (File not replaced)"_s,
                           u"Not checked: the console did not answer"_s,
                           u"Not checked: the disk did not answer"_s,
                           u"Not checked: the disk could not be read"_s};
    // The transfer's failures, in the tool's words of every build.
    for (const QString& said :
         {u"Interrupted."_s, u"Input or output is unsupported."_s, u"x: The file exists."_s,
          u"not enough free space."_s, u"The parameter is incorrect."_s,
          u"partition with such name already exists"_s, u"partition not found"_s,
          u"not a PlayStation 2 HDD."_s, u"not a Playstation CD-ROM/DVD-ROM."_s,
          u"The device is not ready."_s, u"Connection timed out"_s,
          u"x (2): No such file or directory"_s, u"x (13): Permission denied"_s,
          u"x (5): Input/output error"_s}) {
        // A text that is not recognised is reported, and an empty string takes its place so that
        // the rest of the list is still built. ASSERT_TRUE cannot stand here, as it needs a
        // function that returns nothing.
        const std::optional<QString> result = TransferFailureResult(said);
        EXPECT_TRUE(result) << said.toStdString();
        results.append(result.value_or(QString()));
    }
    results.append(UnexplainedEnd({0, true, true, {}}));
    results.append(UnexplainedEnd({1, false, false, {}}));
    results.append(UnexplainedEnd({100, false, true, u"Usage:"_s}));
    results.append(UnexplainedEnd({0, false, true, {}}));
    {
        // Set up by hand because UnexplainedEnd() leaves the outcome at its default: here the
        // transfer already counts as Complete when its end arrives with 3.
        RunState state;
        state.transferActive = true;
        state.singleInstall = true;
        state.transferOutcome = u"Complete"_s;
        JobList jobs;
        EndOfTransferCheck(state, jobs, {3, false, true, {}});
        results.append(state.transferOutcome);
    }
    using Kind = VerifyOutcome::Kind;
    for (const bool original : {false, true}) {
        results.append(VerifyResult(Kind::Verified, original));
        results.append(VerifyResult(Kind::Differs, original));
        results.append(VerifyResult(Kind::Cancelled, original));
        results.append(VerifyResult(Kind::NoRoom, original));
        results.append(VerifyResult(Kind::NoFolder, original));
        results.append(VerifyResult(Kind::ImageUnreadable, original));
    }
    // Reasons that reach the result as toolWords though they are the program's own sentences. The
    // tool's name comes from ToolFileName(), not from a fixed spelling.
    for (const QString& words :
         QStringList{tool + u" could not be started"_s, tool + u" ended abnormally"_s,
                     tool + u" ended with exit code 2"_s, tool + u" has no \"extract\" command"_s,
                     tool + u" wrote no file"_s, u"the read-back could not be read"_s}) {
        results.append(VerifyResult(Kind::Refused, false, words));
    }
    // The expectations below are each at odds with this row: the title Other where only Game is
    // listed, or 2u where the flags are +1+3.
    const GameRow dvd{u"Game"_s, u"SLUS_200.62"_s, u"1.00GB"_s, u"DVD"_s, u"+1+3"_s, 1048576};
    results.append(DiskShows(dvd, {u"Other"_s, {}, {}, {}}, u"install"_s));
    results.append(DiskShows(dvd, {u"Other"_s, {}, {}, {}}, u"copy"_s));
    results.append(DiskShows(dvd, {u"Game"_s, 10, {}, {}}, u"install"_s));
    results.append(DiskShows(dvd, {u"Game"_s, {}, false, {}}, u"install"_s));
    results.append(DiskShows(dvd, {u"Game"_s, {}, true, 0u}, u"install"_s));
    results.append(DiskShows(dvd, {u"Game"_s, {}, true, 2u}, u"install"_s));
    // A copy, so that the row used above keeps its flags; this one has none where 5u is expected.
    GameRow plain = dvd;
    plain.flags.clear();
    results.append(DiskShows(plain, {u"Game"_s, {}, true, 5u}, u"install"_s));
    return results;
}

const QStringList kTasks = {u"Install"_s, u"Make ISO"_s, u"Backup to PC"_s, u"Copy to PS2"_s,
                            u"Copy to HDD"_s};

// Texts of no known form, and known forms around the tool's own words or a path.
const QStringList kOtherResults = {u"Something else"_s,
                                   u""_s,
                                   u"Error ()"_s,
                                   u"Error (open /tmp/50%/a.iso: weird thing %1)"_s,
                                   u"Complete (not verified: the tool said %2 no)"_s,
                                   u"complete"_s};

class JobTextsTest : public ::testing::Test {
protected:
    void mark() { QCoreApplication::installTranslator(&m_marking); }
    // Runs after each test, also after one that failed, so no later test sees marked texts. Where
    // mark() was not called, removing the translator does nothing.
    void TearDown() override { QCoreApplication::removeTranslator(&m_marking); }

private:
    test::MarkingTranslator m_marking;
};

}  // namespace

TEST_F(JobTextsTest, WithNoTranslationEveryTextIsShownAsKept) {
    // The two lists together: with no translation, a known form taken apart and put together again
    // must equal the text that was never recognised as one, letter for letter.
    for (const QString& result : KnownResults() + kOtherResults) {
        EXPECT_EQ(DisplayedResult(result), result);
    }
    for (const QString& task : kTasks + QStringList{u"Format"_s, u"install"_s}) {
        EXPECT_EQ(DisplayedTask(task), task);
    }
}

// A known form is translated, and what stands in it for the tool's words, a path, a title or a
// number comes back as it was: with the marks taken away, the kept text remains.
TEST_F(JobTextsTest, EveryKnownFormIsTranslatedAndKeepsItsParts) {
    mark();
    // The list is built with the translator already installed. A Result that its writer had
    // translated would hold marks itself and fail the last comparison, so this also shows that
    // results are kept in English.
    for (const QString& result : KnownResults()) {
        const QString shown = DisplayedResult(result);
        EXPECT_TRUE(shown.startsWith(u'<') && shown.endsWith(u'>'))
            << "not translated: " << result.toStdString();
        // Inside "Error (...)" and "Complete (not verified: ...)" stand the program's own
        // words here, never the tool's: translated too.
        for (const QString& frame : {u"Error ("_s, u"Complete (not verified: "_s}) {
            // The second < must follow the frame at once: "Error (Not run)" has to begin as
            // "<Error (<Not run". A reason that was put in untranslated would lack it.
            if (result.startsWith(frame)) {
                EXPECT_TRUE(shown.startsWith(u'<' + frame + u'<'))
                    << "not translated inside: " << result.toStdString();
            }
        }
        // Taking away every mark must give back the kept text, which shows that no number, title
        // or flag was lost or moved when the parts were put into the translated form.
        QString unmarked = shown;
        unmarked.remove(u'<').remove(u'>');
        EXPECT_EQ(unmarked, result);
    }
    for (const QString& task : kTasks) {
        EXPECT_EQ(DisplayedTask(task), QString(u'<' + task + u'>'));
    }
}

TEST_F(JobTextsTest, TheToolsWordsAndTheNumbersAreNotTranslated) {
    mark();
    const QString tool = ToolFileName();
    // The outer marks belong to the frame, the inner ones to a reason the program knows. Words of
    // the tool get no inner marks, and a %1, %2 or 50% in them stays as it is instead of being
    // taken for a place to fill in. "Error ()" has nothing inside and gets no marks at all.
    const struct {
        QString kept;
        QString shown;
    } cases[] = {
        {u"Error (Insufficient disk space)"_s, u"<Error (<Insufficient disk space>)>"_s},
        {u"Error ("_s + tool + u" printed nothing)"_s,
         u"<Error (<"_s + tool + u" printed nothing>)>"_s},
        {u"Error (Ended with exit code 3)"_s, u"<Error (<Ended with exit code 3>)>"_s},
        {u"Error (open /tmp/50%/a.iso: weird thing %1)"_s,
         u"<Error (open /tmp/50%/a.iso: weird thing %1)>"_s},
        {u"Complete (not verified: the tool said %2 no)"_s,
         u"<Complete (not verified: the tool said %2 no)>"_s},
        {u"Complete (not verified: no room for the read-back)"_s,
         u"<Complete (not verified: <no room for the read-back>)>"_s},
        {u"On the disk with flags +1+3, not +2"_s, u"<On the disk with flags +1+3, not +2>"_s},
        {u"Something else"_s, u"Something else"_s},
        {u"Error ()"_s, u"Error ()"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DisplayedResult(c.kept), c.shown);
    }
    // Format is not among the known tasks, so it stays unmarked even with the translator
    // installed.
    EXPECT_EQ(DisplayedTask(u"Format"_s), u"Format"_s);
    // The reason is asked for here without its frame: a known one is marked as a whole, exit code
    // included, and any other comes back unchanged.
    EXPECT_EQ(DisplayedVerifyReason(tool + u" ended with exit code 2"_s),
              QString(u'<' + tool + u" ended with exit code 2>"_s));
    EXPECT_EQ(DisplayedVerifyReason(u"open: 50% done"_s), u"open: 50% done"_s);
}
