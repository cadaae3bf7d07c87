#pragma once

#include <QColor>
#include <QList>
#include <QtGlobal>

class QWidget;

// The program's colour theme: one text colour and one background colour over all the controls
// of the themed windows (the main window, the Settings & Tools window, the status window).
namespace gantrel {

// A stored colour: 0x00BBGGRR, or, with the high bit set, a system colour by its index in the
// low byte (15 button face, 18 button text, ...), which stands for the matching palette role.
QColor ColorFromStored(qint64 stored);
// The defaults: the system's button-face and button-text colours.
constexpr qint64 kButtonFaceColor = -2147483633;
constexpr qint64 kButtonTextColor = -2147483630;
// A colour chosen in the colour dialog, as it is stored (0x00BBGGRR).
qint64 StoredFromColor(const QColor& color);

// The text-colour pass (`textPass` true, `color` the foreground) or the background pass (false,
// `color` the background) over every control of each window, in the order given, and for the
// background pass the windows themselves too. Controls without such a colour are passed over.
void ApplyColors(bool textPass, qint64 color, const QList<QWidget*>& windows);

}  // namespace gantrel
