#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include "base/ColorTheme.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

namespace {

using Role = QPalette::ColorRole;

QColor Program(Role role) {
    return QApplication::palette().color(role);
}

// A window as the themed ones are made: its controls in a frame, and the output box with its
// own black colours.
struct SmallWindow {
    SmallWindow() {
        frame.setGeometry(0, 0, 200, 200);
        QPalette black = edit.palette();
        black.setColor(QPalette::Base, Qt::black);
        black.setColor(QPalette::Text, Qt::white);
        edit.setPalette(black);
        combo.addItem(u"one"_s);
    }
    // Each control with the role it draws its text with, and its background with.
    QList<std::tuple<QWidget*, Role, Role>> controls() {
        return {{&frame, Role::WindowText, Role::Window},  {&label, Role::WindowText, Role::Window},
                {&button, Role::ButtonText, Role::Button}, {&check, Role::WindowText, Role::Window},
                {&line, Role::Text, Role::Base},           {&edit, Role::Text, Role::Base},
                {&tree, Role::Text, Role::Base},           {&combo, Role::ButtonText, Role::Button},
                {&combo, Role::Text, Role::Base},          {&group, Role::WindowText, Role::Window},
                {&group, Role::Text, Role::Window}};
    }

    QWidget window;
    QFrame frame{&window};
    QLabel label{&frame};
    QPushButton button{&frame};
    QCheckBox check{&frame};
    QLineEdit line{&frame};
    QPlainTextEdit edit{&frame};
    QTreeWidget tree{&frame};
    QComboBox combo{&frame};
    QGroupBox group{&window};
    QProgressBar progress{&frame};  // has no colours to take
};

const QColor kRed(0xFF, 0x00, 0x00);
const QColor kPaleBlue(0xC0, 0xD0, 0xF0);
constexpr qint64 kStoredRed = 0x000000FF;
constexpr qint64 kStoredPaleBlue = 0x00F0D0C0;

}  // namespace

TEST(ColorThemeTest, StoredColoursAreBgrOrSystemColours) {
    const std::pair<qint64, QColor> cases[] = {
        {0x000000FF, QColor(0xFF, 0x00, 0x00)},  // red in the low byte
        {0x0000FF00, QColor(0x00, 0xFF, 0x00)},
        {0x00FF0000, QColor(0x00, 0x00, 0xFF)},
        {0x00563412, QColor(0x12, 0x34, 0x56)},
        {0x00000000, QColor(Qt::black)},
        {0x00FFFFFF, QColor(Qt::white)},
        {kButtonFaceColor, Program(Role::Button)},
        {kButtonTextColor, Program(Role::ButtonText)},
        {0x8000000F, Program(Role::Button)},       // the same, read as unsigned
        {-2147483643, Program(Role::Base)},        // window
        {-2147483640, Program(Role::Text)},        // window text
        {-2147483641, Program(Role::WindowText)},  // menu text
        {-2147483644, Program(Role::Window)},      // menu
        {-2147483632, Program(Role::Dark)},        // button shadow
        {-2147483628, Program(Role::Light)},       // button highlight
        {-2147483631, Program(Role::PlaceholderText)},
        {-2147483635, Program(Role::Highlight)},
        {-2147483634, Program(Role::HighlightedText)},
        {-2147483625, Program(Role::ToolTipText)},
        {-2147483624, Program(Role::ToolTipBase)},
        {-2147483548, Program(Role::Window)},  // an index without a colour of its own
    };
    for (const auto& [stored, colour] : cases) {
        EXPECT_EQ(ColorFromStored(stored), colour) << stored;
    }
    EXPECT_EQ(kButtonFaceColor, qint64(-2147483633));
    EXPECT_EQ(kButtonTextColor, qint64(-2147483630));

    // A colour picked in the dialog is stored, and read back, as it was.
    for (const QColor& picked : {QColor(0x12, 0x34, 0x56), QColor(0xFE, 0x01, 0x80)}) {
        const qint64 stored = StoredFromColor(picked);
        EXPECT_GE(stored, 0);
        EXPECT_LE(stored, 0x00FFFFFF);
        EXPECT_EQ(ColorFromStored(stored), picked);
    }
    EXPECT_EQ(StoredFromColor(QColor(0x12, 0x34, 0x56)), 0x00563412);
    EXPECT_EQ(StoredFromColor(QColor(0x12, 0x34, 0x56, 0x20)), 0x00563412) << "no alpha";
}

TEST(ColorThemeTest, EachPassColoursEveryControlOfTheWindowsAndOnlyThose) {
    SmallWindow themed;
    SmallWindow second;
    SmallWindow untouched;
    // A window the themed one owns (the About window) keeps its own colours too.
    QWidget owned(&themed.window, Qt::Tool);
    QLabel ownedLabel(&owned);
    const QColor disabledText = themed.label.palette().color(QPalette::Disabled, Role::WindowText);

    ApplyColors(true, kStoredRed, {&themed.window, nullptr, &second.window});
    for (SmallWindow* window : {&themed, &second}) {
        for (const auto& [control, text, background] : window->controls()) {
            for (const auto group : {QPalette::Active, QPalette::Inactive}) {
                EXPECT_EQ(control->palette().color(group, text), kRed)
                    << control->metaObject()->className();
            }
        }
    }
    EXPECT_EQ(themed.label.palette().color(QPalette::Disabled, Role::WindowText), disabledText)
        << "a disabled control still looks disabled";
    EXPECT_EQ(themed.edit.palette().color(Role::Base), QColor(Qt::black)) << "not yet";
    EXPECT_NE(themed.window.palette().color(Role::Window), kPaleBlue);

    ApplyColors(false, kStoredPaleBlue, {&themed.window, &second.window});
    for (SmallWindow* window : {&themed, &second}) {
        for (const auto& [control, text, background] : window->controls()) {
            const char* name = control->metaObject()->className();
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                EXPECT_EQ(control->palette().color(group, background), kPaleBlue) << name;
            }
            EXPECT_EQ(control->palette().color(text), kRed) << name << ": the text stays";
            // What the control really paints with (a check box fills with the button colour).
            EXPECT_EQ(control->palette().color(control->backgroundRole()), kPaleBlue) << name;
            EXPECT_EQ(control->palette().color(control->foregroundRole()), kRed) << name;
        }
        EXPECT_EQ(window->window.palette().color(Role::Window), kPaleBlue);
        // Those that would show their parent's background paint their own.
        for (QWidget* filled : std::initializer_list<QWidget*>{&window->frame, &window->label,
                                                               &window->check, &window->group}) {
            EXPECT_TRUE(filled->autoFillBackground()) << filled->metaObject()->className();
        }
        // The boxes' insides show what the boxes were given.
        EXPECT_EQ(window->edit.viewport()->palette().color(Role::Base), kPaleBlue);
        EXPECT_EQ(window->tree.viewport()->palette().color(Role::Base), kPaleBlue);
        EXPECT_EQ(window->tree.viewport()->palette().color(Role::Text), kRed);
    }

    // A system colour stands for the program's own.
    ApplyColors(false, kButtonFaceColor, {&themed.window});
    EXPECT_EQ(themed.edit.palette().color(Role::Base), Program(Role::Button));
    EXPECT_EQ(themed.window.palette().color(Role::Window), Program(Role::Button));

    const QList<QWidget*> notThemed = {
        &untouched.window, &untouched.frame, &untouched.label, &untouched.button, &untouched.line,
        &untouched.tree,   &owned,           &ownedLabel,      &themed.progress,  &second.progress};
    for (QWidget* widget : notThemed) {
        EXPECT_FALSE(widget->testAttribute(Qt::WA_SetPalette)) << widget->metaObject()->className();
    }
    EXPECT_FALSE(untouched.label.autoFillBackground());
    EXPECT_EQ(untouched.edit.palette().color(Role::Base), QColor(Qt::black));
    EXPECT_EQ(ownedLabel.palette().color(Role::WindowText), Program(Role::WindowText));
}

TEST(ColorThemeTest, NoWindowsOrAnEmptyOneIsNoFault) {
    ApplyColors(true, kStoredRed, {});
    QWidget bare;
    ApplyColors(false, kStoredPaleBlue, {&bare, nullptr});
    EXPECT_EQ(bare.palette().color(Role::Window), kPaleBlue);
}
