#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "desktop/AboutWindow.h"
#include "exec/ToolInfo.h"
#include "support/DesktopLooks.h"
#include "support/QtPrinters.h"
#include "support/TextFit.h"
#include "support/WindowChecks.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

namespace {

// The blank in front belongs to the caption. The version shown from it is v1.0b: the word that
// begins with the first v after a blank and runs to the next blank.
const QString kCaption = u" Gantrel v1.0b by quenbry"_s;

// Does `act` once, as soon as that much of the credits stands in the box: a moment in the
// middle of the typing.
class WhenTyped {
public:
    // The box is held by reference, so it must live until the action has run. The connection ends
    // with m_poll, a member, so the lambda cannot outlive the object whose this it holds.
    WhenTyped(QPlainTextEdit& box, qsizetype characters, std::function<void()> act) {
        QObject::connect(&m_poll, &QTimer::timeout, [this, &box, characters, act] {
            // At least, not exactly, that many: several characters may be typed between two looks
            // at the box.
            if (box.toPlainText().size() >= characters) {
                // Stopped before the action, so that an action which handles events itself cannot
                // start a second one, and so that the box is not looked at again after an action
                // that deletes it.
                m_poll.stop();
                act();
            }
        });
        m_poll.start(5);
    }
    // True from the moment the action starts. Tests check it after Open returns, because an action
    // that never ran would leave their variables at their starting values.
    bool done() const { return !m_poll.isActive(); }

private:
    QTimer m_poll;
};

class AboutWindowTest : public ::testing::Test {
protected:
    AboutWindowTest() {
        // A click on a link ends up in the opened list here, and no browser is started by the
        // test.
        about.setUrlOpener([this](const QString& address) { opened.append(address); });
    }
    QString typed() { return about.ui().txtAbout->toPlainText(); }

    AboutWindow about;
    QStringList opened;
};

}  // namespace

// Name and version on top, the etched line, the credits, the two links side by side, the link
// to the issues below them, and the hdl_dump in use and the recommended hdld_svr below that;
// at least its designed size, with a fixed border.
TEST_F(AboutWindowTest, ItsArrangement) {
    Ui::frmAbout& ui = about.ui();
    EXPECT_EQ(about.windowTitle(), u" About..."_s);
    EXPECT_EQ(about.windowType(), Qt::Tool) << "a tool window is not in the task bar";
    const Qt::WindowFlags flags = about.windowFlags();
    EXPECT_TRUE(
        flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_GE(about.width(), 313);
    EXPECT_GE(about.height(), 193);
    // Equal minimum and maximum sizes keep the user from resizing the window, while its actual
    // size may exceed 313 by 193 where the fonts need more room.
    EXPECT_EQ(about.minimumSize(), about.maximumSize()) << "a fixed border";
    EXPECT_FALSE(about.windowIcon().isNull());
    EXPECT_FALSE(about.isVisible()) << "shown only by Open";

    // Positions are compared only after the window has been shown and its layout has settled;
    // before that the controls need not be at their final places.
    about.show();
    test::Settle();
    for (QWidget* control : about.findChildren<QWidget*>()) {
        EXPECT_TRUE(test::IsWithin(*control, about))
            << qPrintable(control->objectName()) << " is cut off";
    }
    const QWidget* column[] = {ui.Label1,   ui.Label2, ui.Line2,  ui.Line1,
                               ui.txtAbout, ui.Frame1, ui.Frame3, ui.Label4};
    // Each control must lie below the one before it. The pair Line2 and Line1 is let off more
    // lightly, since the two strips may touch or overlap: there it is enough that the top of Line1
    // is lower than the top of Line2.
    for (size_t i = 1; i < std::size(column); ++i) {
        EXPECT_TRUE(test::IsAbove(*column[i - 1], *column[i]) ||
                    (column[i] == ui.Line1 &&
                     test::PlaceInWindow(*ui.Line1).top() > test::PlaceInWindow(*ui.Line2).top()))
            << qPrintable(column[i]->objectName());
    }
    for (const auto& [left, right] : {std::pair<QWidget*, QWidget*>{ui.Frame1, ui.Frame2},
                                      std::pair<QWidget*, QWidget*>{ui.Label4, ui.Label5}}) {
        EXPECT_TRUE(test::IsLeftOf(*left, *right) && test::SharesRow(*left, *right))
            << qPrintable(left->objectName());
        // One pixel of difference is allowed, because an odd width cannot be split into two equal
        // halves.
        EXPECT_NEAR(left->width(), right->width(), 1);
    }
    EXPECT_TRUE(test::IsWithin(*ui.lblTessaly, *ui.Frame1));
    EXPECT_TRUE(test::IsWithin(*ui.lblThread, *ui.Frame2));
    EXPECT_TRUE(test::IsWithin(*ui.lblIssues, *ui.Frame3));
    for (QWidget* across : {static_cast<QWidget*>(ui.Label1), static_cast<QWidget*>(ui.Line1),
                            static_cast<QWidget*>(ui.txtAbout), static_cast<QWidget*>(ui.Frame3)}) {
        // Controls that span the window line up with the outer edges of the pair of links: their
        // left edge with Frame1, their right edge with Frame2.
        EXPECT_EQ(test::PlaceInWindow(*across).left(), test::PlaceInWindow(*ui.Frame1).left());
        EXPECT_EQ(test::PlaceInWindow(*across).right(), test::PlaceInWindow(*ui.Frame2).right());
    }
    for (QFrame* line : {ui.Line1, ui.Line2}) {
        EXPECT_EQ(line->frameShape(), QFrame::HLine);
        EXPECT_EQ(line->frameShadow(), QFrame::Sunken);
    }

    // These are the texts before Open: Label2 still says v1.0 and Label4 names no version. An
    // empty third entry means that the label must have no tip at all.
    const std::tuple<QLabel*, QString, QString> labels[] = {
        {ui.Label1, u"Gantrel"_s, {}},
        {ui.Label2, u"v1.0"_s, {}},
        {ui.lblTessaly, u"hdl_dump project"_s, {}},
        {ui.lblThread, u"GUI Release Thread"_s, {}},
        {ui.lblIssues, u"https://github.com/gantrel/gantrel/issues"_s, {}},
        {ui.Label4, u"hdl_dump"_s, u"The hdl_dump Gantrel uses."_s},
        {ui.Label5, u"hdld_svr v0.8.5"_s, u"Recommended version of hdld_svr.elf to use."_s},
    };
    for (const auto& [label, text, tip] : labels) {
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(label->toolTip(), tip) << qPrintable(label->objectName());
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << qPrintable(label->objectName());
    }
    EXPECT_TRUE(ui.txtAbout->isReadOnly());
    EXPECT_TRUE(typed().isEmpty());
    // The title at 18 points where the text is at 8.25, in proportion to the window's font.
    EXPECT_TRUE(ui.Label1->font().bold());
    // The ratio is about 2.18, so a window font of 9 points calls for a title of about 19.6
    // points.
    EXPECT_NEAR(ui.Label2->font().pointSizeF() / about.font().pointSizeF(), 18 / 8.25, 0.001);
    EXPECT_TRUE(ui.lblThread->font().underline());
    EXPECT_EQ(ui.lblThread->font().pointSizeF(), about.font().pointSizeF());
    for (QWidget* grey : {ui.Label4, ui.Label5}) {
        EXPECT_EQ(static_cast<QLabel*>(grey)->frameShape(), QFrame::Panel);
        EXPECT_TRUE(grey->autoFillBackground());
    }
    EXPECT_FALSE(ui.Label1->autoFillBackground()) << "the title is transparent";

    // Its colours are its own: another palette for the program leaves them as they are.
    const std::tuple<QWidget*, QPalette::ColorRole, QColor> colours[] = {
        {ui.Label1, QPalette::WindowText, QColor(0x00, 0x40, 0x00)},
        {ui.Label2, QPalette::WindowText, QColor(0x00, 0x40, 0x00)},
        {ui.txtAbout, QPalette::Base, QColor(0x00, 0x00, 0x40)},
        {ui.txtAbout, QPalette::Text, QColor(Qt::white)},
        {ui.lblTessaly, QPalette::WindowText, QColor(0x00, 0x00, 0xFF)},
        {ui.lblThread, QPalette::WindowText, QColor(0x00, 0x00, 0xFF)},
        {ui.lblIssues, QPalette::WindowText, QColor(0x00, 0x00, 0xFF)},
        {ui.Label4, QPalette::Window, QColor(0xC0, 0xC0, 0xC0)},
        {ui.Label5, QPalette::Window, QColor(0xC0, 0xC0, 0xC0)},
    };
    const QPalette programColours = QApplication::palette();
    QPalette other = programColours;
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Window, QPalette::Base, QPalette::Text}) {
        // This purple is none of the expected colours, so a control that took a colour from the
        // program's palette would show up in the second round.
        other.setColor(role, QColor(0x80, 0x10, 0x80));
    }
    for (const QPalette& program : {programColours, other}) {
        QApplication::setPalette(program);
        for (const auto& [widget, role, colour] : colours) {
            EXPECT_EQ(widget->palette().color(role), colour) << qPrintable(widget->objectName());
        }
    }
    // The palette belongs to the whole application, so it is put back for the tests that run after
    // this one in the same process.
    QApplication::setPalette(programColours);
    about.hide();
}

// No digit is needed after the v, and a v that opens the caption does not count, since the search
// is for a blank followed by v. A caption without such a pair gives an empty text.
TEST(AboutWindowVersionTest, IsTheWordFromTheFirstBlankAndV) {
    const std::pair<QString, QString> cases[] = {
        {u" Gantrel v1.0b by quenbry"_s, u"v1.0b"_s},
        {u" Gantrel v1.0b"_s, u"v1.0b"_s},                // at the end
        {u" Gantrel v2 and hdl_dump v0.8.6"_s, u"v2"_s},  // the first of two
        {u"Gantrel 1.0 by quenbry"_s, u""_s},             // none
        {u"Gantrel vivid"_s, u"vivid"_s},                 // any word, as it stands
        {u"v1.0 Gantrel"_s, u""_s},                       // no blank before it
        {u"Gantrel v"_s, u"v"_s},
        {u""_s, u""_s},
    };
    for (const auto& [caption, version] : cases) {
        EXPECT_EQ(AboutWindow::VersionFromCaption(caption), version) << qPrintable(caption);
    }
}

TEST_F(AboutWindowTest, OpenTypesTheCreditsOnceAndAgainOpenWhileShownDoesNothing) {
    const QString credits = AboutWindow::CreditsText();
    EXPECT_GT(credits.size(), 150);
    EXPECT_TRUE(credits.contains(u"Mira"_s));
    QPoint placed;
    QPoint moved;
    qsizetype before = -1;
    qsizetype after = -1;
    // The action runs inside the first Open, while that call is still typing, so the Open made
    // here is a nested one. The window is moved first, because a nested call that placed it again
    // would otherwise go unnoticed.
    WhenTyped midway(*about.ui().txtAbout, 20, [&] {
        placed = about.pos();
        EXPECT_EQ(about.ui().Label2->text(), u"v1.0b"_s) << "before the typing ends";
        about.move(placed + QPoint(40, 30));
        moved = about.pos();
        before = typed().size();
        about.Open(u" Gantrel v9.9 by someone"_s);
        after = typed().size();
    });
    about.Open(kCaption);
    // Without this check the comparison of before and after would pass with both still at -1.
    ASSERT_TRUE(midway.done());

    EXPECT_EQ(typed(), credits) << "typed once, from the start, whole";
    EXPECT_TRUE(about.ui().txtAbout->textCursor().atEnd());
    // At 1440 twips to the inch and 96 pixels to the inch a pixel is 15 twips: 5265 / 15 = 351 and
    // 3540 / 15 = 236.
    EXPECT_EQ(placed, QPoint(351, 236)) << "5265, 3540 twips";
    EXPECT_EQ(before, after) << "the second Open returned at once";
    EXPECT_EQ(about.pos(), moved) << "nor did it move the window";
    EXPECT_EQ(about.ui().Label2->text(), u"v1.0b"_s);
    EXPECT_TRUE(about.isVisible());
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "not modal";

    // Shown, with all typed: neither cleared nor typed again.
    about.Open(u" Gantrel v9.9"_s);
    EXPECT_EQ(typed(), credits);
    EXPECT_EQ(about.ui().Label2->text(), u"v1.0b"_s);
}

TEST_F(AboutWindowTest, PuttingItAwayStopsTheTypingAtOnceAndAReopenTypesItAllAgain) {
    const QString credits = AboutWindow::CreditsText();
    const std::pair<const char*, std::function<void()>> putAway[] = {
        {"closed", [this] { about.close(); }},
        {"hidden", [this] { about.hide(); }},
    };
    for (const auto& [how, action] : putAway) {
        qsizetype atThatMoment = -1;
        // The second round opens the window with the piece typed in the first round still in the
        // box. Credits typed on behind that piece would fail the startsWith check below.
        WhenTyped midway(*about.ui().txtAbout, 10, [&] {
            action();
            atThatMoment = typed().size();
        });
        about.Open(kCaption);
        ASSERT_TRUE(midway.done()) << how;
        EXPECT_FALSE(about.isVisible()) << how;
        EXPECT_LT(atThatMoment, credits.size()) << how;
        EXPECT_EQ(typed().size(), atThatMoment) << how << ": not a character more";
        EXPECT_TRUE(credits.startsWith(typed())) << how;
    }

    // Moved away first, so that the position checked below can only come from Open.
    about.move(10, 10);
    about.Open(u" Gantrel v2.1 by quenbry"_s);
    EXPECT_EQ(typed(), credits);
    EXPECT_EQ(about.ui().Label2->text(), u"v2.1"_s);
    EXPECT_EQ(about.pos(), QPoint(351, 236)) << "back at its place";
}

TEST(AboutWindowLifetimeTest, DestroyedWhileTypingOpenSimplyReturns) {
    auto* about = new AboutWindow;
    about->setUrlOpener([](const QString&) {});
    const QPointer<AboutWindow> alive(about);
    // The delete happens in an event that Open itself handles, so once it is back from its events
    // Open must not touch a member before it knows that the window still exists. The window is
    // made with new for that reason, and the QPointer turns null when it goes.
    WhenTyped midway(*about->ui().txtAbout, 5, [about] { delete about; });
    about->Open(kCaption);
    EXPECT_TRUE(alive.isNull());
    EXPECT_TRUE(midway.done());
}

TEST_F(AboutWindowTest, TheLinksOpenTheirAddressesOnAClick) {
    EXPECT_EQ(AboutWindow::ProjectAddress(), u"https://github.com/ps2homebrew/hdl-dump"_s);
    EXPECT_EQ(AboutWindow::DocumentationAddress(), u"https://github.com/gantrel/gantrel#readme"_s);
    EXPECT_EQ(AboutWindow::IssuesAddress(), u"https://github.com/gantrel/gantrel/issues"_s);
    about.show();
    const std::pair<QLabel*, QString> links[] = {
        {about.ui().lblTessaly, AboutWindow::ProjectAddress()},
        {about.ui().lblThread, AboutWindow::DocumentationAddress()},
        {about.ui().lblIssues, AboutWindow::IssuesAddress()},
    };
    for (const auto& [label, address] : links) {
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
        // Neither the other button nor a click let go elsewhere opens anything.
        QTest::mouseClick(label, Qt::RightButton);
        QTest::mousePress(label, Qt::LeftButton);
        // The point lies outside the label, up and to the left of its corner, so this is a press
        // that the user takes back by dragging away.
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-5, -5));
        EXPECT_TRUE(opened.isEmpty()) << qPrintable(opened.value(0));

        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_EQ(opened, QStringList{address});
        // Emptied for the next link, whose first check is that nothing has been opened yet.
        opened.clear();
    }
    for (QLabel* other : {about.ui().Label1, about.ui().Label4}) {
        QTest::mouseClick(other, Qt::LeftButton);
        EXPECT_NE(other->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_TRUE(opened.isEmpty());
}

// With its credits typed, every text is whole under every look, the credits without a scroll
// bar, and the window fits the screen.
TEST_F(AboutWindowTest, TextFitsOnceTheCreditsAreTyped) {
    about.Open(kCaption);
    // Open has returned, so the whole text must be there; with only a part of it the search for
    // cut text would prove little.
    ASSERT_EQ(typed(), AboutWindow::CreditsText());
    test::ForEachDesktopLook([&](const QString& look) {
        test::Settle();
        const QList<test::CutText> cuts = test::FindCutText(about);
        EXPECT_TRUE(cuts.isEmpty()) << qPrintable(look) << ":\n"
                                    << qPrintable(test::Describe(cuts));
        EXPECT_EQ(test::ScreenMisfit(about), QString()) << qPrintable(look);
        // A scroll bar whose maximum is 0 has nowhere to scroll to.
        EXPECT_EQ(about.ui().txtAbout->verticalScrollBar()->maximum(), 0)
            << qPrintable(look) << ": the credits are all in sight";
    });
    about.close();
}

// Escape puts the window away, in the middle of the typing too.
TEST_F(AboutWindowTest, EscapeClosesIt) {
    about.Open(kCaption);
    ASSERT_TRUE(about.isVisible());
    // The key is sent to the read-only credits box, and it still has to close the window from
    // there.
    QTest::keyClick(about.ui().txtAbout, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());

    WhenTyped midway(*about.ui().txtAbout, 20,
                     [this] { QTest::keyClick(about.ui().txtAbout, Qt::Key_Escape); });
    about.Open(kCaption);
    EXPECT_TRUE(midway.done());
    EXPECT_FALSE(about.isVisible());
    EXPECT_LT(typed().size(), AboutWindow::CreditsText().size());
}

// Tab reaches the credits and the three links; Enter or Space opens a link, and a screen reader
// finds the name and the purpose of each.
TEST_F(AboutWindowTest, TheLinksAreReachedAndOpenedFromTheKeyboard) {
    about.show();
    EXPECT_EQ(test::TabOrder(about),
              (QStringList{u"txtAbout"_s, u"lblTessaly"_s, u"lblThread"_s, u"lblIssues"_s}));
    // Qt has separate codes for the main Enter key (Key_Return) and the one on the keypad
    // (Key_Enter), so each is tried once, with Space on the remaining link.
    QTest::keyClick(about.ui().lblThread, Qt::Key_Return);
    QTest::keyClick(about.ui().lblTessaly, Qt::Key_Space);
    QTest::keyClick(about.ui().lblIssues, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(opened, (QStringList{AboutWindow::DocumentationAddress(),
                                   AboutWindow::ProjectAddress(), AboutWindow::IssuesAddress()}));
    EXPECT_EQ(test::UnnamedControls(about).join(u", "_s), QString());
    EXPECT_EQ(test::MnemonicProblems(about).join(u'\n'), QString());
    for (QWidget* described : {about.ui().lblTessaly, about.ui().lblThread, about.ui().lblIssues,
                               about.ui().Label4, about.ui().Label5}) {
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(described)
                         ->text(QAccessible::Description)
                         .isEmpty())
            << qPrintable(described->objectName());
    }
    // The label gets the short version, 0.9.2, while the description gets the path and the full
    // usage line. The angle brackets are there to show that the line is not read as markup, which
    // would swallow the word between them.
    ToolInfo tool{
        u"/usr/bin/hdl_dump"_s, {}, 1, ToolUsage{u"hdl_dump-0.9.2 <test>"_s, u"0.9.2"_s, {}}};
    about.ShowToolInUse(tool);
    EXPECT_EQ(about.ui().Label4->text(), u"hdl_dump 0.9.2"_s);
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(about.ui().Label4)->text(QAccessible::Description),
        u"In use: /usr/bin/hdl_dump\nhdl_dump-0.9.2 <test>"_s)
        << "as it reads, not as markup";
    about.close();
}
