/*
 * Measures a laid-out widget window and reports in plain text what a user would stumble over. The
 * searches walk the window's child widgets, pass over those that belong to another window, and
 * return readable lines built with the control's object name or class, so an empty result means
 * nothing was found. The placement tests at the end reduce two controls to rectangles in window
 * coordinates and compare those. Sizes and positions are read as they stand, so after a change the
 * layout has to settle before they are asked for.
 */
#include "support/WindowChecks.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "base/WindowGeometry.h"

using namespace Qt::StringLiterals;

namespace gantrel::test {

namespace {

// The character after a single ampersand, lower case; none without one.
QString Mnemonic(const QString& text) {
    // Stopping one short of the end keeps text[i + 1] valid and ignores a trailing ampersand. A
    // doubled ampersand is a literal one and is stepped over whole: "Save && &Exit" skips the pair
    // and gives "e".
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] == u'&') {
                ++i;
                continue;
            }
            return text[i + 1].toLower();
        }
    }
    return {};
}

// isVisibleTo() asks whether the control would show once the window does, so the window itself
// need not be on screen.
bool Shown(const QWidget& widget, const QWidget& window) {
    return widget.window() == &window && widget.isVisibleTo(&window);
}

}  // namespace

QString NameOf(const QWidget& widget) {
    const QString name = widget.objectName();
    return name.isEmpty() ? QString::fromLatin1(widget.metaObject()->className()) : name;
}

void Settle() {
    // Handling one event can post further ones, such as a nested layout's request, so one pass may
    // not be enough; the fixed count also guarantees an end.
    for (int round = 0; round < 6; ++round) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

QString ScreenMisfit(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return u"no screen"_s;
    }
    const QSize room = screen->availableGeometry().size();
    // A window without a minimum size reports 0 x 0, which is raised to 1 x 1 before the outer
    // size is computed.
    const QSize least = OuterSizeForClient(window.minimumSize().expandedTo(QSize(1, 1)));
    const QSize now = OuterSizeForClient(window.size());
    if (least.width() <= room.width() && least.height() <= room.height() &&
        now.width() <= room.width() && now.height() <= room.height()) {
        return {};
    }
    return u"%1 needs %2 x %3 (is %4 x %5), the screen has %6 x %7"_s.arg(NameOf(window))
        .arg(least.width())
        .arg(least.height())
        .arg(now.width())
        .arg(now.height())
        .arg(room.width())
        .arg(room.height());
}

QStringList TabOrder(QWidget& window, int limit) {
    // The first control that takes the focus by Tab, as the window's own Tab key finds it.
    window.setFocus(Qt::OtherFocusReason);
    QStringList order;
    QWidget* first = nullptr;
    // Tab goes to the window, not to the focused control, so a control that uses Tab itself cannot
    // swallow it. The walk ends when the focus returns to the first control; the limit stops a
    // circle that never meets it again.
    for (int step = 0; step < limit; ++step) {
        QTest::keyClick(&window, Qt::Key_Tab);
        QWidget* focused = window.focusWidget();
        if (focused == nullptr || focused == &window || focused == first) {
            break;
        }
        if (first == nullptr) {
            first = focused;
        }
        order.append(NameOf(*focused));
    }
    return order;
}

QStringList MnemonicProblems(const QWidget& window) {
    QMap<QString, QStringList> owners;
    QStringList problems;
    QList<const QWidget*> reached;  // the controls a label's access key leads to
    // Labels must come before buttons: a button that is a label's buddy is reached by the label's
    // key and needs none of its own.
    for (const QLabel* label : window.findChildren<const QLabel*>()) {
        if (Shown(*label, window) && label->buddy() != nullptr) {
            const QString key = Mnemonic(label->text());
            if (!key.isEmpty()) {
                owners[key].append(NameOf(*label));
                reached.append(label->buddy());
            }
        }
    }
    for (const QTabBar* tabs : window.findChildren<const QTabBar*>()) {
        if (!Shown(*tabs, window)) {
            continue;
        }
        for (int i = 0; i < tabs->count(); ++i) {
            const QString key = Mnemonic(tabs->tabText(i));
            if (key.isEmpty()) {
                problems.append(u"tab \"%1\" has no access key"_s.arg(tabs->tabText(i)));
            } else {
                owners[key].append(u"tab "_s + tabs->tabText(i));
            }
        }
    }
    for (const QAbstractButton* button : window.findChildren<const QAbstractButton*>()) {
        if (!Shown(*button, window) || button->parentWidget()->inherits("QTabBar")) {
            continue;  // the tab bar's own scroll buttons
        }
        const QString key = Mnemonic(button->text());
        if (!key.isEmpty()) {
            owners[key].append(NameOf(*button));
        } else if (!reached.contains(button)) {
            problems.append(NameOf(*button) + u" has no access key"_s);
        }
    }
    // Keys were stored in lower case, so "&Open" and "&options" both land under "o" and are
    // reported once, as Alt+O with both names.
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        if (it.value().size() > 1) {
            problems.append(
                u"Alt+%1 is shared by %2"_s.arg(it.key().toUpper(), it.value().join(u", "_s)));
        }
    }
    return problems;
}

QStringList UnnamedControls(const QWidget& window) {
    QStringList unnamed;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // isHidden() is true just for a control hidden itself, so one inside a hidden frame is
        // still checked here. A control with a focus proxy hands the focus on and is passed over.
        if (widget->window() != &window || !(widget->focusPolicy() & Qt::TabFocus) ||
            widget->focusProxy() != nullptr || widget->isHidden()) {
            continue;
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        const QString name =
            accessible != nullptr ? accessible->text(QAccessible::Name).trimmed() : QString();
        if (name.isEmpty() || name == u"..."_s) {
            unnamed.append(NameOf(*widget));
        }
    }
    return unnamed;
}

QRect PlaceInWindow(const QWidget& control) {
    const QWidget* window = control.window();
    return {control.mapTo(window, QPoint(0, 0)), control.size()};
}

bool IsLeftOf(const QWidget& left, const QWidget& right) {
    // QRect::right() is the last column inside, so touching controls pass: columns 0 to 49 lie
    // left of a control starting at 50.
    return PlaceInWindow(left).right() < PlaceInWindow(right).left();
}

bool IsAbove(const QWidget& upper, const QWidget& lower) {
    return PlaceInWindow(upper).bottom() < PlaceInWindow(lower).top();
}

bool SharesRow(const QWidget& one, const QWidget& other) {
    const QRect a = PlaceInWindow(one);
    const QRect b = PlaceInWindow(other);
    // Each centre must lie within the other's height. An edit on rows 0 to 19 beside a list on
    // rows 0 to 99 fails, as the list's centre, 49, is below the edit.
    return a.top() <= b.center().y() && b.center().y() <= a.bottom() && b.top() <= a.center().y() &&
           a.center().y() <= b.bottom();
}

bool IsWithin(const QWidget& inner, const QWidget& outer) {
    const QRect place = PlaceInWindow(inner);
    const QRect room = &outer == inner.window() ? outer.rect() : PlaceInWindow(outer);
    return room.contains(place);
}

}  // namespace gantrel::test
