#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>

// How the program reads the tool's text: 1-based positions, trimming of spaces only, the
// numeric reading, and the two number formats the windows show.
namespace gantrel {

// The `length` characters that start at the 1-based position `start`; a run that reaches past
// the end is cut there, a start past the end gives the empty text.
QStringView Mid1(QStringView text, qsizetype start, qsizetype length);
// From the 1-based position `start` to the end.
QStringView Mid1(QStringView text, qsizetype start);

// Spaces removed at both ends; tabs, CR and LF stay.
QStringView TrimSpaces(QStringView text);

// Leading blanks skipped, then the longest prefix of digits with at most one "." as decimal
// point; a text without such a prefix reads as 0, one beyond the range of a double as the
// largest double. Always finite and never negative.
double ReadNumber(QStringView text);
// ReadNumber rounded to the nearest integer (halves to the even neighbour); figures beyond
// the integer range stop just inside it.
qint64 ReadWholeNumber(QStringView text);

// "#.0": one decimal digit, no leading zero (0.46 -> ".5", 2.53 -> "2.5", 0 -> ".0").
QString FormatHashDot0(double value);
// "0.00": at least one digit before the point, two after it (4 -> "4.00", 0.628 -> "0.63").
// Both give the empty text for an infinity or NaN, and for a value too large to scale.
QString Format0_00(double value);
// The same figure followed by `unit` ("0.63GB"), made as one text; the empty text where the
// figure is.
QString Format0_00(double value, QStringView unit);

// The text cut at each LF; a CR before it stays at the end of its line. A text ending in LF
// gives an empty last line.
QList<QStringView> SplitLinesLF(QStringView text);
// The text cut at each LF with one CR before it removed: reads CR LF and LF-only output alike.
QList<QStringView> SplitLines(QStringView text);

}  // namespace gantrel
