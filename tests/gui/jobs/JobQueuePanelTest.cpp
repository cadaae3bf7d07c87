#include <gtest/gtest.h>

#include <QStyle>
#include <QTest>
#include <QTranslator>

#include "base/AppPaths.h"
#include "base/JobList.h"
#include "exec/CommandLine.h"
#include "interpret/OutputInterpreter.h"
#include "jobs/JobListDelegate.h"
#include "support/MarkingTranslator.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

namespace {

class JobQueuePanelTest : public test::ProgramFixture {
protected:
    // Runs before each test, so every test begins with the queue option chosen and its own started
    // program.
    void SetUp() override {
        start();
        ui().optJobQueue->click();
    }
    QTreeView& list() { return *jobsUi().lstJob; }
    // Reports the state of the Start button and checks on the way that Remove and Clear share it.
    // The checks are non-fatal: if the three disagree, the test fails but still gets Start's state
    // back.
    bool buttonsEnabled() {
        const bool start = jobsUi().cmdStart->isEnabled();
        EXPECT_EQ(jobsUi().cmdRemove->isEnabled(), start);
        EXPECT_EQ(jobsUi().cmdClear->isEnabled(), start);
        return start;
    }
    // The seven texts fill the columns after Result, in column order from Task to Flags; the list
    // itself supplies the Result, "Pending". Returns the new row's number, counted from 1.
    int addJob(const QString& name, const QString& commandLine) {
        return context.jobs.AddJob({u"Copy to HDD"_s, u"a"_s, u"b"_s, name, {}, {}, {}},
                                   commandLine);
    }
    // Rows count from 1 here and in the list's own calls, but from 0 in model indexes, so row 2 is
    // index 1. The rectangle is in viewport coordinates, which is why the events go to the
    // viewport and not to the view.
    void pressOn(int row, Qt::MouseButton button) {
        const QRect cell = list().visualRect(context.jobs.index(row - 1, 0));
        QTest::mousePress(list().viewport(), button, {}, cell.center());
        QTest::mouseRelease(list().viewport(), button, {}, cell.center());
    }
    // Aims three pixels above the viewport's lower edge, which lies beside the rows only while the
    // queue is short. There is no release: the press alone has to bring up the editor.
    void pressBelowTheRows(Qt::MouseButton button) {
        const QPoint below(10, list().viewport()->height() - 3);
        QTest::mousePress(list().viewport(), button, {}, below);
    }
    QStringList row(int number) {
        QStringList texts;
        // Relies on Result being the first column and ColumnCount standing one past the last.
        for (int c = JobList::Result; c < JobList::ColumnCount; ++c) {
            texts.append(context.jobs.text(number, static_cast<JobList::Column>(c)));
        }
        return texts;
    }
};

}  // namespace

TEST_F(JobQueuePanelTest, TheColumnsAndTheirWidths) {
    const QStringList headers = {u"Result"_s, u"Task"_s,    u"Source"_s, u"Destination"_s,
                                 u"Name"_s,   u"Startup"_s, u"Type"_s,   u"Flags"_s};
    // Widths in twips, 15 to a pixel. Adding 7 before the integer division rounds to the nearest
    // pixel: 1000 gives 1007 / 15 = 67, and 1100 gives 1107 / 15 = 73.
    const int twips[] = {1000, 1125, 1100, 1375, 1700, 1200, 900, 1000};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(context.jobs.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(),
                  headers[c]);
        // The designed width, or more where a Task, a short Result, a startup file or a
        // media type needs it to show whole.
        const int designed = (twips[c] + 7) / 15;
        if (c == JobList::Result || c == JobList::Task || c == JobList::Startup ||
            c == JobList::Type) {
            EXPECT_GE(list().columnWidth(c), designed);
        } else {
            EXPECT_EQ(list().columnWidth(c), designed);
        }
    }
    const QFontMetrics metrics = list().fontMetrics();
    for (const QString& task :
         {u"Install"_s, u"Make ISO"_s, u"Backup to PC"_s, u"Copy to PS2"_s, u"Copy to HDD"_s}) {
        EXPECT_LT(metrics.horizontalAdvance(task), list().columnWidth(JobList::Task))
            << qPrintable(task);
    }
    for (const QString& result : {u"Pending"_s, u"Complete"_s, u"Aborted"_s}) {
        EXPECT_LT(metrics.horizontalAdvance(result), list().columnWidth(JobList::Result))
            << qPrintable(result);
    }
    EXPECT_FALSE(buttonsEnabled()) << "nothing to run yet";
    // A startup file's name and a media type show whole in their cells, inside the margins
    // the item view keeps on either side of a cell's text.
    const int textMargin =
        list().style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list()) + 1;
    const std::pair<int, QString> whole[] = {{JobList::Startup, u"SLUS_215.15"_s},
                                             {JobList::Type, u"DVD-ROM"_s},
                                             {JobList::Type, u"CD-ROM"_s}};
    for (const auto& [column, text] : whole) {
        EXPECT_LE(metrics.horizontalAdvance(text) + 2 * textMargin, list().columnWidth(column))
            << qPrintable(text);
    }
    EXPECT_LE(list().header()->length(), list().viewport()->width())
        << "the columns still fit the list without a scroll bar";
}

TEST_F(JobQueuePanelTest, TheHintSaysHowToViewOrEditACommandLine) {
    EXPECT_EQ(jobsUi().lblJobHint->text(),
              u"Right mouse-click to view and/or edit the command-line used for the selected "
              u"job."_s);
}

TEST_F(JobQueuePanelTest, AppendingEnablesTheButtonsAndEmptyingDisablesThem) {
    EXPECT_EQ(addJob(u"c"_s, u"inject_dvd hdd1: c a"_s), 1);
    EXPECT_EQ(row(1),
              (QStringList{u"Pending"_s, u"Copy to HDD"_s, u"a"_s, u"b"_s, u"c"_s, {}, {}, {}}));
    EXPECT_TRUE(buttonsEnabled());
    EXPECT_EQ(addJob(u"d"_s, u"inject_dvd hdd1: d a"_s), 2);

    // No current row, or one not selected: nothing goes.
    list().selectionModel()->clear();
    jobsUi().cmdRemove->click();
    EXPECT_EQ(context.jobs.count(), 2);
    // NoUpdate makes row 1 current without selecting it, the second case: Remove must look at the
    // selection and not just at the current index.
    list().selectionModel()->setCurrentIndex(context.jobs.index(0, 0),
                                             QItemSelectionModel::NoUpdate);
    jobsUi().cmdRemove->click();
    EXPECT_EQ(context.jobs.count(), 2);

    pressOn(1, Qt::LeftButton);
    jobsUi().cmdRemove->click();
    // Fatal, because the next line reads row 1. Job "d" was row 2 and has moved up, so row numbers
    // do not stay with a job after a removal.
    ASSERT_EQ(context.jobs.count(), 1);
    EXPECT_EQ(context.jobs.text(1, JobList::Name), u"d"_s);
    EXPECT_TRUE(buttonsEnabled());

    pressOn(1, Qt::LeftButton);
    jobsUi().cmdRemove->click();
    EXPECT_EQ(context.jobs.count(), 0);
    EXPECT_FALSE(buttonsEnabled());

    // A queue whose jobs have all completed clears without a question.
    addJob(u"e"_s, u"x"_s);
    addJob(u"f"_s, u"y"_s);
    context.jobs.setResult(1, u"Complete"_s);
    // A Result that goes on after "Complete" still counts as completed, so a plain comparison with
    // that word would wrongly bring up the question.
    context.jobs.setResult(2, u"Complete (verified)"_s);
    jobsUi().cmdClear->click();
    EXPECT_EQ(context.jobs.count(), 0);
    EXPECT_FALSE(buttonsEnabled());
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

TEST_F(JobQueuePanelTest, ClearingJobsNotYetCompletedAsksFirst) {
    addJob(u"a"_s, u"x"_s);
    addJob(u"b"_s, u"y"_s);
    addJob(u"c"_s, u"z"_s);
    context.jobs.setResult(1, u"Complete"_s);
    // A failed job counts as not completed, as does the third, still pending: with row 1 complete,
    // the question must speak of 2 jobs out of 3.
    context.jobs.setResult(2, u"Failed"_s);

    dialogs.answerMessage(MessageAnswer::No);
    jobsUi().cmdClear->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0],
              u"2 jobs of the queue have not been completed. Clear the job queue anyway? "
              u"They cannot be brought back."_s);
    EXPECT_EQ(context.jobs.count(), 3) << "No keeps every job";
    EXPECT_TRUE(buttonsEnabled());

    dialogs.answerMessage(MessageAnswer::Yes);
    jobsUi().cmdClear->click();
    EXPECT_EQ(context.jobs.count(), 0);
    EXPECT_FALSE(buttonsEnabled());
}

TEST_F(JobQueuePanelTest, ARightClickViewsAndEditsTheCommandLine) {
    pressBelowTheRows(Qt::RightButton);
    EXPECT_TRUE(dialogs.asked().isEmpty()) << "an empty list has nothing to edit";

    addJob(u"c"_s, u"inject_dvd hdd1: c a"_s);
    addJob(u"d"_s, u"inject_dvd hdd1: d a"_s);
    pressOn(2, Qt::LeftButton);
    EXPECT_TRUE(dialogs.asked().isEmpty()) << "the left button edits nothing";

    dialogs.answerInput(u"  inject_dvd hdd2: d a  "_s);
    pressOn(2, Qt::RightButton);
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].prompt, u"Make changes and click OK to save."_s);
    EXPECT_EQ(dialogs.asked()[0].title, u"Edit command"_s);
    EXPECT_EQ(dialogs.asked()[0].defaultText, u"inject_dvd hdd1: d a"_s);
    EXPECT_EQ(context.jobs.commandLine(2), u"  inject_dvd hdd2: d a  "_s) << "kept as typed";
    // Only the stored line changes. The edit names hdd2:, yet Destination still reads "b", since
    // the columns are not worked out again from the command line.
    EXPECT_EQ(context.jobs.text(2, JobList::Destination), u"b"_s) << "the row is as it was";

    // Blanks only, or Cancel: the line stays.
    dialogs.answerInput(u"   "_s);
    pressOn(2, Qt::RightButton);
    // An empty optional stands for Cancel, as distinct from an accepted text of blanks.
    dialogs.answerInput(std::nullopt);
    pressOn(2, Qt::RightButton);
    EXPECT_EQ(context.jobs.commandLine(2), u"  inject_dvd hdd2: d a  "_s);

    // A click beside the rows edits the current row.
    dialogs.answerInput(u"dump cd0: x.iso"_s);
    // Row 2 is still current from the earlier presses, so it takes the new line and row 1 keeps
    // its own.
    pressBelowTheRows(Qt::RightButton);
    EXPECT_EQ(context.jobs.commandLine(2), u"dump cd0: x.iso"_s);
    EXPECT_EQ(context.jobs.commandLine(1), u"inject_dvd hdd1: c a"_s);
}

// A command line edited into something the tool cannot take fails as the tool answers.
TEST_F(JobQueuePanelTest, AnEditedLineThatDoesNotParseFailsItsJob) {
    test::StandInState world;
    world.addConsole(u"127.0.0.1"_s, 8192);
    world.save(env.statePath());
    addJob(u"c"_s, u"inject_dvd 127.0.0.1 \"c a"_s);  // the quote is never closed
    // Sets by hand what a queue run would have set, so that the gateway's outcome is written to
    // row 1 without the runner or its status window.
    RunState& state = runState();
    state.transferActive = true;
    state.currentJob = 1;
    state.commandFinished = false;
    context.jobs.setResult(1, u"Active"_s);
    main().gateway().HDL_Command(context.jobs.commandLine(1));
    state.transferActive = false;
    // The unclosed quote runs to the end of the line, so the rest becomes the single argument "c
    // a". The tool is still started, once, with three arguments, and the failure comes from its
    // answer.
    EXPECT_EQ(env.toolRuns(), (QList<QStringList>{{u"inject_dvd"_s, u"127.0.0.1"_s, u"c a"_s}}));
    EXPECT_EQ(context.jobs.result(1),
              u"Error ("_s + ToolFileName() + u" did not take the command line)"_s)
        << "the tool printed its help";
}

// The Task and the Result are kept in English (jobs.json is written from the list) and shown in
// the user's language; the tool's words in a Result and the other columns as they are.
TEST_F(JobQueuePanelTest, TheRowsShowTheTaskAndTheResultInTheUsersLanguage) {
    // Puts angle brackets around each text it translates, so the expected strings show which parts
    // went through translation and which did not.
    test::MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    addJob(u"Game"_s, u"inject_dvd 127.0.0.1 Game a.iso"_s);
    addJob(u"Other"_s, u"inject_dvd 127.0.0.1 Other b.iso"_s);
    context.jobs.setResult(1, u"Error (Insufficient disk space)"_s);
    context.jobs.setResult(2, u"Error (open b.iso: 50% odd)"_s);
    const auto shown = [this](int row, JobList::Column column) {
        // ShownText is called on the class and would give its answer whatever the view used, so
        // this checks that the cell really is drawn by that delegate.
        EXPECT_NE(qobject_cast<JobListDelegate*>(
                      list().itemDelegateForIndex(context.jobs.index(row - 1, column))),
                  nullptr);
        return JobListDelegate::ShownText(context.jobs.index(row - 1, column));
    };
    // Two pairs of brackets: the known cause inside is translated by itself, then put into the
    // translated "Error" frame.
    EXPECT_EQ(shown(1, JobList::Result), u"<Error (<Insufficient disk space>)>"_s);
    EXPECT_EQ(shown(1, JobList::Task), u"<Copy to HDD>"_s);
    EXPECT_EQ(shown(1, JobList::Name), u"Game"_s);
    // The cause here is the tool's own wording, so only the frame is marked, and the percent sign
    // in "50% odd" must come through the substitution unharmed.
    EXPECT_EQ(shown(2, JobList::Result), u"<Error (open b.iso: 50% odd)>"_s);
    EXPECT_EQ(context.jobs.result(1), u"Error (Insufficient disk space)"_s);
    EXPECT_EQ(context.jobs.text(1, JobList::Task), u"Copy to HDD"_s);
    QCoreApplication::removeTranslator(&marking);
    // The same row now shows without brackets, so the translation is made when the text is asked
    // for and not stored when the job is added.
    EXPECT_EQ(shown(1, JobList::Result), u"Error (Insufficient disk space)"_s);
}
