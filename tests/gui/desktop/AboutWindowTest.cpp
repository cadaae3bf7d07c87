#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "desktop/AboutWindow.h"
#include "support/QtPrinters.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

namespace {

const QString kCaption = u" Gantrel v1.0b by quenbry"_s;

// Does `act` once, as soon as that much of the credits stands in the box: a moment in the
// middle of the typing.
class WhenTyped {
public:
    WhenTyped(QPlainTextEdit& box, qsizetype characters, std::function<void()> act) {
        QObject::connect(&m_poll, &QTimer::timeout, [this, &box, characters, act] {
            if (box.toPlainText().size() >= characters) {
                m_poll.stop();
                act();
            }
        });
        m_poll.start(5);
    }
    bool done() const { return !m_poll.isActive(); }

private:
    QTimer m_poll;
};

class AboutWindowTest : public ::testing::Test {
protected:
    AboutWindowTest() {
        about.setUrlOpener([this](const QString& address) { opened.append(address); });
    }
    QString typed() { return about.ui().txtAbout->toPlainText(); }

    AboutWindow about;
    QStringList opened;
};

}  // namespace

TEST_F(AboutWindowTest, ItsLayout) {
    Ui::frmAbout& ui = about.ui();
    EXPECT_EQ(about.windowTitle(), u" About..."_s);
    EXPECT_EQ(about.windowType(), Qt::Tool) << "a tool window is not in the task bar";
    const Qt::WindowFlags flags = about.windowFlags();
    EXPECT_TRUE(
        flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(about.size(), QSize(313, 193));
    EXPECT_EQ(about.minimumSize(), about.maximumSize()) << "a fixed border";
    EXPECT_FALSE(about.windowIcon().isNull());
    EXPECT_FALSE(about.isVisible()) << "shown only by Open";

    for (QWidget* control : about.findChildren<QWidget*>()) {
        const QRect inWindow(control->mapTo(&about, QPoint(0, 0)), control->size());
        EXPECT_TRUE(about.rect().contains(inWindow))
            << qPrintable(control->objectName()) << " is cut off";
    }
    const std::pair<QWidget*, QRect> placed[] = {
        {ui.Label1, {8, 0, 297, 33}},     {ui.Label2, {8, 24, 297, 33}},
        {ui.txtAbout, {8, 80, 297, 57}},  {ui.Frame1, {8, 136, 145, 25}},
        {ui.Frame2, {160, 136, 145, 25}}, {ui.lblTessaly, {8, 8, 129, 17}},
        {ui.lblThread, {8, 8, 129, 17}},  {ui.Label4, {8, 168, 145, 17}},
        {ui.Label5, {160, 168, 145, 17}},
    };
    for (const auto& [widget, geometry] : placed) {
        EXPECT_EQ(widget->geometry(), geometry) << qPrintable(widget->objectName());
    }
    for (QFrame* line : {ui.Line1, ui.Line2}) {
        EXPECT_EQ(line->frameShape(), QFrame::HLine);
        EXPECT_EQ(line->frameShadow(), QFrame::Sunken);
        EXPECT_EQ(line->x(), 8);
        EXPECT_EQ(line->width(), 296) << "to x 4560 twips";
    }

    const std::tuple<QLabel*, QString, QString> labels[] = {
        {ui.Label1, u"Gantrel"_s, {}},
        {ui.Label2, u"v1.0"_s, {}},
        {ui.lblTessaly, u"hdl_dump project"_s, {}},
        {ui.lblThread, u"GUI Release Thread"_s, {}},
        {ui.Label4, u"hdl_dump v0.8.6"_s, u"Recommended version of HDL_Dump to use."_s},
        {ui.Label5, u"hdld_svr v0.8.5"_s, u"Recommended version of hdld_svr.elf to use."_s},
    };
    for (const auto& [label, text, tip] : labels) {
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(label->toolTip(), tip) << qPrintable(label->objectName());
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << qPrintable(label->objectName());
    }
    EXPECT_TRUE(ui.txtAbout->isReadOnly());
    EXPECT_TRUE(typed().isEmpty());
    EXPECT_TRUE(ui.Label1->font().bold());
    EXPECT_EQ(ui.Label2->font().pointSizeF(), 18.0);
    EXPECT_TRUE(ui.lblThread->font().underline());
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
        {ui.Label4, QPalette::Window, QColor(0xC0, 0xC0, 0xC0)},
        {ui.Label5, QPalette::Window, QColor(0xC0, 0xC0, 0xC0)},
    };
    const QPalette programColours = QApplication::palette();
    QPalette other = programColours;
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Window, QPalette::Base, QPalette::Text}) {
        other.setColor(role, QColor(0x80, 0x10, 0x80));
    }
    for (const QPalette& program : {programColours, other}) {
        QApplication::setPalette(program);
        for (const auto& [widget, role, colour] : colours) {
            EXPECT_EQ(widget->palette().color(role), colour) << qPrintable(widget->objectName());
        }
    }
    QApplication::setPalette(programColours);
}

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
    ASSERT_TRUE(midway.done());

    EXPECT_EQ(typed(), credits) << "typed once, from the start, whole";
    EXPECT_TRUE(about.ui().txtAbout->textCursor().atEnd());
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
    WhenTyped midway(*about->ui().txtAbout, 5, [about] { delete about; });
    about->Open(kCaption);
    EXPECT_TRUE(alive.isNull());
    EXPECT_TRUE(midway.done());
}

TEST_F(AboutWindowTest, TheLinksOpenTheirAddressesOnAClick) {
    EXPECT_EQ(AboutWindow::ProjectAddress(), u"https://github.com/ps2homebrew/hdl-dump"_s);
    EXPECT_EQ(AboutWindow::DocumentationAddress(), u"https://github.com/gantrel/gantrel#readme"_s);
    about.show();
    const std::pair<QLabel*, QString> links[] = {
        {about.ui().lblTessaly, AboutWindow::ProjectAddress()},
        {about.ui().lblThread, AboutWindow::DocumentationAddress()},
    };
    for (const auto& [label, address] : links) {
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
        // Neither the other button nor a click let go elsewhere opens anything.
        QTest::mouseClick(label, Qt::RightButton);
        QTest::mousePress(label, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-5, -5));
        EXPECT_TRUE(opened.isEmpty()) << qPrintable(opened.value(0));

        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_EQ(opened, QStringList{address});
        opened.clear();
    }
    for (QLabel* other : {about.ui().Label1, about.ui().Label4}) {
        QTest::mouseClick(other, Qt::LeftButton);
        EXPECT_NE(other->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_TRUE(opened.isEmpty());
}
