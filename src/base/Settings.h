#pragma once

#include <QString>
#include <QtGlobal>

// The program's options in config.cfg, section "hdl_dump". Nothing is cached: every read goes
// to the file, every write happens when the option changes.
namespace gantrel {

namespace SettingKey {
inline const QString DefaultISO = QStringLiteral("DefaultISO");
inline const QString ClosePS2 = QStringLiteral("ClosePS2");
inline const QString TurnOffPC = QStringLiteral("TurnOffPC");
inline const QString StandbyPC = QStringLiteral("StandbyPC");
inline const QString TurnOffPS2 = QStringLiteral("TurnOffPS2");
inline const QString IP = QStringLiteral("IP");
inline const QString StayOnTop = QStringLiteral("StayOnTop");
inline const QString ViewOutput = QStringLiteral("ViewOutput");
inline const QString BalloonTips = QStringLiteral("BalloonTips");
inline const QString Backcolor = QStringLiteral("Backcolor");
inline const QString Forecolor = QStringLiteral("Forecolor");
inline const QString UseColor = QStringLiteral("UseColor");
inline const QString ApplicationData = QStringLiteral("ApplicationData");
// The PS2 disk the user named that the system does not list (a device node or a disk image),
// where the program lists the local disks itself; not written by the defaults.
inline const QString OtherDevice = QStringLiteral("OtherDevice");
// The column widths the user gave the game list and the job list, in pixels, comma-separated;
// not written by the defaults.
inline const QString BrowseColumns = QStringLiteral("BrowseColumns");
inline const QString JobColumns = QStringLiteral("JobColumns");
// Where the main window was, how large and whether maximised: "x,y,width,height,maximised" in
// pixels; not written by the defaults.
inline const QString MainWindowGeometry = QStringLiteral("MainWindowGeometry");
// How many seconds a command that reads (a listing, disc information) may print nothing before
// it is stopped as a console that does not answer; empty: 15. For slow networks; not written by
// the defaults.
inline const QString AnswerTimeout = QStringLiteral("AnswerTimeout");
// The hdl_dump program the user chose; empty: it is looked for beside the program and on PATH.
// Not written by the defaults.
inline const QString ToolProgram = QStringLiteral("ToolProgram");
// "1": the windows are drawn in the classic design font, Tahoma 8.25, instead of the desktop's;
// not written by the defaults.
inline const QString ClassicFont = QStringLiteral("ClassicFont");
// "1": each install from an image file, and each copy to another disk or console, is read back
// with the tool and compared with what it came from; off otherwise. Not written by the
// defaults.
inline const QString VerifyInstalls = QStringLiteral("VerifyInstalls");
// The folder games are read back into to be compared; empty: the folder the tool runs in. Not
// written by the defaults.
inline const QString VerifyFolder = QStringLiteral("VerifyFolder");
}  // namespace SettingKey

inline const QString kSettingsSection = QStringLiteral("hdl_dump");
inline const QString kDefaultConsoleAddress = QStringLiteral("192.168.0.10");

// ReadIniValue / WriteIniValue on ConfigPath(), section "hdl_dump".
QString ReadSetting(const QString& key);
void WriteSetting(const QString& key, const QString& value);

// The numeric reading of flags and colours: the leading decimal number of the text (leading
// blanks skipped, an optional sign, digits with at most one decimal point), rounded to the
// nearest integer, halves to the even neighbour; a text that does not begin with a number
// reads as 0.
qint64 LeadingNumber(const QString& text);

// LeadingNumber(ReadSetting(key)).
qint64 ReadSettingNumber(const QString& key);

// The seconds a read may print nothing (AnswerTimeout), 15 when not set.
int AnswerTimeoutSeconds();

// Writes the twelve defaults, in their documented order, into config.cfg. Other keys stay.
void WriteDefaultSettings();

}  // namespace gantrel
