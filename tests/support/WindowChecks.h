#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

// What a user of the keyboard, of a screen reader or of a small screen finds in a window.
namespace gantrel::test {

// How the checks name a control in what they report: its object name, else its class.
QString NameOf(const QWidget& widget);

// Lets the window's layout catch up with what changed (a font, a style, a control shown).
void Settle();

// Empty when the window, with its frame, fits the available area of its screen at its least
// size; otherwise what does not fit.
QString ScreenMisfit(const QWidget& window);

// The controls Tab visits, by their names, from the first one of the window's tab order on,
// as the window's own Tab key moves the focus; once round, or `limit` steps at most.
QStringList TabOrder(QWidget& window, int limit = 60);

// The access keys of the controls shown in the window (buttons, check boxes, option buttons,
// tabs, and labels that lead to a control), with the names of the controls that share one,
// or that should have one and do not. Empty when every one has its own.
QStringList MnemonicProblems(const QWidget& window);

// The controls of the window that take the focus but give a screen reader no name.
QStringList UnnamedControls(const QWidget& window);

// Where controls stand to one another, by their places in their window.
QRect PlaceInWindow(const QWidget& control);
bool IsLeftOf(const QWidget& left, const QWidget& right);
bool IsAbove(const QWidget& upper, const QWidget& lower);
bool SharesRow(const QWidget& one, const QWidget& other);
// Wholly within the other (a control in its frame, a frame in its window).
bool IsWithin(const QWidget& inner, const QWidget& outer);

}  // namespace gantrel::test
