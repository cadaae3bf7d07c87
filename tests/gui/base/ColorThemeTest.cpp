#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTreeWidget>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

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

namespace {

// How far apart two colours are, as the eye roughly sees it on a screen: the largest channel
// difference.
int Difference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// Pixels that differ by more than a shade between two pictures of a control (the dot of a
// selected option is some 16 of them in the smallest style).
int VisiblyDifferentPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return a.width() * a.height();
    }
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (Difference(a.pixel(x, y), b.pixel(x, y)) >= 48) {
                ++count;
            }
        }
    }
    return count;
}

QImage Picture(QWidget& control) {
    return control.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A themed window as the Settings & Tools window is made: options in a group and outside it.
struct OptionsWindow {
    explicit OptionsWindow(QStyle* style) {
        window.setGeometry(0, 0, 320, 200);
        group.setGeometry(0, 0, 320, 120);
        for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
                 &groupedCheck, &groupedOption, &otherOption, &check}) {
            button->setText(u"Option"_s);
        }
        groupedCheck.setGeometry(10, 20, 120, 24);
        groupedOption.setGeometry(10, 50, 120, 24);
        otherOption.setGeometry(10, 80, 120, 24);
        check.setGeometry(10, 130, 120, 24);
        label.setText(u"Target kbps:"_s);
        label.setGeometry(10, 160, 120, 24);
        window.setStyle(style);
        for (QWidget* child : window.findChildren<QWidget*>()) {
            child->setStyle(style);
        }
    }

    QWidget window;
    QGroupBox group{u"Colors"_s, &window};
    QCheckBox groupedCheck{&group};
    QRadioButton groupedOption{&group};
    QRadioButton otherOption{&group};  // takes the selection from the other one
    QCheckBox check{&window};
    QLabel label{&window};
};

}  // namespace

// Whatever two colours are stored, a ticked box, a selected option and a disabled control can
// be told from the others, in each style the desktop may bring.
TEST(ColorThemeTest, CheckedSelectedAndDisabledControlsStayVisibleInAnyColours) {
    const struct {
        qint64 fore;
        qint64 back;
    } pairs[] = {
        {0x00FFFFFF, 0x00800000},              // white on navy
        {0x00000000, 0x00FFFFFF},              // black on white
        {0x00FFFFFF, 0x00000000},              // white on black
        {0x00808080, 0x00808080},              // one colour for both
        {0x00F0F0F0, 0x00EEEEEE},              // nearly one colour
        {0x00FFFFFF, 0x00FFFFFF},              // white for both
        {0x00000000, 0x00000000},              // black for both
        {0x00BEBEBE, 0x00EFEFEF},              // the system's disabled grey as text
        {0x000000FF, 0x00FF0000},              // red on blue
        {kButtonTextColor, kButtonFaceColor},  // the defaults
    };
    for (const QString& styleName : {u"Fusion"_s, u"Windows"_s}) {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
        ASSERT_NE(style, nullptr) << styleName.toStdString();
        for (const auto& pair : pairs) {
            SCOPED_TRACE(styleName.toStdString() + " fore " + std::to_string(pair.fore) + " back " +
                         std::to_string(pair.back));
            OptionsWindow themed(style.get());
            ApplyColors(true, pair.fore, {&themed.window});
            ApplyColors(false, pair.back, {&themed.window});

            for (const bool enabled : {true, false}) {
                SCOPED_TRACE(enabled ? "enabled" : "disabled");
                themed.window.setEnabled(enabled);
                for (QCheckBox* box : {&themed.groupedCheck, &themed.check}) {
                    box->setChecked(false);
                    const QImage unchecked = Picture(*box);
                    box->setChecked(true);
                    EXPECT_GE(VisiblyDifferentPixels(unchecked, Picture(*box)), 10)
                        << box->parentWidget()->metaObject()->className();
                }
                themed.otherOption.setChecked(true);
                const QImage unselected = Picture(themed.groupedOption);
                themed.groupedOption.setChecked(true);
                EXPECT_GE(VisiblyDifferentPixels(unselected, Picture(themed.groupedOption)), 10);
            }
            themed.window.setEnabled(true);

            // A disabled text is neither the enabled text nor lost in the background.
            for (QWidget* control : std::initializer_list<QWidget*>{&themed.label, &themed.check,
                                                                    &themed.groupedOption}) {
                control->setEnabled(true);
                const QImage enabled = Picture(*control);
                control->setEnabled(false);
                const QImage disabled = Picture(*control);
                control->setEnabled(true);
                EXPECT_GE(VisiblyDifferentPixels(enabled, disabled), 10)
                    << control->metaObject()->className();
                const QColor shown =
                    control->palette().color(QPalette::Disabled, control->foregroundRole());
                const QColor background =
                    control->palette().color(QPalette::Disabled, control->backgroundRole());
                EXPECT_GE(Difference(shown.rgb(), background.rgb()), 48)
                    << control->metaObject()->className();
                EXPECT_GE(Difference(shown.rgb(), ColorFromStored(pair.fore).rgb()), 48)
                    << control->metaObject()->className();
            }
        }
    }
}
