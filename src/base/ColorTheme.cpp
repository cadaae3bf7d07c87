#include "base/ColorTheme.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace gantrel {

namespace {

constexpr quint32 kSystemColourBit = 0x80000000u;

QPalette::ColorRole RoleOfSystemColour(int index) {
    switch (index) {
        case 15:  // button face
            return QPalette::Button;
        case 18:  // button text
            return QPalette::ButtonText;
        case 5:  // window
            return QPalette::Base;
        case 8:  // window text
            return QPalette::Text;
        case 7:  // menu text
            return QPalette::WindowText;
        case 13:  // highlight
            return QPalette::Highlight;
        case 14:  // highlight text
            return QPalette::HighlightedText;
        case 16:  // button shadow
            return QPalette::Dark;
        case 20:  // button highlight
            return QPalette::Light;
        case 17:  // gray text
            return QPalette::PlaceholderText;
        case 24:  // info background
            return QPalette::ToolTipBase;
        case 23:  // info text
            return QPalette::ToolTipText;
        case 4:   // menu
        case 1:   // desktop
        case 12:  // application workspace
        default:
            return QPalette::Window;
    }
}

// The palette roles a kind of control draws its text and its background with.
struct ControlRoles {
    QList<QPalette::ColorRole> text;
    QList<QPalette::ColorRole> background;
    bool fillsBackground = false;  // paints its background only when told to
    bool hasMark = false;          // a box that shows a tick or a dot when chosen
};

std::optional<ControlRoles> RolesOf(const QWidget& control) {
    using R = QPalette;
    // Parts of other controls, and controls without colours of their own: the bars, sliders
    // and the headers of lists keep the system's look.
    if (qobject_cast<const QHeaderView*>(&control) != nullptr) {
        return std::nullopt;
    }
    if (qobject_cast<const QCheckBox*>(&control) != nullptr ||
        qobject_cast<const QRadioButton*>(&control) != nullptr) {
        // Not Text nor Base: those are the box's tick and its white square.
        return ControlRoles{{R::WindowText}, {R::Window}, true, true};
    }
    if (qobject_cast<const QAbstractButton*>(&control) != nullptr) {
        return ControlRoles{{R::ButtonText}, {R::Button}, false};
    }
    if (qobject_cast<const QComboBox*>(&control) != nullptr) {
        // A list to pick from shows its choice on a button; one to type in, in a text box.
        return ControlRoles{{R::ButtonText, R::Text}, {R::Button, R::Base}, false};
    }
    if (qobject_cast<const QLineEdit*>(&control) != nullptr ||
        qobject_cast<const QTextEdit*>(&control) != nullptr ||
        qobject_cast<const QPlainTextEdit*>(&control) != nullptr ||
        qobject_cast<const QAbstractItemView*>(&control) != nullptr ||
        qobject_cast<const QAbstractSpinBox*>(&control) != nullptr) {
        return ControlRoles{{R::Text}, {R::Base}, false};
    }
    if (qobject_cast<const QGroupBox*>(&control) != nullptr) {
        // Styles draw the caption in one or the other.
        return ControlRoles{{R::WindowText, R::Text}, {R::Window}, true};
    }
    if (qobject_cast<const QFrame*>(&control) != nullptr ||  // labels too
        qobject_cast<const QTabBar*>(&control) != nullptr ||
        qobject_cast<const QTabWidget*>(&control) != nullptr) {
        return ControlRoles{{R::WindowText}, {R::Window}, true};
    }
    // A plain container (a panel's own widget, a list's viewport) passes its colours on to
    // what it holds; it is given them, but left to paint as it did.
    if (control.metaObject() == &QWidget::staticMetaObject) {
        return ControlRoles{{R::WindowText}, {R::Window}, false};
    }
    return std::nullopt;
}

// How far apart two colours are on the screen: the largest difference of a channel.
int Distance(const QColor& a, const QColor& b) {
    const QRgb x = a.rgb();
    const QRgb y = b.rgb();
    return std::max({std::abs(qRed(x) - qRed(y)), std::abs(qGreen(x) - qGreen(y)),
                     std::abs(qBlue(x) - qBlue(y))});
}

// Colours at least this far apart are told apart at a glance.
constexpr int kDistinct = 64;

QColor Between(const QColor& a, const QColor& b, qreal share) {
    const QColor x = a.toRgb();
    const QColor y = b.toRgb();
    const auto mix = [share](int from, int to) {
        return static_cast<int>(std::lround(from + (to - from) * share));
    };
    return QColor(mix(x.red(), y.red()), mix(x.green(), y.green()), mix(x.blue(), y.blue()));
}

// The text of a disabled control: half way between the text and its background when they
// stand apart; when they are (nearly) one colour, a shade lighter or darker than both, so
// that a disabled control never looks like an enabled one whatever the user chose.
QColor DisabledTextColour(const QColor& text, const QColor& background) {
    const QColor middle = Between(text, background, 0.5);
    if (Distance(text, background) >= 2 * kDistinct) {
        return middle;
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor away = Distance(middle, black) > Distance(middle, white) ? black : white;
    const int room = Distance(middle, away);
    return Between(middle, away, std::min<qreal>(1.0, 2.0 * kDistinct / room));
}

// The colour a tick or the dot of a selected option is drawn in, on the box's own fill and
// on the window's background (some styles fill a disabled or pressed box with that): the
// system's when it stands apart from both, otherwise black, white or grey, whichever does.
QColor MarkColour(const QColor& system, const QColor& fill, const QColor& background) {
    const auto apart = [&](const QColor& mark) {
        return std::min(Distance(mark, fill), Distance(mark, background));
    };
    QColor best = system;
    for (const QColor& mark : {QColor(Qt::black), QColor(Qt::white), QColor(128, 128, 128)}) {
        if (apart(best) >= kDistinct) {
            break;
        }
        if (apart(mark) > apart(best)) {
            best = mark;
        }
    }
    return best;
}

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                            QPalette::Disabled};

// The box of a check box or an option button takes the colours of the text boxes (Base and
// Text), which the control would otherwise inherit from whatever holds it (a group's caption
// takes the theme's text colour): its mark is kept apart from its fill and from the theme's
// background, so a ticked box or a selected option always shows.
void KeepMarkVisible(QWidget& control) {
    const QPalette system = QApplication::palette(&control);
    QPalette colours = control.palette();
    for (const QPalette::ColorGroup group : kGroups) {
        colours.setColor(
            group, QPalette::Text,
            MarkColour(system.color(group, QPalette::Text), colours.color(group, QPalette::Base),
                       colours.color(group, control.backgroundRole())));
    }
    control.setPalette(colours);
}

// Set on a control once the theme has given it its background.
constexpr char kThemedBackground[] = "gantrelThemedBackground";

// A disabled control's text, in each role it may draw text with, derived from the text and
// the background it shows when enabled.
void DeriveDisabledText(QWidget& control, const QList<QPalette::ColorRole>& textRoles) {
    QPalette colours = control.palette();
    const QColor disabled =
        DisabledTextColour(colours.color(QPalette::Active, control.foregroundRole()),
                           colours.color(QPalette::Active, control.backgroundRole()));
    for (const QPalette::ColorRole role : textRoles) {
        colours.setColor(QPalette::Disabled, role, disabled);
    }
    control.setPalette(colours);
}

// Only the roles given change; what the control had set for itself otherwise stays.
void SetRoles(QWidget& widget, const QList<QPalette::ColorRole>& roles, const QColor& colour,
              bool disabledToo) {
    QPalette colours = widget.palette();
    for (const QPalette::ColorRole role : roles) {
        colours.setColor(QPalette::Active, role, colour);
        colours.setColor(QPalette::Inactive, role, colour);
        if (disabledToo) {
            colours.setColor(QPalette::Disabled, role, colour);
        }
    }
    widget.setPalette(colours);
}

// A control of the window, not of another window it owns (the About window is never themed,
// whoever its parent is). A list's drop-down belongs to its window.
bool IsControlOf(const QWidget& control, const QWidget& window) {
    for (const QWidget* widget = &control; widget != nullptr; widget = widget->parentWidget()) {
        if (widget == &window) {
            return true;
        }
        if (widget->isWindow() && widget->windowType() != Qt::Popup) {
            return false;
        }
    }
    return false;
}

}  // namespace

QColor ColorFromStored(qint64 stored) {
    const auto value = static_cast<quint32>(stored);
    if ((value & kSystemColourBit) != 0) {
        return QApplication::palette().color(RoleOfSystemColour(static_cast<int>(value & 0xFF)));
    }
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

qint64 StoredFromColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return static_cast<qint64>(rgb.red()) | (static_cast<qint64>(rgb.green()) << 8) |
           (static_cast<qint64>(rgb.blue()) << 16);
}

void ApplyColors(bool textPass, qint64 color, const QList<QWidget*>& windows) {
    const QColor colour = ColorFromStored(color);
    for (QWidget* window : windows) {
        if (window == nullptr) {
            continue;
        }
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!IsControlOf(*control, *window)) {
                continue;
            }
            const std::optional<ControlRoles> roles = RolesOf(*control);
            if (!roles) {
                continue;
            }
            // And whatever role the control paints itself with (a check box fills with the
            // button colour, whatever its label is drawn on).
            const QList<QPalette::ColorRole> textRoles =
                roles->text + QList{control->foregroundRole()};
            if (textPass) {
                SetRoles(*control, textRoles, colour, false);
            } else {
                SetRoles(*control, roles->background + QList{control->backgroundRole()}, colour,
                         true);
                control->setProperty(kThemedBackground, true);
                if (roles->fillsBackground) {
                    control->setAutoFillBackground(true);
                }
            }
            // Until the control has the theme's background, its disabled text stays the
            // system's, which is made for the system's background.
            if (control->property(kThemedBackground).toBool()) {
                DeriveDisabledText(*control, textRoles);
            }
            if (roles->hasMark) {
                KeepMarkVisible(*control);
            }
        }
        if (!textPass) {
            SetRoles(*window, {QPalette::Window}, colour, true);
        }
    }
}

}  // namespace gantrel
