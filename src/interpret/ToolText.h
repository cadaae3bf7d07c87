#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The tool's text as a person reads it. Newer builds of the tool colour their usage text with
// terminal escape sequences even into a pipe; a window shows them as nothing.
namespace gantrel {

// The tool's bytes as text: UTF-8, as its builds on Linux and macOS print (the Windows builds'
// text is in the system's ANSI code page).
QString DecodeToolText(QByteArrayView bytes);

// The text without terminal escape sequences (ESC [ ... final, ESC ] ... BEL or ESC \, the
// other ESC sequences, and the one-character CSI). A sequence cut off at the end of the text
// is removed as far as it goes.
QString RemoveTerminalEscapes(QStringView text);

// The last line of the text that holds more than blanks, without its line end and escape
// sequences, blanks at its ends removed. Lines end at LF or CR (progress reports end in CR).
QString LastPrintedLine(QStringView text);

// The same, passing over progress reports (" 37%, ...") and the "Ctrl+C" the tool prints when
// it is interrupted: the last thing the tool said, such as why it failed.
QString LastToolMessage(QStringView text);

}  // namespace gantrel
